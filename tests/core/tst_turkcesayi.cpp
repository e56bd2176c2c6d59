// Numbers as a Turkish user types and reads them: the parse of typed text, the one money
// formatter, and the number box that refuses what it cannot read instead of rewriting it.
#include "TestSupport.h"
#include "core/TurkceSayi.h"
#include "widgets/SayiKutusu.h"

#include <QtTest>

using namespace kv;

Q_DECLARE_METATYPE(std::optional<double>)

class TstTurkceSayi : public QObject
{
    Q_OBJECT
private slots:
    void oku_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<std::optional<double>>("beklenen");
        const std::optional<double> yok;
        QTest::newRow("ondalik virgul") << "0,5" << std::optional<double>(0.5);
        QTest::newRow("binlik nokta") << "1.250,75" << std::optional<double>(1250.75);
        QTest::newRow("eksi") << "-0,5" << std::optional<double>(-0.5);
        QTest::newRow("tam sayi") << "12" << std::optional<double>(12);
        QTest::newRow("bosluklu") << "  3,25 " << std::optional<double>(3.25);
        QTest::newRow("iki virgul") << "1,5,5" << yok;
        QTest::newRow("harf") << "abc" << yok;
        QTest::newRow("bos") << "" << yok;
        QTest::newRow("sadece bosluk") << "   " << yok;
        QTest::newRow("yanlis binlik") << "1.25" << yok;
        QTest::newRow("sayi ve harf") << "5a" << yok;
    }
    void oku()
    {
        QFETCH(QString, metin);
        QFETCH(std::optional<double>, beklenen);
        QCOMPARE(sayiOku(metin), beklenen);
    }

    void para_data()
    {
        QTest::addColumn<double>("deger");
        QTest::addColumn<int>("ondalik");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("binlik") << 1234.5678 << 3 << "1.234,568";
        QTest::newRow("iki ondalik") << 1003.0 << 2 << "1.003,00";
        QTest::newRow("ikili yakin yarim") << 2.675 << 2 << "2,68";
        QTest::newRow("eksi yarim") << -5.495 << 2 << "-5,50";
        QTest::newRow("eksi sifir yok") << -0.001 << 2 << "0,00";
        QTest::newRow("ondaliksiz") << 1500.4 << 0 << "1.500";
    }
    void para()
    {
        QFETCH(double, deger);
        QFETCH(int, ondalik);
        QFETCH(QString, beklenen);
        QCOMPARE(paraMetni(deger, ondalik), beklenen);
    }

    // The box shows the Turkish form and refuses, with a notice and without touching the
    // text, what it cannot read or what lies outside its range.
    void kutu()
    {
        test::TScriptedNotices n;
        TSayiKutusu k(2, 0, 100);
        k.setDeger(12.5);
        QCOMPARE(k.text(), QStringLiteral("12,50"));

        k.setText(QStringLiteral("0,5"));
        QCOMPARE(k.oku(), std::optional<double>(0.5));
        QVERIFY(n.notices.isEmpty());

        for (const char* kotu : {"1,5,5", "abc", "", "-0,5", "100,01"}) {
            k.setText(QString::fromUtf8(kotu));
            QVERIFY2(!k.oku(), kotu);
            QCOMPARE(k.text(), QString::fromUtf8(kotu));
            QCOMPARE(n.notices.size(), 1);
            QCOMPARE(n.notices.last().kind, int(mtDikkat));
            n.notices.clear();
        }
    }
};

QTEST_MAIN(TstTurkceSayi)
#include "tst_turkcesayi.moc"
