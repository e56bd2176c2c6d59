// The representative's brand sales and collections through the full main window after a real
// representative login: the procedures' columns reach the grids, the charts follow the grids
// (same rows, same order), the filter is NULL for an empty representative code.
#include "PencereYardimi.h"
#include "TestSupport.h"
#include "TestTerminali.h"
#include "account/PlasiyerAnaliz.h"
#include "account/ui/GridGrafigi.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "db/DataListeModul.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisTakip.h"
#include "shell/frmListeMain.h"
#include "widgets/ListeSayfasi.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace kv;
using namespace kv::test;

namespace {

void sekmeAc(QWidget* w, const QString& baslik)
{
    // Looks up the representative page's tab widget by object name under the given window.
    auto* t = w->findChild<QTabWidget*>(QStringLiteral("pcPlasiyer"));
    // Matches the caption exactly and selects the first tab that carries it, so a renamed tab
    // stops the search here rather than leaving another tab current.
    for (int i = 0; i < t->count(); ++i)
        if (t->tabText(i) == baslik) {
            t->setCurrentIndex(i);
            return;
        }
    // qFatal ends the whole test run, not just the current slot, when no tab has the caption.
    qFatal("missing tab %s", qPrintable(baslik));
}

// Adds up one numeric column over every row of a result; an empty result gives 0, which is why the
// callers check the total is above zero before comparing.
double toplam(const TSonuc& s, const char* alan)
{
    double t = 0;
    for (int r = 0; r < s.rowCount(); ++r)
        t += s.real(r, QString::fromLatin1(alan));
    return t;
}

// The embedded database comes first so it outlives the window over it.
struct TVeritabani
{
    // Named t so TAnaPencere can pass t.dosya() to TTestTerminali; that only works because
    // TVeritabani is listed as the first base and is built before the terminal.
    test::TTestVeritabani t{300};
};

// The full main window after a real login of the given representative-type user, serving the
// late payer.
struct TAnaPencere : TVeritabani, TTestTerminali
{
    // The base list order guarantees t exists when t.dosya() is read in this initializer.
    explicit TAnaPencere(const char* kullanici) : TTestTerminali(t.dosya(), true, QStringLiteral("pls"))
    {
        // After this login the session's customer code is 120.01.006, which cariMarkaAnalizi
        // checks through CariKodu.
        girisYap(QString::fromLatin1(kullanici), QStringLiteral("120.01.006"));
    }
};

} // namespace

// Each private slot is one Qt Test case; most build their own database so rows one case inserts
// never reach another.
class TstPlasiyerAnaliz : public QObject
{
    Q_OBJECT
private slots:
    void filtre()
    {
        // A default-constructed user has no representative code, so the filter must be a null
        // QVariant rather than an empty string.
        TProgramUser u;
        QVERIFY(plasiyerFiltresi(u).isNull());
        u.CariPlasiyerKodu = QStringLiteral("PLS01");
        QCOMPARE(plasiyerFiltresi(u).toString(), QStringLiteral("PLS01"));
    }

    // NULL reaches the procedure as NULL: every representative's customers, more than one's.
    void nullFiltreHepsi()
    {
        // A fresh database holds only the demo data, so the totals below compare that data alone.
        test::TTestVeritabani t(300);
        TPlasiyerAnaliz a(t.db());
        // Bounds 1 and 12 are passed as the start and end of the period; with a null filter every
        // representative's brand sales are summed.
        const double hepsi = toplam(a.markaSatis(QVariant(), 1, 12), "satis_tutari");
        const double pls01 = toplam(a.markaSatis(QStringLiteral("PLS01"), 1, 12), "satis_tutari");
        QVERIFY(pls01 > 0);
        // Strictly greater: the demo data must hold sales of other representatives' customers,
        // otherwise the null case could not be told from PLS01.
        QVERIFY(hepsi > pls01);
        // Collections are checked the same way on their MIKTAR column.
        const double tahHepsi = toplam(a.tahsilat(QVariant(), 1, 12), "MIKTAR");
        const double tahPls = toplam(a.tahsilat(QStringLiteral("PLS01"), 1, 12), "MIKTAR");
        QVERIFY(tahPls > 0);
        QVERIFY(tahHepsi > tahPls);
        // A start after the end is passed as chosen: nothing falls between.
        QCOMPARE(a.markaSatis(QVariant(), 12, 1).rowCount(), 0);
    }

    // A return invoice ("NOLU GIREN IADE") takes its lines off the sales: the customer's brands
    // and products and the representative's brands are net of what came back.
    void iadeSatistanDuser()
    {
        // A fresh database, so the invoices inserted here are the only ones of customer 999.TEST
        // and representative PLS77.
        test::TTestVeritabani t(300);
        auto& db = t.db();
        // Takes two brands, each with its lowest stock code; ordering by brand makes row 0 brand a
        // and row 1 brand b below.
        const TSonuc urun = db.sorgu(QStringLiteral("select min(stok_kodu) k, marka m from tb_stoksabit where marka <> '' "
                                                    "group by marka order by marka limit 2"));
        QCOMPARE(urun.rowCount(), 2);
        // A new customer of representative PLS77 keeps the demo's invoices out of both the
        // customer's and the representative's figures.
        db.calistir(QStringLiteral("insert into tb_carisabit (cari_kod, cari_isim, plasiyer_kodu) "
                                   "values ('999.TEST', 'TEST OTO', 'PLS77')"));
        // Invoices are dated today at 10:00 so they fall inside the period the later queries read.
        const QString bugun = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 10:00:00");
        // Inserts an invoice header for the test customer; the invoice number is "F" followed by
        // the key and the description decides sale or return.
        auto fatura = [&](int key, const char* aciklama) {
            db.calistir(QStringLiteral("insert into TBLFATUIRS (FIS_KEY, FIS_NO, FAT_CARIKOD, FAT_TARIHI, ACIKLAMA) "
                                       "values (:k, :no, '999.TEST', :t, :a)"),
                        {{QStringLiteral("k"), key}, {QStringLiteral("no"), QStringLiteral("F%1").arg(key)},
                         {QStringLiteral("t"), bugun}, {QStringLiteral("a"), QString::fromUtf8(aciklama)}});
        };
        // Inserts one invoice line: u picks the product from urun (0 for brand a, 1 for brand b),
        // with a quantity and a net amount.
        auto satir = [&](int key, int u, double miktar, double tutar) {
            db.calistir(QStringLiteral("insert into TBLFATUTRA (FIS_KEY, CARI_KOD, STOK_KODU, MIKTAR, NETTUTAR) "
                                       "values (:k, '999.TEST', :s, :m, :n)"),
                        {{QStringLiteral("k"), key}, {QStringLiteral("s"), urun.text(u, QStringLiteral("k"))},
                         {QStringLiteral("m"), miktar}, {QStringLiteral("n"), tutar}});
        };
        // The sale: brand a 10 units for 5000, brand b 4 units for 2000.
        fatura(990001, "SATIŞ FATURASI");
        satir(990001, 0, 10, 5000);
        satir(990001, 1, 4, 2000);
        // The return takes back 2 units of brand a worth 1200, so brand a nets 5000 - 1200 = 3800
        // and 10 - 2 = 8 units while brand b stays 2000 and 4 units.
        fatura(990002, "NOLU GIREN IADE");
        satir(990002, 0, 2, 1200);

        const QString a = urun.text(0, QStringLiteral("m"));
        const QString b = urun.text(1, QStringLiteral("m"));
        TPlasiyerAnaliz analiz(db);
        // The customer's brands and the representative's brands must both net the return out and
        // list brand a before brand b.
        for (const TSonuc& s : {analiz.cariMarka(QStringLiteral("999.TEST")), analiz.markaSatis(QStringLiteral("PLS77"), 1, 12)}) {
            QCOMPARE(s.rowCount(), 2);
            QCOMPARE(s.text(0, QStringLiteral("marka")), a);
            QCOMPARE(s.real(0, QStringLiteral("satis_tutari")), 3800.0);
            QCOMPARE(s.text(1, QStringLiteral("marka")), b);
            QCOMPARE(s.real(1, QStringLiteral("satis_tutari")), 2000.0);
        }
        // One detail row per product, each already net of the return.
        const TSonuc d = analiz.cariMarkaDetay(QStringLiteral("999.TEST"));
        QCOMPARE(d.rowCount(), 2);
        // markaUrunleri filters the detail rows to one brand; brand a's product shows 8 units, not
        // the 10 sold.
        QCOMPARE(TPlasiyerAnaliz::markaUrunleri(d, a).real(0, QStringLiteral("MIKTAR")), 8.0);
        QCOMPARE(TPlasiyerAnaliz::markaUrunleri(d, b).real(0, QStringLiteral("MIKTAR")), 4.0);
    }

    // Every column the grid shows comes back; NULL brings every representative's orders;
    // both days are whole days; the shipping type reads as its caption; the lines of one
    // order are that order's only, by product name.
    void siparisAnalizi()
    {
        // A fresh database so the two orders inserted here are the only ones on the days they use.
        test::TTestVeritabani t(300);
        auto& db = t.db();
        // Order 99001 falls on the last minute of 10 May and has shipping type 'A'.
        db.calistir(QStringLiteral("insert into tb_siparis (siparis_no, cari_kodu, tarih, SEVKTIPI, genel_toplam) "
                                   "values (99001, '120.01.006', '2020-05-10 23:59:00', 'A', 10)"));
        // Order 99002 falls on the first second of 11 May and has no shipping type, which must
        // read as the normal caption.
        db.calistir(QStringLiteral("insert into tb_siparis (siparis_no, cari_kodu, tarih, genel_toplam) "
                                   "values (99002, '120.01.006', '2020-05-11 00:00:00', 20)"));
        // Two products ordered by name; row 0 is the one the detail must list first.
        const TSonuc urun = db.sorgu(QStringLiteral("select stok_kodu, stok_adi from tb_stoksabit order by stok_adi limit 2"));
        QCOMPARE(urun.rowCount(), 2);
        // Lines are inserted for product 1 before product 0, so a correct first row proves the
        // detail sorts by name rather than by insertion.
        for (int i : {1, 0})
            for (int no : {99001, 99002})
                db.calistir(QStringLiteral("insert into tb_siparisdetay (siparis_no, cari_kodu, stok_kodu, miktar, netfiyat, kdv_orani) "
                                           "values (:n, '120.01.006', :s, 2, 5, 20)"),
                            {{QStringLiteral("n"), no}, {QStringLiteral("s"), urun.text(i, QStringLiteral("stok_kodu"))}});
        // Each order gets both products at quantity 2, net price 5 and VAT rate 20.
        TPlasiyerAnaliz a(db);
        const QDate gun(2020, 5, 10);
        // Start and end are both 10 May: the 23:59 order is in and the 11 May midnight order is
        // out.
        const TSonuc s = a.siparisAnaliz(QStringLiteral("PLS01"), gun, gun);
        for (const char* k : {"KOD1", "siparis_no", "cari_kod", "cari_isim", "tarih", "SEVKTIPI", "SEVKFIRMA", "entegre_no",
                              "onaylanmis", "plasiyermi", "plasiyer_kodu", "genel_toplam", "siparis_not", "siparis_yanit"})
            QVERIFY2(s.hasColumn(QString::fromLatin1(k)), k);
        // Exactly one row, the order dated on the day.
        QCOMPARE(s.rowCount(), 1);
        QCOMPARE(s.integer(QStringLiteral("siparis_no")), 99001);
        // Type 'A' reads as its caption, not as the stored letter.
        QCOMPARE(s.text(QStringLiteral("SEVKTIPI")), QStringLiteral("ACİL SEVK"));
        QCOMPARE(a.siparisAnaliz(QStringLiteral("PLS01"), gun.addDays(1), gun.addDays(1)).text(QStringLiteral("SEVKTIPI")),
                 QStringLiteral("NORMAL SEVK"));
        // PLS02 has no orders of this customer on the day.
        QCOMPARE(a.siparisAnaliz(QStringLiteral("PLS02"), gun, gun).rowCount(), 0);
        // A null filter finds the same single order, since no other order is dated that day.
        QCOMPARE(a.siparisAnaliz(QVariant(), gun, gun).rowCount(), 1);

        // The detail spans both days, so it holds the lines of both orders.
        const TSonuc d = a.siparisAnalizDetay(QStringLiteral("PLS01"), gun, gun.addDays(1));
        for (const char* k : {"stok_kodu", "stok_adi", "miktar", "STOK_DURUM", "net_fiat", "nettutar", "kdvnettutar"})
            QVERIFY2(d.hasColumn(QString::fromLatin1(k)), k);
        // siparisSatirlari keeps only the lines of order 99001 out of both orders' lines.
        const TSonuc bir = TPlasiyerAnaliz::siparisSatirlari(d, QStringLiteral("99001"));
        QCOMPARE(bir.rowCount(), 2);
        QCOMPARE(bir.text(0, QStringLiteral("stok_adi")), urun.text(0, QStringLiteral("stok_adi")));
        // nettutar is quantity times net price, 2 × 5 = 10; kdvnettutar adds 20 % VAT, 10 × 1.20 =
        // 12.
        QCOMPARE(bir.real(0, QStringLiteral("nettutar")), 10.0);
        QCOMPARE(bir.real(0, QStringLiteral("kdvnettutar")), 12.0);
        // An empty order number matches no lines.
        QCOMPARE(TPlasiyerAnaliz::siparisSatirlari(d, QString()).rowCount(), 0);

        // Over the demo's year: NULL reaches the procedure as NULL, more orders than one's.
        const QDate bugun = QDate::currentDate();
        // A year back from today covers the demo's orders, so the counts are not limited to the
        // two inserted above.
        const int hepsi = a.siparisAnaliz(QVariant(), bugun.addYears(-1), bugun).rowCount();
        const int pls01 = a.siparisAnaliz(QStringLiteral("PLS01"), bugun.addYears(-1), bugun).rowCount();
        QVERIFY(pls01 > 0);
        QVERIFY(hepsi > pls01);
    }

    // Open sessions of this company only: a closed session and another company's are left
    // out; NULL brings every representative's customers.
    void onlineMusteri()
    {
        test::TTestVeritabani t(300);
        TPlasiyerAnaliz a(t.db());
        // The second argument names the company whose sessions count; the first is the
        // representative filter.
        const TSonuc s = a.onlineMusteriler(QStringLiteral("PLS01"), QStringLiteral("Tavlunar"));
        for (const char* k : {"cari_kod", "cari_isim", "UIP", "UTERM", "UVERSIYON", "SORGU_SAYISI", "AKTIF_SURE", "UTIME", "PERIOD"})
            QVERIFY2(s.hasColumn(QString::fromLatin1(k)), k);
        // Two open sessions of PLS01's customers in this company; the first row's terminal, active
        // time and period text are checked together.
        QCOMPARE(s.rowCount(), 2);
        QCOMPARE(s.text(0, QStringLiteral("UTERM")), QStringLiteral("BAYI-KASA1"));
        QCOMPARE(s.integer(0, QStringLiteral("AKTIF_SURE")), 94);
        QCOMPARE(s.text(0, QStringLiteral("PERIOD")), QStringLiteral("01:35"));
        // A null filter adds a session of another representative's customer.
        QCOMPARE(a.onlineMusteriler(QVariant(), QStringLiteral("Tavlunar")).rowCount(), 3);
        // Under another company name PLS01 still has one session.
        QCOMPARE(a.onlineMusteriler(QStringLiteral("PLS01"), QStringLiteral("Baska")).rowCount(), 1);
    }

    // Both bounds are whole days: 23:59 of the end day is in, 00:00 of the next day is out.
    void aramaGunSinirlari()
    {
        // A fresh database, so deleting from TB_ARAMA below touches only this case's copy.
        test::TTestVeritabani t(200);
        // Emptying the table leaves only the four rows inserted here to be found.
        t.db().calistir(QStringLiteral("delete from TB_ARAMA"));
        const QString ins = QStringLiteral("insert into TB_ARAMA (KULLID, KISIT1, SONUC, ZAMANI) values ('120.01.006', :k, 1, :z)");
        // One second before the start, the start's midnight, one minute before the end day closes,
        // and the next day's midnight.
        for (const auto& [k, z] : {std::pair{"once", "2026-03-09 23:59:59"}, {"ilk", "2026-03-10 00:00:00"},
                                   {"son", "2026-03-12 23:59:00"}, {"sonra", "2026-03-13 00:00:00"}})
            t.db().calistir(ins, {{QStringLiteral("k"), QString::fromLatin1(k)}, {QStringLiteral("z"), QString::fromLatin1(z)}});
        // Only "ilk" and "son" may come back for 10 to 12 March.
        const TSonuc s = TPlasiyerAnaliz(t.db()).aramalar(QDate(2026, 3, 10), QDate(2026, 3, 12));
        QStringList bulunan;
        for (int r = 0; r < s.rowCount(); ++r)
            bulunan << s.text(r, QStringLiteral("KISIT1"));
        // Sorted first because the test asserts which rows come back, not in what order.
        bulunan.sort();
        QCOMPARE(bulunan, (QStringList{QStringLiteral("ilk"), QStringLiteral("son")}));
        // The search rows carry the customer's name as well as the stored columns.
        QVERIFY(!s.text(QStringLiteral("CARI_ISIM")).isEmpty());
    }

    void plasiyerSayfasi()
    {
        // Logged in as representative PLS01 through the full main window.
        TAnaPencere p("PLS01");
        // Aliases into the fixture: its database, temporary folder, session and window.
        test::TTestVeritabani& t = p.t;
        QTemporaryDir& dir = p.dir;
        TOturum& o = *p.oturum;
        auto& w = p.w;
        // The session user must be of representative type, or the page under test is not the
        // representative's.
        QVERIFY(o.user().plasiyerMi());

        // Opens the representative page.
        bul<QToolButton>(w.get(), "btnPlasiyer")->click();
        QVERIFY(bul(w.get(), "PlasiyerSayfasi")->isVisible());

        // The order analysis opens first; over a year it lists the customers' orders with
        // the lines of the current one. "Sipariş Aç" is the desk's: a representative is not
        // offered it, and running it anyway changes nothing.
        auto* pc = bul<QTabWidget>(w.get(), "pcPlasiyer");
        // The order analysis tab must be the one shown on opening.
        QCOMPARE(pc->tabText(pc->currentIndex()), QStringLiteral("Plasiyer Sipariş Analiz"));
        // Widening the start to a year back makes the demo's orders fall in range.
        bul<QDateEdit>(w.get(), "dtSiparisBaslangic")->setDate(QDate::currentDate().addYears(-1));
        bul<QPushButton>(w.get(), "btnSiparisGetir")->click();
        // The grid's parent is the list page that owns its model and current row.
        auto* sip = qobject_cast<TListeSayfasi*>(bul<QTableView>(w.get(), "grdSiparisAnaliz")->parentWidget());
        auto* satir = qobject_cast<TListeSayfasi*>(bul<QTableView>(w.get(), "grdSiparisAnalizDetay")->parentWidget());
        QVERIFY(sip->model()->rowCount() > 0);
        // eksikAlanlar() lists the grid columns the procedure did not return; both grids must have
        // none.
        QVERIFY(sip->model()->eksikAlanlar().isEmpty());
        QVERIFY(satir->model()->eksikAlanlar().isEmpty());
        // The count label begins with the number of listed orders.
        QVERIFY(bul<QLabel>(w.get(), "lblSiparisAdet")->text().startsWith(QString::number(sip->model()->rowCount())));
        // Finds the first order approved with "E"; -1 means none was found.
        int onayli = -1;
        for (int r = 0; r < sip->model()->rowCount() && onayli < 0; ++r)
            if (sip->model()->metin(r, QStringLiteral("onaylanmis")) == QLatin1String("E"))
                onayli = r;
        QVERIFY(onayli >= 0);
        const QString no = sip->model()->deger(onayli, QStringLiteral("siparis_no")).toString();
        // Making the order current fills the detail grid with its lines.
        sip->setCariSatir(onayli);
        // The lines are counted straight from the table to compare with the detail grid.
        const TSonuc satirlar = t.db().sorgu(QStringLiteral("select count(*) n from tb_siparisdetay where siparis_no=:n"),
                                             {{QStringLiteral("n"), no}});
        QCOMPARE(satir->model()->rowCount(), satirlar.integer(QStringLiteral("n")));
        // The stock state shows as the search grid's mark, its code as the hint.
        for (int r = 0; r < satir->model()->rowCount(); ++r) {
            // Column 3 is the stock state, the fourth of the detail's columns.
            const QModelIndex i = satir->model()->index(r, 3);
            // Where a state code exists it is the tooltip and the cell must carry an image.
            if (!satir->model()->data(i, Qt::ToolTipRole).toString().isEmpty())
                QVERIFY(satir->model()->data(i, Qt::DecorationRole).canConvert<QImage>());
            // The cell shows no text in any case; the image and tooltip carry the state.
            QVERIFY(satir->model()->data(i, Qt::DisplayRole).toString().isEmpty());
        }
        // A representative is not offered the re-open action.
        QVERIFY(!bul<QAction>(w.get(), "actSiparisAc")->isVisible());
        {
            // Every question would be answered yes, so the check below proves the action asked
            // nothing at all rather than being refused.
            test::TScriptedNotices notices;
            notices.defaultAnswer = true;
            bul<QAction>(w.get(), "actSiparisAc")->trigger();
            QVERIFY(notices.notices.isEmpty());
            QVERIFY(notices.questions.isEmpty());
        }
        // The order is still approved in the database after the action ran.
        QCOMPARE(t.db().sorgu(QStringLiteral("select onaylanmis from tb_siparis where siparis_no=:n"), {{QStringLiteral("n"), no}})
                     .text(QStringLiteral("onaylanmis")),
                 QStringLiteral("E"));
        // The grid row keeps showing the approved state.
        QCOMPARE(sip->model()->metin(sip->cariSatir(), QStringLiteral("onaylanmis")), QStringLiteral("E"));
        // Without a current order nothing is re-opened and nothing is reported.
        sip->setCariSatir(-1);
        QCOMPARE(sip->cariSatir(), -1);
        {
            test::TScriptedNotices notices;
            bul<QAction>(w.get(), "actSiparisAc")->trigger();
            QVERIFY(notices.notices.isEmpty());
        }
        // Loads the brand sales; the chart fills from the same grid.
        bul<QPushButton>(w.get(), "btnMarkaGetir")->click();
        auto* marka = qobject_cast<TListeSayfasi*>(bul<QTableView>(w.get(), "grdMarkaAnaliz")->parentWidget());
        auto* grafik = bul<TGridGrafigi>(w.get(), "chartMarka");
        const int n = marka->model()->rowCount();
        // More than one row, so an order check between grid and chart means something.
        QVERIFY(n > 1);
        QVERIFY(marka->model()->eksikAlanlar().isEmpty());
        // True when the chart's categories list the grid's brands in the grid's order.
        auto ayni = [&] {
            QStringList grid;
            for (int r = 0; r < marka->model()->rowCount(); ++r)
                grid << marka->model()->metin(r, QStringLiteral("marka"));
            return grid == grafik->kategoriler();
        };
        QVERIFY(ayni());
        // Sorted by the other way round, the chart keeps the grid's order.
        marka->model()->sort(1, Qt::AscendingOrder);
        QVERIFY(ayni());
        // Ascending sort puts the smallest amount first in the chart as well.
        QVERIFY(grafik->degerler().first() <= grafik->degerler().last());

        // The image goes into the fixture's temporary folder, so nothing is left behind.
        const QString png = dir.filePath(QStringLiteral("marka.png"));
        QVERIFY(grafik->pngKaydet(png));
        // The written file must load back as an image.
        QVERIFY(!QImage(png).isNull());

        // Collections follow the same grid and chart pairing.
        sekmeAc(w.get(), QStringLiteral("Tahsilat"));
        bul<QPushButton>(w.get(), "btnTahsilatGetir")->click();
        auto* tah = qobject_cast<TListeSayfasi*>(bul<QTableView>(w.get(), "grdTahsilat")->parentWidget());
        QVERIFY(tah->model()->rowCount() >= 1);
        // One chart category per grid row.
        QCOMPARE(bul<TGridGrafigi>(w.get(), "chartTahsilat")->kategoriler().size(), tah->model()->rowCount());

        sekmeAc(w.get(), QStringLiteral("Online Müşteri"));
        bul<QPushButton>(w.get(), "btnOnlineYenile")->click();
        auto* online = qobject_cast<TListeSayfasi*>(bul<QTableView>(w.get(), "grdOnlineMusteri")->parentWidget());
        // The two open sessions of PLS01's customers in this company, as onlineMusteri found.
        QCOMPARE(online->model()->rowCount(), 2);
        QVERIFY(online->model()->eksikAlanlar().isEmpty());
        // The count label reads the row count followed by "Adet".
        QCOMPARE(bul<QLabel>(w.get(), "lblOnlineAdet")->text(), QStringLiteral("2 Adet"));

        // The regional ageing list reads on showing its tab; its buckets, from far ahead to
        // over a year late, add up to the balance of a customer in debt.
        sekmeAc(w.get(), QStringLiteral("Bölge Yaşlandırma Listesi"));
        // No button is pressed: showing the tab alone must load the list.
        auto* bolge = qobject_cast<TListeSayfasi*>(bul<QTableView>(w.get(), "grdBolgeYaslandirma")->parentWidget());
        QVERIFY(bolge->model()->rowCount() > 5);
        QVERIFY(bolge->model()->eksikAlanlar().isEmpty());
        QStringList basliklar;
        // The eight bucket columns are columns 8 to 15.
        for (int k = 0; k <= 7; ++k)
            basliklar << bolge->model()->headerData(8 + k, Qt::Horizontal).toString();
        QCOMPARE(basliklar, (QStringList{"[..-61]", "[-60..0]", "[1..15]", "[16..30]", "[31..45]", "[46..90]",
                                         "[91..360]", "[361..]"}));
        bool gecikmeliVar = false;
        for (int r = 0; r < bolge->model()->rowCount(); ++r) {
            // Every row belongs to the logged-in representative.
            QCOMPARE(bolge->model()->metin(r, QStringLiteral("PLASIYER_KODU")), QStringLiteral("PLS01"));
            double kovalar = 0;
            for (int k = 0; k <= 7; ++k)
                kovalar += bolge->model()->deger(r, QStringLiteral("S%1").arg(k)).toDouble();
            const double bakiye = bolge->model()->deger(r, QStringLiteral("BAKIYE")).toDouble();
            // Only customers in debt must have buckets adding up to the balance, within 0.05 for
            // rounding.
            if (bakiye > 0)
                QVERIFY2(qAbs(kovalar - bakiye) < 0.05, qPrintable(bolge->model()->metin(r, QStringLiteral("CARI_KOD"))));
            // The served customer must show an amount late by 46 to 360 days, the sum of S5 and
            // S6.
            if (bolge->model()->metin(r, QStringLiteral("CARI_KOD")) == QLatin1String("120.01.006"))
                gecikmeliVar = bolge->model()->deger(r, QStringLiteral("S6")).toDouble()
                                   + bolge->model()->deger(r, QStringLiteral("S5")).toDouble() > 0;
        }
        QVERIFY(gecikmeliVar);

        // Closes the program through its own path before the fixture is destroyed.
        w->ProgramClose();
    }

    // "Sipariş Aç" on the order analysis is the sales-support desk's: a representative is
    // neither offered it nor can run it; the desk sees every customer's orders, is asked first,
    // and re-opens only an approved order without an ERP number, clearing what closing it wrote
    // so that it waits on the desk again. Any other state is refused with the reason.
    void siparisAcYalnizSatisDestek_data()
    {
        // Who logs in.
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("durum"); // kapali: closed by the desk, no ERP number
        // The answer queued for the confirmation question.
        QTest::addColumn<bool>("evet");
        QTest::addColumn<QString>("bildirim"); // the notice, none when empty
        // A representative: no question and no notice whatever the order's state.
        QTest::newRow("temsilci") << "PLS01" << "kapali" << true << QString();
        QTest::newRow("temsilci, silinmiş") << "PLS01" << "silinmis" << true << QString();
        // The desk re-opens a closed order after saying yes.
        QTest::newRow("destek") << "DESTEK" << "kapali" << true << "Sipariş Açıldı.";
        // Saying no leaves the order as it was and reports nothing.
        QTest::newRow("destek vazgeçer") << "DESTEK" << "kapali" << false << QString();
        // The desk is refused, with the reason, for a deleted order, one already waiting and one
        // with an ERP number.
        QTest::newRow("silinmiş") << "DESTEK" << "silinmis" << true << "Silinmiş sipariş tekrar açılamaz.";
        QTest::newRow("bekleyen") << "DESTEK" << "bekleyen" << true << "Sipariş zaten onay bekliyor.";
        QTest::newRow("ERP numaralı") << "DESTEK" << "erp" << true << "ERP'ye aktarılmış sipariş tekrar açılamaz.";
    }
    void siparisAcYalnizSatisDestek()
    {
        QFETCH(QString, kullanici);
        QFETCH(QString, durum);
        QFETCH(bool, evet);
        QFETCH(QString, bildirim);
        // Logs in as the row's user through the full main window.
        TAnaPencere p(qPrintable(kullanici));
        TSirketBaglanti& db = p.t.db();
        // The customer whose orders are searched for one in the wanted state.
        const QString bayi = QStringLiteral("120.01.001");
        // The SQL condition that picks an order in each state; "kapali" picks an unlocked waiting
        // order that is closed below.
        const QHash<QString, QString> kosullar{
            {QStringLiteral("kapali"), QStringLiteral("onaylanmis='H' and kilitli='H'")},
            {QStringLiteral("silinmis"), QStringLiteral("onaylanmis='S'")},
            {QStringLiteral("bekleyen"), QStringLiteral("onaylanmis='H'")},
            {QStringLiteral("erp"), QStringLiteral("onaylanmis='E' and entegre_no<>''")}};
        // The customer's lowest order number in that state.
        const int no = db.sorgu(QStringLiteral("select min(siparis_no) as n from tb_siparis where cari_kodu=:c and %1")
                                    .arg(kosullar.value(durum)),
                                {{QStringLiteral("c"), bayi}})
                           .integer(QStringLiteral("n"));
        QVERIFY(no > 0);
        // Approving for accounting then closing with a reply as the desk gives the state
        // re-opening must undo.
        if (durum == QLatin1String("kapali")) {
            TSiparisDetay d(db, no);
            QVERIFY(d.muhasebeOnay(QStringLiteral("DESTEK")));
            QVERIFY(d.kapat(QStringLiteral("Yarın sevk edilecek."), QStringLiteral("DESTEK")));
        }
        // The columns re-opening clears, read before and after the action.
        const QString kayitSorgu = QStringLiteral("select onaylanmis,entegre,entegre_no,muhasebe_onay,onay_tarih,aktaran,"
                                                  "siparis_yanit from tb_siparis where siparis_no=:n");
        const TSonuc once = db.sorgu(kayitSorgu, {{QStringLiteral("n"), no}});

        bul<QToolButton>(p.w.get(), "btnPlasiyer")->click();
        // Two years back, so the chosen order is in the list.
        bul<QDateEdit>(p.w.get(), "dtSiparisBaslangic")->setDate(QDate::currentDate().addYears(-2));
        bul<QPushButton>(p.w.get(), "btnSiparisGetir")->click();
        TListeSayfasi* sip = p.liste("grdSiparisAnaliz");
        int satir = -1;
        // Finds the chosen order's row in the grid; -1 means it is not listed.
        for (int r = 0; r < sip->model()->rowCount() && satir < 0; ++r)
            if (sip->model()->deger(r, QStringLiteral("siparis_no")).toInt() == no)
                satir = r;
        QVERIFY(satir >= 0);
        sip->setCariSatir(satir);
        auto* ac = bul<QAction>(p.w.get(), "actSiparisAc");
        // The action is visible only when the user's KullaniciTipi is 2, the desk type this test
        // logs in as.
        const bool destek = p.oturum->user().KullaniciTipi == 2;
        QCOMPARE(ac->isVisible(), destek);

        test::TScriptedNotices n;
        // The queued answer is used only if a question is asked.
        n.answers << evet;
        ac->trigger();
        // Only the desk is asked to confirm.
        QCOMPARE(n.questions, destek ? QStringList{QStringLiteral("Sipariş tekrar onaya açılsın mı?")} : QStringList());
        // lastText() is the last notice, empty when none was shown.
        QCOMPARE(n.lastText(), bildirim);
        // At most one notice per run.
        QVERIFY(n.notices.size() <= 1);

        const TSonuc sonra = db.sorgu(kayitSorgu, {{QStringLiteral("n"), no}});
        // Every outcome but the opened notice must leave the order's columns exactly as before.
        if (bildirim != QStringLiteral("Sipariş Açıldı.")) {
            QCOMPARE(sonra.rowValues(0), once.rowValues(0));
            return;
        }
        // Re-opened: waiting again, not integrated, not approved for accounting, with no approval
        // date, transferer, reply or ERP number.
        QCOMPARE(sonra.text(QStringLiteral("onaylanmis")), QStringLiteral("H"));
        QCOMPARE(sonra.text(QStringLiteral("entegre")), QStringLiteral("H"));
        QCOMPARE(sonra.text(QStringLiteral("muhasebe_onay")), QStringLiteral("H"));
        QVERIFY(sonra.value(0, QStringLiteral("onay_tarih")).isNull());
        QCOMPARE(sonra.text(QStringLiteral("aktaran")), QString());
        QCOMPARE(sonra.text(QStringLiteral("siparis_yanit")), QString());
        QCOMPARE(sonra.text(QStringLiteral("entegre_no")), QString());
        // The grid row is updated without reading the list again.
        QCOMPARE(sip->model()->metin(sip->cariSatir(), QStringLiteral("onaylanmis")), QStringLiteral("H"));
        // It waits on the desk again, not approved for accounting.
        const TSonuc masa = TSiparisTakip(db).bekleyenler(false);
        int masada = -1;
        for (int r = 0; r < masa.rowCount() && masada < 0; ++r)
            if (masa.integer(r, QStringLiteral("siparis_no")) == no)
                masada = r;
        QVERIFY(masada >= 0);
        QCOMPARE(masa.text(masada, QStringLiteral("muhasebe_onay")), QStringLiteral("H"));
        // Once open, a second run is refused: nothing left to re-open.
        n.answers << true;
        ac->trigger();
        QCOMPARE(n.lastText(), QStringLiteral("Sipariş zaten onay bekliyor."));
    }

    // The sales-support desk picks any representative: the list holds every code in use once,
    // sorted; nothing is read before a choice; the chosen one's brands match the procedure.
    void destekMarkaAnalizi()
    {
        // Logged in as the sales-support desk user.
        TAnaPencere p("DESTEK");
        QCOMPARE(p.oturum->user().KullaniciTipi, 2);
        TPlasiyerAnaliz analiz(p.t.db());
        // Every representative code in use, once each and sorted, that the combo box must list.
        const TSonuc kodlar = p.t.db().sorgu(QStringLiteral(
            "select distinct plasiyer_kodu k from tb_carisabit where ifnull(plasiyer_kodu,'')<>'' order by 1"));
        // More than one code, so the list order is checked on more than one item.
        QVERIFY(kodlar.rowCount() > 1);

        bul<QToolButton>(p.w.get(), "btnSatisDestek")->click();
        auto* pc = bul<QTabWidget>(p.w.get(), "pcSatisDestek");
        auto* sayfa = bul(p.w.get(), "tsDestekMarkaAnaliz");
        QCOMPARE(pc->tabText(pc->indexOf(sayfa)), QStringLiteral("Marka Satiş Analizi"));
        pc->setCurrentWidget(sayfa);
        auto* pls = bul<QComboBox>(p.w.get(), "cmbPlasiyerKodu");
        // The combo box lists each code as both its text and its data.
        QCOMPARE(pls->count(), kodlar.rowCount());
        for (int r = 0; r < kodlar.rowCount(); ++r) {
            QCOMPARE(pls->itemData(r).toString(), kodlar.text(r, QStringLiteral("k")));
            QCOMPARE(pls->itemText(r), kodlar.text(r, QStringLiteral("k")));
        }
        auto* marka = qobject_cast<TListeSayfasi*>(bul<QTableView>(p.w.get(), "grdDestekMarkaAnaliz")->parentWidget());
        // Nothing is chosen when the tab opens.
        QCOMPARE(pls->currentIndex(), -1);
        bul<QPushButton>(p.w.get(), "btnDestekMarkaGetir")->click();
        // Without a choice the button reads nothing.
        QCOMPARE(marka->model()->rowCount(), 0);

        // Chooses PLS01 by its data, not by its position.
        pls->setCurrentIndex(pls->findData(QStringLiteral("PLS01")));
        bul<QPushButton>(p.w.get(), "btnDestekMarkaGetir")->click();
        const TSonuc beklenen = analiz.markaSatis(QStringLiteral("PLS01"), 1, 12);
        QVERIFY(beklenen.rowCount() > 1);
        // The grid must hold the procedure's rows for PLS01 over bounds 1 and 12.
        QCOMPARE(marka->model()->rowCount(), beklenen.rowCount());
        QVERIFY(marka->model()->eksikAlanlar().isEmpty());
        double grid = 0;
        for (int r = 0; r < marka->model()->rowCount(); ++r)
            grid += marka->model()->deger(r, QStringLiteral("satis_tutari")).toDouble();
        // The grid's total matches the procedure's, within 0.005 for rounding.
        QVERIFY(qAbs(grid - toplam(beklenen, "satis_tutari")) < 0.005);
        QCOMPARE(bul<TGridGrafigi>(p.w.get(), "chartDestekMarka")->kategoriler().size(), beklenen.rowCount());

        // Shown again, the list is read again and the choice stays.
        pc->setCurrentIndex(0);
        pc->setCurrentWidget(sayfa);
        // The reload keeps PLS01 chosen and lists the same codes.
        QCOMPARE(pls->currentData().toString(), QStringLiteral("PLS01"));
        QCOMPARE(pls->count(), kodlar.rowCount());
        p.w->ProgramClose();
    }

    // The served customer's brands on the product-lists page: each brand's products add up to
    // what the customer's invoices hold for that brand, its return taken off; a customer with
    // nothing bought gets an empty grid, and another customer leaves no figure of the previous one.
    void cariMarkaAnalizi()
    {
        // Representative PLS01 serving customer 120.01.006.
        TAnaPencere p("PLS01");
        QCOMPARE(p.oturum->user().CariKodu, QStringLiteral("120.01.006"));
        // Opens the product-lists page and its brand analysis tab.
        bul<QToolButton>(p.w.get(), "btnKatalog")->click();
        auto* pc = bul<QTabWidget>(p.w.get(), "pcKatalog");
        auto* sayfa = bul(p.w.get(), "tsCariMarkaAnaliz");
        QCOMPARE(pc->tabText(pc->indexOf(sayfa)), QStringLiteral("Marka Satış Analizi"));
        pc->setCurrentWidget(sayfa);
        bul<QPushButton>(p.w.get(), "btnCariMarkaGetir")->click();
        auto* marka = qobject_cast<TListeSayfasi*>(bul<QTableView>(p.w.get(), "grdCariMarkaAnaliz")->parentWidget());
        auto* urun = qobject_cast<TListeSayfasi*>(bul<QTableView>(p.w.get(), "grdCariMarkaAnalizDetay")->parentWidget());
        QVERIFY(marka->model()->rowCount() > 1);
        QVERIFY(marka->model()->eksikAlanlar().isEmpty());
        QVERIFY(urun->model()->eksikAlanlar().isEmpty());
        QCOMPARE(bul<TGridGrafigi>(p.w.get(), "chartCariMarka")->kategoriler().size(), marka->model()->rowCount());
        // Independent reference: a brand's net quantity with return lines taken off, and how many
        // products it has, over lines with a positive net amount.
        const QString sorgu = QStringLiteral(
            "select ifnull(sum(case when f.aciklama='NOLU GIREN IADE' then -t.miktar else t.miktar end),0) m, "
            "count(distinct t.stok_kodu) n from tblfatutra t "
            "join tblfatuirs f on f.fis_key=t.fis_key join tb_stoksabit s on s.stok_kodu=t.stok_kodu "
            "where f.fat_carikod=:c and s.marka=:m and t.nettutar>0");
        // Checks the first and the last brand; each must change the product grid.
        for (int r : {0, marka->model()->rowCount() - 1}) {
            marka->setCariSatir(r);
            const QString m = marka->model()->metin(r, QStringLiteral("marka"));
            const TSonuc b = p.t.db().sorgu(sorgu, {{QStringLiteral("c"), QStringLiteral("120.01.006")},
                                                    {QStringLiteral("m"), m}});
            // The product grid lists each of the brand's products once.
            QCOMPARE(urun->model()->rowCount(), b.integer(QStringLiteral("n")));
            double miktar = 0;
            for (int u = 0; u < urun->model()->rowCount(); ++u)
                miktar += urun->model()->deger(u, QStringLiteral("MIKTAR")).toDouble();
            // Product quantities add up to the brand's net quantity.
            QCOMPARE(miktar, b.real(QStringLiteral("m")));
        }

        TPlasiyerAnaliz analiz(p.t.db());
        // An unknown customer gets no brands.
        QCOMPARE(analiz.cariMarka(QStringLiteral("YOK.KOD")).rowCount(), 0);
        // An empty brand name matches no products.
        QCOMPARE(TPlasiyerAnaliz::markaUrunleri(analiz.cariMarkaDetay(QStringLiteral("120.01.006")), QString()).rowCount(), 0);

        // A change of served customer must clear both grids so no figure of the previous customer
        // remains.
        emit p.oturum->musteriDegisti();
        QCOMPARE(marka->model()->rowCount(), 0);
        QCOMPARE(urun->model()->rowCount(), 0);
        p.w->ProgramClose();
    }
};

// Builds the application and runs each private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstPlasiyerAnaliz)
#include "tst_plasiyeranaliz.moc"
