// The banner rotation, the double-click decision and the link check; the calculator and the
// shortcut list's key text.
#include "TestSupport.h"

#include "messages/BannerDongusu.h"
#include "messages/HesapMakinesi.h"
#include "messages/Kisayollar.h"
#include "messages/MesajSql.h"

#include <QtTest>

using namespace kv;

namespace {
// Only inckeyno is set, and the entries keep the order they are given in, so the tests can check
// that the rotation does its own sorting.
QList<TBannerGirisi> girisler(std::initializer_list<int> anahtarlar)
{
    QList<TBannerGirisi> out;
    for (int k : anahtarlar) {
        TBannerGirisi g;
        g.inckeyno = k;
        out.append(g);
    }
    return out;
}

// -1 stands for no current entry, so an empty step still adds a value to the list of shown keys.
int gosterilen(const TBannerDongusu& d) { return d.gecerli() ? d.gecerli()->inckeyno : -1; }
} // namespace

class TstBanner : public QObject
{
    Q_OBJECT
private slots:
    void donus_data()
    {
        QTest::addColumn<int>("tekrar");
        QTest::addColumn<QList<int>>("adimlar"); // entries shown after each tick
        QTest::addColumn<int>("okuma");
        // Five entries, read again every third step: only the first two are ever seen.
        QTest::newRow("tekrar 3") << 3 << QList<int>{10, 20, 10, 20, 10, 20} << 3;
        // The last entry stays for two steps, then the list starts over.
        QTest::newRow("never read again") << 0 << QList<int>{10, 20, 30, 40, 50, 50, 10, 20} << 1;
    }
    void donus()
    {
        QFETCH(int, tekrar);
        QFETCH(QList<int>, adimlar);
        QFETCH(int, okuma);
        int okunan = 0;
        // Unsorted from the database: the rotation follows INCKEYNO.
        const auto oku = [&] { return ++okunan, girisler({30, 10, 50, 20, 40}); };
        TBannerDongusu d;
        QList<int> gorulen;
        for (int i = 0; i < adimlar.size(); ++i) {
            d.tik(oku, tekrar);
            gorulen << gosterilen(d);
        }
        QCOMPARE(gorulen, adimlar);
        QCOMPARE(okunan, okuma);
    }

    void ileriGeri()
    {
        TBannerDongusu d;
        d.yukle(girisler({1, 2, 3}));
        // On the first entry, going back stays on the first entry.
        d.geri();
        QCOMPARE(gosterilen(d), 1); // stops at the first
        d.ileri();
        d.ileri();
        QCOMPARE(gosterilen(d), 3);
        // The first step past 3 enters a past-the-end state that still shows 3; only the next step
        // wraps to 1.
        d.ileri(); // past the end: the last stays
        QCOMPARE(gosterilen(d), 3);
        d.ileri(); // wraps
        QCOMPARE(gosterilen(d), 1);
        d.ileri();
        d.ileri();
        d.ileri();
        // From 1, three steps give 2, 3 and then past the end; going back from there lands on 2,
        // not on 3.
        d.geri(); // from past the end one back
        QCOMPARE(gosterilen(d), 2);

        // On an empty list, stepping either way must leave no current entry.
        TBannerDongusu bos;
        bos.yukle({});
        bos.ileri();
        bos.geri();
        QVERIFY(!bos.gecerli());
    }

    // Kind A searches when a search text or a brand is present; kind W opens only absolute http or
    // https links under 300 characters; file, javascript, share, program path and scheme-less
    // links are refused; an empty kind does nothing.
    void ciftTik_data()
    {
        QTest::addColumn<QString>("isLink");
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("marka");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("ara");
        QTest::addColumn<QString>("acilan");
        QTest::newRow("search") << "A" << "FREN" << "" << "" << true << "";
        QTest::newRow("brand only") << "A" << "" << "ATLAS FREN" << "" << true << "";
        QTest::newRow("search without text or brand") << "A" << "" << "" << "https://a.example" << false << "";
        QTest::newRow("web") << "W" << "FREN" << "" << "https://www.kervan.example/k?x=1" << false
                             << "https://www.kervan.example/k?x=1";
        QTest::newRow("web http") << "W" << "" << "" << "http://kervan.example" << false << "http://kervan.example";
        QTest::newRow("file refused") << "W" << "" << "" << "file:///C:/Windows/system32/calc.exe" << false << "";
        QTest::newRow("javascript refused") << "W" << "" << "" << "javascript:alert(1)" << false << "";
        QTest::newRow("share refused") << "W" << "" << "" << "\\\\sunucu\\pay\\a.exe" << false << "";
        QTest::newRow("program refused") << "W" << "" << "" << "C:\\prog\\kur.exe" << false << "";
        QTest::newRow("relative refused") << "W" << "" << "" << "www.kervan.example" << false << "";
        QTest::newRow("other kind does nothing") << "" << "FREN" << "" << "https://a.example" << false << "";
        const QString uzun = QStringLiteral("https://k.example/") + QString(299 - 18, QLatin1Char('a'));
        QTest::newRow("299 characters") << "W" << "" << "" << uzun << false << uzun;
        QTest::newRow("300 characters open nothing") << "W" << "" << "" << uzun + "a" << false << "";
    }
    void ciftTik()
    {
        QFETCH(QString, isLink);
        QFETCH(QString, arama);
        QFETCH(QString, marka);
        QFETCH(QString, link);
        QFETCH(bool, ara);
        QFETCH(QString, acilan);
        TBannerGirisi g;
        g.isLink = isLink;
        g.aramaText = arama;
        g.marka = marka;
        g.link = link;
        // bannerIsi only decides what to do: whether to search, and which address to open, if any.
        const TBannerIsi is = bannerIsi(g);
        QCOMPARE(is.ara, ara);
        // A missing address compares as an empty string, which matches the rows that open nothing.
        QCOMPARE(is.adres ? is.adres->toString() : QString(), acilan);
    }

    // The procedures give the demo's entries of each place.
    void prosedurler()
    {
        test::TTestVeritabani t(100);
        // The demo database holds three entries for each banner place; the footer's entries carry
        // a picture.
        QCOMPARE(bannerGirisleri(t.db().sorgu(MesajSql::bannerSol())).size(), 3);
        QCOMPARE(bannerGirisleri(t.db().sorgu(MesajSql::bannerSag())).size(), 3);
        const auto f = bannerGirisleri(t.db().sorgu(MesajSql::footer()));
        QCOMPARE(f.size(), 3);
        QVERIFY(!f.first().resim.isEmpty());
    }

    void hesapMakinesi_data()
    {
        QTest::addColumn<QString>("tuslar");
        QTest::addColumn<QString>("ekran");
        // Operations are applied in the order they are keyed, with no precedence: (2+3)*4 = 20.
        QTest::newRow("chain left to right") << "2+3*4=" << "20";
        QTest::newRow("comma decimal") << "1,5+2,25=" << "3,75";
        QTest::newRow("division") << "10/4=" << "2,5";
        // Division by zero shows Hata; the next digit clears the error and starts a new number.
        QTest::newRow("by zero") << "5/0=" << "Hata";
        QTest::newRow("after an error a digit starts over") << "5/0=7" << "7";
        // A second comma within the same number is ignored.
        QTest::newRow("one comma only") << "1,,5" << "1,5";
        QTest::newRow("subtract to negative") << "3-5=" << "-2";
        // A repeated operator press does not apply 6 to itself; the result 6*2 = 12 shows that
        // only one pending operation is kept.
        QTest::newRow("operator twice keeps the number") << "6**2=" << "12";
    }
    void hesapMakinesi()
    {
        QFETCH(QString, tuslar);
        QFETCH(QString, ekran);
        THesapMakinesi h;
        // Digits, the comma and = have their own keys; every other character is passed to islem as
        // an operator.
        for (QChar c : tuslar) {
            if (c.isDigit())
                h.rakam(c.digitValue());
            else if (c == u',')
                h.virgul();
            else if (c == u'=')
                h.esittir();
            else
                h.islem(c);
        }
        QCOMPARE(h.ekran(), ekran);
    }

    // Representatives' keys go to the second column and are not listed for a dealer; an action
    // without a caption of its own takes its known caption.
    void kisayolListesi()
    {
        // Each entry gives an action name, its caption and its key; actKopyala has no key, and
        // ackSepetSecim and actYeni have no caption.
        const QList<TKayitliKisayol> kayitli{
            {QStringLiteral("ackHizliArama"), QStringLiteral("&Hızlı Arama"), QKeySequence(Qt::CTRL | Qt::Key_F)},
            {QStringLiteral("ackSepetSecim"), QString(), QKeySequence(Qt::CTRL | Qt::Key_M)},
            {QStringLiteral("actMusteriBilgileri"), QStringLiteral("Müşteri Bilgileri"), QKeySequence(Qt::CTRL | Qt::Key_X)},
            {QStringLiteral("actKopyala"), QStringLiteral("Kopyala"), QKeySequence()},
            {QStringLiteral("ackCariSecim"), QStringLiteral("Cari Seçimi"), QKeySequence(Qt::CTRL | Qt::Key_1)},
            {QStringLiteral("actYeni"), QString(), QKeySequence(Qt::Key_F5)},
        };
        const TKisayolListesi bayi = kv::kisayolListesi(kayitli, false);
        // The dealer's general list has three rows: the two ack… keys are representatives' keys
        // and are left out, and the keyless actKopyala is left out too.
        QCOMPARE(bayi.genel.size(), 3);
        // The & accelerator marker is dropped from the caption.
        QCOMPARE(bayi.genel.at(0).anlam, QStringLiteral("Hızlı Arama"));
        QCOMPARE(bayi.genel.at(1).tus, QStringLiteral("Ctrl + X"));
        // actYeni has no caption and no known one, so its action name is shown.
        QCOMPARE(bayi.genel.at(2).anlam, QStringLiteral("actYeni"));
        QVERIFY(bayi.plasiyer.isEmpty());
        const TKisayolListesi plasiyer = kv::kisayolListesi(kayitli, true);
        QCOMPARE(plasiyer.genel.size(), 3);
        QCOMPARE(plasiyer.plasiyer.size(), 2);
        // ackSepetSecim has no caption of its own and is listed with its known caption; the
        // representatives' keys keep their input order.
        QCOMPARE(plasiyer.plasiyer.at(0).anlam, QStringLiteral("Plasiyer Açık Sepet Rehberi"));
        QCOMPARE(plasiyer.plasiyer.at(1).anlam, QStringLiteral("Müşteri Değiştirme Rehberi"));
    }

    void tusMetni()
    {
        // Modifiers and the key are joined with " + ", so Ctrl with Plus reads "Ctrl + +".
        QCOMPARE(kv::tusMetni(QKeySequence(Qt::CTRL | Qt::Key_F)), QStringLiteral("Ctrl + F"));
        QCOMPARE(kv::tusMetni(QKeySequence(Qt::Key_F11)), QStringLiteral("F11"));
        QCOMPARE(kv::tusMetni(QKeySequence(Qt::CTRL | Qt::Key_Plus)), QStringLiteral("Ctrl + +"));
    }
};

QTEST_GUILESS_MAIN(TstBanner)
#include "tst_banner.moc"
