// The computations of the basket feature that need no database: due-date averages, the
// offer discount, the quantity rules and the totals with their money format.
#include "basket/SepetToplam.h"
#include "core/SiparisKurallari.h"
#include "basket/Teklif.h"
#include "basket/VadeHesap.h"

#include <QtTest>
#include <cmath>
#include <limits>

using namespace kv;

// Covers the basket computations that run without a database. It checks the due-date average of
// TVadeHesap and the offer discount of teklifIskontosu. It also checks the quantity and package
// rules of SiparisKurallari, and the totals of TSepetToplamlari as formatted by paraMetni.
class TstHesaplar : public QObject
{
    Q_OBJECT
private slots:
    void vadeOrnegi()
    {
        const int yil = 2026;
        // From a base of 1 March, 31 March lies 30 days ahead and 30 April lies 60 days ahead. The
        // second entry therefore averages (30·1000 + 60·3000) / 4000 = 52.5 days.
        TVadeHesap h(QDate(yil, 3, 1));
        QVERIFY(h.ekle(QDate(yil, 3, 31), 1000));
        QCOMPARE(h.gosterilenToplam(), 1000.0);
        QCOMPARE(h.gosterilenGun(), 30);
        QCOMPARE(h.gosterilenOrtVade(), QDate(yil, 3, 31));
        QVERIFY(h.ekle(QDate(yil, 4, 30), 3000));
        QCOMPARE(h.gosterilenToplam(), 4000.0);
        QCOMPARE(h.gosterilenGun(), 52); // 52.5 to the even neighbour
        // 1 March plus 52 days: 30 days reach 31 March and 22 more reach 22 April.
        QCOMPARE(h.gosterilenOrtVade(), QDate(yil, 4, 22));
        // each row keeps its running values
        QCOMPARE(h.satirlar().at(0).gun, 30);
        // toplam() of a row is the running sum up to that row (1000 + 3000), not the row's own
        // amount.
        QCOMPARE(h.satirlar().at(1).toplam(), 4000.0);
    }

    // Each row gives day offsets from the base date and the amount entered at each offset. gun is
    // the expected average in days after rounding, with halves going to the even neighbour as the
    // row names show.
    void vadeOrtalamaGun_data()
    {
        QTest::addColumn<QList<int>>("gunler");
        QTest::addColumn<QList<double>>("tutarlar");
        QTest::addColumn<int>("gun");
        QTest::newRow("on the base date") << QList<int>{0} << QList<double>{500} << 0;
        // -10·100 + 30·100 = 2000 over 200 gives 10, so a due date before the base counts with
        // negative days.
        QTest::newRow("before the base date") << QList<int>{-10, 30} << QList<double>{100, 100} << 10;
        QTest::newRow("1.5 to 2") << QList<int>{1, 2} << QList<double>{50, 50} << 2;
        QTest::newRow("2.5 to 2") << QList<int>{2, 3} << QList<double>{50, 50} << 2;
        QTest::newRow("13.5 to 14") << QList<int>{13, 14} << QList<double>{7.25, 7.25} << 14;
        // Halves go to the even neighbour on the negative side too: -2.5 gives -2 and -3.5 gives
        // -4, not always away from zero.
        QTest::newRow("-2.5 to -2") << QList<int>{-2, -3} << QList<double>{1, 1} << -2;
        QTest::newRow("-3.5 to -4") << QList<int>{-3, -4} << QList<double>{1, 1} << -4;
        // 0.1·1 + 0.1·2 over 0.2 is 1.5, which rounds to 2 like the whole-amount row above.
        QTest::newRow("cents stay exact") << QList<int>{1, 2} << QList<double>{0.1, 0.1} << 2;
    }
    void vadeOrtalamaGun()
    {
        QFETCH(QList<int>, gunler);
        QFETCH(QList<double>, tutarlar);
        QFETCH(int, gun);
        const QDate baz(2026, 6, 15);
        TVadeHesap h(baz);
        for (int i = 0; i < gunler.size(); ++i)
            QVERIFY(h.ekle(baz.addDays(gunler[i]), tutarlar[i]));
        QCOMPARE(h.gosterilenGun(), gun);
        // The shown average date is the base date moved by the rounded average days.
        QCOMPARE(h.gosterilenOrtVade(), baz.addDays(gun));
    }

    void vadeSilVeBazDegisimi()
    {
        const QDate baz(2026, 3, 1);
        TVadeHesap h(baz);
        // Zero and negative amounts are refused and leave the row list empty.
        QVERIFY(!h.ekle(baz, 0));
        QVERIFY(!h.ekle(baz, -5));
        QVERIFY(h.satirlar().isEmpty());

        h.ekle(baz.addDays(10), 100);
        h.ekle(baz.addDays(20), 100);
        h.ekle(baz.addDays(30), 200);
        QCOMPARE(h.gosterilenGun(), 22); // 9000 / 400 = 22.5
        QVERIFY(h.sil(0));               // rows recomputed in entry order
        QCOMPARE(h.satirlar().size(), 2);
        // After the first entry is removed, the former second row becomes row 0, and its running
        // total restarts from its own 100.
        QCOMPARE(h.satirlar().at(0).gun, 20);
        QCOMPARE(h.satirlar().at(0).toplam(), 100.0);
        QCOMPARE(h.gosterilenToplam(), 300.0);

        h.setBazTarihi(baz.addDays(5)); // amounts stay, days move
        // 20 days from the old base are 15 days from a base five days later.
        QCOMPARE(h.satirlar().at(0).gun, 15);
        QCOMPARE(h.satirlar().at(1).toplam(), 300.0);
        // The average date now counts from the new base, not from the original one.
        QCOMPARE(h.gosterilenOrtVade(), baz.addDays(5 + h.gosterilenGun()));

        // removing the last rows keeps what the boxes showed
        QVERIFY(h.sil(1));
        // After sil(1) the boxes show the single remaining row: 100 at 15 days. Removing that row
        // too leaves those values in place.
        QVERIFY(h.sil(0));
        // With no rows left, sil returns false and changes nothing.
        QVERIFY(!h.sil(0));
        QCOMPARE(h.gosterilenToplam(), 100.0);
        QCOMPARE(h.gosterilenGun(), 15);

        // temizle drops the rows and resets the shown total and days to zero.
        h.temizle();
        QCOMPARE(h.gosterilenToplam(), 0.0);
        QCOMPARE(h.gosterilenGun(), 0);
        h.ekle(baz, 10);
        QCOMPARE(h.satirlar().at(0).incKeyNo, 4); // the entry counter is not reset
    }

    // iskonto is the percentage by which istenen lies below net, rounded toward positive infinity.
    // For example 1 − 70/80 = 12.5 % gives 13, and a wish above net gives a negative discount, so
    // −12.5 becomes −12.
    void teklifIskonto_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("istenen");
        QTest::addColumn<int>("iskonto");
        QTest::newRow("12.5 up to 13") << 80.0 << 70.0 << 13;
        QTest::newRow("equal") << 80.0 << 80.0 << 0;
        QTest::newRow("free") << 80.0 << 0.0 << 100;
        QTest::newRow("-12.5 up to -12") << 80.0 << 90.0 << -12;
        QTest::newRow("12.1 up to 13") << 100.0 << 87.9 << 13;
        QTest::newRow("-4.5 up to -4") << 100.0 << 104.5 << -4;
        QTest::newRow("whole stays") << 0.3 << 0.21 << 30; // 0.21/0.3 drifts in binary
        // 1 − 60/63.847213 is about 6.03 %, which rounds up to 7.
        QTest::newRow("unrounded net") << 63.847213 << 60.0 << 7;
        // With a net of 0 no ratio is formed and the result is 0.
        QTest::newRow("net 0") << 0.0 << 50.0 << 0;
    }
    void teklifIskonto()
    {
        QFETCH(double, net);
        QFETCH(double, istenen);
        QFETCH(int, iskonto);
        QCOMPARE(teklifIskontosu(net, istenen), iskonto);
    }

    // kat says whether miktar is a whole multiple of minSiparis. A minimum of 0 or 1 lets any
    // whole quantity through.
    void miktarKurallari_data()
    {
        QTest::addColumn<double>("miktar");
        QTest::addColumn<int>("minSiparis");
        QTest::addColumn<bool>("kat");
        QTest::newRow("12 of 6") << 12.0 << 6 << true;
        QTest::newRow("10 of 6") << 10.0 << 6 << false;
        QTest::newRow("8 of 4") << 8.0 << 4 << true;
        QTest::newRow("6 of 4") << 6.0 << 4 << false;
        QTest::newRow("min 0 in ones") << 7.0 << 0 << true;
        QTest::newRow("min 1") << 3.0 << 1 << true;
    }
    void miktarKurallari()
    {
        QFETCH(double, miktar);
        QFETCH(int, minSiparis);
        QFETCH(bool, kat);
        QCOMPARE(SiparisKurallari::minimumKatiMi(miktar, minSiparis), kat);
    }

    void koliTeklifi()
    {
        using namespace SiparisKurallari;
        QVERIFY(!koliTeklifiGerekli(8, 12));          // under five thousand packages
        QVERIFY(!koliTeklifiGerekli(60000, 12));      // whole packages
        QVERIFY(!koliTeklifiGerekli(70001, 1));       // no packages
        // 60001 / 12 is about 5000.08 packages: at least five thousand and not whole, so
        // completing to packages is offered.
        QVERIFY(koliTeklifiGerekli(60001, 12));
        QVERIFY(!koliTeklifiGerekli(59999, 12));      // 4999.9 packages
        // koliyeTamamla rounds up to the next whole package, 5001·12 = 60012, while 24 is already
        // two packages and stays.
        QCOMPARE(koliyeTamamla(60001, 12), 60012.0);
        QCOMPARE(koliyeTamamla(24, 12), 24.0);
        // A minimum of 0 is treated as 1.
        QCOMPARE(etkinMinSiparis(0), 1);
    }

    void miktarSiniri()
    {
        using namespace SiparisKurallari;
        // The limit is inclusive: exactly 100000 gives no error.
        QVERIFY(miktarHatasi(100000, 100000).isEmpty());
        QVERIFY(miktarHatasi(1, 100000).isEmpty());
        QCOMPARE(miktarHatasi(100000.5, 100000), QStringLiteral("Bir satırın miktarı en fazla 100.000 olabilir."));
        // Negative zero is not greater than zero, so it gets the zero-quantity message rather than
        // passing.
        QCOMPARE(miktarHatasi(-0.0, 100000), QStringLiteral("Miktar sıfırdan büyük olmalıdır."));
        // A NaN passes every comparison; it must not pass the rule.
        QVERIFY(!miktarHatasi(std::nan(""), 100000).isEmpty());
        // An infinite quantity is refused as well.
        QVERIFY(!miktarHatasi(std::numeric_limits<double>::infinity(), 100000).isEmpty());
    }

    // araToplam is brut less toplamIsk, and genelToplam adds kdv. In the first row 1000 − 150 =
    // 850 and 850 + 153 = 1003, written with dot thousands and a comma before two decimals.
    void toplamlar_data()
    {
        QTest::addColumn<QVariant>("brut");
        QTest::addColumn<QVariant>("toplamIsk");
        QTest::addColumn<QVariant>("kdv");
        QTest::addColumn<QString>("araToplam");
        QTest::addColumn<QString>("genelToplam");
        QTest::newRow("outputs") << QVariant(1000.0) << QVariant(150.0) << QVariant(153.0) << "850,00" << "1.003,00";
        QTest::newRow("empty") << QVariant(0.0) << QVariant(0.0) << QVariant(0.0) << "0,00" << "0,00";
        // An invalid variant, a null double and an empty string all count as 0.
        QTest::newRow("null") << QVariant() << QVariant(QMetaType(QMetaType::Double)) << QVariant(QString())
                              << "0,00" << "0,00";
        // Only two decimals are kept: 1234567.891 prints as 1.234.567,89.
        QTest::newRow("grouping") << QVariant(1234567.891) << QVariant(0.0) << QVariant(0.0) << "1.234.567,89"
                                  << "1.234.567,89";
        // A discount larger than the gross gives 10 − 15.5 = −5.5, and the minus sign is kept in
        // the text.
        QTest::newRow("negative") << QVariant(10.0) << QVariant(15.5) << QVariant(0.0) << "-5,50" << "-5,50";
    }
    void toplamlar()
    {
        QFETCH(QVariant, brut);
        QFETCH(QVariant, toplamIsk);
        QFETCH(QVariant, kdv);
        QFETCH(QString, araToplam);
        QFETCH(QString, genelToplam);
        // The totals are built from the raw query outputs; the second output is left empty in
        // every row.
        const TSepetToplamlari t = TSepetToplamlari::ciktilardan(brut, QVariant(), toplamIsk, kdv);
        QCOMPARE(paraMetni(t.araToplam, 2), araToplam);
        QCOMPARE(paraMetni(t.genelToplam, 2), genelToplam);
    }
};

QTEST_GUILESS_MAIN(TstHesaplar)
#include "tst_hesaplar.moc"
