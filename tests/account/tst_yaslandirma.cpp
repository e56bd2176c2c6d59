// The ageing report: the walk from the newest movement, the rounding, the day counts,
// and the same computation read from the embedded company database.
#include "TestSupport.h"
#include "account/Yaslandirma.h"

#include <QtTest>

using namespace kv;

namespace {
const QDate kBugun(2026, 6, 15);

// Debit (borc) or credit (alacak) due `gunOnce` days before today; a negative value is in
// the future; vadesiz leaves the due date empty (the movement is dated `gunOnce` days ago).
TYaslandirmaHareketi hareket(const char* no, double borc, double alacak, int gunOnce, bool vadesiz = false)
{
    TYaslandirmaHareketi h;
    h.belgeNo = QString::fromLatin1(no);
    h.borc = borc;
    h.alacak = alacak;
    const QDateTime an(kBugun.addDays(-gunOnce), QTime(0, 0));
    h.tarih = vadesiz ? an : an.addDays(-60);
    if (!vadesiz)
        h.vade = an;
    return h;
}

struct TBeklenen
{
    QString fisno;
    double tutar;
    double gun;
};
} // namespace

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

        QTest::newRow("worked example")
            << QList{hareket("F1", 100, 0, 70), hareket("F2", 200, 0, 40), hareket("T1", 0, 250, 20),
                     hareket("F3", 300, 0, 10)}
            << 350.0 << QList<TBeklenen>{{"F2", 50, 40}, {"F3", 300, 10}} << 14.0;
        QTest::newRow("debit equal to the rest ends the walk whole")
            << QList{hareket("F1", 100, 0, 70), hareket("F2", 200, 0, 40), hareket("F3", 300, 0, 10)} << 500.0
            << QList<TBeklenen>{{"F2", 200, 40}, {"F3", 300, 10}} << 22.0;
        QTest::newRow("payments after the start are passed over")
            << QList{hareket("F1", 400, 0, 50), hareket("T1", 0, 100, 30), hareket("F2", 100, 0, 20),
                     hareket("T2", 0, 50, 5)}
            << 350.0 << QList<TBeklenen>{{"F1", 250, 50}, {"F2", 100, 20}} << 41.0;
        QTest::newRow("future due date pulls the average down")
            << QList{hareket("F1", 100, 0, 30), hareket("F2", 100, 0, -10)} << 200.0
            << QList<TBeklenen>{{"F1", 100, 30}, {"F2", 100, -10}} << 10.0;
        QTest::newRow("movement without a due date ages from its own date")
            << QList{hareket("F1", 100, 0, 25, true)} << 100.0 << QList<TBeklenen>{{"F1", 100, 25}} << 25.0;
        QTest::newRow("debt above every debit stays on the oldest debit")
            << QList{hareket("T1", 0, 10, 90), hareket("F1", 100, 0, 40), hareket("F2", 100, 0, 20)} << 250.0
            << QList<TBeklenen>{{"F1", 150, 40}, {"F2", 100, 20}} << 32.0;
        // 100.125 rounds to 100.12, below the open 100.13: the walk goes on to the older debit.
        QTest::newRow("half-cent debit rounds to the even cent before the compare")
            << QList{hareket("F1", 50, 0, 30), hareket("F2", 100.125, 0, 10)} << 100.13
            << QList<TBeklenen>{{"F1", 0.01, 30}, {"F2", 100.125, 10}} << 10.0;
        QTest::newRow("average half rounds to even")
            << QList{hareket("F1", 100, 0, 3), hareket("F2", 100, 0, 2)} << 200.0
            << QList<TBeklenen>{{"F1", 100, 3}, {"F2", 100, 2}} << 2.0;
        QTest::newRow("no debit at all makes no row")
            << QList{hareket("T1", 0, 100, 10)} << 100.0 << QList<TBeklenen>{} << 0.0;
    }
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

    void yuvarlama_data()
    {
        QTest::addColumn<double>("deger");
        QTest::addColumn<double>("kurus");
        QTest::newRow("0.125") << 0.125 << 0.12;
        QTest::newRow("0.135") << 0.135 << 0.14;
        QTest::newRow("2.675") << 2.675 << 2.68;
        QTest::newRow("1.005") << 1.005 << 1.0;
        QTest::newRow("-0.125") << -0.125 << -0.12;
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
        QCOMPARE(gecikmeGunu(QDateTime(kBugun, QTime(18, 0)), kBugun), 0);
        QCOMPARE(gecikmeGunu(QDateTime(kBugun.addDays(2), QTime(12, 0)), kBugun), -2);
        QCOMPARE(gecikmeGunu(QDateTime(kBugun.addDays(-1), QTime(12, 0)), kBugun), 0);
        QCOMPARE(gecikmeGunu(QDateTime(kBugun.addDays(-40), QTime(0, 0)), kBugun), 40);
    }

    // The same computation through the company database: the customer block and the
    // movements in date order, whatever order they were written in.
    void veritabanindan()
    {
        test::TTestVeritabani t(200);
        TSirketBaglanti& db = t.db();
        db.calistir(QStringLiteral("insert into tb_carisabit (cari_kod, cari_isim, ADRES1, IL, ILCE, TEL1) values "
                                   "('999.TEST', 'TEST OTO', 'Sanayi Sitesi 4', 'Konya', 'Selçuklu', '0332 000 00 00')"));
        const QString ins = QStringLiteral(
            "insert into TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, BORC, ALACAK) "
            "values ('999.TEST', :t, :v, :no, 'SATIŞ FATURASI', :tur, :b, :a)");
        auto yaz = [&](int tarihGun, int vadeGun, const char* no, double b, double a) {
            db.calistir(ins, {{QStringLiteral("t"), kBugun.addDays(-tarihGun).toString(Qt::ISODate) + QStringLiteral(" 10:00:00")},
                              {QStringLiteral("v"), kBugun.addDays(-vadeGun).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")},
                              {QStringLiteral("no"), QString::fromLatin1(no)},
                              {QStringLiteral("tur"), b > 0 ? QStringLiteral("B") : QStringLiteral("A")},
                              {QStringLiteral("b"), b},
                              {QStringLiteral("a"), a}});
        };
        yaz(70, 10, "F3", 300, 0);
        yaz(130, 70, "F1", 100, 0);
        yaz(80, 80, "T1", 0, 250);
        yaz(100, 40, "F2", 200, 0);

        const TYaslandirma y = TYaslandirmaRaporu(db).hesapla(QStringLiteral("999.TEST"), 350, kBugun);
        QCOMPARE(y.baslik.cariIsim, QStringLiteral("TEST OTO"));
        QCOMPARE(y.baslik.ilce, QStringLiteral("Selçuklu"));
        QCOMPARE(y.satirlar.size(), 2);
        QCOMPARE(y.satirlar.at(0).fisno, QStringLiteral("F2"));
        QCOMPARE(y.satirlar.at(0).tutar, 50.0);
        QCOMPARE(y.satirlar.at(1).fisno, QStringLiteral("F3"));
        QCOMPARE(y.baslik.gun, 14.0);
    }
};

QTEST_GUILESS_MAIN(TstYaslandirma)
#include "tst_yaslandirma.moc"
