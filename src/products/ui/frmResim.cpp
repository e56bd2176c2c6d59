/*
 * Shows one product's documents from urunBelgeleri, one tab each. A picture goes in a scroll page
 * that a left click toggles between fitting the window and actual size. Other documents get a page
 * offering to open them through the system or to save them. Back and forward step through an
 * optional IUrunListesi, update the code and name fields, and reload the tabs from the code field.
 * Files opened for viewing live in TGeciciBelge objects kept in m_geciciler for the dialog's
 * lifetime.
 */
#include "products/ui/frmResim.h"

#include "core/Notices.h"
#include "core/Servisler.h"
#include "widgets/DosyaDialogu.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace kv {

// The label fills the scroll area and takes the picture; its context menu is off and the filter
// turns left clicks into the mode toggle.
TResimSayfasi::TResimSayfasi(const QPixmap& resim, QWidget* parent) : QScrollArea(parent), m_resim(resim)
{
    m_etiket = new QLabel(this);
    m_etiket->setAlignment(Qt::AlignCenter);
    m_etiket->setContextMenuPolicy(Qt::NoContextMenu);
    m_etiket->installEventFilter(this);
    setWidget(m_etiket);
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(true);
    goster();
}

void TResimSayfasi::degistir()
{
    m_gercek = !m_gercek;
    goster();
}

// In fit mode the label follows the viewport and the original picture is scaled to it keeping
// aspect ratio; e.g. 2000×1000 into 700×500 gives 700×350. Scaling always starts from m_resim, so
// repeated resizes lose no quality. Actual size turns resizing off and sizes the label to the
// picture so scroll bars appear. While the viewport has no size, the unscaled picture is used.
void TResimSayfasi::goster()
{
    setWidgetResizable(!m_gercek);
    if (m_gercek) {
        m_etiket->setPixmap(m_resim);
        m_etiket->adjustSize();
        return;
    }
    const QSize alan = viewport()->size();
    m_etiket->setPixmap(alan.isEmpty() ? m_resim : m_resim.scaled(alan, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool TResimSayfasi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == m_etiket && olay->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton) {
        degistir();
        return true;
    }
    return QScrollArea::eventFilter(nesne, olay);
}

// Only fit mode depends on the window size.
void TResimSayfasi::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    if (!m_gercek)
        goster();
}

TfrmResim::TfrmResim(TSirketBaglanti& db, const QString& stokKodu, const QString& stokAdi, IUrunListesi* liste,
                     QWidget* parent)
    : QDialog(parent), m_db(db), m_liste(liste)
{
    setObjectName(QStringLiteral("TfrmResim"));
    setWindowTitle(tr("Stok Resim"));
    resize(720, 560);
    // Default opener is the system's handler for the file; the field can be replaced.
    belgeAc = [](const QString& dosya) { QDesktopServices::openUrl(QUrl::fromLocalFile(dosya)); };

    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    m_btnGeri = new QPushButton(tr("Geri"), this);
    m_btnGeri->setObjectName(QStringLiteral("btnGeri"));
    m_btnIleri = new QPushButton(tr("İleri"), this);
    m_btnIleri->setObjectName(QStringLiteral("btnIleri"));
    for (QPushButton* b : {m_btnGeri, m_btnIleri}) {
        b->setAutoDefault(false);
        b->setMaximumWidth(70);
    }
    m_edtStokKodu = new QLineEdit(stokKodu, this);
    m_edtStokKodu->setObjectName(QStringLiteral("edtResimStokKodu"));
    m_edtStokAdi = new QLineEdit(stokAdi, this);
    m_edtStokAdi->setObjectName(QStringLiteral("edtResimStokAdi"));
    // The read-only fields take focus only by click, so keyboard focus stays on the buttons.
    for (QLineEdit* e : {m_edtStokKodu, m_edtStokAdi}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
    }
    m_edtStokKodu->setMaximumWidth(150);
    ust->addWidget(m_btnGeri);
    ust->addWidget(m_btnIleri);
    ust->addWidget(m_edtStokKodu);
    ust->addWidget(m_edtStokAdi, 1);
    ana->addLayout(ust);
    m_pcResim = new QTabWidget(this);
    m_pcResim->setObjectName(QStringLiteral("pcResim"));
    ana->addWidget(m_pcResim, 1);

    connect(m_btnGeri, &QPushButton::clicked, this, [this] { btnGeriClick(); });
    connect(m_btnIleri, &QPushButton::clicked, this, [this] { btnIleriClick(); });
    resimleriYukle();
    m_btnIleri->setFocus();
}

TfrmResim::~TfrmResim() = default;

void TfrmResim::btnGeriClick() { adim(-1); }
void TfrmResim::btnIleriClick() { adim(+1); }

// Without a list nothing moves, and a negative row from urunListesindeAdim leaves everything
// unchanged.
void TfrmResim::adim(int yon)
{
    if (!m_liste)
        return;
    const int satir = urunListesindeAdim(*m_liste, yon);
    if (satir < 0)
        return;
    m_edtStokKodu->setText(m_liste->stokKodu(satir));
    m_edtStokAdi->setText(m_liste->stokAdi(satir));
    resimleriYukle();
}

// removeTab does not delete the page, so each one is deleted here.
void TfrmResim::resimleriYukle()
{
    while (m_pcResim->count() > 0) {
        QWidget* w = m_pcResim->widget(0);
        m_pcResim->removeTab(0);
        delete w;
    }
    const QList<TUrunBelgesi> belgeler = urunBelgeleri(m_db, m_edtStokKodu->text());
    int n = 0;
    for (const TUrunBelgesi& b : belgeler) {
        ++n;
        QWidget* sayfa = nullptr;
        if (b.resim) {
            QPixmap p;
            // The extension hints the format ("jpeg" becomes "JPG", "png" becomes "PNG", empty
            // gives none). If the hinted load fails, the format is detected from the data itself.
            const QByteArray bicim = b.uzanti == QLatin1String("jpeg") ? QByteArray("JPG") : b.uzanti.toUpper().toLatin1();
            if (p.loadFromData(b.veri, bicim.isEmpty() ? nullptr : bicim.constData()) || p.loadFromData(b.veri)) {
                sayfa = new TResimSayfasi(p, m_pcResim);
            } else {
                auto* l = new QLabel(tr("Resim okunamadı."), m_pcResim);
                l->setAlignment(Qt::AlignCenter);
                sayfa = l;
            }
        } else {
            sayfa = belgeSayfasi(b, n);
        }
        sayfa->setObjectName(QStringLiteral("tsResim%1").arg(n));
        m_pcResim->addTab(sayfa, tr("Resim %1").arg(n));
    }
    if (m_pcResim->count() > 0)
        m_pcResim->setCurrentIndex(0);
}

// A document that is not a picture opens in the system's viewer from a temporary file of ours,
// when its kind cannot carry code; any other kind is only saved where the user says.
QWidget* TfrmResim::belgeSayfasi(const TUrunBelgesi& b, int n)
{
    auto* sayfa = new QWidget(m_pcResim);
    auto* l = new QVBoxLayout(sayfa);
    l->addStretch();
    auto* yazi = new QLabel(b.uzanti.isEmpty() ? tr("Belge") : tr("Belge (%1)").arg(b.uzanti.toUpper()), sayfa);
    yazi->setTextFormat(Qt::PlainText);
    yazi->setAlignment(Qt::AlignCenter);
    l->addWidget(yazi);
    // Copies are captured because b refers into a list that is gone once resimleriYukle returns.
    const QByteArray veri = b.veri;
    const QString uzanti = b.uzanti;
    if (sistemleAcilabilir(uzanti)) {
        auto* ac = new QPushButton(tr("Belgeyi Aç"), sayfa);
        ac->setObjectName(QStringLiteral("btnBelgeAc%1").arg(n));
        ac->setAutoDefault(false);
        l->addWidget(ac, 0, Qt::AlignCenter);
        connect(ac, &QPushButton::clicked, this, [this, veri, uzanti] {
            // Each click writes a new temporary that stays in m_geciciler until the dialog is
            // destroyed, so the file still exists while the viewer reads it.
            m_geciciler.push_back(std::make_unique<TGeciciBelge>(veri, uzanti));
            if (belgeAc)
                belgeAc(m_geciciler.back()->dosya());
        });
    } else {
        auto* neden = new QLabel(tr("Bu tür belgeler bilgisayarınızda program çalıştırabileceği için buradan "
                                    "açılmaz. Belgeyi kaydedip ne olduğundan eminseniz açabilirsiniz."),
                                 sayfa);
        neden->setObjectName(QStringLiteral("lblBelgeUyari%1").arg(n));
        neden->setTextFormat(Qt::PlainText);
        neden->setWordWrap(true);
        neden->setAlignment(Qt::AlignCenter);
        l->addWidget(neden);
        auto* kaydet = new QPushButton(tr("Farklı Kaydet"), sayfa);
        kaydet->setObjectName(QStringLiteral("btnBelgeKaydet%1").arg(n));
        kaydet->setAutoDefault(false);
        l->addWidget(kaydet, 0, Qt::AlignCenter);
        // With no stored name it proposes code-number.extension; e.g. code ABC, second document,
        // "zip" gives ABC-2.zip.
        QString ad = b.ad;
        if (ad.isEmpty())
            ad = m_edtStokKodu->text() + QStringLiteral("-%1").arg(n) + (uzanti.isEmpty() ? QString() : QLatin1Char('.') + uzanti);
        connect(kaydet, &QPushButton::clicked, this, [this, veri, ad] { belgeKaydet(veri, ad); });
    }
    l->addStretch();
    return sayfa;
}

// belgeDosyasiSor, when set, replaces the save dialog, and an empty answer cancels. QSaveFile
// replaces the target only on commit, so a failed or short write leaves any existing file intact
// and shows the error.
void TfrmResim::belgeKaydet(const QByteArray& veri, const QString& onerilenAd)
{
    const QString dosya = belgeDosyasiSor ? belgeDosyasiSor(onerilenAd)
                                          : kaydedilecekDosya(this, QStringLiteral("UrunBelgesi"), tr("Farklı Kaydet"),
                                                              onerilenAd, tr("Tüm dosyalar (*)"));
    if (dosya.isEmpty())
        return;
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly) || f.write(veri) != veri.size() || !f.commit()) {
        MesajGoster(tr("Belge kaydedilemedi: %1 (%2)").arg(QDir::toNativeSeparators(dosya), f.errorString()), mtUyari);
        return;
    }
    MesajGoster(tr("Belge kaydedildi: %1").arg(QDir::toNativeSeparators(dosya)), mtOlumlu);
}

} // namespace kv
