// The main window frame: toolbar, pages, status bar, timers, the first-showing sequence,
// the close questions and the close-down.
#include "TestSupport.h"
#include "app/Guncelleme.h"
#include "app/IniDosya.h"
#include "app/Kurulum.h"
#include "app/ProgramUser.h"
#include "app/Properties.h"
#include "app/YerlesimDeposu.h"
#include "app/frmListeMain.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace kv;

namespace {
// A main window whose install folder is a temporary directory; automatic opening is turned off
// before show, so tests that want the first-showing sequence call FormShow themselves.
struct TPencere
{
    // Declared before w, so the window is destroyed before its folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<TfrmListeMain> w;
    TPencere()
    {
        w = std::make_unique<TfrmListeMain>(std::make_unique<TKurulum>(dir.path()));
        w->setOtomatikAcilis(false);
        w->show();
    }
    // Finds a descendant by object name; null when none matches or the type differs.
    template <class T = QWidget> T* bul(const char* ad) const { return w->findChild<T*>(QLatin1String(ad)); }
    bool gorunur(const char* ad) const
    {
        QCoreApplication::processEvents(); // the toolbar lays its buttons out on the next turn
        // isVisible is false when the widget or any ancestor is hidden, so a missing name and a
        // hidden widget both give false.
        auto* b = bul(ad);
        return b && b->isVisible();
    }
    // tmrAktif follows the activation of the program, which the test platform decides.
    QStringList calisanZamanlayicilar(bool aktifDahil = false) const
    {
        QStringList out;
        // Collects active timers that have an object name and sorts them so lists compare by
        // content; unnamed timers are ignored.
        for (QTimer* t : w->findChildren<QTimer*>())
            if (t->isActive() && !t->objectName().isEmpty() &&
                (aktifDahil || t->objectName() != QLatin1String("tmrAktif")))
                out << t->objectName();
        out.sort();
        return out;
    }
};

// Update engine driven by the test: both calls answer sonuc, and each guncelle call bumps a
// counter the test owns.
class TSahteGuncelleme final : public IGuncellemeMotoru
{
  public:
    // Points at a counter in the test body, which must outlive the window that owns this engine.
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
        // Each button must exist, carry its caption (one holds a line break) and have the given
        // visibility; the last six start hidden.
        for (const auto& b : butonlar) {
            auto* btn = p.bul<QToolButton>(b.ad);
            QVERIFY2(btn, b.ad);
            QCOMPARE(btn->text(), QString::fromUtf8(b.yazi));
            QCOMPARE(p.gorunur(b.ad), b.gorunur);
        }
        // The window opens on the search page with its button checked.
        QVERIFY(p.bul<QToolButton>("btnArama")->isChecked());
        QCOMPARE(p.w->aktifSayfa(), QStringLiteral("tabArama"));
        QCOMPARE(p.bul<QToolButton>("btnVade")->toolTip(), QStringLiteral("Ortalama Vade Hesabı"));
        QCOMPARE(p.bul<QToolButton>("RzToolButton1")->toolTip(), QStringLiteral("Kısayol Tuşları"));

        // Every page exists and is laid out vertically; an unknown page name gives null.
        for (const char* s : {"tabArama", "tabSepet", "tabSiparis", "tabStok", "tabFinans", "tabKatalog",
                              "tabPlasiyer", "tabSatisDestek", "tabSanalPos"}) {
            QWidget* sayfa = p.w->sayfa(QLatin1String(s));
            QVERIFY2(sayfa && qobject_cast<QVBoxLayout*>(sayfa->layout()), s);
        }
        QVERIFY(!p.w->sayfa(QStringLiteral("tabYok")));

        auto* sb = p.bul<QStatusBar>("StBarMain");
        QVERIFY(sb);
        // Direct children only, so the five labels are the status bar's own panels; the first four
        // have fixed widths and the fifth is filled with text at once.
        const QList<QLabel*> paneller = sb->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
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
        // Intervals are in milliseconds: tmrTakipListesi is one hour, tmrBanner and tmrFooter are
        // 18 seconds.
        for (const auto& z : zamanlayicilar)
            QCOMPARE(p.bul<QTimer>(z.ad)->interval(), z.aralik);
        // Showing the window alone starts none of them.
        QCOMPARE(p.calisanZamanlayicilar(), QStringList());
        QVERIFY(p.w->windowTitle().startsWith(QStringLiteral("Divozodo Ziviravo - B2B")));
        // The representative box stays hidden until setTemsilci gives it a name.
        QVERIFY(p.gorunur("grpTemsilci") == false);
        p.w->setTemsilci(QStringLiteral("Ayşe Yılmaz"), QStringLiteral("0532"), QStringLiteral("a@b"));
        QVERIFY(p.gorunur("grpTemsilci"));
        QCOMPARE(p.bul<QLabel>("lblTemsilciAdi")->text(), QStringLiteral("Ayşe Yılmaz"));
    }

    // The same labels are driven through the IMusteriGorunum interface the window implements.
    void musteriGorunumu()
    {
        TPencere p;
        TProgramUser u;
        u.CariKodu = QStringLiteral("120.01.001");
        u.Cariisim = QStringLiteral("Çağlar Oto Yedek Parça");
        u.TerninalNo = 3;
        IMusteriGorunum& g = *p.w;
        g.musteriGoster(u);
        g.kosulGoster(QStringLiteral("K05"));
        g.temsilciGoster(QStringLiteral("Ayşe Yılmaz"), QStringLiteral("0532 000 00 00"),
                         QStringLiteral("ayse@ornek"));
        QCOMPARE(p.bul<QLabel>("lblMusteriAdi")->text(), u.Cariisim);
        const QList<QLabel*> paneller =
            p.bul<QStatusBar>("StBarMain")->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        // Each status panel shows a fixed caption followed by the value.
        QCOMPARE(paneller[0]->text(), QStringLiteral("Cari Kodu : 120.01.001"));
        QCOMPARE(paneller[1]->text(), QStringLiteral("Müşteri Ünvanı : Çağlar Oto Yedek Parça"));
        QCOMPARE(paneller[2]->text(), QStringLiteral("Terminal No: 3"));
        QCOMPARE(paneller[3]->text(), QStringLiteral("K1 : K05"));
        QVERIFY(p.gorunur("grpTemsilci"));
        QCOMPARE(p.bul<QLabel>("lblTemsilciCep")->text(), QStringLiteral("0532 000 00 00"));
    }

    void sayfalaraYerlesme()
    {
        TPencere p;
        auto* icerik = new QLabel(QStringLiteral("sepet"));
        icerik->setObjectName(QStringLiteral("sepetSayfasi"));
        // Moves the content into the page's layout, so its parent becomes the page.
        p.w->sayfayaYerlestir(QStringLiteral("tabSepet"), icerik);
        QCOMPARE(icerik->parentWidget(), p.w->sayfa(QStringLiteral("tabSepet")));
        p.bul<QToolButton>("btnSepet")->click();
        QCOMPARE(p.w->aktifSayfa(), QStringLiteral("tabSepet"));

        int sifreSoruldu = 0;
        // The comma expression counts the question and answers no; a refused password leaves the
        // basket page current with its button checked.
        p.w->finansSifreOnayi = [&] { return ++sifreSoruldu, false; };
        p.bul<QToolButton>("btnFinans")->click();
        QCOMPARE(sifreSoruldu, 1);
        QCOMPARE(p.w->aktifSayfa(), QStringLiteral("tabSepet"));
        QVERIFY(p.bul<QToolButton>("btnSepet")->isChecked());

        int istek = 0;
        // Replaces what the button does when clicked.
        p.w->setButonIsi(QStringLiteral("btnIstekSikayet"), [&] { ++istek; });
        p.bul<QToolButton>("btnIstekSikayet")->click();
        QCOMPARE(istek, 1);
    }

    // Only tip 2 shows sales support and starts tmrSiparisOnay; the plasiyer button follows
    // Plasiyermi being "E", not the type.
    void kullaniciTipi_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("plasiyer");
        QTest::addColumn<bool>("satisDestek");
        QTest::newRow("dealer") << 0 << "H" << false;
        QTest::newRow("representative") << 1 << "E" << false;
        QTest::newRow("sales support") << 2 << "E" << true;
    }
    void kullaniciTipi()
    {
        QFETCH(int, tip);
        QFETCH(QString, plasiyer);
        QFETCH(bool, satisDestek);
        TPencere p;
        p.w->programUser().KullaniciTipi = tip;
        p.w->programUser().Plasiyermi = plasiyer;
        p.w->kullaniciTipiKur();
        QCOMPARE(p.gorunur("btnSatisDestek"), satisDestek);
        QCOMPARE(p.bul<QTimer>("tmrSiparisOnay")->isActive(), satisDestek);
        QCOMPARE(p.gorunur("btnPlasiyer"), plasiyer == QLatin1String("E"));
    }

    void acilisSirasi()
    {
        test::TScriptedNotices notices;
        TPencere p;
        QStringList adimlar;
        auto& a = p.w->acilis;
        a.giris = [&] {
            adimlar << "giris";
            // Setting SifreDegismeli during login is what brings in the password-change step.
            p.w->SifreDegismeli = true;
            return true;
        };
        a.sifreDegistir = [&] { adimlar << "sifre"; };
        a.girisDuyurusu = [&] { adimlar << "duyuru"; };
        a.musteriSecimi = [&] { return adimlar << "musteri", true; }; // dealers are not asked
        a.plasiyerKarti = [&] { adimlar << "kart"; };
        a.vadeUyarisi = [&] { adimlar << "vade"; };
        a.markalariYukle = [&] { adimlar << "markalar"; };
        a.kolonAyarlari = [&] { adimlar << "kolonlar"; };
        p.w->ayarlarYuklendi.push_back([&](const TSunucuAyarlari&) { adimlar << "ayarlar"; });
        int guncelleme = 0;
        p.w->setGuncellemeMotoru(std::make_unique<TSahteGuncelleme>(&guncelleme, false));
        p.w->ayar().Versiyon = QStringLiteral(KERVAN_VERSION_STRING);

        p.w->FormShow();
        // "musteri" is absent because the default user is not a representative, and the update
        // check leaves no trace because the version matches.
        QCOMPARE(adimlar, (QStringList{"giris", "sifre", "duyuru", "kart", "ayarlar", "vade", "markalar",
                                       "kolonlar"}));
        QVERIFY(p.w->GirisYapildi);
        // FormShow starts four timers; tmrAktif is left out of the list because it follows
        // activation.
        QCOMPARE(p.calisanZamanlayicilar(),
                 (QStringList{"tmrReklam", "tmrReklam2", "tmrTakipListesi", "tmrYuruyenYazi"}));
        QCOMPARE(p.bul<QTimer>("tmrReklam2")->interval(), 30000); // MessageTime 0
        // The alarm sound is WAV data, which begins with a RIFF header.
        QVERIFY(p.w->alarmSesi().startsWith("RIFF"));
        // Same version, so the update engine is not asked.
        QCOMPARE(guncelleme, 0);
        QVERIFY(notices.questions.isEmpty());
        QVERIFY(!p.w->kapanisYapildi());
    }

    // Both rows stop the sequence early: a refused login, or a representative who picks no
    // customer.
    void acilisErkenBiter_data()
    {
        QTest::addColumn<bool>("girisYapildi");
        QTest::newRow("login cancelled") << false;
        QTest::newRow("representative chose no customer") << true;
    }
    void acilisErkenBiter()
    {
        QFETCH(bool, girisYapildi);
        test::TScriptedNotices notices;
        TPencere p;
        bool sonrakiAdim = false;
        // Marking the user a representative makes customer selection run whenever login succeeds.
        p.w->acilis.giris = [&] {
            p.w->programUser().Plasiyermi = QStringLiteral("E");
            return girisYapildi;
        };
        p.w->acilis.musteriSecimi = [] { return false; };
        p.w->acilis.plasiyerKarti = [&] { sonrakiAdim = true; };
        p.w->FormShow();
        QVERIFY(!sonrakiAdim);
        // Stopping early closes the program down and hides the window.
        QVERIFY(p.w->kapanisYapildi());
        QVERIFY(!p.w->isVisible());
        QVERIFY(notices.questions.isEmpty()); // no close questions on this way out
        // Nothing is left running, tmrAktif included.
        QCOMPARE(p.calisanZamanlayicilar(true), QStringList());
    }

    // The engine is asked only when the stored version differs from the build's, and an empty
    // version counts as different; a started installer closes the program down.
    void guncellemeKontrolu_data()
    {
        QTest::addColumn<QString>("versiyon");
        QTest::addColumn<bool>("guncellendi");
        QTest::addColumn<int>("cagri");
        QTest::newRow("same version") << QStringLiteral(KERVAN_VERSION_STRING) << false << 0;
        QTest::newRow("empty version") << QString() << false << 1;
        QTest::newRow("other version, installer started") << "1.0.0.9" << true << 1;
    }
    void guncellemeKontrolu()
    {
        QFETCH(QString, versiyon);
        QFETCH(bool, guncellendi);
        QFETCH(int, cagri);
        TPencere p;
        int sayac = 0;
        p.w->setGuncellemeMotoru(std::make_unique<TSahteGuncelleme>(&sayac, guncellendi));
        p.w->ayar().Versiyon = versiyon;
        p.w->FormShow();
        QCOMPARE(sayac, cagri);
        QCOMPARE(p.w->kapanisYapildi(), guncellendi);
    }

    // ayarlariUygula shows the flagged panels, runs the banner and footer handlers once at once,
    // takes the banner interval and starts both timers.
    void sunucuAyarlariPencereye()
    {
        TPencere p;
        int banner = 0, footer = 0;
        p.w->tikler.banner = [&] { ++banner; };
        p.w->tikler.footer = [&] { ++footer; };
        TSunucuAyarlari s;
        s.musteriAdiGoster = true;
        s.footerGoster = true;
        s.bannerBaslat = true;
        s.bannerAraligi = 7000;
        p.w->ayarlariUygula(s);
        QVERIFY(p.gorunur("pnlMusteriAdi"));
        QVERIFY(p.gorunur("pnlFooter"));
        // ledHaber stays hidden with these settings.
        QVERIFY(!p.gorunur("ledHaber"));
        QCOMPARE(banner, 1); // each handler runs once at once
        QCOMPARE(footer, 1);
        QCOMPARE(p.bul<QTimer>("tmrBanner")->interval(), 7000);
        QCOMPARE(p.calisanZamanlayicilar(), (QStringList{"tmrBanner", "tmrFooter"}));
    }

    // Settings are read from tb_ayarlar during FormShow: BANNER_SURE 5 becomes 5000 ms on
    // tmrFooter, the 'E' lower banner runs tmrFooter, the 'H' upper one leaves tmrBanner stopped,
    // and SANALPOS_ISACTIVE 1 shows the payment button.
    void ayarlarVeritabanindan()
    {
        test::TTestVeritabani t(200);
        t.db().calistir(
            QStringLiteral("update tb_ayarlar set ALTBANNER = 'E', BANNER_SURE = 5, MUSTERIISIM = 'E', "
                           "USTBANNER = 'H', SANALPOS_ISACTIVE = 1, MESAJ_GOSSIK = 2"));
        TPencere p;
        // The company connection must be set before FormShow so the table is read.
        p.w->setSirketBaglanti(&t.db());
        QVERIFY(p.w->stok());
        p.w->ayar().Versiyon = QStringLiteral("boş kalmasın"); // filled from the table below
        p.w->FormShow();
        QVERIFY(p.w->sunucuAyarlari().satirVar);
        QVERIFY(p.gorunur("pnlMusteriAdi"));
        QVERIFY(p.gorunur("pnlFooter"));
        QVERIFY(p.gorunur("btnSanalPos"));
        QCOMPARE(p.bul<QTimer>("tmrFooter")->interval(), 5000);
        QVERIFY(p.bul<QTimer>("tmrFooter")->isActive());
        QVERIFY(!p.bul<QTimer>("tmrBanner")->isActive());
        // MESAJ_GOSSIK 2 gives 2 * 60000 + 30000 = 150000 ms, where a setting of 0 gave 30000 in
        // acilisSirasi.
        QCOMPARE(p.bul<QTimer>("tmrReklam2")->interval(), 2 * 60000 + 30000);
        // Stops the timers the settings started.
        p.w->ProgramClose();
    }

    // A second copy brings the window back from minimized and shows one warning.
    void ikinciKopya()
    {
        test::TScriptedNotices notices;
        TPencere p;
        p.w->showMinimized();
        p.w->ikinciKopyaBasladi();
        QVERIFY(!p.w->isMinimized());
        QCOMPARE(notices.notices.size(), 1);
        QCOMPARE(notices.lastText(), QStringLiteral("Program zaten çalışıyor"));
        QCOMPARE(notices.notices[0].kind, int(mtDikkat));
    }

    void kapanisSorusu_data()
    {
        QTest::addColumn<bool>("sepetDolu");
        QTest::addColumn<bool>("cevap");
        QTest::newRow("empty basket, yes") << false << true;
        QTest::newRow("empty basket, no") << false << false;
        QTest::newRow("basket with lines, yes") << true << true;
        QTest::newRow("basket with lines, no") << true << false;
    }
    void kapanisSorusu()
    {
        QFETCH(bool, sepetDolu);
        QFETCH(bool, cevap);
        test::TScriptedNotices notices;
        // The one scripted answer is given to the close question.
        notices.answers = {cevap};
        TPencere p;
        p.w->FormShow();
        p.w->sepetDoluMu = [&] { return sepetDolu; };
        // Snapshot taken before closing, to show that a refused close changes nothing.
        const QStringList onceki = p.calisanZamanlayicilar();
        // close reports whether the window accepted the close, which here is the answer given.
        QCOMPARE(p.w->close(), cevap);
        // Which question is asked depends on whether the basket holds lines.
        QCOMPARE(notices.questions,
                 QStringList{sepetDolu
                                 ? QStringLiteral(
                                       "Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")
                                 : QStringLiteral("Programdan çıkılacak eminmisiniz?.")});
        QCOMPARE(p.w->kapanisYapildi(), cevap);
        if (cevap) {
            // A confirmed close stops every timer, tmrAktif included.
            QCOMPARE(p.calisanZamanlayicilar(true), QStringList());
        } else {
            QCOMPARE(p.calisanZamanlayicilar(), onceki); // refused: everything keeps running
            // After a refusal with a full basket the basket page is shown; otherwise the search
            // page stays.
            QCOMPARE(p.w->aktifSayfa(), sepetDolu ? QStringLiteral("tabSepet") : QStringLiteral("tabArama"));
        }
    }

    // Starts all eight named timers (four from FormShow, tmrSiparisOnay for type 2, tmrBanner and
    // tmrFooter from the settings, tmrAktif from activation), then closes down twice.
    void programCloseIkiKez()
    {
        TPencere p;
        int veriModulu = 0, kayit = 0;
        p.w->veriModuluKapat = [&] { ++veriModulu; };
        // The saver writes chkSes = true, which is read back from the store at the end.
        p.w->yerlesimKaydet.push_back([&](TYerlesimDeposu& d) {
            ++kayit;
            d.setIsaret(QStringLiteral("chkSes"), true);
        });
        p.w->FormShow();
        p.w->programUser().KullaniciTipi = 2;
        p.w->kullaniciTipiKur();
        TSunucuAyarlari s;
        s.footerGoster = s.bannerBaslat = true;
        p.w->ayarlariUygula(s);
        p.w->aktiflikDegisti(true);
        QVERIFY(p.w->ProgramAktif());
        QCOMPARE(p.calisanZamanlayicilar(true).size(), 8);

        p.w->ProgramClose();
        // The second close-down adds nothing: the data module is closed once and the layout is
        // saved once.
        p.w->ProgramClose();
        QCOMPARE(p.calisanZamanlayicilar(true), QStringList());
        QCOMPARE(veriModulu, 1);
        QCOMPARE(kayit, 1);
        QVERIFY(!p.w->ProgramAktif());
        p.w->aktiflikDegisti(true); // a late activation must not wake a timer
        QCOMPARE(p.calisanZamanlayicilar(true), QStringList());
        p.w->close(); // no question after the close-down
        // Destroys the window before the store is read back.
        p.w.reset();

        // Reads the store from the run's folder set in main; the mark written at close-down must
        // be there.
        TYerlesimDeposu d(QStringLiteral("Tavlunar"));
        d.yukle();
        QVERIFY(d.isaret(QStringLiteral("chkSes")));
    }

    // The active-time stopwatch starts at zero, and tmrAktif runs only while the program is
    // active.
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
        // 3723000 ms is 1 h 2 min 3 s, shown as 01:02:03.
        QCOMPARE(TKronometre::metin(3723000), QStringLiteral("01:02:03"));
    }

    void yardimProgrami()
    {
        test::TScriptedNotices notices;
        TPencere p;
        // With no helper in the program folder, the click gives one warning naming the file.
        p.bul<QToolButton>("btnRemoteDesktop")->click();
        QCOMPARE(notices.notices.size(), 1);
        QCOMPARE(notices.notices[0].kind, int(mtDikkat));
        QVERIFY(notices.lastText().contains(QStringLiteral("DODYardim.exe")));

        // Present in the program folder: started by its full path.
        const QString yol = p.dir.filePath(QStringLiteral("DODYardim.exe"));
        // Marker file the script creates when it runs.
        const QString isaret = p.dir.filePath(QStringLiteral("basladi"));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A shell script under the helper's name; creating the marker shows that it was started.
        f.write("#!/bin/sh\ntouch '" + isaret.toUtf8() + "'\n");
        f.close();
        // Made executable for its owner so it can be started.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        p.bul<QToolButton>("btnRemoteDesktop")->click();
        // QTRY_VERIFY keeps polling, since the started process finishes in its own time.
        QTRY_VERIFY(QFile::exists(isaret));
        // A successful start adds no notice.
        QCOMPARE(notices.notices.size(), 1);
    }
};

int main(int argc, char** argv)
{
    // The per-user layout store goes to a folder of this run.
    QTemporaryDir ayarlar;
    // Set before QApplication exists so the per-user layout store resolves under this run's
    // folder; ayarlar is declared first, so it outlives app.
    qputenv("XDG_CONFIG_HOME", ayarlar.path().toUtf8());
    QApplication app(argc, argv);
    TstMainWindow t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_mainwindow.moc"
