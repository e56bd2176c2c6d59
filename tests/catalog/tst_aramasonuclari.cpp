// The catalogue search gives the same rows, in the same order and with the same values, as the
// procedure it replaced did on the same data. The expected rows of each search are kept in
// tests/fixtures/katalog_arama_sonuclari.txt (product codes in order and a digest of every value
// of every row); they were taken from the earlier procedure with KV_ARAMA_SONUC_YAZ=1.
#include "KatalogFixture.h"
#include "catalog/AramaKriteri.h"
#include "catalog/CatalogSql.h"
#include "core/ProgramUser.h"
#include "db/SirketVeritabani.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace kv;

namespace {

// Path under the build-defined KERVAN_FIXTURES directory. The file is read in compare mode and
// written in write mode.
const QString kFixture = QStringLiteral(KERVAN_FIXTURES "/katalog_arama_sonuclari.txt");

// One search case. Fields are filled in declaration order and the rest keep their defaults, so a
// case lists only up to its last non-default field. durum -1 means no status was picked, and 0
// picks the blank item.
struct TDurum
{
    const char* ad;
    const char* metin = "";
    const char* marka = "";
    const char* aracMarka = "";
    const char* aracModel = "";
    int durum = -1;
    bool kmp = false, yeni = false, ld = false;
    const char* muadil = "";
    const char* tamamlayici = "";
    bool plasiyer = false;
};

// clang-format off
const TDurum kDurumlar[] = {
    // code fragments
    {"kod BRF.1000", "BRF.1000"},
    {"kod 10001", "10001"},
    {"kod 0002", "0002"},
    {"kod RF.10012", "rf.10012"},
    {"kod T-000", "T-000"},
    // name words
    {"ad FREN", "FREN"},
    {"ad YAĞ FİLTRESİ", "YAĞ FİLTRESİ"},
    {"ad amortisör ön", "amortisör ön"},
    {"ad FİLT", "FİLT"},
    {"ad DEBRIYAJ SETI", "DEBRIYAJ SETI"},
    {"ad ŞAHİN", "ŞAHİN"},
    {"ad KVTEST", "KVTEST"},
    {"ad 1.5 DCI", "1.5 DCI"},
    {"ad 313 CDI", "313 CDI"},
    {"ad H7", "H7"},
    {"ad tedarikci marka kelimesi", "ATLAS"},
    {"ad tırnak", "\"DEBRİYAJ\" \"SETİ"},
    {"ad tek boşluk", " "},
    // part numbers with separators
    {"parca W 75/3", "W 75/3"},
    {"parca w75-3", "w75-3"},
    {"parca OC-75/3", "OC-75/3"},
    {"parca 75-3-01", "75-3-01"},
    {"parca C-55/3", "C-55/3"},
    {"parca 0 986 4", "0 986 4"},
    {"parca 0-986-450", "0-986-450"},
    {"parca HU 7", "HU 7"},
    {"parca 12.3", "12.3"},
    {"parca xq.88.1", "xq.88.1"},
    // vehicle brand and model
    {"arac RENAULT", "", "", "RENAULT"},
    {"arac RENAULT CLIO", "", "", "RENAULT", "CLIO"},
    {"arac MERCEDES-BENZ", "", "", "MERCEDES-BENZ"},
    {"arac TOFAŞ ŞAHİN", "", "", "TOFAŞ", "ŞAHİN"},
    {"arac KVARAC", "", "", "KVARAC"},
    {"arac model yalniz", "", "", "", "TRANSIT"},
    // combinations
    {"ad+arac FREN RENAULT", "FREN", "", "RENAULT"},
    {"ad+arac FİLTRE FORD", "FİLTRE", "", "FORD"},
    {"ad+arac BALATA MERCEDES", "BALATA", "", "MERCEDES-BENZ", "SPRINTER"},
    {"ad+arac KVTEST KVARAC", "KVTEST", "", "KVARAC"},
    {"ad+arac kelime araç markası", "RENAULT", "", "RENAULT"},
    {"parca+arac W 75 FIAT", "W 75", "", "FIAT"},
    {"ad+tedarikci YAĞ BORA", "YAĞ", "BORA FİLTRE"},
    {"ad+durum FREN S1", "FREN", "", "", "", 1},
    {"ad+durum FİLTRE S6", "FİLTRE", "", "", "", 6},
    {"ad+kampanya FİLTRESİ", "FİLTRESİ", "", "", "", -1, true},
    {"ad+yeni AMORTİSÖR", "AMORTİSÖR", "", "", "", -1, false, true},
    {"ad+ld CONTA", "CONTA", "", "", "", -1, false, false, true},
    {"tedarikci+arac", "", "ATLAS FREN", "RENAULT"},
    {"plasiyer FREN", "FREN", "", "", "", -1, false, false, false, "", "", true},
    // misspelled words (no correction table in this database yet)
    {"yazim FİTRE", "FİTRE"},
    {"yazim BALATSI", "BALATSI"},
    {"yazim AMORTISOR", "AMORTISOR"},
    // equivalents
    {"muadil 1", "", "", "", "", -1, false, false, false, "1"},
    {"muadil 1 + metin", "DRM", "", "", "", -1, false, false, false, "1"},
    {"muadil yok", "", "", "", "", -1, false, false, false, "999999"},
    // complements and sell-out
    {"tamamlayici E", "", "", "", "", -1, false, false, false, "", "E"},
    {"tamamlayici E + FREN", "FREN", "", "", "", -1, false, false, false, "", "E"},
    {"tamamlayici liste", "", "", "", "", -1, false, false, false, "", "'ATF.100004','ATF.100013'"},
    {"tamamlayici liste + metin", "BALATASI", "", "", "", -1, false, false, false, "", "'ATF.100004', 'ATF.100013', 'KVT-0003'"},
    // one filter alone
    {"yalniz tedarikci", "", "ATLAS FREN"},
    {"yalniz kampanya", "", "", "", "", -1, true},
    {"yalniz yeni", "", "", "", "", -1, false, true},
    {"yalniz ld", "", "", "", "", -1, false, false, true},
    {"yalniz durum S1", "", "", "", "", 1},
    {"yalniz durum S6", "", "", "", "", 6},
    {"yalniz durum S7", "", "", "", "", 7},
    {"bos durum", "", "", "", "", 0},
};
// clang-format on

TAramaKriteri kriter(const TDurum& d)
{
    // Converts a case into search criteria, with UTF-8 decoding so Turkish letters in the literals
    // survive. plasiyer is not copied; ara uses it to choose which user the parameters are built
    // for.
    TAramaKriteri k;
    k.metin = QString::fromUtf8(d.metin);
    k.marka = QString::fromUtf8(d.marka);
    k.aracMarka = QString::fromUtf8(d.aracMarka);
    k.aracModel = QString::fromUtf8(d.aracModel);
    k.durumIndex = d.durum;
    k.kmp = d.kmp;
    k.yeni = d.yeni;
    k.ld = d.ld;
    k.muadil = QString::fromUtf8(d.muadil);
    k.tamamlayici = QString::fromUtf8(d.tamamlayici);
    return k;
}

// Codes in order, and a digest of every value except raf_kodu, whose purchase years follow the
// clock; it is checked against its own definition instead.
struct TOzet
{
    // Product codes of the result in row order.
    QStringList kodlar;
    // Hex MD5 of all column names and all values except raf_kodu.
    QByteArray ozet;
};

// Column names are upper-cased before hashing so that only their spelling, not their case, counts.
// Each value is followed by 0x1f and each row by 0x1e, so ("ab","c") and ("a","bc") hash
// differently, and so do values moved across a row boundary. Every value is hashed through
// QVariant::toString.
TOzet ozetle(const TSonuc& r)
{
    TOzet o;
    QCryptographicHash h(QCryptographicHash::Md5);
    const int raf = r.columnIndex(QStringLiteral("raf_kodu"));
    for (const QString& c : r.columns())
        h.addData(c.toUpper().toUtf8() + '\x1f');
    for (int i = 0; i < r.rowCount(); ++i) {
        o.kodlar << r.text(i, QStringLiteral("stok_kodu"));
        const QVector<QVariant>& satir = r.rowValues(i);
        for (int c = 0; c < satir.size(); ++c)
            if (c != raf)
                h.addData(satir.at(c).toString().toUtf8() + '\x1f');
        h.addData("\x1e");
    }
    o.ozet = h.result().toHex();
    return o;
}

} // namespace

class TstAramaSonuclari : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The demo database on a temporary file, with the catalogue fixture added.
    std::unique_ptr<TSirketBaglanti> m_db;
    // Both users have the same account. The salesperson also carries Plasiyermi E and a
    // salesperson code.
    TProgramUser m_cari, m_plasiyer;
    // Filled once in initTestCase and compared row by row with raf_kodu in ayniSonuclar.
    QHash<QString, QString> m_raf; // product -> purchase-history code of the dealer

    // Every case runs ap_Liste, with parameters built from the case for the customer or the
    // salesperson.
    TSonuc ara(const TDurum& d)
    {
        return m_db->sorgu(katalogsql::aramaExec(QStringLiteral("ap_Liste")),
                           kriter(d).parametreler(d.plasiyer ? m_plasiyer : m_cari));
    }

private slots:
    void initTestCase()
    {
        // A fixed day: the same rows whenever the test runs.
        const QString dosya = m_dir.filePath(QStringLiteral("arama.db"));
        // Demo data of 3000 products generated for a fixed day, so generated rows and dates come
        // out the same on every run.
        TDemoAyar ayar;
        ayar.urunSayisi = 3000;
        ayar.bugun = QDate(2026, 12, 12);
        TDemoVeri::hazirla(dosya, ayar);
        m_db = std::make_unique<TSirketBaglanti>(QStringLiteral("aramasonuclari"));
        TBaglantiAyari b;
        b.motor = TMotor::Sqlite;
        b.dosya = dosya;
        m_db->setAyar(b);
        m_db->ac();
        test::katalogFixture(*m_db);
        // A product whose name and brand say nothing of the vehicle it is linked to.
        m_db->calistir(QStringLiteral("INSERT INTO tb_stokarac (arac_id, stok_kodu) SELECT ID, 'BRF.100001' FROM "
                                      "TB_ARACLISTE WHERE MARKA = 'RENAULT' AND MODEL = 'CLIO' LIMIT 1"));
        // Basket lines of the dealer, so that raf_kodu has its third mark somewhere.
        m_db->calistir(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) SELECT '120.01.001', stok_kodu, 1 "
                                      "FROM tb_stoksabit WHERE rowid % 7 = 3"));
        m_cari.CariKodu = QStringLiteral("120.01.001");
        m_plasiyer.CariKodu = QStringLiteral("120.01.001");
        m_plasiyer.Plasiyermi = QStringLiteral("E");
        m_plasiyer.PlasiyerKodu = QStringLiteral("PLS01");
        // Expected raf_kodu per product: '1' if the dealer ordered it this year, '2' if last year,
        // '3' if it is in the basket, joined in that order. A product ordered this year and in the
        // basket gets "13". It uses the current clock, which is why raf_kodu is checked here
        // instead of in the digest.
        const TSonuc raf = m_db->sorgu(QStringLiteral(
            "SELECT s.stok_kodu,"
            " CASE WHEN EXISTS (SELECT 1 FROM TBLSIPATRA t WHERE t.STHAR_CARIKOD = :c AND t.STOK_KODU = s.stok_kodu"
            "   AND t.STHAR_TARIH >= strftime('%Y', 'now', 'localtime') || '-01-01') THEN '1' ELSE '' END ||"
            " CASE WHEN EXISTS (SELECT 1 FROM TBLSIPATRA t WHERE t.STHAR_CARIKOD = :c AND t.STOK_KODU = s.stok_kodu"
            "   AND t.STHAR_TARIH >= (strftime('%Y', 'now', 'localtime') - 1) || '-01-01'"
            "   AND t.STHAR_TARIH < strftime('%Y', 'now', 'localtime') || '-01-01') THEN '2' ELSE '' END ||"
            " CASE WHEN EXISTS (SELECT 1 FROM tb_sepet b WHERE b.cari_kodu = :c AND b.stok_kodu = s.stok_kodu)"
            "   THEN '3' ELSE '' END AS raf"
            " FROM tb_stoksabit s"),
            {{QStringLiteral("c"), m_cari.CariKodu}});
        for (int i = 0; i < raf.rowCount(); ++i)
            m_raf.insert(raf.text(i, QStringLiteral("stok_kodu")), raf.text(i, QStringLiteral("raf")));
    }
    void cleanupTestCase() { m_db.reset(); }

    // Run with KV_ARAMA_SONUC_YAZ=1 to write the fixture from the procedure as it stands.
    void ayniSonuclar()
    {
        // With the variable set to 1, the slot records every case into the fixture file instead of
        // comparing.
        const bool yaz = qEnvironmentVariableIntValue("KV_ARAMA_SONUC_YAZ") == 1;
        QHash<QString, TOzet> beklenen;
        if (!yaz) {
            QFile f(kFixture);
            QVERIFY2(f.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(kFixture));
            // Each line holds the case name, the comma-joined codes and the digest, separated by
            // tabs. Lines without exactly three fields, such as the trailing empty line, are
            // skipped. Empty code pieces are dropped, so a case with no rows reads back as an
            // empty list.
            for (const QByteArray& satir : f.readAll().split('\n')) {
                const QList<QByteArray> p = satir.split('\t');
                if (p.size() != 3)
                    continue;
                TOzet o;
                for (const QByteArray& k : p.at(1).split(','))
                    if (!k.isEmpty())
                        o.kodlar << QString::fromUtf8(k);
                o.ozet = p.at(2);
                beklenen.insert(QString::fromUtf8(p.at(0)), o);
            }
        }
        QByteArray cikti;
        int dolu = 0;
        for (const TDurum& d : kDurumlar) {
            const QString ad = QString::fromUtf8(d.ad);
            const TSonuc r = ara(d);
            const TOzet o = ozetle(r);
            if (!o.kodlar.isEmpty())
                ++dolu;
            // The raf_kodu check runs in both modes.
            for (int i = 0; i < r.rowCount(); ++i)
                QVERIFY2(r.text(i, QStringLiteral("raf_kodu")) == m_raf.value(r.text(i, QStringLiteral("stok_kodu"))),
                         qPrintable(ad + QStringLiteral(": raf_kodu of ") + r.text(i, QStringLiteral("stok_kodu"))));
            if (yaz) {
                cikti += d.ad + QByteArray("\t") + o.kodlar.join(QLatin1Char(',')).toUtf8() + '\t' + o.ozet + '\n';
                continue;
            }
            // Every case must have a fixture line; a new case fails until the file is written
            // again.
            QVERIFY2(beklenen.contains(ad), qPrintable(ad));
            QVERIFY2(o.kodlar == beklenen.value(ad).kodlar,
                     qPrintable(ad + QStringLiteral(": ") + o.kodlar.join(QLatin1Char(',')).left(300) +
                                QStringLiteral(" instead of ") + beklenen.value(ad).kodlar.join(QLatin1Char(',')).left(300)));
            QVERIFY2(o.ozet == beklenen.value(ad).ozet, qPrintable(ad + QStringLiteral(": values differ")));
        }
        // Most cases find something: an empty table would prove nothing.
        QVERIFY(dolu > int(std::size(kDurumlar)) * 3 / 4);
        if (yaz) {
            QFile f(kFixture);
            // Truncates and rewrites the whole file only after all cases ran without a failure.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(cikti);
        }
    }
    // A name search with a vehicle brand follows the vehicle links as they change.
    void aracBaglariIzlenir()
    {
        // Sorted codes found for the name KVTEST with the given vehicle brand, so order does not
        // matter.
        auto bulur = [&](const char* aracMarka) {
            TDurum d{"bag", "KVTEST"};
            d.aracMarka = aracMarka;
            const TSonuc r = ara(d);
            QStringList kodlar;
            for (int i = 0; i < r.rowCount(); ++i)
                kodlar << r.text(i, QStringLiteral("stok_kodu"));
            kodlar.sort();
            return kodlar;
        };
        // Builds a subquery for the lowest vehicle ID of the brand, pasted into the SQL text.
        auto arac = [&](const char* marka) {
            return QStringLiteral("(SELECT min(ID) FROM TB_ARACLISTE WHERE MARKA = '%1')").arg(QString::fromUtf8(marka));
        };
        QCOMPARE(bulur("TOFAŞ"), QStringList{});
        // A new link makes KVT-0001 show up under TOFAŞ. Moving that link to RENAULT removes it
        // there and makes it show up under RENAULT.
        m_db->calistir(QStringLiteral("INSERT INTO tb_stokarac (arac_id, stok_kodu) VALUES (%1, 'KVT-0001')").arg(arac("TOFAŞ")));
        QCOMPARE(bulur("TOFAŞ"), QStringList{"KVT-0001"});
        m_db->calistir(QStringLiteral("UPDATE tb_stokarac SET arac_id = %1 WHERE stok_kodu = 'KVT-0001'").arg(arac("RENAULT")));
        QCOMPARE(bulur("TOFAŞ"), QStringList{});
        QCOMPARE(bulur("RENAULT"), QStringList{"KVT-0001"});
        // A second model of the same brand, then the first link gone: the brand stays.
        m_db->calistir(QStringLiteral("INSERT INTO tb_stokarac (arac_id, stok_kodu) SELECT max(ID), 'KVT-0001' FROM TB_ARACLISTE "
                                      "WHERE MARKA = 'RENAULT'"));
        m_db->calistir(QStringLiteral("DELETE FROM tb_stokarac WHERE stok_kodu = 'KVT-0001' AND arac_id = %1").arg(arac("RENAULT")));
        QCOMPARE(bulur("RENAULT"), QStringList{"KVT-0001"});
        m_db->calistir(QStringLiteral("DELETE FROM tb_stokarac WHERE stok_kodu = 'KVT-0001'"));
        QCOMPARE(bulur("RENAULT"), QStringList{});
        // The product's own vehicle brand, and a renamed product keeps its links.
        m_db->calistir(QStringLiteral("UPDATE tb_stoksabit SET arac_marka = 'TOFAŞ' WHERE stok_kodu = 'KVT-0002'"));
        QCOMPARE(bulur("TOFAŞ"), QStringList{"KVT-0002"});
        // A new name that still contains KVTEST leaves KVT-0003 found under KVARAC through its
        // existing link.
        m_db->calistir(QStringLiteral("UPDATE tb_stoksabit SET stok_adi = 'FREN BALATASI ARKA KVTEST' WHERE stok_kodu = 'KVT-0003'"));
        QCOMPARE(bulur("KVARAC"), QStringList{"KVT-0003"});
        m_db->calistir(QStringLiteral("DELETE FROM tb_stoksabit WHERE stok_kodu = 'KVT-0002'"));
        QCOMPARE(bulur("TOFAŞ"), QStringList{});
        // The index answers for exactly what it was given: no damaged entry after all that.
        m_db->calistir(QStringLiteral("INSERT INTO kv_stokad (kv_stokad) VALUES ('integrity-check')"));
    }
    // The complement mark follows the groups' members, renamed and new products and deleted
    // groups, codes compared without case as the groups store them.
    void tamamlayiciIsaretiIzlenir()
    {
        // Searches with the code as text and returns the tamamlayici column of that code's row, or
        // -1 when the row is not among the results.
        auto isaret = [&](const char* kod) {
            TDurum d{"tamamlayici", kod};
            const TSonuc r = ara(d);
            for (int i = 0; i < r.rowCount(); ++i)
                if (r.text(i, QStringLiteral("stok_kodu")) == QLatin1String(kod))
                    return r.integer(i, QStringLiteral("tamamlayici"));
            return -1;
        };
        auto calistir = [&](const char* sql) { m_db->calistir(QString::fromUtf8(sql)); };
        // Two groups with no members yet, so KVT-0001 starts unmarked.
        calistir("INSERT INTO tb_tamamlayici_urun (tamamlayici_id, aciklama) VALUES (990001, 'a'), (990002, 'b')");
        QCOMPARE(isaret("KVT-0001"), 0);
        // The lower-case member still marks the product. Being in both groups and then in only one
        // keeps the mark.
        calistir("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (990001, 'kvt-0001')");
        calistir("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (990002, 'KVT-0001')");
        QCOMPARE(isaret("KVT-0001"), 1);
        calistir("DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = 990001");
        QCOMPARE(isaret("KVT-0001"), 1); // still in the second group
        // Moving the member moves the mark from KVT-0001 to KVT-0003.
        calistir("UPDATE tb_tamamlayici_urundetay SET stok_kodu = 'KVT-0003' WHERE tamamlayici_id = 990002");
        QCOMPARE(isaret("KVT-0001"), 0);
        QCOMPARE(isaret("KVT-0003"), 1);
        // A product renamed to a member's code, and one created with it.
        calistir("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (990002, 'KVT-9001')");
        // Renaming a product to a member's code gives it the mark, and renaming it back takes the
        // mark away. A product created with that code is marked as well.
        calistir("UPDATE tb_stoksabit SET stok_kodu = 'KVT-9001' WHERE stok_kodu = 'KVT-0001'");
        QCOMPARE(isaret("KVT-9001"), 1);
        calistir("UPDATE tb_stoksabit SET stok_kodu = 'KVT-0001' WHERE stok_kodu = 'KVT-9001'");
        QCOMPARE(isaret("KVT-0001"), 0);
        calistir("INSERT INTO tb_stoksabit (stok_kodu, stok_adi) VALUES ('KVT-9001', 'YENİ ÜRÜN KVTEST')");
        QCOMPARE(isaret("KVT-9001"), 1);
        // A deleted group takes its members' marks along.
        calistir("DELETE FROM tb_tamamlayici_urun WHERE tamamlayici_id = 990002");
        QCOMPARE(isaret("KVT-0003"), 0);
        QCOMPARE(isaret("KVT-9001"), 0);
        calistir("DELETE FROM tb_stoksabit WHERE stok_kodu = 'KVT-9001'");
        // After all the edits, no kv_stok_tamamlayici entry may point at a product rowid that is
        // not currently a group member.
        QCOMPARE(m_db->sorgu(QStringLiteral("SELECT count(*) AS n FROM kv_stok_tamamlayici k WHERE NOT EXISTS "
                                            "(SELECT 1 FROM tb_stoksabit s JOIN tb_tamamlayici_urundetay t "
                                            "ON t.stok_kodu = s.stok_kodu WHERE s.rowid = k.id)"))
                     .integer("n"),
                 0);
    }
};

QTEST_GUILESS_MAIN(TstAramaSonuclari)
#include "tst_aramasonuclari.moc"
