#include "TestSupport.h"

#include <QtTest>
#include <atomic>
#include <thread>

using namespace kv;

namespace {

int sayi(TSirketBaglanti& db, const QString& tablo)
{
    return db.sorgu(QStringLiteral("select count(*) as n from ") + tablo).integer(QStringLiteral("n"));
}

// The test procedure kv_test_echo writes into this table.
void izTablosu(TSirketBaglanti& db) { db.calistir(QStringLiteral("create table kv_test_iz (metin text)")); }

} // namespace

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

    void datesReadBackAsWritten()
    {
        test::TTestVeritabani t;
        const QDateTime an(QDate(2026, 1, 15), QTime(10, 30, 5, 250));
        const TSonuc r = t.db().sorgu(QStringLiteral("select :an as an, :gun as gun, '2026-01-15' as metin"),
                                      {{QStringLiteral("an"), an}, {QStringLiteral("gun"), QDate(2026, 1, 15)}});
        QCOMPARE(r.dateTime(0, QStringLiteral("an")), an);
        QCOMPARE(r.dateTime(0, QStringLiteral("gun")), QDateTime(QDate(2026, 1, 15), QTime(0, 0)));
        QCOMPARE(r.dateTime(0, QStringLiteral("metin")), QDateTime(QDate(2026, 1, 15), QTime(0, 0)));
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
        // A failure that is not the database's rolls back too and keeps its type.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, t.db().islem([&] {
            t.db().calistir(QStringLiteral("insert into t values ('c')"));
            throw std::runtime_error("vazgeçildi");
        }));
        QCOMPARE(sayi(t.db(), QStringLiteral("t")), 0);
        QVERIFY(!t.db().islemdeMi());
    }

    void nestedTransactionIsASavepoint()
    {
        test::TTestVeritabani t;
        t.db().calistir(QStringLiteral("create table t (kod text)"));
        auto ekle = [&](const char* kod) {
            t.db().calistir(QStringLiteral("insert into t values (:k)"), {{QStringLiteral("k"), QString::fromLatin1(kod)}});
        };
        t.db().islem([&] {
            ekle("a");
            try {
                t.db().islem([&] {
                    ekle("b");
                    throw TVeritabaniHata(QStringLiteral("iç hata"));
                });
            } catch (const TVeritabaniHata&) {
            }
            t.db().islem([&] { ekle("c"); });
        });
        QCOMPARE(t.db().sorgu(QStringLiteral("select group_concat(kod, '') as k from (select kod from t order by kod)"))
                     .text(QStringLiteral("k")),
                 QStringLiteral("ac"));
        // The outer failure takes the committed savepoint with it.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, t.db().islem([&] {
            t.db().islem([&] { ekle("d"); });
            t.db().calistir(QStringLiteral("insert into yok values (1)"));
        }));
        QCOMPARE(sayi(t.db(), QStringLiteral("t")), 2);
    }

    void procedureReturnsRowsAndOutputs()
    {
        test::TTestVeritabani t;
        izTablosu(t.db());
        const TProsedurSonuc s = t.db().prosedur(
            QStringLiteral("KV_TEST_ECHO"),
            {{QStringLiteral("metin"), QStringLiteral("a'b")},
             {QStringLiteral("SAYI"), 5},
             {QStringLiteral("TARIH"), QDate(2026, 1, 15)},
             {QStringLiteral("TOPLAM"), 0.0, true},
             {QStringLiteral("ETIKET"), QString(), true},
             {QStringLiteral("DOKUNULMAZ"), QStringLiteral("aynı"), true}});
        QCOMPARE(s.rows.rowCount(), 1);
        QCOMPARE(s.rows.text(QStringLiteral("METIN")), QStringLiteral("a'b"));
        QCOMPARE(s.rows.integer(QStringLiteral("sonraki")), 6);
        QCOMPARE(s.rows.text(QStringLiteral("TARIH")), QStringLiteral("2026-01-15 00:00:00"));
        QCOMPARE(s.output(QStringLiteral("toplam")).toInt(), 10);
        QCOMPARE(s.output(QStringLiteral("ETIKET")).toString(), QStringLiteral("x;a'b--"));
        QCOMPARE(s.output(QStringLiteral("DOKUNULMAZ")).toString(), QStringLiteral("aynı")); // not written: kept
        QCOMPARE(s.etkilenen, 1);
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata,
                                 t.db().prosedur(QStringLiteral("kv_test_echo"), {{QStringLiteral("YOK"), 1}}));
    }

    void execTextsRunTheProcedure()
    {
        test::TTestVeritabani t;
        izTablosu(t.db());
        // Arguments bind by position; names in the text need not match the procedure's.
        TSonuc r = t.db().sorgu(QStringLiteral("EXEC kv_test_echo :M,\n:s"),
                                {{QStringLiteral("m"), QStringLiteral("x")}, {QStringLiteral("S"), 2}});
        QCOMPARE(r.text(QStringLiteral("METIN")) + r.text(QStringLiteral("SONRAKI")), QStringLiteral("x3"));
        r = t.db().sorgu(QStringLiteral("exec dbo.KV_TEST_ECHO 'L', 7"));
        QCOMPARE(r.text(QStringLiteral("METIN")) + r.text(QStringLiteral("SONRAKI")), QStringLiteral("L8"));
        QCOMPARE(t.db().calistir(QStringLiteral("EXEC kv_test_echo 'y', 1")), 1);
        QCOMPARE(sayi(t.db(), QStringLiteral("kv_test_iz")), 3);
    }

    void failingProcedureLeavesNothingBehind()
    {
        test::TTestVeritabani t;
        izTablosu(t.db());
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, t.db().calistir(QStringLiteral("EXEC kv_test_echo 'a', -1")));
        QCOMPARE(sayi(t.db(), QStringLiteral("kv_test_iz")), 0);
        QVERIFY(!t.db().islemdeMi());
        // Inside a transaction only the procedure's own work is undone.
        t.db().islem([&] {
            t.db().calistir(QStringLiteral("insert into kv_test_iz values ('once')"));
            try {
                t.db().calistir(QStringLiteral("EXEC kv_test_echo 'b', -1"));
            } catch (const TVeritabaniHata&) {
            }
            t.db().calistir(QStringLiteral("EXEC kv_test_echo 'c', 1"));
        });
        QCOMPARE(t.db().sorgu(QStringLiteral("select group_concat(metin, ',') as m from kv_test_iz"))
                     .text(QStringLiteral("m")),
                 QStringLiteral("once,c"));
    }

    void preparingAProcedureCall_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("tabloVar");
        QTest::addColumn<bool>("gecerli");
        QTest::newRow("declared") << QStringLiteral("EXEC kv_test_echo :A,:B,:C") << true << true;
        QTest::newRow("fewer arguments") << QStringLiteral("EXEC KV_TEST_ECHO :A") << true << true;
        QTest::newRow("too many") << QStringLiteral("EXEC kv_test_echo :A,:B,:C,:D,:E,:F,:G") << true << false;
        QTest::newRow("unknown procedure") << QStringLiteral("EXEC ap_Yok :A") << true << false;
        QTest::newRow("unknown named argument") << QStringLiteral("EXEC kv_test_echo @YOK = :A") << true << false;
        QTest::newRow("body names a missing table") << QStringLiteral("EXEC kv_test_echo :A") << false << false;
    }

    void preparingAProcedureCall()
    {
        QFETCH(QString, sql);
        QFETCH(bool, tabloVar);
        QFETCH(bool, gecerli);
        test::TTestVeritabani t;
        if (tabloVar)
            izTablosu(t.db());
        bool hata = false;
        try {
            t.db().hazirla(sql);
        } catch (const TVeritabaniHata&) {
            hata = true;
        }
        QCOMPARE(!hata, gecerli);
        if (tabloVar) // preparing changed nothing
            QCOMPARE(sayi(t.db(), QStringLiteral("kv_test_iz")), 0);
    }

    void twoConnectionsWriteConcurrently()
    {
        test::TTestVeritabani t;
        t.db().calistir(QStringLiteral("create table sayac (yazan integer, n integer)"));
        constexpr int kTur = 150;
        std::atomic<int> hatalar{0};
        QString ilkHata;
        auto yazar = [&](int no) {
            try {
                TSirketBaglanti db(QStringLiteral("eszamanli_%1").arg(no));
                TBaglantiAyari a;
                a.dosya = t.dosya();
                db.setAyar(a);
                db.ac();
                for (int i = 0; i < kTur; ++i) {
                    // Read, then write in the same transaction: the lock upgrade that deadlocks
                    // two deferred transactions.
                    db.islem([&] {
                        const int n = db.sorgu(QStringLiteral("select count(*) as n from sayac")).integer(QStringLiteral("n"));
                        db.calistir(QStringLiteral("insert into sayac values (:y, :n)"),
                                    {{QStringLiteral("y"), no}, {QStringLiteral("n"), n}});
                    });
                }
            } catch (const TKervanHata& e) {
                if (hatalar++ == 0)
                    ilkHata = e.message();
            }
        };
        std::thread a(yazar, 1);
        std::thread b(yazar, 2);
        a.join();
        b.join();
        QVERIFY2(hatalar == 0, qPrintable(ilkHata));
        QCOMPARE(sayi(t.db(), QStringLiteral("sayac")), 2 * kTur);
        // Every transaction saw all earlier ones: the counts are 0 .. 2N-1 without repeats.
        QCOMPARE(t.db().sorgu(QStringLiteral("select count(distinct n) as n from sayac")).integer(QStringLiteral("n")),
                 2 * kTur);
    }
};

QTEST_GUILESS_MAIN(TstSirketBaglanti)
#include "tst_sirketbaglanti.moc"
