/*
 * Qt Test cases for TSirketBaglanti, each slot running against its own fresh database from
 * test::TTestVeritabani, so no test sees another's tables or rows. They cover named binding and
 * case-insensitive column reads, flag and date conversions, the rule that an empty text is bound
 * as '' rather than NULL, and transactions whose nested calls act as savepoints. They also cover
 * procedure calls made through prosedur, sorgu, calistir and hazirla. Lower-level cases drive
 * TProsedurMotoru::coz and calistir directly and check the batch that TSqlServerMotoru::cagri
 * builds. Tests that call kv_test_echo first create kv_test_iz with izTablosu, because the
 * procedure inserts a row there and many checks count those rows.
 */
#include "TestSupport.h"
#include "core/Bayrak.h"
#include "db/SqlServerMotoru.h"
#include "db/SorguAraclari.h"
#include "db/sqlite/ProsedurMotoru.h"

#include <QSqlQuery>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace kv;

namespace {

// Appends tablo straight after "from", so a caller may pass a table name followed by a where
// clause, as emptyTextIsNeverNull does with "kv_test_iz where metin = ''"; the count is read from
// the alias n.
int sayi(TSirketBaglanti& db, const QString& tablo)
{
    return db.sorgu(QStringLiteral("select count(*) as n from ") + tablo).integer(QStringLiteral("n"));
}

// The test procedure kv_test_echo writes into this table.
void izTablosu(TSirketBaglanti& db) { db.calistir(QStringLiteral("create table kv_test_iz (metin text)")); }

} // namespace

// Each private slot is one test case run by QTEST_GUILESS_MAIN; a slot whose name ends in _data
// fills the rows that QFETCH reads in the slot of the same name without the suffix.
class TstSirketBaglanti : public QObject
{
    Q_OBJECT
private slots:
    // Writes one row with named parameters and reads it back with column names in another case
    // than the select gave them: KOD is found as "kod" and miktar as "MIKTAR".
    void bindsByNameAndReadsColumnsCaseInsensitively()
    {
        test::TTestVeritabani t;
        t.db().calistir(QStringLiteral("create table t (kod text, miktar real)"));
        // The quote in A'1 comes back unchanged, so the value reaches the statement bound, not
        // spliced into the text.
        t.db().calistir(QStringLiteral("insert into t values (:kod, :miktar)"),
                        {{QStringLiteral("kod"), QStringLiteral("A'1")}, {QStringLiteral("miktar"), 2.5}});
        const TSonuc r = t.db().sorgu(QStringLiteral("select KOD, miktar, null as bos from t"));
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.text(0, QStringLiteral("kod")), QStringLiteral("A'1"));
        QCOMPARE(r.real(0, QStringLiteral("MIKTAR")), 2.5);
        // A NULL column reads as a null QString from text and as 0 from integer.
        QCOMPARE(r.text(0, QStringLiteral("bos")), QString());
        QCOMPARE(r.integer(0, QStringLiteral("bos")), 0);
        // An unknown column name throws TVeritabaniHata instead of giving an empty value, so a
        // misspelt name cannot pass unnoticed.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, r.text(0, QStringLiteral("yok")));
    }

    // Flags as the server keeps them ("E"/"H") and as older columns do (numbers, "True").
    void flagsReadOneWay_data()
    {
        // deger is the stored value, evet what TSonuc::yesno must give for it and harf what
        // harfEvet must give.
        QTest::addColumn<QVariant>("deger");
        QTest::addColumn<bool>("evet");
        QTest::addColumn<bool>("harf");
        QTest::newRow("E") << QVariant("E") << true << true;
        QTest::newRow("H") << QVariant("H") << false << false;
        // yesno accepts lower-case e, non-zero numbers in text or numeric form, -1 and True, while
        // harfEvet is true only for the exact letter E; this row and the one with a blank after E
        // show where the two readers differ.
        QTest::newRow("e") << QVariant("e") << true << false;
        QTest::newRow("text 1") << QVariant("1") << true << false;
        QTest::newRow("text 0") << QVariant("0") << false << false;
        QTest::newRow("text -1") << QVariant("-1") << true << false;
        QTest::newRow("True") << QVariant("True") << true << false;
        QTest::newRow("False") << QVariant("False") << false << false;
        QTest::newRow("number 1") << QVariant(1) << true << false;
        QTest::newRow("number 0") << QVariant(0) << false << false;
        QTest::newRow("empty") << QVariant("") << false << false;
        QTest::newRow("NULL") << QVariant() << false << false;
        QTest::newRow("E with a blank") << QVariant("E ") << true << false;
        // A letter other than E is false for both readers, as are the empty text and NULL.
        QTest::newRow("other letter") << QVariant("X") << false << false;
    }
    void flagsReadOneWay()
    {
        QFETCH(QVariant, deger);
        QFETCH(bool, evet);
        QFETCH(bool, harf);
        test::TTestVeritabani t;
        // The column has no declared type, so SQLite keeps each value as bound: QVariant(1) stays
        // an integer and "1" stays text, and the readers meet the storage type each row names.
        t.db().calistir(QStringLiteral("create table t (b)"));
        t.db().calistir(QStringLiteral("insert into t values (:b)"), {{QStringLiteral("b"), deger}});
        const TSonuc r = t.db().sorgu(QStringLiteral("select b from t"));
        QCOMPARE(r.yesno(0, QStringLiteral("b")), evet);
        // harfEvet gets the raw QVariant from value, so it judges the stored value without any of
        // yesno's conversions.
        QCOMPARE(harfEvet(r.value(0, QStringLiteral("b"))), harf);
    }

    // An empty text reaches statements and procedures as '', a NULL only when asked for.
    void emptyTextIsNeverNull()
    {
        test::TTestVeritabani t;
        izTablosu(t.db());
        t.db().calistir(QStringLiteral("create table t (a text, b text)"));
        // a is bound with a null QString and b with an invalid QVariant; only the second is to
        // arrive as NULL.
        t.db().calistir(QStringLiteral("insert into t values (:a, :b)"),
                        {{QStringLiteral("a"), QString()}, {QStringLiteral("b"), QVariant()}});
        // Exactly one row must have a equal to '' and b NULL, which shows the two bindings took
        // different paths.
        QCOMPARE(t.db().sorgu(QStringLiteral("select count(*) as n from t where a = '' and b is null")).integer(
                     QStringLiteral("n")),
                 1);
        // The third field set to true marks TOPLAM as a value read back; METIN again goes in as a
        // null QString and TARIH as an invalid QVariant.
        const TProsedurSonuc s = t.db().prosedur(
            QStringLiteral("EXEC kv_test_echo @METIN = :METIN, @SAYI = :SAYI, @TARIH = :TARIH, @TOPLAM = :TOPLAM OUTPUT"),
            {{QStringLiteral("METIN"), QString()},
             {QStringLiteral("SAYI"), 1},
             {QStringLiteral("TARIH"), QVariant()},
             {QStringLiteral("TOPLAM"), 0, true}});
        // The procedure echoes its inputs as a row: METIN must come back as a non-null empty text
        // and TARIH as NULL.
        QVERIFY(!s.rows.value(0, QStringLiteral("METIN")).isNull());
        QCOMPARE(s.rows.value(0, QStringLiteral("METIN")).toString(), QString(""));
        QVERIFY(s.rows.value(0, QStringLiteral("TARIH")).isNull());
        // The row the procedure inserted into kv_test_iz also received '', not NULL.
        QCOMPARE(sayi(t.db(), QStringLiteral("kv_test_iz where metin = ''")), 1);
    }

    void datesReadBackAsWritten()
    {
        test::TTestVeritabani t;
        // Milliseconds are part of the value, so a round trip that dropped them would fail the
        // comparison.
        const QDateTime an(QDate(2026, 1, 15), QTime(10, 30, 5, 250));
        // Bound values are selected straight back, next to a date-only text written as a plain
        // literal.
        const TSonuc r = t.db().sorgu(QStringLiteral("select :an as an, :gun as gun, '2026-01-15' as metin"),
                                      {{QStringLiteral("an"), an}, {QStringLiteral("gun"), QDate(2026, 1, 15)}});
        QCOMPARE(r.dateTime(0, QStringLiteral("an")), an);
        // A QDate read through dateTime comes back at midnight, and so does the date-only text,
        // which dateTime parses.
        QCOMPARE(r.dateTime(0, QStringLiteral("gun")), QDateTime(QDate(2026, 1, 15), QTime(0, 0)));
        QCOMPARE(r.dateTime(0, QStringLiteral("metin")), QDateTime(QDate(2026, 1, 15), QTime(0, 0)));
    }

    void transactionRolledBackOnError()
    {
        test::TTestVeritabani t;
        t.db().calistir(QStringLiteral("create table t (kod text)"));
        // islem runs the lambda in a transaction; the second insert targets the missing table yok,
        // and the throw it causes must undo the first insert as well.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, t.db().islem([&] {
            t.db().calistir(QStringLiteral("insert into t values ('a')"));
            t.db().calistir(QStringLiteral("insert into yok values ('b')"));
        }));
        // Zero rows: the insert of 'a' was rolled back together with the failing statement.
        QCOMPARE(t.db().sorgu(QStringLiteral("select count(*) as n from t")).integer(QStringLiteral("n")), 0);
        // A failure that is not the database's rolls back too and keeps its type.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, t.db().islem([&] {
            t.db().calistir(QStringLiteral("insert into t values ('c')"));
            // A plain std::runtime_error thrown from the lambda must also end the transaction with
            // a rollback and reach the caller as that type.
            throw std::runtime_error("vazgeçildi");
        }));
        QCOMPARE(sayi(t.db(), QStringLiteral("t")), 0);
        // islemdeMi is false after both failures, so no transaction is left open to hold later
        // statements.
        QVERIFY(!t.db().islemdeMi());
    }

    void nestedTransactionIsASavepoint()
    {
        test::TTestVeritabani t;
        t.db().calistir(QStringLiteral("create table t (kod text)"));
        // Inserts one kod through a named parameter; each call joins whatever transaction is open
        // at that moment.
        auto ekle = [&](const char* kod) {
            t.db().calistir(QStringLiteral("insert into t values (:k)"), {{QStringLiteral("k"), QString::fromLatin1(kod)}});
        };
        t.db().islem([&] {
            ekle("a");
            try {
                // The inner islem, opened while the outer one runs, fails after inserting b;
                // catching the error here lets the outer transaction go on with only b undone.
                t.db().islem([&] {
                    ekle("b");
                    throw TVeritabaniHata(QStringLiteral("iç hata"));
                });
            } catch (const TVeritabaniHata&) {
            }
            // A nested islem that succeeds keeps its row as part of the outer transaction.
            t.db().islem([&] { ekle("c"); });
        });
        // The inner select orders kod before group_concat joins them without a separator, so a and
        // c give "ac" and a surviving b would show.
        QCOMPARE(t.db().sorgu(QStringLiteral("select group_concat(kod, '') as k from (select kod from t order by kod)"))
                     .text(QStringLiteral("k")),
                 QStringLiteral("ac"));
        // The outer failure takes the committed savepoint with it.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, t.db().islem([&] {
            // This inner islem completes before the outer statement fails.
            t.db().islem([&] { ekle("d"); });
            t.db().calistir(QStringLiteral("insert into yok values (1)"));
        }));
        // Still 2 rows, a and c: d went with the outer rollback.
        QCOMPARE(sayi(t.db(), QStringLiteral("t")), 2);
    }

    // Calls kv_test_echo by a bare name in another case, with parameter names in mixed case, and
    // reads outputs by yet another case (toplam for TOPLAM).
    void procedureReturnsRowsAndOutputs()
    {
        test::TTestVeritabani t;
        izTablosu(t.db());
        // Parameters whose third field is true are outputs; DOKUNULMAZ is one the procedure does
        // not write.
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
        // SONRAKI is one more than SAYI in every call in this file: 5 gives 6 here.
        QCOMPARE(s.rows.integer(QStringLiteral("sonraki")), 6);
        // The QDate argument is read back as text with a zero time added.
        QCOMPARE(s.rows.text(QStringLiteral("TARIH")), QStringLiteral("2026-01-15 00:00:00"));
        // The output replaces its 0.0 input: with SAYI 5 it reads 10.
        QCOMPARE(s.output(QStringLiteral("toplam")).toInt(), 10);
        // ETIKET comes back holding the METIN input, quote included.
        QCOMPARE(s.output(QStringLiteral("ETIKET")).toString(), QStringLiteral("x;a'b--"));
        QCOMPARE(s.output(QStringLiteral("DOKUNULMAZ")).toString(), QStringLiteral("aynı")); // not written: kept
        QCOMPARE(s.etkilenen, 1);
        // A parameter the procedure does not declare, YOK, is refused with TVeritabaniHata.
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
        // m and S match the placeholders :M and :s in any case, and the newline between arguments
        // is accepted; x with 2 gives x3.
        QCOMPARE(r.text(QStringLiteral("METIN")) + r.text(QStringLiteral("SONRAKI")), QStringLiteral("x3"));
        // Literal arguments, a dbo. prefix and an upper-case name reach the same procedure: L and
        // 7 give L8.
        r = t.db().sorgu(QStringLiteral("exec dbo.KV_TEST_ECHO 'L', 7"));
        QCOMPARE(r.text(QStringLiteral("METIN")) + r.text(QStringLiteral("SONRAKI")), QStringLiteral("L8"));
        // Through calistir the same kind of text yields the count 1 instead of rows.
        QCOMPARE(t.db().calistir(QStringLiteral("EXEC kv_test_echo 'y', 1")), 1);
        // Three calls above, three rows in kv_test_iz.
        QCOMPARE(sayi(t.db(), QStringLiteral("kv_test_iz")), 3);
    }

    void failingProcedureLeavesNothingBehind()
    {
        test::TTestVeritabani t;
        izTablosu(t.db());
        // A second argument of -1 makes kv_test_echo throw, as this check requires; with no
        // transaction open, its insert must still not stay.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, t.db().calistir(QStringLiteral("EXEC kv_test_echo 'a', -1")));
        QCOMPARE(sayi(t.db(), QStringLiteral("kv_test_iz")), 0);
        // The failed call left no transaction open behind it.
        QVERIFY(!t.db().islemdeMi());
        // Inside a transaction only the procedure's own work is undone.
        t.db().islem([&] {
            // Written before the failing call, this row must survive it.
            t.db().calistir(QStringLiteral("insert into kv_test_iz values ('once')"));
            try {
                // The error is swallowed so the outer transaction continues; only b is undone.
                t.db().calistir(QStringLiteral("EXEC kv_test_echo 'b', -1"));
            } catch (const TVeritabaniHata&) {
            }
            t.db().calistir(QStringLiteral("EXEC kv_test_echo 'c', 1"));
        });
        // The expected "once,c" holds no b, and c was written after the failure.
        QCOMPARE(t.db().sorgu(QStringLiteral("select group_concat(metin, ',') as m from kv_test_iz"))
                     .text(QStringLiteral("m")),
                 QStringLiteral("once,c"));
    }

    // Procedure statements are kept prepared on the connection: each call binds its own values
    // (a missing one is NULL, not the last call's), a table made again is seen, and a connection
    // opened again prepares afresh.
    void keptStatementsFollowTheConnection()
    {
        test::TTestVeritabani t;
        izTablosu(t.db());
        // Runs the named EXEC through sorgu and returns METIN and SONRAKI joined by a slash, e.g.
        // a and 1 give "a/2".
        auto yanki = [&](const TParams& p) {
            const TSonuc r = t.db().sorgu(QStringLiteral("EXEC kv_test_echo @METIN = :M, @SAYI = :S"), p);
            return r.text(QStringLiteral("METIN")) + QLatin1Char('/') + r.text(QStringLiteral("SONRAKI"));
        };
        QCOMPARE(yanki({{QStringLiteral("M"), QStringLiteral("a")}, {QStringLiteral("S"), 1}}), QStringLiteral("a/2"));
        // S is left out; SONRAKI reads back empty, so SAYI was not taken from the call before,
        // where it was 1.
        QCOMPARE(t.db().sorgu(QStringLiteral("EXEC kv_test_echo @METIN = :M"), {{QStringLiteral("M"), QStringLiteral("b")}})
                     .text(QStringLiteral("SONRAKI")),
                 QString());
        // Dropping and making kv_test_iz again with an extra column checks that a statement kept
        // from earlier calls writes into the new table.
        t.db().calistir(QStringLiteral("drop table kv_test_iz"));
        t.db().calistir(QStringLiteral("create table kv_test_iz (sira integer primary key, metin text)"));
        QCOMPARE(yanki({{QStringLiteral("M"), QStringLiteral("c")}, {QStringLiteral("S"), 2}}), QStringLiteral("c/3"));
        // ac opens the connection again, after which the procedure's statements are prepared
        // afresh.
        t.db().ac();
        QCOMPARE(yanki({{QStringLiteral("M"), QStringLiteral("d")}, {QStringLiteral("S"), 3}}), QStringLiteral("d/4"));
        // Only c and d are listed because the drop removed the rows of a and b.
        QCOMPARE(t.db().sorgu(QStringLiteral("select group_concat(metin, ',') as m from kv_test_iz")).text(QStringLiteral("m")),
                 QStringLiteral("c,d"));
    }

    // Procedure statements are bound and read without the driver's row cache: each value must
    // still go in and come back as the driver does it (type, NULL, a null text bound as NULL,
    // an empty text that is not NULL, bytes, Turkish text).
    void procedureRowsReadLikeAPlainQuery()
    {
        test::TTestVeritabani t;
        // Texts repeat down a column (the reader shares equal ones), some only nearly.
        const QString secim = QStringLiteral(
            "SELECT column1 AS d, column2 AS m, :A AS a, :B AS bos, :C AS metin FROM (VALUES "
            "(7, 'ab'), (2.5, 'ab'), (3.0, ''), ('ağaç İı', ''), ('ağaç İı', 'aB'), (NULL, 'ab'), (x'00ff', NULL), "
            "('', 'ab'), ('', 'ağ'), (-1, 'ağ'))");
        // The same select run as a plain QSqlQuery gives the reference rows; :B is bound NULL and
        // :C a null QString.
        QSqlQuery q(t.db().database());
        QVERIFY(q.prepare(secim));
        q.bindValue(QStringLiteral(":A"), 5);
        q.bindValue(QStringLiteral(":B"), QVariant());
        q.bindValue(QStringLiteral(":C"), QString());
        QVERIFY(q.exec());
        // satirlariOku turns the executed query into a TSonuc to compare against.
        const TSonuc duz = satirlariOku(q, secim);
        // coz reads the "-- params:" line as the parameter list A, B, C and the rest as the body.
        const TProsedurTanimi tanim = TProsedurMotoru::coz(QStringLiteral("kv_x"), QStringLiteral("-- params: A, B, C\n") + secim);
        // B is not passed, so it must come out NULL like the plain query's explicit NULL; C is a
        // null QString, as the plain query bound it.
        const TSonuc r = TProsedurMotoru::calistir(t.db().database(), tanim,
                                                   {{QStringLiteral("A"), 5}, {QStringLiteral("C"), QString()}}, {}, false)
                             .rows;
        QCOMPARE(r.columns(), duz.columns());
        // Ten rows, one for each tuple of the VALUES list.
        QCOMPARE(r.rowCount(), 10);
        QCOMPARE(r.rowCount(), duz.rowCount());
        for (int s = 0; s < r.rowCount(); ++s)
            for (int c = 0; c < r.columns().size(); ++c) {
                const QVariant a = r.rowValues(s).at(c), b = duz.rowValues(s).at(c);
                // Each cell must match in meta type, nullness and value; the meta type check
                // catches a cell with an equal value but another type than the driver gives. The
                // message names row and column.
                QVERIFY2(a.metaType() == b.metaType() && a.isNull() == b.isNull() && a == b,
                         qPrintable(QStringLiteral("row %1, %2").arg(s).arg(r.columns().at(c))));
            }
    }

    // A body that makes and fills only temporary objects takes no write lock; an index of a
    // temporary table names its schema.
    void temporaryObjectsAreNotWrites()
    {
        // Returns only the yazar flag that coz sets for a body with the one parameter A.
        const auto yazar = [](const char* govde) {
            return TProsedurMotoru::coz(QStringLiteral("kv_x"), QStringLiteral("-- params: A\n") + QString::fromLatin1(govde))
                .yazar;
        };
        // Every statement touches only temporary objects, with indexes named through temp., so the
        // flag must stay false.
        QVERIFY(!yazar("CREATE TEMP TABLE IF NOT EXISTS kv_t (a);\n"
                       "CREATE INDEX IF NOT EXISTS temp.kv_t_a ON kv_t (a);\n"
                       "CREATE UNIQUE INDEX temp.kv_t_b ON kv_t (a);\n"
                       "INSERT INTO temp.kv_t VALUES (:A);\n"
                       "SELECT a FROM temp.kv_t"));
        // An index on an ordinary table counts as a write.
        QVERIFY(yazar("CREATE INDEX IF NOT EXISTS kv_i ON kv_test_iz (metin)"));
        // A CREATE TABLE without TEMP is a write even when its rows come from a SELECT.
        QVERIFY(yazar("CREATE TABLE kv_t AS SELECT :A AS a"));
    }

    void preparingAProcedureCall_data()
    {
        QTest::addColumn<QString>("sql");
        // tabloVar says whether kv_test_iz is made first, gecerli whether hazirla must succeed.
        QTest::addColumn<bool>("tabloVar");
        QTest::addColumn<bool>("gecerli");
        QTest::newRow("declared") << QStringLiteral("EXEC kv_test_echo :A,:B,:C") << true << true;
        // Fewer arguments than the procedure declares pass, and the name matches in any case.
        QTest::newRow("fewer arguments") << QStringLiteral("EXEC KV_TEST_ECHO :A") << true << true;
        // Seven positional arguments are more than kv_test_echo takes.
        QTest::newRow("too many") << QStringLiteral("EXEC kv_test_echo :A,:B,:C,:D,:E,:F,:G") << true << false;
        QTest::newRow("unknown procedure") << QStringLiteral("EXEC ap_Yok :A") << true << false;
        QTest::newRow("unknown named argument") << QStringLiteral("EXEC kv_test_echo @YOK = :A") << true << false;
        // Same call text as "fewer arguments", but without kv_test_iz the procedure's body cannot
        // be prepared.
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
            // hazirla only prepares; a TVeritabaniHata means the call was judged invalid.
            t.db().hazirla(sql);
        } catch (const TVeritabaniHata&) {
            hata = true;
        }
        QCOMPARE(!hata, gecerli);
        if (tabloVar) // preparing changed nothing
            QCOMPARE(sayi(t.db(), QStringLiteral("kv_test_iz")), 0);
    }

    // Arguments go to the procedure by name: neither the order of the call's text nor the
    // order of the values changes what the procedure receives.
    void namedCallIgnoresArgumentOrder()
    {
        test::TTestVeritabani t;
        izTablosu(t.db());
        // TOPLAM is the only parameter marked as read back.
        const QList<TProsedurParam> degerler{{QStringLiteral("METIN"), QStringLiteral("a")},
                                             {QStringLiteral("SAYI"), 5},
                                             {QStringLiteral("TOPLAM"), 0.0, true}};
        // The same values in reverse order.
        const QList<TProsedurParam> ters(degerler.rbegin(), degerler.rend());
        // Two call texts times two value orders give four calls that must all produce the same row
        // and output.
        for (const char* cagri : {"EXEC kv_test_echo @METIN=:METIN,@SAYI=:SAYI,@TOPLAM=:TOPLAM OUTPUT",
                                  "EXEC kv_test_echo @SAYI=:SAYI,@TOPLAM=:TOPLAM OUTPUT,@METIN=:METIN"}) {
            for (const auto& p : {degerler, ters}) {
                const TProsedurSonuc s = t.db().prosedur(QString::fromLatin1(cagri), p);
                QCOMPARE(s.rows.text(QStringLiteral("METIN")), QStringLiteral("a"));
                // In all four calls SAYI 5 reaches the procedure as SAYI, so SONRAKI is 6 and
                // TOPLAM 10.
                QCOMPARE(s.rows.integer(QStringLiteral("SONRAKI")), 6);
                QCOMPARE(s.output(QStringLiteral("TOPLAM")).toInt(), 10);
                QVERIFY(!s.outputs.contains(QStringLiteral("ETIKET"))); // not asked for
            }
        }
    }

    void outputsMustBeMarkedInTheCall()
    {
        test::TTestVeritabani t;
        izTablosu(t.db());
        // Read back, but the text passes it as an input: the server would return nothing.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata,
                                 t.db().prosedur(QStringLiteral("EXEC kv_test_echo @METIN=:METIN,@TOPLAM=:TOPLAM"),
                                                 {{QStringLiteral("METIN"), QStringLiteral("a")},
                                                  {QStringLiteral("TOPLAM"), 0.0, true}}));
        // OUTPUT on a parameter the procedure does not declare so.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata,
                                 t.db().prosedur(QStringLiteral("EXEC kv_test_echo @METIN=:METIN OUTPUT"),
                                                 {{QStringLiteral("METIN"), QStringLiteral("a")}}));
        // Both calls were refused before the body ran, so kv_test_iz stays empty.
        QCOMPARE(sayi(t.db(), QStringLiteral("kv_test_iz")), 0);
    }

    // A body that runs another procedure's body with its own values, keeping its rows.
    void bodyCallsAnotherProcedure()
    {
        test::TTestVeritabani t;
        izTablosu(t.db());
        // Head shared by every body here: the parameter list A, B, then a temporary table filled
        // from kv_test_echo's rows.
        const QString basi = QStringLiteral("-- params: A, B\nCREATE TEMP TABLE kv_t AS EXEC kv_test_echo ");
        // The callee's parameters are fed from the caller's: B goes to SAYI and A to both METIN
        // and TARIH.
        const TProsedurTanimi tanim = TProsedurMotoru::coz(
            QStringLiteral("kv_x"), basi + QStringLiteral("@SAYI = :B, @METIN = :A, @TARIH = :A;\n"
                                                          "SELECT METIN || '/' || SONRAKI AS SONUC FROM temp.kv_t"));
        QVERIFY(tanim.yazar); // the callee's insert counts as the caller's
        // B = 2 reaches the callee as SAYI, so SONRAKI is 3 and the caller's select returns q/3.
        const TProsedurSonuc s = TProsedurMotoru::calistir(
            t.db().database(), tanim, {{QStringLiteral("A"), QStringLiteral("q")}, {QStringLiteral("B"), 2}}, {}, false);
        QCOMPARE(s.rows.text(QStringLiteral("SONUC")), QStringLiteral("q/3"));
        // The callee's insert into kv_test_iz ran once.
        QCOMPARE(sayi(t.db(), QStringLiteral("kv_test_iz")), 1);

        // coz must reject each of these argument lists while parsing the body, before anything
        // runs.
        for (const char* hatali : {"@METIN = 'sabit', @SAYI = :B, @TARIH = :A", // only the caller's parameters
                                   "@YOK = :A, @SAYI = :B, @TARIH = :A",        // unknown in the callee
                                   "@METIN = :Z, @SAYI = :B, @TARIH = :A",      // unknown in the caller
                                   "@METIN = :A, @SAYI = :B"})                  // the callee uses :TARIH
            QVERIFY_THROWS_EXCEPTION(TVeritabaniHata,
                                     TProsedurMotoru::coz(QStringLiteral("kv_x"), basi + QString::fromLatin1(hatali)));
    }

    // The SQL Server form of a call: named arguments bound in the batch's own order, OUTPUT
    // values read back by the batch's last SELECT.
    void sqlServerBatch()
    {
        // Named arguments appear out of order, with lower-case :a, an OUTPUT argument, a text
        // literal and NULL.
        const QString sql = QStringLiteral("EXEC dbo.ap_X @B=:B, @A=:a, @T=:T OUTPUT, @L='lit', @N=NULL");
        // Value names differ in case from the placeholders: A, b and t match :a, :B and :T.
        const TParams degerler{{QStringLiteral("A"), 1}, {QStringLiteral("b"), QStringLiteral("x")},
                               {QStringLiteral("t"), 0.0}};
        // execCagrisi parses the EXEC text, and cagri turns it into one batch text plus positional
        // values.
        const TSqlServerCagrisi c = TSqlServerMotoru::cagri(*TSqlDialect::execCagrisi(sql), &degerler, sql);
        // Trace: the OUTPUT argument becomes a declared variable set from its value 0.0, hence
        // float and the first ?; the EXEC keeps the text's argument order, drops dbo. and brackets
        // the name; the literal and NULL also become ?; the closing SELECT returns the variable
        // under the argument's name.
        QCOMPARE(c.metin, QStringLiteral("DECLARE @kv_cikti1 float = ?;\n"
                                         "EXEC [ap_X] @B = ?, @A = ?, @T = @kv_cikti1 OUTPUT, @L = ?, @N = ?;\n"
                                         "SELECT @kv_cikti1 AS [T]"));
        // Values follow the order of the ? marks: 0.0 for the DECLARE, then x for @B, 1 for @A,
        // the literal and the NULL.
        QCOMPARE(c.degerler, (QVariantList{0.0, QStringLiteral("x"), 1, QStringLiteral("lit"), QVariant()}));
        // ciktilar names the one column the closing SELECT returns.
        QCOMPARE(c.ciktilar, QStringList{QStringLiteral("T")});

        const QString yalin = QStringLiteral("EXEC ap_Y @A=:A");
        // Without OUTPUT arguments the batch has no DECLARE and no closing SELECT.
        QCOMPARE(TSqlServerMotoru::cagri(*TSqlDialect::execCagrisi(yalin), &degerler, yalin).metin,
                 QStringLiteral("EXEC [ap_Y] @A = ?"));
        const QString eksik = QStringLiteral("EXEC ap_Y @A=:YOK");
        // :YOK has no value in degerler, so building the batch throws.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, TSqlServerMotoru::cagri(*TSqlDialect::execCagrisi(eksik), &degerler, eksik));
        // An OUTPUT argument given by position, with no @name, is refused.
        const QString sirayla = QStringLiteral("EXEC ap_Y :T OUTPUT");
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata,
                                 TSqlServerMotoru::cagri(*TSqlDialect::execCagrisi(sirayla), &degerler, sirayla));
    }

    void twoConnectionsWriteConcurrently()
    {
        test::TTestVeritabani t;
        t.db().calistir(QStringLiteral("create table sayac (yazan integer, n integer)"));
        // Each of the two writers runs kTur transactions.
        constexpr int kTur = 150;
        // Counted atomically since both threads may fail; only the one that raises it from 0
        // writes its message into ilkHata.
        std::atomic<int> hatalar{0};
        QString ilkHata;
        auto yazar = [&](int no) {
            try {
                // Each thread opens its own TSirketBaglanti under a unique name on the same file,
                // since a Qt SQL connection is used in the thread that made it.
                TSirketBaglanti db(QStringLiteral("eszamanli_%1").arg(no));
                TBaglantiAyari a;
                a.dosya = t.dosya();
                db.setAyar(a);
                db.ac();
                for (int i = 0; i < kTur; ++i) {
                    // Read, then write in the same transaction: the lock upgrade that deadlocks
                    // two deferred transactions.
                    db.islem([&] {
                        // n is the number of rows this transaction sees; it is stored next to the
                        // writer's number.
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
        // Both threads are joined before hatalar and ilkHata are read.
        a.join();
        b.join();
        QVERIFY2(hatalar == 0, qPrintable(ilkHata));
        // 150 transactions per thread give 300 rows.
        QCOMPARE(sayi(t.db(), QStringLiteral("sayac")), 2 * kTur);
        // Every transaction saw all earlier ones: the counts are 0 .. 2N-1 without repeats.
        QCOMPARE(t.db().sorgu(QStringLiteral("select count(distinct n) as n from sayac")).integer(QStringLiteral("n")),
                 2 * kTur);
    }
};

// Generates main with a QCoreApplication; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TstSirketBaglanti)
#include "tst_sirketbaglanti.moc"
