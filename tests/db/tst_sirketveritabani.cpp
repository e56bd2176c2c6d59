// The embedded company database: schema scripts, upgrade in place and the demo data.
#include "TestSupport.h"
#include "core/SifreOzet.h"
#include "db/SirketVeritabani.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

using namespace kv;

namespace {

// Opens a connection on dosya with olustur set, under a name made unique by a fresh UUID so that
// several connections, even to one file, never share a Qt connection name; the caller owns it
// through the unique_ptr.
std::unique_ptr<TSirketBaglanti> baglan(const QString& dosya)
{
    auto db = std::make_unique<TSirketBaglanti>(QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128));
    TBaglantiAyari b;
    b.dosya = dosya;
    b.olustur = true;
    db->setAyar(b);
    db->ac();
    return db;
}

// A digest of every row of every table (the schema's own bookkeeping left out).
QByteArray icerikOzeti(TSirketBaglanti& db)
{
    // Tables are taken in name order, so the digest does not depend on the order sqlite_master
    // lists them.
    QCryptographicHash h(QCryptographicHash::Sha256);
    const TSonuc tablolar = db.sorgu(QStringLiteral(
        "select name from sqlite_master where type='table' and name not like 'sqlite_%' and name<>'kv_sema' order by name"));
    for (int i = 0; i < tablolar.rowCount(); ++i) {
        const QString ad = tablolar.text(i, QStringLiteral("name"));
        // limit 0 returns no rows but still the column list, which gives the column count.
        const TSonuc bos = db.sorgu(QStringLiteral("select * from \"%1\" limit 0").arg(ad));
        QStringList sira;
        // Builds the sort key 1,2,…,n so rows are ordered by every column by position and hash in
        // the same order however they were inserted; a three-column table is sorted by "1,2,3".
        for (int c = 1; c <= bos.columns().size(); ++c)
            sira << QString::number(c);
        const TSonuc r = db.sorgu(QStringLiteral("select * from \"%1\" order by %2").arg(ad, sira.join(QLatin1Char(','))));
        // The table name is hashed too, so equal rows moved to another table would change the
        // digest.
        h.addData(ad.toUtf8());
        for (const auto& satir : r.rows())
            for (const QVariant& v : satir)
                h.addData(QByteArray::number(v.typeId()) + ':' + v.toString().toUtf8() + '|');
    }
    return h.result();
}

// A small demo set: 300 products, the given seed (7 by default) and a fixed bugun, so two builds
// with one seed can be compared row for row.
TDemoAyar kucukAyar(quint32 tohum = 7)
{
    TDemoAyar a;
    a.urunSayisi = 300;
    a.tohum = tohum;
    a.bugun = QDate(2026, 3, 15);
    return a;
}

void yaz(const QString& yol, const QByteArray& metin)
{
    // WriteOnly truncates the file, so an empty metin leaves an empty file, which
    // hazirlaBuildsOnlyMissingOrEmptyFiles relies on.
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(metin);
}

// A demo file as the terminal made it before one schema script existed.
QString eskiDemo(const QTemporaryDir& dir, const QString& yokBetik)
{
    // Copies every .sql script of the current schema folder except yokBetik into dir/schema; a
    // failed copy returns an empty path, which callers check.
    const QString eskiSema = dir.filePath(QStringLiteral("schema"));
    QDir().mkpath(eskiSema);
    const QString sema = TSirketVeritabani::semaKlasoru();
    const QString gorunum = TSirketVeritabani::gorunumKlasoru();
    for (const QString& f : QDir(sema).entryList({QStringLiteral("*.sql")}, QDir::Files))
        if (f != yokBetik && !QFile::copy(sema + QLatin1Char('/') + f, eskiSema + QLatin1Char('/') + f))
            return {};
    const QString dosya = dir.filePath(QStringLiteral("eski.db"));
    // The demo is built from the reduced folder, so the file's applied scripts lack yokBetik; the
    // guard puts the real folders back even if hazirla throws.
    TSirketVeritabani::setKlasorler(eskiSema, gorunum);
    auto geriAl = qScopeGuard([&] { TSirketVeritabani::setKlasorler(sema, gorunum); });
    TDemoVeri::hazirla(dosya, kucukAyar());
    return dosya;
}

} // namespace

// Read-only cases share m_t; cases that build or upgrade files make their own in a QTemporaryDir.
class TstSirketVeritabani : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::TTestVeritabani> m_t; // read-only checks share one database

private slots:
    // Runs once before the first case; m_t lives until cleanupTestCase resets it after the last.
    void initTestCase() { m_t = std::make_unique<test::TTestVeritabani>(200); }
    void cleanupTestCase() { m_t.reset(); }

    void sameSeedGivesSameContent()
    {
        // Two builds with seed 7 must hash alike, and one with seed 8 differently.
        QTemporaryDir dir;
        TDemoVeri::hazirla(dir.filePath(QStringLiteral("a.db")), kucukAyar());
        TDemoVeri::hazirla(dir.filePath(QStringLiteral("b.db")), kucukAyar());
        TDemoVeri::hazirla(dir.filePath(QStringLiteral("c.db")), kucukAyar(8));
        // Each connection from baglan is a temporary that lives only for the digest it feeds.
        const QByteArray a = icerikOzeti(*baglan(dir.filePath(QStringLiteral("a.db"))));
        QCOMPARE(icerikOzeti(*baglan(dir.filePath(QStringLiteral("b.db")))), a);
        QVERIFY(icerikOzeti(*baglan(dir.filePath(QStringLiteral("c.db")))) != a);
    }

    void scriptsAppliedOnceAndVersionRecorded()
    {
        // A database built with 50 products, as the tb_stoksabit count below confirms.
        test::TTestVeritabani t(50);
        QVERIFY(TSirketVeritabani::sonSurum() >= 5);
        // A fresh build stands at sonSurum.
        QCOMPARE(TSirketVeritabani::surum(t.db()), TSirketVeritabani::sonSurum());
        // One kv_sema row per script whose name is four characters, an underscore and anything
        // after, such as 0001_a.sql.
        const int betik = QDir(TSirketVeritabani::semaKlasoru()).entryList({QStringLiteral("????_*.sql")}).size();
        QCOMPARE(t.db().sorgu(QStringLiteral("select count(*) as n from kv_sema")).integer(QStringLiteral("n")), betik);
        // A second run finds nothing to apply and keeps the data.
        TSirketVeritabani::kur(t.db());
        // kur run twice more must add no kv_sema rows and keep the products.
        TSirketVeritabani::kur(t.db());
        QCOMPARE(t.db().sorgu(QStringLiteral("select count(*) as n from kv_sema")).integer(QStringLiteral("n")), betik);
        QCOMPARE(t.db().sorgu(QStringLiteral("select count(*) as n from tb_stoksabit")).integer(QStringLiteral("n")), 50);
        // VW_CARI has as many rows as tb_carisabit.
        QCOMPARE(t.db().sorgu(QStringLiteral("select count(*) as n from VW_CARI")).integer(QStringLiteral("n")),
                 t.db().sorgu(QStringLiteral("select count(*) as n from tb_carisabit")).integer(QStringLiteral("n")));

        // A terminal starting while another one writes: with nothing to upgrade it needs no
        // write lock, so it neither waits nor fails.
        auto diger = baglan(t.dosya());
        // The other connection takes the write lock at once with BEGIN IMMEDIATE and holds it
        // during kur.
        diger->calistir(QStringLiteral("BEGIN IMMEDIATE"));
        // With busy_timeout 0 SQLite reports a locked database at once instead of waiting, so kur
        // throws if it tries to write.
        t.db().calistir(QStringLiteral("PRAGMA busy_timeout=0"));
        TSirketVeritabani::kur(t.db());
        // Releases the other connection's lock.
        diger->calistir(QStringLiteral("ROLLBACK"));
    }

    void olderFileUpgradedInPlace()
    {
        QTemporaryDir dir;
        const QString sema = dir.filePath(QStringLiteral("schema"));
        const QString gorunum = dir.filePath(QStringLiteral("views"));
        QDir().mkpath(sema);
        QDir().mkpath(gorunum);
        const QString eskiSema = TSirketVeritabani::semaKlasoru();
        const QString eskiGorunum = TSirketVeritabani::gorunumKlasoru();
        // TSirketVeritabani now reads empty schema and views folders in the temp dir, filled
        // release by release below; the guard restores the real folders.
        TSirketVeritabani::setKlasorler(sema, gorunum);
        auto geriAl = qScopeGuard([&] { TSirketVeritabani::setKlasorler(eskiSema, eskiGorunum); });

        yaz(sema + QStringLiteral("/0001_a.sql"), "CREATE TABLE t (kod TEXT PRIMARY KEY);");
        yaz(gorunum + QStringLiteral("/vw_t.sql"), "CREATE VIEW vw_t AS SELECT kod FROM t;");
        auto db = baglan(dir.filePath(QStringLiteral("k.db")));
        TSirketVeritabani::kur(*db);
        // One script applied, version 1.
        QCOMPARE(TSirketVeritabani::surum(*db), 1);
        // A row written under version 1 that later upgrades must keep.
        db->calistir(QStringLiteral("insert into t values ('A1')"));

        // The next release adds a script and changes the view; the row stays.
        yaz(sema + QStringLiteral("/0002_b.sql"),
            "ALTER TABLE t ADD COLUMN ad TEXT NOT NULL DEFAULT 'yok';\nCREATE TABLE u (x INTEGER);");
        // The view file is rewritten; after kur vw_t reads the new column, so the view is made
        // again from its file.
        yaz(gorunum + QStringLiteral("/vw_t.sql"), "CREATE VIEW vw_t AS SELECT kod, ad FROM t;");
        // Only 0002_b.sql is new, so the version goes to 2.
        TSirketVeritabani::kur(*db);
        QCOMPARE(TSirketVeritabani::surum(*db), 2);
        const TSonuc r = db->sorgu(QStringLiteral("select kod, ad from vw_t"));
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.text(QStringLiteral("kod")), QStringLiteral("A1"));
        // The existing row took the new column's default.
        QCOMPARE(r.text(QStringLiteral("ad")), QStringLiteral("yok"));

        // A failing script leaves neither its first statements nor a version behind.
        yaz(sema + QStringLiteral("/0003_c.sql"), "CREATE TABLE v (x INTEGER);\nCREATE TABLE bozuk (;");
        // The first statement of 0003_c.sql is valid and the second is not.
        try {
            TSirketVeritabani::kur(*db);
            QFAIL("a broken script must raise");
        } catch (const TVeritabaniHata& e) {
            // The message must name the failing script.
            QVERIFY2(e.message().contains(QStringLiteral("0003_c.sql")), qPrintable(e.message()));
        }
        // The version stays 2, and table v, made by the valid first statement, does not exist.
        QCOMPARE(TSirketVeritabani::surum(*db), 2);
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, db->sorgu(QStringLiteral("select * from v")));
        // Removed so the next steps start from a version-2 file again.
        QFile::remove(sema + QStringLiteral("/0003_c.sql"));

        // A feature's script numbered below one already applied (its own number range) still
        // runs on the older file, once.
        yaz(sema + QStringLiteral("/0009_d.sql"), "CREATE TABLE d (x INTEGER);");
        // 0009_d.sql is applied first.
        TSirketVeritabani::kur(*db);
        // 0005_e.sql arrives after 0009 was applied and must still run although its number is
        // lower.
        yaz(sema + QStringLiteral("/0005_e.sql"), "CREATE TABLE e (x INTEGER);");
        TSirketVeritabani::kur(*db);
        // A second run must skip it: CREATE TABLE e has no IF NOT EXISTS, so running it again
        // would throw.
        TSirketVeritabani::kur(*db);
        QCOMPARE(db->sorgu(QStringLiteral("select count(*) as n from e")).integer(QStringLiteral("n")), 0);
        // Four scripts recorded: 0001, 0002, 0009 and 0005, nothing for the removed 0003.
        QCOMPARE(db->sorgu(QStringLiteral("select count(*) as n from kv_sema")).integer(QStringLiteral("n")), 4);
    }

    // A demo file from before the yes/no columns held letters: its 1/0 (and the other forms a
    // flag was read from) become 'E'/'H' on the upgrade, new rows get 'H', and the customer view
    // that reads the converted column is there again.
    void oldNumericFlagsBecomeLetters()
    {
        QTemporaryDir dir;
        // A demo built without 0006_bayraklar.sql, still at the version before the flag
        // conversion.
        const QString dosya = eskiDemo(dir, QStringLiteral("0006_bayraklar.sql"));
        QVERIFY(!dosya.isEmpty());
        auto db = baglan(dosya);
        // Before the upgrade VADE_UYARI is still declared INTEGER.
        QCOMPARE(db->sorgu(QStringLiteral("select type from pragma_table_info('tb_ayarlar') where name='VADE_UYARI'"))
                     .text(QStringLiteral("type")),
                 QStringLiteral("INTEGER"));
        // Each setting gets one older flag form: 1, 0, -1 and the text True.
        db->calistir(QStringLiteral("update tb_ayarlar set SANALPOS_ISACTIVE = 1, VADE_UYARI = 0, "
                                    "SANALPOS_EXTERNAL = -1, SANALPOSYENI = 'True'"));
        // One customer gets 1, one already 'E', the rest 0.
        db->calistir(QStringLiteral("update tb_carisabit set PESINCARI = case cari_kod when '120.01.002' then 1 "
                                    "when '120.01.003' then 'E' else 0 end"));

        TSirketVeritabani::kur(*db);
        QCOMPARE(TSirketVeritabani::surum(*db), TSirketVeritabani::sonSurum());
        const TSonuc a = db->sorgu(QStringLiteral(
            "select SANALPOS_ISACTIVE||VADE_UYARI||SANALPOS_EXTERNAL||SANALPOSYENI as h from tb_ayarlar"));
        // Trace: 1 becomes E, 0 H, -1 E and True E, giving EHEE.
        QCOMPARE(a.text(QStringLiteral("h")), QStringLiteral("EHEE"));
        const TSonuc c = db->sorgu(QStringLiteral(
            "select group_concat(cari_kod||'='||PESINCARI, ' ') as h from VW_CARI where PESINCARI <> 'H'"));
        // Only the two customers set above read E through the view, which shows VW_CARI exists
        // again after the conversion.
        QCOMPARE(c.text(QStringLiteral("h")), QStringLiteral("120.01.002=E 120.01.003=E"));
        // No flag is left holding a value other than E or H.
        QCOMPARE(db->sorgu(QStringLiteral("select count(*) as n from tb_carisabit where PESINCARI <> 'E' and "
                                          "PESINCARI <> 'H'"))
                     .integer(QStringLiteral("n")),
                 0);

        // Rows written without the columns take the server's default.
        db->calistir(QStringLiteral("delete from tb_ayarlar"));
        // Inserted after tb_ayarlar was emptied, this is the only row the concatenation below
        // reads.
        db->calistir(QStringLiteral("insert into tb_ayarlar (ID) values (1)"));
        db->calistir(QStringLiteral("insert into tb_carisabit (cari_kod) values ('120.99.999')"));
        // The four settings and the new customer's PESINCARI give five H.
        QCOMPARE(db->sorgu(QStringLiteral("select SANALPOS_ISACTIVE||VADE_UYARI||SANALPOS_EXTERNAL||SANALPOSYENI||"
                                          "(select PESINCARI from tb_carisabit where cari_kod='120.99.999') as h "
                                          "from tb_ayarlar"))
                     .text(QStringLiteral("h")),
                 QStringLiteral("HHHHH"));
    }

    // Lock passwords that the terminal before digests stored as typed become their digests on
    // the upgrade (Turkish letters by the Windows code page, as every password digest); a
    // digest, an empty password and what was never a lock stay as they are.
    void oldPlainLockPasswordsBecomeDigests()
    {
        QTemporaryDir dir;
        // A demo built without 0311_kilit_sifre.sql, so its lock passwords are still stored as
        // typed.
        const QString dosya = eskiDemo(dir, QStringLiteral("0311_kilit_sifre.sql"));
        QVERIFY(!dosya.isEmpty());
        // SifreOzet gives the digest form a plain password is to end up in.
        const QString ozet4321 = SifreOzet(QStringLiteral("4321"));
        // onceki is written before the upgrade and sonraki expected after it, one case per order.
        const struct
        {
            QString onceki, sonraki;
        } durumlar[] = {
            {QStringLiteral("4321"), ozet4321},
            {QStringLiteral("Çağrı İş 5"), SifreOzet(QStringLiteral("Çağrı İş 5"))},
            {ozet4321.toLower(), SifreOzet(ozet4321.toLower())}, // a digest is upper-case hex
            {ozet4321, ozet4321},
            {QString(), QString()},
        };
        auto db = baglan(dosya);
        // The first five orders by number carry the five cases; the count check makes sure each
        // case has an order.
        const TSonuc siparisler = db->sorgu(QStringLiteral("select siparis_no from tb_siparis order by siparis_no limit 5"));
        QCOMPARE(siparisler.rowCount(), 5);
        // Each order is marked locked with its case's password.
        for (int i = 0; i < 5; ++i)
            db->calistir(QStringLiteral("update tb_siparis set kilitli='E',kilit_sifre=:s where siparis_no=:n"),
                         {{QStringLiteral("s"), durumlar[i].onceki}, {QStringLiteral("n"), siparisler.value(i, QStringLiteral("siparis_no"))}});

        TSirketVeritabani::kur(*db);
        QCOMPARE(TSirketVeritabani::surum(*db), TSirketVeritabani::sonSurum());
        // Read back by order number, each password must equal sonraki: digested when it was plain
        // text, kept when it was an upper-case digest or empty.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(db->sorgu(QStringLiteral("select kilit_sifre from tb_siparis where siparis_no=:n"),
                               {{QStringLiteral("n"), siparisler.value(i, QStringLiteral("siparis_no"))}})
                         .text(QStringLiteral("kilit_sifre")),
                     durumlar[i].sonraki);
    }

    void hazirlaBuildsOnlyMissingOrEmptyFiles()
    {
        QTemporaryDir dir;
        const QString dosya = dir.filePath(QStringLiteral("kervan.db"));
        yaz(dosya, QByteArray()); // an empty file is built like a missing one
        TDemoVeri::hazirla(dosya, kucukAyar());
        {
            auto db = baglan(dosya);
            // 300 products from kucukAyar show the empty file was built.
            QCOMPARE(db->sorgu(QStringLiteral("select count(*) as n from tb_stoksabit")).integer(QStringLiteral("n")), 300);
            // One product is deleted so that a rebuild would show as 300 again; the scope then
            // ends this connection.
            db->calistir(QStringLiteral("delete from tb_stoksabit where stok_kodu='BRF.100001'"));
        }
        // The file now holds data, so this call must leave it as it is.
        TDemoVeri::hazirla(dosya, kucukAyar());
        auto db = baglan(dosya);
        // 299 rows: the second hazirla did not rebuild.
        QCOMPARE(db->sorgu(QStringLiteral("select count(*) as n from tb_stoksabit")).integer(QStringLiteral("n")), 299);
        // No file matching *.yeni* remains in the folder after either call.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.yeni*")}, QDir::Files), QStringList());
    }

    void failedBuildLeavesNoFileBehind()
    {
        QTemporaryDir dir;
        const QString sema = dir.filePath(QStringLiteral("schema"));
        QDir().mkpath(sema);
        // The only script has a broken second statement, so the build fails part way.
        yaz(sema + QStringLiteral("/0001_a.sql"), "CREATE TABLE t (x INTEGER);\nCREATE TABLE bozuk (;");
        const QString eskiSema = TSirketVeritabani::semaKlasoru();
        const QString eskiGorunum = TSirketVeritabani::gorunumKlasoru();
        // Both the schema and the views folder point at the broken script's folder.
        TSirketVeritabani::setKlasorler(sema, sema);
        auto geriAl = qScopeGuard([&] { TSirketVeritabani::setKlasorler(eskiSema, eskiGorunum); });

        const QString dosya = dir.filePath(QStringLiteral("kervan.db"));
        // hazirla must raise the script's error.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, TDemoVeri::hazirla(dosya, kucukAyar()));
        // the next start builds again instead of taking a half-built file for a finished one
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("kervan.db*")}, QDir::Files), QStringList());
    }

    void namedObjectsExist_data()
    {
        QTest::addColumn<QString>("ad");
        // One data row per table or view, each named after it.
        for (const char* ad :
             {"tb_ayarlar", "tb_carisabit", "VW_CARI", "tb_plasiyer", "TB_PLSKAYIT", "vw_kosul", "tb_kosulgenel",
              "tb_kosuldetay", "tb_stoksabit", "tb_resim", "TB_ARACLISTE", "tb_stokarac",
              "tb_muadil_urun", "tb_muadil_urundetay", "tb_tamamlayici_urun", "tb_tamamlayici_urundetay", "tb_sepet",
              "TB_SEPETLOG", "TB_ARAMA", "tb_siparis", "tb_siparisdetay", "tb_teklif", "TB_SEVKTIPLERI",
              "tb_odemeistek", "TBLSIPAMAS", "TBLSIPATRA", "TBLCAHAR", "TBLSTOKBIL", "TBLEVRAK"})
            QTest::newRow(ad) << QString::fromLatin1(ad);
    }
    void namedObjectsExist()
    {
        QFETCH(QString, ad);
        // hazirla throws if the object does not exist, and the uncaught exception fails the row.
        m_t->db().hazirla(QStringLiteral("select * from %1").arg(ad));
    }

    // The accounts and products that DEMO.md promises.
    void documentedDemoFacts_data()
    {
        // sql selects one value and beklenen is its expected text.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("beklenen");
        // md5_1234 is compared as given, not computed here.
        const QString md5_1234 = QStringLiteral("81DC9BDB52D04DC20036DBD8313ED055");
        // The five password columns joined must equal md5_1234 five times over.
        QTest::newRow("dealer") << "select sifre1||sifre2||sifre3||sifre4||sifre5 from tb_carisabit where cari_kod='120.01.001'"
                                << md5_1234.repeated(5);
        QTest::newRow("pay first") << "select S_YEDEK4 from VW_CARI where cari_kod='120.01.002'" << "E";
        QTest::newRow("blocked") << "select durum from tb_carisabit where cari_kod='120.01.003'" << "C";
        QTest::newRow("initial password")
            << "select sifre1 from tb_carisabit where cari_kod='120.01.004'" << "4A7D1ED414474E4033AC29CCB8653D9B";
        QTest::newRow("no condition row")
            << "select count(*) from vw_kosul k join tb_carisabit c on c.kosul_kodu=k.kosul_kodu where c.cari_kod='120.01.005'"
            << "0";
        // sifre joined with kullanici_tipi: the representative has type 1, sales support type 2.
        QTest::newRow("representative")
            << "select sifre||kullanici_tipi from tb_plasiyer where plasiyer_giris_kodu='PLS01'" << md5_1234 + "1";
        QTest::newRow("sales support")
            << "select sifre||kullanici_tipi from tb_plasiyer where plasiyer_giris_kodu='DESTEK'" << md5_1234 + "2";
        // Three E switches followed by VERSIYON.
        QTest::newRow("switches") << "select MUSTERIISIM||FIYATSEKMESI||SIPARIS_UYARISI||VERSIYON from tb_ayarlar"
                                  << "EEE1.0.0.0";
        // Of the four switches, only SANALPOS_EXTERNAL reads H.
        QTest::newRow("pos and overdue switches")
            << "select SANALPOS_ISACTIVE||VADE_UYARI||SANALPOS_EXTERNAL||SANALPOSYENI from tb_ayarlar" << "EEHE";
        QTest::newRow("cash customer") << "select PESINCARI from VW_CARI where cari_kod='120.01.002'" << "E";
        QTest::newRow("part number") << "select stok_kodu from tb_stoksabit where uretici_kodu_ara='W753'" << "BRF.100001";
        // stok_adi_ara holds the name in the folded form the expected text shows, in upper case
        // without Turkish letters.
        QTest::newRow("folded name")
            << "select count(*) from tb_stoksabit where stok_kodu='BRF.100001' and stok_adi_ara='YAG FILTRESI FIAT DOBLO 1.3 MULTIJET'"
            << "1";
        // Three products share the muadil group of BRF.100001.
        QTest::newRow("equivalents") << "select count(*) from tb_muadil_urundetay where muadil_id="
                                        "(select muadil_grup from tb_stoksabit where stok_kodu='BRF.100001')"
                                     << "3";
        // Open quantity of this dealer's H lines for the product sums to 6.
        QTest::newRow("open balance")
            << "select sum(STHAR_GCMIK-FIRMA_DOVTUT) from TBLSIPATRA where STHAR_CARIKOD='120.01.001' and "
               "STOK_KODU='BRF.100001' and STHAR_HTUR='H'"
            << "6";
        // the demo dealer has paid everything that is due, so an order is not sent to payment
        QTest::newRow("nothing overdue")
            << "select (select round(sum(BORC),2) from TBLCAHAR where CARI_KOD='120.01.001' and VADE_TARIHI<datetime('now','localtime','-1 day'))"
               " <= (select round(sum(ALACAK),2) from TBLCAHAR where CARI_KOD='120.01.001')"
            << "1";
        // The late payer's debts more than 30 days past due exceed all its payments; SQLite gives
        // a true comparison as 1.
        QTest::newRow("late payer owes")
            << "select (select sum(BORC) from TBLCAHAR where CARI_KOD='120.01.006' and VADE_TARIHI<datetime('now','localtime','-30 day'))"
               " > (select sum(ALACAK) from TBLCAHAR where CARI_KOD='120.01.006')"
            << "1";
    }
    void documentedDemoFacts()
    {
        QFETCH(QString, sql);
        QFETCH(QString, beklenen);
        // Each statement must give exactly one row; its first cell is read as text, so counts
        // compare with "0", "3" or "1".
        const TSonuc r = m_t->db().sorgu(sql);
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.rowValues(0).at(0).toString(), beklenen);
    }

    // The generator stores the search columns itself; they must equal what the engine's
    // functions give, or a search by the engine's folding would miss rows.
    void searchColumnsMatchTheEngineFolding()
    {
        // Counts products whose stored search columns differ from TR_FOLD or KV_PARCANO applied to
        // the source column; none may.
        QCOMPARE(m_t->db()
                     .sorgu(QStringLiteral("select count(*) as n from tb_stoksabit where stok_adi_ara <> TR_FOLD(stok_adi)"
                                           " or parca_no <> KV_PARCANO(stok_kodu) or uretici_kodu_ara <> KV_PARCANO(uretici_kodu)"))
                     .integer(QStringLiteral("n")),
                 0);
        // The same check for the customer name search column.
        QCOMPARE(m_t->db()
                     .sorgu(QStringLiteral("select count(*) as n from tb_carisabit where cari_isim_ara <> TR_FOLD(cari_isim)"))
                     .integer(QStringLiteral("n")),
                 0);
    }

    // Statements that join these tables with each other: a column name present in both
    // tables would make them ambiguous.
    void joinedStatementsPrepare_data()
    {
        QTest::addColumn<QString>("sql");
        // The texts keep SQL Server forms such as + between texts and ISNULL, and each must still
        // prepare here.
        QTest::newRow("order header") << sqlSatirlar(
            {"select BAKIYE_TAKIP,ALINAN_ODEME,siparis_no,cari_kodu,VERGI_DAIRESI,VERGI_NO,ADRES1,ILCE+' '+IL as ILILCE,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,tb_siparis.kosul_kodu,",
             "  tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,",
             "  (tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as satir_isk,(brut_toplam-tb_siparis.iskonto) as aratoplam,",
             "  kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,genel_isk1o,genel_isk2o",
             "  ,genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit where siparis_no=:siparis_no",
             "  and tb_siparis.cari_kodu=tb_carisabit.cari_kod"});
        QTest::newRow("order margin") << sqlSatirlar(
            {"select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam from tb_siparisdetay,tb_stoksabit where siparis_no=:siparis_no ",
             "   and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu"});
        // Joins TBLSIPAMAS and TBLSIPATRA with many unqualified columns, each of which must belong
        // to one table only.
        QTest::newRow("open order balance") << QStringLiteral(
            "SELECT (STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK FROM TBLSIPAMAS,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0) "
            "AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y')  AND (TBLSIPAMAS.CARI_KODU IN "
            "('120.01.001')) AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = :STOK_KODU) "
            "AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND"
            "(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND"
            "(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = "
            "TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) "
            "<> 'P') AND (STHAR_CARIKOD IN ('120.01.001'))");
        QTest::newRow("search log") << sqlSatirlar({"SELECT ID,ZAMANI,KULLID,CARI_ISIM,KISIT1,SONUC",
                                                    "  FROM TB_ARAMA,TB_CARISABIT WHERE TB_CARISABIT.CARI_KOD=TB_ARAMA.KULLID "});
        // vw_kosul is written as VW_KOSUL and vw_kosul within one statement.
        QTest::newRow("customer condition") << sqlSatirlar(
            {"select vw_kosul.KOSUL_KODU,KOSUL_RAPORKODU,ISNULL(GENEL1,0) AS GENEL1, ISNULL(GENEL2,0) AS GENEL2,",
             "ISNULL(GENEL3,0) AS GENEL3,ISNULL(SATISFIAT,1) AS SATISFIAT from vw_kosul LEFT OUTER JOIN",
             "tb_kosulgenel ON VW_KOSUL.KOSUL_KODU = TB_KOSULGENEL.KOSUL_KODU", "where VW_KOSUL.kosul_kodu=:kosul_kodu"});
        QTest::newRow("equivalents") << QStringLiteral(
            "SELECT  muadil_id,tb_muadil_urundetay.stok_kodu,Stok_adi  FROM tb_muadil_urundetay,tb_stoksabit where  "
            "tb_muadil_urundetay.stok_kodu=tb_stoksabit.stok_kodu and muadil_id=:muadil_id");
        QTest::newRow("complements") << QStringLiteral(
            "SELECT  tamamlayici_id,tb_tamamlayici_urundetay.stok_kodu,Stok_adi  FROM tb_tamamlayici_urundetay,tb_stoksabit "
            "where  tb_tamamlayici_urundetay.stok_kodu=tb_stoksabit.stok_kodu and tamamlayici_id=:tamamlayici_id");
    }
    void joinedStatementsPrepare()
    {
        QFETCH(QString, sql);
        // Preparing is enough: an ambiguous or unknown column makes hazirla throw.
        m_t->db().hazirla(sql);
    }

    void picturesAreSmallPngs()
    {
        // Joins the product to its picture through resim_adi.
        const TSonuc r = m_t->db().sorgu(QStringLiteral(
            "select r.STOK_IMG as img from tb_stoksabit s join tb_resim r on r.resim_adi=s.resim_adi where s.stok_kodu='BRF.100001'"));
        QCOMPARE(r.rowCount(), 1);
        const QByteArray png = r.value(0, QStringLiteral("img")).toByteArray();
        // The blob starts with the PNG signature bytes and stays under 4096 bytes.
        QVERIFY(png.startsWith("\x89PNG"));
        QVERIFY(png.size() < 4096);
        // Two pictures beside the PDF assembly sheet.
        QCOMPARE(m_t->db().sorgu(QStringLiteral("select count(*) as n from TBLEVRAK where KOD='BRF.100001' and DOSYAADI like '%.png'"))
                     .integer(QStringLiteral("n")), 2);
    }
};

// Generates main with a QCoreApplication; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TstSirketVeritabani)
#include "tst_sirketveritabani.moc"
