// The search procedures, the product facts and the column settings on the embedded company database.
#include "KatalogFixture.h"
#include "TestSupport.h"
#include "catalog/KolonAyar.h"
#include "core/ProgramUser.h"
#include "catalog/CatalogSql.h"
#include "catalog/KatalogArama.h"
#include "basket/Sepet.h"
#include "basket/SepeteEkle.h"
#include "basket/UrunBilgisi.h"
#include "core/Properties.h"

#include <QtTest>
#include <memory>

using namespace kv;

// Qt Test runs these private slots in declaration order against one database built in
// initTestCase, so rows written by one slot stay for the slots after it: the tb_sepet line from
// sepetKotrol, the order lines from siparisKontrol, the search log rows and the column settings.
// bilgiGetir sets ek_iskonto back to 0, and teklifAcikTamEslesme leaves KVT-0003's liste_disi
// empty after its last data row.
class TstKatalogArama : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TTestVeritabani> m_t;
    // The dealer every search runs as: initTestCase sets both its customer code and its user code
    // to the fixture customer, and parametreler turns it into the procedure's user parameters.
    TProgramUser m_user;

    TSirketBaglanti& db() { return m_t->db(); }

    // Runs the named search procedure with the criteria's parameters for m_user and returns each
    // row's stok_kodu in the order the procedure gives.
    QStringList ara(const TAramaKriteri& k, const QString& prosedur = QStringLiteral("ap_Liste"))
    {
        const TSonuc r = db().sorgu(katalogsql::aramaExec(prosedur), k.parametreler(m_user));
        QStringList kodlar;
        for (int i = 0; i < r.rowCount(); ++i)
            kodlar << r.text(i, QStringLiteral("stok_kodu"));
        return kodlar;
    }
    // Keeps only the codes that start with KVT- and sorts them, so rows without that prefix and
    // the procedure's row order play no part in the comparisons.
    QStringList fixtureKodlari(const QStringList& kodlar)
    {
        QStringList out;
        for (const QString& k : kodlar)
            if (k.startsWith(QLatin1String("KVT-")))
                out << k;
        out.sort();
        return out;
    }

private slots:
    void initTestCase()
    {
        // The database must exist before the fixture rows go in; the user codes only name the
        // fixture customer and need no database.
        m_t = std::make_unique<test::TTestVeritabani>();
        test::katalogFixture(db());
        m_user.CariKodu = test::fixtureCari;
        m_user.KullaniciKodu = test::fixtureCari;
    }
    void cleanupTestCase() { m_t.reset(); }

    // Each row is the quick-search text and the sorted KVT codes it must find.
    void hizliMetin_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("beklenen");
        const QStringList bir{"KVT-0001"};
        // Part numbers: blanks, dashes, dots, slashes and case do not matter.
        QTest::newRow("as written") << "W 75/3" << QStringList{"KVT-0001", "KVT-0002"};
        QTest::newRow("dash, lower case") << "w75-3" << QStringList{"KVT-0001", "KVT-0002"};
        QTest::newRow("run together") << "W753" << QStringList{"KVT-0001", "KVT-0002"};
        QTest::newRow("dots") << "xq.88.1" << QStringList{"KVT-0001", "KVT-0002"};
        // A fragment of the product code or of the original code is enough: T0003 is the tail of
        // KVT-0003.
        QTest::newRow("product code fragment") << "T0003" << QStringList{"KVT-0003"};
        QTest::newRow("original code fragment") << "4471" << QStringList{"KVT-0003"};
        // Turkish letters fold both ways; every word must match, as a word prefix.
        QTest::newRow("dotless i, s-cedilla") << "sanzıman kvtest" << QStringList{"KVT-0002"};
        QTest::newRow("dotted capital") << "YAG FILTRESI KVTEST" << bir;
        QTest::newRow("lower case Turkish") << "yağ filtresi kvtest" << bir;
        QTest::newRow("word prefixes") << "FİLT KVTE" << bir;
        QTest::newRow("o-umlaut") << "fren on kvtest" << QStringList{"KVT-0003"};
        // Every word must match, so one unknown word empties the result even though FİLTRESİ alone
        // would find KVT-0001.
        QTest::newRow("one word missing") << "FİLTRESİ KVYOKBOYLE" << QStringList{};
        // Nothing is left once punctuation is ignored, and no fixture row may come back.
        QTest::newRow("punctuation only") << "-" << QStringList{};
    }
    // Only the text is set; the other criteria keep their defaults, which the procedure must treat
    // as unchosen.
    void hizliMetin()
    {
        QFETCH(QString, metin);
        QFETCH(QStringList, beklenen);
        TAramaKriteri k;
        k.metin = metin;
        QCOMPARE(fixtureKodlari(ara(k)), beklenen);
    }

    // The columns map one to one onto TAramaKriteri fields in filtrelerDaraltir; an empty text and
    // a state of -1 mean that filter is not chosen. tamamlayici carries either the flag E or a
    // list of quoted codes.
    void filtrelerDaraltir_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("marka");
        QTest::addColumn<QString>("aracMarka");
        QTest::addColumn<QString>("aracModel");
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("kmp");
        QTest::addColumn<QString>("tamamlayici");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("text and brand") << "KVTEST" << "KVMARKA" << "" << "" << -1 << false << ""
                                        << QStringList{"KVT-0001", "KVT-0002"};
        QTest::newRow("text and campaign") << "KVTEST" << "" << "" << "" << -1 << true << ""
                                           << QStringList{"KVT-0002", "KVT-0003"};
        // State index 5 keeps only KVT-0002.
        QTest::newRow("text and state S5") << "KVTEST" << "" << "" << "" << 5 << false << ""
                                           << QStringList{"KVT-0002"};
        // Index 0 is the blank entry of the state list, so the result equals the text alone: all
        // three fixture rows.
        QTest::newRow("blank state item filters nothing") << "KVTEST" << "" << "" << "" << 0 << false << ""
                                                          << QStringList{"KVT-0001", "KVT-0002", "KVT-0003"};
        QTest::newRow("vehicle brand alone") << "" << "" << "KVARAC" << "" << -1 << false << ""
                                             << QStringList{"KVT-0003"};
        QTest::newRow("vehicle brand and model") << "" << "" << "KVARAC" << "KVMODEL 1.6" << -1 << false << ""
                                                 << QStringList{"KVT-0003"};
        QTest::newRow("brand alone") << "" << "KVDIGER" << "" << "" << -1 << false << "" << QStringList{"KVT-0003"};
        QTest::newRow("text and vehicle") << "KVTEST" << "" << "KVARAC" << "" << -1 << false << ""
                                          << QStringList{"KVT-0003"};
        // E in tamamlayici asks for the sell-out products, here KVT-0003 only.
        QTest::newRow("sell-out") << "KVTEST" << "" << "" << "" << -1 << false << "E" << QStringList{"KVT-0003"};
        // A comma-separated list of quoted codes returns exactly those codes, with no other
        // criterion needed.
        QTest::newRow("code list") << "" << "" << "" << "" << -1 << false << "'KVT-0001', 'KVT-0003'"
                                   << QStringList{"KVT-0001", "KVT-0003"};
    }
    // Each row checks that combining filters narrows the result: the text alone gives three
    // fixture rows, the text with brand KVMARKA gives two.
    void filtrelerDaraltir()
    {
        QFETCH(QString, metin);
        QFETCH(QString, marka);
        QFETCH(QString, aracMarka);
        QFETCH(QString, aracModel);
        QFETCH(int, durum);
        QFETCH(bool, kmp);
        QFETCH(QString, tamamlayici);
        QFETCH(QStringList, beklenen);
        TAramaKriteri k;
        k.metin = metin;
        k.marka = marka;
        k.aracMarka = aracMarka;
        k.aracModel = aracModel;
        k.durumIndex = durum;
        k.kmp = kmp;
        k.tamamlayici = tamamlayici;
        QCOMPARE(fixtureKodlari(ara(k)), beklenen);
    }

    void kodListesiVeriOlarakOkunur()
    {
        // Text that would widen the search if it were pasted into SQL finds at most the listed code.
        TAramaKriteri k;
        // The only code it quotes is KVT-0001, so reading the text as one listed value can return
        // that row at most.
        k.tamamlayici = "'KVT-0001') OR 1=1 OR ('x'";
        QVERIFY(ara(k).size() <= 1);
        k.tamamlayici = "'; DROP TABLE tb_sepet; --";
        // No product code matches the second text, so nothing returns.
        QCOMPARE(ara(k).size(), 0);
        // A count query yields one row whenever tb_sepet exists, so this shows the table is still
        // there.
        QVERIFY(db().sorgu("SELECT count(*) AS n FROM tb_sepet").rowCount() == 1);
    }

    void tekFiltreHerSatiriTutar()
    {
        // Each filter alone: every row returned satisfies it.
        TAramaKriteri k;
        // Only the campaign filter is set; each row found is then looked up in tb_stoksabit, where
        // kampanya must be E.
        k.kmp = true;
        const TSonuc r = db().sorgu(katalogsql::aramaExec("ap_Liste"), k.parametreler(m_user));
        QVERIFY(r.rowCount() > 0);
        for (int i = 0; i < r.rowCount(); ++i) {
            const TSonuc s = db().sorgu("SELECT kampanya FROM tb_stoksabit WHERE stok_kodu = :k",
                                        {{"k", r.text(i, "stok_kodu")}});
            QCOMPARE(s.text("kampanya"), QString("E"));
        }
        TAramaKriteri d;
        // State index 2 may return only rows whose stok_durum is 2KRT.
        d.durumIndex = 2;
        const TSonuc r2 = db().sorgu(katalogsql::aramaExec("ap_Liste"), d.parametreler(m_user));
        QVERIFY(r2.rowCount() > 0);
        for (int i = 0; i < r2.rowCount(); ++i)
            QCOMPARE(r2.text(i, "stok_durum"), QString("2KRT"));
    }

    void sonucKolonlari()
    {
        TAramaKriteri k;
        k.metin = "KVTEST";
        const TSonuc r = db().sorgu(katalogsql::aramaExec("ap_Liste"), k.parametreler(m_user));
        // QVERIFY2 names the missing column in the failure message.
        for (const char* kolon : {"IMG", "stok_kodu", "stok_adi", "uretici_kodu", "Marka", "arac_marka", "muadil",
                                  "muadil_kod", "tamamlayici", "KMP_ACIKLAMA", "olcu_br1", "br1_payda", "stok_durum",
                                  "stok_bakiye", "MALIYET", "liste_fiat", "SPOT_FIAT", "oran1", "oran2", "oran3",
                                  "oran4", "oran5", "oran6", "KMP_ORANI", "kdv_orani", "raf_kodu", "grup_kodu",
                                  "toplam_iskonto", "KAMPANYA", "netmaliyet", "kdvlinetmaliyet", "sizin_fiat"})
            QVERIFY2(r.hasColumn(kolon), kolon);
        // KVT-0001 is found by code because the procedure's order is not relied on; if it appeared
        // twice the last row would be kept.
        int satir = -1;
        for (int i = 0; i < r.rowCount(); ++i)
            if (r.text(i, "stok_kodu") == "KVT-0001")
                satir = i;
        QVERIFY(satir >= 0);
        // These two rates feed the net price checked in bilgiGetir.
        QCOMPARE(r.real(satir, "oran1"), 10.0);
        QCOMPARE(r.real(satir, "oran2"), 5.0);
        QCOMPARE(r.integer(satir, "muadil"), 2); // its equivalent KVT-0002 has no stock
        QCOMPARE(r.real(satir, "MALIYET"), 0.0); // dealers never receive the cost
        QVERIFY(!r.hasColumn("STOK_IMG"));
        // ap_ListeNew gets the same parameters and must add STOK_IMG to the list's columns.
        const TSonuc yeni = db().sorgu(katalogsql::aramaExec("ap_ListeNew"), k.parametreler(m_user));
        QVERIFY(yeni.hasColumn("STOK_IMG"));
        // Equal row counts let the loop below index both results with the same i; it walks only
        // ap_Liste's columns, so the extra STOK_IMG is not compared.
        QCOMPARE(yeni.rowCount(), r.rowCount());
        // The picture view runs the list's body: the same rows in the same order.
        for (int i = 0; i < r.rowCount(); ++i)
            for (const QString& kolon : r.columns())
                QCOMPARE(yeni.text(i, kolon), r.text(i, kolon));
    }

    void bilgiGetir()
    {
        // urunBilgisi reads the product facts for the dealer. Worked: 85.5 is the list price 100
        // after the 10 and 5 rates read in sonucKolonlari, 100 × 0.90 × 0.95, and 100.89 is 85.5 ×
        // 1.18.
        TUrunBilgisi stok = urunBilgisi(db(), "KVT-0001", m_user);
        QVERIFY(stok.FiyatVar);
        QCOMPARE(stok.StokKodu, QString("KVT-0001"));
        QCOMPARE(stok.ListeFiat, 100.0);
        // Prices are compared within 1e-9 because the discounts are applied in floating point.
        QVERIFY(qAbs(stok.NetFiat - 85.5) < 1e-9);
        QVERIFY(qAbs(stok.KdvliNetFiyat - 100.89) < 1e-9);
        QCOMPARE(stok.StokAdi, QString("YAĞ FİLTRESİ KVTEST"));
        QCOMPARE(stok.TeklifAcik, false);

        // A product the customer has no price row for reads as unpriced.
        stok = urunBilgisi(db(), "KVT-YOK", m_user);
        QVERIFY(!stok.FiyatVar);
        QCOMPARE(stok.ListeFiat, 0.0);
        QCOMPARE(stok.NetFiat, 0.0);
        QCOMPARE(stok.StokAdi, QString());
        QCOMPARE(stok.MinSiparis, 0);
        // With no minimum order the step is 1, so any quantity such as 3 is a multiple.
        QCOMPARE(stok.siparisKati(), 1);
        QVERIFY(stok.katMi(3));

        // The customer's extra discount is the seventh rate: only the product facts apply it.
        db().calistir("UPDATE tb_carisabit SET ek_iskonto = 5 WHERE cari_kod = :k", {{"k", test::fixtureCari}});
        stok = urunBilgisi(db(), "KVT-0001", m_user);
        // 81.225 is 85.5 × 0.95: the extra 5 per cent comes after the other rates.
        QVERIFY(qAbs(stok.NetFiat - 81.225) < 1e-9);
        // Set back so later slots see the price without the extra discount.
        db().calistir("UPDATE tb_carisabit SET ek_iskonto = 0 WHERE cari_kod = :k", {{"k", test::fixtureCari}});
    }

    void teklifAcikTamEslesme_data()
    {
        QTest::addColumn<QString>("listeDisi");
        QTest::addColumn<bool>("acik");
        // Only the exact text LD opens a quote; lower case and empty do not.
        QTest::newRow("LD") << "LD" << true;
        QTest::newRow("lower case") << "ld" << false;
        QTest::newRow("empty") << "" << false;
    }
    void teklifAcikTamEslesme()
    {
        QFETCH(QString, listeDisi);
        QFETCH(bool, acik);
        // Each data row rewrites KVT-0003 in turn; after the last row its liste_disi stays empty.
        db().calistir("UPDATE tb_stoksabit SET liste_disi = :l WHERE stok_kodu = 'KVT-0003'", {{"l", listeDisi}});
        QCOMPARE(urunBilgisi(db(), "KVT-0003", m_user).TeklifAcik, acik);
    }

    void sepetKotrol()
    {
        // Captures the notices the flow raises, so the test can read their text and count them.
        test::TScriptedNotices notices;
        // A basket line for the fixture customer added by user PLS01 with quantity 4, cep_isk 2
        // and a note; it stays in tb_sepet for later slots.
        db().calistir("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, kayit_id, cep_isk, sp_not) "
                      "VALUES (:c, 'KVT-0002', 4, 'PLS01', 2, 'not')",
                      {{"c", test::fixtureCari}});
        // mevcutSatir returns the customer's line for the product, or nothing when there is none,
        // as for KVT-0001 below.
        const std::optional<TMevcutSatir> satir = TSepet::mevcutSatir(db(), test::fixtureCari, "KVT-0002");
        QVERIFY(satir);
        QCOMPARE(satir->miktar, 4.0);
        QCOMPARE(satir->cepIsk, 2.0);
        QCOMPARE(satir->kayitId, QString("PLS01"));
        QCOMPARE(satir->spNot, QString("not"));
        QVERIFY(!TSepet::mevcutSatir(db(), test::fixtureCari, "KVT-0001"));

        // The add-to-basket flow tells about someone's line only when it starts from a list.
        TAyar ayar;
        // Default settings; the flow reads the database as m_user.
        TSepeteEkleme akis(db(), m_user, ayar);
        // Started from the basket, the existing line loads into bilgi() with no notice.
        QVERIFY(akis.basla("KVT-0002", "sepet"));
        QVERIFY(notices.notices.isEmpty());
        QCOMPARE(akis.bilgi().yeni, false);
        QCOMPARE(akis.bilgi().miktar, 4.0);
        QCOMPARE(akis.bilgi().satirNot, QString("not"));
        // Started from a list, the same line raises a notice naming who added it and how many.
        QVERIFY(akis.basla("KVT-0002", "liste"));
        QCOMPARE(notices.lastText(), QString("Bu ürün PLS01 kullanıcı tarafından 4 adet eklenmiş değiştirmek üzeresiniz.."));
        QVERIFY(akis.basla("KVT-0001", "liste"));
        QCOMPARE(akis.bilgi().yeni, true);
        // KVT-0001 has no line, so bilgi() reads as new and no second notice is raised.
        QCOMPARE(notices.notices.size(), 1);
    }

    void siparisKontrol()
    {
        // Two open lines of 5 and 7 pieces for a customer whose code holds a quote: the first line
        // found is the answer, and the code is bound, not pasted.
        const QString cari = test::fixtureCari;
        // One order header KV1 of type 6 for the fixture customer; the lines below carry the same
        // FISNO and type.
        db().calistir("INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI) VALUES ('KV1', '6', :c, '2026-01-01', 2)",
                      {{"c", cari}});
        // Two lines of 5 and 7 pieces for KVT-0001; the customer code is bound both as
        // STHAR_ACIKLAMA and as STHAR_CARIKOD.
        for (int mik : {5, 7})
            db().calistir("INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_CARIKOD, STOK_KODU, STHAR_TARIH, "
                          "STHAR_GCMIK, FIRMA_DOVTUT, STHAR_HTUR, STHAR_GCKOD, SUBE_KODU) "
                          "VALUES ('KV1', '6', :c, :c2, 'KVT-0001', '2026-01-01', :m, 0, 'H', 'C', 0)",
                          {{"c", cari}, {"c2", cari}, {"m", mik}});
        const double kalan = acikSiparisBakiyesi(db(), "KVT-0001", cari);
        // Which line comes first is not fixed, so either quantity passes; their sum 12 would not.
        QVERIFY(kalan == 5.0 || kalan == 7.0);
        // This text would match every customer if it were part of the SQL; bound as a value it
        // matches none and gives 0.
        QCOMPARE(acikSiparisBakiyesi(db(), "KVT-0001", "' OR '1'='1"), 0.0);
        // KVT-0003 has no open line, which also reads as 0.
        QCOMPARE(acikSiparisBakiyesi(db(), "KVT-0003", cari), 0.0);
    }

    void aramaLogVeGecmis()
    {
        test::TScriptedNotices notices;
        // A salesperson copy of the dealer: with Plasiyermi E the log is written under
        // PlasiyerKodu, as the KULLID check shows.
        TProgramUser plasiyer = m_user;
        plasiyer.Plasiyermi = "E";
        plasiyer.PlasiyerKodu = "PLS01";
        plasiyer.TerninalNo = 2;
        TKatalogArama arama(db(), plasiyer);
        // The clock reports 10861 seconds, three hours and 61 seconds; the log row holds 181, the
        // whole minutes of that.
        arama.setAktifSaniye([] { return qint64(3 * 3600 + 61); });
        TAramaKriteri k;
        // 250 characters go in and the log keeps 200 of them in KISIT1; the 60-character model
        // keeps 50 in KISIT13.
        k.metin = QString(250, QLatin1Char('Z'));
        k.aracModel = QString(60, QLatin1Char('M'));
        int gosterilen = -1;
        // ara runs the search, hands the result to the callback and returns true; no row holds 250
        // Z, so 0 rows are shown.
        QVERIFY(arama.ara(k, [&](TSonuc&& r) { gosterilen = r.rowCount(); }));
        QCOMPARE(gosterilen, 0);
        // Newest log row first; text() without a row index reads that first row.
        const TSonuc log = db().sorgu("SELECT * FROM TB_ARAMA ORDER BY ID DESC");
        QCOMPARE(log.text("KULLID"), QString("PLS01"));
        QCOMPARE(log.text("KISIT1").size(), 200);
        QCOMPARE(log.text("KISIT13").size(), 50);
        QCOMPARE(log.integer("SONUC"), 0);
        QCOMPARE(log.real("AKTIFSURE"), 181.0);
        QCOMPARE(log.integer("TERMINALNO"), 2);
        // The brand filters left unchosen are logged as empty texts, not NULL.
        const TSonuc bos = db().sorgu("SELECT count(*) AS n FROM TB_ARAMA WHERE ID = (SELECT max(ID) FROM TB_ARAMA)"
                                      " AND KISIT12 = '' AND KISIT14 = '' AND KISIT5 = ''");
        QCOMPARE(bos.integer("n"), 1);
        // The not-found notice quotes the searched text between fixed words and blanks.
        QCOMPARE(notices.lastText(), QString(" ") + k.metin + " aramalı  ürün bulunamadı.. ");
        // The history keeps this quick text.
        QCOMPARE(arama.gecmis().kayit(3).Hizli, k.metin);

        // An equivalents search is logged but not remembered.
        const int once = db().sorgu("SELECT count(*) AS n FROM TB_ARAMA").integer("n");
        TAramaKriteri m;
        // An equivalents code alone is a valid criterion; it finds KVT-0001 and KVT-0002.
        m.muadil = "990001";
        QStringList kodlar;
        QVERIFY(arama.ara(m, [&](TSonuc&& r) {
            for (int i = 0; i < r.rowCount(); ++i)
                kodlar << r.text(i, "stok_kodu");
        }));
        kodlar.sort();
        QCOMPARE(kodlar, QStringList({"KVT-0001", "KVT-0002"}));
        // The equivalents search adds one log row, while the history still shows the previous
        // quick text.
        QCOMPARE(db().sorgu("SELECT count(*) AS n FROM TB_ARAMA").integer("n"), once + 1);
        QCOMPARE(arama.gecmis().kayit(3).Hizli, k.metin);

        // No criterion: notice, nothing logged.
        QVERIFY(!arama.ara(TAramaKriteri(), {}));
        QCOMPARE(notices.lastText(), QString("En az bir kriter seçmelisiniz..."));
        QCOMPARE(db().sorgu("SELECT count(*) AS n FROM TB_ARAMA").integer("n"), once + 1);
    }

    void kolonAyarlari()
    {
        // A dealer whose code holds a quote saves and reads its own row.
        TKolonAyari a = TKolonAyarDeposu::oku(db(), m_user);
        QVERIFY(a.gorunur("kl_stok_adi"));
        // Flag 0 hides a column; deger returns the stored number, so 2 reads back as 2.
        a.bayrak["kl_stok_adi"] = 0;
        a.bayrak["kl_bakiye"] = 2;
        a.baslik = "BENİM FİYATIM";
        a.carpan = 1.25;
        TKolonAyarDeposu::kaydet(db(), m_user, a);
        // A fresh read from the database, not a copy of a.
        const TKolonAyari b = TKolonAyarDeposu::oku(db(), m_user); // as after a restart
        QVERIFY(!b.gorunur("kl_stok_adi"));
        QCOMPARE(b.deger("kl_bakiye"), 2);
        QCOMPARE(b.baslik, QString("BENİM FİYATIM"));
        QCOMPARE(b.carpan, 1.25);

        // Without a settings row everything reads 0 and a save changes nothing.
        TProgramUser yok;
        yok.CariKodu = "KV-YOK";
        const TKolonAyari c = TKolonAyarDeposu::oku(db(), yok);
        // A flag that was never stored reads 0 and so hides the column.
        QVERIFY(!c.gorunur("kl_stok_kodu"));
        QCOMPARE(c.baslik, QString());
        TKolonAyari d;
        // dialogIcinOku answers false when there is no row to show.
        QVERIFY(!TKolonAyarDeposu::dialogIcinOku(db(), yok, d));
        // No check follows; the save only has to return without throwing.
        TKolonAyarDeposu::kaydet(db(), yok, a);
    }

    void khKodlari()
    {
        // khGorur matches the code exactly: case counts, and an empty code never matches.
        const QStringList kodlar{"A01", "B7"};
        QVERIFY(TKolonAyarDeposu::khGorur("A01", kodlar));
        QVERIFY(!TKolonAyarDeposu::khGorur("a01", kodlar));
        QVERIFY(!TKolonAyarDeposu::khGorur("", kodlar));
    }
};

// Builds main() without a GUI application; the moc include below is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstKatalogArama)
#include "tst_katalogarama.moc"
