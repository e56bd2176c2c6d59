/*
 * Catalogue search page: a filter band above a result grid, above a product information panel.
 * kriter() reads the filters into a TAramaKriteri, actBulExecute hands it to TKatalogArama, which
 * passes the rows back through a callback into TAramaModel; a change of the current row then fills
 * the information panel from the model and from one query per product. Work the page does not do
 * itself (pictures, equivalents, complements, the basket, Excel, page switching) goes through
 * std::function members, each checked before it is called. GetGridValues applies the stored column
 * settings and the caption of the price column, and sets the user's sales multiplier that later
 * searches use.
 */
#include "catalog/ui/AramaSayfasi.h"

#include "catalog/KolonAyar.h"
#include "core/Notices.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/TurkceSayi.h"
#include "widgets/frmKolonAyar.h"
#include "catalog/AramaModel.h"
#include "catalog/CatalogSql.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kv {

namespace {

// Row heights of the two views; the catalogue rows are tall enough for the 200 px wide picture
// column that btnGorunumClick sets.
constexpr int listeSatirYuksekligi = 22;
constexpr int katalogSatirYuksekligi = 120;
// Filter band heights: 154 shows all three rows, 64 only the first, since setUstPanelYuksekligi
// hides the lower rows at any height up to 64.
constexpr int bantYuksek = 154;
constexpr int bantAlcak = 64;

// A read-only, right-aligned box for a number the page fills; the user never types into it.
QLineEdit* sayiKutusu(const QString& ad, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    return e;
}

QString ikiOndalik(double v) { return sayiMetni(v, 2); }

// Upper case as Turkish writes it (i -> İ, ı -> I), keeping the cursor where it was.
void buyukHarfeCevir(QLineEdit* e, const QString& metin)
{
    // The Turkish locale maps i to İ and ı to I, so "vida" becomes "VİDA"; when nothing changes
    // the text is left alone and the cursor does not move.
    const QString buyuk = QLocale(QLocale::Turkish).toUpper(metin);
    if (buyuk == metin)
        return;
    const int imlec = e->cursorPosition();
    // setText does not emit textEdited, so this rewrite does not come back into the handler; the
    // clamp keeps the cursor inside the text if upper-casing changed its length.
    e->setText(buyuk);
    e->setCursorPosition(qMin(imlec, int(buyuk.size())));
}

} // namespace

// The search runner uses the same connection and user as the page, and the model is a child of the
// page; kur() builds every widget at once, so none of them is null afterwards.
TAramaSayfasi::TAramaSayfasi(TSirketBaglanti& db, TProgramUser& user, const TProperties& properties, QWidget* parent)
    : QWidget(parent), m_db(db), m_user(user), m_properties(properties), m_arama(db, user),
      m_model(new TAramaModel(this))
{
    setObjectName(QStringLiteral("AramaSayfasi"));
    kur();
}

TAramaSayfasi::~TAramaSayfasi() = default;

void TAramaSayfasi::setAktifSaniye(std::function<qint64()> kaynak) { m_arama.setAktifSaniye(std::move(kaynak)); }

// The order of steps matters: the model must be set on the grid before its selection model is
// connected, and iskontoBasliklari needs both the labels and the model.
void TAramaSayfasi::kur()
{
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(4, 4, 4, 4);

    // Filter band.
    m_pnlSearchNew = new QWidget(this);
    m_pnlSearchNew->setObjectName(QStringLiteral("pnlSearchNew"));
    auto* bant = new QVBoxLayout(m_pnlSearchNew);
    bant->setContentsMargins(0, 0, 0, 0);
    bant->setAlignment(Qt::AlignTop);

    auto* satir1 = new QHBoxLayout;
    m_edtHizliArama = new QLineEdit(m_pnlSearchNew);
    m_edtHizliArama->setObjectName(QStringLiteral("edtHizliArama"));
    m_edtHizliArama->setMinimumWidth(240);
    m_cmbMarka = new QComboBox(m_pnlSearchNew);
    m_cmbMarka->setObjectName(QStringLiteral("cmbMarka"));
    m_cmbMarka->setMinimumWidth(150);
    m_btnBul = new QPushButton(tr("Bul"), m_pnlSearchNew);
    m_btnBul->setObjectName(QStringLiteral("btnBul"));
    m_btnBul->setDefault(true);
    m_btnTemizle = new QPushButton(tr("Temizle"), m_pnlSearchNew);
    m_btnTemizle->setObjectName(QStringLiteral("btnTemizle"));
    m_btnOnceki = new QPushButton(tr("<"), m_pnlSearchNew);
    m_btnOnceki->setObjectName(QStringLiteral("btnOnceki"));
    m_btnOnceki->setToolTip(tr("Önceki Aramalar"));
    m_btnOnceki->setMaximumWidth(32);
    m_btnGorunum = new QPushButton(tr("Katalog Görünüm"), m_pnlSearchNew);
    m_btnGorunum->setObjectName(QStringLiteral("btnGorunum"));
    // The "durum" property holds the current view, 0 for list and 1 for catalogue; btnGorunumClick
    // reads and flips it.
    m_btnGorunum->setProperty("durum", 0);
    m_btnDetay = new QPushButton(tr("Detay"), m_pnlSearchNew);
    m_btnDetay->setObjectName(QStringLiteral("btnDetay"));
    satir1->addWidget(new QLabel(tr("Hızlı Arama"), m_pnlSearchNew));
    satir1->addWidget(m_edtHizliArama, 2);
    satir1->addWidget(new QLabel(tr("Tedarikçi"), m_pnlSearchNew));
    satir1->addWidget(m_cmbMarka, 1);
    satir1->addWidget(m_btnBul);
    satir1->addWidget(m_btnTemizle);
    satir1->addWidget(m_btnOnceki);
    satir1->addWidget(m_btnGorunum);
    satir1->addWidget(m_btnDetay);
    bant->addLayout(satir1);

    m_altSatirlar = new QWidget(m_pnlSearchNew);
    auto* alt = new QVBoxLayout(m_altSatirlar);
    alt->setContentsMargins(0, 0, 0, 0);
    auto* satir2 = new QHBoxLayout;
    m_cmbAracMarka = new QComboBox(m_altSatirlar);
    m_cmbAracMarka->setObjectName(QStringLiteral("cmbAracMarka"));
    m_cmbAracMarka->setMinimumWidth(150);
    m_cmbModel = new QComboBox(m_altSatirlar);
    m_cmbModel->setObjectName(QStringLiteral("cmbModel"));
    m_cmbModel->setMinimumWidth(180);
    m_cmbDurum = new QComboBox(m_altSatirlar);
    m_cmbDurum->setObjectName(QStringLiteral("cmbDurum"));
    // Each option's value goes into the item data; an option with an empty description gets an
    // empty item text.
    for (const TStokDurumSecenegi& s : stokDurumSecenekleri)
        m_cmbDurum->addItem(s.aciklama[0] ? tr(s.aciklama) : QString(), QString::fromUtf8(s.deger));
    m_cmbDurum->setCurrentIndex(-1);
    satir2->addWidget(new QLabel(tr("Araç Marka"), m_altSatirlar));
    satir2->addWidget(m_cmbAracMarka, 1);
    satir2->addWidget(new QLabel(tr("Araç Model"), m_altSatirlar));
    satir2->addWidget(m_cmbModel, 1);
    satir2->addWidget(new QLabel(tr("Stok Durumu"), m_altSatirlar));
    satir2->addWidget(m_cmbDurum, 1);
    alt->addLayout(satir2);

    auto* satir3 = new QHBoxLayout;
    m_chkKmp = new QCheckBox(tr("Kampanya"), m_altSatirlar);
    m_chkKmp->setObjectName(QStringLiteral("chkKmp"));
    m_chkYeni = new QCheckBox(tr("Yeni Ürün"), m_altSatirlar);
    m_chkYeni->setObjectName(QStringLiteral("chkYeni"));
    m_chkLDYedek = new QCheckBox(tr("Günlük kampanya"), m_altSatirlar);
    m_chkLDYedek->setObjectName(QStringLiteral("chkLDYedek"));
    m_chkSatBitir = new QCheckBox(tr("Sat Bitir"), m_altSatirlar);
    m_chkSatBitir->setObjectName(QStringLiteral("chkSatBitir"));
    m_edtMuadil = new QLineEdit(m_altSatirlar);
    m_edtMuadil->setObjectName(QStringLiteral("edtMuadil"));
    // These two edits are never shown but still feed kriter(): Sat Bitir writes into the
    // complement edit, and a filled equivalents edit keeps the search out of the history.
    m_edtMuadil->hide();
    m_edtTamamlayici = new QLineEdit(m_altSatirlar);
    m_edtTamamlayici->setObjectName(QStringLiteral("edtTamamlayici"));
    m_edtTamamlayici->hide();
    satir3->addWidget(m_chkKmp);
    satir3->addWidget(m_chkYeni);
    satir3->addWidget(m_chkLDYedek);
    satir3->addWidget(m_chkSatBitir);
    satir3->addStretch(1);
    alt->addLayout(satir3);
    bant->addWidget(m_altSatirlar);
    ana->addWidget(m_pnlSearchNew);
    // The page opens with the full three-row band.
    setUstPanelYuksekligi(bantYuksek);

    // Result grid: fixed row height and no measuring of rows, so that big results show at once.
    m_grid = new QTableView(this);
    m_grid->setTabKeyNavigation(false); // Tab leaves the grid; arrows move inside it
    m_grid->setObjectName(QStringLiteral("grdArama"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSortingEnabled(true);
    m_grid->setWordWrap(false);
    m_grid->setAlternatingRowColors(false);
    // A fixed section mode with one default size lets the view skip measuring each row.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(listeSatirYuksekligi);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    // Starting widths only; katalogSayfasiniKur then applies any widths stored for the user.
    m_grid->setColumnWidth(akResim, 42);
    m_grid->setColumnWidth(akStokAdi, 260);
    m_grid->setColumnWidth(akMuadil, 50);
    m_grid->setColumnWidth(akTamamlayici, 30);
    m_grid->setColumnWidth(akKampanya, 70);
    m_grid->setColumnWidth(akKmpAciklama, 40);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid's filter takes focus changes and Enter, see eventFilter.
    m_grid->installEventFilter(this);
    ana->addWidget(m_grid, 1);

    TAramaModel::TRenkler renk;
    // The grid colours come from the properties, converted by windowsRengi.
    renk.ilk = TAramaModel::windowsRengi(m_properties.P_GridFirstColor);
    renk.sonraki = TAramaModel::windowsRengi(m_properties.P_GridNextColor);
    renk.kampanya = TAramaModel::windowsRengi(m_properties.P_GridKmpColor);
    renk.maliyet = TAramaModel::windowsRengi(m_properties.P_GridCostCoulmn);
    m_model->setRenkler(renk);

    // Product information panel.
    m_pnlIskonto = new QGroupBox(tr("Ürün Bilgileri (F12)"), this);
    m_pnlIskonto->setObjectName(QStringLiteral("pnlIskonto"));
    auto* bilgi = new QHBoxLayout(m_pnlIskonto);
    auto* fiyat = new QVBoxLayout;
    m_numListeFiat = sayiKutusu(QStringLiteral("numListeFiat"), m_pnlIskonto);
    m_numNetMaliyet = sayiKutusu(QStringLiteral("numNetMaliyet"), m_pnlIskonto);
    m_numKdvliNetMaliyet = sayiKutusu(QStringLiteral("numKdvliNetMaliyet"), m_pnlIskonto);
    fiyat->addWidget(new QLabel(tr("Liste Fiyatı"), m_pnlIskonto));
    fiyat->addWidget(m_numListeFiat);
    fiyat->addWidget(new QLabel(tr("Net Maliyet"), m_pnlIskonto));
    fiyat->addWidget(m_numNetMaliyet);
    fiyat->addWidget(new QLabel(tr("Kdvli Net Maliyet"), m_pnlIskonto));
    fiyat->addWidget(m_numKdvliNetMaliyet);
    bilgi->addLayout(fiyat);

    static const char* const lblAd[6] = {"lblGenel1", "lblGenel2", "lblGenel3", "lblSatir1", "lblSatir2", "lblSatir3"};
    static const char* const numAd[6] = {"numGenel1", "numGenel2", "numGenel3", "numSatir1", "numSatir2", "numSatir3"};
    QWidget** paneller[4] = {&m_pnlGenel1, &m_pnlGenel2, &m_pnlSatir1, &m_pnlSatir2};
    static const char* const pnlAd[4] = {"pnlGenel1", "pnlGenel2", "pnlSatir1", "pnlSatir2"};
    // Four plain panels side by side: two for labels and two for values, so each group of three
    // can be hidden as a whole.
    for (int p = 0; p < 4; ++p) {
        *paneller[p] = new QWidget(m_pnlIskonto);
        (*paneller[p])->setObjectName(QString::fromLatin1(pnlAd[p]));
        auto* l = new QVBoxLayout(*paneller[p]);
        l->setContentsMargins(0, 0, 0, 0);
        bilgi->addWidget(*paneller[p]);
    }
    // Labels in pnlGenel1/pnlSatir1, values beside them in pnlGenel2/pnlSatir2.
    for (int i = 0; i < 6; ++i) {
        // The first three rates go to the Genel panels and the last three to the Satir panels;
        // m_lbl[i] and m_num[i] share the index of ORANi+1.
        QWidget* etiketPanel = i < 3 ? m_pnlGenel1 : m_pnlSatir1;
        QWidget* degerPanel = i < 3 ? m_pnlGenel2 : m_pnlSatir2;
        m_lbl[i] = new QLabel(etiketPanel);
        m_lbl[i]->setObjectName(QString::fromLatin1(lblAd[i]));
        m_lbl[i]->setMinimumHeight(22);
        etiketPanel->layout()->addWidget(m_lbl[i]);
        m_num[i] = sayiKutusu(QString::fromLatin1(numAd[i]), degerPanel);
        degerPanel->layout()->addWidget(m_num[i]);
    }
    m_mmBilgi = new QPlainTextEdit(m_pnlIskonto);
    m_mmBilgi->setObjectName(QStringLiteral("mmBilgi"));
    m_mmBilgi->setReadOnly(true);
    m_mmBilgi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_mmBilgi->setContextMenuPolicy(Qt::NoContextMenu);
    // The filter blocks copying out of the information memo.
    m_mmBilgi->installEventFilter(this);
    bilgi->addWidget(m_mmBilgi, 1);
    m_pnlIskonto->setMaximumHeight(170);
    ana->addWidget(m_pnlIskonto);
    // Captions from the properties now; GetGridValues sets them again after loading the column
    // settings.
    iskontoBasliklari();

    // Actions: the main window adds them to itself so the keys work on every page.
    m_actBul = new QAction(tr("Bul"), this);
    m_actBul->setObjectName(QStringLiteral("actBul"));
    m_actTemizle = new QAction(tr("Temizle"), this);
    m_actTemizle->setObjectName(QStringLiteral("actTemizle"));
    m_actTemizle->setShortcut(QKeySequence(Qt::Key_F3));
    m_ackIskonto = new QAction(tr("Ürün Bilgileri (F12)"), this);
    m_ackIskonto->setObjectName(QStringLiteral("ackIskonto"));
    m_ackIskonto->setShortcut(QKeySequence(Qt::Key_F12));
    // WindowShortcut lets F3 and F12 fire wherever the focus is in the window, while the page is
    // showing.
    for (QAction* a : {m_actTemizle, m_ackIskonto})
        a->setShortcutContext(Qt::WindowShortcut);
    addActions({m_actTemizle, m_ackIskonto});
    connect(m_actBul, &QAction::triggered, this, [this] { actBulExecute(); });
    connect(m_actTemizle, &QAction::triggered, this, [this] { actTemizleExecute(); });
    connect(m_ackIskonto, &QAction::triggered, this, [this] { ackIskontoExecute(); });

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("pmArama"));
    m_actKopyala = m_popup->addAction(tr("Stok Kodu Kopyala"));
    m_actKopyala->setObjectName(QStringLiteral("StokKoduKopyala1"));
    // WidgetShortcut binds Ctrl+C to the grid only, so the edits keep their own copy; it copies
    // the current cell, whatever its column.
    m_actKopyala->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_actKopyala->setShortcutContext(Qt::WidgetShortcut);
    m_grid->addAction(m_actKopyala);
    m_actAlanAyarlari = m_popup->addAction(tr("Alan Ayarları"));
    m_actAlanAyarlari->setObjectName(QStringLiteral("AlanAyarlar1"));
    connect(m_actKopyala, &QAction::triggered, this, [this] { StokKoduKopyala1Click(); });
    connect(m_actAlanAyarlari, &QAction::triggered, this, [this] { AlanAyarlar1Click(); });
    m_actExcel = m_popup->addAction(tr("Excel'e Aktar"));
    m_actExcel->setObjectName(QStringLiteral("mnItemArama_Excel"));
    connect(m_actExcel, &QAction::triggered, this, [this] {
        if (ExceleAktar)
            ExceleAktar(m_grid);
    });
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The Excel item is shown only when a handler is set and the user's type is 2.
        m_actExcel->setVisible(ExceleAktar && m_user.KullaniciTipi == 2);
        m_popup->popup(m_grid->viewport()->mapToGlobal(p));
    });

    connect(m_btnBul, &QPushButton::clicked, this, [this] { actBulExecute(); });
    connect(m_btnTemizle, &QPushButton::clicked, this, [this] { actTemizleExecute(); });
    connect(m_btnOnceki, &QPushButton::clicked, this, [this] { btnOncekiClick(); });
    connect(m_btnGorunum, &QPushButton::clicked, this, [this] { btnGorunumClick(); });
    connect(m_btnDetay, &QPushButton::clicked, this, [this] { btnDetayClick(); });
    // textEdited fires only for the user's own edits, so text loaded from the history is not
    // upper-cased.
    connect(m_edtHizliArama, &QLineEdit::textEdited, this,
            [this](const QString& t) { buyukHarfeCevir(m_edtHizliArama, t); });
    connect(m_chkSatBitir, &QCheckBox::clicked, this,
            [this](bool on) { m_edtTamamlayici->setText(on ? QStringLiteral("E") : QString()); });
    // A new vehicle brand empties the model list and loads the models of that brand; an empty
    // brand text leaves the list empty.
    connect(m_cmbAracMarka, &QComboBox::currentIndexChanged, this, [this] {
        m_cmbModel->clear();
        m_cmbModel->setCurrentIndex(-1);
        if (!m_cmbAracMarka->currentText().isEmpty())
            actModelLoad();
    });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { gridCiftTiklama(i); });
    // Both a new current row and a model reset refill the information panel, so it never shows a
    // product from an earlier result.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { satirDegisti(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { satirDegisti(); });

    // Enter in any filter runs the search, as the default button of the form would.
    for (QWidget* w : std::initializer_list<QWidget*>{m_edtHizliArama, m_cmbMarka, m_cmbAracMarka, m_cmbModel,
                                                      m_cmbDurum, m_chkKmp, m_chkYeni, m_chkLDYedek, m_chkSatBitir})
        w->installEventFilter(this);
}

// Criteria as the filters stand; a vehicle brand or model with index -1 reads as empty, and the
// state index stays -1 when no state is chosen.
TAramaKriteri TAramaSayfasi::kriter() const
{
    TAramaKriteri k;
    k.metin = m_edtHizliArama->text();
    k.marka = m_cmbMarka->currentText();
    k.aracMarka = m_cmbAracMarka->currentIndex() < 0 ? QString() : m_cmbAracMarka->currentText();
    k.aracModel = m_cmbModel->currentIndex() < 0 ? QString() : m_cmbModel->currentText();
    k.durumIndex = m_cmbDurum->currentIndex();
    k.kmp = m_chkKmp->isChecked();
    k.yeni = m_chkYeni->isChecked();
    k.ld = m_chkLDYedek->isChecked();
    k.muadil = m_edtMuadil->text();
    k.tamamlayici = m_edtTamamlayici->text();
    return k;
}

void TAramaSayfasi::actBulExecute()
{
    // Bul is off while the search runs, and TGeriAl turns it back on and hides the wait notice on
    // every way out of this method: the early return, the normal end and an exception from the
    // query.
    m_btnBul->setEnabled(false);
    m_actBul->setEnabled(false);
    struct TGeriAl
    {
        TAramaSayfasi* s;
        ~TGeriAl()
        {
            s->m_btnBul->setEnabled(true);
            s->m_actBul->setEnabled(true);
            noticeService().beklemeGizle();
        }
    } geriAl{this};

    // Runs from another page (Enter there, or a rerun) bring this page to the front first.
    if (SayfaEtkinMi && !SayfaEtkinMi()) {
        if (SayfayiEtkinlestir)
            SayfayiEtkinlestir();
        m_edtHizliArama->setFocus();
    }
    const TAramaKriteri k = kriter();
    // Without criteria nothing is cleared and no query is sent; the current result stays on
    // screen.
    if (!k.kriterVar()) {
        TKatalogArama::kriterUyarisi();
        return;
    }
    noticeService().beklemeGoster();
    // The old rows and the product panel go before the query, so a failing query leaves an empty
    // grid, not the previous result.
    sonucuKapat();
    // The multiplier is taken now; the model computes the price columns of these rows from it.
    const double carpan = m_user.SatisCarpan;
    m_arama.ara(k, [this, carpan](TSonuc&& sonuc) {
        const bool bos = sonuc.isEmpty();
        m_model->setSonuc(std::move(sonuc), carpan);
        // The wait notice is hidden inside the callback because ara shows its empty-result notice
        // only after the callback returns.
        noticeService().beklemeGizle();
        if (bos) {
            m_edtHizliArama->setFocus();
        } else {
            m_grid->setFocus();
            // Selecting the first row in the stock code column fires currentRowChanged, which
            // fills the product panel.
            m_grid->setCurrentIndex(m_model->index(0, akStokKodu));
        }
    });
}

void TAramaSayfasi::sonucuKapat()
{
    m_model->temizle();
    urunBilgisiniTemizle();
}

bool TAramaSayfasi::sonucAcik() const { return m_model->rowCount() > 0; }

// Reruns only a search that is on screen and has rows; returns whether it ran.
bool TAramaSayfasi::aramayiTekrarla()
{
    if (!isVisible() || !sonucAcik())
        return false;
    actBulExecute();
    return true;
}

// The prices are per customer, so a change of customer reruns the current filters, or clears the
// result when there are none.
void TAramaSayfasi::musteriDegisti()
{
    if (kriter().kriterVar())
        actBulExecute();
    else
        sonucuKapat();
}

// Setting the vehicle brand to -1 already empties the model list through its signal; the explicit
// clear also covers a brand that was already at -1.
void TAramaSayfasi::actTemizleExecute()
{
    m_edtHizliArama->clear();
    m_edtMuadil->clear();
    m_edtTamamlayici->clear();
    m_cmbMarka->setCurrentIndex(-1);
    m_cmbAracMarka->setCurrentIndex(-1);
    m_chkKmp->setChecked(false);
    m_chkYeni->setChecked(false);
    m_chkLDYedek->setChecked(false);
    m_chkSatBitir->setChecked(false);
    m_cmbModel->clear();
    m_cmbModel->setCurrentIndex(-1);
    m_cmbDurum->setCurrentIndex(-1);
    sonucuKapat();
    // Ends on the quick-search edit of this page, brought to the front.
    ackHizliArama();
}

void TAramaSayfasi::ackHizliArama()
{
    if (SayfayiEtkinlestir)
        SayfayiEtkinlestir();
    hizliAramayaOdaklan();
}

void TAramaSayfasi::hizliAramayaOdaklan()
{
    // The old code selected, so the next typed code replaces it.
    m_edtHizliArama->setFocus(Qt::ShortcutFocusReason);
    m_edtHizliArama->selectAll();
}

// Only loads the previous criteria into the filters; the user still presses Bul to run them.
void TAramaSayfasi::btnOncekiClick() { oncekiAramayiYukle(m_arama.gecmis().onceki()); }

void TAramaSayfasi::oncekiAramayiYukle(const TArama& a)
{
    m_edtHizliArama->setText(a.Hizli);
    m_chkKmp->setChecked(a.Kmp == 1);
    m_chkLDYedek->setChecked(a.LD == 1);
    m_chkYeni->setChecked(a.Yeni == 1);
    // The brand is set before the model: a changed brand index reloads the model list at once
    // through its signal, so findText searches the new brand's models. A text no longer listed
    // gives -1 and clears that filter.
    m_cmbAracMarka->setCurrentIndex(m_cmbAracMarka->findText(a.AracMarka));
    m_cmbModel->setCurrentIndex(m_cmbModel->findText(a.AracModel));
    m_cmbMarka->setCurrentIndex(m_cmbMarka->findText(a.Marka));
    m_cmbDurum->setCurrentIndex(a.Durum);
}

// Switching view reruns the search, so it is refused without criteria, and the view stays as it
// was.
void TAramaSayfasi::btnGorunumClick()
{
    if (!kriter().kriterVar()) {
        TKatalogArama::kriterUyarisi();
        return;
    }
    // durum 0 means the grid shows the list now, so this click switches to the catalogue: picture
    // column 200 wide, rows 120 high and the catalogue procedure. From durum 1 it goes back to 42,
    // 22 and the list procedure.
    const bool listede = m_btnGorunum->property("durum").toInt() == 0;
    m_model->setKatalogGorunumu(listede);
    m_grid->setColumnWidth(akResim, listede ? 200 : 42);
    m_grid->verticalHeader()->setDefaultSectionSize(listede ? katalogSatirYuksekligi : listeSatirYuksekligi);
    m_btnGorunum->setText(listede ? tr("Liste Görünüm") : tr("Katalog Görünüm"));
    m_btnGorunum->setProperty("durum", listede ? 1 : 0);
    m_arama.setProsedurAdi(listede ? TKatalogArama::katalogProseduru() : TKatalogArama::listeProseduru());
    actBulExecute();
}

void TAramaSayfasi::setUstPanelYuksekligi(int yukseklik)
{
    // A fixed height; the lower filter rows show only above 64.
    m_pnlSearchNew->setFixedHeight(yukseklik);
    m_altSatirlar->setVisible(yukseklik > bantAlcak);
}

// With setFixedHeight the maximum height equals the band height.
int TAramaSayfasi::ustPanelYuksekligi() const { return m_pnlSearchNew->maximumHeight(); }

void TAramaSayfasi::btnDetayClick()
{
    // At 64 the band opens to 154; at any other height it closes to 64.
    setUstPanelYuksekligi(m_pnlSearchNew->maximumHeight() == bantAlcak ? bantYuksek : bantAlcak);
}

// F12 toggles the panel, whatever the server setting made it at opening.
void TAramaSayfasi::ackIskontoExecute() { m_pnlIskonto->setVisible(m_pnlIskonto->isHidden()); }

void TAramaSayfasi::setFiyatPaneliGorunur(bool gorunur) { m_pnlIskonto->setVisible(gorunur); }

// Fills a combo from the first column of each row, with an optional empty first item. The signals
// are blocked so refilling the vehicle brands does not load models, and the combo ends with
// nothing selected.
void TAramaSayfasi::listeDoldur(QComboBox* cmb, const TSonuc& r, bool bosIlk)
{
    QStringList liste;
    if (bosIlk)
        liste << QString();
    for (int i = 0; i < r.rowCount(); ++i)
        liste << r.rowValues(i).value(0).toString();
    const QSignalBlocker blok(cmb);
    cmb->clear();
    cmb->addItems(liste);
    cmb->setCurrentIndex(-1);
}

void TAramaSayfasi::actTedarikciLoad()
{
    listeDoldur(m_cmbMarka, m_db.sorgu(QString::fromUtf8(katalogsql::tedarikciMarkalari)), true);
}

void TAramaSayfasi::actMarkaLoad()
{
    listeDoldur(m_cmbAracMarka, m_db.sorgu(QString::fromUtf8(katalogsql::aracMarkalari)), true);
    m_cmbModel->clear();
}

void TAramaSayfasi::actModelLoad()
{
    // The brand is wrapped in % signs for a contains match: "FORD" binds "%FORD%". The model list
    // has no empty first item.
    listeDoldur(m_cmbModel,
                m_db.sorgu(QString::fromUtf8(katalogsql::aracModelleri),
                           {{QStringLiteral("marka"), QStringLiteral("%") + m_cmbAracMarka->currentText() + QStringLiteral("%")}}),
                false);
}

QString TAramaSayfasi::seciliStokKodu() const
{
    const QModelIndex i = m_grid->currentIndex();
    return i.isValid() ? m_model->stokKodu(i.row()) : QString();
}

// A double click on the picture, equivalents or complement column opens that list only when the
// row has one, and does nothing otherwise; any other column adds the product to the basket as a
// request from the list. Each handler may be unset and is checked first.
void TAramaSayfasi::gridCiftTiklama(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int satir = index.row();
    const QString stokKodu = m_model->stokKodu(satir);
    switch (index.column()) {
    case akResim:
        if (m_model->deger(satir, QStringLiteral("IMG")).toString() == QLatin1String("1") && ResimleriGoster)
            ResimleriGoster(stokKodu, m_model->deger(satir, QStringLiteral("stok_adi")).toString());
        return;
    case akMuadil:
        // The equivalents list is told whether the stock state and balance columns are shown here,
        // so it can match them.
        if (m_model->deger(satir, QStringLiteral("muadil")).toDouble() > 0 && MuadilleriGoster)
            MuadilleriGoster(m_model->deger(satir, QStringLiteral("muadil_kod")).toString(),
                             !m_grid->isColumnHidden(akStokDurumu), !m_grid->isColumnHidden(akBakiye));
        return;
    case akTamamlayici:
        if (m_model->deger(satir, QStringLiteral("tamamlayici")).toInt() == 1 && TamamlayicilariGoster)
            TamamlayicilariGoster(stokKodu);
        return;
    default:
        if (SepeteUrunEkle)
            SepeteUrunEkle(stokKodu, QStringLiteral("liste"));
    }
}

void TAramaSayfasi::urunBilgisiniTemizle()
{
    m_numListeFiat->clear();
    m_numNetMaliyet->clear();
    m_numKdvliNetMaliyet->clear();
    for (QLineEdit* e : m_num)
        e->clear();
    m_mmBilgi->clear();
}

void TAramaSayfasi::satirDegisti()
{
    const QModelIndex i = m_grid->currentIndex();
    // No current row, or an empty model, clears the panel.
    if (!i.isValid() || m_model->rowCount() == 0) {
        urunBilgisiniTemizle();
        return;
    }
    const int s = i.row();
    // The rates show raw from the row, while both net costs come from the model's computed prices,
    // so the panel matches the grid's own columns.
    m_numListeFiat->setText(ikiOndalik(m_model->deger(s, QStringLiteral("liste_fiat")).toDouble()));
    static const char* const oranlar[6] = {"ORAN1", "ORAN2", "ORAN3", "ORAN4", "ORAN5", "ORAN6"};
    for (int k = 0; k < 6; ++k)
        m_num[k]->setText(ikiOndalik(m_model->deger(s, QString::fromLatin1(oranlar[k])).toDouble()));
    m_numNetMaliyet->setText(ikiOndalik(m_model->fiyat(s).netMaliyet));
    m_numKdvliNetMaliyet->setText(ikiOndalik(m_model->fiyat(s).kdvliNetMaliyet));
    // One query for each row change; a product without a row clears the memo.
    const TSonuc r = m_db.sorgu(QString::fromUtf8(katalogsql::stokBilgi), {{QStringLiteral("STOK_KODU"), m_model->stokKodu(s)}});
    m_mmBilgi->setPlainText(r.isEmpty() ? QString() : r.text(0, QStringLiteral("BILGI")));
}

void TAramaSayfasi::StokKoduKopyala1Click()
{
    const QModelIndex i = m_grid->currentIndex();
    if (!i.isValid())
        return;
    // Copies the value of the current cell, which is the stock code only when that column is
    // current.
    QApplication::clipboard()->setText(m_model->hucreDegeri(i.row(), i.column()).toString());
}

void TAramaSayfasi::gridFokus(bool var)
{
    // While the grid has the focus, Enter belongs to the grid (add to basket), not to "Bul".
    m_bulVarsayilan = !var;
    m_btnBul->setDefault(!var);
}

bool TAramaSayfasi::eventFilter(QObject* obj, QEvent* ev)
{
    // Copy keys in the memo are swallowed, and any key released there empties a non-empty
    // clipboard, whatever put the text on it.
    if (obj == m_mmBilgi) {
        // The product information must not leave the screen.
        if (ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->matches(QKeySequence::Copy))
            return true;
        if (ev->type() == QEvent::KeyRelease) {
            QClipboard* pano = QApplication::clipboard();
            if (!pano->text().isEmpty())
                pano->clear();
        }
        return false;
    }
    if (obj == m_grid) {
        // Focus entering or leaving the grid moves Enter between the grid and Bul.
        if (ev->type() == QEvent::FocusIn)
            gridFokus(true);
        else if (ev->type() == QEvent::FocusOut)
            gridFokus(false);
        else if (ev->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(ev)->key();
            // Enter on the grid adds the current product to the basket; it is consumed even with
            // no current row, so it never reaches Bul.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                const QString kod = seciliStokKodu();
                if (!kod.isEmpty() && SepeteUrunEkle)
                    SepeteUrunEkle(kod, QStringLiteral("liste"));
                return true;
            }
        }
        return false;
    }
    if (obj == m_edtHizliArama && ev->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(ev)->matches(QKeySequence::Cut) && !m_edtHizliArama->hasSelectedText())
        return true; // nothing to cut: the window's Ctrl+X ("Müşteri Bilgileri") takes the key
    // In the filters, Enter runs the search only while Bul is the default; an open combo popup
    // keeps Enter to choose its item.
    if (ev->type() == QEvent::KeyPress && m_bulVarsayilan) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* c = qobject_cast<QComboBox*>(obj); c && c->view() && c->view()->isVisible())
                return false;
            actBulExecute();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

void TAramaSayfasi::iskontoBasliklari()
{
    // Each discount label takes the property's name; an empty name leaves the label empty, and the
    // grid header falls back to the caption in aramaKolonlari.
    const QString* ad[6] = {&m_properties.IskKolon1, &m_properties.IskKolon2, &m_properties.IskKolon3,
                            &m_properties.IskKolon4, &m_properties.IskKolon5, &m_properties.IskKolon6};
    for (int i = 0; i < 6; ++i) {
        m_lbl[i]->setText(*ad[i]);
        m_model->setBaslik(akIsk1 + i, ad[i]->isEmpty() ? QString::fromUtf8(aramaKolonlari[size_t(akIsk1 + i)].baslik) : *ad[i]);
    }
}

// Loads the settings, sets the captions, writes the multiplier into the user for later searches,
// and hides every grid column whose flag is 0 or 2; columns with an empty flag name keep their
// state. The KH column follows the login code alone, and the signal carries the settings to other
// listeners.
void TAramaSayfasi::GetGridValues()
{
    m_kolonAyari = TKolonAyarDeposu::oku(m_db, m_user);
    iskontoBasliklari();
    m_model->setBaslik(akSizinFiat, m_kolonAyari.baslik);
    // A user with no settings row gets multiplier 0 here.
    m_user.SatisCarpan = m_kolonAyari.carpan;
    for (int i = 0; i < akKolonSayisi; ++i) {
        const char* bayrak = aramaKolonlari[size_t(i)].bayrak;
        if (*bayrak)
            m_grid->setColumnHidden(i, !m_kolonAyari.gorunur(QString::fromLatin1(bayrak)));
    }
    for (int i = 0; i < 6; ++i) {
        // The rate boxes follow the same kl_isk flags as the grid's discount columns.
        const bool gorunur = m_kolonAyari.gorunur(QStringLiteral("kl_isk%1").arg(i + 1));
        m_lbl[i]->setVisible(gorunur);
        m_num[i]->setVisible(gorunur);
    }
    // Panels once hidden stay hidden for the run.
    if (m_num[0]->isHidden() && m_num[1]->isHidden() && m_num[2]->isHidden()) {
        m_pnlGenel1->hide();
        m_pnlGenel2->hide();
    }
    if (m_num[3]->isHidden() && m_num[4]->isHidden() && m_num[5]->isHidden()) {
        m_pnlSatir1->hide();
        m_pnlSatir2->hide();
    }
    // Shown only when the login code appears exactly, case included, in KHKodlari.
    m_grid->setColumnHidden(akKH, !TKolonAyarDeposu::khGorur(m_user.KullaniciKodu,
                                                             TKolonAyarDeposu::khKodlari(m_properties.kurulum())));
    emit kolonAyariUygulandi(m_kolonAyari);
}

void TAramaSayfasi::AlanAyarlar1Click()
{
    TfrmKolonAyar dlg(m_db, m_user, m_properties, this);
    // The dialog is modal; only a save reapplies the settings, and a cancelled dialog changes
    // nothing on the page.
    dlg.setKaydedildi([this] { GetGridValues(); });
    dlg.exec();
}

} // namespace kv
