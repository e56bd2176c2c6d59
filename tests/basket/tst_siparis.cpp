// Sending the basket on the embedded company database: the order road through
// ap_SiparisKaydetDepo, the payment road for customers who pay first, the refusals and the
// overdue-debt warning.
#include "TestSupport.h"
#include "account/Yaslandirma.h"
#include "core/HataGunlugu.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "basket/OdemeYonlendirme.h"
#include "basket/Sepet.h"
#include "basket/SiparisGonder.h"

#include <QtTest>

using namespace kv;

namespace {
// Dealer code used as both customer and user code in most tests; vadesiGecmisBorc expects this
// customer to owe nothing overdue.
const QString kBayi = QStringLiteral("120.01.001");

// Records each address the sender asks to open instead of opening it, so onceOdeme can check that
// exactly one address was asked for and what it was.
class TKayitliOdeme : public IOdemeYonlendirme
{
public:
    QList<QUrl> acilan;
    void siparisOdemesiAc(const QUrl& adres) override { acilan << adres; }
};

// A dealer logs in with its own customer code, has no plasiyer code, and gets terminal 1 and type
// 0. A plasiyer gets user and plasiyer code "PLS01", Plasiyermi "E", terminal 0 and type 1;
// plasiyerGonderir expects that code to reach GONDERENID and plasiyer_kodu.
TProgramUser kullanici(const QString& cari, bool plasiyer = false)
{
    TProgramUser u;
    u.CariKodu = cari;
    u.KullaniciKodu = plasiyer ? QStringLiteral("PLS01") : cari;
    u.PlasiyerKodu = plasiyer ? QStringLiteral("PLS01") : QString();
    u.Plasiyermi = plasiyer ? QStringLiteral("E") : QStringLiteral("H");
    u.TerninalNo = plasiyer ? 0 : 1;
    u.KullaniciTipi = plasiyer ? 1 : 0;
    return u;
}

// Writes the line through TSepet::satirYaz with the user's defaults. With onay false, it then
// clears sp_onay on that customer's lines for that stock code, so the send leaves the line in the
// basket, as with DRM.100002 in siparisYolu.
void ekle(TSirketBaglanti& db, const TProgramUser& u, const QString& stok, double miktar, bool onay = true)
{
    TSepetSatiri s = TSepetSatiri::kullanicidan(u);
    s.stokKodu = stok;
    s.miktar = miktar;
    TSepet::satirYaz(db, s);
    if (!onay)
        db.calistir(QStringLiteral("update tb_sepet set sp_onay=0 where cari_kodu=:c and stok_kodu=:s"),
                    {{"c", u.CariKodu}, {"s", stok}});
}

// One account movement of a test customer: dated `tarihGun` days ago, due `vadeGun` days ago
// (negative: still ahead) at `vadeSaat` o'clock.
struct TCariHareket
{
    const char* no;
    int tarihGun;
    int vadeGun;
    // The data rows set only one of borc and alacak; hareketleriYaz turns a positive borc into
    // movement type "B" and anything else into "D".
    double borc;
    double alacak;
    // Defaults to midnight; the "due at noon" row sets 12 to leave a half day that the overdue
    // count drops.
    int vadeSaat = 0;
};

// Each movement is dated at 10:00 and due at vadeSaat. Both are written as "yyyy-MM-dd HH:mm:ss"
// by taking the ISO form and swapping its 'T' for a space.
void hareketleriYaz(TSirketBaglanti& db, const QString& cari, const QList<TCariHareket>& hareketler)
{
    // Read once, so every row of one call counts its days from the same today.
    const QDate bugun = QDate::currentDate();
    for (const TCariHareket& h : hareketler)
        db.calistir(QStringLiteral("insert into TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, "
                                   "BORC, ALACAK) values (:c, :t, :v, :no, '', :tur, :b, :a)"),
                    {{"c", cari},
                     {"t", QDateTime(bugun.addDays(-h.tarihGun), QTime(10, 0)).toString(Qt::ISODate).replace('T', ' ')},
                     {"v", QDateTime(bugun.addDays(-h.vadeGun), QTime(h.vadeSaat, 0)).toString(Qt::ISODate).replace('T', ' ')},
                     {"no", QString::fromLatin1(h.no)},
                     {"tur", h.borc > 0 ? QStringLiteral("B") : QStringLiteral("D")},
                     {"b", h.borc},
                     {"a", h.alacak}});
}

// Returns the first column of the first row as an integer, looked up by that column's own name;
// used here for count(*) queries.
int sayi(TSirketBaglanti& db, const QString& sql, const TParams& p = {})
{
    const TSonuc r = db.sorgu(sql, p);
    return r.integer(0, r.columns().value(0));
}

// One send with the order-information dialog answered and the page's reload.
struct TGonderim
{
    TSirketBaglanti& db;
    TProgramUser u;
    // Filled in by the constructor; tests change it before building a sender (Vade_GecmisGun,
    // Vade_AltLimit, Vade_UyariSistemi).
    TProperties ayarlar;
    TSepet sepet;
    TKayitliOdeme odeme;
    // Set only when the sender calls notuBosalt; refusals, a failed save and the pay-first road
    // all expect it to stay false.
    bool notBosaldi = false;
    // The dialog's answer. siparisYolu and plasiyerGonderir find its four fields in SEVKFIRMA,
    // SEVKTIPI, BAKIYE_TAKIP and ALINAN_ODEME; reset() stands for a cancelled dialog, which
    // gonderilmeyenler expects to end as Durduruldu.
    std::optional<TSiparisBilgi> bilgi = TSiparisBilgi{QStringLiteral("YURTİÇİ KARGO"), QStringLiteral("A"),
                                                       QStringLiteral("YOK"), QStringLiteral("nakit 500")};
    // Runs when the sender writes pending approvals, so a test can change ticks after the page
    // loaded but before the lines are sent.
    std::function<void()> bekleyen;
    std::function<void()> bilgiSorulurken; // what another terminal does while the dialog is open
    int yenilemeSayisi = 0;
    // The counter is incremented before the compare, so it reads 1 on the first reload and -1
    // never matches.
    int yenilemeHatasi = -1; // the reload number that fails

    // sepet is declared after db and u, so both are set before it is built from them; yukle fills
    // it so totals can be read before gonder.
    TGonderim(TSirketBaglanti& d, TProgramUser kul) : db(d), u(std::move(kul)), sepet(db, u)
    {
        // Vade_AltLimit 1000 is the floor vadesiGecmisBorc checks against (s1 > 1000);
        // vadesiGecmisAcikBorc sets it to 0 so any amount counts.
        ayarlar.SanalPosUrl = QStringLiteral("https://pos.example.com");
        ayarlar.PosYonlendirmeMesaji = QStringLiteral("Ödeme sayfasına yönlendiriliyorsunuz");
        ayarlar.Vade_AltLimit = 1000;
        ayarlar.Vade_Mesaj = QStringLiteral("Lütfen ödeme yapınız.");
        sepet.yukle();
    }

    // Builds a fresh sender for each call and routes its four callbacks into this object's fields.
    // It returns the sender's outcome, and any exception thrown by a callback leaves through this
    // call.
    TSiparisGonderici::TGonderim gonder(const QString& not_ = QStringLiteral("Cuma teslim"))
    {
        TSiparisGonderici g(db, u, ayarlar, sepet);
        TSiparisGonderici::TArayuz a;
        a.bekleyenOnaylariYaz = [this] {
            if (bekleyen)
                bekleyen();
        };
        // Counts every reload and throws TVeritabaniHata on the chosen one before reloading, so
        // the basket keeps its earlier state.
        a.sepetiYenile = [this] {
            if (++yenilemeSayisi == yenilemeHatasi)
                throw TVeritabaniHata(QStringLiteral("baglanti koptu"));
            sepet.yukle();
        };
        // The offered delivery types are ignored. bilgiSorulurken runs first, so another
        // terminal's work lands while this send waits on the dialog; std::nullopt is returned when
        // the dialog is cancelled.
        a.bilgiSor = [this](const QList<TSevkTipi>&) {
            if (bilgiSorulurken)
                bilgiSorulurken();
            return bilgi;
        };
        a.notuBosalt = [this] { notBosaldi = true; };
        return g.gonder(not_, a, odeme);
    }
};
} // namespace

// Lets QList<TCariHareket> be used as a QTest data column.
Q_DECLARE_METATYPE(QList<TCariHareket>)

class TstSiparis : public QObject
{
    Q_OBJECT
private slots:
    // Two ticked lines and one unticked line: one new order with the user's and the dialog's
    // fields, detail rows at the basket's prices, and only the unticked line left.
    void siparisYolu()
    {
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        TSirketBaglanti& db = t.db();
        const TProgramUser u = kullanici(kBayi);
        ekle(db, u, QStringLiteral("HSA.100005"), 2);
        ekle(db, u, QStringLiteral("KRK.100006"), 8);
        ekle(db, u, QStringLiteral("DRM.100002"), 1, false); // not approved: stays
        TGonderim g(db, u);
        // Snapshot taken before the send, which reloads the basket. The detail loop pairs rows by
        // position, so it relies on the two ticked lines being the first two basket rows, in
        // insert order.
        const TSonuc once = g.sepet.satirlar();
        const double genel = g.sepet.toplamlar().genelToplam;
        // Counting before and after keeps the test independent of the orders already in the demo
        // data.
        const int siparisOnce = sayi(db, "select count(*) from tb_siparis");

        QCOMPARE(g.gonder(), TSiparisGonderici::TGonderim::SiparisKaydedildi);
        QCOMPARE(n.notices.last().kind, int(mtOlumlu));
        QVERIFY(g.notBosaldi);
        QCOMPARE(sayi(db, "select count(*) from tb_siparis"), siparisOnce + 1);

        // Takes the highest siparis_no as the order just written.
        const TSonuc h = db.sorgu(QStringLiteral("select * from tb_siparis order by siparis_no desc limit 1"));
        // The order number on a second line; nothing more when the order is what the user saw.
        QCOMPARE(n.lastText(), QStringLiteral("Sipariş Başarıyla Kaydedildi\nSipariş No: ") + h.text(0, "siparis_no"));
        QCOMPARE(h.text(0, "cari_kodu"), kBayi);
        QCOMPARE(h.text(0, "GONDERENID"), kBayi);
        QCOMPARE(h.text(0, "siparis_not"), QStringLiteral("Cuma teslim"));
        QCOMPARE(h.text(0, "SEVKTIPI"), QStringLiteral("A"));
        QCOMPARE(h.text(0, "SEVKFIRMA"), QStringLiteral("YURTİÇİ KARGO"));
        QCOMPARE(h.text(0, "BAKIYE_TAKIP"), QStringLiteral("YOK"));
        QCOMPARE(h.text(0, "onaylanmis"), QStringLiteral("H"));
        // The header total may differ from the page total by less than half a kuruş.
        QVERIFY(qAbs(h.real(0, "genel_toplam") - genel) < 0.005);

        const TSonuc d = db.sorgu(QStringLiteral("select * from tb_siparisdetay where siparis_no=:n order by inckeyno"),
                                  {{"n", h.value(0, "siparis_no")}});
        QCOMPARE(d.rowCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(d.text(i, "stok_kodu"), once.text(i, "stok_kodu"));
            QCOMPARE(d.real(i, "miktar"), once.real(i, "miktar"));
            QCOMPARE(d.real(i, "netfiyat"), once.real(i, "NETMALIYET")); // the prices the basket showed
            QCOMPARE(d.text(i, "KAYIT_ID"), kBayi);
        }
        // The approved lines left the basket; the other one stays.
        QCOMPARE(g.sepet.satirlar().rowCount(), 1);
        QCOMPARE(g.sepet.satirlar().text(0, "stok_kodu"), QStringLiteral("DRM.100002"));
    }

    // A plasiyer's order carries its plasiyer code as sender, and the dialog's fourth field "nakit
    // 500" as ALINAN_ODEME.
    void plasiyerGonderir()
    {
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        const TProgramUser u = kullanici(kBayi, true);
        ekle(t.db(), u, QStringLiteral("HSA.100005"), 1);
        TGonderim g(t.db(), u);
        QCOMPARE(g.gonder(), TSiparisGonderici::TGonderim::SiparisKaydedildi);
        const TSonuc h = t.db().sorgu(QStringLiteral("select * from tb_siparis order by siparis_no desc limit 1"));
        QCOMPARE(h.text(0, "GONDERENID"), QStringLiteral("PLS01"));
        QCOMPARE(h.text(0, "plasiyer_kodu"), QStringLiteral("PLS01"));
        QCOMPARE(h.text(0, "ALINAN_ODEME"), QStringLiteral("nakit 500"));
    }

    // Three sends that write no order: a customer in state "C" is refused, a basket unticked by
    // the pending edits is refused, and a cancelled dialog stops without a message.
    void gonderilmeyenler_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("hepsiniKaldir"); // the pending edits untick every line
        QTest::addColumn<bool>("iptal");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("mesaj");
        using G = TSiparisGonderici::TGonderim;
        QTest::newRow("customer state C") << "C" << false << false << int(G::Reddedildi)
                                          << "Ayralarınızda problem var .Satıcı firma ile görüşünüz....";
        QTest::newRow("unticked before send") << "A" << true << false << int(G::Reddedildi)
                                              << "Sipariş geçmek için en az bir tane stok işaretlemelisiniz...";
        QTest::newRow("dialog cancelled") << "A" << false << true << int(G::Durduruldu) << QString();
    }
    // In every row the single basket line stays, the order count is unchanged and the note is
    // kept.
    void gonderilmeyenler()
    {
        QFETCH(QString, durum);
        QFETCH(bool, hepsiniKaldir);
        QFETCH(bool, iptal);
        QFETCH(int, sonuc);
        QFETCH(QString, mesaj);
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        TSirketBaglanti& db = t.db();
        TProgramUser u = kullanici(kBayi);
        u.Durumu = durum;
        ekle(db, u, QStringLiteral("HSA.100005"), 2);
        TGonderim g(db, u); // the last reload still shows an approved line
        // The page shows a positive total first, so the "unticked" refusal can come only from the
        // edits made in bekleyen.
        QVERIFY(g.sepet.toplamlar().genelToplam > 0);
        if (hepsiniKaldir)
            g.bekleyen = [&] { g.sepet.tumunuOnayla(false); };
        if (iptal)
            g.bilgi.reset();
        const int siparisOnce = sayi(db, "select count(*) from tb_siparis");
        QCOMPARE(int(g.gonder()), sonuc);
        QCOMPARE(n.lastText(), mesaj);
        QCOMPARE(sayi(db, "select count(*) from tb_siparis"), siparisOnce);
        QCOMPARE(sayi(db, "select count(*) from tb_sepet where cari_kodu=:c", {{"c", kBayi}}), 1);
        QVERIFY(!g.notBosaldi);
    }

    // Two failures. A save failing inside the database is reported and changes nothing; a reload
    // failing after a good save leaves the order saved and passes the exception up.
    void kayitHatalari()
    {
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        TSirketBaglanti& db = t.db();
        const TProgramUser u = kullanici(kBayi);
        ekle(db, u, QStringLiteral("HSA.100005"), 2);
        const int siparisOnce = sayi(db, "select count(*) from tb_siparis");

        // The save fails: told so, nothing written, the lines stay.
        db.calistir(QStringLiteral("CREATE TEMP TRIGGER kv_test_siparis BEFORE INSERT ON tb_siparisdetay "
                                   "BEGIN SELECT RAISE(ABORT, 'yazilamaz'); END"));
        {
            TGonderim g(db, u);
            QCOMPARE(g.gonder(), TSiparisGonderici::TGonderim::SiparisKaydedilemedi);
            QVERIFY(n.lastText().startsWith(QStringLiteral("Sipariş Kaydedilemedi\n")));
            QVERIFY(!n.lastText().contains(QLatin1String("yazilamaz"))); // the engine's words go to the log
            QVERIFY(!g.notBosaldi);
        }
        QCOMPARE(sayi(db, "select count(*) from tb_siparis"), siparisOnce);
        QCOMPARE(sayi(db, "select count(*) from tb_sepet where cari_kodu=:c", {{"c", kBayi}}), 1);
        db.calistir(QStringLiteral("DROP TRIGGER temp.kv_test_siparis"));

        // Saved, then the reload fails: the failure goes on to the error handler, and the user
        // is never told the saved order was not saved.
        n.notices.clear();
        TGonderim g(db, u);
        // Reload 2 is the one after the save.
        g.yenilemeHatasi = 2; // the first reload is the one before the checks
        // The exception passes out of gonder; the order count, the success notice and the cleared
        // note show that the save and the note step both came before that reload.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, g.gonder());
        QCOMPARE(sayi(db, "select count(*) from tb_siparis"), siparisOnce + 1);
        QVERIFY(n.lastText().startsWith(QStringLiteral("Sipariş Başarıyla Kaydedildi\nSipariş No: ")));
        for (const auto& x : n.notices)
            QVERIFY(x.text != QStringLiteral("Sipariş Kaydedilemedi"));
        QVERIFY(g.notBosaldi);
    }

    // A failed save is written to the error log; a lost connection goes on to the error
    // handler (which re-opens it) instead of being reported as a failed save.
    void kayitHatasiGunlukVeBaglanti()
    {
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        TSirketBaglanti& db = t.db();
        const TProgramUser u = kullanici(kBayi);
        ekle(db, u, QStringLiteral("HSA.100005"), 2);
        QStringList gunluk;
        setHataGunlugu([&](const QString& mesaj, const QString&) { gunluk << mesaj; });

        db.calistir(QStringLiteral("CREATE TEMP TRIGGER kv_test_siparis BEFORE INSERT ON tb_siparisdetay "
                                   "BEGIN SELECT RAISE(ABORT, 'yazilamaz'); END"));
        {
            TGonderim g(db, u);
            QCOMPARE(g.gonder(), TSiparisGonderici::TGonderim::SiparisKaydedilemedi);
        }
        // The failed save wrote exactly one log entry, holding the engine's text.
        QCOMPARE(gunluk.size(), 1);
        QVERIFY(gunluk.first().contains(QStringLiteral("yazilamaz")));
        db.calistir(QStringLiteral("DROP TRIGGER temp.kv_test_siparis"));

        // Same trigger, now aborting with a connection-loss text. The test expects a TKervanHata
        // thrown out of gonder and no "Sipariş Kaydedilemedi" notice.
        db.calistir(QStringLiteral("CREATE TEMP TRIGGER kv_test_siparis BEFORE INSERT ON tb_siparisdetay "
                                   "BEGIN SELECT RAISE(ABORT, '[DBNETLIB][ConnectionWrite (send()).]General "
                                   "network error'); END"));
        n.notices.clear();
        {
            TGonderim g(db, u);
            QVERIFY_THROWS_EXCEPTION(TKervanHata, g.gonder());
        }
        for (const auto& x : n.notices)
            QVERIFY(x.text != QStringLiteral("Sipariş Kaydedilemedi"));
        // Still one entry: this failure added nothing to the log.
        QCOMPARE(gunluk.size(), 1); // the handler logs what it does not repair
        setHataGunlugu({});
        db.calistir(QStringLiteral("DROP TRIGGER temp.kv_test_siparis"));
    }

    // Two terminals of one customer send the same basket: the one that finds nothing left is
    // told why and sees the basket reloaded; one whose lines changed while its order dialog
    // was open is told what was saved.
    void ikiTerminalGonderir()
    {
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        TSirketBaglanti& db = t.db();
        // A second named connection with the same settings plays the other terminal on the same
        // database.
        TSirketBaglanti ikinci(QStringLiteral("ikinciTerminal"));
        ikinci.setAyar(db.ayar());
        ikinci.ac();
        TProgramUser u = kullanici(kBayi);
        ekle(db, u, QStringLiteral("HSA.100005"), 2);
        ekle(db, u, QStringLiteral("KRK.100006"), 8);

        TGonderim g1(db, u);
        g1.sepet.setKapsam(TSepetKapsami::Tumu);
        TGonderim g2(ikinci, u);
        g2.sepet.setKapsam(TSepetKapsami::Tumu);
        const int siparisOnce = sayi(db, "select count(*) from tb_siparis");
        // g1 sends the whole basket while g2's dialog is open, so when g2 goes on its lines are
        // already gone.
        g2.bilgiSorulurken = [&] { QCOMPARE(g1.gonder(), TSiparisGonderici::TGonderim::SiparisKaydedildi); };
        QCOMPARE(g2.gonder(), TSiparisGonderici::TGonderim::BaskaTerminalGonderdi);
        QCOMPARE(n.lastText(),
                 QStringLiteral("Sepetteki satırlar başka bir terminalden sipariş olarak gönderilmiş. Sepet yenilendi."));
        // The refused terminal's basket is reloaded and now empty.
        QVERIFY(g2.sepet.satirlar().isEmpty());
        QCOMPARE(sayi(db, "select count(*) from tb_siparis"), siparisOnce + 1);

        // The other terminal takes one line out while this one's dialog is open.
        ekle(db, u, QStringLiteral("HSA.100005"), 2);
        ekle(db, u, QStringLiteral("KRK.100006"), 8);
        TGonderim g3(ikinci, u);
        g3.sepet.setKapsam(TSepetKapsami::Tumu);
        // Deleting through the first connection while g3's dialog is open leaves one of g3's two
        // lines.
        g3.bilgiSorulurken = [&] {
            db.calistir(QStringLiteral("delete from tb_sepet where stok_kodu='KRK.100006'"));
        };
        QCOMPARE(g3.gonder(), TSiparisGonderici::TGonderim::SiparisKaydedildi);
        // Three notice lines: the success title, the order number, and a summary that sets the
        // saved line count and total against the two lines on screen.
        const QStringList satirlar = n.lastText().split(QLatin1Char('\n'));
        QCOMPARE(satirlar.size(), 3);
        const TSonuc h = db.sorgu(QStringLiteral("select * from tb_siparis order by siparis_no desc limit 1"));
        QCOMPARE(satirlar.at(1), QStringLiteral("Sipariş No: ") + h.text(0, "siparis_no"));
        QVERIFY2(satirlar.at(2).contains(QStringLiteral("Kaydedilen: 1 satır, Genel Toplam ") +
                                         paraMetni(h.real(0, "genel_toplam"), 2) + QStringLiteral(" TL (ekranda 2 satır")),
                 qPrintable(satirlar.at(2)));
    }

    // A customer with OdemeyeYonlendir set gets a payment request in tb_odemeistek and a payment
    // page instead of an order; the basket and the note stay.
    void onceOdeme()
    {
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        TSirketBaglanti& db = t.db();
        TProgramUser u = kullanici(QStringLiteral("120.01.002"));
        u.OdemeyeYonlendir = true;
        ekle(db, u, QStringLiteral("HSA.100005"), 2);
        ekle(db, u, QStringLiteral("KRK.100006"), 8);
        TGonderim g(db, u);
        // Total with both lines ticked, kept to show the request is smaller.
        const double ikiSatir = g.sepet.toplamlar().genelToplam;
        // KRK is unticked just before the send: the amount is the approved line's alone.
        g.bekleyen = [&] {
            const TSonuc s = g.sepet.satirlar();
            for (int i = 0; i < s.rowCount(); ++i)
                if (s.text(i, "stok_kodu") == QLatin1String("KRK.100006"))
                    g.sepet.onayYaz(s.value(i, "INCKEYNO").toLongLong(), false);
        };
        const int siparisOnce = sayi(db, "select count(*) from tb_siparis");
        QCOMPARE(g.gonder(), TSiparisGonderici::TGonderim::OdemeYonlendirildi);
        const double tekSatir = g.sepet.toplamlar().genelToplam;
        QVERIFY(tekSatir > 0 && tekSatir < ikiSatir);

        QCOMPARE(sayi(db, "select count(*) from tb_siparis"), siparisOnce);
        const TSonuc o = db.sorgu(QStringLiteral("select * from tb_odemeistek order by ODEMENO desc limit 1"));
        QCOMPARE(o.text(0, "CARIKOD"), QStringLiteral("120.01.002"));
        // The requested amount is the total of the one ticked line, read after the send.
        QCOMPARE(o.real(0, "TUTAR"), tekSatir);
        QCOMPARE(o.text(0, "GONDERENID"), QStringLiteral("120.01.002"));
        QCOMPARE(o.text(0, "SIPARISNOT"), QStringLiteral("Cuma teslim"));
        const int no = o.integer(0, "ODEMENO");
        QCOMPARE(g.odeme.acilan.size(), 1);
        // The page address is SanalPosUrl, then "/Home/IndexNewLite?SiparisOnNo=", then the new
        // ODEMENO.
        QCOMPARE(g.odeme.acilan.first().toString(),
                 QStringLiteral("https://pos.example.com/Home/IndexNewLite?SiparisOnNo=%1").arg(no));
        QCOMPARE(n.lastText(), g.ayarlar.PosYonlendirmeMesaji);
        QCOMPARE(n.notices.last().kind, int(mtOlumlu));
        // Nothing left the basket and the note is kept.
        QCOMPARE(sayi(db, "select count(*) from tb_sepet where cari_kodu=:c", {{"c", u.CariKodu}}), 2);
        QVERIFY(!g.notBosaldi);
    }

    // Customer 120.01.006 has overdue debt above Vade_AltLimit. With Vade_UyariSistemi off,
    // VadeKontrol shows nothing but OdeAlMi still reports the amount; with it on, a warning notice
    // follows.
    void vadesiGecmisBorc()
    {
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        TSirketBaglanti& db = t.db();
        TProgramUser u = kullanici(QStringLiteral("120.01.006")); // late payer
        TGonderim g(db, u);
        TSiparisGonderici s(db, u, g.ayarlar, g.sepet);
        double s1 = 0;
        // vadeKontrolu tells whether there is overdue debt and writes the amount through the
        // pointer.
        QVERIFY(s.vadeKontrolu(&s1));
        QVERIFY(s1 > 1000);

        s.VadeKontrol(); // warning system off: nothing shown ...
        QVERIFY(n.notices.isEmpty());
        double tutar = 0;
        QVERIFY(s.OdeAlMi(u.CariKodu, tutar)); // ... but the payment road is taken all the same
        QCOMPARE(tutar, s1);

        g.ayarlar.Vade_UyariSistemi = true;
        // The warning is turned on before uyarili is built, and that sender gives the mtDikkat
        // notice.
        TSiparisGonderici uyarili(db, u, g.ayarlar, g.sepet);
        uyarili.VadeKontrol();
        // The amount is written with paraMetni to two decimals, followed by Vade_Mesaj.
        QCOMPARE(n.lastText(), QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + paraMetni(s1, 2) +
                                   QStringLiteral(" TL Dir. Lütfen ödeme yapınız."));
        QCOMPARE(n.notices.last().kind, int(mtDikkat));

        // The demo dealer owes nothing overdue.
        TProgramUser b = kullanici(kBayi);
        TSiparisGonderici temiz(db, b, g.ayarlar, g.sepet);
        QVERIFY(!temiz.vadeKontrolu(&s1));
        QVERIFY(!temiz.OdeAlMi(kBayi, tutar));
    }

    // The overdue debt is what the ageing report leaves open past the allowed days: payments
    // close the oldest debts first, whatever their due dates; days are counted as the report
    // counts them. The pay-first check takes the same amount.
    void vadesiGecmisAcikBorc_data()
    {
        QTest::addColumn<QList<TCariHareket>>("hareketler");
        QTest::addColumn<int>("gecmisGun");
        QTest::addColumn<double>("s1");

        // Payments close debts oldest-dated first. T1's 5000 closes F1, which is 70 days old and
        // not yet due. F2's 3000, due 40 days ago, stays open: 40 > 30, so 3000 is overdue.
        QTest::newRow("payment closes the older debt not yet due, the newer one is overdue")
            << QList<TCariHareket>{{"F1", 70, -20, 5000, 0}, {"F2", 60, 40, 3000, 0}, {"T1", 10, 10, 0, 5000}} << 30
            << 3000.0;
        // 6000 closes F1's 5000 and 1000 of F2, leaving 2000 overdue.
        QTest::newRow("payment above the older debt eats into the overdue one")
            << QList<TCariHareket>{{"F1", 70, -20, 5000, 0}, {"F2", 60, 40, 3000, 0}, {"T1", 10, 10, 0, 6000}} << 30
            << 2000.0;
        // 250 closes F1's 100 and 150 of F2, leaving 50 of F2 (due 40 days ago) and F3's 300 (due
        // 10 days ago): 50 past 30 days, 350 past 0 days.
        const QList<TCariHareket> ornek{
            {"F1", 130, 70, 100, 0}, {"F2", 100, 40, 200, 0}, {"T1", 80, 80, 0, 250}, {"F3", 70, 10, 300, 0}};
        QTest::newRow("oldest debit paid, part of the next one open, 30 days") << ornek << 30 << 50.0;
        QTest::newRow("oldest debit paid, part of the next one open, 0 days") << ornek << 0 << 350.0;
        // Due 30 days ago with 30 allowed: only more than the allowed days counts.
        QTest::newRow("exactly the allowed days is not overdue") << QList<TCariHareket>{{"F1", 60, 30, 1000, 0}} << 30 << 0.0;
        QTest::newRow("a day more is") << QList<TCariHareket>{{"F1", 60, 31, 1000, 0}} << 30 << 1000.0;
        // Due 31 days ago at 12:00 counts as 30 whole days, so it is not overdue.
        QTest::newRow("due at noon: the half day is dropped")
            << QList<TCariHareket>{{"F1", 60, 31, 1000, 0, 12}} << 30 << 0.0;
        // Debt 1000 less payment 1500 leaves the customer in credit, so nothing is overdue.
        QTest::newRow("in credit") << QList<TCariHareket>{{"F1", 100, 90, 1000, 0}, {"T1", 10, 10, 0, 1500}} << 30 << 0.0;
    }
    void vadesiGecmisAcikBorc()
    {
        QFETCH(QList<TCariHareket>, hareketler);
        QFETCH(int, gecmisGun);
        QFETCH(double, s1);
        test::TTestVeritabani t(200);
        TSirketBaglanti& db = t.db();
        const QString kod = QStringLiteral("999.TEST");
        // The customer row is written before its movements.
        db.calistir(QStringLiteral("insert into tb_carisabit (cari_kod, cari_isim) values (:c, 'TEST OTO')"), {{"c", kod}});
        hareketleriYaz(db, kod, hareketler);
        const TProgramUser u = kullanici(kod);
        TGonderim g(db, u);
        g.ayarlar.Vade_GecmisGun = gecmisGun;
        g.ayarlar.Vade_AltLimit = 0;
        const TSiparisGonderici s(db, u, g.ayarlar, g.sepet);

        // Starting at -1 shows the call wrote the amount, even when it is 0.
        double okunan = -1;
        QCOMPARE(s.vadeKontrolu(&okunan), s1 > 0);
        QCOMPARE(okunan, s1);
        double tutar = 0;
        QCOMPARE(s.OdeAlMi(kod, tutar), s1 > 0);
        if (s1 > 0)
            QCOMPARE(tutar, s1);

        // The report's rows past the allowed days hold the same amount.
        double borc = 0;
        for (const TCariHareket& h : hareketler)
            borc += h.borc - h.alacak;
        double raporda = 0;
        if (borc > 0)
            for (const TYaslandirmaSatiri& r : TYaslandirmaRaporu(db).hesapla(kod, borc).satirlar)
                if (r.gun > gecmisGun)
                    raporda += r.tutar;
        QCOMPARE(okunan, raporda);
    }

    // Only absolute http and https addresses pass. A file address fails, and so does the bare path
    // that remains when no base address is set.
    void webAdresleri()
    {
        QVERIFY(webAdresiMi(QUrl(QStringLiteral("https://pos.example.com/Home/IndexNewLite?SiparisOnNo=4"))));
        QVERIFY(webAdresiMi(QUrl(QStringLiteral("http://10.0.0.5/Home"))));
        QVERIFY(!webAdresiMi(QUrl(QStringLiteral("file:///bin/sh"))));
        QVERIFY(!webAdresiMi(QUrl(QStringLiteral("/Home/IndexNewLite?SiparisOnNo=4")))); // no address set
    }
};

// Runs without a GUI application; the .moc include is needed because the Q_OBJECT class is defined
// in this .cpp.
QTEST_GUILESS_MAIN(TstSiparis)
#include "tst_siparis.moc"
