// The login dialog and the login check on the embedded database.
#include "TestSupport.h"
#include "signin/GirisEkrani.h"
#include "core/Kurulum.h"
#include "signin/ui/GirisModulu.h"
#include "signin/LoginKontrol.h"
#include "signin/SigninSql.h"
#include "core/IniDosya.h"
#include "core/MetinKodu.h"
#include "core/SifreOzet.h"
#include "signin/ui/frmGirisEkrani.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDir>
#include <QtTest>

using namespace kv;

namespace {
// The dealer code the login and order tests type in. The "broken definitions" row below repeats
// this same code inside its update statement, so a change here must be made there as well.
const QString kBayi = QStringLiteral("120.01.001");

// One workstation: its settings folder, the user, the login logic and the dialog's logic.
// The operating system's key store, kept in memory; "engel" set makes it one that is missing.
struct TBellekKasasi : ISifreKasasi
{
    // When this is non-empty, engel() returns it and the dialog treats the key store as missing.
    // noKeyStoreNothingRemembered sets it to the system store's own text, so the notice it expects
    // matches.
    QString engelMetni;
    // The password as last written by the dialog. Tests read it directly to see what was
    // remembered or forgotten.
    QString sakli;
    QString engel() override { return engelMetni; }
    QString oku() override { return sakli; }
    // Every write succeeds and replaces the previous value, so only the last remembered password
    // is kept.
    bool yaz(const QString& sifre) override
    {
        sakli = sifre;
        return true;
    }
    // Forgetting leaves an empty string, which rememberedEntries and noKeyStoreNothingRemembered
    // check for.
    void sil() override { sakli.clear(); }
};

// Holds a reference to the test database, so a station must not outlive the TTestVeritabani it was
// built from.
struct TIstasyon
{
    test::TTestVeritabani& t;
    // A fresh folder per station that is removed with it. Ayarlar.ini is written here in the
    // constructor and read back by rememberedEntries and the IniOku checks.
    QTemporaryDir klasor;
    std::unique_ptr<TKurulum> kurulum;
    std::unique_ptr<TIniGirisDeposu> depo;
    // Declared before login because login is built from a reference to it. Members are initialised
    // in declaration order, so user already exists when login takes it.
    TProgramUser user;
    TLoginKontrol login;
    std::unique_ptr<TGirisEkrani> giris;
    TBellekKasasi kasa;
    // The customer codes handed to musteriYukle, in call order. Dealer logins are expected to add
    // their own code; representative logins add none.
    QStringList yuklenen;

    // sekli equal to gsPlasiyer writes GirisModu=Plasiyer, and any other value writes Bayi. ekAyar
    // is appended raw after the TerminalNo line, so extra settings must bring their own line ends.
    TIstasyon(test::TTestVeritabani& vt, int sekli, const QString& ekAyar = {})
        : t(vt), login(vt.db(), user)
    {
        // The open result is not checked, so a failed write only shows up later as a wrong
        // TGirisKurulumu.
        QFile ini(klasor.filePath(QStringLiteral("Ayarlar.ini")));
        ini.open(QIODevice::WriteOnly);
        // The test installation's own program key: the remembered password is enciphered with it.
        ini.write(QStringLiteral("[Kurulum]\r\nProgramAnahtari=%1\r\n").arg(MetinKodla(QStringLiteral("test-anahtari-42"))).toUtf8());
        // TerminalNo=1 is what threeWrongThenRight expects in user.TerninalNo. IlkSifre=0000 is
        // the password that initialPasswordAsksForAChange expects to ask for a change.
        ini.write(QStringLiteral("IlkSifre=0000\r\nTerminalNo=1\r\nGirisModu=%1\r\n%2")
                      .arg(sekli == gsPlasiyer ? QStringLiteral("Plasiyer") : QStringLiteral("Bayi"), ekAyar)
                      .toUtf8());
        ini.close();
        // Built only after the file is closed, so TKurulum and everything read through it see the
        // settings written above.
        kurulum = std::make_unique<TKurulum>(klasor.path());
        depo = std::make_unique<TIniGirisDeposu>(*kurulum);
        // The terminal number is copied into user before any login, because the connection
        // callback below passes it to UygulamaAdi.
        const TGirisKurulumu k = TGirisKurulumu::oku(*kurulum);
        user.TerninalNo = k.terminalNo;
        giris = std::make_unique<TGirisEkrani>(login, *depo, k, &kasa);
        // Every login on this station is pointed at the test database file, whatever the code. The
        // second argument is ignored. Tests that need another target replace this callback after
        // construction.
        giris->baglanti = [this](const QString& kod, bool) {
            TLoginBaglanti b;
            b.baglanti.dosya = t.dosya();
            b.baglanti.applicationName = UygulamaAdi(kod, user.TerninalNo);
            return b;
        };
        // Records the code instead of loading a customer, so dialog tests do not depend on the
        // customer tables. customerLoadFailureThenCancelEnds replaces it with one that throws.
        giris->musteriYukle = [this](const QString& kod, int) { yuklenen << kod; };
    }
};

// Looks the box up by object name. Callers use the result directly, so the named box must exist in
// the dialog.
QLineEdit* kutu(QWidget& w, const char* ad) { return w.findChild<QLineEdit*>(QString::fromLatin1(ad)); }

// Fills both boxes and clicks btnEvet, the same path a user takes. After the click the dialog may
// already be hidden, which callers then check.
void gir(TfrmGirisEkrani& d, const QString& kod, const QString& sifre)
{
    kutu(d, "edtKullaniciKodu")->setText(kod);
    kutu(d, "edtKullaniciSifre")->setText(sifre);
    d.findChild<QPushButton*>(QStringLiteral("btnEvet"))->click();
}
} // namespace

class TstLogin : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the workstation mode, the typed code and password, an optional statement run
    // on the database first, the expected result code, and whether the dialog stays open and
    // whether the program must end.
    void resultCodesThroughTheDialog_data()
    {
        QTest::addColumn<int>("sekli");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("bozuk"); // statement that breaks the account's definitions
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<bool>("acikKalir");
        QTest::addColumn<bool>("biter");
        // In these rows only a wrong password keeps the dialog open. Every other non-zero result
        // closes it and ends the program.
        QTest::newRow("dealer right") << int(gsBayi) << kBayi << "1234" << "" << 0 << false << false;
        QTest::newRow("dealer wrong") << int(gsBayi) << kBayi << "12345" << "" << 7 << true << false;
        QTest::newRow("representative right") << int(gsPlasiyer) << "PLS01" << "1234" << "" << 0 << false << false;
        QTest::newRow("representative wrong") << int(gsPlasiyer) << "PLS01" << "4321" << "" << 7 << true << false;
        // Blanking kosul_kodu for the dealer's own account makes an otherwise correct login return
        // 2.
        QTest::newRow("broken definitions")
            << int(gsBayi) << kBayi << "1234" << "update tb_carisabit set kosul_kodu='' where cari_kod='120.01.001'"
            << 2 << false << true;
        QTest::newRow("no row") << int(gsBayi) << "YOK.999" << "1234" << "" << 8 << false << true;
        // An empty code in representative mode is expected to give the same 8 as an unknown dealer
        // code.
        QTest::newRow("empty code") << int(gsPlasiyer) << "" << "" << "" << 8 << false << true;
    }
    void resultCodesThroughTheDialog()
    {
        QFETCH(int, sekli);
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(QString, bozuk);
        QFETCH(int, sonuc);
        QFETCH(bool, acikKalir);
        QFETCH(bool, biter);
        test::TTestVeritabani t(200);
        // The breaking statement runs before the station and dialog are built, so the login query
        // already sees the damaged account.
        if (!bozuk.isEmpty())
            t.db().calistir(bozuk);
        test::TScriptedNotices n;
        TIstasyon ist(t, sekli);
        TfrmGirisEkrani d(*ist.giris);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        gir(d, kod, sifre);

        // sonSonuc is the code the logic kept from the last attempt, compared here to the code the
        // row expects.
        QCOMPARE(ist.giris->sonSonuc, sonuc);
        QCOMPARE(d.isVisible(), acikKalir);
        // Even a successful login posts a notice, and its text is whatever TGirisEkrani::mesaj
        // gives for that code.
        QCOMPARE(n.lastText(), TGirisEkrani::mesaj(sonuc));
        if (sonuc != 0)
            QCOMPARE(n.notices.last().kind, int(mtDikkat));
        QCOMPARE(d.GirisYapildi(), sonuc == 0);
        // Once the dialog has closed, the program must end exactly when the result was not 0.
        if (!acikKalir)
            QCOMPARE(d.programBitmeli(), sonuc != 0);
        if (biter)
            QVERIFY(d.programBitmeli());
        // A refused attempt keeps both entries, so the user only corrects what was wrong.
        if (acikKalir) { // the entries stay as typed
            QCOMPARE(kutu(d, "edtKullaniciKodu")->text(), kod);
            QCOMPARE(kutu(d, "edtKullaniciSifre")->text(), sifre);
        }
        if (sonuc == 0) {
            QCOMPARE(ist.user.KullaniciKodu, kod);
            // Only a dealer login loads a customer. A representative leaves yuklenen empty and
            // chooses a customer later.
            QCOMPARE(ist.yuklenen, sekli == gsBayi ? QStringList{kod} : QStringList{});
            QCOMPARE(ist.user.Plasiyermi, sekli == gsPlasiyer ? QStringLiteral("E") : QStringLiteral("H"));
        }
    }

    // A server-engine connection whose service port check fails must stop before any database is
    // opened.
    void unreachableServerHostTriesNoDatabase()
    {
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        TIstasyon ist(t, gsBayi);
        int sorulan = 0;
        // Replaces the port probe with one that counts calls and always fails, so no network is
        // touched.
        ist.login.portKontrol = [&](const QString&, int) { ++sorulan; return false; };
        ist.giris->baglanti = [](const QString&, bool) {
            TLoginBaglanti b;
            b.baglanti.motor = TMotor::SqlServer;
            b.baglanti.server = QStringLiteral("192.0.2.1");
            b.servisHost = b.baglanti.server;
            b.servisPort = 2500;
            return b;
        };
        TfrmGirisEkrani d(*ist.giris);
        d.show();
        gir(d, kBayi, QStringLiteral("1234"));
        // One probe, result gsSunucuYok, and the test database engine still Sqlite together show
        // the login never switched the connection to the server.
        QCOMPARE(ist.giris->sonSonuc, int(gsSunucuYok));
        QCOMPARE(sorulan, 1);
        QCOMPARE(t.db().ayar().motor, TMotor::Sqlite); // never pointed at the server
        QCOMPARE(n.lastText(), TGirisEkrani::mesaj(gsSunucuYok));
        // Unlike an unopenable file, an unreachable server closes the dialog and ends the program.
        QVERIFY(!d.isVisible());
        QVERIFY(d.programBitmeli());
    }

    // A database file under folders that do not exist cannot be opened. The result is
    // gsBaglantiYok, and the dialog stays open for another try.
    void unopenableDatabaseKeepsTheDialog()
    {
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        TIstasyon ist(t, gsBayi);
        ist.giris->baglanti = [&](const QString&, bool) {
            TLoginBaglanti b;
            b.baglanti.dosya = ist.klasor.filePath(QStringLiteral("yok/olmayan/klasor/kervan.db"));
            return b;
        };
        TfrmGirisEkrani d(*ist.giris);
        d.show();
        gir(d, kBayi, QStringLiteral("1234"));
        QCOMPARE(ist.giris->sonSonuc, int(gsBaglantiYok));
        // Which file, once.
        QCOMPARE(n.lastText(), TGirisEkrani::mesaj(gsBaglantiYok) + QStringLiteral("\nŞirket veritabanı dosyası açılamadı: ") +
                                   QDir::toNativeSeparators(ist.klasor.filePath(QStringLiteral("yok/olmayan/klasor/kervan.db"))));
        QVERIFY(d.isVisible());
    }

    // Three wrong passwords post three notices and leave the customer restriction empty. The right
    // fourth attempt adds no notice, closes the dialog, fills one restriction row and keeps the
    // terminal number from the settings.
    void threeWrongThenRight()
    {
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        TIstasyon ist(t, gsPlasiyer);
        TfrmGirisEkrani d(*ist.giris);
        d.show();
        for (int i = 0; i < 3; ++i) {
            gir(d, QStringLiteral("PLS01"), QStringLiteral("yanlış"));
            QVERIFY(d.isVisible());
            QVERIFY(ist.user.PlasiyerCariKisit.isEmpty());
        }
        QCOMPARE(n.notices.size(), 3);
        gir(d, QStringLiteral("PLS01"), QStringLiteral("1234"));
        QVERIFY(!d.isVisible());
        QVERIFY(d.GirisYapildi());
        QCOMPARE(n.notices.size(), 3);
        QCOMPARE(ist.user.PlasiyerCariKisit.size(), 1);
        QCOMPARE(ist.user.TerninalNo, 1);
    }

    // Calls the login logic directly on one TProgramUser. A successful DESTEK login fills type 2
    // and a restriction, and a failed PLS01 attempt afterwards must reset every one of those
    // fields, not leave the earlier user's values.
    void failedAttemptLeavesNothingOfAnotherRepresentative()
    {
        test::TTestVeritabani t(200);
        TProgramUser u;
        TLoginKontrol login(t.db(), u);
        TLoginBaglanti b;
        b.baglanti.dosya = t.dosya();
        QCOMPARE(login.KullaniciGirisTest(b, QStringLiteral("DESTEK"), QStringLiteral("1234"), false, gsPlasiyer), 0);
        QCOMPARE(u.KullaniciTipi, 2);
        QCOMPARE(u.PlasiyerCariKisit.size(), 1);

        QCOMPARE(login.KullaniciGirisTest(b, QStringLiteral("PLS01"), QStringLiteral("yanlış"), false, gsPlasiyer), 7);
        QVERIFY(u.PlasiyerCariKisit.isEmpty());
        QVERIFY(u.TicarisetUser.isEmpty());
        QVERIFY(u.TicarisetPassword.isEmpty());
        QVERIFY(u.PlasiyerKodu.isEmpty());
        QVERIFY(!u.plasiyerMi());
        QCOMPARE(u.KullaniciTipi, 0);
    }

    // metinCoz is replaced by a marker-prefixing function, so the check shows the ERP password
    // stored in the user went through it.
    void erpPasswordIsDecodedOnSuccess()
    {
        test::TTestVeritabani t(200);
        TProgramUser u;
        TLoginKontrol login(t.db(), u);
        login.metinCoz = [](const QString& s) { return QStringLiteral("çözülmüş:") + s; };
        TLoginBaglanti b;
        b.baglanti.dosya = t.dosya();
        QCOMPARE(login.KullaniciGirisTest(b, QStringLiteral("PLS01"), QStringLiteral("1234"), false, gsPlasiyer), 0);
        QVERIFY(u.TicarisetPassword.startsWith(QStringLiteral("çözülmüş:")));
        QVERIFY(!u.TicarisetUser.isEmpty());
    }

    // An empty stored password, or a missing typed one, never lets anybody in.
    void passwordMustBeSetAndEqual_data()
    {
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<QString>("kayitli");
        QTest::addColumn<QVariant>("girilen");
        QTest::addColumn<int>("sonuc");
        // The digest of "1234", which every row below stores as the saved password.
        const QString ozet = SifreOzet(QStringLiteral("1234"));
        // For both a representative and a dealer: the same digest gives 0, another digest gives 7,
        // and a NULL typed value gives 7.
        for (bool pls : {true, false}) {
            const char* k = pls ? "pls " : "cari ";
            QTest::newRow(QByteArray(k).append("equal")) << pls << ozet << QVariant(ozet) << 0;
            QTest::newRow(QByteArray(k).append("other")) << pls << ozet << QVariant(SifreOzet(QStringLiteral("x"))) << 7;
            QTest::newRow(QByteArray(k).append("typed NULL")) << pls << ozet << QVariant() << 7;
        }
        // These rows hold the representative's stored password empty. No typed value, not even the
        // digest of an empty string, may then give 0.
        QTest::newRow("pls stored empty, typed empty") << true << QString() << QVariant(QString()) << 7;
        QTest::newRow("pls stored empty, typed digest of empty")
            << true << QString() << QVariant(SifreOzet(QString())) << 7;
        QTest::newRow("pls stored empty, typed NULL") << true << QString() << QVariant() << 7;
    }
    // Bypasses the dialog. It writes the stored password directly into the account row, then runs
    // the login statement with named parameters.
    void passwordMustBeSetAndEqual()
    {
        QFETCH(bool, plasiyer);
        QFETCH(QString, kayitli);
        QFETCH(QVariant, girilen);
        QFETCH(int, sonuc);
        test::TTestVeritabani t(200);
        const QString kod = plasiyer ? QStringLiteral("PLS01") : kBayi;
        // The stored value is bound as a parameter, so an empty QString reaches the table as an
        // empty stored password.
        t.db().calistir(plasiyer ? QStringLiteral("update tb_plasiyer set sifre=:s where plasiyer_giris_kodu=:k")
                                 : QStringLiteral("update tb_carisabit set sifre1=:s where cari_kod=:k"),
                        {{QStringLiteral("s"), kayitli}, {QStringLiteral("k"), kod}});
        const TSonuc r = t.db().sorgu(SigninSql::loginKontrol(), {{QStringLiteral("GIRISKODU"), kod},
                                                                  {QStringLiteral("PASS"), girilen},
                                                                  {QStringLiteral("TERMINALNO"), 1},
                                                                  {QStringLiteral("ISPLASIYER"), plasiyer},
                                                                  {QStringLiteral("ISKONTROL"), false}});
        // The statement is expected to return exactly one row for an existing account, whatever
        // the password.
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.integer(QStringLiteral("SONUC")), sonuc);
        if (sonuc != 0)
            QVERIFY(r.text(QStringLiteral("NETSISFIFRE")).isEmpty());
    }

    // The ERP password leaves the server only with an accepted login.
    void erpPasswordOnlyOnSuccess()
    {
        // Stores a fixed text in the ERP password column, then logs in with a right and a wrong
        // password. The right one must return the same text unchanged and the wrong one an empty
        // field.
        test::TTestVeritabani t(200);
        t.db().calistir(QStringLiteral("update tb_plasiyer set NETSISFIFRE='R0laWQ==' where plasiyer_giris_kodu='PLS01'"));
        auto giris = [&](const QString& sifre) {
            return t.db().sorgu(SigninSql::loginKontrol(), {{QStringLiteral("GIRISKODU"), QStringLiteral("PLS01")},
                                                            {QStringLiteral("PASS"), SifreOzet(sifre)},
                                                            {QStringLiteral("TERMINALNO"), 1},
                                                            {QStringLiteral("ISPLASIYER"), true},
                                                            {QStringLiteral("ISKONTROL"), false}});
        };
        const TSonuc dogru = giris(QStringLiteral("1234"));
        QCOMPARE(dogru.integer(QStringLiteral("SONUC")), 0);
        QCOMPARE(dogru.text(QStringLiteral("NETSISFIFRE")), QStringLiteral("R0laWQ=="));
        const TSonuc yanlis = giris(QStringLiteral("yanlış"));
        QCOMPARE(yanlis.integer(QStringLiteral("SONUC")), 7);
        QVERIFY(yanlis.text(QStringLiteral("NETSISFIFRE")).isEmpty());
    }

    // Only a password equal to IlkSifre from the station's settings, here "0000", asks for a
    // change.
    void initialPasswordAsksForAChange_data()
    {
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<bool>("degismeli");
        QTest::newRow("initial") << "0000" << true;
        QTest::newRow("other") << "1234" << false;
    }
    void initialPasswordAsksForAChange()
    {
        QFETCH(QString, sifre);
        QFETCH(bool, degismeli);
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        // The account's stored digest is set to the password being tested, so both rows log in
        // successfully and differ only in SifreDegismeli.
        t.db().calistir(QStringLiteral("update tb_carisabit set sifre1=:s where cari_kod=:k"),
                        {{QStringLiteral("s"), SifreOzet(sifre)}, {QStringLiteral("k"), kBayi}});
        TIstasyon ist(t, gsBayi);
        TfrmGirisEkrani d(*ist.giris);
        d.show();
        gir(d, kBayi, sifre);
        QVERIFY(d.GirisYapildi());
        QCOMPARE(d.SifreDegismeli(), degismeli);
    }

    // Ticks both boxes and cancels. The dialog is destroyed at the end of the block, before the
    // settings file is read back.
    void rememberedEntries()
    {
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        const QString sifre = QStringLiteral("şİfre-ığü");
        TIstasyon ist(t, gsPlasiyer);
        {
            TfrmGirisEkrani d(*ist.giris);
            d.show();
            kutu(d, "edtKullaniciKodu")->setText(QStringLiteral("PLS01"));
            kutu(d, "edtKullaniciSifre")->setText(sifre);
            d.findChild<QCheckBox*>(QStringLiteral("chkSifre"))->setChecked(true);
            d.findChild<QCheckBox*>(QStringLiteral("chkLocal"))->setChecked(true);
            d.findChild<QPushButton*>(QStringLiteral("btnHayir"))->click(); // "Vazgeç" still writes them
            QVERIFY(!d.isVisible());
            QVERIFY(d.programBitmeli());
        }
        QFile ini(ist.klasor.filePath(QStringLiteral("Ayarlar.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QString icerik = QString::fromUtf8(ini.readAll());
        // A ticked box is written as -1.
        QVERIFY(icerik.contains(QStringLiteral("PassChk=-1")));
        QVERIFY(icerik.contains(QStringLiteral("local=-1")));
        // Neither the plain password nor its Base64 UTF-8 form may appear in the file.
        QVERIFY(!icerik.contains(sifre));
        QVERIFY(!icerik.contains(QString::fromLatin1(sifre.toUtf8().toBase64())));
        // The password is in the key store, not beside the key that would decipher it.
        QCOMPARE(ist.kasa.sakli, sifre);
        // A Pass= key may exist only with an empty value.
        QVERIFY(!icerik.contains(QRegularExpression(QStringLiteral("Pass=\\S"))));
        // Only a successful login remembers the code.
        QVERIFY(!icerik.contains(QStringLiteral("bayi_kodu=PLS01")));

        // A new dialog on the same station refills the password from the key store and shows
        // chkLocal, because this is a representative station.
        TfrmGirisEkrani tekrar(*ist.giris);
        QCOMPARE(kutu(tekrar, "edtKullaniciSifre")->text(), sifre);
        QVERIFY(tekrar.findChild<QCheckBox*>(QStringLiteral("chkLocal"))->isChecked());
        QVERIFY(!tekrar.findChild<QCheckBox*>(QStringLiteral("chkLocal"))->isHidden());

        // Unticked: the password is forgotten.
        tekrar.findChild<QCheckBox*>(QStringLiteral("chkSifre"))->setChecked(false);
        // Unticking and closing removes the password from the store, so the next dialog starts
        // with an empty box.
        tekrar.close();
        TfrmGirisEkrani son(*ist.giris);
        QVERIFY(kutu(son, "edtKullaniciSifre")->text().isEmpty());
        QVERIFY(ist.kasa.sakli.isEmpty());
    }

    void noKeyStoreNothingRemembered()
    {
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        TIstasyon ist(t, gsBayi);
        // With this text set, the in-memory store behaves as a missing one.
        ist.kasa.engelMetni = TSistemSifreKasasi::kasaYokMetni();
        // A password an older version kept enciphered in the settings file is dropped, not used.
        IniYaz(ist.kurulum->iniDosyasi(), QStringLiteral("Giris"), QStringLiteral("PassChk"), QStringLiteral("-1"));
        IniYaz(ist.kurulum->iniDosyasi(), QStringLiteral("Giris"), QStringLiteral("Pass"),
               ist.kurulum->sifrele(QStringLiteral("eski-sifre")));
        {
            TfrmGirisEkrani d(*ist.giris);
            d.show();
            QVERIFY(kutu(d, "edtKullaniciSifre")->text().isEmpty());
            auto* hatirla = d.findChild<QCheckBox*>(QStringLiteral("chkSifre"));
            QVERIFY(!hatirla->isChecked());
            hatirla->setChecked(true); // says why and stays unticked
            QVERIFY(!hatirla->isChecked());
            QCOMPARE(n.lastText(), TSistemSifreKasasi::kasaYokMetni());
            kutu(d, "edtKullaniciSifre")->setText(QStringLiteral("yeni"));
            d.close();
        }
        QString pass, isaret;
        IniOku(ist.kurulum->iniDosyasi(), QStringLiteral("Giris"), QStringLiteral("Pass"), pass, {});
        IniOku(ist.kurulum->iniDosyasi(), QStringLiteral("Giris"), QStringLiteral("PassChk"), isaret, {});
        QVERIFY(pass.isEmpty());
        QCOMPARE(isaret, QStringLiteral("0"));
        QVERIFY(ist.kasa.sakli.isEmpty());
    }

    // With a working store, just building the dialog deciphers the old password into the box,
    // moves it to the store and empties Pass in the settings file.
    void olderPasswordMovesToTheKeyStore()
    {
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        TIstasyon ist(t, gsBayi);
        IniYaz(ist.kurulum->iniDosyasi(), QStringLiteral("Giris"), QStringLiteral("PassChk"), QStringLiteral("-1"));
        IniYaz(ist.kurulum->iniDosyasi(), QStringLiteral("Giris"), QStringLiteral("Pass"),
               ist.kurulum->sifrele(QStringLiteral("eski-şifre")));
        TfrmGirisEkrani d(*ist.giris);
        QCOMPARE(kutu(d, "edtKullaniciSifre")->text(), QStringLiteral("eski-şifre"));
        QCOMPARE(ist.kasa.sakli, QStringLiteral("eski-şifre"));
        QString pass;
        IniOku(ist.kurulum->iniDosyasi(), QStringLiteral("Giris"), QStringLiteral("Pass"), pass, {});
        QVERIFY(pass.isEmpty());
    }

    // Here no key store runs (no session bus): the real one says so at once instead of keeping
    // the password somewhere else.
    void systemKeyStoreMissingIsSaid()
    {
        // A session bus may mean a real store exists, so the expected missing-store behaviour
        // could not be checked.
        if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("a session bus is running; the key store may well be there");
        // The real store is asked directly. A missing one refuses the write and reads back an
        // empty string.
        TSistemSifreKasasi kasa(QStringLiteral("Giris:deneme"));
        QCOMPARE(kasa.engel(), TSistemSifreKasasi::kasaYokMetni());
        QVERIFY(!kasa.yaz(QStringLiteral("x")));
        QVERIFY(kasa.oku().isEmpty());
    }

    // With the keyboard only: Enter in a box moves to the next input, Enter on a focused button
    // presses it.
    void enterMovesOnAndPressesTheFocusedButton()
    {
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        TIstasyon ist(t, gsBayi);
        {
            TfrmGirisEkrani vazgec(*ist.giris);
            vazgec.show();
            auto* hayir = vazgec.findChild<QPushButton*>(QStringLiteral("btnHayir"));
            hayir->setFocus();
            QTest::keyClick(hayir, Qt::Key_Enter);
            QVERIFY(!vazgec.isVisible());
            QVERIFY(vazgec.programBitmeli());
        }

        TfrmGirisEkrani d(*ist.giris);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The dialog is made the active window so that QApplication::focusWidget reports focus
        // inside it.
        QApplication::setActiveWindow(&d);
        auto* kod = kutu(d, "edtKullaniciKodu");
        kod->setFocus();
        QTest::keyClicks(kod, kBayi);
        // Return in the code box only moves focus to the password box; the dialog must stay open.
        QTest::keyClick(kod, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), kutu(d, "edtKullaniciSifre"));
        QVERIFY(d.isVisible());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1234"));
        auto* giris = d.findChild<QPushButton*>(QStringLiteral("btnEvet"));
        giris->setFocus();
        QTest::keyClick(giris, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QVERIFY(d.GirisYapildi());
        // The keyboard login is a dealer login, so the dealer's customer is loaded.
        QCOMPARE(ist.yuklenen, QStringList{kBayi});
    }

    // The dealer's customer cannot be loaded after an accepted login: the error goes on to the
    // handler with the dialog open, and "Vazgeç" then ends the program instead of going on
    // without a customer.
    void customerLoadFailureThenCancelEnds()
    {
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        TIstasyon ist(t, gsBayi);
        // After an accepted login, the loader throws. kapanisKontrol lets the exception out
        // instead of marking the login done.
        ist.giris->musteriYukle = [](const QString&, int) { throw TVeritabaniHata(QStringLiteral("VW_CARI okunamadı")); };
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata,
                                 ist.giris->kapanisKontrol(true, kBayi, QStringLiteral("1234"), false));
        QVERIFY(!ist.giris->GirisYapildi);
        // Called next as a cancel, it returns kkKapat and GirisYapildi stays false, so the program
        // ends without a customer.
        QCOMPARE(ist.giris->kapanisKontrol(false, kBayi, QStringLiteral("1234"), false), TGirisEkrani::kkKapat);
        QVERIFY(!ist.giris->GirisYapildi);
    }

    // On a dealer station chkLocal is hidden, the version label starts with "Versiyon: " and the
    // password box masks its text.
    void localBoxOnlyOnRepresentativeWorkstations()
    {
        test::TTestVeritabani t(200);
        TIstasyon ist(t, gsBayi);
        TfrmGirisEkrani d(*ist.giris);
        QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("chkLocal"))->isHidden());
        QVERIFY(d.findChild<QLabel*>(QStringLiteral("lblVersiyon"))->text().startsWith(QStringLiteral("Versiyon: ")));
        QCOMPARE(kutu(d, "edtKullaniciSifre")->echoMode(), QLineEdit::Password);
    }

    // Without a settings file the mode is dealer. "--plasiyer" in the argument list, after the
    // program name, switches it to representative.
    void commandLineSwitchesTheWorkstationMode()
    {
        QTemporaryDir klasor;
        TKurulum k(klasor.path());
        QCOMPARE(TGirisKurulumu::oku(k).girisSekli, int(gsBayi));
        QCOMPARE(TGirisKurulumu::oku(k, {QStringLiteral("kervan"), QStringLiteral("--plasiyer")}).girisSekli,
                 int(gsPlasiyer));
    }
};

QTEST_MAIN(TstLogin)
#include "tst_login.moc"
