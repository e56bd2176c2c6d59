// A broken link raises the connection's own lost-connection error on both engines, and only
// a broken link does.
#include "KoparanSunucu.h"
#include "TestSupport.h"
#include "db/SorguAraclari.h"

#include <QFile>
#include <QtTest>
#include <sqlite3.h>

using namespace kv;

namespace {

// Builds SQL Server settings that go through the FreeTDS ODBC driver to a port on the loopback
// address, where the test server that drops its connections listens.
TBaglantiAyari odbcAyari(quint16 port)
{
    TBaglantiAyari a;
    a.motor = TMotor::SqlServer;
    a.odbcDriver = QStringLiteral("FreeTDS");
    a.server = QStringLiteral("127.0.0.1");
    a.port = port;
    a.database = QStringLiteral("KERVAN");
    a.user = QStringLiteral("sa");
    a.password = QStringLiteral("x");
    return a;
}

} // namespace

class TstBaglantiKoptu : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs ODBC states and driver text with the expected verdict: a class 08 state is
    // enough on its own, FreeTDS link messages are enough with no state at all, and syntax, object
    // and constraint errors never count, even when they carry text.
    void odbcDiagnostics_data()
    {
        QTest::addColumn<QStringList>("durumlar");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("koptu");
        const QStringList yok;
        // The 01000 warning comes first, so the lost-link state is found even when it is not the
        // first state in the list.
        QTest::newRow("08S01") << QStringList{QStringLiteral("01000"), QStringLiteral("08S01")} << QString() << true;
        QTest::newRow("08001") << QStringList{QStringLiteral("08001")} << QString() << true;
        QTest::newRow("08003") << QStringList{QStringLiteral("08003")} << QString() << true;
        QTest::newRow("08007") << QStringList{QStringLiteral("08007")} << QString() << true;
        QTest::newRow("freetds write") << yok << QStringLiteral("[FreeTDS][SQL Server]Write to the server failed") << true;
        QTest::newRow("freetds read") << yok << QStringLiteral("[FreeTDS][SQL Server]Read from the server failed") << true;
        QTest::newRow("freetds eof") << yok << QStringLiteral("Unexpected EOF from the server") << true;
        QTest::newRow("freetds dead") << yok << QStringLiteral("DBPROCESS is dead or not enabled") << true;
        QTest::newRow("link failure") << yok << QStringLiteral("Communication link failure") << true;
        QTest::newRow("unable to connect") << yok << QStringLiteral("[FreeTDS][SQL Server]Unable to connect to data source") << true;
        QTest::newRow("syntax") << QStringList{QStringLiteral("42000")} << QStringLiteral("Incorrect syntax near 'x'.") << false;
        QTest::newRow("unknown object") << QStringList{QStringLiteral("42S02")} << QStringLiteral("Invalid object name 'tb_yok'.") << false;
        QTest::newRow("constraint") << QStringList{QStringLiteral("23000")} << QStringLiteral("Violation of PRIMARY KEY") << false;
        // 18000 shares its last four characters with a class 08 state but has a different class,
        // so it must not count.
        QTest::newRow("18 is not 08") << QStringList{QStringLiteral("18000")} << QString() << false;
    }

    void odbcDiagnostics()
    {
        QFETCH(QStringList, durumlar);
        QFETCH(QString, metin);
        QFETCH(bool, koptu);
        QCOMPARE(odbcBaglantiKoptu(durumlar, metin), koptu);
    }

    // Open failures, not-a-database and I/O errors, including extended codes such as
    // SQLITE_IOERR_READ, mean a lost link; busy, locked, constraint, read-only and type errors
    // come from the statement and leave the link alone.
    void sqliteResultCodes()
    {
        for (int kod : {SQLITE_CANTOPEN, SQLITE_NOTADB, SQLITE_IOERR, SQLITE_IOERR_READ, SQLITE_CANTOPEN_NOTEMPDIR})
            QVERIFY2(sqliteBaglantiKoptu(kod), qPrintable(QString::number(kod)));
        for (int kod : {SQLITE_ERROR, SQLITE_CONSTRAINT, SQLITE_BUSY, SQLITE_LOCKED, SQLITE_READONLY, SQLITE_MISMATCH})
            QVERIFY2(!sqliteBaglantiKoptu(kod), qPrintable(QString::number(kod)));
    }

    // Through the real ODBC driver: the server takes the connection and drops it.
    void odbcServerThatDropsTheLink()
    {
        test::TKoparanSunucu sunucu;
        TSirketBaglanti db(QStringLiteral("koparan"));
        db.setAyar(odbcAyari(sunucu.port()));
        QVERIFY_THROWS_EXCEPTION(TBaglantiKoptu, db.ac());
        // A positive accept count shows that the server took the connection and then dropped it,
        // so the throw is not a refused connect.
        QVERIFY(sunucu.kabulEdilen() > 0);
        QVERIFY(!db.bagliMi());
        // Statements on the dead connection say the same.
        QVERIFY_THROWS_EXCEPTION(TBaglantiKoptu, db.sorgu(QStringLiteral("select 1 as n")));
    }

    void embeddedFileGone()
    {
        test::TTestVeritabani t;
        QCOMPARE(t.db().sorgu(QStringLiteral("select 1 as n")).integer(QStringLiteral("n")), 1);
        // Renaming the file under the open connection makes every following query, statement and
        // transaction raise the lost-link error.
        QVERIFY(QFile::rename(t.dosya(), t.dosya() + QStringLiteral(".tasindi")));
        QVERIFY_THROWS_EXCEPTION(TBaglantiKoptu, t.db().sorgu(QStringLiteral("select 1 as n")));
        QVERIFY_THROWS_EXCEPTION(TBaglantiKoptu, t.db().calistir(QStringLiteral("delete from tb_sepet")));
        // Even a transaction with an empty body raises it.
        QVERIFY_THROWS_EXCEPTION(TBaglantiKoptu, t.db().islem([] {}));
        // Reopening does not make an empty database in its place.
        QVERIFY_THROWS_EXCEPTION(TBaglantiKoptu, t.db().ac());
        // The failed reopen must not create a fresh file at the old path.
        QVERIFY(!QFile::exists(t.dosya()));
        // Back in place: the connection works again.
        QVERIFY(QFile::rename(t.dosya() + QStringLiteral(".tasindi"), t.dosya()));
        t.db().ac();
        // tb_stoksabit has rows only in the real test data, so a count above zero shows that the
        // original file is back and not an empty new one.
        QVERIFY(t.db().sorgu(QStringLiteral("select count(*) as n from tb_stoksabit")).integer(QStringLiteral("n")) > 0);
    }

    void embeddedFileNotADatabase()
    {
        test::TTestVeritabani t;
        // The connection is closed and the WAL and shared-memory side files are removed, so
        // nothing from the old database remains next to the main file that is about to be
        // overwritten.
        t.db().kapat();
        for (const char* ek : {"", "-wal", "-shm"})
            QFile::remove(t.dosya() + QLatin1String(ek));
        QFile f(t.dosya());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 8192 bytes of 'x' carry no SQLite header, so opening them has to fail as not-a-database.
        f.write(QByteArray(8192, 'x'));
        f.close();
        QVERIFY_THROWS_EXCEPTION(TBaglantiKoptu, t.db().ac());
    }

    void ordinaryErrorsStayOrdinary()
    {
        test::TTestVeritabani t;
        // The lost-link catch comes first, so a lost-link error fails the test whatever its
        // relation to TVeritabaniHata.
        try {
            t.db().sorgu(QStringLiteral("select * from tb_yok"));
            QFAIL("no error");
        } catch (const TBaglantiKoptu&) {
            QFAIL("a missing table is no broken link");
        } catch (const TVeritabaniHata&) {
        }
        // An ordinary statement error leaves the connection open.
        QVERIFY(t.db().bagliMi());
    }
};

QTEST_GUILESS_MAIN(TstBaglantiKoptu)
#include "tst_baglantikoptu.moc"
