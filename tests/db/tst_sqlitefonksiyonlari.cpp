// The functions, LIKE and collation registered on every embedded-engine connection.
#include "TestSupport.h"

#include <QtTest>
#include <memory>

using namespace kv;

class TstSqliteFonksiyonlari : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::TTestVeritabani> m_t;

private slots:
    // All expression rows run against this single database, so each check depends only on the
    // functions and collation registered on the connection.
    void initTestCase() { m_t = std::make_unique<test::TTestVeritabani>(100); }

    void expressions_data()
    {
        QTest::addColumn<QString>("ifade");
        QTest::addColumn<QString>("beklenen");
        auto satir = [](const char* ad, const char* ifade, const char* beklenen) {
            QTest::newRow(ad) << QString::fromUtf8(ifade) << QString::fromUtf8(beklenen);
        };
        satir("upper i dotted", "TR_UPPER('istanbul ılık')", "İSTANBUL ILIK");
        satir("lower I dotless", "TR_LOWER('IŞIK İĞNE')", "ışık iğne");
        // Folding drops Turkish diacritics and uppercases, so ş, ğ, ç, ö, ü and both i forms
        // become plain ASCII letters.
        satir("fold", "TR_FOLD('Işık iğne Çözüm şüphe İÖÜĞ')", "ISIK IGNE COZUM SUPHE IOUG");
        // Only letters and digits remain, uppercased and folded: 'ab-12.3/4 x ç' becomes AB1234XC.
        satir("part number", "KV_PARCANO('ab-12.3/4 x ç')", "AB1234XC");
        satir("null stays null", "ifnull(TR_UPPER(NULL), 'null')", "null");
        // The stored password digest, for the schema upgrade of older lock passwords.
        satir("password digest", "KV_SIFRE_OZET('1234')", "817DBB620833CA83C7E023DD08E9D302");
        satir("password digest of the code page's bytes", "KV_SIFRE_OZET('Çağrı')", "0C52B24BDD351B4DE92532D7355520B9");
        satir("password digest of null", "ifnull(KV_SIFRE_OZET(NULL), 'null')", "null");
        // The name-index query: words as prefixes; a part number's short last part whole.
        satir("name words", "KV_AD_IFADESI('yağ fi', '')", "metin : \"YAG\"* AND metin : \"FI\"*");
        satir("part number, short last part", "KV_AD_IFADESI('C-55/3', NULL)", "metin : \"C-55/3\"");
        satir("part number, long last part", "KV_AD_IFADESI('c-55/300-', '')", "metin : \"C-55/300-\"*");
        // A double quote inside a word is doubled, and the brand becomes a separate whole-value
        // arac term.
        satir("vehicle brand, quotes", "KV_AD_IFADESI('fren \"x', 'Mercedes-Benz')",
              "metin : \"FREN\"* AND metin : \"\"\"X\"* AND arac : \"MERCEDES-BENZ\"");
        // When there is no word left, the result is null even though a brand is given.
        satir("no word", "ifnull(KV_AD_IFADESI(' - / ', 'FIAT'), 'null')", "null");

        satir("like i and İ", "'İSTANBUL' LIKE 'istan%'", "1");
        satir("like ı and I", "'ışık lambası' LIKE '%IŞIK%'", "1");
        satir("like ş folds", "'ŞİŞLİ' LIKE 'sisli'", "1");
        satir("like underscore", "'abc' LIKE 'a_c'", "1");
        satir("like underscore needs a char", "'ab' LIKE 'a_b'", "0");
        satir("like whole value", "'abc' LIKE 'ab'", "0");
        satir("like escape percent", "'10%' LIKE '10!%' ESCAPE '!'", "1");
        satir("like escaped percent is literal", "'100' LIKE '10!%' ESCAPE '!'", "0");
        // The first X leads to a dead end, so the match has to retry from the second X before it
        // can reach the final c.
        satir("like backtracking", "'aXbXc' LIKE '%X%c'", "1");
        satir("not like", "'a' NOT LIKE 'B'", "1");
        satir("like null", "ifnull(NULL LIKE 'a', 'null')", "null");

        // Items are quoted and comma-separated; the value is trimmed and compared without case,
        // and an item has to match whole.
        satir("list hit after trim and case", "KV_LISTEDE('''A1'', ''B 2''', ' b 2 ')", "1");
        satir("list miss on part", "KV_LISTEDE('''A1'',''B 2''', 'B')", "0");
        satir("list quote inside item", "KV_LISTEDE('''O''''Brien'',''X''', 'O''Brien')", "1");
        satir("list is data not sql", "KV_LISTEDE('''A1'') OR 1=1 --', 'ZZ')", "0");
        satir("list null value", "KV_LISTEDE('''A1''', NULL)", "0");
        // Surrounding spaces and parentheses are allowed, so both lookups hit and the sum is 2.
        satir("list in parentheses", "KV_LISTEDE(' (''A1'',''B 2'')', 'A1') + KV_LISTEDE(' (''A1'',''B 2'')', 'B 2')", "2");

        satir("add texts", "KV_ADD('a', 'b')", "ab");
        satir("add numbers", "KV_ADD(1, 2.5)", "3.5");
        satir("add number text", "KV_ADD('5', 1)", "6");
        satir("add empty text counts as 0", "KV_ADD(' ', 4)", "4");
        satir("add days to date", "KV_ADD('2026-01-31', 1)", "2026-02-01 00:00:00");
        // A number added to a date counts days in either operand order: 1.5 days is 36 hours, so
        // 06:00 on 01-31 becomes 18:00 on 02-01.
        satir("add part day", "KV_ADD(1.5, '2026-01-31 06:00:00')", "2026-02-01 18:00:00");
        // Two dates subtract to days: from 02-27 12:00 to 03-01 00:00 is 1.5 days.
        satir("subtract dates", "KV_SUB('2026-03-01', '2026-02-27 12:00')", "1.5");
        satir("add null", "ifnull(KV_ADD(NULL, 'a'), 'null')", "null");

        // 2026-01-03 is a Saturday and 2026-01-04 a Sunday, so one week boundary is crossed.
        satir("datediff week", "KV_DATEDIFF('wk', '2026-01-03', '2026-01-04')", "1");
        satir("datediff hour", "KV_DATEDIFF('hh', '2026-01-01 10:59', '2026-01-01 11:01')", "1");
        // A leap day plus one year clamps to February 28.
        satir("dateadd year leap", "KV_DATEADD('yy', 1, '2024-02-29')", "2025-02-28 00:00:00");
        satir("day zero is 1900", "KV_DATEADD('dd', 0, 0)", "1900-01-01 00:00:00");
        satir("weekday sunday first", "KV_DATEPART('dw', '2026-12-13')", "1");
        satir("convert decimal", "KV_CONVERT('decimal(18,2)', 2.345)", "2.35");
        satir("convert style 103", "KV_CONVERT('datetime', '31/12/2026', 103)", "2026-12-31 00:00:00");
        satir("concat skips null", "CONCAT('a', NULL, 1)", "a1");

        satir("collation equal", "'ışık ' = 'IŞIK' COLLATE TR_CI", "1");
        // i and ı stay distinct, so 'kirli' does not equal 'KIRLI', whose uppercase letters are
        // dotless.
        satir("collation keeps i and ı apart", "'kirli' = 'KIRLI' COLLATE TR_CI", "0");
        // Case is ignored while Turkish letter order is kept: b, C, ç, d, ı, i.
        satir("collation turkish order",
              "(select group_concat(x, '') from (select column1 as x from (values ('d'),('ç'),('C'),('b'),('ı'),('i')) "
              "order by x COLLATE TR_CI))",
              "bCçdıi");
        // Digits and signs sort ahead of letters, and é sorts after b rather than being folded to
        // e.
        satir("collation signs and digits before letters",
              "(select group_concat(x, ',') from (select column1 as x from (values ('b'),('_a'),('10'),('A'),('é')) "
              "order by x COLLATE TR_CI))",
              "10,_a,A,b,é");
    }

    void expressions()
    {
        QFETCH(QString, ifade);
        QFETCH(QString, beklenen);
        try {
            // Each expression is wrapped as select … as x, so functions, LIKE and COLLATE are
            // checked exactly as a query would use them.
            const TSonuc r = m_t->db().sorgu(QStringLiteral("select ") + ifade + QStringLiteral(" as x"));
            QCOMPARE(r.text(QStringLiteral("x")), beklenen);
        } catch (const TVeritabaniHata& e) {
            QFAIL(qPrintable(e.message()));
        }
    }

    void errorsReachTheCaller_data()
    {
        QTest::addColumn<QString>("ifade");
        QTest::newRow("text plus number") << QStringLiteral("KV_ADD('abc', 1)");
        QTest::newRow("bad date") << QStringLiteral("KV_DATEADD('dd', 1, '31.12.2026')");
        QTest::newRow("bad date part") << QStringLiteral("KV_DATEDIFF('fortnight', '2026-01-01', '2026-01-02')");
        QTest::newRow("negative right") << QStringLiteral("KV_RIGHT('abc', -1)");
        // An escape has to be a single character; two characters raise an error.
        QTest::newRow("escape of two chars") << QStringLiteral("'a' LIKE 'a' ESCAPE '!!'");
    }

    void errorsReachTheCaller()
    {
        QFETCH(QString, ifade);
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, m_t->db().sorgu(QStringLiteral("select ") + ifade));
    }
};

QTEST_GUILESS_MAIN(TstSqliteFonksiyonlari)
#include "tst_sqlitefonksiyonlari.moc"
