/*
 * Window where an order list is pasted, read from a file or typed, matched against the catalogue
 * for the customer, fixed line by line and put into the basket. Read lines go through
 * satirlariEkle to eslestirmeyiBaslat. A zero-interval single-shot timer then runs parcaEslestir
 * once per event-loop turn until no line is left unmatched. While that timer is active
 * (eslesiyor), deleting rows and adding to the basket wait. Moving the current row makes
 * secimDegisti show the fix controls for that line's result. btnDuzeltClick and btnStoksuzClick
 * then change the line and reclassify it through the model.
 */
#include "quickorder/ui/frmHizliSiparis.h"

#include "widgets/DosyaDialogu.h"
#include "core/HataGunlugu.h"
#include "core/KervanError.h"
#include "core/Notices.h"
#include "core/ProgramUser.h"
#include "core/Servisler.h"
#include "core/TurkceSayi.h"
#include "quickorder/HizliSiparis.h"
#include "quickorder/ui/HizliSiparisModel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <optional>
#include <thread>

namespace kv {

namespace {
// Creates a named button that is never the dialog's default.
QPushButton* dugme(QWidget* parent, const char* ad, const QString& yazi)
{
    auto* b = new QPushButton(yazi, parent);
    b->setObjectName(QLatin1String(ad));
    b->setAutoDefault(false); // Enter belongs to the grid's editor
    return b;
}

// One candidate as offered in the combo: stock code, name, producer code, net price with two
// decimals, and stock state.
QString adayMetni(const THizliUrun& u)
{
    return QStringLiteral("%1  %2  %3  %4 TL  %5").arg(u.stokKodu, u.stokAdi, u.ureticiKodu, sayiMetni(u.netFiat, 2),
                                                        u.stokDurum);
}
} // namespace

// The matcher is built once for the customer's code and the quantity limit, and is reused for
// every chunk.
TfrmHizliSiparis::TfrmHizliSiparis(TSirketBaglanti& db, const TProgramUser& kullanici, ISepetServisi* sepet,
                                   double enFazlaMiktar, QWidget* parent)
    : QDialog(parent), m_db(db), m_kullanici(kullanici), m_sepet(sepet),
      m_eslestirici(std::make_unique<THizliEslestirici>(db, kullanici.CariKodu, enFazlaMiktar))
{
    setObjectName(QStringLiteral("frmHizliSiparis"));
    setWindowTitle(tr("Hızlı Sipariş"));
    resize(1000, 600);

    auto* btnYapistir = dugme(this, "btnYapistir", tr("Yapıştır (Ctrl+V)"));
    auto* btnDosya = dugme(this, "btnDosyadanAl", tr("Dosyadan Al..."));
    auto* btnSatirEkle = dugme(this, "btnSatirEkle", tr("Satır Ekle"));
    auto* btnSatirSil = dugme(this, "btnSatirSil", tr("Satır Sil"));
    auto* btnTemizle = dugme(this, "btnHizliTemizle", tr("Temizle"));
    auto* ust = new QHBoxLayout;
    ust->addWidget(btnYapistir);
    ust->addWidget(btnDosya);
    ust->addWidget(btnSatirEkle);
    ust->addWidget(btnSatirSil);
    ust->addWidget(btnTemizle);
    ust->addStretch(1);

    m_model = new THizliSiparisModel(enFazlaMiktar, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grdHizliSiparis"));
    m_grid->setModel(m_model);
    m_grid->setTabKeyNavigation(false); // Tab leaves the grid
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key typed on a cell starts editing it, so a code can be typed straight into a new row.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
    // Widths are set for the first seven columns; the last one, Aciklama, stretches instead.
    const int genislik[] = {130, 70, 110, 250, 85, 90, 130};
    for (int k = 0; k < 7; ++k)
        m_grid->setColumnWidth(k, genislik[k]);
    // The grid's keys pass through eventFilter, which takes over paste and Delete.
    m_grid->installEventFilter(this);

    // The fix of the current line.
    m_lblAciklama = new QLabel(this);
    m_lblAciklama->setObjectName(QStringLiteral("lblSatirSonuc"));
    m_lblAciklama->setTextFormat(Qt::PlainText);
    m_lblAciklama->setWordWrap(true);
    m_cmbAday = new QComboBox(this);
    m_cmbAday->setObjectName(QStringLiteral("cmbAday"));
    m_cmbAday->setMinimumContentsLength(50);
    m_btnDuzelt = dugme(this, "btnDuzelt", tr("Düzelt"));
    m_btnStoksuz = dugme(this, "btnStoksuzKabul", tr("Stoksuz Kabul Et"));
    auto* duzelt = new QHBoxLayout;
    duzelt->addWidget(m_lblAciklama, 2);
    duzelt->addWidget(m_cmbAday, 2);
    duzelt->addWidget(m_btnDuzelt);
    duzelt->addWidget(m_btnStoksuz);

    m_prg = new QProgressBar(this);
    m_prg->setObjectName(QStringLiteral("prgEslestirme"));
    m_prg->setFormat(tr("Eşleştiriliyor %v / %m"));
    m_prg->hide();
    m_btnIptal = dugme(this, "btnDurdur", tr("Durdur"));
    m_btnIptal->hide();
    // Lines left unmatched by "Durdur" are matched when asked again.
    m_btnEslestir = dugme(this, "btnEslestir", tr("Eşleştir"));
    m_btnEslestir->hide();
    m_lblOzet = new QLabel(this);
    m_lblOzet->setObjectName(QStringLiteral("lblOzet"));
    m_lblOzet->setTextFormat(Qt::PlainText);
    m_btnSepeteEkle = dugme(this, "btnSepeteEkle", tr("Hazır Satırları Sepete Ekle"));
    auto* btnKapat = dugme(this, "btnKapat", tr("Kapat"));
    auto* alt = new QHBoxLayout;
    alt->addWidget(m_prg, 1);
    alt->addWidget(m_btnIptal);
    alt->addWidget(m_btnEslestir);
    alt->addWidget(m_lblOzet, 2);
    alt->addWidget(m_btnSepeteEkle);
    alt->addWidget(btnKapat);

    auto* kok = new QVBoxLayout(this);
    kok->addLayout(ust);
    kok->addWidget(m_grid, 1);
    kok->addLayout(duzelt);
    kok->addLayout(alt);

    // With interval 0 and single shot, each chunk runs in its own event-loop turn; parcaEslestir
    // restarts the timer after every chunk.
    m_tmr = new QTimer(this);
    m_tmr->setObjectName(QStringLiteral("tmrEslestirme"));
    m_tmr->setSingleShot(true);
    m_tmr->setInterval(0);
    connect(m_tmr, &QTimer::timeout, this, &TfrmHizliSiparis::parcaEslestir);

    connect(btnYapistir, &QPushButton::clicked, this, &TfrmHizliSiparis::btnYapistirClick);
    connect(btnDosya, &QPushButton::clicked, this, &TfrmHizliSiparis::btnDosyaClick);
    // A typed row is numbered after the existing rows (4 rows gives 5) and opens its code cell for
    // editing. Entering a code then emits kodDegisti, which starts matching.
    connect(btnSatirEkle, &QPushButton::clicked, this, [this] {
        THizliSatir s;
        s.kaynakSatir = int(m_model->rowCount()) + 1;
        m_model->ekle({s});
        const QModelIndex i = m_model->index(m_model->rowCount() - 1, THizliSiparisModel::Kod);
        m_grid->setCurrentIndex(i);
        m_grid->setFocus();
        m_grid->edit(i);
    });
    connect(btnSatirSil, &QPushButton::clicked, this, [this] {
        if (eslesiyor())
            return; // the chunk being matched holds row numbers
        m_model->sil(aktifSatir());
        ozetiYaz();
    });
    connect(btnTemizle, &QPushButton::clicked, this, [this] {
        // The timer is stopped before the list is emptied, so no chunk runs on rows that are gone.
        // The header note is dropped with the rows.
        m_tmr->stop();
        m_model->temizle();
        m_baslikAtlandi = false;
        m_prg->hide();
        m_btnIptal->hide();
        ozetiYaz();
    });
    connect(m_btnIptal, &QPushButton::clicked, this, &TfrmHizliSiparis::btnIptalClick);
    connect(m_btnEslestir, &QPushButton::clicked, this, &TfrmHizliSiparis::eslestirmeyiBaslat);
    // Ctrl+Enter puts the ready lines into the basket from anywhere in the window.
    auto* ekleTusu = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    connect(ekleTusu, &QShortcut::activated, this, &TfrmHizliSiparis::btnSepeteEkleClick);
    m_btnSepeteEkle->setToolTip(tr("Ctrl+Enter"));
    connect(m_btnSepeteEkle, &QPushButton::clicked, this, &TfrmHizliSiparis::btnSepeteEkleClick);
    connect(m_btnDuzelt, &QPushButton::clicked, this, &TfrmHizliSiparis::btnDuzeltClick);
    connect(m_btnStoksuz, &QPushButton::clicked, this, &TfrmHizliSiparis::btnStoksuzClick);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    // A typed code starts matching for every line still unmatched, not only that row.
    connect(m_model, &THizliSiparisModel::kodDegisti, this, [this](int) { eslestirmeyiBaslat(); });
    // Every change of data refreshes the fix controls of the current line and the summary.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] {
        secimDegisti();
        ozetiYaz();
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { secimDegisti(); });
    secimDegisti();
    ozetiYaz();
    m_grid->setFocus();
}

TfrmHizliSiparis::~TfrmHizliSiparis() = default;

// The timer's being active is the only flag for matching in progress.
bool TfrmHizliSiparis::eslesiyor() const { return m_tmr->isActive(); }

// Returns -1 when the grid has no current cell; sil ignores that.
int TfrmHizliSiparis::aktifSatir() const
{
    const QModelIndex i = m_grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

bool TfrmHizliSiparis::eventFilter(QObject* o, QEvent* e)
{
    // Paste in the grid reads the clipboard as a list instead of into one cell. Delete removes the
    // current line, but not during matching, because the running chunk holds row positions.
    if (o == m_grid && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->matches(QKeySequence::Paste)) {
            btnYapistirClick();
            return true;
        }
        if (k->key() == Qt::Key_Delete && !eslesiyor()) {
            m_model->sil(aktifSatir());
            ozetiYaz();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmHizliSiparis::btnYapistirClick()
{
    const QString metin = QApplication::clipboard()->text();
    // A clipboard with nothing but blanks is refused before it is read.
    if (metin.trimmed().isEmpty()) {
        MesajGoster(tr("Panoda yapıştırılacak metin yok."), mtDikkat);
        return;
    }
    metinEkle(metin);
}

namespace {

// The list read by oku, or nothing when it was refused (the user is told why).
std::optional<TOkunanListe> okunan(const std::function<TOkunanListe()>& oku)
{
    // A list refused by the reader is shown to the user here. Other exceptions pass through.
    try {
        return oku();
    } catch (const TKervanHata& e) {
        MesajGoster(e.message(), mtDikkat);
        return std::nullopt;
    }
}

} // namespace

void TfrmHizliSiparis::metinEkle(const QString& metin)
{
    // Pasted text is read on the window thread, while files go through dosyaOku off it.
    if (const auto l = okunan([&] { return HizliSiparisOkuyucu::metinOku(metin); }))
        satirlariEkle(*l);
}

void TfrmHizliSiparis::btnDosyaClick()
{
    // An empty path means the dialog was cancelled.
    const QString yol = acilacakDosya(this, QStringLiteral("HizliSiparisListesi"), tr("Sipariş Listesi"),
                                      tr("Sipariş listeleri (*.xlsx *.ods *.csv *.txt)"));
    if (!yol.isEmpty())
        dosyaEkle(yol);
}

void TfrmHizliSiparis::dosyaEkle(const QString& yol)
{
    // A workbook is read on a thread of its own: the window keeps drawing, a progress window
    // counts the rows and "İptal" stops the reading at the next row.
    TOkumaDurumu durum;
    std::optional<TOkunanListe> liste;
    QString hata;
    // A range of 0 to 0 makes the progress a busy indicator. With a minimum duration of 400 ms, a
    // quick read shows no dialog at all.
    QProgressDialog ilerleme(tr("Liste okunuyor..."), QString(), 0, 0, this);
    ilerleme.setObjectName(QStringLiteral("frmOkumaIlerleme"));
    auto* iptal = new QPushButton(tr("İptal"), &ilerleme);
    iptal->setObjectName(QStringLiteral("btnOkumaIptal"));
    ilerleme.setCancelButton(iptal);
    ilerleme.setWindowModality(Qt::WindowModal);
    ilerleme.setMinimumDuration(400);
    // Cancel only sets the flag. The reader throws TOkumaDurduruldu at its next row, and that ends
    // the read with no list and no message.
    connect(&ilerleme, &QProgressDialog::canceled, this, [&durum] { durum.durdur = true; });
    QEventLoop bekle;
    QTimer sayac;
    // Every 100 ms the row count is shown. setValue is also what lets the dialog appear once its
    // minimum duration has passed.
    connect(&sayac, &QTimer::timeout, this, [&] {
        ilerleme.setLabelText(tr("Liste okunuyor... %1 satır").arg(durum.okunanSatir.load()));
        ilerleme.setValue(0);
    });
    sayac.start(100);
    {
        // The jthread joins at the end of this block. So liste, hata and durum are read below only
        // after the reader has finished. The quit is queued to the window thread, so it still ends
        // the loop if the reader finishes before exec starts.
        std::jthread okuyucu([&] {
            try {
                liste = HizliSiparisOkuyucu::dosyaOku(yol, &durum);
            } catch (const TKervanHata& e) {
                hata = e.message();
            } catch (const TOkumaDurduruldu&) {
            } catch (const std::exception&) {
                // Any other standard exception becomes a general message naming only the file.
                hata = tr("Dosya okunamadı: %1").arg(QFileInfo(yol).fileName());
            }
            QMetaObject::invokeMethod(&bekle, &QEventLoop::quit, Qt::QueuedConnection);
        });
        bekle.exec();
    }
    sayac.stop();
    ilerleme.reset();
    // The library's failure text is logged here on the window thread, after the reader has ended.
    if (!durum.ayrinti.isEmpty())
        hataGunlugunaYaz(durum.ayrinti, QStringLiteral("HizliSiparis"));
    // An error wins. No error and no list means the read was stopped, so nothing is added.
    if (!hata.isEmpty())
        MesajGoster(hata, mtDikkat);
    else if (liste)
        satirlariEkle(*liste);
}

void TfrmHizliSiparis::satirlariEkle(const TOkunanListe& liste)
{
    // A list without a single code is reported rather than silently adding nothing.
    if (liste.satirlar.isEmpty()) {
        MesajGoster(tr("Listede ürün kodu bulunamadı."), mtDikkat);
        return;
    }
    QList<THizliSatir> yeni;
    for (const TGirdiSatiri& g : liste.satirlar) {
        THizliSatir s;
        s.kaynakSatir = g.kaynakSatir;
        s.kod = g.kod;
        s.miktarMetni = g.miktarMetni;
        yeni.append(s);
    }
    m_model->ekle(yeni);
    // Once any read skipped a header, the summary says so until Temizle.
    m_baslikAtlandi = m_baslikAtlandi || liste.baslikAtlandi;
    eslestirmeyiBaslat();
}

void TfrmHizliSiparis::eslestirmeyiBaslat()
{
    // Only unmatched lines are counted. When there are none, nothing is shown and no timer starts.
    m_toplamEslesecek = 0;
    for (const THizliSatir& s : m_model->satirlar())
        if (!s.eslesti)
            ++m_toplamEslesecek;
    if (m_toplamEslesecek == 0)
        return;
    m_eslesen = 0;
    m_prg->setRange(0, m_toplamEslesecek);
    m_prg->setValue(0);
    m_prg->show();
    m_btnIptal->show();
    m_btnEslestir->hide();
    // Adding to the basket stays disabled until matching ends or is stopped.
    m_btnSepeteEkle->setEnabled(false);
    m_tmr->start();
}

// One chunk of the lines not matched yet per turn of the event loop: the window keeps
// drawing and "Durdur" is heard between chunks.
void TfrmHizliSiparis::parcaEslestir()
{
    QList<THizliSatir>& satirlar = m_model->satirlar();
    int bas = 0;
    while (bas < satirlar.size() && satirlar.at(bas).eslesti)
        ++bas;
    // No unmatched line is left, so matching ends and the controls return.
    if (bas >= satirlar.size()) {
        m_prg->hide();
        m_btnIptal->hide();
        m_btnSepeteEkle->setEnabled(true);
        ozetiYaz();
        return;
    }
    int adet = 0;
    // The run stops at a matched line; unmatched lines after it are taken in a later turn.
    while (bas + adet < satirlar.size() && !satirlar.at(bas + adet).eslesti && adet < THizliEslestirici::parcaBoyu)
        ++adet;
    try {
        m_eslestirici->eslestir(satirlar, bas, adet);
    } catch (...) {
        m_prg->hide();
        m_btnIptal->hide();
        m_btnSepeteEkle->setEnabled(true);
        throw; // the program's error handling reports it
    }
    m_model->degisti(bas, bas + adet - 1);
    m_eslesen += adet;
    // The count is capped at the bar's maximum.
    m_prg->setValue(qMin(m_eslesen, m_prg->maximum()));
    m_tmr->start();
}

void TfrmHizliSiparis::btnIptalClick()
{
    // Stopping leaves the rest unmatched and shows Eşleştir to continue later.
    m_tmr->stop();
    m_prg->hide();
    m_btnIptal->hide();
    m_btnEslestir->show();
    m_btnSepeteEkle->setEnabled(true);
    ozetiYaz();
}

void TfrmHizliSiparis::secimDegisti()
{
    const int r = aktifSatir();
    // All fix controls are hidden first; each result then shows only its own.
    m_cmbAday->clear();
    m_cmbAday->hide();
    m_btnDuzelt->hide();
    m_btnStoksuz->hide();
    if (r < 0 || r >= m_model->rowCount()) {
        m_lblAciklama->clear();
        return;
    }
    const THizliSatir& s = m_model->satir(r);
    // The label shows the line's source number and its explanation, or the result's name when
    // there is none.
    m_lblAciklama->setText(tr("Satır %1: ").arg(s.kaynakSatir) + (s.aciklama.isEmpty() ? hizliSonucAdi(s.sonuc) : s.aciklama));
    switch (s.sonuc) {
    case THizliSonuc::KatDegil:
        // The suggested quantity is written in Turkish form with up to 15 significant digits; 12.5
        // shows as "12,5".
        m_btnDuzelt->setText(tr("Miktarı %1 Yap").arg(QLocale(QLocale::Turkish).toString(s.onerilenMiktar, 'g', 15)));
        m_btnDuzelt->show();
        break;
    case THizliSonuc::BirdenFazla:
        // Candidates are added in the order of adaylar, which btnDuzeltClick relies on when it
        // picks by combo index.
        for (const THizliUrun& u : s.adaylar)
            m_cmbAday->addItem(adayMetni(u), u.stokKodu);
        m_cmbAday->show();
        m_btnDuzelt->setText(tr("Seçili Ürünü Al"));
        m_btnDuzelt->show();
        break;
    case THizliSonuc::Stoksuz:
        for (const THizliUrun& u : s.urun->muadiller)
            m_cmbAday->addItem(adayMetni(u), u.stokKodu);
        // The equivalents' combo and its button appear only when there is an equivalent; accepting
        // the line without stock is always offered.
        if (!s.urun->muadiller.empty()) {
            m_cmbAday->show();
            m_btnDuzelt->setText(tr("Muadille Değiştir"));
            m_btnDuzelt->show();
        }
        m_btnStoksuz->show();
        break;
    case THizliSonuc::ListeDisi:
        // A quote can be asked for only when a basket service exists.
        if (m_sepet) {
            m_btnDuzelt->setText(tr("Teklif İste"));
            m_btnDuzelt->show();
        }
        break;
    default:
        break;
    }
}

void TfrmHizliSiparis::btnDuzeltClick()
{
    const int r = aktifSatir();
    if (r < 0)
        return;
    // The action follows the current line's result, matching the controls secimDegisti showed for
    // it.
    THizliSatir& s = m_model->satirlar()[r];
    switch (s.sonuc) {
    case THizliSonuc::KatDegil:
        // The quantity becomes the same text the button showed.
        s.miktarMetni = QLocale(QLocale::Turkish).toString(s.onerilenMiktar, 'g', 15);
        break;
    case THizliSonuc::BirdenFazla:
        if (m_cmbAday->currentIndex() >= 0)
            s.urun = s.adaylar.at(size_t(m_cmbAday->currentIndex()));
        break;
    case THizliSonuc::Stoksuz:
        if (m_cmbAday->currentIndex() >= 0) {
            // The equivalent takes the line; its own minimum then applies.
            THizliUrun muadil = s.urun->muadiller.at(size_t(m_cmbAday->currentIndex()));
            s.urun = muadil;
        }
        break;
    case THizliSonuc::ListeDisi:
        // Asking for a quote leaves the line as it is, so nothing is reclassified.
        if (m_sepet)
            m_sepet->teklifIste(s.urun->stokKodu);
        return;
    default:
        return;
    }
    // The line is reclassified with the new quantity or product. The model's dataChanged then
    // refreshes the controls and the summary.
    hizliSiniflandir(s, m_model->enFazlaMiktar());
    m_model->degisti(r, r);
    m_grid->setFocus();
}

void TfrmHizliSiparis::btnStoksuzClick()
{
    const int r = aktifSatir();
    // Accepting without stock applies only to a line whose result is Stoksuz.
    if (r < 0 || m_model->satir(r).sonuc != THizliSonuc::Stoksuz)
        return;
    THizliSatir& s = m_model->satirlar()[r];
    s.stoksuzKabul = true;
    hizliSiniflandir(s, m_model->enFazlaMiktar());
    m_model->degisti(r, r);
    m_grid->setFocus();
}

void TfrmHizliSiparis::btnSepeteEkleClick()
{
    // Adding waits while matching runs, because lines are still changing.
    if (eslesiyor())
        return;
    if (!m_sepet) {
        MesajGoster(tr("Sepet kullanılamıyor."), mtDikkat);
        return;
    }
    // Every line is passed. Any line may have become Eklendi, so all rows are redrawn.
    const THizliEklemeSonucu r = hizliSepeteEkle(m_model->satirlar(), *m_sepet);
    m_model->degisti(0, m_model->rowCount() - 1);
    ozetiYaz();
    // The result's yazildi decides whether the message is a success or a warning.
    MesajGoster(r.mesaj, r.yazildi ? mtOlumlu : mtDikkat);
    // The first line left to fix takes the cursor.
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (m_model->satir(i).sonuc != THizliSonuc::Eklendi) {
            m_grid->setCurrentIndex(m_model->index(i, THizliSiparisModel::Miktar));
            break;
        }
    m_grid->setFocus();
}

void TfrmHizliSiparis::ozetiYaz()
{
    // A line still being matched counts as waiting, and every result other than ready, added or
    // waiting counts as to fix. For example, 10 lines with 6 ready, 1 KatDegil and 3 added reads
    // "10 satır: 6 hazır, 1 düzeltilecek, 3 eklendi".
    int hazir = 0, eklendi = 0, duzelt = 0, bekliyor = 0;
    for (const THizliSatir& s : m_model->satirlar()) {
        switch (s.sonuc) {
        case THizliSonuc::Hazir: ++hazir; break;
        case THizliSonuc::Eklendi: ++eklendi; break;
        case THizliSonuc::Bekliyor: ++bekliyor; break;
        default: ++duzelt; break;
        }
    }
    m_lblOzet->setText(tr("%1 satır: %2 hazır, %3 düzeltilecek, %4 eklendi%5")
                           .arg(m_model->rowCount())
                           .arg(hazir)
                           .arg(duzelt)
                           .arg(eklendi)
                           .arg(bekliyor ? tr(", %1 bekliyor").arg(bekliyor) : QString()) +
                       (m_baslikAtlandi ? tr(" (başlık satırı atlandı)") : QString()));
}

} // namespace kv
