/*
 * Main window of the terminal, a frame that feature modules fill in. Each module's kur gets the
 * window and calls back to add pages, toolbar buttons, shortcuts, timers, start-up steps, close
 * questions and reconnect jobs, which the window keeps in maps keyed by button or page name and
 * runs later. On the first show FormShow runs the start-up steps in a fixed order, loads the
 * server settings, starts the start-up timers and may run an update. ProgramClose is the single
 * shutdown path, runs once, and the destructor, closeEvent and bitir all go through it.
 */
#include "shell/frmListeMain.h"
#include "widgets/Resimler.h"

#include "core/Kaynak.h"
#include "core/Kurulum.h"
#include "core/Notices.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/YerlesimDeposu.h"
#include "db/DataListeModul.h"
#include "shell/AyarlariOku.h"
#include "shell/FrameSql.h"
#include "shell/Guncelleme.h"
#include "shell/YardimProgrami.h"
#include "widgets/ExcelAktarim.h"
#include "widgets/Gorunum.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

TfrmListeMain::TfrmListeMain(TOturum& oturum, TDataListeModul& veriModulu, QWidget* parent)
    : QMainWindow(parent), m_oturum(oturum), m_veri(veriModulu)
{
    setObjectName(QStringLiteral("frmListeMain"));
    const TProperties& p = m_oturum.properties();
    // Appearance: the layout store named after the brand, then the colours.
    m_yerlesim = std::make_unique<TYerlesimDeposu>(p.CompanyBr());
    m_yerlesim->yukle();
    arayuzKur();
    setStyleSheet(GorunumStilSayfasi(p));
    // The default update engine, built from the installation and the brand; setGuncellemeMotoru
    // can replace it.
    m_guncelleme = std::make_unique<TKlasorGuncellemeMotoru>(m_oturum.kurulum(), p.CompanyBr(),
                                                             QStringLiteral(KERVAN_VERSION_STRING));

    // Only a GUI application reports activation, so under a plain QCoreApplication aktiflikDegisti
    // is never called and the active-time stopwatch never starts.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState s) { aktiflikDegisti(s == Qt::ApplicationActive); });

    m_aktarim = std::make_unique<TExcelAktarimServisi>(this);
    // The export service is published through the session's services; the destructor clears that
    // pointer only while it is still this window's service.
    m_oturum.servisler().aktarim = m_aktarim.get();

    setWindowTitle(baslik());
    resize(1280, 800);
}

TfrmListeMain::~TfrmListeMain()
{
    // Returns at once when closeEvent or bitir has already run it.
    ProgramClose();
    if (m_oturum.servisler().aktarim == m_aktarim.get())
        m_oturum.servisler().aktarim = nullptr;
    // The modules' widgets and timers go with the window's children; the modules after them.
}

TSirketBaglanti& TfrmListeMain::db() { return m_veri.dbSirket(); }

void TfrmListeMain::modulEkle(std::unique_ptr<IModul> modul)
{
    // kur runs before the module is stored; then every visibility rule, including those the module
    // just added, is applied to the current user.
    modul->kur(*this);
    m_moduller.push_back(std::move(modul));
    kullaniciTipiKur();
}

void TfrmListeMain::arayuzKur()
{
    auto* orta = new QWidget(this);
    orta->setObjectName(QStringLiteral("pnlOrta"));
    m_ortaDuzen = new QVBoxLayout(orta);
    m_ortaDuzen->setContentsMargins(0, 0, 0, 0);
    m_ortaDuzen->setSpacing(0);
    m_ortaDuzen->addWidget(ustPanelKur());

    m_pgcWorkArea = new QTabWidget(orta);
    m_pgcWorkArea->setObjectName(QStringLiteral("pgcWorkArea"));
    // The tab bar stays hidden, so pages change only through the toolbar buttons and sayfaGoster.
    m_pgcWorkArea->tabBar()->hide();
    m_pgcWorkArea->setDocumentMode(true);
    m_ortaDuzen->addWidget(m_pgcWorkArea, 1);
    setCentralWidget(orta);

    auto* sb = new QStatusBar(this);
    sb->setObjectName(QStringLiteral("StBarMain"));
    // Panel order matters: setDurumPaneli addresses the first four by index 0 to 3, and the fifth,
    // with width 0, holds the support line and takes the spare width.
    const struct
    {
        const char* ad;
        int genislik;
    } paneller[] = {{"pnlCariKodu", 140},
                    {"pnlCariIsim", 380},
                    {"pnlTerminalNo", 100},
                    {"pnlKosulKodu", 120},
                    {"pnlDestek", 0}};
    for (const auto& pn : paneller) {
        auto* l = new QLabel(sb);
        l->setObjectName(QLatin1String(pn.ad));
        if (pn.genislik > 0) {
            // Customers' titles and codes come from the ERP as typed there: text, never markup.
            l->setTextFormat(Qt::PlainText);
            // At least the usual width; wider when the text needs it (a long customer code).
            l->setMinimumWidth(pn.genislik);
            sb->addWidget(l);
        } else {
            l->setText(m_oturum.properties().SupportLine());
            sb->addWidget(l, 1);
        }
        m_durumPanelleri << l;
    }
    setStatusBar(sb);

    // Runs once a second only while the application is active; aktiflikDegisti starts and stops
    // it.
    m_tmrAktif = new QTimer(this);
    m_tmrAktif->setObjectName(QStringLiteral("tmrAktif"));
    m_tmrAktif->setInterval(1000);
}

QWidget* TfrmListeMain::ustPanelKur()
{
    auto* ust = new QWidget(this);
    ust->setObjectName(QStringLiteral("pnlUst"));
    // Without this attribute a style-sheet background is not painted on a plain QWidget.
    ust->setAttribute(Qt::WA_StyledBackground);
    auto* duzen = new QHBoxLayout(ust);
    duzen->setContentsMargins(4, 2, 4, 2);

    m_anaCubuk.bar = new QToolBar(ust);
    m_anaCubuk.bar->setObjectName(QStringLiteral("tbrMain"));
    m_anaCubuk.bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_anaCubuk.bar->setIconSize(QSize(32, 32));
    m_anaCubuk.bar->setMovable(false);
    // Exclusive, so checking one page button unchecks the others and the pressed button follows
    // the shown page.
    m_sayfaButonlari = new QButtonGroup(this);
    m_sayfaButonlari->setExclusive(true);
    duzen->addWidget(m_anaCubuk.bar);
    duzen->addStretch(1);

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
        l->setTextFormat(Qt::PlainText);
        t->addWidget(l);
    }
    // Stays hidden until setTemsilci gives it text.
    m_grpTemsilci->hide();
    duzen->addWidget(m_grpTemsilci);

    auto* sag = new QVBoxLayout;
    sag->setSpacing(0);
    m_yardimCubugu.bar = new QToolBar(ust);
    m_yardimCubugu.bar->setObjectName(QStringLiteral("tbrYardim"));
    m_araclarCubugu.bar = new QToolBar(ust);
    m_araclarCubugu.bar->setObjectName(QStringLiteral("tbrAraclar"));
    for (QToolBar* b : {m_yardimCubugu.bar, m_araclarCubugu.bar}) {
        b->setMovable(false);
        b->setIconSize(QSize(18, 18));
        sag->addWidget(b);
    }
    duzen->addLayout(sag);

    // The frame's own buttons: the maker's about box and the remote-help program.
    TButonTanimi yardim;
    yardim.ad = QStringLiteral("btnHelp");
    yardim.ipucu = tr("DOD Yazılım");
    yardim.simge = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    yardim.yer = TButonTanimi::YardimCubugu;
    // Orders 10 and 20 leave room for module buttons to sit before, between or after these two on
    // the same toolbar.
    yardim.sira = 10;
    yardim.is = [this] {
        QMessageBox kutu(QMessageBox::Information, tr("DOD Yazılım"),
                         tr("Kervan sipariş terminali\nSürüm %1").arg(QStringLiteral(KERVAN_VERSION_STRING)),
                         QMessageBox::Ok, this);
        kutu.setObjectName(QStringLiteral("frmAbout"));
        kutu.setIconPixmap(ProgramResmi(TResim::Logo, 64));
        kutu.button(QMessageBox::Ok)->setText(tr("Tamam"));
        kutu.exec();
    };
    butonEkle(yardim);
    TButonTanimi uzak;
    uzak.ad = QStringLiteral("btnRemoteDesktop");
    uzak.ipucu = tr("Uzaktan Yardım");
    uzak.simge = style()->standardIcon(QStyle::SP_ComputerIcon);
    uzak.yer = TButonTanimi::YardimCubugu;
    uzak.sira = 20;
    uzak.is = [this] {
        const TKurulum& k = m_oturum.kurulum();
        // The file name comes from the installation's YardimProgrami value, DODYardim.exe when
        // absent; YardimProgramiCalistir keeps only its last path part.
        YardimProgramiCalistir(k.klasor(),
                               k.deger(QStringLiteral("YardimProgrami"), QStringLiteral("DODYardim.exe")));
    };
    butonEkle(uzak);
    return ust;
}

// Inserts the button by its sira: cubuk.sira maps each order value to the button's action, and
// upper_bound finds the first button with a larger value to insert before. With buttons at 10 and
// 20, sira 15 lands before the 20 button and sira 30 is appended.
QToolButton* TfrmListeMain::cubugaEkle(TCubuk& cubuk, int sira, const QString& ad)
{
    auto* b = new QToolButton(cubuk.bar);
    b->setObjectName(ad);
    b->setAutoRaise(true);
    // Clicks go through butonTiklandi by name, so the page switch and the task are looked up at
    // click time.
    connect(b, &QToolButton::clicked, this, [this, ad] { butonTiklandi(ad); });
    // Buttons keep the toolbar order the modules ask for, whatever order they are added in.
    const auto sonraki = cubuk.sira.upper_bound(sira);
    QAction* a = sonraki == cubuk.sira.end() ? cubuk.bar->addWidget(b)
                                             : cubuk.bar->insertWidget(sonraki->second, b);
    cubuk.sira.emplace(sira, a);
    // The toolbar action is kept by name because the visibility rules and the shortcut handlers
    // check its isVisible.
    m_butonAksiyon.insert(ad, a);
    return b;
}

// Creates a page in the work area and its checkable main-toolbar button; m_butonSayfa links the
// button name to the page name for butonTiklandi, and the first page added is shown at once.
QWidget* TfrmListeMain::sayfaEkle(const TSayfaTanimi& tanim)
{
    auto* sayfa = new QWidget(m_pgcWorkArea);
    sayfa->setObjectName(tanim.sayfa);
    auto* d = new QVBoxLayout(sayfa);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);
    m_pgcWorkArea->addTab(sayfa, tanim.sayfa);
    m_sayfalar.insert(tanim.sayfa, sayfa);

    QToolButton* b = cubugaEkle(m_anaCubuk, tanim.sira, tanim.buton);
    b->setText(tanim.yazi);
    b->setIcon(tanim.simge);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setCheckable(true);
    m_sayfaButonlari->addButton(b);
    m_butonSayfa.insert(tanim.buton, tanim.sayfa);
    // When set, acilabilir is asked on every click and can refuse to open the page.
    if (tanim.acilabilir)
        m_sayfaAcilabilir.insert(tanim.buton, tanim.acilabilir);
    if (!tanim.kisayol.isEmpty()) {
        // Line breaks are dropped for the tooltip: text "Ab\nCd" with shortcut F5 shows "AbCd
        // (F5)".
        b->setToolTip(QStringLiteral("%1 (%2)").arg(QString(tanim.yazi).replace(QLatin1Char('\n'), QString()),
                                                    tanim.kisayol.toString(QKeySequence::NativeText)));
        auto* a = new QAction(tanim.yazi, this);
        a->setObjectName(tanim.kisayolAdi.isEmpty() ? tanim.buton + QStringLiteral("Kisayol") : tanim.kisayolAdi);
        a->setShortcut(tanim.kisayol);
        connect(a, &QAction::triggered, this, [this, ad = tanim.buton, sayfa = tanim.sayfa, is = tanim.kisayolIsi] {
            // A page the user may not see does not open by its key either.
            QAction* e = m_butonAksiyon.value(ad);
            if (!e || !e->isVisible())
                return;
            butonTiklandi(ad);
            // kisayolIsi runs only when the click really reached its page; when acilabilir
            // refuses, another page stays current and the task is skipped.
            if (is && aktifSayfa() == sayfa)
                is();
        });
        kisayolEkle(a);
    }
    if (tanim.gorunur)
        m_gorunurluk.append({m_butonAksiyon.value(tanim.buton), tanim.gorunur});
    if (m_pgcWorkArea->count() == 1)
        sayfaGoster(tanim.sayfa);
    return sayfa;
}

// Places a task button on one of three toolbars; only main-toolbar buttons show text under the
// icon, and the tooltip falls back to yazi when ipucu is empty.
void TfrmListeMain::butonEkle(const TButonTanimi& tanim)
{
    TCubuk& cubuk = tanim.yer == TButonTanimi::AnaCubuk       ? m_anaCubuk
                    : tanim.yer == TButonTanimi::YardimCubugu ? m_yardimCubugu
                                                              : m_araclarCubugu;
    QToolButton* b = cubugaEkle(cubuk, tanim.sira, tanim.ad);
    b->setIcon(tanim.simge);
    if (tanim.yer == TButonTanimi::AnaCubuk) {
        b->setText(tanim.yazi);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    QString ipucu = tanim.ipucu;
    if (!tanim.kisayol.isEmpty()) {
        ipucu = QStringLiteral("%1 (%2)").arg(ipucu.isEmpty() ? tanim.yazi : ipucu,
                                              tanim.kisayol.toString(QKeySequence::NativeText));
        // The shortcut fires only while the button's action is visible, so a button hidden for
        // this user cannot be reached by its key either.
        auto* a = new QAction(tanim.ipucu.isEmpty() ? tanim.yazi : tanim.ipucu, this);
        a->setObjectName(tanim.ad + QStringLiteral("Kisayol"));
        a->setShortcut(tanim.kisayol);
        connect(a, &QAction::triggered, this, [this, ad = tanim.ad] {
            if (QAction* e = m_butonAksiyon.value(ad); e && e->isVisible())
                butonTiklandi(ad);
        });
        kisayolEkle(a);
    }
    if (!ipucu.isEmpty())
        b->setToolTip(ipucu);
    if (tanim.is)
        m_butonIsleri.insert(tanim.ad, tanim.is);
    if (tanim.gorunur)
        m_gorunurluk.append({m_butonAksiyon.value(tanim.ad), tanim.gorunur});
}

// The action is added to the window so its shortcut fires while the window is active; m_kisayollar
// keeps every one of them.
void TfrmListeMain::kisayolEkle(QAction* eylem)
{
    if (!eylem->parent())
        eylem->setParent(this);
    addAction(eylem);
    m_kisayollar.append(eylem);
}

// Timers are created stopped. Those marked acilistaBasla are started by FormShow after login and
// customer choice, with their interval recomputed from acilisAraligi when given; ProgramClose
// stops every child timer.
QTimer* TfrmListeMain::zamanlayiciEkle(const TZamanlayiciTanimi& tanim)
{
    auto* t = new QTimer(this);
    t->setObjectName(tanim.ad);
    t->setInterval(tanim.aralik);
    if (tanim.tik)
        connect(t, &QTimer::timeout, this, tanim.tik);
    if (tanim.acilistaBasla) {
        m_acilisZamanlayicilari.append(t);
        if (tanim.acilisAraligi)
            m_acilisAraliklari.insert(t, tanim.acilisAraligi);
    }
    return t;
}

void TfrmListeMain::acilisAdimiEkle(TAcilisAdimi adim, std::function<bool()> is)
{
    m_adimlar.emplace(int(adim), std::move(is));
}

void TfrmListeMain::kapanisSorusuEkle(std::function<std::optional<bool>()> soru)
{
    m_kapanisSorulari.append(std::move(soru));
}

void TfrmListeMain::yenidenBaglanincaEkle(std::function<bool()> is)
{
    m_tekrarlar.append(std::move(is));
}

bool TfrmListeMain::isiTekrarla()
{
    bool tekrarlandi = false;
    // is() is evaluated before the ||, so every job runs even after an earlier one returned true.
    for (const auto& is : m_tekrarlar)
        tekrarlandi = is() || tekrarlandi;
    return tekrarlandi;
}

void TfrmListeMain::altSeritEkle(QWidget* serit)
{
    // Strips go below the work area, in the order they are added.
    serit->setParent(centralWidget());
    m_ortaDuzen->addWidget(serit);
}

QWidget* TfrmListeMain::sayfa(const QString& ad) const
{
    return m_sayfalar.value(ad);
}

void TfrmListeMain::sayfaGoster(const QString& sayfaAdi)
{
    QWidget* s = sayfa(sayfaAdi);
    if (!s)
        return;
    m_pgcWorkArea->setCurrentWidget(s);
    // The button is found by its object name, which is its button name; with the exclusive group,
    // checking it unchecks the others.
    for (auto it = m_butonSayfa.cbegin(); it != m_butonSayfa.cend(); ++it)
        if (it.value() == sayfaAdi)
            if (auto* b = findChild<QToolButton*>(it.key()))
                b->setChecked(true);
}

QString TfrmListeMain::aktifSayfa() const
{
    return m_pgcWorkArea->currentWidget() ? m_pgcWorkArea->currentWidget()->objectName() : QString();
}

void TfrmListeMain::setGuncellemeMotoru(std::unique_ptr<IGuncellemeMotoru> motor)
{
    m_guncelleme = std::move(motor);
}

void TfrmListeMain::butonTiklandi(const QString& ad)
{
    const QString hedef = m_butonSayfa.value(ad);
    if (!hedef.isEmpty()) {
        const auto acilabilir = m_sayfaAcilabilir.value(ad);
        if (acilabilir && !acilabilir()) {
            // Showing the current page again re-checks its button, taking the check away from the
            // refused one.
            sayfaGoster(aktifSayfa()); // the button does not stay pressed
            return;
        }
        sayfaGoster(hedef);
    }
    if (const auto is = m_butonIsleri.value(ad))
        is();
}

void TfrmListeMain::setDurumPaneli(int panel, const QString& metin)
{
    // Only the first four panels; index 4, the support line, cannot be written this way.
    if (panel >= 0 && panel < 4)
        m_durumPanelleri.at(panel)->setText(metin);
}

void TfrmListeMain::setTemsilci(const QString& adi, const QString& cep, const QString& mail)
{
    m_lblTemsilciAdi->setText(adi);
    m_lblTemsilciCep->setText(cep);
    m_lblTemsilciMail->setText(mail);
    m_grpTemsilci->show();
}

qint64 TfrmListeMain::aktifSaniye() const
{
    // Whole seconds only: 2999 ms gives 2.
    return m_kronometre.milisaniye() / 1000;
}

void TfrmListeMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // m_acilisYapildi makes the start-up run on the first show alone, and only when
    // m_otomatikAcilis is set.
    if (m_otomatikAcilis && !m_acilisYapildi) {
        m_acilisYapildi = true;
        // After the window is on screen, so that the login dialog sits over it.
        QTimer::singleShot(0, this, &TfrmListeMain::FormShow);
    }
}

bool TfrmListeMain::adimlariCalistir(TAcilisAdimi adim)
{
    const auto [ilk, son] = m_adimlar.equal_range(int(adim));
    for (auto it = ilk; it != son; ++it)
        if (!it->second())
            return false;
    return true;
}

void TfrmListeMain::bitir()
{
    ProgramClose();
    close();
}

QString TfrmListeMain::baslik() const
{
    // A demo terminal must never pass for one on the company's data.
    const QString firma = m_oturum.properties().Company();
    // Company "ABC" gives "ABC- DEMO", with no space before the dash.
    return m_oturum.kurulum().demoKurulumu() ? firma + QStringLiteral("- DEMO") : firma;
}

// Start-up order: login, password change when needed, login notice, customer choice, settings, due
// warning, brands, start-up timers, column settings, then the version check. Only a failed login
// or customer choice ends the program through bitir; the other steps' results are ignored.
void TfrmListeMain::FormShow()
{
    // Also set here for a direct call, so a later first show does not run the start-up again.
    m_acilisYapildi = true;
    setWindowTitle(baslik());

    // Without a login step (a frame on its own) the user counts as logged in.
    if (m_adimlar.count(int(TAcilisAdimi::Giris)) == 0)
        m_oturum.setGirisYapildi(true);
    // girisYapildi is checked too, because a login step can return true without the user having
    // logged in.
    if (!adimlariCalistir(TAcilisAdimi::Giris) || !m_oturum.girisYapildi())
        return bitir();
    if (m_oturum.sifreDegismeli())
        adimlariCalistir(TAcilisAdimi::SifreDegistir);
    adimlariCalistir(TAcilisAdimi::GirisDuyurusu);
    if (!adimlariCalistir(TAcilisAdimi::MusteriSecimi))
        return bitir();
    AyarlariYukle();
    adimlariCalistir(TAcilisAdimi::VadeUyarisi);
    adimlariCalistir(TAcilisAdimi::Markalar);
    for (QTimer* t : std::as_const(m_acilisZamanlayicilari)) {
        if (const auto aralik = m_acilisAraliklari.value(t))
            t->setInterval(aralik());
        t->start();
    }
    adimlariCalistir(TAcilisAdimi::KolonAyarlari);

    // The server names the version it expects; any other version (an empty one too) updates.
    if (m_oturum.ayar().Versiyon != QLatin1String(KERVAN_VERSION_STRING) && m_guncelleme &&
        m_guncelleme->guncelle())
        bitir();
}

// Without a connection a default TSunucuAyarlari is stored.
void TfrmListeMain::AyarlariYukle()
{
    TSunucuAyarlari s;
    TSirketBaglanti& baglanti = db();
    if (baglanti.bagliMi())
        s = AyarlariOku(baglanti.sorgu(QString::fromLatin1(kSqlAyarlar)), m_oturum.properties(), m_oturum.ayar());
    // The installation's EnFazlaMiktar is then applied; zero or a negative value falls back to
    // TAyar's default, so 0 or -5 give the default and 250 stays 250.
    const int enFazla = m_oturum.kurulum().tamsayi(QStringLiteral("EnFazlaMiktar"), TAyar{}.EnFazlaMiktar);
    m_oturum.ayar().EnFazlaMiktar = enFazla > 0 ? enFazla : TAyar{}.EnFazlaMiktar;
    kullaniciTipiKur();
    adimlariCalistir(TAcilisAdimi::PlasiyerKarti);
    // When closing began during the steps above, the settings are not stored.
    if (!m_kapanisYapildi)
        m_oturum.setSunucuAyarlari(s);
}

void TfrmListeMain::kullaniciTipiKur()
{
    const TProgramUser& u = m_oturum.user();
    for (const TGorunurluk& g : std::as_const(m_gorunurluk))
        if (g.eylem)
            g.eylem->setVisible(g.kural(u));
}

bool TfrmListeMain::kapanisSorusu()
{
    // The first question that answers decides; nullopt passes to the next, and when none answers
    // the user is asked to confirm.
    for (const auto& soru : std::as_const(m_kapanisSorulari))
        if (const std::optional<bool> cevap = soru())
            return *cevap;
    return OnayAl(tr("Programdan çıkılacak eminmisiniz?."));
}

void TfrmListeMain::closeEvent(QCloseEvent* e)
{
    // Once ProgramClose has run, as through bitir, the window closes without asking.
    if (!m_kapanisYapildi && !kapanisSorusu()) {
        e->ignore();
        return;
    }
    ProgramClose();
    e->accept();
}

void TfrmListeMain::ProgramClose()
{
    if (m_kapanisYapildi)
        return;
    m_kapanisYapildi = true;
    // findChildren searches recursively, so module timers and tmrAktif all stop.
    for (QTimer* t : findChildren<QTimer*>())
        t->stop();
    m_kronometre.durdur();
    m_programAktif = false;
    // The features write their layout entries and stop their own work.
    m_oturum.kapanisBildir();
    // pencereyiGoster reads this geometry back under the same key.
    m_yerlesim->setVeri(QStringLiteral("anaPencere/geometri"), saveGeometry());
    try {
        m_veri.kapat();
    } catch (const std::exception&) {
        // The connection is going away anyway; the layout must still be saved.
    }
    m_yerlesim->kaydet();
}

bool TfrmListeMain::yeniSurumVar() { return m_guncelleme && m_guncelleme->yeniSurumVar(); }

void TfrmListeMain::guncellemeCalistir()
{
    if (m_guncelleme)
        m_guncelleme->guncelle();
}

void TfrmListeMain::pencereyiGoster()
{
    const QByteArray geometri = m_yerlesim->veri(QStringLiteral("anaPencere/geometri"));
    // No saved geometry, or one restoreGeometry rejects: the window starts maximised.
    if (geometri.isEmpty() || !restoreGeometry(geometri)) {
        showMaximized();
        return;
    }
    // restoreGeometry brings the maximised state back as well.
    if (isMaximized())
        showMaximized();
    else
        show();
}

void TfrmListeMain::aktiflikDegisti(bool aktif)
{
    // After shutdown an activation change no longer restarts the stopwatch or tmrAktif.
    if (m_kapanisYapildi)
        return;
    m_programAktif = aktif;
    if (aktif) {
        m_kronometre.baslat();
        m_tmrAktif->start();
    } else {
        m_kronometre.durdur();
        m_tmrAktif->stop();
    }
}

void TfrmListeMain::ikinciKopyaBasladi()
{
    // A minimised window is restored first so that raising it makes it visible.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    MesajGoster(tr("Program zaten çalışıyor"), mtDikkat);
}

} // namespace kv
