// The basket on the embedded company database: writing lines, reload with totals and scope,
// approvals, removal with its log, and the add-to-basket checks on the demo products.
#include "TestSupport.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "basket/BasketSql.h"
#include "basket/Sepet.h"
#include "basket/SepetModel.h"
#include "basket/SepeteEkle.h"
#include "basket/Teklif.h"

#include <QtTest>

using namespace kv;

namespace {
// Customer code used as the helpers' default and looked up in the demo data, so the expected texts
// and rows below refer to it.
const QString kBayi = QStringLiteral("120.01.001");

// Builds a dealer user whose own code is both user and customer. It is marked "H" as not a
// representative, has user type 0 and sits on the given terminal.
TProgramUser bayi(const QString& cari = kBayi, int terminal = 1)
{
    TProgramUser u;
    u.KullaniciKodu = cari;
    u.CariKodu = cari;
    u.Plasiyermi = QStringLiteral("H");
    u.TerninalNo = terminal;
    u.KullaniciTipi = 0;
    return u;
}

// Builds the representative PLS01 working for the customer. It is marked "E", has user type 1 and
// uses terminal 0.
TProgramUser plasiyer(const QString& cari = kBayi)
{
    TProgramUser u;
    u.KullaniciKodu = QStringLiteral("PLS01");
    u.PlasiyerKodu = QStringLiteral("PLS01");
    u.CariKodu = cari;
    u.Plasiyermi = QStringLiteral("E");
    u.TerninalNo = 0;
    u.KullaniciTipi = 1;
    return u;
}

// Builds a basket line prefilled from the user through kullanicidan, with only the product and the
// quantity set here.
TSepetSatiri satir(const TProgramUser& u, const QString& stok, double miktar)
{
    TSepetSatiri s = TSepetSatiri::kullanicidan(u);
    s.stokKodu = stok;
    s.miktar = miktar;
    return s;
}

// Returns every basket row of one customer and one product; the tests count these rows to prove
// there is never a second line.
TSonuc satirlar(TSirketBaglanti& db, const QString& cari, const QString& stok)
{
    return db.sorgu(QStringLiteral("select * from tb_sepet where cari_kodu=:c and stok_kodu=:s"),
                    {{QStringLiteral("c"), cari}, {QStringLiteral("s"), stok}});
}

// Returns the integer in the first row's first column. The column is looked up by its name because
// TSonuc reads values by column name.
int sayi(TSirketBaglanti& db, const QString& sql, const TParams& p = {})
{
    const TSonuc r = db.sorgu(sql, p);
    return r.integer(0, r.columns().value(0));
}
} // namespace

class TstSepet : public QObject
{
    Q_OBJECT
private slots:
    void satirYazimi()
    {
        test::TTestVeritabani t;
        TSirketBaglanti& db = t.db();
        const TProgramUser b = bayi();
        const QString kod = QStringLiteral("HSA.100005");

        QCOMPARE(TSepet::satirYaz(db, satir(b, kod, 2)), TSepet::TYazim::Eklendi);
        TSonuc r = satirlar(db, kBayi, kod);
        QCOMPARE(r.rowCount(), 1);
        // kayit_id holds the dealer's own code as the writer, and a dealer's line carries no
        // representative code.
        QCOMPARE(r.text(0, "kayit_id"), kBayi);
        QCOMPARE(r.text(0, "plasiyermi"), QStringLiteral("H"));
        QCOMPARE(r.text(0, "plasiyer_kodu"), QString());
        QCOMPARE(r.integer(0, "sp_onay"), 1); // the database's default
        // The row key is kept so that later writes can target this exact row.
        const qint64 key = r.value(0, "inckeyno").toLongLong();

        // A representative changes it: the line passes to him.
        TSepetSatiri p = satir(plasiyer(), kod, 5);
        p.cepIsk = 3;
        p.spNot = QStringLiteral("acil");
        // Passing the key makes satirYaz update that row instead of adding one. The writer fields
        // switch to the representative together with quantity, pocket discount and note.
        QCOMPARE(TSepet::satirYaz(db, p, key), TSepet::TYazim::Guncellendi);
        r = satirlar(db, kBayi, kod);
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.real(0, "miktar"), 5.0);
        QCOMPARE(r.text(0, "kayit_id"), QStringLiteral("PLS01"));
        QCOMPARE(r.text(0, "plasiyermi"), QStringLiteral("E"));
        QCOMPARE(r.real(0, "cep_isk"), 3.0);
        QCOMPARE(r.text(0, "sp_not"), QStringLiteral("acil"));

        // The dialog saw no line but another terminal added one meanwhile: neither a second
        // line nor an overwrite; the caller asks the user.
        QCOMPARE(TSepet::satirYaz(db, satir(bayi(kBayi, 2), kod, 9), 0), TSepet::TYazim::ArayaGirdi);
        // The row still holds the representative's 5, not terminal 2's 9.
        r = satirlar(db, kBayi, kod);
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.real(0, "miktar"), 5.0);

        // The line was sent or removed meanwhile: it is not re-created behind the user's back.
        db.calistir(QStringLiteral("delete from tb_sepet where inckeyno=:k"), {{"k", key}});
        // The key no longer exists, so satirYaz reports Gitti and inserts nothing, as the count of
        // 0 shows.
        QCOMPARE(TSepet::satirYaz(db, satir(b, kod, 7), key), TSepet::TYazim::Gitti);
        QCOMPARE(satirlar(db, kBayi, kod).rowCount(), 0);
    }

    // Two terminals of one customer on one database file, each with its own connection, work
    // on the same product's line through the add-to-basket flow.
    void ikiTerminalAyniUrun()
    {
        test::TTestVeritabani t;
        // The second connection takes the first one's settings. Both therefore open the same
        // database file, each through its own connection.
        TSirketBaglanti ikinci(QStringLiteral("ikinciTerminal"));
        TBaglantiAyari a = t.db().ayar();
        ikinci.setAyar(a);
        ikinci.ac();
        // The scripted notices record each question and message and answer from the answers list,
        // so the dialog text can be compared.
        test::TScriptedNotices n;
        const TProgramUser b1 = bayi(kBayi, 1);
        const TProgramUser b2 = bayi(kBayi, 2);
        TAyar ayar;
        const QString kod = QStringLiteral("HSA.100005");
        using O = TSepeteEkleme::TOnay;

        // Both open the quantity dialog while the product is not in the basket yet.
        TSepeteEkleme t1(t.db(), b1, ayar);
        TSepeteEkleme t2(ikinci, b2, ayar);
        QVERIFY(t1.basla(kod, QStringLiteral("liste")));
        QVERIFY(t2.basla(kod, QStringLiteral("liste")));
        // Neither terminal has written yet, so both dialogs start from a new line.
        QVERIFY(t1.bilgi().yeni && t2.bilgi().yeni);
        // The first terminal writes 2 pieces as a new line.
        QCOMPARE(t1.onayla(2, 0, QString()), O::Yazildi);

        // The second is shown what is there and asked; "no" keeps the first terminal's 2.
        n.answers = {false};
        // t2 still believes the line is new. The question names who added it (120.01.001), the
        // quantity already there (2) and the quantity asked for (3).
        QCOMPARE(t2.onayla(3, 0, QString()), O::Yazilmadi);
        QCOMPARE(n.questions.value(0), QStringLiteral("Bu ürün siz eklerken başka bir terminalden 120.01.001 "
                                                      "tarafından 2 adet olarak sepete eklendi. Miktarı 3 adet "
                                                      "olarak değiştirmek istiyor musunuz?"));
        TSonuc r = satirlar(t.db(), kBayi, kod);
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.real(0, "miktar"), 2.0);
        // Answering no leaves the first terminal's row untouched, terminal number included.
        QCOMPARE(r.integer(0, "terminal_no"), 1);
        // "Yes" replaces it, still one line.
        n.answers = {true};
        // After yes the same row is overwritten in place with quantity 3 and terminal 2, so there
        // is still one row.
        QCOMPARE(t2.onayla(3, 0, QString()), O::Yazildi);
        r = satirlar(t.db(), kBayi, kod);
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.real(0, "miktar"), 3.0);
        QCOMPARE(r.integer(0, "terminal_no"), 2);

        // The first terminal opens the line to change it; meanwhile the second terminal's order
        // takes it out of the basket. The change is not written as a new line.
        QVERIFY(t1.basla(kod, QStringLiteral("sepet")));
        // Started from "sepet" while the line exists, the dialog is not marked new.
        QVERIFY(!t1.bilgi().yeni);
        ikinci.calistir(QStringLiteral("delete from tb_sepet where cari_kodu=:c and stok_kodu=:s"),
                        {{"c", kBayi}, {"s", kod}});
        n.notices.clear();
        // The row was deleted through the other connection before confirming. The flow refuses,
        // gives exactly one notice and adds no row.
        QCOMPARE(t1.onayla(8, 0, QString()), O::Yazilmadi);
        QCOMPARE(n.notices.size(), 1);
        QVERIFY(n.lastText().contains(QStringLiteral("başka bir terminalden sipariş edildi")));
        QCOMPARE(satirlar(t.db(), kBayi, kod).rowCount(), 0);
    }

    void yuklemeToplamlarVeKapsam()
    {
        test::TTestVeritabani t;
        TSirketBaglanti& db = t.db();
        const TProgramUser b = bayi();
        TSepet sepet(db, b);

        // With no lines the totals are 0, not missing values.
        sepet.yukle(); // empty basket
        QVERIFY(sepet.satirlar().isEmpty());
        QCOMPARE(sepet.toplamlar().genelToplam, 0.0);
        QCOMPARE(sepet.toplamlar().brutTutar, 0.0);

        TSepet::satirYaz(db, satir(b, QStringLiteral("HSA.100005"), 2));
        TSepet::satirYaz(db, satir(b, QStringLiteral("ATF.100004"), 4)); // spot product
        // The representative's line is outside the dealer's per-terminal scope until the scope is
        // widened.
        TSepet::satirYaz(db, satir(plasiyer(), QStringLiteral("KRK.100006"), 12));

        // Expected amounts from the customer's prices, independently of the basket view.
        const TSonuc f = db.sorgu(QStringLiteral(
            "select STOK_KODU, case when SPOT_FIAT>0 then SPOT_FIAT else LISTE_FIAT end as B,"
            " (1-ORAN1/100)*(1-ORAN2/100)*(1-ORAN3/100)*(1-ORAN4/100)*(1-ORAN5/100)*(1-ORAN6/100)"
            "*(1-ORAN7/100)*(1-KMP_ORANI/100) as C, KDV_ORANI as K from VW_SATISNEW"
            " where CARI_KOD=:c and STOK_KODU in ('HSA.100005','ATF.100004','KRK.100006') order by STOK_KODU"),
            {{"c", kBayi}});
        QCOMPARE(f.rowCount(), 3);
        // beklenen adds up only the given codes. Gross is price times quantity rounded to cents.
        // Net applies the discount factor and is rounded. VAT is net times rate over 100, rounded
        // to cents and added to net.
        auto beklenen = [&](const QStringList& kodlar, const QList<double>& miktarlar, double& brut, double& genel) {
            brut = genel = 0;
            for (int i = 0; i < f.rowCount(); ++i) {
                const int k = kodlar.indexOf(f.text(i, "STOK_KODU"));
                if (k < 0)
                    continue;
                const double tutar = std::round(f.real(i, "B") * miktarlar[k] * 100) / 100;
                const double net = std::round(f.real(i, "B") * f.real(i, "C") * miktarlar[k] * 100) / 100;
                brut += tutar;
                genel += net + std::round(net * f.real(i, "K")) / 100;
            }
        };
        double brut = 0, genel = 0;
        beklenen({"HSA.100005", "ATF.100004"}, {2, 4}, brut, genel);

        sepet.yukle(); // scope "Kullanıcı": this dealer's lines on this terminal
        QCOMPARE(sepet.satirlar().rowCount(), 2);
        QCOMPARE(sepet.toplamlar().brutTutar, brut);
        // The grand total is accepted within half a cent, while gross must match exactly.
        QVERIFY(qAbs(sepet.toplamlar().genelToplam - genel) < 0.005);
        QVERIFY(sepet.toplamlar().iskonto > 0);
        // The subtotal is the gross less the discount.
        QCOMPARE(sepet.toplamlar().araToplam, sepet.toplamlar().brutTutar - sepet.toplamlar().iskonto);
        // Every column named here must be present in the loaded result.
        for (const char* kolon : {"sp_onay", "stok_kodu", "STOK_ADI", "sp_not", "sepet_kayit", "kayit_zamani", "marka",
                                  "miktar", "stok_durum", "olcu_br1", "Liste_fiat", "ORAN1", "ORAN5", "KMP_ORANI",
                                  "cep_isk", "NETMALIYET", "nettoplam", "INCKEYNO", "stok_bakiye", "tutar",
                                  "iskonto_yapilmis_tutar", "kdv_tutar"})
            QVERIFY2(sepet.satirlar().hasColumn(QLatin1String(kolon)), kolon);

        sepet.setKapsam(TSepetKapsami::Tumu); // every line of the customer
        sepet.yukle();
        QCOMPARE(sepet.satirlar().rowCount(), 3);
        beklenen({"HSA.100005", "ATF.100004", "KRK.100006"}, {2, 4, 12}, brut, genel);
        // With all three lines in scope, gross includes the representative's 12 pieces as well.
        QCOMPARE(sepet.toplamlar().brutTutar, brut);

        // Unapprove all in the user's scope: the representative's line keeps its approval.
        sepet.setKapsam(TSepetKapsami::Kullanici);
        // Unapproving in Kullanici scope clears sp_onay only on the dealer's two lines, so the
        // representative's line remains the single approved one.
        sepet.tumunuOnayla(false);
        QCOMPARE(sayi(db, "select count(*) from tb_sepet where cari_kodu=:c and sp_onay=1", {{"c", kBayi}}), 1);
        sepet.yukle();
        QCOMPARE(sepet.satirlar().rowCount(), 2); // unapproved lines are still shown
        // With both lines in scope unapproved, the grand total is 0 although the lines are still
        // listed.
        QCOMPARE(sepet.toplamlar().genelToplam, 0.0);

        // One line's approval is written back by its key.
        const qint64 key = sepet.satirlar().value(0, "INCKEYNO").toLongLong();
        // onayYaz writes the approval to the row that the key names.
        sepet.onayYaz(key, true);
        QCOMPARE(sayi(db, "select sp_onay from tb_sepet where inckeyno=:k", {{"k", key}}), 1);
    }

    void satirSilmeGunluguIleBirlikte()
    {
        test::TTestVeritabani t;
        TSirketBaglanti& db = t.db();
        const TProgramUser b = bayi();
        TSepet sepet(db, b);
        TSepet::satirYaz(db, satir(b, QStringLiteral("HSA.100005"), 2));
        TSepet::satirYaz(db, satir(b, QStringLiteral("DRM.100002"), 3));
        sepet.yukle();
        // The log row count before the attempt, to prove that the failed delete leaves no log row
        // behind.
        const int logOnce = sayi(db, "select count(*) from TB_SEPETLOG");

        // The delete fails after the log row was written: neither stays.
        db.calistir(QStringLiteral("CREATE TEMP TRIGGER kv_test_sil BEFORE DELETE ON tb_sepet "
                                   "BEGIN SELECT RAISE(ABORT, 'silinemez'); END"));
        // satirSil writes the log row before the delete. The trigger's abort must undo both, so
        // the log count and both lines are unchanged.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, sepet.satirSil(0));
        QCOMPARE(sayi(db, "select count(*) from TB_SEPETLOG"), logOnce);
        QCOMPARE(sayi(db, "select count(*) from tb_sepet where cari_kodu=:c", {{"c", kBayi}}), 2);
        // Drops the trigger so that the next delete can succeed.
        db.calistir(QStringLiteral("DROP TRIGGER temp.kv_test_sil"));

        sepet.satirSil(0);
        QCOMPARE(sayi(db, "select count(*) from tb_sepet where cari_kodu=:c", {{"c", kBayi}}), 1);
        // Reads the newest log row, which belongs to the delete just made.
        const TSonuc log = db.sorgu(QStringLiteral("select * from TB_SEPETLOG order by INCKEYNO desc limit 1"));
        // The log row is compared with row 0 of the loaded lines. NET_FIAT takes NETMALIYET,
        // BAKIYE takes stok_bakiye, and user and customer are the dealer's code on terminal 1.
        QCOMPARE(log.text(0, "STOK_KODU"), sepet.satirlar().text(0, "stok_kodu"));
        QCOMPARE(log.real(0, "MIKTAR"), sepet.satirlar().real(0, "miktar"));
        QCOMPARE(log.text(0, "SEPET_KULLID"), kBayi);
        QCOMPARE(log.text(0, "CARIKOD"), kBayi);
        QCOMPARE(log.integer(0, "TERMINAL_NO"), 1);
        QCOMPARE(log.real(0, "NET_FIAT"), sepet.satirlar().real(0, "NETMALIYET"));
        QCOMPARE(log.real(0, "BAKIYE"), sepet.satirlar().real(0, "stok_bakiye"));
    }

    // A tick whose write fails stays pending and is written by the next attempt; the ticks
    // written before the failure are not written twice.
    void onayYazilanaKadarBekler()
    {
        TSepetModel m;
        // The model is filled straight from a result with keys 11, 12 and 13 and approvals 1, 1
        // and 0, with no database.
        m.setSonuc(TSonuc({QStringLiteral("INCKEYNO"), QStringLiteral("sp_onay")},
                          {{11, 1}, {12, 1}, {13, 0}}));
        const int onay = m.kolon(QStringLiteral("sp_onay"));
        // Each setData flips one tick and leaves it pending until it is written.
        QVERIFY(m.setData(m.index(0, onay), Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(m.setData(m.index(1, onay), Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(m.setData(m.index(2, onay), Qt::Checked, Qt::CheckStateRole));

        QList<qint64> yazilan;
        bool kopuk = true;
        // The writer throws once on key 12 and records every other write. A positive key means
        // approve and a negative key means unapprove.
        auto yaz = [&](const TSepetModel::BekleyenOnay& b) {
            if (b.inckeyno == 12 && kopuk) {
                kopuk = false;
                throw TVeritabaniHata(QStringLiteral("bağlantı koptu"));
            }
            yazilan << (b.onay ? b.inckeyno : -b.inckeyno);
        };
        // The first pass writes 11, then throws at 12, leaving 12 and 13 pending.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, m.bekleyenleriYaz(yaz));
        QVERIFY(m.bekleyenVar());
        QCOMPARE(m.data(m.index(1, onay), Qt::CheckStateRole).toInt(), int(Qt::Unchecked)); // still shown
        // The second pass writes 12 and 13 but not 11 again, which gives -11, -12, 13.
        m.bekleyenleriYaz(yaz);
        QCOMPARE(yazilan, (QList<qint64>{-11, -12, 13}));
        QVERIFY(!m.bekleyenVar());
    }

    // The checks of the add-to-basket flow on the showcase products.
    void sepeteEkleKontrolleri_data()
    {
        // Each row gives the product, whether a representative adds it, the quantity, the pocket
        // discount, the expected outcome as an int, and the last message, empty when none is
        // given.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("plasiyerMi");
        QTest::addColumn<double>("miktar");
        QTest::addColumn<double>("cepIsk");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("mesaj");
        using O = TSepeteEkleme::TOnay;
        const QString kat = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
        // KRK.100006 has a minimum of 4: 6 is not a multiple of 4, while 8 is.
        QTest::newRow("min 4: 6 refused") << "KRK.100006" << false << 6.0 << 0.0 << int(O::KatDegil) << kat;
        QTest::newRow("min 4: 8 written") << "KRK.100006" << false << 8.0 << 0.0 << int(O::Yazildi) << QString();
        QTest::newRow("quantity 0") << "KRK.100006" << false << 0.0 << 0.0 << int(O::MiktarGecersiz)
                                    << QStringLiteral("Miktar sıfırdan büyük olmalıdır.");
        // 100004 = 25001·4 is a multiple of the minimum, so only the upper limit refuses it.
        QTest::newRow("above the limit") << "KRK.100006" << false << 100004.0 << 0.0 << int(O::MiktarGecersiz)
                                         << QStringLiteral("Bir satırın miktarı en fazla 100.000 olabilir.");
        QTest::newRow("min 0 in ones") << "IPE.100009" << false << 7.0 << 0.0 << int(O::Yazildi) << QString();
        // For a representative on GCD.100010, a pocket discount of 15 exceeds the allowed 10,
        // while exactly 10 is written.
        QTest::newRow("pocket over limit") << "GCD.100010" << true << 1.0 << 15.0 << int(O::IskontoAsimi)
                                           << QStringLiteral("En Fazla Yapabileceğiniz iskonto 10 dır.");
        QTest::newRow("pocket within") << "GCD.100010" << true << 1.0 << 10.0 << int(O::Yazildi) << QString();
    }
    void sepeteEkleKontrolleri()
    {
        QFETCH(QString, kod);
        QFETCH(bool, plasiyerMi);
        QFETCH(double, miktar);
        QFETCH(double, cepIsk);
        QFETCH(int, sonuc);
        QFETCH(QString, mesaj);
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        const TProgramUser u = plasiyerMi ? plasiyer() : bayi();
        TAyar ayar;
        TSepeteEkleme akis(t.db(), u, ayar);
        QVERIFY(akis.basla(kod, QStringLiteral("liste")));
        // The pocket-discount field is shown only to a representative, and only for a product with
        // a positive IskontoKisit.
        QCOMPARE(akis.bilgi().cepIskontoGorunur, plasiyerMi && akis.bilgi().urun.IskontoKisit > 0);
        QCOMPARE(int(akis.onayla(miktar, cepIsk, QStringLiteral("not"))), sonuc);
        QCOMPARE(n.lastText(), mesaj);
        const TSonuc r = satirlar(t.db(), kBayi, kod);
        // A row exists only when the outcome is Yazildi.
        QCOMPARE(r.rowCount(), sonuc == int(TSepeteEkleme::TOnay::Yazildi) ? 1 : 0);
        if (!r.isEmpty()) {
            QCOMPARE(r.real(0, "miktar"), miktar);
            // kayit_id holds whatever kaydeden() gives for the user.
            QCOMPARE(r.text(0, "kayit_id"), u.kaydeden());
        }
    }

    // Completed to whole packages, a quantity at the limit would pass it: refused, nothing written.
    void koliTamamlamaSiniri()
    {
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        n.defaultAnswer = true; // "Koliye tamamlamak istermisiniz"
        TAyar ayar;
        const TProgramUser u = bayi();
        TSepeteEkleme akis(t.db(), u, ayar);
        QVERIFY(akis.basla(QStringLiteral("KRK.100006"), QStringLiteral("liste")));
        // 100000 is a multiple of 4 and within the limit, but it is not a whole number of
        // packages, so completion is asked. The completed quantities 100008 and 99996 are 8334 and
        // 8333 packages of 12, and the first exceeds the limit, so it is refused.
        QCOMPARE(akis.onayla(100000, 0, QString()), TSepeteEkleme::TOnay::MiktarGecersiz);
        // Exactly one question is asked, the completion question, before the refusal notice.
        QCOMPARE(n.questions.size(), 1);
        QCOMPARE(n.lastText(),
                 QStringLiteral("Koliye tamamlanınca miktar 100.008 olur. Bir satırın miktarı en fazla 100.000 olabilir."));
        QCOMPARE(satirlar(t.db(), kBayi, QStringLiteral("KRK.100006")).rowCount(), 0);
        // Within the limit the completion is written.
        QCOMPARE(akis.onayla(99992, 0, QString()), TSepeteEkleme::TOnay::Yazildi);
        // 99992 completes to 99996, which stays within the limit and is written.
        QCOMPARE(satirlar(t.db(), kBayi, QStringLiteral("KRK.100006")).real(0, "miktar"), 99996.0);
    }

    void sepeteEkleBaslangici()
    {
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        const TProgramUser u = bayi();
        TAyar ayar;
        TSepeteEkleme akis(t.db(), u, ayar);

        QVERIFY(!akis.basla(QStringLiteral("EGC.100008"), QStringLiteral("liste"))); // list price 0
        // A zero list price stops the flow before any dialog, with this message.
        QCOMPARE(n.lastText(), QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez..."));

        // The dealer has 6 pieces of BRF.100001 open on an ERP order.
        QVERIFY(akis.basla(QStringLiteral("BRF.100001"), QStringLiteral("liste"))); // warning off
        // With SiparisUyarisi off, the open ERP order raises no question.
        QVERIFY(n.questions.isEmpty());
        ayar.SiparisUyarisi = true;
        n.answers = {false};
        // Answering no to the open-order question makes basla return false.
        QVERIFY(!akis.basla(QStringLiteral("BRF.100001"), QStringLiteral("liste")));
        QCOMPARE(n.questions.value(0), QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede 6 adet "
                                                      "bulunmakta. Tekrar sipariş geçmek istiyormusunuz..."));
        n.answers = {true};
        // Answering yes lets the flow continue.
        QVERIFY(akis.basla(QStringLiteral("BRF.100001"), QStringLiteral("liste")));

        // A new line starts at the minimum; an existing one at its quantity, note and discount.
        QVERIFY(akis.basla(QStringLiteral("KRK.100006"), QStringLiteral("liste")));
        // A new line of KRK.100006 starts at its minimum 4 and steps by 4.
        QVERIFY(akis.bilgi().yeni);
        QCOMPARE(akis.bilgi().miktar, 4.0);
        QCOMPARE(akis.bilgi().miktarAdimi, 4);
        QCOMPARE(akis.onayla(8, 0, QStringLiteral("raf 3")), TSepeteEkleme::TOnay::Yazildi);
        // sonYazim reports the outcome of the last satirYaz made by the flow.
        QCOMPARE(akis.sonYazim(), TSepet::TYazim::Eklendi);
        // Opening from "sepet" loads the existing line's quantity and note.
        QVERIFY(akis.basla(QStringLiteral("KRK.100006"), QStringLiteral("sepet")));
        QVERIFY(!akis.bilgi().yeni);
        QCOMPARE(akis.bilgi().miktar, 8.0);
        QCOMPARE(akis.bilgi().satirNot, QStringLiteral("raf 3"));
        // The same row is updated to 12, so it stays one row and the outcome is Guncellendi.
        QCOMPARE(akis.onayla(12, 0, QString()), TSepeteEkleme::TOnay::Yazildi);
        QCOMPARE(satirlar(t.db(), kBayi, QStringLiteral("KRK.100006")).rowCount(), 1);
        QCOMPARE(satirlar(t.db(), kBayi, QStringLiteral("KRK.100006")).real(0, "miktar"), 12.0);
        QCOMPARE(akis.sonYazim(), TSepet::TYazim::Guncellendi);

        // A product read after another starts from its own facts, not the previous product's.
        QVERIFY(akis.basla(QStringLiteral("IPE.100009"), QStringLiteral("liste")));
        QVERIFY(akis.bilgi().yeni);
        QCOMPARE(akis.bilgi().urun.StokKodu, QStringLiteral("IPE.100009"));
        QCOMPARE(akis.bilgi().miktarAdimi, 1); // no minimum: ones
        QVERIFY(akis.bilgi().satirNot.isEmpty());
    }

    // The whole flow with scripted windows: which window opens, what it is given and what
    // reaches the basket.
    void sepeteEklemeAkisi_data()
    {
        // The columns are the product, the quantities confirmed in order, whether the dialog asks
        // for an offer, which windows should open and the quantity written.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QList<double>>("denemeler"); // quantities confirmed in the dialog, in order
        QTest::addColumn<bool>("teklifVer");          // the dialog is left with "Teklif ver"
        QTest::addColumn<bool>("pencere");            // the quantity dialog opens
        QTest::addColumn<bool>("teklif");             // the offer request opens
        QTest::addColumn<double>("satir");            // quantity of the written line, 0 for none
        // A zero price refuses in basla, so neither window opens.
        QTest::newRow("price 0: no dialog") << "EGC.100008" << QList<double>{} << false << false << false << 0.0;
        // The dialog opens, but nothing is confirmed and it closes.
        QTest::newRow("cancelled") << "KRK.100006" << QList<double>{} << false << true << false << 0.0;
        // 6 is not a multiple of 4 and 0 is invalid, so only 8 is written, and the dialog then
        // closes.
        QTest::newRow("refused, then written")
            << "KRK.100006" << QList<double>{6, 0, 8} << false << true << false << 8.0;
        // OZM.100007 leaves the dialog with an offer request, so the offer window opens and no
        // line is written.
        QTest::newRow("offer instead") << "OZM.100007" << QList<double>{} << true << true << true << 0.0;
        QTest::newRow("refused, then offer") << "OZM.100007" << QList<double>{0} << true << true << true << 0.0;
    }
    void sepeteEklemeAkisi()
    {
        QFETCH(QString, kod);
        QFETCH(QList<double>, denemeler);
        QFETCH(bool, teklifVer);
        QFETCH(bool, pencere);
        QFETCH(bool, teklif);
        QFETCH(double, satir);
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        const TProgramUser u = bayi();
        TAyar ayar;
        TSepeteEkleme akis(t.db(), u, ayar);

        QString gosterilen; // the product the quantity dialog was given
        TUrunBilgisi teklifUrunu;
        TSepeteEkleme::TPencereler p;
        // The scripted dialog confirms each quantity in turn through the given onayla and closes
        // on the first one written.
        p.siparisEkle = [&](const TSiparisEkleBilgisi& b, const TSepeteEkleme::TOnaylayici& onayla) {
            gosterilen = b.urun.StokKodu;
            for (double m : denemeler)
                if (onayla(m, 0, QString()) == TSepeteEkleme::TOnay::Yazildi)
                    return TSepeteEkleme::TPencereSonucu::Kapandi;
            return teklifVer ? TSepeteEkleme::TPencereSonucu::TeklifVer : TSepeteEkleme::TPencereSonucu::Kapandi;
        };
        // Keeps the product given to the offer window so that its facts can be checked.
        p.teklifEkle = [&](const TUrunBilgisi& urun) { teklifUrunu = urun; };

        // In every row here, calistir returns true exactly when a line was written.
        QCOMPARE(akis.calistir(kod, QStringLiteral("liste"), p), satir > 0);
        QCOMPARE(gosterilen, pencere ? kod : QString());
        QCOMPARE(teklifUrunu.StokKodu, teklif ? kod : QString());
        if (teklif) {
            // The offer is asked for with the product's own facts.
            QVERIFY(teklifUrunu.TeklifAcik);
            QVERIFY(teklifUrunu.NetFiat > 0);
            // The offer gets the same list price that urunBilgisi returns for this user.
            QCOMPARE(teklifUrunu.ListeFiat, urunBilgisi(t.db(), kod, u).ListeFiat);
        }
        const TSonuc r = satirlar(t.db(), kBayi, kod);
        QCOMPARE(r.rowCount(), satir > 0 ? 1 : 0);
        if (satir > 0)
            QCOMPARE(r.real(0, "miktar"), satir);
    }

    void teklifKaydi()
    {
        test::TTestVeritabani t;
        TTeklifIstegi i;
        i.cariKodu = kBayi;
        i.stokKodu = QStringLiteral("OZM.100007");
        i.miktar = 12;
        i.fiyat = 70;
        // 1 − 70/80 = 12.5 % rounds up to 13, the value the stored row must show.
        i.iskonto = teklifIskontosu(80, 70);
        i.listeFiat = 100;
        teklifKaydet(t.db(), i);
        // Reads the newest offer row, which is the one just saved.
        const TSonuc r = t.db().sorgu(QStringLiteral("select * from tb_teklif order by inckeyno desc limit 1"));
        QCOMPARE(r.text(0, "cari_kodu"), kBayi);
        QCOMPARE(r.real(0, "miktar"), 12.0);
        QCOMPARE(r.real(0, "fiyat"), 70.0);
        QCOMPARE(r.integer(0, "iskonto"), 13);
        QCOMPARE(r.real(0, "liste_fiat"), 100.0);
    }
};

QTEST_GUILESS_MAIN(TstSepet)
#include "tst_sepet.moc"
