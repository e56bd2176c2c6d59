// The main window frame: toolbar, pages, status bar, timers, the first-showing sequence,
// the close questions and the close-down.
#include "TestSupport.h"
#include "shell/Guncelleme.h"
#include "core/IniDosya.h"
#include "core/Kurulum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/YerlesimDeposu.h"
#include "account/ui/HesapModulu.h"
#include "core/Kaynak.h"
#include "core/Oturum.h"
#include "db/DataListeModul.h"
#include "messages/ui/MesajModulu.h"
#include "orders/ui/SiparisModulu.h"
#include "products/ui/UrunModulu.h"
#include "shell/AyarlariOku.h"
#include "shell/Moduller.h"
#include "shell/frmListeMain.h"
#include "widgets/Resimler.h"
#include "signin/ui/GirisModulu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace kv;

namespace {
// A module of the test: whatever steps, buttons and questions a case needs.
struct TTestModulu : IModul
{
    // Called when the window installs the module, so it must be set before modulEkle; an empty
    // std::function would throw std::bad_function_call.
    std::function<void(IKabuk&)> kurulum;
    void kur(IKabuk& k) override { kurulum(k); }
};

// Lets a case register buttons, opening steps or close questions through IKabuk with a lambda
// instead of a real module.
std::unique_ptr<IModul> testModulu(std::function<void(IKabuk&)> kurulum)
{
    auto m = std::make_unique<TTestModulu>();
    m->kurulum = std::move(kurulum);
    return m;
}

// Yok adds no program module, Hepsi all of programModulleri(), GirisHaric all but the sign-in
// module, so that a FormShow runs no real login window.
enum class TModuller { Yok, Hepsi, GirisHaric };

// The destructor drops the window before the data module, session and folder it refers to; the
// remaining members then go in reverse order, so the temporary folder is removed last.
struct TPencere
{
    QTemporaryDir dir;
    std::unique_ptr<TOturum> oturum;
    std::unique_ptr<TDataListeModul> veri;
    std::unique_ptr<TfrmListeMain> w;
    explicit TPencere(TModuller moduller = TModuller::Hepsi, const QString& dbDosyasi = {})
    {
        // The installation reads its settings from the new, empty temporary folder.
        oturum = std::make_unique<TOturum>(std::make_unique<TKurulum>(dir.path()));
        veri = std::make_unique<TDataListeModul>(QStringLiteral("dbSirket_pencere"));
        // Without a database file the company connection is left unopened.
        if (!dbDosyasi.isEmpty()) {
            TBaglantiAyari a;
            a.dosya = dbDosyasi;
            veri->dbSirket().setAyar(a);
            veri->dbSirket().ac();
        }
        w = std::make_unique<TfrmListeMain>(*oturum, *veri);
        // Automatic opening is off, so each case decides whether and when FormShow runs.
        w->setOtomatikAcilis(false);
        if (moduller != TModuller::Yok)
            for (auto& m : programModulleri())
                if (moduller == TModuller::Hepsi || !dynamic_cast<TGirisModulu*>(m.get()))
                    w->modulEkle(std::move(m));
        // Shown at once, since a child reports isVisible only when its window is shown too.
        w->show();
    }
    ~TPencere() { w.reset(); }
    TProgramUser& user() const { return oturum->user(); }
    // Searches by object name anywhere under the window; null when the name is missing or the
    // object is of another type.
    template <class T = QWidget> T* bul(const char* ad) const { return w->findChild<T*>(QLatin1String(ad)); }
    bool gorunur(const char* ad) const
    {
        QCoreApplication::processEvents(); // the toolbar lays its buttons out on the next turn
        auto* b = bul(ad);
        return b && b->isVisible();
    }
    // tmrAktif follows the activation of the program, which the test platform decides.
    QStringList calisanZamanlayicilar(bool aktifDahil = false) const
    {
        QStringList out;
        // Only running timers with a name count; the list is sorted so the comparisons do not
        // depend on child order.
        for (QTimer* t : w->findChildren<QTimer*>())
            if (t->isActive() && !t->objectName().isEmpty() &&
                (aktifDahil || t->objectName() != QLatin1String("tmrAktif")))
                out << t->objectName();
        out.sort();
        return out;
    }
};

// The finance confirmation as the sign-in offers it, counted.
struct TSahteMusteriServisi : IMusteriServisi
{
    int sifreSoruldu = 0;
    void musteriYukle(const QString&) override {}
    // Counts every time the confirmation is asked and always refuses it.
    bool finansSifreOnayi() override { return ++sifreSoruldu, false; }
};

class TSahteGuncelleme final : public IGuncellemeMotoru
{
  public:
    // Points at the caller's counter, so the count outlives the engine the window takes over; only
    // guncelle counts, yeniSurumVar does not.
    int* sayac;
    bool sonuc;
    TSahteGuncelleme(int* s, bool r) : sayac(s), sonuc(r) {}
    bool yeniSurumVar() override { return sonuc; }
    bool guncelle() override
    {
        ++*sayac;
        return sonuc;
    }
};
} // namespace

class TstMainWindow : public QObject
{
    Q_OBJECT
  private slots:
    // All modules installed but no FormShow run: the frame as it stands before any login.
    void cerceve()
    {
        TPencere p;
        const struct
        {
            const char* ad;
            const char* yazi;
            bool gorunur;
        } butonlar[] = {
            {"btnArama", "Arama", true},
            {"btnSepet", "Sepet", true},
            {"btnSiparis", "Sipariş", true},
            {"btnStok", "Stok", true},
            {"btnFinans", "Finans", true},
            {"btnKatalog", "Kataloglar", true},
            {"btnIstekSikayet", "İstek Öneri", true},
            {"btnPlasiyer", "Plasiyer", false},
            {"btnSatisDestek", "Satış \nDestek", false},
            {"btnSanalPos", "Sanal Pos", false},
            {"btnKampanya", "Kampanya", false},
            {"btnRepxpert", "Repxpert", false},
            {"btnOemFiyatlar", "Oem Fiyatlar", false},
        };
        for (const auto& b : butonlar) {
            auto* btn = p.bul<QToolButton>(b.ad);
            QVERIFY2(btn, b.ad);
            // Captions are compared as UTF-8 because they hold Turkish letters; the sales support
            // one has a line break in it.
            QCOMPARE(btn->text(), QString::fromUtf8(b.yazi));
            QCOMPARE(p.gorunur(b.ad), b.gorunur);
        }
        QVERIFY(p.bul<QToolButton>("btnArama")->isChecked());
        QCOMPARE(p.w->aktifSayfa(), QStringLiteral("tabArama"));
        QCOMPARE(p.bul<QToolButton>("btnVade")->toolTip(), QStringLiteral("Ortalama Vade Hesabı"));
        QCOMPARE(p.bul<QToolButton>("RzToolButton1")->toolTip(), QStringLiteral("Kısayol Tuşları"));

        for (const char* s : {"tabArama", "tabSepet", "tabSiparis", "tabStok", "tabFinans", "tabKatalog",
                              "tabPlasiyer", "tabSatisDestek", "tabSanalPos"}) {
            QWidget* sayfa = p.w->sayfa(QLatin1String(s));
            // Each page must carry a QVBoxLayout for the modules to place their widgets in.
            QVERIFY2(sayfa && qobject_cast<QVBoxLayout*>(sayfa->layout()), s);
        }
        QVERIFY(!p.w->sayfa(QStringLiteral("tabYok")));

        auto* sb = p.bul<QStatusBar>("StBarMain");
        QVERIFY(sb);
        const QList<QLabel*> paneller = sb->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        // Five labels sit directly on the status bar; the first four have these fixed widths, and
        // the fifth must already show some text.
        QCOMPARE(paneller.size(), 5);
        QCOMPARE(paneller[0]->width(), 140);
        QCOMPARE(paneller[1]->width(), 380);
        QCOMPARE(paneller[2]->width(), 100);
        QCOMPARE(paneller[3]->width(), 120);
        QVERIFY(!paneller[4]->text().isEmpty());

        const struct
        {
            const char* ad;
            int aralik;
        } zamanlayicilar[] = {{"tmrTakipListesi", 3600000}, {"tmrYuruyenYazi", 30000}, {"tmrReklam", 302000},
                              {"tmrReklam2", 300000},       {"tmrSiparisOnay", 40000}, {"tmrBanner", 18000},
                              {"tmrFooter", 18000}};
        // Intervals are in milliseconds, for example 3600000 is one hour and 18000 is 18 seconds.
        for (const auto& z : zamanlayicilar)
            QCOMPARE(p.bul<QTimer>(z.ad)->interval(), z.aralik);
        // Before FormShow no named timer runs, tmrAktif left out.
        QCOMPARE(p.calisanZamanlayicilar(), QStringList());
        QVERIFY(p.w->windowTitle().startsWith(QStringLiteral("Divozodo Ziviravo - B2B")));
        QVERIFY(p.gorunur("grpTemsilci") == false);
        // The representative box stays hidden until setTemsilci fills it.
        p.w->setTemsilci(QStringLiteral("Ayşe Yılmaz"), QStringLiteral("0532"), QStringLiteral("a@b"));
        QVERIFY(p.gorunur("grpTemsilci"));
        QCOMPARE(p.bul<QLabel>("lblTemsilciAdi")->text(), QStringLiteral("Ayşe Yılmaz"));

        // The about box: the maker's caption, its logo and "Tamam".
        bool hakkinda = false;
        // A zero-delay shot fires inside the modal loop the click opens; if the active modal
        // window is not the about box, hakkinda stays false and the check below fails.
        QTimer::singleShot(0, [&hakkinda] {
            auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!kutu || kutu->objectName() != QLatin1String("frmAbout"))
                return;
            // All three must hold: title, icon compared pixel by pixel with the 64-pixel logo, and
            // the text of the Ok button.
            hakkinda = kutu->windowTitle() == QStringLiteral("DOD Yazılım") &&
                       kutu->iconPixmap().toImage() == ProgramResmi(TResim::Logo, 64).toImage() &&
                       kutu->button(QMessageBox::Ok)->text() == QStringLiteral("Tamam");
            // Accepting closes the box, so the click below returns.
            kutu->accept();
        });
        p.bul<QToolButton>("btnHelp")->click();
        QVERIFY(hakkinda);
    }

    void demoBasligi()
    {
        // Only a demo installation says so in the title; one with its own database does not.
        for (const bool demo : {true, false}) {
            QTemporaryDir dir;
            // Naming a database file in the installation settings is the only difference between
            // the two rounds.
            if (!demo)
                IniYaz(QDir(dir.path()).filePath(QStringLiteral("Ayarlar.ini")), QStringLiteral("Kurulum"),
                       QStringLiteral("VeritabaniDosyasi"), QStringLiteral("sirket.db"));
            TOturum oturum(std::make_unique<TKurulum>(dir.path()));
            TDataListeModul veri(QStringLiteral("dbSirket_baslik"));
            TfrmListeMain w(oturum, veri);
            QVERIFY(w.windowTitle().startsWith(QStringLiteral("Divozodo Ziviravo - B2B")));
            QCOMPARE(w.windowTitle().endsWith(QLatin1String("DEMO")), demo);
        }
    }

    // The labels are filled from the session's signals, not from direct calls on the window.
    void musteriGorunumu()
    {
        TPencere p;
        TProgramUser& u = p.user();
        u.CariKodu = QStringLiteral("120.01.001");
        u.Cariisim = QStringLiteral("Çağlar Oto Yedek Parça");
        u.TerninalNo = 3;
        emit p.oturum->musteriDegisti();
        emit p.oturum->kosulDegisti(QStringLiteral("K05"));
        emit p.oturum->temsilciDegisti(QStringLiteral("Ayşe Yılmaz"), QStringLiteral("0532 000 00 00"),
                                       QStringLiteral("ayse@ornek"));
        QCOMPARE(p.bul<QLabel>("lblMusteriAdi")->text(), u.Cariisim);
        const QList<QLabel*> paneller =
            p.bul<QStatusBar>("StBarMain")->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(paneller[0]->text(), QStringLiteral("Cari Kodu : 120.01.001"));
        QCOMPARE(paneller[1]->text(), QStringLiteral("Müşteri Ünvanı : Çağlar Oto Yedek Parça"));
        QCOMPARE(paneller[2]->text(), QStringLiteral("Terminal No: 3"));
        // The condition code panel shows as "K1 : " followed by the code.
        QCOMPARE(paneller[3]->text(), QStringLiteral("K1 : K05"));
        // A title with markup in it is shown as written.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(paneller[i]->textFormat(), Qt::PlainText);
        // Each panel fits its text at the current font, and is never narrower than its width.
        u.CariKodu = QStringLiteral("120.01.001.0042.ŞUBE-İSTANBUL");
        emit p.oturum->musteriDegisti();
        QCoreApplication::processEvents();
        // The same widths the panels are created with in cerceve, taken here as lower bounds.
        const int enAz[] = {140, 380, 100, 120};
        for (int i = 0; i < 4; ++i) {
            QLabel* l = paneller[i];
            // contentsRect leaves out the margins, so the text advance has to fit inside what
            // remains.
            QVERIFY2(l->contentsRect().width() >= l->fontMetrics().horizontalAdvance(l->text()), qPrintable(l->text()));
            QVERIFY(l->width() >= enAz[i]);
        }
        QVERIFY(p.gorunur("grpTemsilci"));
        QCOMPARE(p.bul<QLabel>("lblTemsilciCep")->text(), QStringLiteral("0532 000 00 00"));
    }

    // First run maximised; then as the user left it.
    void pencereDurumu()
    {
        QTemporaryDir ayarlar;
        // User-scope INI settings go to a temporary folder, so the saved window state neither
        // reads nor overwrites the real one; the path is set back at the end of the case.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
        QSize birakilan;
        {
            TPencere p;
            p.w->pencereyiGoster();
            // No saved state yet: the first showing is maximised.
            QVERIFY(p.w->isMaximized());
            p.w->showNormal();
            p.w->setGeometry(40, 40, 900, 600);
            QCoreApplication::processEvents();
            birakilan = p.w->size();
            // ProgramClose stores the normal geometry that the second window reads back.
            p.w->ProgramClose();
        }
        {
            // A new TPencere gets a new installation folder, so the size can only come back
            // through the QSettings path set above.
            TPencere p;
            p.w->pencereyiGoster();
            QVERIFY(!p.w->isMaximized());
            QCOMPARE(p.w->size(), birakilan);
        }
        // Points user-scope INI settings back at the generic configuration folder for the cases
        // that follow.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    void sayfalaraYerlesme()
    {
        TPencere p;
        QWidget* sepet = p.w->sayfa(QStringLiteral("tabSepet"));
        QVERIFY(sepet->findChild<QWidget*>(QStringLiteral("GridSepet")));
        p.bul<QToolButton>("btnSepet")->click();
        QCOMPARE(p.w->aktifSayfa(), QStringLiteral("tabSepet"));

        // A dealer confirms the password before the finance page; refused, the page stays.
        TSahteMusteriServisi servis;
        // The fake service lives on the stack of this case, so the session holds its address only
        // while the case runs.
        p.oturum->servisler().musteri = &servis;
        p.bul<QToolButton>("btnFinans")->click();
        QCOMPARE(servis.sifreSoruldu, 1);
        // Refused, so the basket page and its checked button stay as they were.
        QCOMPARE(p.w->aktifSayfa(), QStringLiteral("tabSepet"));
        QVERIFY(p.bul<QToolButton>("btnSepet")->isChecked());

        // A module's own button runs its action; pages and buttons keep the toolbar order.
        int istek = 0;
        p.w->modulEkle(testModulu([&](IKabuk& k) {
            TButonTanimi b;
            b.ad = QStringLiteral("btnDeneme");
            b.yazi = QStringLiteral("Deneme");
            b.yer = TButonTanimi::AnaCubuk;
            // Order number 15 places the new button after btnArama and before btnSepet, as the
            // order checked below shows.
            b.sira = 15;
            b.is = [&] { ++istek; };
            k.butonEkle(b);
        }));
        p.bul<QToolButton>("btnDeneme")->click();
        QCOMPARE(istek, 1);
        QStringList sira;
        // widgetForAction maps each toolbar action to its widget; anything that is not a
        // QToolButton, such as a separator, is skipped.
        for (QAction* a : p.bul<QToolBar>("tbrMain")->actions())
            if (auto* b = qobject_cast<QToolButton*>(p.bul<QToolBar>("tbrMain")->widgetForAction(a)))
                sira << b->objectName();
        QCOMPARE(sira.mid(0, 4), (QStringList{"btnArama", "btnDeneme", "btnSepet", "btnSiparis"}));
    }

    void kullaniciTipi_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("plasiyer");
        QTest::addColumn<bool>("satisDestek");
        // tip is the KullaniciTipi value; plasiyer is the Plasiyermi flag, "E" or "H".
        QTest::newRow("dealer") << 0 << "H" << false;
        QTest::newRow("representative") << 1 << "E" << false;
        QTest::newRow("sales support") << 2 << "E" << true;
    }
    void kullaniciTipi()
    {
        QFETCH(int, tip);
        QFETCH(QString, plasiyer);
        QFETCH(bool, satisDestek);
        // No sign-in module, so AyarlariYukle applies the user fields set directly here.
        TPencere p(TModuller::GirisHaric);
        p.user().KullaniciTipi = tip;
        p.user().Plasiyermi = plasiyer;
        p.w->AyarlariYukle();
        QCOMPARE(p.gorunur("btnSatisDestek"), satisDestek);
        // Only sales support, type 2, gets the order-confirm timer running.
        QCOMPARE(p.bul<QTimer>("tmrSiparisOnay")->isActive(), satisDestek);
        QCOMPARE(p.gorunur("btnPlasiyer"), plasiyer == QLatin1String("E"));
    }

    void acilisSirasi()
    {
        test::TScriptedNotices notices;
        // No program modules apart from products and messages, so only the steps listed here and
        // theirs run.
        TPencere p(TModuller::Yok);
        p.w->modulEkle(std::make_unique<TUrunModulu>());
        p.w->modulEkle(std::make_unique<TMesajModulu>());
        QStringList adimlar;
        TOturum& o = *p.oturum;
        p.w->modulEkle(testModulu([&](IKabuk& k) {
            // Each step appends its name and returns sonuc via the comma operator; ad and sonuc
            // are captured by value because the step outlives this helper's call.
            const auto adim = [&](TAcilisAdimi a, const char* ad, bool sonuc = true) {
                k.acilisAdimiEkle(a, [&adimlar, ad, sonuc] { return adimlar << ad, sonuc; });
            };
            // Marks the login done and the password as due for a change, so the change-password
            // step is reached.
            k.acilisAdimiEkle(TAcilisAdimi::Giris, [&] {
                adimlar << "giris";
                o.setGirisYapildi(true);
                o.setSifreDegismeli(true);
                return true;
            });
            adim(TAcilisAdimi::SifreDegistir, "sifre");
            adim(TAcilisAdimi::GirisDuyurusu, "duyuru");
            adim(TAcilisAdimi::PlasiyerKarti, "kart");
            adim(TAcilisAdimi::VadeUyarisi, "vade");
            adim(TAcilisAdimi::Markalar, "markalar");
            adim(TAcilisAdimi::KolonAyarlari, "kolonlar");
            // The settings-loaded signal is recorded too, to pin where settings loading falls
            // among the steps: after kart, before vade.
            QObject::connect(&o, &TOturum::ayarlarYuklendi, [&] { adimlar << "ayarlar"; });
        }));
        int guncelleme = 0;
        p.w->setGuncellemeMotoru(std::make_unique<TSahteGuncelleme>(&guncelleme, false));
        // The saved version equals this build's, so the update engine is never asked.
        o.ayar().Versiyon = QStringLiteral(KERVAN_VERSION_STRING);

        p.w->FormShow();
        QCOMPARE(adimlar, (QStringList{"giris", "sifre", "duyuru", "kart", "ayarlar", "vade", "markalar",
                                       "kolonlar"}));
        QVERIFY(o.girisYapildi());
        QCOMPARE(p.calisanZamanlayicilar(),
                 (QStringList{"tmrReklam", "tmrReklam2", "tmrTakipListesi", "tmrYuruyenYazi"}));
        // With a message time of 0 the interval is 30000; in ayarlarVeritabanindan MESAJ_GOSSIK 2
        // gives 2 × 60000 + 30000 = 150000.
        QCOMPARE(p.bul<QTimer>("tmrReklam2")->interval(), 30000); // MessageTime 0
        // The sound resource is built in and starts with the RIFF header of a WAV file.
        QVERIFY(GetResourceAsPointer(QStringLiteral("ses_wav"), QStringLiteral("wave")).startsWith("RIFF"));
        QCOMPARE(guncelleme, 0);
        QVERIFY(notices.questions.isEmpty());
        QVERIFY(!p.w->kapanisYapildi());
    }

    void acilisErkenBiter_data()
    {
        QTest::addColumn<bool>("girisYapildi");
        QTest::newRow("login cancelled") << false;
        QTest::newRow("representative chose no customer") << true;
    }
    // Whether the login is cancelled or the customer choice fails, the opening stops before the
    // representative card and the window closes down silently.
    void acilisErkenBiter()
    {
        QFETCH(bool, girisYapildi);
        test::TScriptedNotices notices;
        TPencere p(TModuller::Yok);
        p.w->modulEkle(std::make_unique<TMesajModulu>());
        bool sonrakiAdim = false;
        TOturum& o = *p.oturum;
        p.w->modulEkle(testModulu([&](IKabuk& k) {
            k.acilisAdimiEkle(TAcilisAdimi::Giris, [&] {
                // The user is marked a representative before the customer-choice step runs.
                o.user().Plasiyermi = QStringLiteral("E");
                o.setGirisYapildi(girisYapildi);
                return girisYapildi;
            });
            k.acilisAdimiEkle(TAcilisAdimi::MusteriSecimi, [] { return false; });
            k.acilisAdimiEkle(TAcilisAdimi::PlasiyerKarti, [&] { return sonrakiAdim = true; });
        }));
        p.w->FormShow();
        QVERIFY(!sonrakiAdim);
        QVERIFY(p.w->kapanisYapildi());
        QVERIFY(!p.w->isVisible());
        QVERIFY(notices.questions.isEmpty()); // no close questions on this way out
        // true counts tmrAktif too: after the close-down nothing is left running.
        QCOMPARE(p.calisanZamanlayicilar(true), QStringList());
    }

    void guncellemeKontrolu_data()
    {
        QTest::addColumn<QString>("versiyon");
        QTest::addColumn<bool>("guncellendi");
        QTest::addColumn<int>("cagri");
        // Same version: the engine is not asked and the window stays open.
        QTest::newRow("same version") << QStringLiteral(KERVAN_VERSION_STRING) << false << 0;
        // An empty saved version still asks the engine once; it answers no, so the window stays.
        QTest::newRow("empty version") << QString() << false << 1;
        // Another version and an engine that updates: one call, then the close-down.
        QTest::newRow("other version, installer started") << "1.0.0.9" << true << 1;
    }
    void guncellemeKontrolu()
    {
        QFETCH(QString, versiyon);
        QFETCH(bool, guncellendi);
        QFETCH(int, cagri);
        TPencere p(TModuller::Yok);
        int sayac = 0;
        p.w->setGuncellemeMotoru(std::make_unique<TSahteGuncelleme>(&sayac, guncellendi));
        p.oturum->ayar().Versiyon = versiyon;
        p.w->FormShow();
        QCOMPARE(sayac, cagri);
        QCOMPARE(p.w->kapanisYapildi(), guncellendi);
    }

    // Server settings are applied straight to the session; no FormShow runs.
    void sunucuAyarlariPencereye()
    {
        TPencere p(TModuller::GirisHaric);
        TSunucuAyarlari s;
        s.musteriAdiGoster = true;
        s.footerGoster = true;
        s.bannerBaslat = true;
        s.bannerAraligi = 7000;
        p.oturum->setSunucuAyarlari(s);
        QVERIFY(p.gorunur("pnlMusteriAdi"));
        QVERIFY(p.gorunur("pnlFooter"));
        QVERIFY(!p.gorunur("ledHaber"));
        auto* mesajlar = p.w->modul<TMesajModulu>();
        QVERIFY(mesajlar);
        QCOMPARE(mesajlar->bannerAdimi(), 1); // each rotation steps once at once
        QCOMPARE(mesajlar->footerAdimi(), 1);
        QCOMPARE(p.bul<QTimer>("tmrBanner")->interval(), 7000);
        // Only the two rotations the settings started are running, each at once.
        QCOMPARE(p.calisanZamanlayicilar(), (QStringList{"tmrBanner", "tmrFooter"}));
    }

    void ayarlarVeritabanindan()
    {
        test::TScriptedNotices notices;
        test::TTestVeritabani t(200);
        // Updates every row of tb_ayarlar; FormShow then reads it into the session's server
        // settings.
        t.db().calistir(
            QStringLiteral("update tb_ayarlar set ALTBANNER = 'E', BANNER_SURE = 5, MUSTERIISIM = 'E', "
                           "USTBANNER = 'H', SANALPOS_ISACTIVE = 'E', MESAJ_GOSSIK = 2"));
        TPencere p(TModuller::GirisHaric, t.dosya());
        p.oturum->ayar().Versiyon = QStringLiteral("boş kalmasın"); // filled from the table below
        p.w->FormShow();
        QVERIFY(p.oturum->sunucuAyarlari().satirVar);
        QVERIFY(p.gorunur("pnlMusteriAdi"));
        QVERIFY(p.gorunur("pnlFooter"));
        QVERIFY(p.gorunur("btnSanalPos"));
        // BANNER_SURE 5 becomes 5000 ms; ALTBANNER 'E' starts the footer, USTBANNER 'H' leaves the
        // banner timer off.
        QCOMPARE(p.bul<QTimer>("tmrFooter")->interval(), 5000);
        QVERIFY(p.bul<QTimer>("tmrFooter")->isActive());
        QVERIFY(!p.bul<QTimer>("tmrBanner")->isActive());
        QCOMPARE(p.bul<QTimer>("tmrReklam2")->interval(), 2 * 60000 + 30000);
        p.w->ProgramClose();
    }

    void ikinciKopya()
    {
        test::TScriptedNotices notices;
        TPencere p;
        p.w->showMinimized();
        // A second instance restores the minimised window and gives exactly one warning notice.
        p.w->ikinciKopyaBasladi();
        QVERIFY(!p.w->isMinimized());
        QCOMPARE(notices.notices.size(), 1);
        QCOMPARE(notices.lastText(), QStringLiteral("Program zaten çalışıyor"));
        QCOMPARE(notices.notices[0].kind, int(mtDikkat));
    }

    void kapanisSorusu_data()
    {
        QTest::addColumn<bool>("modulSorar");
        QTest::addColumn<bool>("cevap");
        QTest::newRow("frame asks, yes") << false << true;
        QTest::newRow("frame asks, no") << false << false;
        QTest::newRow("module asks, yes") << true << true;
        QTest::newRow("module asks, no") << true << false;
    }
    void kapanisSorusu()
    {
        QFETCH(bool, modulSorar);
        QFETCH(bool, cevap);
        test::TScriptedNotices notices;
        // The scripted notices answer the single question with cevap.
        notices.answers = {cevap};
        TPencere p(TModuller::Yok);
        p.w->modulEkle(std::make_unique<TMesajModulu>());
        p.w->modulEkle(testModulu([&](IKabuk& k) {
            // An empty optional means this check has nothing to ask, and the next one is tried.
            k.kapanisSorusuEkle([] { return std::optional<bool>(); }); // nothing to ask
            k.kapanisSorusuEkle([&]() -> std::optional<bool> {
                // Also returning nullopt leaves the frame to ask its own question; either way only
                // one question is put.
                if (!modulSorar)
                    return std::nullopt;
                return OnayAl(QStringLiteral("Modülün sorusu"));
            });
        }));
        p.w->FormShow();
        const QStringList onceki = p.calisanZamanlayicilar();
        // close() returns whether the window accepted the close, which follows the answer.
        QCOMPARE(p.w->close(), cevap);
        QCOMPARE(notices.questions, QStringList{modulSorar ? QStringLiteral("Modülün sorusu")
                                                           : QStringLiteral("Programdan çıkılacak eminmisiniz?.")});
        QCOMPARE(p.w->kapanisYapildi(), cevap);
        if (cevap)
            QCOMPARE(p.calisanZamanlayicilar(true), QStringList());
        else
            QCOMPARE(p.calisanZamanlayicilar(), onceki); // refused: everything keeps running
    }

    void programCloseIkiKez()
    {
        TPencere p(TModuller::Yok);
        p.w->modulEkle(std::make_unique<TSiparisModulu>());
        p.w->modulEkle(std::make_unique<TUrunModulu>());
        p.w->modulEkle(std::make_unique<TMesajModulu>());
        int kapanis = 0;
        TYerlesimDeposu& depo = p.w->yerlesim();
        // Sets a flag in the layout store while closing down; reading the store back at the end
        // shows it was saved after this signal.
        QObject::connect(p.oturum.get(), &TOturum::kapaniyor, [&] {
            ++kapanis;
            depo.setIsaret(QStringLiteral("chkSes"), true);
        });
        p.w->FormShow();
        // Sales support plus footer, banner and activation bring the named running timers,
        // tmrAktif included, to eight.
        p.user().KullaniciTipi = 2;
        TSunucuAyarlari s;
        s.footerGoster = s.bannerBaslat = true;
        p.oturum->setSunucuAyarlari(s);
        p.w->aktiflikDegisti(true);
        QVERIFY(p.w->ProgramAktif());
        QCOMPARE(p.calisanZamanlayicilar(true).size(), 8);

        p.w->ProgramClose();
        // The second call finds the close-down done: kaniyor is not emitted again and the counter
        // stays at 1.
        p.w->ProgramClose();
        QCOMPARE(p.calisanZamanlayicilar(true), QStringList());
        QCOMPARE(kapanis, 1);
        QVERIFY(!p.w->ProgramAktif());
        p.w->aktiflikDegisti(true); // a late activation must not wake a timer
        QCOMPARE(p.calisanZamanlayicilar(true), QStringList());
        // Once closed down, close() puts no question.
        p.w->close(); // no question after the close-down
        p.w.reset();

        // A fresh store under the same name loaded from disk must hold the flag set during the
        // close-down.
        TYerlesimDeposu d(QStringLiteral("Tavlunar"));
        d.yukle();
        QVERIFY(d.isaret(QStringLiteral("chkSes")));
    }

    void aktiflikKronometresi()
    {
        TPencere p;
        QCOMPARE(p.w->aktifSure(), QStringLiteral("00:00:00"));
        p.w->aktiflikDegisti(true);
        QVERIFY(p.w->ProgramAktif());
        QVERIFY(p.bul<QTimer>("tmrAktif")->isActive());
        p.w->aktiflikDegisti(false);
        QVERIFY(!p.w->ProgramAktif());
        QVERIFY(!p.bul<QTimer>("tmrAktif")->isActive());
        // 3723000 ms is 1 h, 2 min and 3 s, shown as "01:02:03".
        QCOMPARE(TKronometre::metin(3723000), QStringLiteral("01:02:03"));
    }

    void yardimProgrami()
    {
        test::TScriptedNotices notices;
        TPencere p;
        // With no helper program in the installation folder a single warning notice names the
        // missing file.
        p.bul<QToolButton>("btnRemoteDesktop")->click();
        QCOMPARE(notices.notices.size(), 1);
        QCOMPARE(notices.notices[0].kind, int(mtDikkat));
        QVERIFY(notices.lastText().contains(QStringLiteral("DODYardim.exe")));

        // Present in the program folder: started by its full path.
        const QString yol = p.dir.filePath(QStringLiteral("DODYardim.exe"));
        const QString isaret = p.dir.filePath(QStringLiteral("basladi"));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ntouch '" + isaret.toUtf8() + "'\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        p.bul<QToolButton>("btnRemoteDesktop")->click();
        // The process starts on its own, so the check polls until the marker appears or the QTRY
        // timeout passes.
        QTRY_VERIFY(QFile::exists(isaret));
        // A successful start adds no notice: still only the first warning.
        QCOMPARE(notices.notices.size(), 1);
    }
};

// A main of its own instead of QTEST_MAIN, so the environment is set before the application is
// created.
int main(int argc, char** argv)
{
    // The per-user layout store goes to a folder of this run.
    QTemporaryDir ayarlar;
    // The per-user layout store goes into a temporary folder that lives until main returns.
    qputenv("XDG_CONFIG_HOME", ayarlar.path().toUtf8());
    QApplication app(argc, argv);
    TstMainWindow t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_mainwindow.moc"
