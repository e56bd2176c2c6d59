#include "TestSupport.h"

#include <QtTest>

using namespace kv;

class TstSirketBaglanti : public QObject
{
    Q_OBJECT
private slots:
    void bindsByNameAndReadsColumnsCaseInsensitively()
    {
        test::TTestVeritabani t;
        t.db().calistir(QStringLiteral("create table t (kod text, miktar real)"));
        t.db().calistir(QStringLiteral("insert into t values (:kod, :miktar)"),
                        {{QStringLiteral("kod"), QStringLiteral("A'1")}, {QStringLiteral("miktar"), 2.5}});
        const TSonuc r = t.db().sorgu(QStringLiteral("select KOD, miktar, null as bos from t"));
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.text(0, QStringLiteral("kod")), QStringLiteral("A'1"));
        QCOMPARE(r.real(0, QStringLiteral("MIKTAR")), 2.5);
        QCOMPARE(r.text(0, QStringLiteral("bos")), QString());
        QCOMPARE(r.integer(0, QStringLiteral("bos")), 0);
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, r.text(0, QStringLiteral("yok")));
    }

    void transactionRolledBackOnError()
    {
        test::TTestVeritabani t;
        t.db().calistir(QStringLiteral("create table t (kod text)"));
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, t.db().islem([&] {
            t.db().calistir(QStringLiteral("insert into t values ('a')"));
            t.db().calistir(QStringLiteral("insert into yok values ('b')"));
        }));
        QCOMPARE(t.db().sorgu(QStringLiteral("select count(*) as n from t")).integer(QStringLiteral("n")), 0);
    }
};

QTEST_GUILESS_MAIN(TstSirketBaglanti)
#include "tst_sirketbaglanti.moc"
