// The database a terminal starts on: demo data only for a demo installation; a configured file
// that is missing, empty, damaged or another program's, or settings that cannot be read exactly,
// stop the start with a Turkish message naming the path, and the file is left exactly as it was.
#include "TestSupport.h"
#include "core/IniDosya.h"
#include "core/KervanError.h"
#include "core/Kurulum.h"
#include "db/SirketVeritabani.h"
#include "shell/BaslangicVeritabani.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

using namespace kv;

namespace {

// Writes the bytes to the path, replacing whatever was there. Because QVERIFY sits in a void
// helper, a failed open only records the failure and returns from here, and the calling test keeps
// running.
void yaz(const QString& yol, const QByteArray& veri)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(veri);
}

// Takes a SHA-1 of the whole file as a fingerprint, so a test can show that a file was left byte
// for byte as it was. A path that is missing, or that cannot be opened (a folder, for example),
// gives an empty array, so "absent before and after" also compares equal.
QByteArray ozet(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
}

// A small database with an index spread over several pages, then garbage written over a
// page in the middle: the header still reads, the b-tree does not.
void bozukVeritabani(const QString& yol)
{
    // With 1024-byte pages, 2000 rows and an index on the text column, the file spreads over many
    // pages; the size check further down proves that it passes 20 KiB.
    sqlite3* h = nullptr;
    QCOMPARE(sqlite3_open(yol.toUtf8().constData(), &h), SQLITE_OK);
    QCOMPARE(sqlite3_exec(h,
                          "PRAGMA page_size=1024; CREATE TABLE t(a INTEGER PRIMARY KEY, b TEXT);"
                          "CREATE INDEX ix ON t(b);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000)"
                          " INSERT INTO t SELECT i, printf('satir-%08d', i) FROM n;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    // The handle is closed before the raw bytes are edited, so the file on disk is complete and no
    // open connection can write its cache back over the damage.
    sqlite3_close(h);
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.size() > 20 * 1024);
    // Offset 12 * 1024 is the start of the 13th page. Writing 3 * 1024 bytes covers pages 13 to
    // 15. Page 1, which holds the header, stays intact, so the file still looks like SQLite until
    // the b-tree is walked.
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
    // A fresh SQLite file can stay at zero bytes until something is written. The size check keeps
    // these rows apart from the empty-file row.
    QVERIFY(QFileInfo(yol).size() > 0);
}

// Encodes without a BOM, little-endian unless told otherwise. Rows that need a BOM prepend its
// bytes themselves.
QByteArray utf16(const QString& metin, QStringConverter::Encoding kodlama = QStringConverter::Utf16LE)
{
    return QStringEncoder(kodlama).encode(metin);
}

} // namespace

// The member folder lives as long as the test object, so the company file built in it is made once
// and shared by every test that copies it.
class TstBaslangic : public QObject
{
    Q_OBJECT
    QTemporaryDir m_sirket; // one small company file, copied where a test needs one

    // Places Ayarlar.ini in the folder. The tests then build TKurulum from the folder path, so
    // these bytes are the settings under test.
    void kur(const QTemporaryDir& dir, const QByteArray& ini)
    {
        yaz(QDir(dir.path()).filePath(QStringLiteral("Ayarlar.ini")), ini);
    }

    // The company file is built lazily on the first call, with 100 products, and reused
    // afterwards. Callers copy it to their own folder, so no test can change the shared original.
    QString sirketDosyasi()
    {
        const QString dosya = QDir(m_sirket.path()).filePath(QStringLiteral("sirket.db"));
        if (!QFileInfo::exists(dosya)) {
            TDemoAyar a;
            a.urunSayisi = 100;
            TDemoVeri::hazirla(dosya, a);
        }
        return dosya;
    }

  private slots:
    void reddedilir_data()
    {
        // hazirlik names what is placed at kervan.db before the start; an empty value leaves
        // nothing there. sorun is the fragment the error message must contain.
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
        // Only a -wal file is placed beside a database that does not exist. The message must name
        // the -wal file.
        QTest::newRow("wal without its file") << QByteArray("[Kurulum]\r\nVeritabaniDosyasi=kervan.db\r\n")
                                              << "wal" << "-wal";
        // A demo setting does not make a damaged file into a new demo database.
        QTest::newRow("demo over a damaged file")
            << QByteArray("[Kurulum]\r\nDemo=True\r\n") << "metin" << "bir veritabanı değil";
        QTest::newRow("demo over another program's database")
            << QByteArray("[Kurulum]\r\nDemo=True\r\n") << "yabanci" << "şirket veritabanı değil";
        // The ini bytes are unused here: a folder named Ayarlar.ini takes the settings file's
        // place.
        QTest::newRow("settings unreadable") << QByteArray() << "ini-klasor" << "Ayarlar dosyası okunamadı";
        // For the SQL Server rows the message must name the settings file rather than a database
        // file.
        QTest::newRow("server settings missing") << QByteArray("[Kurulum]\r\nMotor=sqlserver\r\n") << ""
                                                 << "SQL Server bağlantı ayarları okunamadı";
        QTest::newRow("server settings tampered")
            << QByteArray("[Kurulum]\r\nMotor=sqlserver\r\nVeritabani=AAAAbozukBBBB\r\n[Connect]\r\nHost=xyz\r\n")
            << "" << "SQL Server bağlantı ayarları okunamadı";
    }
    // Runs one refused start and checks three things: the message, that the folder and kervan.db
    // are unchanged, and that the settings reader reported at most one problem.
    void reddedilir()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, hazirlik);
        QFETCH(QString, sorun);
        QTemporaryDir dir;
        const QDir d(dir.path());
        const QString db = d.filePath(QStringLiteral("kervan.db"));
        // The folder case skips kur, since writing a file onto a folder path would fail.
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
        // Snapshots are taken after the preparation and before the start, so any file the start
        // creates or changes shows up as a difference.
        const QByteArray once = ozet(db);
        const QStringList dosyalarOnce = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);

        QStringList bildirilen;
        // Collects each path the settings reader reports. The reporter is cleared before any check
        // can return early, so it never leaks into later tests.
        setIniOkumaHatasiBildirici([&](const QString& y) { bildirilen << y; });
        QString mesaj;
        try {
            // The returned value is ignored. If nothing is thrown, mesaj stays empty and the
            // contains checks fail, since every row's sorun is non-empty.
            BaslangicVeritabaniHazirla(TKurulum(dir.path()));
        } catch (const TKervanHata& e) {
            mesaj = e.message();
        }
        setIniOkumaHatasiBildirici({});
        QVERIFY2(mesaj.contains(sorun), qPrintable(mesaj));
        QVERIFY2(mesaj.contains(QStringLiteral("program kapatılıyor")), qPrintable(mesaj));
        // Failures in the settings name the native path of Ayarlar.ini; every other failure names
        // the database file.
        if (hazirlik == QLatin1String("ini-klasor") || ini.contains("sqlserver"))
            QVERIFY(mesaj.contains(QDir::toNativeSeparators(d.filePath(QStringLiteral("Ayarlar.ini")))));
        else
            QVERIFY2(mesaj.contains(QStringLiteral("kervan.db")), qPrintable(mesaj));
        // The message must be Turkish throughout; an English "database" from a driver or library
        // must not leak into it.
        QVERIFY(!mesaj.contains(QLatin1String("database")));
        // Untouched: same bytes, nothing made beside it, no demo data anywhere.
        QCOMPARE(ozet(db), once);
        QCOMPARE(d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), dosyalarOnce);
        QVERIFY(bildirilen.size() <= 1);
    }

    void saglamDosyaAcilirDemoOlmaz()
    {
        // The start must accept a sound configured file as it is: it returns that exact path, with
        // neither the demo flag nor SQL Server set, and the installation must not count as a demo
        // one.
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

    // A settings file the terminal cannot read exactly, or whose section [Kurulum] it cannot
    // find, would leave the configured database unread and start a demo: the start stops,
    // naming the settings file and the line, and nothing is made beside it.
    void ayarDosyasiBozuk_data()
    {
        // sorun holds the line reference the message must carry, written as "N. satır", or "boş"
        // for an empty file.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("sorun");
        const QByteArray ayar("[Kurulum]\r\nVeritabaniDosyasi=firma.db\r\n");
        QByteArray rastgele(4096, '\0');
        // A fixed seed makes the 4096 random bytes the same on every run, so a failure can be
        // reproduced.
        QRandomGenerator r(20261212);
        for (char& c : rastgele)
            c = char(r.bounded(256));
        QTest::newRow("random bytes") << rastgele << "1. satır";
        QTest::newRow("utf-16 without a bom") << utf16(QString::fromLatin1(ayar)) << "1. satır";
        QTest::newRow("utf-16 with a lone surrogate")
            << QByteArray("\xff\xfe") + utf16(QStringLiteral("[Kurulum]\r\nFirmaUnvani=")) +
                   QByteArray("\x3d\xd8", 2) + utf16(QStringLiteral("\r\nVeritabaniDosyasi=firma.db\r\n"))
            << "2. satır";
        QTest::newRow("utf-16 cut in a character") << QByteArray("\xff\xfe") + utf16(QString::fromLatin1(ayar)) + 'x'
                                                   << "3. satır";
        QTest::newRow("windows-1254") << ayar + "FirmaUnvani=\xde" "ahin Oto\r\n" << "3. satır";
        // Split for the same reason: "d" is a hex digit and would be swallowed into the escape.
        QTest::newRow("overlong utf-8") << QByteArray("[Kurulum]\r\nVeritabaniDosyasi=firma\xc0\xae" "db\r\n")
                                        << "2. satır";
        // The NUL is appended as a char, because a NUL inside the string literal would end the
        // QByteArray there.
        QTest::newRow("nul in a value") << QByteArray("[Kurulum]\r\nVeritabaniDosyasi=firma.db") + '\0' + "\r\n"
                                        << "2. satır";
        QTest::newRow("cr line ends") << QByteArray("[Kurulum]\rVeritabaniDosyasi=firma.db\r") << "1. satır";
        QTest::newRow("broken section header") << QByteArray("[Kurulum\r\nVeritabaniDosyasi=firma.db\r\n")
                                               << "1. satır";
        QTest::newRow("line of no form") << ayar + "GirisModu Plasiyer\r\n" << "3. satır";
        QTest::newRow("key before any section")
            << QByteArray("VeritabaniDosyasi=firma.db\r\n[Kurulum]\r\nGirisModu=Plasiyer\r\n") << "1. satır";
        QTest::newRow("misspelt section") << QByteArray("; kasa 2\r\n[Kurlum]\r\nVeritabaniDosyasi=firma.db\r\n")
                                          << "2. satır";
        QTest::newRow("section only elsewhere")
            << QByteArray("[Giris]\r\nbayi_kodu=120.01.001\r\n[Connect]\r\nHost=x\r\n") << "3. satır";
        QTest::newRow("empty file") << QByteArray() << "boş";
    }
    // Each row starts from a sound firma.db, so the stop must come from the settings alone. The
    // row must also leave the folder listing and the database bytes unchanged.
    void ayarDosyasiBozuk()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, sorun);
        QTemporaryDir dir;
        const QDir d(dir.path());
        kur(dir, ini);
        QVERIFY(QFile::copy(sirketDosyasi(), d.filePath(QStringLiteral("firma.db"))));
        const QByteArray once = ozet(d.filePath(QStringLiteral("firma.db")));
        const QStringList dosyalarOnce = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        QString mesaj;
        try {
            BaslangicVeritabaniHazirla(TKurulum(dir.path()));
        } catch (const TKervanHata& e) {
            mesaj = e.message();
        }
        QCOMPARE(d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), dosyalarOnce);
        QCOMPARE(ozet(d.filePath(QStringLiteral("firma.db"))), once);
        QVERIFY2(mesaj.contains(QStringLiteral("Ayarlar dosyası okunamadı")), qPrintable(mesaj));
        QVERIFY2(mesaj.contains(QDir::toNativeSeparators(d.filePath(QStringLiteral("Ayarlar.ini")))), qPrintable(mesaj));
        // The number must follow the start of the text or whitespace. This stops "1. satır" from
        // passing on a message that says "21. satır".
        QVERIFY2(mesaj.contains(QRegularExpression(QStringLiteral("(^|\\s)") + QRegularExpression::escape(sorun))),
                 qPrintable(mesaj));
        QVERIFY2(mesaj.contains(QStringLiteral("program kapatılıyor")), qPrintable(mesaj));
    }

    // Notepad's "Unicode" and UTF-8 with a BOM read exactly: the configured file is the one
    // opened. Sign-in's own section is all a terminal started without settings writes.
    void ayarDosyasiOkunur_data()
    {
        // demo is true only for the row holding sign-in's section alone. That row expects the demo
        // database at kervan.db, and every other row expects the configured firma.db.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("demo");
        const QString ayar = QStringLiteral("; Öz Şahin kasası\r\n[Kurulum]\r\nVeritabaniDosyasi=firma.db\r\n"
                                            "FirmaUnvani=Öz Şahin İç Ticaret\r\n");
        QTest::newRow("utf-8") << ayar.toUtf8() << false;
        QTest::newRow("utf-8, lf line ends") << QString(ayar).remove(QLatin1Char('\r')).toUtf8() << false;
        QTest::newRow("utf-8 with a bom") << "\xef\xbb\xbf" + ayar.toUtf8() << false;
        QTest::newRow("utf-16 le with a bom") << QByteArray("\xff\xfe") + utf16(ayar) << false;
        QTest::newRow("utf-16 be with a bom") << QByteArray("\xfe\xff") + utf16(ayar, QStringConverter::Utf16BE)
                                              << false;
        QTest::newRow("sign-in's section only") << QByteArray("[Giris]\r\nbayi_kodu=120.01.001\r\nlocal=0\r\n")
                                                << true;
    }
    // The company file is copied to the path the row expects, and the start must return exactly
    // that path.
    void ayarDosyasiOkunur()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, demo);
        QTemporaryDir dir;
        const QDir d(dir.path());
        kur(dir, ini);
        const QString db = d.filePath(demo ? QStringLiteral("kervan.db") : QStringLiteral("firma.db"));
        QVERIFY(QFile::copy(sirketDosyasi(), db));
        const TKurulum k(dir.path());
        const TBaslangicVeritabani s = BaslangicVeritabaniHazirla(k);
        QCOMPARE(s.demo, demo);
        QCOMPARE(s.dosya, db);
        // Reading the title back checks that the Turkish letters came through exactly, in each of
        // the encodings.
        if (!demo)
            QCOMPARE(k.deger(QStringLiteral("FirmaUnvani")), QStringLiteral("Öz Şahin İç Ticaret"));
    }

    void demoKurulumu_data()
    {
        // The rows are: no settings at all, nothing configured, or Demo=True give a demo. A
        // configured file or engine turns demo off. SQL Server is never demo, even with Demo=True.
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
        // The empty row writes no file at all. This differs from an empty Ayarlar.ini, which the
        // settings test refuses.
        if (!ini.isEmpty())
            kur(dir, ini);
        QCOMPARE(TKurulum(dir.path()).demoKurulumu(), demo);
    }

    void demoDosyasiYapilir()
    {
        // The configured demo.db does not exist yet. The start must build the demo database under
        // that name rather than refuse, unlike the rows above where an existing bad file is there.
        QTemporaryDir dir;
        kur(dir, "[Kurulum]\r\nDemo=True\r\nVeritabaniDosyasi=demo.db\r\n");
        const TBaslangicVeritabani s = BaslangicVeritabaniHazirla(TKurulum(dir.path()));
        QVERIFY(s.demo);
        QCOMPARE(s.dosya, QDir(dir.path()).filePath(QStringLiteral("demo.db")));
        QVERIFY(QFileInfo(s.dosya).size() > 0);
    }
};

// Runs the tests under a core application, without a GUI.
QTEST_GUILESS_MAIN(TstBaslangic)
#include "tst_baslangic.moc"
