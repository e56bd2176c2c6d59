// Order follow-up on the embedded company database: the lists, the lock, the detail window's
// writes with the totals recomputation, offer decisions and balance requests.
#include "TestSupport.h"
#include "core/ProgramUser.h"
#include "core/SifreOzet.h"
#include "basket/SessizEkleme.h"
#include "orders/BakiyeIslemleri.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisTakip.h"
#include "orders/TeklifKarari.h"

#include <QtTest>

using namespace kv;

namespace {
const QString kBayi = QStringLiteral("120.01.001");

// Runs the statement and reads its first row under the name of its first column. This suits the
// count and max queries below, which return a single value.
int sayi(TSirketBaglanti& db, const QString& sql, const TParams& p = {})
{
    const TSonuc r = db.sorgu(sql, p);
    return r.integer(0, r.columns().value(0));
}

// An order of the demo dealer with general discounts 10, 5, 0 and three lines:
// 2 x 100 (isk1 20), 1 x 50, 4 x 10 (isk1 10, isk2 5); VAT 20.
int kontrolSiparisi(TSirketBaglanti& db)
{
    // The new order takes the number one above the highest in the table, so it cannot collide with
    // a demo order.
    const int no = sayi(db, QStringLiteral("select max(siparis_no)+1 from tb_siparis"));
    // A brut_toplam of 290 is the gross of the three lines: 2 x 100 + 1 x 50 + 4 x 10. onaylanmis
    // 'H' leaves the order waiting, which the lock, close and approve checks need.
    db.calistir(QStringLiteral("insert into tb_siparis (siparis_no,cari_kodu,kayit_carikodu,genel_isk1o,genel_isk2o,genel_isk3o,"
                               "brut_toplam,onaylanmis) values (:no,:cari,:cari,10,5,0,290,'H')"),
                {{QStringLiteral("no"), no}, {QStringLiteral("cari"), kBayi}});
    // The loop reads rows 0 to 2, so the stock table must give three codes. Taking them in code
    // order makes the picks the same on every run.
    const TSonuc u = db.sorgu(QStringLiteral("select stok_kodu from tb_stoksabit order by stok_kodu limit 3"));
    // Each entry is quantity, gross price, line discount 1 and line discount 2 in percent.
    // netfiyat is inserted equal to the gross price, so no net value is stored in advance.
    const struct { double miktar, brut, isk1, isk2; } satirlar[] = {{2, 100, 20, 0}, {1, 50, 0, 0}, {4, 10, 10, 5}};
    for (int i = 0; i < 3; ++i)
        db.calistir(QStringLiteral("insert into tb_siparisdetay (siparis_no,cari_kodu,stok_kodu,miktar,brutfiyat,netfiyat,kdv_orani,"
                                   "isk1,isk2) values (:no,:cari,:stok,:m,:b,:b,20,:i1,:i2)"),
                    {{QStringLiteral("no"), no}, {QStringLiteral("cari"), kBayi}, {QStringLiteral("stok"), u.text(i, QStringLiteral("stok_kodu"))},
                     {QStringLiteral("m"), satirlar[i].miktar}, {QStringLiteral("b"), satirlar[i].brut},
                     {QStringLiteral("i1"), satirlar[i].isk1}, {QStringLiteral("i2"), satirlar[i].isk2}});
    // Callers use the number both as an int and, through QString::number, as the text key that
    // TSiparisTakip takes.
    return no;
}
} // namespace

// Each slot builds its own TTestVeritabani, so writes made in one slot are not seen by another.
class TstSiparisTakip : public QObject
{
    Q_OBJECT
private slots:
    void listsOfTheDealer()
    {
        test::TTestVeritabani t(200);
        TSiparisTakip takip(t.db());
        // "H" asks for the dealer's waiting orders and "E" for the approved ones. The demo data
        // holds two of each, and every set of headers comes with at least two lines.
        const auto bekleyen = takip.siparisler(kBayi, QStringLiteral("H"));
        QCOMPARE(bekleyen.basliklar.rowCount(), 2);
        QVERIFY(bekleyen.satirlarOkundu && bekleyen.satirlar.rowCount() >= 2);
        const auto onayli = takip.siparisler(kBayi, QStringLiteral("E"));
        QCOMPARE(onayli.basliklar.rowCount(), 2);
        // text() without a row reads the first header, which carries the reply written when the
        // order was shipped.
        QCOMPARE(onayli.basliklar.text(QStringLiteral("siparis_yanit")), QStringLiteral("Siparişiniz sevk edilmiştir."));
        // The approved lines bring a GONDEREN_ID column, which the waiting list is not checked
        // for.
        QVERIFY(onayli.satirlar.hasColumn(QStringLiteral("GONDEREN_ID")));
        // No orders: the line statement is not run at all.
        const auto bos = takip.siparisler(QStringLiteral("YOK.CARI"), QStringLiteral("H"));
        QVERIFY(bos.basliklar.isEmpty());
        QVERIFY(!bos.satirlarOkundu);

        // The dealer's open ERP balance with a partial delivery.
        const TSonuc bak = takip.bakiyeler(kBayi, QDate::currentDate());
        // A row is a partial delivery when something is delivered and something still remains. One
        // such row among the balances is enough to pass.
        bool kismi = false;
        for (int r = 0; r < bak.rowCount(); ++r)
            kismi = kismi || (bak.real(r, QStringLiteral("TESLIMMIK")) > 0 && bak.real(r, QStringLiteral("KALANMIK")) > 0);
        QVERIFY(kismi);
    }

    void approvalListAndAlert()
    {
        test::TTestVeritabani t(200);
        TSiparisTakip takip(t.db());
        // With true, locked orders are left out, so every row of kilitsiz must read kilitli 'H'.
        const TSonuc hepsi = takip.bekleyenler(false);
        const TSonuc kilitsiz = takip.bekleyenler(true);
        // A strict difference proves that the demo holds at least one locked waiting order.
        QVERIFY(hepsi.rowCount() > kilitsiz.rowCount());
        QVERIFY(!hepsi.hasColumn(QStringLiteral("kilit_sifre"))); // the password never leaves the server
        for (int r = 0; r < kilitsiz.rowCount(); ++r)
            QCOMPARE(kilitsiz.text(r, QStringLiteral("kilitli")), QStringLiteral("H"));

        // With the first argument true no decision comes back at all, whatever the list holds.
        QVERIFY(!uyariKarari(true, hepsi, true, true));           // the user is looking at it
        // An empty result with the same columns counts as nothing waiting, so again no alert is
        // raised.
        QVERIFY(!uyariKarari(false, TSonuc(hepsi.columns(), {}), true, true)); // nothing waits
        // With the third argument true and the fourth false, the decision has ses set and mesaj
        // unset. Its count is the full row count of the list.
        const auto k = uyariKarari(false, hepsi, true, false);
        QVERIFY(k);
        QCOMPARE(k->sayi, hepsi.rowCount());
        QVERIFY(k->ses && !k->mesaj);
        // The alert text names the last row of the list: its customer code, one space, then the
        // customer name.
        const int son = hepsi.rowCount() - 1;
        QCOMPARE(k->metin, hepsi.text(son, QStringLiteral("cari_kodu")) + QLatin1Char(' ') + hepsi.text(son, QStringLiteral("cari_isim")));
    }

    void lockTable()
    {
        test::TTestVeritabani t(200);
        // The second connection opens the same database file, so two TSiparisTakip objects can
        // race for the same order as two desks would.
        TSirketBaglanti ikinci(QStringLiteral("ikinci_masa")); // a second desk on the same file
        TBaglantiAyari a;
        a.dosya = t.dosya();
        ikinci.setAyar(a);
        ikinci.ac();
        TSiparisTakip masa1(t.db()), masa2(ikinci);
        using S = TSiparisTakip::TKilitSonucu;
        const QString no = QString::number(kontrolSiparisi(t.db()));
        // Two desks lock at once from the same list: one lock, one refusal; the first reason stays.
        QCOMPARE(masa1.kilitle(no, QStringLiteral("gizli"), QStringLiteral("risk"), QStringLiteral("DESTEK")), S::Tamam);
        QCOMPARE(masa2.kilitle(no, QStringLiteral("baska"), QStringLiteral("ikinci"), QStringLiteral("PLS01")), S::DurumDegisti);
        const TSonuc r = t.db().sorgu(QStringLiteral("select kilitli,kilit_sifre,kilit_aciklama from tb_siparis where siparis_no=:n"),
                                      {{QStringLiteral("n"), no}});
        // The stored password is the SifreOzet digest of "gizli", not the plain text. It is the
        // reason that must still read "risk", not masa2's "ikinci".
        QCOMPARE(r.text(QStringLiteral("kilit_sifre")), SifreOzet(QStringLiteral("gizli")));
        QCOMPARE(r.text(QStringLiteral("kilit_aciklama")), QStringLiteral("risk"));
        // A locked order cannot be changed from a detail window opened before.
        TSiparisDetay d(ikinci, no.toInt());
        d.baslikAc();
        QVERIFY(!d.kapat(QStringLiteral("x"), QStringLiteral("PLS01")));
        QVERIFY(!d.sil());
        QVERIFY(!d.muhasebeOnay(QStringLiteral("PLS01")));
        // Wrong password (also by case) refused; the right one unlocks; unlocking again is stale.
        QCOMPARE(masa2.kilitAc(no, QStringLiteral("GIZLI")), S::SifreHatali);
        QCOMPARE(masa2.kilitAc(no, QStringLiteral("gizli")), S::Tamam);
        // Even with the right password, masa1 gets DurumDegisti rather than Tamam, because the
        // order is no longer locked.
        QCOMPARE(masa1.kilitAc(no, QStringLiteral("gizli")), S::DurumDegisti);
        const TSonuc acik = t.db().sorgu(QStringLiteral("select kilitli,kilit_sifre,kilit_aciklama,kilit_kullanici from tb_siparis where siparis_no=:n"),
                                         {{QStringLiteral("n"), no}});
        QCOMPARE(acik.text(QStringLiteral("kilitli")), QStringLiteral("H"));
        // Unlocking clears the digest but keeps the reason. kilit_kullanici still names DESTEK,
        // the user who locked through masa1, not the desk that unlocked.
        QCOMPARE(acik.text(QStringLiteral("kilit_sifre")), QString());
        QCOMPARE(acik.text(QStringLiteral("kilit_aciklama")), QStringLiteral("risk"));
        QCOMPARE(acik.text(QStringLiteral("kilit_kullanici")), QStringLiteral("DESTEK"));
        // The demo's locked order opens with its password.
        const QString demo = t.db().sorgu(QStringLiteral("select min(siparis_no) as n from tb_siparis where kilitli='E'")).text(QStringLiteral("n"));
        QCOMPARE(masa1.kilitAc(demo, QStringLiteral("4321")), S::Tamam);
    }

    void generalFactorAndGrade_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("alis");
        QTest::addColumn<QString>("puan");
        // Each row gives net sales, purchase cost and the expected grade. The margin is (net -
        // alis) / net in percent. For example, 100 and 70 give exactly 30, graded B, while 10000
        // and 6999 give 30.01, graded A. So 30 itself still falls in the lower band.
        QTest::newRow("marj 5") << 100.0 << 95.0 << "G";
        QTest::newRow("marj 30") << 100.0 << 70.0 << "B";
        QTest::newRow("marj 30.01") << 10000.0 << 6999.0 << "A";
        // A negative margin and a zero margin both grade H, so H covers everything up to and
        // including 0.
        QTest::newRow("negatif") << 100.0 << 120.0 << "H";
        QTest::newRow("marj 0") << 100.0 << 100.0 << "H";
        QTest::newRow("marj 12") << 100.0 << 88.0 << "E";
        // With no sales and no cost, the fallback passed as the third argument comes back
        // unchanged.
        QTest::newRow("satır yok") << 0.0 << 0.0 << "X";
    }
    void generalFactorAndGrade()
    {
        QFETCH(double, net);
        QFETCH(double, alis);
        QFETCH(QString, puan);
        QCOMPARE(karlilikPuani(net, alis, QStringLiteral("X")), puan);
        // The general factor multiplies the successive remainders: (1 - 0.10) x (1 - 0.05) x (1 -
        // 0) = 0.855. No discount gives "1" with no decimals, and 12.5 gives 0.875.
        QCOMPARE(genelFaktorMetni(10, 5, 0), QStringLiteral("0.855"));
        QCOMPARE(genelFaktorMetni(0, 0, 0), QStringLiteral("1"));
        QCOMPARE(genelFaktorMetni(12.5, 0, 0), QStringLiteral("0.875"));
    }

    void lineDeleteRecomputesTotals()
    {
        test::TTestVeritabani t(200);
        const int no = kontrolSiparisi(t.db());
        TSiparisDetay d(t.db(), no);
        d.baslikAc();
        d.satirlariAc();
        QCOMPARE(d.satirlar().rowCount(), 3);
        // An empty fallback is passed, so a non-empty grade proves one was computed from the three
        // lines.
        const QString onceki = d.puan(QString());
        QVERIFY(!onceki.isEmpty());
        // Delete the 1 x 50 line: left 2 x 100 (isk1 20) and 4 x 10 (10, 5).
        QVERIFY(d.satirSil(d.satirlar().value(1, QStringLiteral("inckeyno")).toLongLong()));
        QCOMPARE(d.satirlar().rowCount(), 2);
        // In kuruş line by line: nets 200 x 0.855 x 0.8 = 136.80 and 40 x 0.855 x 0.9 x 0.95 =
        // 29.241 -> 29.24, VAT 27.36 and 5.848 -> 5.85; after line discounts 160 + 34.20, the
        // general discounts 10% = 19.42 and 5% of the rest 8.739 -> 8.74.
        const TSonuc& b = d.baslik();
        // Gross 240 is 290 minus the deleted 50. The discount 73.96 is the line discounts 40 +
        // 5.80, plus the general 19.42 and 8.74. Net 166.04 = 136.80 + 29.24, and VAT is 27.36 +
        // 5.85 = 33.21. The grand total is 166.04 + 33.21 = 199.25.
        QVERIFY(qAbs(b.real(QStringLiteral("brut_toplam")) - 240) < 1e-9);
        QVERIFY(qAbs(b.real(QStringLiteral("iskonto")) - 73.96) < 1e-9);
        QVERIFY(qAbs(b.real(QStringLiteral("kdv")) - 33.21) < 1e-9);
        QVERIFY(qAbs(b.real(QStringLiteral("genel_toplam")) - 199.25) < 1e-9);
        QVERIFY(qAbs(b.real(QStringLiteral("genel_isk1t")) - 19.42) < 1e-9);
        QVERIFY(qAbs(b.real(QStringLiteral("genel_isk2t")) - 8.74) < 1e-9);
        // The third general discount is 0 percent, so its amount is exactly 0.
        QCOMPARE(b.real(QStringLiteral("genel_isk3t")), 0.0);

        // The last lines gone: every total 0, the grade keeps its letter.
        QVERIFY(d.satirSil(d.satirlar().value(0, QStringLiteral("inckeyno")).toLongLong()));
        QVERIFY(d.satirSil(d.satirlar().value(0, QStringLiteral("inckeyno")).toLongLong()));
        // With no lines left, every total is stored as exactly 0, not as a rounding remainder.
        for (const char* k : {"brut_toplam", "kdv", "iskonto", "genel_toplam", "genel_isk1t", "genel_isk2t", "genel_isk3t"})
            QCOMPARE(d.baslik().real(QLatin1String(k)), 0.0);
        // With no lines, puan returns its argument, so handing it the earlier grade keeps that
        // letter.
        QCOMPARE(d.puan(onceki), onceki);
    }

    void lineDeleteOnALockedOrderChangesNothing()
    {
        test::TTestVeritabani t(200);
        const int no = kontrolSiparisi(t.db());
        TSiparisDetay d(t.db(), no);
        d.baslikAc();
        d.satirlariAc();
        // The order is locked after the window has read its lines. The rows it holds are therefore
        // stale, and the write must fail on the lock.
        TSiparisTakip(t.db()).kilitle(QString::number(no), QStringLiteral("1"), QString(), QStringLiteral("PLS01"));
        QVERIFY(!d.satirSil(d.satirlar().value(0, QStringLiteral("inckeyno")).toLongLong()));
        QCOMPARE(d.satirlar().rowCount(), 3); // the delete was rolled back with the header write
        // brut_toplam still holds the 290 inserted by kontrolSiparisi, so no recomputed total was
        // written.
        QCOMPARE(d.baslik().real(QStringLiteral("brut_toplam")), 290.0);
    }

    void closeDeleteApproveAndReopen()
    {
        test::TTestVeritabani t(200);
        const int no = kontrolSiparisi(t.db());
        TSiparisDetay d(t.db(), no);
        // Accounting approval runs without baslikAc, and a second call on an approved order
        // returns false.
        QVERIFY(d.muhasebeOnay(QStringLiteral("DESTEK")));
        QVERIFY(!d.muhasebeOnay(QStringLiteral("DESTEK"))); // already approved: nothing
        // kapat takes the reply text and the user. Afterwards the order is approved and marked
        // entegre 'E', entegre_no is empty, aktaran holds the user, and onay_tarih holds a valid
        // time.
        QVERIFY(d.kapat(QStringLiteral("Yarın sevk edilecek."), QStringLiteral("DESTEK")));
        const TSonuc r = t.db().sorgu(QStringLiteral("select * from tb_siparis where siparis_no=:n"), {{QStringLiteral("n"), no}});
        QCOMPARE(r.text(QStringLiteral("onaylanmis")), QStringLiteral("E"));
        QCOMPARE(r.text(QStringLiteral("entegre")), QStringLiteral("E"));
        QCOMPARE(r.text(QStringLiteral("entegre_no")), QString());
        QCOMPARE(r.text(QStringLiteral("aktaran")), QStringLiteral("DESTEK"));
        QVERIFY(r.dateTime(0, QStringLiteral("onay_tarih")).isValid());
        QVERIFY(!d.kapat(QStringLiteral("tekrar"), QStringLiteral("DESTEK"))); // no longer waiting
        // A closed order cannot be deleted either.
        QVERIFY(!d.sil());

        TSiparisTakip takip(t.db());
        using A = TSiparisTakip::TAcmaSonucu;
        // An empty number and an unknown number both give Bulunamadi.
        QCOMPARE(takip.siparisAc(QString()), A::Bulunamadi);
        QCOMPARE(takip.siparisAc(QStringLiteral("999999")), A::Bulunamadi);
        // Reopening puts both onaylanmis and entegre back to 'H'. A second call then sees a
        // waiting order and answers Bekliyor.
        QCOMPARE(takip.siparisAc(QString::number(no)), A::Acildi);
        const TSonuc a = t.db().sorgu(QStringLiteral("select onaylanmis,entegre from tb_siparis where siparis_no=:n"), {{QStringLiteral("n"), no}});
        QCOMPARE(a.text(QStringLiteral("onaylanmis")), QStringLiteral("H"));
        QCOMPARE(a.text(QStringLiteral("entegre")), QStringLiteral("H"));
        QCOMPARE(takip.siparisAc(QString::number(no)), A::Bekliyor);
        // Deleting does not remove the row. It sets onaylanmis to 'S', and siparisAc then reports
        // the order as Silinmis.
        QVERIFY(d.sil());
        QCOMPARE(t.db().sorgu(QStringLiteral("select onaylanmis from tb_siparis where siparis_no=:n"), {{QStringLiteral("n"), no}})
                     .text(QStringLiteral("onaylanmis")), QStringLiteral("S"));
        QCOMPARE(takip.siparisAc(QString::number(no)), A::Silinmis);
    }

    void offerDecisions()
    {
        test::TTestVeritabani t(200);
        TProgramUser u;
        u.KullaniciKodu = QStringLiteral("DESTEK");
        u.PlasiyerKodu = QStringLiteral("DESTEK");
        u.Plasiyermi = QStringLiteral("E");
        u.TerninalNo = 3;
        // The basket line is looked up under the offer's own customer, a.cariKod, not under
        // u.CariKodu.
        u.CariKodu = QStringLiteral("120.02.005"); // serving another customer
        // Empty K and R parameters are passed. The test needs at least two offers, one to accept
        // and one to refuse.
        const TSonuc liste = t.db().sorgu(QStringLiteral("EXEC ap_TeklifListesi :K,:R"), {{QStringLiteral("K"), QString()}, {QStringLiteral("R"), QString()}});
        QVERIFY(liste.rowCount() >= 2);
        const TTeklif a = TTeklif::satirdan(liste, 0);
        const TTeklif b = TTeklif::satirdan(liste, 1);
        const QString sepetSayisi = QStringLiteral("select count(*) from tb_sepet where cari_kodu=:c and stok_kodu=:s");
        // The count before acceptance makes the checks relative to whatever basket lines the demo
        // already holds.
        const int once = sayi(t.db(), sepetSayisi, {{QStringLiteral("c"), a.cariKod}, {QStringLiteral("s"), a.stokKodu}});

        TTeklifKarari karar(t.db(), u);
        // Acceptance adds one basket line. Its cep_isk is the offer's discount, its quantity is
        // the offer's quantity, and kayit_id is the user's code.
        QCOMPARE(karar.kabul(a, QStringLiteral("Uygundur")), TTeklifKarari::TSonucu::Tamam);
        // Ordering by inckeyno descending puts the newly added line in row 0, which the unrowed
        // reads below use.
        const TSonuc s = t.db().sorgu(QStringLiteral("select * from tb_sepet where cari_kodu=:c and stok_kodu=:s order by inckeyno desc"),
                                      {{QStringLiteral("c"), a.cariKod}, {QStringLiteral("s"), a.stokKodu}});
        QCOMPARE(s.rowCount(), once + 1);
        QCOMPARE(s.real(QStringLiteral("cep_isk")), a.iskonto);
        QCOMPARE(s.real(QStringLiteral("miktar")), a.miktar);
        QCOMPARE(s.text(QStringLiteral("kayit_id")), QStringLiteral("DESTEK"));
        // The same offer from the stale list: refused, no second line, state kept.
        QCOMPARE(karar.kabul(a, QStringLiteral("tekrar")), TTeklifKarari::TSonucu::KararVerilmis);
        QCOMPARE(karar.reddet(a, QStringLiteral("geç")), TTeklifKarari::TSonucu::KararVerilmis);
        QCOMPARE(sayi(t.db(), sepetSayisi, {{QStringLiteral("c"), a.cariKod}, {QStringLiteral("s"), a.stokKodu}}), once + 1);

        // The refusal and its answer show up through ap_TeklifSonuc with durumu 'R' and the answer
        // text in Cevap.
        QCOMPARE(karar.reddet(b, QStringLiteral("Bu fiyata olmaz")), TTeklifKarari::TSonucu::Tamam);
        const TSonuc sonuc = t.db().sorgu(QStringLiteral("EXEC ap_TeklifSonuc :C"), {{QStringLiteral("C"), b.cariKod}});
        bool bulundu = false;
        for (int r = 0; r < sonuc.rowCount(); ++r)
            bulundu = bulundu || (sonuc.text(r, QStringLiteral("durumu")) == QLatin1String("R") &&
                                  sonuc.text(r, QStringLiteral("Cevap")) == QLatin1String("Bu fiyata olmaz"));
        QVERIFY(bulundu);
        // Exactly one row of offer a is in state 'K', so the later refusal left the accepted state
        // alone.
        QCOMPARE(sayi(t.db(), QStringLiteral("select count(*) from tb_teklif where key_no=:k and durumu='K'"), {{QStringLiteral("k"), a.keyNo}}), 1);
    }

    void reorderThroughTheBasketRules()
    {
        test::TTestVeritabani t(200);
        TProgramUser u;
        u.CariKodu = kBayi;
        u.KullaniciKodu = kBayi;
        u.TerninalNo = 1;
        // KosulKodu is taken from the dealer's own record, so the basket rules apply with the
        // dealer's terms.
        u.KosulKodu = t.db().sorgu(QStringLiteral("select kosul_kodu from tb_carisabit where cari_kod=:c"), {{QStringLiteral("c"), kBayi}})
                          .text(QStringLiteral("kosul_kodu"));
        // A past order: a line fine as it was, one now below the minimum of 4 (KRK.100006),
        // one of a price 0 (EGC.100008) and one of a product no longer in the list.
        const int no = sayi(t.db(), QStringLiteral("select max(siparis_no)+1 from tb_siparis"));
        // The past order is approved and holds only codes and quantities. No prices are stored on
        // its lines.
        t.db().calistir(QStringLiteral("insert into tb_siparis (siparis_no,cari_kodu,onaylanmis) values (:n,:c,'E')"),
                        {{QStringLiteral("n"), no}, {QStringLiteral("c"), kBayi}});
        const struct { const char* kod; double miktar; } satirlar[] = {
            {"ATF.100004", 2}, {"KRK.100006", 2}, {"EGC.100008", 1}, {"ESKI.000001", 3}};
        for (const auto& x : satirlar)
            t.db().calistir(QStringLiteral("insert into tb_siparisdetay (siparis_no,cari_kodu,stok_kodu,miktar) values (:n,:c,:s,:m)"),
                            {{QStringLiteral("n"), no}, {QStringLiteral("c"), kBayi}, {QStringLiteral("s"), QLatin1String(x.kod)},
                             {QStringLiteral("m"), x.miktar}});
        TSiparisTakip takip(t.db());
        // tekrarSiparis hands each line to this callback, which puts it in the basket without
        // asking. The results come back one per line, in the order of the inserts.
        const auto ekle = [&](const QString& kod, double miktar) { return sepeteSessizEkle(t.db(), u, kod, miktar, 100000); };
        auto sonuc = takip.tekrarSiparis(kBayi, no, ekle);
        QCOMPARE(sonuc.size(), 4);
        QVERIFY2(sonuc.at(0).eklendi(), qPrintable(sonuc.at(0).neden));
        QVERIFY(sonuc.at(1).neden.startsWith(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda")));
        QCOMPARE(sonuc.at(2).neden, QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez..."));
        QCOMPARE(sonuc.at(3).neden, QStringLiteral("Ürün listenizde bulunmuyor."));
        const QString say = QStringLiteral("select count(*) from tb_sepet where cari_kodu=:c");
        // Only the first line reached the basket; the other three were refused with their reasons.
        QCOMPARE(sayi(t.db(), say, {{QStringLiteral("c"), kBayi}}), 1);
        // Repeated at once: nothing twice.
        sonuc = takip.tekrarSiparis(kBayi, no, ekle);
        // Because the basket now holds the product, the same line is refused as a duplicate.
        QCOMPARE(sonuc.at(0).neden, QStringLiteral("Ürün sepette zaten var."));
        QCOMPARE(sayi(t.db(), say, {{QStringLiteral("c"), kBayi}}), 1);
        // A blocked account gets nothing at all.
        u.Durumu = QStringLiteral("C");
        // The basket is emptied first, so the refusals below come from the blocked state and not
        // from duplicates.
        t.db().calistir(QStringLiteral("delete from tb_sepet where cari_kodu=:c"), {{QStringLiteral("c"), kBayi}});
        for (const auto& x : takip.tekrarSiparis(kBayi, no, ekle))
            QVERIFY(!x.eklendi());
        // Another customer's order number gives nothing.
        QVERIFY(takip.tekrarSiparis(QStringLiteral("120.02.001"), no, ekle).isEmpty());
    }

    void balanceRequestsAllOrNothing()
    {
        test::TTestVeritabani t(200);
        TBakiyeIslemleri b(t.db());
        const QString say = QStringLiteral("select count(*) from tb_siparisbakiyeislem where cari_kod=:c");
        const int once = sayi(t.db(), say, {{QStringLiteral("c"), kBayi}});
        // Each request holds four fields, and both requests go in for the same order "S1".
        b.kaydet(kBayi, {{QStringLiteral("A"), QStringLiteral("S1"), 3, QStringLiteral("SEVK")},
                         {QStringLiteral("B"), QStringLiteral("S1"), 2, QStringLiteral("IPTAL")}}, QDate(2026, 5, 4));
        QCOMPARE(sayi(t.db(), say, {{QStringLiteral("c"), kBayi}}), once + 2);
        // The second request cannot be written: the first is not kept either.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, b.kaydet(kBayi, {{QStringLiteral("A"), QStringLiteral("S1"), 3, QStringLiteral("SEVK")},
                                                                   {QStringLiteral("B"), QStringLiteral("S1"), 2, QStringLiteral("BOZUK")}},
                                                           QDate(2026, 5, 4)));
        QCOMPARE(sayi(t.db(), say, {{QStringLiteral("c"), kBayi}}), once + 2);

        // The close window: by order number the number wins; by customer the open lines.
        TSonuc satirlar;
        const QString fis = t.db().sorgu(QStringLiteral("select FISNO from TBLSIPATRA where STHAR_CARIKOD=:c and STHAR_HTUR='H' limit 1"),
                                         {{QStringLiteral("c"), kBayi}}).text(QStringLiteral("FISNO"));
        // The order number is given together with another customer. Every row still belongs to
        // fis, which shows that the number wins.
        QVERIFY(b.satirlar(fis, QStringLiteral("120.02.001"), true, true, satirlar));
        QVERIFY(satirlar.rowCount() > 0);
        for (int r = 0; r < satirlar.rowCount(); ++r) {
            QCOMPARE(satirlar.text(r, QStringLiteral("FISNO")), fis);
            QCOMPARE(satirlar.text(r, QStringLiteral("SIPDURUM")), QStringLiteral("Açık"));
            // Each row is open, and the quantity still to be closed never exceeds its balance.
            QVERIFY(satirlar.real(r, QStringLiteral("KESILECEKMIK")) <= satirlar.real(r, QStringLiteral("BAKIYE")));
        }
        QVERIFY(b.satirlar(QString(), kBayi, true, true, satirlar)); // the demo dealer's cancel request
        QCOMPARE(satirlar.rowCount(), 1);
        // With both flags false, the rows come without the SIPDURUM column.
        QVERIFY(b.satirlar(QString(), kBayi, false, false, satirlar));
        QVERIFY(!satirlar.hasColumn(QStringLiteral("SIPDURUM")));
        // With neither a number nor a customer, the call returns false.
        QVERIFY(!b.satirlar(QString(), QString(), false, true, satirlar));
        // siparisCarisi maps an order number to its customer, and gives an empty string for an
        // unknown number.
        QCOMPARE(b.siparisCarisi(fis), kBayi);
        QVERIFY(b.siparisCarisi(QStringLiteral("YOK")).isEmpty());
        // A salesman code narrows the balances, while an empty code gives more rows.
        QVERIFY(b.plasiyerBakiyeleri(QStringLiteral("PLS01")).rowCount() < b.plasiyerBakiyeleri(QString()).rowCount());
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication and runs every private slot, each _data slot
// feeding its test.
QTEST_GUILESS_MAIN(TstSiparisTakip)
#include "tst_siparistakip.moc"
