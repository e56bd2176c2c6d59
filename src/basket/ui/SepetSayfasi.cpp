/*
 * Runs the basket page: a grid over TSepetModel fed from a TSepet that loads the lines of the
 * chosen scope, plus totals, a note and the send button. Ticks made in the grid stay pending in
 * the model until bekleyenOnaylariYaz writes them. That happens when the user leaves a row and
 * before every reload, delete, quantity change, approve-all and send, so a reload does not drop
 * them. actSepetOpenExecute is the reload path: it writes pending ticks, reloads, restores the
 * current line by key and refreshes the totals. The representative shortcuts pick a customer
 * through the directory and then reload that customer's basket.
 */
#include "basket/ui/SepetSayfasi.h"

#include "core/Notices.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "widgets/frmRehber.h"
#include "basket/OdemeYonlendirme.h"
#include "basket/SepetModel.h"
#include "basket/SiparisGonder.h"
#include "basket/ui/frmSiparisBilgi.h"
#include "basket/ui/frmSiparisEkle.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kv {

namespace {
// Creates a read-only, right-aligned amount box.
QLineEdit* tutarKutusu(QWidget* parent, const char* ad)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFocusPolicy(Qt::ClickFocus); // Tab goes from the lines to the note and the send button
    return e;
}

} // namespace

TSepetSayfasi::TSepetSayfasi(TSepetOrtami ortam, QWidget* parent)
    : QWidget(parent), m_ortam(std::move(ortam)), m_sepet(std::make_unique<TSepet>(*m_ortam.db, *m_ortam.kullanici)),
      m_tarayici(std::make_unique<TTarayiciOdemeYonlendirme>())
{
    setObjectName(QStringLiteral("SepetSayfasi"));

    // Scope and approve-all.
    auto* grpSepet = new QGroupBox(tr("Sepet"), this);
    grpSepet->setObjectName(QStringLiteral("rdoSepet"));
    auto* rdoKullanici = new QRadioButton(tr("Kullanıcı"), grpSepet);
    rdoKullanici->setObjectName(QStringLiteral("rdoSepetKullanici"));
    auto* rdoTumu = new QRadioButton(tr("Tümü"), grpSepet);
    rdoTumu->setObjectName(QStringLiteral("rdoSepetTumu"));
    rdoSepet = new QButtonGroup(this);
    // The button ids are the TSepetKapsami values, so idClicked hands rdoSepetClick the scope
    // directly.
    rdoSepet->addButton(rdoKullanici, int(TSepetKapsami::Kullanici));
    rdoSepet->addButton(rdoTumu, int(TSepetKapsami::Tumu));
    rdoKullanici->setChecked(true);
    auto* rl = new QHBoxLayout(grpSepet);
    rl->addWidget(rdoKullanici);
    rl->addWidget(rdoTumu);
    chkSepetOnay = new QCheckBox(tr("Tümü / Boşalt"), this);
    chkSepetOnay->setObjectName(QStringLiteral("chkSepetOnay"));
    chkSepetOnay->setChecked(true);
    auto* ust = new QHBoxLayout;
    ust->addWidget(grpSepet);
    ust->addWidget(chkSepetOnay);
    ust->addStretch();

    // Grid.
    m_model = new TSepetModel(this);
    // Headers are set here and again when the settings load. The call returns early while ayarlar
    // is null.
    iskontoBasliklari();
    GridSepet = new QTableView(this);
    GridSepet->setObjectName(QStringLiteral("GridSepet"));
    GridSepet->setModel(m_model);
    GridSepet->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridSepet->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place. The quantity goes through the order dialog, and the tick
    // goes through setData from the key filter.
    GridSepet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridSepet->verticalHeader()->setDefaultSectionSize(22);
    GridSepet->verticalHeader()->hide();
    GridSepet->setTabKeyNavigation(false); // Tab leaves the grid; arrows move inside it
    // The filter below handles Space and Enter for the grid.
    GridSepet->installEventFilter(this);
    GridSepet->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* SattrSil1 = new QAction(tr("Satır Sil"), GridSepet);
    SattrSil1->setObjectName(QStringLiteral("SattrSil1"));
    auto* MiktarDeitir1 = new QAction(tr("Miktar Değiştir"), GridSepet);
    MiktarDeitir1->setObjectName(QStringLiteral("MiktarDeitir1"));
    ExcelAktar1 = new QAction(tr("Excel'e Aktar"), GridSepet);
    ExcelAktar1->setObjectName(QStringLiteral("ExcelAktar1"));
    // The action stays hidden until showEvent or setExcelAktarim finds an export function and a
    // user of type 2.
    ExcelAktar1->setVisible(false);
    GridSepet->addActions({SattrSil1, MiktarDeitir1, ExcelAktar1});
    lblAltToplam = new QLabel(this);
    lblAltToplam->setObjectName(QStringLiteral("lblSepetAltToplam"));
    lblAltToplam->setAlignment(Qt::AlignRight);

    // Totals.
    auto* grpToplam = new QGroupBox(tr("Alt Toplamlar"), this);
    grpToplam->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto* tf = new QFormLayout(grpToplam);
    numBrutTutar = tutarKutusu(this, "numBrutTutar");
    numIskonto = tutarKutusu(this, "numIskonto");
    numAraToplam = tutarKutusu(this, "numAraToplam");
    numKDV = tutarKutusu(this, "numKDV");
    numGenelToplam = tutarKutusu(this, "numGenelToplam");
    numSatirIskTutar = tutarKutusu(this, "numSatirIskTutar");
    // toplamlariGoster fills this box, but it is hidden and is not added to the form.
    numSatirIskTutar->hide();
    tf->addRow(tr("Brüt Tutar"), numBrutTutar);
    tf->addRow(tr("İskonto"), numIskonto);
    tf->addRow(tr("Ara Toplam"), numAraToplam);
    tf->addRow(tr("KDV"), numKDV);
    tf->addRow(tr("Genel Toplam"), numGenelToplam);

    // Send.
    auto* grpIslem = new QGroupBox(tr("İşlem"), this);
    grpIslem->setObjectName(QStringLiteral("grpIslem"));
    auto* il = new QFormLayout(grpIslem);
    edtNot = new QLineEdit(this);
    edtNot->setObjectName(QStringLiteral("edtNot"));
    edtNot->setMaxLength(280);
    auto* btnHemenGonder = new QPushButton(tr("Sipariş Gönder"), this);
    btnHemenGonder->setObjectName(QStringLiteral("btnHemenGonder"));
    btnHemenGonder->setAutoDefault(true); // Enter presses it when it has the focus
    il->addRow(tr("Notlar"), edtNot);
    il->addRow(btnHemenGonder);

    auto* alt = new QHBoxLayout;
    alt->addWidget(grpIslem, 2);
    alt->addWidget(grpToplam, 1);
    auto* kok = new QVBoxLayout(this);
    kok->addLayout(ust);
    kok->addWidget(GridSepet, 1);
    kok->addWidget(lblAltToplam);
    kok->addLayout(alt);
    // The totals start at zero until the first load.
    actSepetAltBosaltExecute();

    // Representatives' customer choice by open basket; the main window adds these to itself.
    auto kisayol = [this](const char* ad, const QKeySequence& tus, void (TSepetSayfasi::*f)()) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(ad));
        a->setShortcut(tus);
        // WindowShortcut lets the key work anywhere in the window that holds the page. The module
        // also registers these actions with the shell.
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, f);
        addAction(a);
        m_kisayollar.append(a);
    };
    kisayol("ackMusteriSepetSecim", QKeySequence(Qt::CTRL | Qt::Key_B), &TSepetSayfasi::ackMusteriSepetSecimExecute);
    kisayol("ackSepetSecim", QKeySequence(Qt::CTRL | Qt::Key_M), &TSepetSayfasi::ackSepetSecimExecute);
    kisayol("ackTumSepetSecim", QKeySequence(Qt::CTRL | Qt::Key_N), &TSepetSayfasi::ackTumSepetSecimExecute);

    connect(rdoSepet, &QButtonGroup::idClicked, this, &TSepetSayfasi::rdoSepetClick);
    connect(chkSepetOnay, &QCheckBox::clicked, this, &TSepetSayfasi::chkSepetOnayClick);
    connect(SattrSil1, &QAction::triggered, this, &TSepetSayfasi::SattrSil1Click);
    connect(MiktarDeitir1, &QAction::triggered, this, &TSepetSayfasi::MiktarDeitir1Click);
    connect(GridSepet, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // A double-click on the tick column does not open the quantity dialog.
        if (i.isValid() && m_model->kolon(QStringLiteral("sp_onay")) != i.column())
            MiktarDeitir1Click();
    });
    connect(ExcelAktar1, &QAction::triggered, this, [this] {
        if (m_excelAktar)
            m_excelAktar(GridSepet);
    });
    connect(btnHemenGonder, &QPushButton::clicked, this, &TSepetSayfasi::actHemenSiparisExecute);
    // An approval is written when the user leaves its row.
    connect(GridSepet->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { bekleyenOnaylariYaz(); });
}

TSepetSayfasi::~TSepetSayfasi() = default;

void TSepetSayfasi::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The action shows only when an export function is set and the user is of type 2.
    ExcelAktar1->setVisible(m_excelAktar && m_ortam.kullanici->KullaniciTipi == 2);
    // The basket reloads on every showing once logged in. A missing girisYapildi callback skips
    // the reload.
    if (m_ortam.girisYapildi && m_ortam.girisYapildi())
        actSepetOpenExecute();
    satirlaraOdaklan();
}

void TSepetSayfasi::iskontoBasliklari()
{
    if (!m_ortam.ayarlar)
        return;
    const TProperties& p = *m_ortam.ayarlar;
    m_model->setIskontoBasliklari({p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4, p.IskKolon5, p.IskKolon6});
}

void TSepetSayfasi::iskontoKolonlari(const QList<bool>& gorunur)
{
    // At most six entries are applied and extra ones are ignored. With a shorter list, the
    // remaining columns keep their state.
    for (int i = 0; i < 6 && i < gorunur.size(); ++i) {
        const int k = m_model->iskontoKolonu(i);
        // A negative k means the model has no column for that discount.
        if (k >= 0)
            GridSepet->setColumnHidden(k, !gorunur.at(i));
    }
}

void TSepetSayfasi::satirlaraOdaklan()
{
    // The keys of the page work on the lines: arrows, Space for the tick, Enter for the quantity.
    GridSepet->setFocus(Qt::ShortcutFocusReason);
}

bool TSepetSayfasi::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == GridSepet && ev->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        const QModelIndex cur = GridSepet->currentIndex();
        // Space is handled only with no modifier, so Space with a modifier key reaches the view.
        if (key == Qt::Key_Space && cur.isValid() && static_cast<QKeyEvent*>(ev)->modifiers() == Qt::NoModifier) {
            // Space ticks the current line, whichever cell of it has the focus.
            const QModelIndex onay = m_model->index(cur.row(), m_model->kolon(QStringLiteral("sp_onay")));
            // The tick goes to the opposite of the row's current approval. Returning true consumes
            // the key so the view does not act on it as well.
            m_model->setData(onay, m_model->onayli(cur.row()) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && cur.isValid()) {
            MiktarDeitir1Click();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

void TSepetSayfasi::bekleyenOnaylariYaz()
{
    // The model hands each pending tick to the callback, which writes it through m_sepet by its
    // inckeyno.
    m_model->bekleyenleriYaz([this](const TSepetModel::BekleyenOnay& b) { m_sepet->onayYaz(b.inckeyno, b.onay); });
}

void TSepetSayfasi::actSepetOpenExecute()
{
    // Pending ticks are written first; otherwise the reload would replace them with the stored
    // state.
    bekleyenOnaylariYaz();
    const QModelIndex cur = GridSepet->currentIndex();
    // The key is kept, not the row, because rows may shift after reloading; -1 when nothing is
    // current.
    const qint64 anahtar = cur.isValid() ? m_model->anahtar(cur.row()) : -1;
    const int kolon = cur.isValid() ? cur.column() : 0;
    m_sepet->yukle();
    {
        // Blocking the selection model keeps the reload and the restored current index from firing
        // currentRowChanged, which would write ticks mid-reload.
        const QSignalBlocker b(GridSepet->selectionModel());
        m_model->setSonuc(m_sepet->satirlar());
        // The product name whole, within reason.
        const int ad = m_model->kolon(QStringLiteral("STOK_ADI"));
        GridSepet->resizeColumnToContents(ad);
        // Example: contents 500 px wide are cut to 420; contents 100 px wide are widened to 160.
        GridSepet->setColumnWidth(ad, qBound(160, GridSepet->columnWidth(ad), 420));
        // Back to the remembered line; one that left the basket is not an error.
        const int satir = m_model->satirBul(anahtar);
        if (satir >= 0)
            GridSepet->setCurrentIndex(m_model->index(satir, kolon));
        else if (m_model->rowCount() > 0)
            GridSepet->setCurrentIndex(m_model->index(0, 0));
    }
    toplamlariGoster();
}

void TSepetSayfasi::actSepetAltBosaltExecute()
{
    m_sepet->toplamlariSifirla();
    toplamlariGoster();
}

void TSepetSayfasi::toplamlariGoster()
{
    const TSepetToplamlari& t = m_sepet->toplamlar();
    numBrutTutar->setText(paraMetni(t.brutTutar, 2));
    numIskonto->setText(paraMetni(t.iskonto, 2));
    numSatirIskTutar->setText(paraMetni(t.satirIskTutar, 2));
    numAraToplam->setText(paraMetni(t.araToplam, 2));
    numKDV->setText(paraMetni(t.kdv, 2));
    numGenelToplam->setText(paraMetni(t.genelToplam, 2));
    // The sums of every shown line, approved or not; the totals box holds the approved ones.
    auto f = [&](const char* alan) { return paraMetni(m_model->toplam(QLatin1String(alan)), 2); };
    // f sums one model column over every shown row.
    lblAltToplam->setText(tr("Tüm satırlar:  Tutar %1   İskontolu Tutar %2   KDV %3")
                              .arg(f("tutar"), f("iskonto_yapilmis_tutar"), f("kdv_tutar")));
}

void TSepetSayfasi::rdoSepetClick(int kapsam)
{
    // Any id other than Tumu is treated as Kullanici.
    m_sepet->setKapsam(kapsam == int(TSepetKapsami::Tumu) ? TSepetKapsami::Tumu : TSepetKapsami::Kullanici);
    // The radio button is checked here because sepetteSatirVarMi calls this without a click.
    if (QAbstractButton* b = rdoSepet->button(kapsam))
        b->setChecked(true);
    actSepetOpenExecute();
}

void TSepetSayfasi::chkSepetOnayClick(bool onay)
{
    // This sets the box for calls made from code. Nothing more happens while no basket is open or
    // the grid is empty.
    chkSepetOnay->setChecked(onay);
    if (!m_sepet->acik() || m_model->rowCount() == 0)
        return;
    bekleyenOnaylariYaz();
    // The chosen state is applied to every line, and the reload then shows it.
    m_sepet->tumunuOnayla(onay);
    actSepetOpenExecute();
}

void TSepetSayfasi::SattrSil1Click()
{
    const QModelIndex cur = GridSepet->currentIndex();
    if (!m_sepet->acik() || m_model->rowCount() == 0 || !cur.isValid())
        return;
    if (!OnayAl(tr("Satır silinecek eminmisiniz...")))
        return;
    bekleyenOnaylariYaz();
    try {
        // The row index is the grid's current row.
        m_sepet->satirSil(cur.row());
    } catch (...) {
        // Nothing was written; show the basket as it is, then report the failure.
        try {
            // When the delete fails, the reload is attempted and a second failure is swallowed, so
            // the original exception is the one rethrown.
            actSepetOpenExecute();
        } catch (...) {
        }
        throw;
    }
    actSepetOpenExecute();
}

void TSepetSayfasi::MiktarDeitir1Click()
{
    const QModelIndex cur = GridSepet->currentIndex();
    if (!m_sepet->acik() || m_model->rowCount() == 0 || !cur.isValid())
        return;
    bekleyenOnaylariYaz();
    // The quantity change reopens the add dialog for the line's stock code with "sepet" as the
    // place, then reloads whatever the result.
    const QString kod = m_model->sonuc().text(cur.row(), QStringLiteral("stok_kodu"));
    kv::SepeteUrunEkle(m_ortam, kod, QStringLiteral("sepet"), window());
    actSepetOpenExecute();
}

bool TSepetSayfasi::SepeteUrunEkle(const QString& stokKodu, const QString& gonderimYeri)
{
    return kv::SepeteUrunEkle(m_ortam, stokKodu, gonderimYeri, window());
}

void TSepetSayfasi::actHemenSiparisExecute()
{
    // A new sender is created for each send. The hooks let it write ticks, reload, clear the note
    // and ask for shipping info.
    TSiparisGonderici g(*m_ortam.db, *m_ortam.kullanici, *m_ortam.ayarlar, *m_sepet);
    TSiparisGonderici::TArayuz a;
    a.bekleyenOnaylariYaz = [this] { bekleyenOnaylariYaz(); };
    a.sepetiYenile = [this] { actSepetOpenExecute(); };
    a.notuBosalt = [this] { edtNot->clear(); };
    const bool plasiyer = m_ortam.kullanici->plasiyerMi();
    a.bilgiSor = [this, plasiyer](const QList<TSevkTipi>& tipler) -> std::optional<TSiparisBilgi> {
        TfrmSiparisBilgi dlg(tipler, plasiyer, window());
        if (dlg.exec() != QDialog::Accepted)
            return std::nullopt;
        // nullopt when the info dialog is cancelled.
        return dlg.bilgi();
    };
    // Falls back to the page's own browser redirect when ortam gives none.
    IOdemeYonlendirme& odeme = m_ortam.odeme ? *m_ortam.odeme : *m_tarayici;
    g.gonder(edtNot->text(), a, odeme);
}

void TSepetSayfasi::VadeKontrol()
{
    // The module runs this overdue check as a startup step.
    TSiparisGonderici g(*m_ortam.db, *m_ortam.kullanici, *m_ortam.ayarlar, *m_sepet);
    g.VadeKontrol();
}

void TSepetSayfasi::musteriSec(int tur, const TRehberKisit& kisit)
{
    const QString kod =
        TRehber::RehberCreate(*m_ortam.db, static_cast<TRehberListType>(tur), false, kisit, window());
    // An empty code means nothing was chosen. Without a musteriYukle callback, nothing is loaded.
    if (kod.isEmpty() || !m_ortam.musteriYukle)
        return;
    m_ortam.musteriYukle(kod);
    actSepetOpenExecute(); // the chosen customer's basket
}

void TSepetSayfasi::ackMusteriSepetSecimExecute()
{
    // Only representatives can use this; their customer restriction text limits the list.
    if (m_ortam.kullanici->plasiyerMi())
        musteriSec(rbMusteriAcikSepet, TRehberKisit::metin(m_ortam.kullanici->PlasiyerCariKisit));
}

void TSepetSayfasi::ackSepetSecimExecute()
{
    // The representative's own code is bound, not pasted into the restriction.
    if (m_ortam.kullanici->plasiyerMi())
        musteriSec(rbPlsAcikSepet, TRehberKisit::plasiyerKodu(m_ortam.kullanici->KullaniciKodu));
}

void TSepetSayfasi::ackTumSepetSecimExecute()
{
    // Only users of type 2 can use this, and the list has no restriction.
    if (m_ortam.kullanici->KullaniciTipi == 2)
        musteriSec(rbTumAcikSepet, {});
}

bool TSepetSayfasi::sepetteSatirVarMi()
{
    // This has a side effect: it switches the page to the Tumu scope and reloads, writing pending
    // ticks, before counting the rows.
    rdoSepetClick(int(TSepetKapsami::Tumu));
    return m_model->rowCount() > 0;
}

void TSepetSayfasi::setExcelAktarim(std::function<void(QTableView*)> aktar)
{
    m_excelAktar = std::move(aktar);
    // The visibility rule is the same as in showEvent, so setting the function after the page is
    // shown still takes effect.
    ExcelAktar1->setVisible(m_excelAktar && m_ortam.kullanici->KullaniciTipi == 2);
}

} // namespace kv
