// The database a terminal starts on: demo data only for a demo installation; a configured file
// that is missing, empty, damaged or another program's, or settings that cannot be read, stop
// the start with a Turkish message naming the path, and the file is left exactly as it was.
#include "TestSupport.h"
#include "core/IniDosya.h"
#include "core/KervanError.h"
#include "core/Kurulum.h"
#include "shell/BaslangicVeritabani.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

using namespace kv;

namespace {

void yaz(const QString& yol, const QByteArray& veri)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(veri);
}

QByteArray ozet(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
}

// A small database with an index spread over several pages, then garbage written over a
// page in the middle: the header still reads, the b-tree does not.
void bozukVeritabani(const QString& yol)
{
    sqlite3* h = nullptr;
    QCOMPARE(sqlite3_open(yol.toUtf8().constData(), &h), SQLITE_OK);
    QCOMPARE(sqlite3_exec(h,
                          "PRAGMA page_size=1024; CREATE TABLE t(a INTEGER PRIMARY KEY, b TEXT);"
                          "CREATE INDEX ix ON t(b);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000)"
                          " INSERT INTO t SELECT i, printf('satir-%08d', i) FROM n;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(h);
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.size() > 20 * 1024);
    f.seek(12 * 1024);
    f.write(QByteArray(3 * 1024, '\x5a'));
}

// A sound SQLite file that is not the terminal's: another program's, or one without tables.
void sqliteDosyasi(const QString& yol, const char* sql)
{
    sqlite3* h = nullptr;
    QCOMPARE(sqlite3_open(yol.toUtf8().constData(), &h), SQLITE_OK);
    QCOMPARE(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
    QVERIFY(QFileInfo(yol).size() > 0);
}

} // namespace

class TstBaslangic : public QObject
{
    Q_OBJECT

    void kur(const QTemporaryDir& dir, const QByteArray& ini)
    {
        yaz(QDir(dir.path()).filePath(QStringLiteral("Ayarlar.ini")), ini);
    }

  private slots:
    void reddedilir_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("hazirlik");
        QTest::addColumn<QString>("sorun");
        QTest::newRow("configured file missing")
            << QByteArray("[Kurulum]\r\nVeritabaniDosyasi=yok/kervan.db\r\n") << "" << "bulunamadı";
        QTest::newRow("configured file empty") << QByteArray("[Kurulum]\r\nVeritabaniDosyasi=kervan.db\r\n")
                                               << "bos" << "boş (0 bayt)";
        QTest::newRow("not a database") << QByteArray("[Kurulum]\r\nVeritabaniDosyasi=kervan.db\r\n") << "metin"
                                        << "bir veritabanı değil";
        QTest::newRow("malformed") << QByteArray("[Kurulum]\r\nVeritabaniDosyasi=kervan.db\r\n") << "bozuk"
                                   << "bozuk";
        QTest::newRow("another program's database")
            << QByteArray("[Kurulum]\r\nVeritabaniDosyasi=kervan.db\r\n") << "yabanci" << "şirket veritabanı değil";
        QTest::newRow("database without tables")
            << QByteArray("[Kurulum]\r\nVeritabaniDosyasi=kervan.db\r\n") << "tablosuz" << "şirket veritabanı değil";
        QTest::newRow("cannot open") << QByteArray("[Kurulum]\r\nVeritabaniDosyasi=kervan.db\r\n") << "klasor"
                                     << "açılamadı";
        QTest::newRow("wal without its file") << QByteArray("[Kurulum]\r\nVeritabaniDosyasi=kervan.db\r\n")
                                              << "wal" << "-wal";
        // A demo setting does not make a damaged file into a new demo database.
        QTest::newRow("demo over a damaged file")
            << QByteArray("[Kurulum]\r\nDemo=True\r\n") << "metin" << "bir veritabanı değil";
        QTest::newRow("demo over another program's database")
            << QByteArray("[Kurulum]\r\nDemo=True\r\n") << "yabanci" << "şirket veritabanı değil";
        QTest::newRow("settings unreadable") << QByteArray() << "ini-klasor" << "Ayarlar dosyası okunamadı";
        QTest::newRow("server settings missing") << QByteArray("[Kurulum]\r\nMotor=sqlserver\r\n") << ""
                                                 << "SQL Server bağlantı ayarları okunamadı";
        QTest::newRow("server settings tampered")
            << QByteArray("[Kurulum]\r\nMotor=sqlserver\r\nVeritabani=AAAAbozukBBBB\r\n[Connect]\r\nHost=xyz\r\n")
            << "" << "SQL Server bağlantı ayarları okunamadı";
    }
    void reddedilir()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, hazirlik);
        QFETCH(QString, sorun);
        QTemporaryDir dir;
        const QDir d(dir.path());
        const QString db = d.filePath(QStringLiteral("kervan.db"));
        if (hazirlik == QLatin1String("ini-klasor"))
            QVERIFY(d.mkpath(QStringLiteral("Ayarlar.ini")));
        else
            kur(dir, ini);
        if (hazirlik == QLatin1String("bos"))
            yaz(db, {});
        else if (hazirlik == QLatin1String("metin"))
            yaz(db, QByteArray("Bu bir veritabanı değil, bir not dosyası.\n").repeated(200));
        else if (hazirlik == QLatin1String("bozuk"))
            bozukVeritabani(db);
        else if (hazirlik == QLatin1String("yabanci"))
            sqliteDosyasi(db, "create table musteri(ad text)");
        else if (hazirlik == QLatin1String("tablosuz"))
            sqliteDosyasi(db, "PRAGMA user_version=1");
        else if (hazirlik == QLatin1String("klasor"))
            QVERIFY(d.mkpath(QStringLiteral("kervan.db")));
        else if (hazirlik == QLatin1String("wal"))
            yaz(db + QStringLiteral("-wal"), QByteArray(4096, '\1'));
        const QByteArray once = ozet(db);
        const QStringList dosyalarOnce = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);

        QStringList bildirilen;
        setIniOkumaHatasiBildirici([&](const QString& y) { bildirilen << y; });
        QString mesaj;
        try {
            BaslangicVeritabaniHazirla(TKurulum(dir.path()));
        } catch (const TKervanHata& e) {
            mesaj = e.message();
        }
        setIniOkumaHatasiBildirici({});
        QVERIFY2(mesaj.contains(sorun), qPrintable(mesaj));
        QVERIFY2(mesaj.contains(QStringLiteral("program kapatılıyor")), qPrintable(mesaj));
        if (hazirlik == QLatin1String("ini-klasor") || ini.contains("sqlserver"))
            QVERIFY(mesaj.contains(QDir::toNativeSeparators(d.filePath(QStringLiteral("Ayarlar.ini")))));
        else
            QVERIFY2(mesaj.contains(QStringLiteral("kervan.db")), qPrintable(mesaj));
        QVERIFY(!mesaj.contains(QLatin1String("database")));
        // Untouched: same bytes, nothing made beside it, no demo data anywhere.
        QCOMPARE(ozet(db), once);
        QCOMPARE(d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), dosyalarOnce);
        QVERIFY(bildirilen.size() <= 1);
    }

    void saglamDosyaAcilirDemoOlmaz()
    {
        test::TTestVeritabani t(200);
        QTemporaryDir dir;
        kur(dir, "[Kurulum]\r\nVeritabaniDosyasi=" + t.dosya().toUtf8() + "\r\n");
        const TKurulum k(dir.path());
        const TBaslangicVeritabani s = BaslangicVeritabaniHazirla(k);
        QVERIFY(!s.demo);
        QVERIFY(!s.sqlServer);
        QCOMPARE(s.dosya, t.dosya());
        QVERIFY(!k.demoKurulumu());
    }

    void demoKurulumu_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("demo");
        QTest::newRow("no settings file") << QByteArray() << true;
        QTest::newRow("nothing configured") << QByteArray("[Kurulum]\r\nGirisModu=Plasiyer\r\n") << true;
        QTest::newRow("demo setting") << QByteArray("[Kurulum]\r\nVeritabaniDosyasi=d.db\r\nDemo=True\r\n") << true;
        QTest::newRow("file configured") << QByteArray("[Kurulum]\r\nVeritabaniDosyasi=d.db\r\n") << false;
        QTest::newRow("engine configured") << QByteArray("[Kurulum]\r\nMotor=sqlite\r\n") << false;
        QTest::newRow("demo switched off") << QByteArray("[Kurulum]\r\nDemo=False\r\nMotor=sqlite\r\n") << false;
        QTest::newRow("server never demo") << QByteArray("[Kurulum]\r\nMotor=sqlserver\r\nDemo=True\r\n") << false;
    }
    void demoKurulumu()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, demo);
        QTemporaryDir dir;
        if (!ini.isEmpty())
            kur(dir, ini);
        QCOMPARE(TKurulum(dir.path()).demoKurulumu(), demo);
    }

    void demoDosyasiYapilir()
    {
        QTemporaryDir dir;
        kur(dir, "[Kurulum]\r\nDemo=True\r\nVeritabaniDosyasi=demo.db\r\n");
        const TBaslangicVeritabani s = BaslangicVeritabaniHazirla(TKurulum(dir.path()));
        QVERIFY(s.demo);
        QCOMPARE(s.dosya, QDir(dir.path()).filePath(QStringLiteral("demo.db")));
        QVERIFY(QFileInfo(s.dosya).size() > 0);
    }
};

QTEST_GUILESS_MAIN(TstBaslangic)
#include "tst_baslangic.moc"
