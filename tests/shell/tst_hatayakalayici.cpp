/*
 * Tests THataYakalayici, which takes a thrown exception and an optional sender and chooses one of
 * three paths. A lost connection is reopened, and then either the search is repeated silently or
 * the user is told to try again. A database that cannot be reached ends the program after a
 * notice. Any other error goes to the error window and then to one log line. TDuzen wires a data
 * module on the test database, a recording window, a notice stub, a temporary log and counters
 * into a fresh handler for each test. HataKontrol's sorting of messages and typed errors is tested
 * on its own. The slot test needs TKervanApplication, so main builds it by hand.
 */
#include "KoparanSunucu.h"
#include "TestSupport.h"

#include "db/DataListeModul.h"
#include "shell/HataYakalayici.h"
#include "shell/KervanApplication.h"
#include "core/ProgramUser.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kv;

namespace {
// Stands in for the error window: it keeps every record shown, answers with sonuc, and runs
// gosterirken while the window would be open.
class TKayitliPencere : public IHataPenceresi
{
public:
    QList<THataKaydi> kayitlar;
    THataPencereSonucu sonuc = THataPencereSonucu::Devam;
    std::function<void()> gosterirken;
    THataPencereSonucu goster(const THataKaydi& kayit) override
    {
        kayitlar << kayit;
        if (gosterirken)
            gosterirken();
        return sonuc;
    }
};

// Counts beklemeGizle calls; the tests expect exactly one per handled error.
class TBildirimler : public test::TScriptedNotices
{
public:
    int beklemeGizlendi = 0;
    void beklemeGizle() override { ++beklemeGizlendi; }
};

// Reads the log as UTF-8 text and drops empty pieces. A missing file gives an empty list, so "no
// log written" and "no lines" look the same.
QStringList satirlar(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A handler wired to a data module on the test database, a recording window and a log in
// a temporary folder.
struct TDuzen
{
    test::TTestVeritabani t;
    TBildirimler bildirimler;
    QTemporaryDir logKlasoru;
    TDataListeModul dm{QStringLiteral("dm_hata")};
    TKayitliPencere pencere;
    THataYakalayici yakalayici{dm};
    TProgramUser kullanici;
    int sonlandirma = 0;
    int aramaTekrari = 0;
    bool aramaSayfasi = false;

    TDuzen()
    {
        // Points the module's company connection at the test database and opens it, so statements
        // run against a real file.
        dm.dbSirket().setAyar(t.db().ayar());
        dm.dbSirket().ac();
        // Both the module and the handler count into the same counter, so a test sees every way
        // the program would end.
        dm.setSonlandir([this] { ++sonlandirma; });
        yakalayici.setPencere(&pencere);
        yakalayici.setKullanici(&kullanici);
        yakalayici.setLogDosyasi(logKlasoru.filePath(QStringLiteral("kervan.log")));
        yakalayici.setAktifPencereAdi([] { return QStringLiteral("frmListeMain"); });
        yakalayici.setAnaPencereBasligi([] { return QStringLiteral("Kervan"); });
        yakalayici.setSonlandir([this] { ++sonlandirma; });
        // Reports false when no search page is open, meaning there is nothing to repeat; otherwise
        // it counts the repeat and reports success.
        yakalayici.setAramaTekrarla([this] {
            if (!aramaSayfasi)
                return false;
            ++aramaTekrari;
            return true;
        });
    }

    QStringList log() const { return satirlar(yakalayici.logDosyasi()); }

    // The error a statement raises on the company connection, as a feature would let it go.
    std::exception_ptr deyimHatasi()
    {
        try {
            dm.dbSirket().sorgu(QStringLiteral("select 1 as n"));
        } catch (...) {
            return std::current_exception();
        }
        return {};
    }
};

const QString kYenidenBaglandi =
    QStringLiteral("Bağlantı yeniden kuruldu. Son işleminiz tamamlanamadı, lütfen tekrar deneyiniz.");

class TAtan : public QObject
{
    Q_OBJECT
public:
    // Throws from a slot, to show that an error escaping a signal-slot call still reaches the
    // handler.
    void at() { throw TVeritabaniHata(QStringLiteral("Invalid object name 'tb_yok'.")); }
};
} // namespace

class TstHataYakalayici : public QObject
{
    Q_OBJECT
private slots:
    void hataKontrol_data()
    {
        // Matching is case-sensitive: the lower-case socket marker and the upper-case Turkish text
        // are ordinary errors. Among socket errors only 10053 and 10054 count, and an empty
        // message does not.
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("koptu");
        QTest::newRow("dbnetlib") << QStringLiteral("[DBNETLIB][ConnectionWrite (send()).]General network error.") << true;
        QTest::newRow("turkish") << QStringLiteral("[OLE DB] Bağlantı başarısız oldu") << true;
        QTest::newRow("10053") << QStringLiteral("Socket Error # 10053\r\nSoftware caused connection abort.") << true;
        QTest::newRow("10054") << QStringLiteral("Socket Error # 10054 Connection reset by peer.") << true;
        QTest::newRow("lower-case marker") << QStringLiteral("socket error # 10054") << false;
        QTest::newRow("upper-case turkish") << QStringLiteral("BAĞLANTI BAŞARISIZ OLDU") << false;
        QTest::newRow("other socket error") << QStringLiteral("Socket Error # 10061") << false;
        QTest::newRow("statement error") << QStringLiteral("Invalid column name 'x'.") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void hataKontrol()
    {
        QFETCH(QString, mesaj);
        QFETCH(bool, koptu);
        QCOMPARE(HataKontrol(mesaj), koptu);
    }

    void hataKontrolKnowsTheTypedError()
    {
        // A TBaglantiKoptu counts whatever its text. A TVeritabaniHata counts by its message. A
        // std::runtime_error is not recognised even when it carries the marker.
        QVERIFY(HataKontrol(TBaglantiKoptu(QStringLiteral("any text"))));
        QVERIFY(HataKontrol(TVeritabaniHata(QStringLiteral("Socket Error # 10054"))));
        QVERIFY(!HataKontrol(TVeritabaniHata(QStringLiteral("Invalid column name 'x'."))));
        QVERIFY(!HataKontrol(std::runtime_error("Socket Error # 10054")));
    }

    // The file was replaced under the open connection (restored, or the share came back):
    // the statement fails with the typed error and the handler reconnects quietly.
    void embeddedFileReplacedReconnectsQuietly()
    {
        TDuzen d;
        d.aramaSayfasi = true;
        // Renaming and copying put a new file with the same bytes at the same path, so the open
        // connection no longer points at the file found there.
        const QString eski = d.t.dosya() + QStringLiteral(".eski");
        QVERIFY(QFile::rename(d.t.dosya(), eski));
        QVERIFY(QFile::copy(eski, d.t.dosya()));
        std::exception_ptr hata = d.deyimHatasi();
        QVERIFY(hata);
        QVERIFY_THROWS_EXCEPTION(TBaglantiKoptu, std::rethrow_exception(hata));
        // The handler reopens the connection and repeats the search once, with no notice, no
        // window and no log line.
        d.yakalayici.yakala(hata, nullptr);
        QVERIFY(!d.deyimHatasi());
        QCOMPARE(d.aramaTekrari, 1);
        QVERIFY(d.bildirimler.notices.isEmpty());
        QVERIFY(d.pencere.kayitlar.isEmpty());
        QVERIFY(d.log().isEmpty());
    }

    // Through the real ODBC driver against a server that drops every connection: the lost
    // link is recognised, the reconnect fails the same way and the user is told once.
    void odbcLostLinkGoesToTheReconnect()
    {
        // The local server accepts each connection and drops it, so opening over the ODBC driver
        // fails the way a broken link does.
        test::TKoparanSunucu sunucu;
        TDuzen d;
        TBaglantiAyari a;
        a.motor = TMotor::SqlServer;
        a.server = QStringLiteral("127.0.0.1");
        a.port = sunucu.port();
        a.database = QStringLiteral("KERVAN");
        a.user = QStringLiteral("sa");
        d.dm.dbSirket().setAyar(a);
        std::exception_ptr hata;
        try {
            d.dm.dbSirket().ac();
        } catch (...) {
            hata = std::current_exception();
        }
        QVERIFY(hata);
        const int once = sunucu.kabulEdilen();
        d.yakalayici.yakala(hata, nullptr);
        // The accepted count must grow, which proves the reconnect reached the server before
        // giving up with a single notice and one end.
        QVERIFY(sunucu.kabulEdilen() > once); // it tried again
        QCOMPARE(d.bildirimler.notices.size(), 1);
        QCOMPARE(d.bildirimler.lastText(), QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"));
        QCOMPARE(d.sonlandirma, 1);
        QVERIFY(d.pencere.kayitlar.isEmpty());
        QVERIFY(d.log().isEmpty());
    }

    void otherErrorsGoToTheWindowAndTheLogInOrder()
    {
        TDuzen d;
        d.kullanici.CariKodu = QStringLiteral("120.01.001");
        d.kullanici.Cariisim = QStringLiteral("Yıldız Oto");
        QTimer gonderen;
        // The sender is reported by its class name, and a TVeritabaniHata is reported under the
        // class name EOleException.
        d.yakalayici.yakala(std::make_exception_ptr(TVeritabaniHata(QStringLiteral("Invalid column name 'x'."))),
                            &gonderen);
        d.yakalayici.yakala(std::make_exception_ptr(std::out_of_range("ikinci")), nullptr);

        QCOMPARE(d.pencere.kayitlar.size(), 2);
        const THataKaydi& ilk = d.pencere.kayitlar.first();
        QCOMPARE(ilk.mesaj, QStringLiteral("Invalid column name 'x'."));
        QCOMPARE(ilk.sinif, QStringLiteral("EOleException"));
        QCOMPARE(ilk.gonderen, QStringLiteral("QTimer"));
        QCOMPARE(ilk.baslik, QStringLiteral("Kervan"));
        // The version must have four parts, that is three dots.
        QCOMPARE(ilk.versiyon.count(QLatin1Char('.')), 3);
        QCOMPARE(ilk.cariKodu, QStringLiteral("120.01.001"));
        QCOMPARE(ilk.cariIsim, QStringLiteral("Yıldız Oto"));
        QCOMPARE(d.pencere.kayitlar.last().sinif, QStringLiteral("std::out_of_range"));
        QCOMPARE(d.bildirimler.beklemeGizlendi, 2);

        const QStringList log = d.log();
        QCOMPARE(log.size(), 2);
        // Log lines take the form "<time> : <active window name> : <message>", using the same time
        // text the window record shows.
        QCOMPARE(log.at(0), ilk.zamanMetni() + QStringLiteral(" : frmListeMain : Invalid column name 'x'."));
        QVERIFY(log.at(1).endsWith(QLatin1String(" : frmListeMain : ikinci")));
        QVERIFY(d.bildirimler.notices.isEmpty());
        QCOMPARE(d.sonlandirma, 0);
    }

    void multiLineMessageStaysOneLogLine()
    {
        TDuzen d;
        // CR LF and LF each become a space: "bir\r\niki\nüç" is logged as "bir iki üç".
        d.yakalayici.yakala(std::make_exception_ptr(TKervanHata(QStringLiteral("bir\r\niki\nüç"))), nullptr);
        QCOMPARE(d.log(), QStringList{d.pencere.kayitlar.first().zamanMetni() + QStringLiteral(" : frmListeMain : bir iki üç")});
    }

    void exitWritesTheLogLineBeforeTheProgramEnds()
    {
        TDuzen d;
        d.pencere.sonuc = THataPencereSonucu::Cikis;
        QStringList logSonlanirken;
        // The replacement end callback reads the log at the moment the program would end, proving
        // the line is already written by then.
        d.yakalayici.setSonlandir([&] { logSonlanirken = d.log(); });
        d.yakalayici.yakala(std::make_exception_ptr(TKervanHata(QStringLiteral("son"))), nullptr);
        QCOMPARE(logSonlanirken.size(), 1);
        QVERIFY(logSonlanirken.first().endsWith(QLatin1String(" : son")));
    }

    void unwritableLogDoesNotBreakTheHandler()
    {
        TDuzen d;
        // A folder where the log file should be: it cannot be opened for writing, even by root.
        QVERIFY(QDir().mkpath(d.yakalayici.logDosyasi()));
        d.yakalayici.yakala(std::make_exception_ptr(TKervanHata(QStringLiteral("bir"))), nullptr);
        d.yakalayici.yakala(std::make_exception_ptr(TKervanHata(QStringLiteral("iki"))), nullptr);
        QCOMPARE(d.pencere.kayitlar.size(), 2);
    }

    void lostConnection_data()
    {
        QTest::addColumn<bool>("alttanKapat");
        QTest::addColumn<QString>("mesaj"); // empty: the statement's own error
        QTest::addColumn<bool>("aramaSayfasi");
        QTest::addColumn<int>("aramaTekrari");
        QTest::addColumn<QString>("bildirim");

        // A connection closed underneath fails with the statement's own error, while the other
        // rows carry server marker text. A search page is repeated silently; a basket page gets
        // the reconnect notice.
        QTest::newRow("closed underneath, search page") << true << QString() << true << 1 << QString();
        QTest::newRow("closed underneath, basket page") << true << QString() << false << 0 << kYenidenBaglandi;
        QTest::newRow("server marker, search page")
            << false << QStringLiteral("Socket Error # 10054 Connection reset by peer.") << true << 1 << QString();
        QTest::newRow("server marker, basket page")
            << false << QStringLiteral("[DBNETLIB][ConnectionRead (recv()).]") << false << 0 << kYenidenBaglandi;
    }

    void lostConnection()
    {
        QFETCH(bool, alttanKapat);
        QFETCH(QString, mesaj);
        QFETCH(bool, aramaSayfasi);
        QFETCH(int, aramaTekrari);
        QFETCH(QString, bildirim);

        TDuzen d;
        d.aramaSayfasi = aramaSayfasi;
        if (alttanKapat)
            d.dm.dbSirket().kapat();
        std::exception_ptr hata = mesaj.isEmpty() ? d.deyimHatasi()
                                                  : std::make_exception_ptr(TVeritabaniHata(mesaj));
        QVERIFY(hata);
        d.yakalayici.yakala(hata, nullptr);

        // Every row must leave the connection open and usable, with no window, no log, no end, and
        // one hidden wait.
        QVERIFY(d.dm.dbSirket().bagliMi());
        QVERIFY(!d.deyimHatasi());
        QCOMPARE(d.aramaTekrari, aramaTekrari);
        QCOMPARE(d.bildirimler.lastText(), bildirim);
        QCOMPARE(d.bildirimler.notices.size(), bildirim.isEmpty() ? 0 : 1);
        QVERIFY(d.pencere.kayitlar.isEmpty());
        QVERIFY(d.log().isEmpty());
        QCOMPARE(d.sonlandirma, 0);
        QCOMPARE(d.bildirimler.beklemeGizlendi, 1);
    }

    void lowerCaseMarkerIsAnOrdinaryError()
    {
        TDuzen d;
        d.aramaSayfasi = true;
        d.yakalayici.yakala(std::make_exception_ptr(TVeritabaniHata(QStringLiteral("socket error # 10054"))), nullptr);
        QCOMPARE(d.aramaTekrari, 0);
        QCOMPARE(d.pencere.kayitlar.size(), 1);
        QCOMPARE(d.log().size(), 1);
    }

    void unreachableDatabaseEndsTheProgram()
    {
        TDuzen d;
        d.aramaSayfasi = true;
        QDir ust(d.t.klasor());
        ust.cdUp();
        const QString tasindi = d.t.klasor() + QStringLiteral("_tasindi");
        // Moving the whole folder makes the database file unreachable, and closing the connection
        // forces a reopen that must fail.
        QVERIFY(ust.rename(d.t.klasor(), tasindi));
        d.dm.dbSirket().kapat();
        d.yakalayici.yakala(d.deyimHatasi(), nullptr);
        // The folder is moved back before any check, so a failed comparison cannot leave the test
        // database missing for its own cleanup.
        QVERIFY(ust.rename(tasindi, d.t.klasor()));

        QCOMPARE(d.bildirimler.notices.size(), 1);
        QCOMPARE(d.bildirimler.lastText(), QStringLiteral("Şirket veritabanı dosyası bulunamadı: %1\nProgram kapanacak.")
                                               .arg(QDir::toNativeSeparators(d.t.dosya())));
        QCOMPARE(d.bildirimler.notices.last().kind, 1);
        QCOMPARE(d.sonlandirma, 1);
        QCOMPARE(d.aramaTekrari, 0);
        QVERIFY(d.pencere.kayitlar.isEmpty());
        QVERIFY(d.log().isEmpty());
    }

    void repeatedSearchThatFailsAgainIsReportedOnce()
    {
        TDuzen d;
        int deneme = 0;
        // The repeated search fails again by throwing. The handler must call it once and report
        // only the reconnect notice, without looping.
        d.yakalayici.setAramaTekrarla([&]() -> bool {
            ++deneme;
            throw TVeritabaniHata(QStringLiteral("Socket Error # 10053"));
        });
        d.yakalayici.yakala(std::make_exception_ptr(TVeritabaniHata(QStringLiteral("Socket Error # 10054"))), nullptr);
        QCOMPARE(deneme, 1);
        QCOMPARE(d.bildirimler.notices.size(), 1);
        QCOMPARE(d.bildirimler.lastText(), kYenidenBaglandi);
    }

    void exceptionsFromSlotsReachTheHandler()
    {
        auto* app = qobject_cast<TKervanApplication*>(qApp);
        QVERIFY(app);
        TDuzen d;
        // Installs this handler on the application so exceptions escaping event delivery reach it.
        // It is cleared at the end, before d is destroyed.
        app->setHataYakalayici(&d.yakalayici);

        TAtan atan;
        QPushButton dugme;
        connect(&dugme, &QPushButton::clicked, &atan, &TAtan::at);
        dugme.show();
        QTest::mouseClick(&dugme, Qt::LeftButton);
        QCOMPARE(d.pencere.kayitlar.size(), 1);
        QCOMPARE(d.pencere.kayitlar.last().gonderen, QStringLiteral("QPushButton"));
        QCOMPARE(d.pencere.kayitlar.last().mesaj, QStringLiteral("Invalid object name 'tb_yok'."));

        // An exception from a timer callback arrives through the event loop. QTRY_COMPARE spins
        // the loop until the second record appears.
        QTimer::singleShot(0, &atan, [] { throw std::runtime_error("zamanlayıcı"); });
        QTRY_COMPARE(d.pencere.kayitlar.size(), 2);
        QCOMPARE(d.pencere.kayitlar.last().mesaj, QStringLiteral("zamanlayıcı"));
        QCOMPARE(d.log().size(), 2);

        app->setHataYakalayici(nullptr);
    }
};

int main(int argc, char** argv)
{
    // Built by hand rather than with a QTest main macro, because the slot test casts qApp to
    // TKervanApplication.
    TKervanApplication app(argc, argv);
    TstHataYakalayici tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_hatayakalayici.moc"
