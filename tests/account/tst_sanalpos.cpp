// The payment page: its addresses (encoding, only web addresses, a real payment number), the
// direct payment request on every showing, the one-shot mark of the order road, the system
// browser when PosExternal is on. No web engine is needed: the loads are recorded.
#include "TestSupport.h"
#include "account/OdemeSayfasi.h"
#include "account/ui/SanalPosSayfasi.h"
#include "core/Kurulum.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

using namespace kv;

class TstSanalPos : public QObject
{
    Q_OBJECT
private slots:
    void odemeAdresi_data()
    {
        QTest::addColumn<QString>("kok");
        QTest::addColumn<QVariant>("no");
        QTest::addColumn<QString>("beklenen"); // empty: no address
        QTest::newRow("number") << "https://pos.example.com.tr" << QVariant(1234)
                                << "https://pos.example.com.tr/Home/IndexNewLite?SiparisOnNo=1234";
        QTest::newRow("NULL number") << "https://pos.example.com.tr" << QVariant() << "";
        QTest::newRow("zero") << "https://pos.example.com.tr" << QVariant(0) << "";
        QTest::newRow("negative") << "https://pos.example.com.tr" << QVariant(-5) << "";
        QTest::newRow("not a web address") << "file:///usr/bin" << QVariant(7) << "";
        QTest::newRow("relative") << "pos.example.com.tr" << QVariant(7) << "";
        QTest::newRow("empty setting") << "" << QVariant(7) << "";
    }
    void odemeAdresi()
    {
        QFETCH(QString, kok);
        QFETCH(QVariant, no);
        QFETCH(QString, beklenen);
        const std::optional<QUrl> a = kv::odemeAdresi(kok, no);
        QCOMPARE(a.has_value(), !beklenen.isEmpty());
        if (a)
            QCOMPARE(a->toString(), beklenen);
    }

    void girisAdresi_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("cari");
        QTest::newRow("plain") << "abc123" << "120.01.006";
        QTest::newRow("plus and slash in the key") << "a+b/c=" << "120.01.006";
        QTest::newRow("ampersand in the code") << "abc" << "120&uid=X";
        QTest::newRow("blank and hash") << "k y#z" << "120 01";
    }
    void girisAdresi()
    {
        QFETCH(QString, anahtar);
        QFETCH(QString, cari);
        const std::optional<QUrl> a = kv::girisAdresi(QStringLiteral("https://pos.example.com.tr"), anahtar, cari);
        QVERIFY(a);
        // The site reads back exactly what was sent, one value each.
        const QUrlQuery q(*a);
        QCOMPARE(q.queryItemValue(QStringLiteral("mKey"), QUrl::FullyDecoded), anahtar);
        QCOMPARE(q.queryItemValue(QStringLiteral("uid"), QUrl::FullyDecoded), cari);
        QCOMPARE(q.queryItems().size(), 2);
        QVERIFY(!kv::girisAdresi(QStringLiteral("javascript:alert(1)"), anahtar, cari));
    }

    // Each showing records a "DIREK POS" request and loads its page, except the showing right
    // after the order road; with PosExternal the system browser gets it instead.
    void gosterimler()
    {
        test::TScriptedNotices notices;
        test::TTestVeritabani t(200);
        QTemporaryDir dir;
        TOturum o(std::make_unique<TKurulum>(dir.path()));
        o.user().CariKodu = QStringLiteral("120.01.006");
        o.user().TerninalNo = 1;
        o.properties().SanalPosUrl = QStringLiteral("https://pos.example.com.tr");
        QWidget ust;
        auto* s = new TSanalPosSayfasi(t.db(), o, &ust);
        QList<QUrl> ic, dis;
        s->icYukle = [&](const QUrl& u) { ic << u; };
        s->disAc = [&](const QUrl& u) { dis << u; };
        auto istekSayisi = [&] {
            return t.db().sorgu(QStringLiteral("select count(*) as n from tb_odemeistek where SIPARISNOT = 'DIREK POS' "
                                               "and CARIKOD = '120.01.006' and GONDERENID = '120.01.006'"))
                .integer(QStringLiteral("n"));
        };

        ust.show();
        QCOMPARE(istekSayisi(), 1);
        QCOMPARE(ic.size(), 1);
        QVERIFY(ic.last().toString().startsWith(QStringLiteral("https://pos.example.com.tr/Home/IndexNewLite?SiparisOnNo=")));

        // The order road: its own address, no request of the page's own on this showing.
        s->hide();
        QVERIFY(s->siparisOdemesi(QUrl(QStringLiteral("https://pos.example.com.tr/Home/IndexNewLite?SiparisOnNo=77"))));
        s->show();
        QCOMPARE(istekSayisi(), 1);
        QCOMPARE(ic.last().toString(), QStringLiteral("https://pos.example.com.tr/Home/IndexNewLite?SiparisOnNo=77"));
        s->hide();
        s->show();
        QCOMPARE(istekSayisi(), 2);

        // A bad address from the order road opens nothing.
        const int yuklenen = int(ic.size());
        QVERIFY(!s->siparisOdemesi(QUrl(QStringLiteral("file:///etc/passwd"))));
        QCOMPARE(ic.size(), yuklenen);
        QCOMPARE(notices.notices.last().kind, int(mtDikkat));

        // The system browser, never the embedded view.
        o.properties().PosExternal = true;
        s->hide();
        s->show();
        QCOMPARE(dis.size(), 1);
        QCOMPARE(ic.size(), yuklenen);
        QVERIFY(s->findChild<QLabel*>(QStringLiteral("lblTarayici"))->isVisible());

        // A broken address setting: a request is made but nothing is opened.
        o.properties().PosExternal = false;
        o.properties().SanalPosUrl = QStringLiteral("ftp://pos");
        s->hide();
        s->show();
        QCOMPARE(ic.size(), yuklenen);
        QCOMPARE(dis.size(), 1);
        QCOMPARE(notices.notices.last().kind, int(mtDikkat));
    }
};

QTEST_MAIN(TstSanalPos)
#include "tst_sanalpos.moc"
