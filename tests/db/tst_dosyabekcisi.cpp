// The embedded connection never counts a write as done that is not in the file at its path: a
// WAL removed under it, a WAL removed inside a commit, or the locks lost to a descriptor of the
// file closed elsewhere in the process refuse the write and close the connection; reopened, it
// works on the file again. The engine's files are known to the rest of the program, which must
// not open them.
#include "BaskaSurec.h"
#include "TestSupport.h"
#include "core/KervanError.h"
#include "core/KorunanDosyalar.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace kv;

namespace {

void yaz(TSirketBaglanti& db, const QString& kod)
{
    db.calistir(QStringLiteral("insert into TB_SEPETLOG (STOK_KODU, MIKTAR) values (:k, 1)"), {{QStringLiteral("k"), kod}});
}

QString say(const QString& kod) { return QStringLiteral("select count(*) from TB_SEPETLOG where STOK_KODU='%1'").arg(kod); }

} // namespace

class TstDosyaBekcisi : public QObject
{
    Q_OBJECT
private slots:
    void walRemovedUnderTheConnection()
    {
        test::TTestVeritabani t(200);
        const QString wal = t.dosya() + QStringLiteral("-wal");
        yaz(t.db(), QStringLiteral("A"));
        QVERIFY(QFile::exists(wal));
        QVERIFY(QFile::remove(wal));
        try {
            yaz(t.db(), QStringLiteral("B"));
            QFAIL("a write into a removed WAL was taken");
        } catch (const TDosyaDegisti& e) {
            QVERIFY2(e.message().contains(t.dosya()), qPrintable(e.message()));
        }
        QVERIFY(!t.db().bagliMi());
        t.db().ac();
        yaz(t.db(), QStringLiteral("C"));
        QCOMPARE(test::baskaSurecteSay(t.dosya(), say(QStringLiteral("B"))), 0);
        QCOMPARE(test::baskaSurecteSay(t.dosya(), say(QStringLiteral("C"))), 1);
    }

    // The commit went into a file that is no longer the database: not saved, and said so.
    void walRemovedInsideTheCommit()
    {
        test::TTestVeritabani t(200);
        const QString wal = t.dosya() + QStringLiteral("-wal");
        yaz(t.db(), QStringLiteral("A"));
        QVERIFY_THROWS_EXCEPTION(TDosyaDegisti, t.db().islem([&] {
            yaz(t.db(), QStringLiteral("D"));
            QVERIFY(QFile::remove(wal));
        }));
        QVERIFY(!t.db().bagliMi());
        QCOMPARE(test::baskaSurecteSay(t.dosya(), say(QStringLiteral("D"))), 0);
    }

    // What a file dialog did by looking into the file: the process's locks are gone, and a
    // second program that opens and closes the file takes itself for the last user.
    void locksLostToAnotherDescriptor()
    {
        test::TTestVeritabani t(200);
        yaz(t.db(), QStringLiteral("A"));
        for (const char* ek : {"", "-shm"}) {
            const int fd = ::open(QFile::encodeName(t.dosya() + QLatin1String(ek)).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        QCOMPARE(test::baskaSurecteSay(t.dosya(), say(QStringLiteral("A"))), 1);
        QVERIFY_THROWS_EXCEPTION(TDosyaDegisti, yaz(t.db(), QStringLiteral("E")));
        t.db().ac();
        yaz(t.db(), QStringLiteral("F"));
        QCOMPARE(test::baskaSurecteSay(t.dosya(), say(QStringLiteral("E"))), 0);
        QCOMPARE(test::baskaSurecteSay(t.dosya(), say(QStringLiteral("F"))), 1);
    }

    // Only lost locks: refused before anything is written.
    void locksLostBeforeTheWrite()
    {
        test::TTestVeritabani t(200);
        yaz(t.db(), QStringLiteral("A"));
        const int fd = ::open(QFile::encodeName(t.dosya() + QStringLiteral("-shm")).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        ::close(fd);
        QVERIFY_THROWS_EXCEPTION(TDosyaDegisti, t.db().islem([&] { yaz(t.db(), QStringLiteral("G")); }));
        t.db().ac();
        QCOMPARE(test::baskaSurecteSay(t.dosya(), say(QStringLiteral("G"))), 0);
        QCOMPARE(test::baskaSurecteSay(t.dosya(), say(QStringLiteral("A"))), 1);
    }

    void theEnginesFilesAreKnown_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("korunan");
        QTest::newRow("database") << QString() << true;
        QTest::newRow("wal") << QStringLiteral("-wal") << true;
        QTest::newRow("shared memory") << QStringLiteral("-shm") << true;
        QTest::newRow("journal") << QStringLiteral("-journal") << true;
        QTest::newRow("another file beside it") << QStringLiteral(".yedek") << false;
    }
    void theEnginesFilesAreKnown()
    {
        QFETCH(QString, ad);
        QFETCH(bool, korunan);
        test::TTestVeritabani t(200);
        QCOMPARE(korunanDosyaMi(t.dosya() + ad), korunan);
        // Another spelling of the same path, a link and a hard link name the same file.
        const QFileInfo fi(t.dosya());
        QCOMPARE(korunanDosyaMi(fi.absolutePath() + QStringLiteral("/./") + fi.fileName() + ad), korunan);
        const QString bag = t.klasor() + QStringLiteral("/bag");
        QVERIFY(QFile::link(fi.absolutePath(), bag));
        QCOMPARE(korunanDosyaMi(bag + QLatin1Char('/') + fi.fileName() + ad), korunan);
        if (ad.isEmpty()) {
            const QString sert = t.klasor() + QStringLiteral("/sert.db");
            QVERIFY(::link(QFile::encodeName(t.dosya()).constData(), QFile::encodeName(sert).constData()) == 0);
            QVERIFY(korunanDosyaMi(sert));
        }
    }
};

QTEST_GUILESS_MAIN(TstDosyaBekcisi)
#include "tst_dosyabekcisi.moc"
