// The ageing report: the walk from the newest movement, the rounding, the day counts,
// and the same computation read from the embedded company database.
#include "TestSupport.h"
#include "account/PlasiyerAnaliz.h"
#include "account/Yaslandirma.h"

#include <QtTest>

using namespace kv;

namespace {
// Fixed "today" handed to yaslandir and gecikmeGunu, so every day count in the tables is the same
// on any run; bolgeKovalari uses the real date instead because bolgeYaslandirma takes no day.
const QDate kBugun(2026, 6, 15);

// Debit (borc) or credit (alacak) due `gunOnce` days before today; a negative value is in
// the future; vadesiz leaves the due date empty (the movement is dated `gunOnce` days ago).
TYaslandirmaHareketi hareket(const char* no, double borc, double alacak, int gunOnce, bool vadesiz = false)
{
    TYaslandirmaHareketi h;
    h.belgeNo = QString::fromLatin1(no);
    h.borc = borc;
    h.alacak = alacak;
    // Midnight of the due day, so day counts against kBugun come out whole with no fraction.
    const QDateTime an(kBugun.addDays(-gunOnce), QTime(0, 0));
    // A dated movement is booked 60 days before its due date; with the same shift for every
    // movement, date order and due order agree, e.g. F1 due 70 days ago is dated 130 days ago.
    h.tarih = vadesiz ? an : an.addDays(-60);
    if (!vadesiz)
        h.vade = an;
    return h;
}

// One expected report row: document number, aged amount and days past due, compared field by field
// in tablo.
struct TBeklenen
{
    QString fisno;
    double tutar;
    double gun;
};
} // namespace

// Registers the list types so QTest columns and QFETCH can carry them.
Q_DECLARE_METATYPE(QList<TYaslandirmaHareketi>)
Q_DECLARE_METATYPE(QList<TBeklenen>)

class TstYaslandirma : public QObject
{
    Q_OBJECT
private slots:
    void tablo_data()
    {
        QTest::addColumn<QList<TYaslandirmaHareketi>>("hareketler");
        QTest::addColumn<double>("borc");
        QTest::addColumn<QList<TBeklenen>>("satirlar");
        QTest::addColumn<double>("ortalamaGun");

        // Trace: open debt 350; from the newest, F3 300 fits (50 left), credit T1 is passed over,
        // F2's 200 exceeds 50 so only 50 is aged and the walk stops. Rows run oldest first; adat
        // 50*40 + 300*10 = 5000, and 5000 / 350 = 14.28 gives 14 days.
        QTest::newRow("worked example")
            << QList{hareket("F1", 100, 0, 70), hareket("F2", 200, 0, 40), hareket("T1", 0, 250, 20),
                     hareket("F3", 300, 0, 10)}
            << 350.0 << QList<TBeklenen>{{"F2", 50, 40}, {"F3", 300, 10}} << 14.0;
        // F3 300 leaves 200, which F2 matches exactly, so F2 is taken whole and F1 never appears;
        // (200*40 + 300*10) / 500 = 22.
        QTest::newRow("debit equal to the rest ends the walk whole")
            << QList{hareket("F1", 100, 0, 70), hareket("F2", 200, 0, 40), hareket("F3", 300, 0, 10)} << 500.0
            << QList<TBeklenen>{{"F2", 200, 40}, {"F3", 300, 10}} << 22.0;
        // From the newest: T2 is skipped, F2 100 leaves 250, T1 is skipped, F1 400 is cut to 250;
        // (250*50 + 100*20) / 350 = 41.4 gives 41.
        QTest::newRow("payments after the start are passed over")
            << QList{hareket("F1", 400, 0, 50), hareket("T1", 0, 100, 30), hareket("F2", 100, 0, 20),
                     hareket("T2", 0, 50, 5)}
            << 350.0 << QList<TBeklenen>{{"F1", 250, 50}, {"F2", 100, 20}} << 41.0;
        // A due date 10 days ahead counts as -10 days: (100*30 - 100*10) / 200 = 10.
        QTest::newRow("future due date pulls the average down")
            << QList{hareket("F1", 100, 0, 30), hareket("F2", 100, 0, -10)} << 200.0
            << QList<TBeklenen>{{"F1", 100, 30}, {"F2", 100, -10}} << 10.0;
        QTest::newRow("movement without a due date ages from its own date")
            << QList{hareket("F1", 100, 0, 25, true)} << 100.0 << QList<TBeklenen>{{"F1", 100, 25}} << 25.0;
        // Both debits fit with 50 left over, which is added to the oldest debit F1: 100 + 50 =
        // 150; (150*40 + 100*20) / 250 = 32.
        QTest::newRow("debt above every debit stays on the oldest debit")
            << QList{hareket("T1", 0, 10, 90), hareket("F1", 100, 0, 40), hareket("F2", 100, 0, 20)} << 250.0
            << QList<TBeklenen>{{"F1", 150, 40}, {"F2", 100, 20}} << 32.0;
        // 100.125 rounds to 100.12, below the open 100.13: the walk goes on to the older debit.
        QTest::newRow("half-cent debit rounds to the even cent before the compare")
            << QList{hareket("F1", 50, 0, 30), hareket("F2", 100.125, 0, 10)} << 100.13
            << QList<TBeklenen>{{"F1", 0.01, 30}, {"F2", 100.125, 10}} << 10.0;
        // The average is (100*3 + 100*2) / 200 = 2.5 days, and the tie goes to the even 2.
        QTest::newRow("average half rounds to even")
            << QList{hareket("F1", 100, 0, 3), hareket("F2", 100, 0, 2)} << 200.0
            << QList<TBeklenen>{{"F1", 100, 3}, {"F2", 100, 2}} << 2.0;
        // The credit alone yields no rows, and the average is 0.
        QTest::newRow("no debit at all makes no row")
            << QList{hareket("T1", 0, 100, 10)} << 100.0 << QList<TBeklenen>{} << 0.0;
    }
    // Row amounts and days are compared exactly; adat must be the plain product tutar * gun, key
    // numbers the rows from 1 in row order, and the header's adat total is the sum of the row
    // products.
    void tablo()
    {
        QFETCH(QList<TYaslandirmaHareketi>, hareketler);
        QFETCH(double, borc);
        QFETCH(QList<TBeklenen>, satirlar);
        QFETCH(double, ortalamaGun);

        const TYaslandirma y = yaslandir(hareketler, borc, kBugun);
        QCOMPARE(y.satirlar.size(), satirlar.size());
        double adat = 0;
        for (int i = 0; i < satirlar.size(); ++i) {
            const TYaslandirmaSatiri& s = y.satirlar.at(i);
            QCOMPARE(s.fisno, satirlar.at(i).fisno);
            QCOMPARE(s.tutar, satirlar.at(i).tutar);
            QCOMPARE(s.gun, satirlar.at(i).gun);
            QCOMPARE(s.adat, s.tutar * s.gun);
            QCOMPARE(s.key, i + 1);
            adat += s.adat;
        }
        QCOMPARE(y.baslik.borctoplami, borc);
        QCOMPARE(y.baslik.adattoplam, adat);
        QCOMPARE(y.baslik.gun, ortalamaGun);
    }

    // Ties are judged on the decimal value as written, not on the binary double: 2.675 is stored
    // slightly below 2.675 yet still goes to the even 2.68, and 1.005 goes down to the even 1.00.
    void yuvarlama_data()
    {
        QTest::addColumn<double>("deger");
        QTest::addColumn<double>("kurus");
        QTest::newRow("0.125") << 0.125 << 0.12;
        QTest::newRow("0.135") << 0.135 << 0.14;
        QTest::newRow("2.675") << 2.675 << 2.68;
        QTest::newRow("1.005") << 1.005 << 1.0;
        // Negative ties also go to the even cent, not away from zero: -0.125 gives -0.12.
        QTest::newRow("-0.125") << -0.125 << -0.12;
        // Anything past the half goes up: 0.1251 gives 0.13.
        QTest::newRow("0.1251") << 0.1251 << 0.13;
    }
    void yuvarlama()
    {
        QFETCH(double, deger);
        QFETCH(double, kurus);
        QCOMPARE(kurusaYuvarla(deger), kurus);
    }

    void gunSayisi()
    {
        // Whole days between the moments, the fraction dropped.
        QCOMPARE(gecikmeGunu(QDateTime(kBugun, QTime(0, 0)), kBugun), 0);
        // Due at 18:00 today is 0.75 day ahead; the fraction is dropped toward zero, giving 0, not
        // -1.
        QCOMPARE(gecikmeGunu(QDateTime(kBugun, QTime(18, 0)), kBugun), 0);
        // 2.5 days ahead becomes -2.
        QCOMPARE(gecikmeGunu(QDateTime(kBugun.addDays(2), QTime(12, 0)), kBugun), -2);
        // Due yesterday at noon is half a day overdue, which counts as 0.
        QCOMPARE(gecikmeGunu(QDateTime(kBugun.addDays(-1), QTime(12, 0)), kBugun), 0);
        QCOMPARE(gecikmeGunu(QDateTime(kBugun.addDays(-40), QTime(0, 0)), kBugun), 40);
    }

    // The same computation through the company database: the customer block and the
    // movements in date order, whatever order they were written in.
    void veritabanindan()
    {
        test::TTestVeritabani t(200);
        TSirketBaglanti& db = t.db();
        // The customer row supplies the header name and district checked below.
        db.calistir(QStringLiteral("insert into tb_carisabit (cari_kod, cari_isim, ADRES1, IL, ILCE, TEL1) values "
                                   "('999.TEST', 'TEST OTO', 'Sanayi Sitesi 4', 'Konya', 'Selçuklu', '0332 000 00 00')"));
        const QString ins = QStringLiteral(
            "insert into TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, BORC, ALACAK) "
            "values ('999.TEST', :t, :v, :no, 'SATIŞ FATURASI', :tur, :b, :a)");
        // tarihGun and vadeGun are days before kBugun; the movement is stamped 10:00 on its date
        // and midnight on its due day.
        auto yaz = [&](int tarihGun, int vadeGun, const char* no, double b, double a) {
            db.calistir(ins, {{QStringLiteral("t"), kBugun.addDays(-tarihGun).toString(Qt::ISODate) + QStringLiteral(" 10:00:00")},
                              {QStringLiteral("v"), kBugun.addDays(-vadeGun).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")},
                              {QStringLiteral("no"), QString::fromLatin1(no)},
                              {QStringLiteral("tur"), b > 0 ? QStringLiteral("B") : QStringLiteral("A")},
                              {QStringLiteral("b"), b},
                              {QStringLiteral("a"), a}});
        };
        // Written out of date order; by TARIH they read F1 (130 days ago), F2 (100), T1 (80), F3
        // (70), the worked example's order, so the same rows are expected. T1's due date differs
        // from the example, but credits are passed over in the walk.
        yaz(70, 10, "F3", 300, 0);
        yaz(130, 70, "F1", 100, 0);
        yaz(80, 80, "T1", 0, 250);
        yaz(100, 40, "F2", 200, 0);

        // The open debt 350 is passed in; it equals the movements' balance 600 - 250.
        const TYaslandirma y = TYaslandirmaRaporu(db).hesapla(QStringLiteral("999.TEST"), 350, kBugun);
        QCOMPARE(y.baslik.cariIsim, QStringLiteral("TEST OTO"));
        QCOMPARE(y.baslik.ilce, QStringLiteral("Selçuklu"));
        QCOMPARE(y.satirlar.size(), 2);
        QCOMPARE(y.satirlar.at(0).fisno, QStringLiteral("F2"));
        QCOMPARE(y.satirlar.at(0).tutar, 50.0);
        QCOMPARE(y.satirlar.at(1).fisno, QStringLiteral("F3"));
        QCOMPARE(y.baslik.gun, 14.0);
    }

    // The regional list puts an open debit in the one column whose caption holds its days past
    // due, the days counted as this report counts them: whole days, the fraction dropped.
    void bolgeKovalari_data()
    {
        QTest::addColumn<int>("vadeGun"); // due this many days ago, negative ahead
        QTest::addColumn<int>("vadeSaat");
        QTest::addColumn<int>("gun");     // the report's days past due
        QTest::addColumn<QString>("kolon");

        // S0 takes anything due 61 or more days ahead; the rows that follow test both edges of
        // each column.
        QTest::newRow("due in 90 days: [..-61]") << -90 << 0 << -90 << "S0";
        QTest::newRow("due in 61 days: [..-61]") << -61 << 0 << -61 << "S0";
        QTest::newRow("due in 60 days: [-60..0]") << -60 << 0 << -60 << "S1";
        QTest::newRow("due today: [-60..0]") << 0 << 0 << 0 << "S1";
        // Due yesterday at noon is 0.5 day overdue, truncated to 0, so it stays in S1 instead of
        // S2.
        QTest::newRow("due yesterday noon, 0 days: [-60..0]") << 1 << 12 << 0 << "S1";
        QTest::newRow("1 day: [1..15]") << 1 << 0 << 1 << "S2";
        QTest::newRow("15 days: [1..15]") << 15 << 0 << 15 << "S2";
        // 15.5 days past due is counted as 15, so it stays in S2.
        QTest::newRow("16 days ago noon, 15 days: [1..15]") << 16 << 12 << 15 << "S2";
        QTest::newRow("16 days: [16..30]") << 16 << 0 << 16 << "S3";
        QTest::newRow("30 days: [16..30]") << 30 << 0 << 30 << "S3";
        QTest::newRow("31 days: [31..45]") << 31 << 0 << 31 << "S4";
        QTest::newRow("45 days: [31..45]") << 45 << 0 << 45 << "S4";
        QTest::newRow("46 days: [46..90]") << 46 << 0 << 46 << "S5";
        QTest::newRow("90 days: [46..90]") << 90 << 0 << 90 << "S5";
        QTest::newRow("91 days: [91..360]") << 91 << 0 << 91 << "S6";
        QTest::newRow("360 days: [91..360]") << 360 << 0 << 360 << "S6";
        // 360.5 days counts as 360: still S6.
        QTest::newRow("361 days ago noon, 360 days: [91..360]") << 361 << 12 << 360 << "S6";
        QTest::newRow("361 days: [361..]") << 361 << 0 << 361 << "S7";
        QTest::newRow("two years: [361..]") << 730 << 0 << 730 << "S7";
    }
    void bolgeKovalari()
    {
        QFETCH(int, vadeGun);
        QFETCH(int, vadeSaat);
        QFETCH(int, gun);
        QFETCH(QString, kolon);
        // Built from the real date because the regional list ages against the clock.
        const QDate bugun = QDate::currentDate();
        const QDateTime vade(bugun.addDays(-vadeGun), QTime(vadeSaat, 0));
        // Checks the report's own day count for this due moment first, so a wrong column below
        // points at the regional list.
        QCOMPARE(gecikmeGunu(vade, bugun), gun);

        test::TTestVeritabani t(200);
        TSirketBaglanti& db = t.db();
        // plasiyer_kodu ties this customer to the PLS77 list queried below.
        db.calistir(QStringLiteral("insert into tb_carisabit (cari_kod, cari_isim, IL, plasiyer_kodu) "
                                   "values ('999.TEST', 'TEST OTO', 'Konya', 'PLS77')"));
        // Paid down to part of the newest debit: only that part is aged.
        const QString ins = QStringLiteral(
            "insert into TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, HAREKET_TURU, BORC, ALACAK) "
            "values ('999.TEST', :t, :v, :no, :tur, :b, :a)");
        // Timestamps are written with hours so the noon due moments reach the database.
        auto yaz = [&](const QDateTime& tarih, const QDateTime& v, const char* no, double b, double a) {
            db.calistir(ins, {{QStringLiteral("t"), tarih.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                              {QStringLiteral("v"), v.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                              {QStringLiteral("no"), QString::fromLatin1(no)},
                              {QStringLiteral("tur"), b > 0 ? QStringLiteral("B") : QStringLiteral("D")},
                              {QStringLiteral("b"), b},
                              {QStringLiteral("a"), a}});
        };
        // Two old movements 800 days back, a debit of 500 and a credit of 700, then F2 1234.56 due
        // at vade. The balance 500 - 700 + 1234.56 = 1034.56 is less than F2, so from the newest
        // only 1034.56 of F2 is aged and the old movements put nothing in S7.
        const QDateTime once(bugun.addDays(-800), QTime(9, 0));
        yaz(once, once, "F1", 500, 0);
        yaz(once.addDays(1), once.addDays(1), "T1", 0, 700);
        yaz(once.addDays(2), vade, "F2", 1234.56, 0);

        const TSonuc s = TPlasiyerAnaliz(db).bolgeYaslandirma(QStringLiteral("PLS77"));
        QCOMPARE(s.rowCount(), 1);
        QCOMPARE(s.real(QStringLiteral("BAKIYE")), 1034.56);
        QStringList dolu, eksik;
        // Collects the columns S0..S7 that are missing and those that hold a non-zero amount.
        for (int k = 0; k <= 7; ++k) {
            const QString alan = QStringLiteral("S%1").arg(k);
            if (!s.hasColumn(alan))
                eksik << alan;
            else if (s.real(alan) != 0)
                dolu << alan;
        }
        // Exactly one column may hold the balance, and it must be the expected one.
        QCOMPARE(dolu, QStringList{kolon});
        QCOMPARE(s.real(kolon), 1034.56);
        // All eight columns must exist even when empty; the failure message lists the missing
        // ones.
        QVERIFY2(eksik.isEmpty(), qPrintable(eksik.join(QLatin1Char(','))));
    }
};

QTEST_GUILESS_MAIN(TstYaslandirma)
#include "tst_yaslandirma.moc"
