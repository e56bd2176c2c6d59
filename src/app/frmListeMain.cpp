/*
 * Builds and runs the main window. The constructor prepares settings and properties, then builds
 * the top toolbar, a work area of hidden tabs, the status bar and the timers, all addressed by
 * objectName. FormShow runs once after the first showing: it logs in, loads the server switches,
 * starts the timers and checks the version. Button clicks go through butonTiklandi, which first
 * switches the page mapped to the button and then runs its action. ProgramClose runs once: it
 * stops every timer, closes the data module and saves the layout, and closeEvent skips the exit
 * question once it has run.
 */
#include "app/frmListeMain.h"

#include "app/FrameSql.h"
#include "app/Gorunum.h"
#include "app/Guncelleme.h"
#include "app/Kaynak.h"
#include "app/Kurulum.h"
#include "app/Notices.h"
#include "app/ProgramUser.h"
#include "app/Properties.h"
#include "app/Resimler.h"
#include "app/YardimProgrami.h"
#include "app/YerlesimDeposu.h"
#include "catalog/Stok.h"
#include "db/SirketBaglanti.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

namespace kv {

namespace {
// Pairs a toolbar button's objectName with the objectName of the page it opens. Both strings must
// match names created in ustPanelKur and sayfalariKur, because the hashes and findChild look them
// up by these strings.
struct TSayfaTanimi
{
    const char* buton;
    const char* sayfa;
};

// Toolbar buttons that open a page, in toolbar order.
const TSayfaTanimi kSayfalar[] = {
    {"btnArama", "tabArama"},       {"btnSepet", "tabSepet"},
    {"btnSiparis", "tabSiparis"},   {"btnStok", "tabStok"},
    {"btnFinans", "tabFinans"},     {"btnKatalog", "tabKatalog"},
    {"btnPlasiyer", "tabPlasiyer"}, {"btnSatisDestek", "tabSatisDestek"},
    {"btnSanalPos", "tabSanalPos"},
};

// Makes a stopped timer owned by sahip, with its interval in milliseconds. Owned by the window, it
// is reached by the findChildren call in ProgramClose.
QTimer* zamanlayici(QObject* sahip, const char* ad, int aralik)
{
    auto* t = new QTimer(sahip);
    t->setObjectName(QLatin1String(ad));
    t->setInterval(aralik);
    return t;
}
} // namespace

TfrmListeMain::TfrmListeMain(std::unique_ptr<TKurulum> kurulum, QWidget* parent)
    : QMainWindow(parent), m_kurulum(std::move(kurulum))
{
    setObjectName(QStringLiteral("frmListeMain"));
    // Settings start-up: retired server addresses are replaced before anything reads them.
    AdresDegisimi(*m_kurulum, 1);
    // arayuzKur reads this object (FooterHeight, SupportLine), so it has to exist before the
    // widgets are built.
    m_properties = std::make_unique<TProperties>(m_kurulum.get());

    // Appearance: the layout store named after the brand, then the colours.
    m_yerlesim = std::make_unique<TYerlesimDeposu>(m_properties->CompanyBr());
    m_yerlesim->yukle();
    arayuzKur();
    setStyleSheet(GorunumStilSayfasi(*m_properties));
    // Gets the running version for comparison; setGuncellemeMotoru can later replace this engine.
    m_guncelleme = std::make_unique<TKlasorGuncellemeMotoru>(*m_kurulum, m_properties->CompanyBr(),
                                                             QStringLiteral(KERVAN_VERSION_STRING));

    // The cast fails under a plain QCoreApplication, for example in a console test, and then no
    // activity tracking is connected.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState s) { aktiflikDegisti(s == Qt::ApplicationActive); });

    // Made after the widgets, because nothing in arayuzKur reads them; butonTiklandi and FormShow
    // dereference them without checking for null.
    m_user = std::make_unique<TProgramUser>();
    m_ayar = std::make_unique<TAyar>();

    setWindowTitle(m_properties->Company());
    resize(1280, 800);
}

// ProgramClose is guarded by m_kapanisYapildi. After closeEvent it does nothing here; a window
// that was never closed still stops its timers and saves its layout.
TfrmListeMain::~TfrmListeMain()
{
    ProgramClose();
}

// Stacks the top panel, the work area, the news line and the footer. The work area has stretch
// factor 1, so it takes all spare height.
void TfrmListeMain::arayuzKur()
{
    auto* orta = new QWidget(this);
    orta->setObjectName(QStringLiteral("pnlOrta"));
    auto* duzen = new QVBoxLayout(orta);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(ustPanelKur());

    m_pgcWorkArea = new QTabWidget(orta);
    m_pgcWorkArea->setObjectName(QStringLiteral("pgcWorkArea"));
    // With the tab bar hidden, the only way to switch pages is sayfaGoster, driven by the toolbar
    // buttons.
    m_pgcWorkArea->tabBar()->hide();
    m_pgcWorkArea->setDocumentMode(true);
    duzen->addWidget(m_pgcWorkArea, 1);
    sayfalariKur();

    m_ledHaber = new QLabel(orta);
    m_ledHaber->setObjectName(QStringLiteral("ledHaber"));
    m_ledHaber->setMinimumHeight(22);
    // The news line and the footer stay hidden until ayarlariUygula applies the server switches.
    m_ledHaber->hide();
    duzen->addWidget(m_ledHaber);

    m_pnlFooter = new QWidget(orta);
    m_pnlFooter->setObjectName(QStringLiteral("pnlFooter"));
    m_pnlFooter->setFixedHeight(m_properties->FooterHeight);
    new QVBoxLayout(m_pnlFooter);
    m_pnlFooter->hide();
    duzen->addWidget(m_pnlFooter);
    setCentralWidget(orta);

    auto* sb = new QStatusBar(this);
    sb->setObjectName(QStringLiteral("StBarMain"));
    // The order of these panels gives the indices of m_durumPanelleri, 0 to 4. A width of 0 marks
    // the support-line panel, which stretches over the rest. setDurumPaneli accepts only 0 to 3,
    // so it can never overwrite index 4.
    const struct
    {
        const char* ad;
        int genislik;
    } paneller[] = {{"pnlCariKodu", 140},
                    {"pnlCariIsim", 380},
                    {"pnlTerminalNo", 100},
                    {"pnlKosulKodu", 120},
                    {"pnlDestek", 0}};
    for (const auto& p : paneller) {
        auto* l = new QLabel(sb);
        l->setObjectName(QLatin1String(p.ad));
        if (p.genislik > 0) {
            l->setFixedWidth(p.genislik);
            sb->addWidget(l);
        } else {
            l->setText(m_properties->SupportLine());
            sb->addWidget(l, 1);
        }
        m_durumPanelleri << l;
    }
    setStatusBar(sb);
    // No timer is started here. FormShow, ayarlariUygula, kullaniciTipiKur and aktiflikDegisti
    // start them.
    zamanlayicilariKur();
}

// Widgets added to a toolbar are shown and hidden through the QAction that addWidget returns. That
// action is stored under the button name for butonGorunur. Every click reports the name to
// butonTiklandi.
QToolButton* TfrmListeMain::butonEkle(QToolBar* bar, const char* ad, const QString& yazi,
                                      const QString& ipucu)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QLatin1String(ad));
    b->setText(yazi);
    if (!ipucu.isEmpty())
        b->setToolTip(ipucu);
    b->setAutoRaise(true);
    const QString adi = QLatin1String(ad);
    connect(b, &QToolButton::clicked, this, [this, adi] { butonTiklandi(adi); });
    m_butonAksiyon.insert(adi, bar->addWidget(b));
    return b;
}

QWidget* TfrmListeMain::ustPanelKur()
{
    auto* ust = new QWidget(this);
    ust->setObjectName(QStringLiteral("pnlUst"));
    ust->setAttribute(Qt::WA_StyledBackground);
    auto* duzen = new QHBoxLayout(ust);
    duzen->setContentsMargins(4, 2, 4, 2);

    auto* tbr = new QToolBar(ust);
    tbr->setObjectName(QStringLiteral("tbrMain"));
    tbr->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbr->setIconSize(QSize(32, 32));
    tbr->setMovable(false);
    const struct
    {
        const char* ad;
        const char* yazi;
        QStyle::StandardPixmap simge;
    } butonlar[] = {
        {"btnArama", QT_TR_NOOP("Arama"), QStyle::SP_FileDialogContentsView},
        {"btnSepet", QT_TR_NOOP("Sepet"), QStyle::SP_DriveFDIcon},
        {"btnSiparis", QT_TR_NOOP("Sipariş"), QStyle::SP_FileDialogDetailedView},
        {"btnStok", QT_TR_NOOP("Stok"), QStyle::SP_DirIcon},
        {"btnFinans", QT_TR_NOOP("Finans"), QStyle::SP_FileDialogInfoView},
        {"btnKatalog", QT_TR_NOOP("Kataloglar"), QStyle::SP_FileDialogListView},
        {"btnIstekSikayet", QT_TR_NOOP("İstek Öneri"), QStyle::SP_MessageBoxQuestion},
        {"btnPlasiyer", QT_TR_NOOP("Plasiyer"), QStyle::SP_DirHomeIcon},
        {"btnSatisDestek", QT_TR_NOOP("Satış \nDestek"), QStyle::SP_DialogApplyButton},
        {"btnSanalPos", QT_TR_NOOP("Sanal Pos"), QStyle::SP_DriveNetIcon},
        {"btnKampanya", QT_TR_NOOP("Kampanya"), QStyle::SP_FileIcon},
        {"btnRepxpert", QT_TR_NOOP("Repxpert"), QStyle::SP_FileIcon},
        {"btnOemFiyatlar", QT_TR_NOOP("Oem Fiyatlar"), QStyle::SP_FileIcon},
    };
    // Only the page buttons join this exclusive group, so exactly one page button stays checked.
    // The action buttons remain uncheckable.
    auto* grup = new QButtonGroup(this);
    grup->setExclusive(true);
    for (const auto& b : butonlar) {
        QToolButton* btn = butonEkle(tbr, b.ad, tr(b.yazi));
        btn->setIcon(qstrcmp(b.ad, "btnSepet") == 0 ? QIcon(ProgramResmi(TResim::Sepet, 32))
                                                    : style()->standardIcon(b.simge));
        btn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    // Every button in kSayfalar must also be in butonlar, because the findChild result is used
    // without a null check.
    for (const auto& s : kSayfalar) {
        m_butonSayfa.insert(QLatin1String(s.buton), QLatin1String(s.sayfa));
        auto* btn = tbr->findChild<QToolButton*>(QLatin1String(s.buton));
        btn->setCheckable(true);
        grup->addButton(btn);
    }
    // These buttons start hidden. kullaniciTipiKur and FormShow may show btnSatisDestek,
    // btnPlasiyer and btnSanalPos; nothing in this file shows the other three.
    for (const char* gizli :
         {"btnPlasiyer", "btnSatisDestek", "btnSanalPos", "btnKampanya", "btnRepxpert", "btnOemFiyatlar"})
        butonGorunur(gizli, false);
    duzen->addWidget(tbr);
    duzen->addStretch(1);

    // Stays hidden until setTemsilci fills it.
    m_grpTemsilci = new QGroupBox(tr("Müşteri Temsilciniz"), ust);
    m_grpTemsilci->setObjectName(QStringLiteral("grpTemsilci"));
    auto* t = new QVBoxLayout(m_grpTemsilci);
    t->setContentsMargins(6, 2, 6, 2);
    t->setSpacing(0);
    m_lblTemsilciAdi = new QLabel(m_grpTemsilci);
    m_lblTemsilciAdi->setObjectName(QStringLiteral("lblTemsilciAdi"));
    m_lblTemsilciCep = new QLabel(m_grpTemsilci);
    m_lblTemsilciCep->setObjectName(QStringLiteral("lblTemsilciCep"));
    m_lblTemsilciMail = new QLabel(m_grpTemsilci);
    m_lblTemsilciMail->setObjectName(QStringLiteral("lblTemsilciMail"));
    for (QLabel* l : {m_lblTemsilciAdi, m_lblTemsilciCep, m_lblTemsilciMail}) {
        // Plain text, so names and addresses coming from the server are never rendered as rich
        // text.
        l->setTextFormat(Qt::PlainText);
        t->addWidget(l);
    }
    m_grpTemsilci->hide();
    duzen->addWidget(m_grpTemsilci);

    auto* sag = new QVBoxLayout;
    sag->setSpacing(0);
    auto* tbrYardim = new QToolBar(ust);
    tbrYardim->setObjectName(QStringLiteral("tbrYardim"));
    auto* tbrAraclar = new QToolBar(ust);
    tbrAraclar->setObjectName(QStringLiteral("tbrAraclar"));
    const struct
    {
        QToolBar* bar;
        const char* ad;
        const char* ipucu;
        QStyle::StandardPixmap simge;
    } kucukler[] = {
        {tbrYardim, "btnHelp", QT_TR_NOOP("DOD Yazılım"), QStyle::SP_MessageBoxInformation},
        {tbrYardim, "btnRemoteDesktop", QT_TR_NOOP("Uzaktan Yardım"), QStyle::SP_ComputerIcon},
        {tbrYardim, "btnPasswordChange", QT_TR_NOOP("Şifre değiştir"), QStyle::SP_DialogResetButton},
        {tbrYardim, "btnTakipDenetle", QT_TR_NOOP("Takip Listesi Denetle"), QStyle::SP_BrowserReload},
        {tbrAraclar, "RzToolButton1", QT_TR_NOOP("Kısayol Tuşları"), QStyle::SP_TitleBarContextHelpButton},
        {tbrAraclar, "btnVade", QT_TR_NOOP("Ortalama Vade Hesabı"), QStyle::SP_FileDialogInfoView},
        {tbrAraclar, "btnTumMesajlar", QT_TR_NOOP("Tüm Mesajları Göster"), QStyle::SP_MessageBoxWarning},
    };
    for (const auto& k : kucukler) {
        k.bar->setMovable(false);
        k.bar->setIconSize(QSize(18, 18));
        // The small buttons carry no text, only an icon and a translated tooltip.
        QToolButton* b = butonEkle(k.bar, k.ad, QString(), tr(k.ipucu));
        b->setIcon(style()->standardIcon(k.simge));
    }
    sag->addWidget(tbrYardim);
    sag->addWidget(tbrAraclar);
    duzen->addLayout(sag);

    // Built-in actions. setButonIsi under the same name replaces them, because QHash::insert
    // overwrites.
    m_butonIsleri.insert(QStringLiteral("btnRemoteDesktop"), [this] {
        // Runs the helper program named by the YardimProgrami setting, or DODYardim.exe when that
        // setting is absent.
        YardimProgramiCalistir(m_kurulum->klasor(), m_kurulum->deger(QStringLiteral("YardimProgrami"),
                                                                     QStringLiteral("DODYardim.exe")));
    });
    m_butonIsleri.insert(QStringLiteral("btnHelp"), [this] {
        // A modal box; exec blocks until the user presses the button.
        QMessageBox kutu(QMessageBox::Information, tr("DOD Yazılım"),
                         tr("Kervan sipariş terminali\nSürüm %1").arg(QStringLiteral(KERVAN_VERSION_STRING)),
                         QMessageBox::Ok, this);
        kutu.setObjectName(QStringLiteral("frmAbout"));
        kutu.button(QMessageBox::Ok)->setText(tr("Tamam"));
        kutu.exec();
    });
    return ust;
}

// Makes one empty page with a zero-margin QVBoxLayout for each kSayfalar entry. The tab text is
// never seen, because the bar is hidden.
void TfrmListeMain::sayfalariKur()
{
    for (const auto& s : kSayfalar) {
        auto* sayfa = new QWidget(m_pgcWorkArea);
        sayfa->setObjectName(QLatin1String(s.sayfa));
        auto* d = new QVBoxLayout(sayfa);
        d->setContentsMargins(0, 0, 0, 0);
        d->setSpacing(0);
        m_pgcWorkArea->addTab(sayfa, QLatin1String(s.sayfa));
        m_sayfalar.insert(QLatin1String(s.sayfa), sayfa);
    }
    // The customer-name bar heads the search page.
    QWidget* arama = m_sayfalar.value(QStringLiteral("tabArama"));
    m_pnlMusteriAdi = new QWidget(arama);
    m_pnlMusteriAdi->setObjectName(QStringLiteral("pnlMusteriAdi"));
    m_pnlMusteriAdi->setAttribute(Qt::WA_StyledBackground);
    auto* d = new QHBoxLayout(m_pnlMusteriAdi);
    d->setContentsMargins(8, 3, 8, 3);
    m_lblMusteriAdi = new QLabel(m_pnlMusteriAdi);
    m_lblMusteriAdi->setObjectName(QStringLiteral("lblMusteriAdi"));
    m_lblMusteriAdi->setTextFormat(Qt::PlainText);
    d->addWidget(m_lblMusteriAdi);
    m_pnlMusteriAdi->hide();
    arama->layout()->addWidget(m_pnlMusteriAdi);

    // Every change of the current page lands here. Focus moves only if a feature has put a widget
    // named edtHizliArama on the search page.
    connect(m_pgcWorkArea, &QTabWidget::currentChanged, this, [this] {
        // tabAramaShow: the quick-search box takes the focus.
        if (aktifSayfa() == QLatin1String("tabArama"))
            if (auto* e = m_sayfalar.value(QStringLiteral("tabArama"))
                              ->findChild<QWidget*>(QStringLiteral("edtHizliArama")))
                e->setFocus();
    });
    // The first addTab already made tabArama current (index 0), so this call mainly checks
    // btnArama.
    sayfaGoster(QStringLiteral("tabArama"));
}

// Intervals in ms: 3600000 is one hour, 30000 is 30 s, 302000 is 5 min 2 s, 300000 is 5 min, 40000
// is 40 s, 18000 is 18 s and 1000 is 1 s.
void TfrmListeMain::zamanlayicilariKur()
{
    tmrTakipListesi = zamanlayici(this, "tmrTakipListesi", 3600000);
    tmrYuruyenYazi = zamanlayici(this, "tmrYuruyenYazi", 30000);
    tmrReklam = zamanlayici(this, "tmrReklam", 302000);
    tmrReklam2 = zamanlayici(this, "tmrReklam2", 300000);
    tmrSiparisOnay = zamanlayici(this, "tmrSiparisOnay", 40000);
    tmrBanner = zamanlayici(this, "tmrBanner", 18000);
    tmrFooter = zamanlayici(this, "tmrFooter", 18000);
    tmrAktif = zamanlayici(this, "tmrAktif", 1000);
    // The pointer to member is resolved at each tick, so a handler put into tikler after
    // construction still runs, and an empty one is skipped. tmrAktif gets no tick handler here.
    const auto bagla = [this](QTimer* t, std::function<void()> TZamanlayiciIsleri::*is) {
        connect(t, &QTimer::timeout, this, [this, is] {
            if (tikler.*is)
                (tikler.*is)();
        });
    };
    bagla(tmrTakipListesi, &TZamanlayiciIsleri::takipListesi);
    bagla(tmrYuruyenYazi, &TZamanlayiciIsleri::yuruyenYazi);
    bagla(tmrReklam, &TZamanlayiciIsleri::reklam);
    bagla(tmrReklam2, &TZamanlayiciIsleri::reklam2);
    bagla(tmrSiparisOnay, &TZamanlayiciIsleri::siparisOnay);
    bagla(tmrBanner, &TZamanlayiciIsleri::banner);
    bagla(tmrFooter, &TZamanlayiciIsleri::footer);
}

// A new connection replaces the shared TStok. Passing null drops it, so stok() returns null again.
// The TStok refers to *db, so the connection must outlive it or be replaced first.
void TfrmListeMain::setSirketBaglanti(TSirketBaglanti* db)
{
    m_db = db;
    m_stok = db ? std::make_unique<TStok>(*db) : nullptr;
}

QWidget* TfrmListeMain::sayfa(const QString& ad) const
{
    return m_sayfalar.value(ad);
}

// An unknown page asserts in debug builds and is ignored in release builds. Reparenting hands
// ownership of icerik to the page.
void TfrmListeMain::sayfayaYerlestir(const QString& sayfaAdi, QWidget* icerik)
{
    QWidget* s = sayfa(sayfaAdi);
    Q_ASSERT(s);
    if (!s || !icerik)
        return;
    icerik->setParent(s);
    s->layout()->addWidget(icerik);
}

// Unknown names are ignored. The button mapped to the page is checked, and the exclusive group
// unchecks the others. tabSepet, for example, checks btnSepet.
void TfrmListeMain::sayfaGoster(const QString& sayfaAdi)
{
    QWidget* s = sayfa(sayfaAdi);
    if (!s)
        return;
    m_pgcWorkArea->setCurrentWidget(s);
    for (auto it = m_butonSayfa.cbegin(); it != m_butonSayfa.cend(); ++it)
        if (it.value() == sayfaAdi)
            if (auto* b = findChild<QToolButton*>(it.key()))
                b->setChecked(true);
}

// Returns the objectName of the current page, or an empty string if there is none.
QString TfrmListeMain::aktifSayfa() const
{
    return m_pgcWorkArea->currentWidget() ? m_pgcWorkArea->currentWidget()->objectName() : QString();
}

void TfrmListeMain::setButonIsi(const QString& butonAdi, std::function<void()> is)
{
    m_butonIsleri.insert(butonAdi, std::move(is));
}

void TfrmListeMain::setGuncellemeMotoru(std::unique_ptr<IGuncellemeMotoru> motor)
{
    m_guncelleme = std::move(motor);
}

// An unknown button name is ignored, because value() returns null.
void TfrmListeMain::butonGorunur(const char* ad, bool gorunur)
{
    if (QAction* a = m_butonAksiyon.value(QLatin1String(ad)))
        a->setVisible(gorunur);
}

// A button can both open a page and have an action. The page switch comes first. Example: on
// tabSepet a dealer clicks btnFinans and the password fails; btnSepet is checked again, and the
// return also skips any btnFinans action.
void TfrmListeMain::butonTiklandi(const QString& ad)
{
    const QString hedef = m_butonSayfa.value(ad);
    if (!hedef.isEmpty()) {
        if (ad == QLatin1String("btnFinans") && !m_user->plasiyerMi() && finansSifreOnayi &&
            !finansSifreOnayi()) {
            sayfaGoster(aktifSayfa()); // the finance button does not stay pressed
            return;
        }
        sayfaGoster(hedef);
    }
    if (const auto is = m_butonIsleri.value(ad))
        is();
}

void TfrmListeMain::setMusteriAdi(const QString& metin)
{
    m_lblMusteriAdi->setText(metin);
}

// Only panels 0 to 3 can be set; the support-line panel and out-of-range indices are ignored.
void TfrmListeMain::setDurumPaneli(int panel, const QString& metin)
{
    if (panel >= 0 && panel < 4)
        m_durumPanelleri.at(panel)->setText(metin);
}

// The representative box appears on the first call and stays visible from then on.
void TfrmListeMain::setTemsilci(const QString& adi, const QString& cep, const QString& mail)
{
    m_lblTemsilciAdi->setText(adi);
    m_lblTemsilciCep->setText(cep);
    m_lblTemsilciMail->setText(mail);
    m_grpTemsilci->show();
}

// The name goes both to the name bar and to status panel 1; panel 0 gets the code and panel 2 the
// terminal number.
void TfrmListeMain::musteriGoster(const TProgramUser& user)
{
    setMusteriAdi(user.Cariisim);
    setDurumPaneli(0, tr("Cari Kodu : ") + user.CariKodu);
    setDurumPaneli(1, tr("Müşteri Ünvanı : ") + user.Cariisim);
    setDurumPaneli(2, tr("Terminal No: ") + QString::number(user.TerninalNo));
}

void TfrmListeMain::kosulGoster(const QString& kosulKodu)
{
    setDurumPaneli(3, tr("K1 : ") + kosulKodu);
}

void TfrmListeMain::temsilciGoster(const QString& ad, const QString& cep, const QString& mail)
{
    setTemsilci(ad, cep, mail);
}

// The customer calls that follow are passed to the matching musteriIsleri hooks; an unset hook
// does nothing.
void TfrmListeMain::hesapEkstresiKapat()
{
    if (musteriIsleri.hesapEkstresiKapat)
        musteriIsleri.hesapEkstresiKapat();
}

void TfrmListeMain::hesapGridBosalt()
{
    if (musteriIsleri.hesapGridBosalt)
        musteriIsleri.hesapGridBosalt();
}

void TfrmListeMain::aramaYenile()
{
    if (musteriIsleri.aramaYenile)
        musteriIsleri.aramaYenile();
}

// Runs only on the first showing. The zero-delay single shot runs FormShow from the event loop,
// once the window has been painted.
void TfrmListeMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (m_otomatikAcilis && !m_acilisYapildi) {
        m_acilisYapildi = true;
        // After the window is on screen, so that the login dialog sits over it.
        QTimer::singleShot(0, this, &TfrmListeMain::FormShow);
    }
}

void TfrmListeMain::FormShow()
{
    // Also set here, so that calling FormShow by hand blocks a second run from showEvent.
    m_acilisYapildi = true;
    setWindowTitle(m_properties->Company());

    // Without a login hook, the user counts as logged in.
    GirisYapildi = !acilis.giris || acilis.giris();
    if (!GirisYapildi) {
        // ProgramClose runs first, so that closeEvent finds m_kapanisYapildi set and skips the
        // exit question.
        ProgramClose();
        close();
        return;
    }
    if (SifreDegismeli && acilis.sifreDegistir)
        acilis.sifreDegistir();
    if (acilis.girisDuyurusu)
        acilis.girisDuyurusu();
    // A representative who cancels the customer choice ends the program, just like a failed login.
    if (m_user->plasiyerMi() && acilis.musteriSecimi && !acilis.musteriSecimi()) {
        ProgramClose();
        close();
        return;
    }
    // Fills m_properties and m_ayar, which the SanalPos and MessageTime reads below depend on.
    AyarlariYukle();

    // Initial states.
    butonGorunur("btnSanalPos", m_properties->SanalPos);
    // Hooks see the stored switches. With no connection these are the defaults of TSunucuAyarlari.
    for (const auto& f : ayarlarYuklendi)
        f(m_sunucuAyarlari);

    if (acilis.vadeUyarisi)
        acilis.vadeUyarisi();
    if (acilis.markalariYukle)
        acilis.markalariYukle();
    tmrTakipListesi->start();
    tmrYuruyenYazi->start();
    if (acilis.kolonAyarlari)
        acilis.kolonAyarlari();
    m_alarmSesi = GetResourceAsPointer(QStringLiteral("ses_wav"), QStringLiteral("wave"));
    // Minutes from the server; kept within what a timer can hold.
    tmrReklam2->setInterval(
        int(qBound<qint64>(0, qint64(m_ayar->MessageTime) * 60000 + 30000, qint64(INT_MAX))));
    tmrReklam->start();
    tmrReklam2->start();

    // The server names the version it expects; any other version (an empty one too) updates.
    if (m_ayar->Versiyon != QLatin1String(KERVAN_VERSION_STRING) && m_guncelleme &&
        m_guncelleme->guncelle()) {
        ProgramClose();
        close();
    }
}

// Reads only over a live connection. Otherwise the properties and the switches stay as they were.
// User-type setup and the representative card run either way.
void TfrmListeMain::AyarlariYukle()
{
    if (m_db && m_db->bagliMi())
        ayarlariUygula(AyarlariOku(m_db->sorgu(QString::fromLatin1(kSqlAyarlar)), *m_properties, *m_ayar));
    kullaniciTipiKur();
    if (acilis.plasiyerKarti)
        acilis.plasiyerKarti();
}

// Stores the switches first, so sunucuAyarlari() and the ayarlarYuklendi hooks see them.
// pnlIskonto, WebBrowserPos and btnPos are found by name, so a missing widget is simply skipped.
// Hiding the POS widgets is one-way: a later call with false does not show them again.
void TfrmListeMain::ayarlariUygula(const TSunucuAyarlari& s)
{
    m_sunucuAyarlari = s;
    m_pnlMusteriAdi->setVisible(s.musteriAdiGoster);
    m_ledHaber->setVisible(s.yuruyenYaziGoster);
    m_pnlFooter->setVisible(s.footerGoster);
    if (auto* w = findChild<QWidget*>(QStringLiteral("pnlIskonto")))
        w->setVisible(s.fiyatSekmesiGoster);
    if (s.posTarayiciGizle)
        for (const char* ad : {"WebBrowserPos", "btnPos"})
            if (auto* w = findChild<QWidget*>(QLatin1String(ad)))
                w->hide();
    // No timer starts after close-down. The immediate tick shows the first footer without waiting
    // a full interval, 18000 ms by default.
    if (s.footerGoster && !m_kapanisYapildi) {
        tmrFooter->setInterval(s.bannerAraligi);
        tmrFooter->start();
        if (tikler.footer)
            tikler.footer();
    }
    if (s.bannerBaslat && !m_kapanisYapildi) {
        tmrBanner->setInterval(s.bannerAraligi);
        tmrBanner->start();
        if (tikler.banner)
            tikler.banner();
    }
}

void TfrmListeMain::kullaniciTipiKur()
{
    // User type 2 shows the sales-support button and starts the order-approval timer, which ticks
    // every 40 s.
    const bool satisDestek = m_user->KullaniciTipi == 2;
    butonGorunur("btnSatisDestek", satisDestek);
    if (satisDestek && !m_kapanisYapildi)
        tmrSiparisOnay->start();
    butonGorunur("btnPlasiyer", m_user->plasiyerMi());
}

// With a non-empty basket, answering no cancels the close and shows the basket page. An empty
// basket, or no hook, gets the plain exit question.
bool TfrmListeMain::kapanisSorusu()
{
    if (sepetDoluMu && sepetDoluMu()) {
        if (OnayAl(tr("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")))
            return true;
        sayfaGoster(QStringLiteral("tabSepet"));
        return false;
    }
    return OnayAl(tr("Programdan çıkılacak eminmisiniz?."));
}

void TfrmListeMain::closeEvent(QCloseEvent* e)
{
    // Once ProgramClose has run, for example after a failed login, the window closes without
    // asking.
    if (!m_kapanisYapildi && !kapanisSorusu()) {
        e->ignore();
        return;
    }
    ProgramClose();
    e->accept();
}

// Runs only once. It stops every timer owned by the window. The data module hook takes the place
// of a direct close. Exceptions are swallowed so that the layout hooks and kaydet still run after
// the connection fails.
void TfrmListeMain::ProgramClose()
{
    if (m_kapanisYapildi)
        return;
    m_kapanisYapildi = true;
    for (QTimer* t : findChildren<QTimer*>())
        t->stop();
    m_kronometre.durdur();
    m_programAktif = false;
    try {
        if (veriModuluKapat)
            veriModuluKapat();
        else if (m_db)
            m_db->kapat();
    } catch (const std::exception&) {
        // The connection is going away anyway; the layout must still be saved.
    }
    for (const auto& f : yerlesimKaydet)
        f(*m_yerlesim);
    m_yerlesim->kaydet();
}

// Ignored after close-down, so tmrAktif and the stopwatch stay stopped.
void TfrmListeMain::aktiflikDegisti(bool aktif)
{
    if (m_kapanisYapildi)
        return;
    m_programAktif = aktif;
    if (aktif) {
        m_kronometre.baslat();
        tmrAktif->start();
    } else {
        m_kronometre.durdur();
        tmrAktif->stop();
    }
}

// Restores a minimized window before raising it, so the notice is seen.
void TfrmListeMain::ikinciKopyaBasladi()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    MesajGoster(tr("Program zaten çalışıyor"), mtDikkat);
}

void TfrmListeMain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    bannerOklari();
}

// The arrows of the banners follow the right edge of wide pictures.
void TfrmListeMain::bannerOklari()
{
    // Example: with pnlBanner 800 px wide, btnBannerSonraki moves to x 760 and btnBannerOnceki to
    // x 736; only x changes. A banner image under 250 px wide, or a footer image under 900 px,
    // leaves its arrows where they are.
    const auto w = [this](const char* ad) { return findChild<QWidget*>(QLatin1String(ad)); };
    QWidget* img = w("imgBanner");
    QWidget* pnl = w("pnlBanner");
    if (img && pnl && img->width() >= 250) {
        if (QWidget* b = w("btnBannerSonraki"))
            b->move(pnl->width() - 40, b->y());
        if (QWidget* b = w("btnBannerOnceki"))
            b->move(pnl->width() - 64, b->y());
    }
    QWidget* foot = w("imgFooter");
    if (foot && foot->width() >= 900) {
        if (QWidget* b = w("btnFooterOnceki"))
            b->move(foot->width() - 64, b->y());
        if (QWidget* b = w("btnFooterSonraki"))
            b->move(foot->width() - 40, b->y());
    }
}

} // namespace kv
