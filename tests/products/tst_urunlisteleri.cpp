// The watch list, the product lists and the search-word corrections on the embedded company
// database: what is recorded, what comes up in the arrivals check, what moves into the basket
// (pair by pair, also when a pair fails), the day limit of today's arrivals, the catalogue
// addresses that may open, and a correction word changing the catalogue search.
#include "TestSupport.h"
#include "basket/SessizEkleme.h"
#include "catalog/AramaKriteri.h"
#include "catalog/CatalogSql.h"
#include "core/ProgramUser.h"
#include "products/KayitKumesi.h"
#include "products/ListeSql.h"
#include "products/TakipListesi.h"
#include "products/UrunListeleri.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace kv;

namespace {

// A customer without demo watch rows or basket lines.
const QString kCari = QStringLiteral("120.01.007");

TProgramUser bayi(const QString& cari = kCari)
{
    TProgramUser u;
    u.KullaniciKodu = cari;
    u.CariKodu = cari;
    u.Plasiyermi = QStringLiteral("H");
    u.TerninalNo = 1;
    return u;
}

} // namespace

// Each test function gets its own database: init() builds it before the function runs and
// cleanup() drops it afterwards, so rows written by one test never reach the next.
class TstUrunListeleri : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TTestVeritabani> m_t;
    // Dereferences m_t, so this and every helper below work only between init() and cleanup().
    TSirketBaglanti& db() { return m_t->db(); }

    // Reads the column named n from the first result row, so each caller's SQL has to alias its
    // count as n.
    int say(const QString& sql, const TParams& p = {})
    {
        return db().sorgu(sql, p).integer(QStringLiteral("n"));
    }
    // Counts the watch rows of kCari for one stock code; a product added twice counts as two rows,
    // not one.
    int takipSayisi(const QString& stok)
    {
        return say(QStringLiteral("select count(*) as n from tb_stoktakiplistesi where CARI_KODU=:c and STOK_KODU=:s"),
                   {{QStringLiteral("c"), kCari}, {QStringLiteral("s"), stok}});
    }
    int sepetSayisi(const QString& stok)
    {
        return say(QStringLiteral("select count(*) as n from tb_sepet where cari_kodu=:c and stok_kodu=:s"),
                   {{QStringLiteral("c"), kCari}, {QStringLiteral("s"), stok}});
    }
    // Keeps the list's order and its duplicates. After sepeteAktar it shows which pairs stayed in
    // the list, that is, the pairs that were not moved.
    QStringList kodlar(const QList<TTakipGelen>& g)
    {
        QStringList out;
        for (const TTakipGelen& x : g)
            out << x.stokKodu;
        return out;
    }
    // Runs the catalogue search procedure with criteria built from the text alone for the default
    // dealer, and returns the stock codes in result order.
    QStringList ara(const QString& metin)
    {
        TAramaKriteri k;
        k.metin = metin;
        const TSonuc r = db().sorgu(katalogsql::aramaExec(QStringLiteral("ap_Liste")), k.parametreler(bayi()));
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i)
            out << r.text(i, QStringLiteral("stok_kodu"));
        return out;
    }

private slots:
    void init() { m_t = std::make_unique<test::TTestVeritabani>(300); }
    void cleanup() { m_t.reset(); }

    // Zero and negative quantities are refused and write nothing. A second add of the same product
    // makes a new row instead of merging: adding 3 and then 2 gives two rows.
    void eklemeMiktarVeTekrar()
    {
        TTakipListesi t(db());
        QVERIFY(!t.ekle(kCari, QStringLiteral("BRF.100001"), 0));
        QVERIFY(!t.ekle(kCari, QStringLiteral("BRF.100001"), -2));
        QCOMPARE(takipSayisi(QStringLiteral("BRF.100001")), 0);
        QVERIFY(t.ekle(kCari, QStringLiteral("BRF.100001"), 3));
        QVERIFY(t.ekle(kCari, QStringLiteral("BRF.100001"), 2));
        QCOMPARE(takipSayisi(QStringLiteral("BRF.100001")), 2);
        // Both rows come up in the check, and the list shows them with name and state.
        QCOMPARE(kodlar(t.gelenler(kCari)), (QStringList{"BRF.100001", "BRF.100001"}));
        // liste returns the joined rows with product name and state. Row 0 is used only to get a
        // key that sil takes.
        const TSonuc l = t.liste(kCari);
        QCOMPARE(l.rowCount(), 2);
        QCOMPARE(l.text(0, QStringLiteral("stok_Adi")), QStringLiteral("YAĞ FİLTRESİ FIAT DOBLO 1.3 MULTIJET"));
        QCOMPARE(l.text(0, QStringLiteral("stok_durum")), QStringLiteral("1VAR"));
        // sil removes by INCKEYNO, so exactly one of the two BRF rows goes and the count drops
        // from 2 to 1.
        t.sil(l.integer(0, QStringLiteral("INCKEYNO")));
        QCOMPARE(takipSayisi(QStringLiteral("BRF.100001")), 1);
    }

    // Only products no longer out of stock, on the way or on order only come up.
    void gelenlerStokDurumuna()
    {
        // ATF.100013 gets the state 3SU. Because CLK's 4SU comes up and this one does not, a state
        // ending in SU is not enough by itself.
        db().calistir(QStringLiteral("update tb_stoksabit set stok_durum='3SU' where stok_kodu='ATF.100013'"));
        TTakipListesi t(db());
        // Each entry holds a product, the state it must have in the data, and whether its watch
        // row must appear in the arrivals check.
        const struct
        {
            const char* kod;
            const char* durum;
            bool gelir;
        } durumlar[] = {{"BRF.100001", "1VAR", true}, {"FRR.100011", "2KRT", true}, {"CLK.100012", "4SU", true},
                        {"GCD.100010", "3YOL", false}, {"CLK.100003", "5YOK", false}, {"ATF.100013", "3SU", false}};
        QStringList beklenen;
        for (const auto& d : durumlar) {
            // Checks the seeded state first, so a change in the demo data fails here rather than
            // as a puzzling mismatch at the end.
            QCOMPARE(db().sorgu(QStringLiteral("select stok_durum from tb_stoksabit where stok_kodu=:k"),
                                {{QStringLiteral("k"), QString::fromLatin1(d.kod)}})
                         .text(QStringLiteral("stok_durum")),
                     QString::fromLatin1(d.durum));
            t.ekle(kCari, QString::fromLatin1(d.kod), 1);
            if (d.gelir)
                beklenen << QString::fromLatin1(d.kod);
        }
        // The order of gelenler is not part of the contract, so both lists are sorted before they
        // are compared.
        QStringList gelen = kodlar(t.gelenler(kCari));
        gelen.sort();
        beklenen.sort();
        QCOMPARE(gelen, beklenen);
        // Another customer's rows never come up.
        QVERIFY(kodlar(t.gelenler(QStringLiteral("120.01.008"))).isEmpty());
    }

    // Two of three approved: two basket lines, two watch rows gone, the third kept; a product
    // the basket refuses keeps its watch row and is reported.
    void onaylilarSepete()
    {
        TTakipListesi t(db());
        for (const char* kod : {"BRF.100001", "DRM.100002", "ATF.100004", "KRK.100006"})
            t.ekle(kCari, QString::fromLatin1(kod), 2); // KRK.100006 must be ordered by 4
        QList<TTakipGelen> g = t.gelenler(kCari);
        QCOMPARE(g.size(), 4);
        // A fresh check starts with every onay at 0, so onayliVar reports nothing to move.
        QVERIFY(!TTakipListesi::onayliVar(g));
        // Clicks on "Onay": BRF and ATF once, KRK three times (on, off, on).
        for (TTakipGelen& x : g) {
            // onayDegistir toggles, so onay ends as tik % 2: KRK 3 clicks gives 1, DRM 0 clicks
            // gives 0, and BRF and ATF 1 click each gives 1. That makes three approved, and the
            // basket refuses one of them.
            const int tik = x.stokKodu == QLatin1String("KRK.100006") ? 3 : (x.stokKodu == QLatin1String("DRM.100002") ? 0 : 1);
            for (int i = 0; i < tik; ++i)
                TTakipListesi::onayDegistir(x);
            QCOMPARE(x.onay, tik % 2);
        }
        const TProgramUser u = bayi();
        // sepeteAktar calls the callback for each approved pair and uses its answer to count the
        // pair as added or to report it as refused. Here that answer is whatever sepeteSessizEkle
        // returns for user u.
        const TTakipAktarim a = t.sepeteAktar(g, [&](const QString& kod, double miktar) {
            return sepeteSessizEkle(db(), u, kod, miktar, 100000);
        });
        QCOMPARE(a.eklenen, 2);
        QCOMPARE(a.reddedilen.size(), 1);
        // The refused pair is reported by stock code, and its watch row is kept (see the count
        // below).
        QCOMPARE(a.reddedilen.at(0).first, QStringLiteral("KRK.100006"));
        QStringList kalan = kodlar(g);
        kalan.sort();
        QCOMPARE(kalan, (QStringList{"DRM.100002", "KRK.100006"}));
        QCOMPARE(sepetSayisi(QStringLiteral("BRF.100001")), 1);
        QCOMPARE(sepetSayisi(QStringLiteral("ATF.100004")), 1);
        QCOMPARE(sepetSayisi(QStringLiteral("DRM.100002")), 0);
        QCOMPARE(sepetSayisi(QStringLiteral("KRK.100006")), 0);
        // The basket line carries the watched quantity of 2 unchanged.
        QCOMPARE(db().sorgu(QStringLiteral("select miktar from tb_sepet where cari_kodu=:c and stok_kodu='BRF.100001'"),
                            {{QStringLiteral("c"), kCari}})
                     .real(QStringLiteral("miktar")),
                 2.0);
        QCOMPARE(takipSayisi(QStringLiteral("BRF.100001")), 0);
        QCOMPARE(takipSayisi(QStringLiteral("ATF.100004")), 0);
        QCOMPARE(takipSayisi(QStringLiteral("DRM.100002")), 1);
        QCOMPARE(takipSayisi(QStringLiteral("KRK.100006")), 1);
    }

    // A failure on the second pair: the first pair stays done, the second is untouched (its
    // basket line rolled back with the failed removal), and the error is raised.
    void ikinciCiftHata()
    {
        TTakipListesi t(db());
        for (const char* kod : {"BRF.100001", "DRM.100002", "ATF.100004"})
            t.ekle(kCari, QString::fromLatin1(kod), 1);
        QList<TTakipGelen> g = t.gelenler(kCari);
        // Walked in the order BRF, DRM, ATF; the removal of DRM's watch row fails.
        std::sort(g.begin(), g.end(), [](const TTakipGelen& a, const TTakipGelen& b) { return a.key < b.key; });
        for (TTakipGelen& x : g)
            x.onay = 1;
        // A temporary trigger aborts the deletion of the second pair's watch row with the text
        // "satir kilitli". QVERIFY2 prints the SQL error if the trigger cannot be created.
        QSqlQuery q(db().database());
        QVERIFY2(q.exec(QStringLiteral("CREATE TEMP TRIGGER kv_test_takip BEFORE DELETE ON tb_stoktakiplistesi "
                                       "WHEN old.INCKEYNO = %1 BEGIN SELECT RAISE(ABORT, 'satir kilitli'); END")
                            .arg(g[1].key)),
                 qPrintable(q.lastError().text()));
        const TProgramUser u = bayi();
        bool hata = false;
        // The test passes only if a TVeritabaniHata carrying the trigger's text escapes
        // sepeteAktar; any other error leaves hata false.
        try {
            t.sepeteAktar(g, [&](const QString& kod, double miktar) { return sepeteSessizEkle(db(), u, kod, miktar, 100000); });
        } catch (const TVeritabaniHata& e) {
            hata = e.message().contains(QLatin1String("satir kilitli"));
        }
        QVERIFY(hata);
        // BRF was fully moved before the failure. DRM has neither a basket line nor a lost watch
        // row, so its insert and its failed removal were undone together. ATF was never reached.
        QCOMPARE(sepetSayisi(QStringLiteral("BRF.100001")), 1);
        QCOMPARE(takipSayisi(QStringLiteral("BRF.100001")), 0);
        QCOMPARE(sepetSayisi(QStringLiteral("DRM.100002")), 0);
        QCOMPARE(takipSayisi(QStringLiteral("DRM.100002")), 1);
        QCOMPARE(sepetSayisi(QStringLiteral("ATF.100004")), 0);
        QCOMPARE(takipSayisi(QStringLiteral("ATF.100004")), 1);
        // The list is left holding the unmoved pairs in their walking order.
        QCOMPARE(kodlar(g), (QStringList{"DRM.100002", "ATF.100004"}));
    }

    // The desk's overview lists every customer's entries.
    void destekGenelBakis()
    {
        // Called with K01 and an empty second argument, it returns rows for several customers,
        // including two from different customer groups.
        const TSonuc s = TTakipListesi(db()).tumu(QStringLiteral("K01"), QString());
        QVERIFY(s.rowCount() >= 5);
        QStringList cariler;
        for (int r = 0; r < s.rowCount(); ++r)
            cariler << s.text(r, QStringLiteral("cari_kod"));
        QVERIFY(cariler.contains(QStringLiteral("120.01.001")));
        QVERIFY(cariler.contains(QStringLiteral("120.02.003")));
        for (const char* k : {"cari_isim", "stok_adi", "KAYIT_ZAMANI", "marka", "STOK_BAKIYE", "LISTE_FIAT", "miktar"})
            QVERIFY2(s.hasColumn(QLatin1String(k)), k);
    }

    // bugunGiren returns something testable for emptiness: 31 days is refused with no result, and
    // 30 is still accepted.
    void bugunGirenGunSiniri()
    {
        const TProgramUser u = bayi();
        TUrunListeleri l(db(), u);
        const QDate bugun = QDate::currentDate();
        QVERIFY(!l.bugunGiren(31, bugun));
        QCOMPARE(TUrunListeleri::gunSiniriMesaji(), QStringLiteral("En Fazla 30 Gün sorgulayabilirsiniz..."));
        QVERIFY(l.bugunGiren(30, bugun));
        // Day 0 asks for today only: yesterday's arrival is left out.
        db().calistir(QStringLiteral("update tb_stoksabit set son_giris_tarihi=:t where stok_kodu='ATF.100013'"),
                      {{QStringLiteral("t"), bugun.addDays(-1).toString(QStringLiteral("yyyy-MM-dd 16:00:00"))}});
        QStringList bugunkiler, dunle;
        // Dereferenced without a check, since 0 and 1 are inside the limit. Day 0 must miss ATF,
        // which was moved to yesterday, while day 1 must include it.
        const TSonuc s0 = *l.bugunGiren(0, bugun);
        for (int r = 0; r < s0.rowCount(); ++r)
            bugunkiler << s0.text(r, QStringLiteral("stok_kodu"));
        const TSonuc s1 = *l.bugunGiren(1, bugun);
        for (int r = 0; r < s1.rowCount(); ++r)
            dunle << s1.text(r, QStringLiteral("stok_kodu"));
        for (const char* k : {"DRM.100002", "FRR.100011", "GCD.100010"})
            QVERIFY2(bugunkiler.contains(QLatin1String(k)), k);
        QVERIFY(!bugunkiler.contains(QStringLiteral("ATF.100013")));
        QVERIFY(dunle.contains(QStringLiteral("ATF.100013")));
    }

    // Every list of the demo has rows and the columns its grid shows.
    void listelerinKolonlari_data()
    {
        // The liste column is the index that listelerinKolonlari switches on, from 0 to 6.
        QTest::addColumn<int>("liste");
        QTest::addColumn<QStringList>("kolonlar");
        // The first three lists share these product columns. Each shipment list below adds one
        // column of its own to the shared sevk set.
        const QStringList urun{"IMG", "stok_kodu", "stok_adi", "stok_durum", "marka", "arac_marka", "LISTE_FIAT"};
        QTest::newRow("cokSatan") << 0 << urun;
        QTest::newRow("fiyatiDegisen") << 1 << urun;
        QTest::newRow("hareketsiz") << 2 << urun;
        QTest::newRow("kritik") << 3
                                << QStringList{"stok_kodu", "stok_adi", "marka", "KOD_2", "KOD_3", "GIRIS_MIK", "CIKIS_MIK",
                                               "STOK_BAKIYE", "asgari_stok", "AZAMI_STOK", "STOK_MUSSIPMIK",
                                               "stok_satsipmik", "SATIS_FIAT1", "SATIS_FIAT2", "ALIS_FIAT1", "ALIS_FIAT2"};
        const QStringList sevk{"kod1", "PLASIYER_KODU", "cari_isim", "fisno", "tarih", "stok_kodu", "stok_adi",
                               "GRUP_KODU", "KOD_1", "KOD_2", "KOD_3", "miktar", "TESLIMMIK", "KALANMIK", "kalantutar"};
        QTest::newRow("sevkeHazir") << 4 << (QStringList(sevk) << "durumu");
        QTest::newRow("sevkEdilemeyen") << 5 << (QStringList(sevk) << "stok_satsipmik");
        QTest::newRow("kataloglar") << 6 << QStringList{"katalogisim", "katalogadres"};
    }
    void listelerinKolonlari()
    {
        QFETCH(int, liste);
        QFETCH(QStringList, kolonlar);
        // Runs as 120.01.001 rather than kCari, which has no demo watch or basket rows, because
        // every list here must return at least one row.
        const TProgramUser u = bayi(QStringLiteral("120.01.001"));
        TUrunListeleri l(db(), u);
        TSonuc s;
        switch (liste) {
        case 0: s = l.cokSatan(); break;
        case 1: s = l.fiyatiDegisen(10); break;
        case 2: s = l.hareketsizStok(30); break;
        case 3: s = l.kritikStok(); break;
        case 4: s = l.sevkeHazir(); break;
        case 5: s = l.sevkEdilemeyen(); break;
        // kataloglar is static and needs only the database, not a user.
        default: s = TUrunListeleri::kataloglar(db()); break;
        }
        QVERIFY(s.rowCount() > 0);
        for (const QString& k : std::as_const(kolonlar))
            QVERIFY2(s.hasColumn(k), qPrintable(k));
    }

    void fiyatiDegisenGuneGore()
    {
        const TProgramUser u = bayi();
        TUrunListeleri l(db(), u);
        // A linear scan for a stock code in any row of the result.
        const auto var = [](const TSonuc& s, const QString& kod) {
            for (int r = 0; r < s.rowCount(); ++r)
                if (s.text(r, QStringLiteral("stok_kodu")) == kod)
                    return true;
            return false;
        };
        // The argument counts days back, so a change two days old falls inside 10 and outside 1.
        QVERIFY(var(l.fiyatiDegisen(10), QStringLiteral("BRF.100001"))); // changed two days ago
        QVERIFY(!var(l.fiyatiDegisen(1), QStringLiteral("BRF.100001")));
    }

    void katalogAdresleri_data()
    {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("acilir");
        // Only http and https addresses with a host may open, whatever the case of the scheme.
        // File, javascript, relative, host-less, Windows paths and empty text are refused.
        QTest::newRow("https") << "https://katalog.kervan.example/fren" << true;
        QTest::newRow("http") << "http://katalog.kervan.example/a?b=1" << true;
        QTest::newRow("HTTPS capitals") << "HTTPS://KATALOG.KERVAN.EXAMPLE/" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("relative") << "katalog/fren.html" << false;
        QTest::newRow("no host") << "https:///fren" << false;
        QTest::newRow("program") << "C:\\Windows\\notepad.exe" << false;
        QTest::newRow("empty") << "" << false;
    }
    void katalogAdresleri()
    {
        QFETCH(QString, adres);
        QFETCH(bool, acilir);
        // katalogAdresi returns an optional, and only whether it holds a value is checked here.
        QCOMPARE(TUrunListeleri::katalogAdresi(adres).has_value(), acilir);
    }

    // A wrong spelling recorded in tb_robot finds what the correct word finds.
    void duzeltmeKelimesiArama()
    {
        // The baseline: before any correction, the misspelling does not find the belt product.
        const QStringList once = ara(QStringLiteral("KAYSİ EGEA"));
        QVERIFY(!once.contains(QStringLiteral("KRK.100006")));
        // Records KAYIŞI as the correct word, with a comma-separated list of wrong spellings. Each
        // spelling in the list must then find the product on its own.
        db().calistir(ListeSql::robotEkle(), {{QStringLiteral("d_kelime"), QStringLiteral("KAYIŞI")},
                                              {QStringLiteral("y_kelime"), QStringLiteral("KAYSİ,KAYİŞ")}});
        QVERIFY(ara(QStringLiteral("KAYSİ EGEA")).contains(QStringLiteral("KRK.100006")));
        QVERIFY(ara(QStringLiteral("KAYİŞ EGEA")).contains(QStringLiteral("KRK.100006")));
        // Only whole words are corrected.
        QVERIFY(!ara(QStringLiteral("KAYS EGEA")).contains(QStringLiteral("KRK.100006")));
    }

    // The record set of the maintenance windows: browse, edit, insert, refusals.
    void kayitKumesi()
    {
        // The record set is given its key column, its editable fields, and the insert, update and
        // delete SQL for tb_robot.
        TKayitKumesi k(db(), {QStringLiteral("inckeyno"),
                              {QStringLiteral("d_kelime"), QStringLiteral("y_kelime")},
                              ListeSql::robotEkle(),
                              ListeSql::robotGuncelle(),
                              ListeSql::robotSil()});
        // Closed until ac() is called, and a value set while closed cannot be saved.
        QCOMPARE(k.durum(), TKayitKumesi::Kapali);
        k.setDeger(QStringLiteral("d_kelime"), QStringLiteral("X"));
        QVERIFY(!k.kaydet());
        // Key 0 matches no row, so the set opens in browse mode with no current record.
        k.ac(ListeSql::robotKayit(), {{QStringLiteral("inckeyno"), 0}});
        QCOMPARE(k.durum(), TKayitKumesi::Gozatma);
        QVERIFY(!k.kayitVar());
        QVERIFY(!k.sil()); // nothing to delete
        k.setDeger(QStringLiteral("d_kelime"), QStringLiteral("SİLECEK")); // browsing none: a new record
        QCOMPARE(k.durum(), TKayitKumesi::Ekleme);
        // Saving in insert mode runs robotEkle, and the unset y_kelime comes back from the
        // database as empty text.
        QVERIFY(k.kaydet()); // y_kelime empty is stored as empty text
        const TSonuc s = db().sorgu(ListeSql::robotKelime(), {{QStringLiteral("d_kelime"), QStringLiteral("SİLECEK")}});
        QCOMPARE(s.rowCount(), 1);
        QCOMPARE(s.text(QStringLiteral("y_kelime")), QString());
        // Reopens on the stored word. A value set on a loaded record switches the set to editing
        // instead of starting a new record.
        k.ac(ListeSql::robotKelime(), {{QStringLiteral("d_kelime"), QStringLiteral("SİLECEK")}});
        k.setDeger(QStringLiteral("y_kelime"), QStringLiteral("SİLEÇEK"));
        QCOMPARE(k.durum(), TKayitKumesi::Duzenleme);
        // vazgec drops the edit and shows the stored value again, which here is empty.
        k.vazgec();
        QCOMPARE(k.metin(QStringLiteral("y_kelime")), QString());
        k.setDeger(QStringLiteral("y_kelime"), QStringLiteral("SİLEÇEK"));
        QVERIFY(k.kaydet());
        QCOMPARE(db().sorgu(ListeSql::robotKelime(), {{QStringLiteral("d_kelime"), QStringLiteral("SİLECEK")}})
                     .text(QStringLiteral("y_kelime")),
                 QStringLiteral("SİLEÇEK"));
        // Deletes the current record through robotSil, leaving no row for the word.
        QVERIFY(k.sil());
        QVERIFY(db().sorgu(ListeSql::robotKelime(), {{QStringLiteral("d_kelime"), QStringLiteral("SİLECEK")}}).isEmpty());
    }
};

// Runs the tests under a QCoreApplication, since nothing in this file needs widgets.
QTEST_GUILESS_MAIN(TstUrunListeleri)
#include "tst_urunlisteleri.moc"
