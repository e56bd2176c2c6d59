// T-SQL texts run unchanged on the embedded engine: each case runs the statement and
// compares the rows it returns, never the rewritten text.
#include "TestSupport.h"
#include "db/sqlite/SqlDialect.h"
#include "db/sqlite/SqlTokenizer.h"

#include <QtTest>
#include <memory>

using namespace kv;

namespace {

// Builds a row-order-sensitive fingerprint of a result: each row's cells are taken in r.columns()
// order and joined with '|', and rows are joined with ';', so two columns over two rows give
// "a|b;c|d" and an empty result gives an empty string.
QString satirlar(const TSonuc& r)
{
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) {
        QStringList hucre;
        for (const QString& c : r.columns())
            hucre << r.text(i, c);
        out << hucre.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char(';'));
}

} // namespace

class TstSqlDialect : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::TTestVeritabani> m_t;
    // Valid only after initTestCase has created m_t; every test slot reaches the shared database
    // through this accessor.
    TSirketBaglanti& db() { return m_t->db(); }

private slots:
    void initTestCase()
    {
        // One database serves every slot in this class, so rows and tables created here or in
        // later slots stay visible to the slots that follow.
        m_t = std::make_unique<test::TTestVeritabani>(100);
        db().calistir(QStringLiteral("create table d_urun (kod text, ad text, fiyat real, adet integer, "
                                     "tarih text, bitis text, ilce text, il text, dosya text)"));
        // Three rows cover each case the expectations rely on: C3 has a null ilce, B2 has adet 0
        // and a bitis far in the future, and A1 has a fractional fiyat.
        const char* veri[][9] = {
            {"A1", "Fren Balatası", "10.5", "3", "2026-01-01 00:00:00", "2026-01-01 00:00:00", "Kadıköy", "İstanbul", "resim.jpg"},
            {"B2", "IŞIK Ampulü", "4", "0", "2026-01-15 10:30:00", "2099-01-01 00:00:00", "Çankaya", "Ankara", "kat.pdf"},
            {"C3", "ışık anahtarı", "7.25", "12", "2025-12-31 23:59:59", "2020-01-01 00:00:00", nullptr, "İzmir", "a.png"},
        };
        for (const auto& r : veri) {
            TParams p;
            const char* adlar[] = {"kod", "ad", "fiyat", "adet", "tarih", "bitis", "ilce", "il", "dosya"};
            for (int i = 0; i < 9; ++i)
                p.append({QString::fromLatin1(adlar[i]), r[i] ? QVariant(QString::fromUtf8(r[i])) : QVariant()});
            db().calistir(QStringLiteral("insert into d_urun values (:kod, :ad, :fiyat, :adet, :tarih, :bitis, "
                                         ":ilce, :il, :dosya)"),
                          p);
        }
    }

    void tsqlRunsOnEmbeddedEngine_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("beklenen");
        auto satir = [](const char* ad, const char* sql, const char* beklenen) {
            QTest::newRow(ad) << QString::fromUtf8(sql) << QString::fromUtf8(beklenen);
        };
        // TOP 2 with ORDER BY kod keeps the first two codes, A1 and B2.
        satir("top n", "select TOP 2 kod from d_urun order by kod", "A1;B2");
        // DISTINCT and a parenthesised TOP combine; descending by il puts İzmir ahead of İstanbul
        // and Ankara.
        satir("top (n) distinct", "SELECT DISTINCT TOP (1) il from d_urun order by il desc", "İzmir");
        // The inner TOP picks the highest fiyat (A1, 10.5), so the outer IN filter leaves only A1.
        satir("top in nested select",
              "select kod from d_urun where kod in (select TOP 1 kod from d_urun order by fiyat desc) order by kod", "A1");
        // Each TOP is limited to its own SELECT: the outer one keeps A1, and the scalar subquery
        // sorted descending yields C3.
        satir("top in both selects",
              "select TOP 1 kod, (select top 1 kod from d_urun x order by x.kod desc) as son from d_urun order by kod",
              "A1|C3");
        // A dbo. prefix and a WITH (NOLOCK) hint are both accepted; A1 (3) and C3 (12) have adet >
        // 0, so the count is 2.
        satir("nolock and dbo", "select count(*) as n from dbo.d_urun WITH (NOLOCK) where dbo.d_urun.adet > 0", "2");
        satir("old hint form", "select count(*) as n from d_urun (NOLOCK)", "3");
        satir("brackets", "select [kod] as [Ürün Kodu] from [dbo].[d_urun] where [kod]='A1'", "A1");
        satir("isnull", "select ISNULL(ilce,'-') as x from d_urun order by kod", "Kadıköy;Çankaya;-");
        satir("isnull in condition", "SELECT il FROM d_urun where ISNULL(ilce,'')<>'' GROUP BY il order by il",
              "Ankara;İstanbul");
        satir("string plus", "select ILCE+' '+IL as ILILCE from d_urun where kod='A1'", "Kadıköy İstanbul");
        // C3's ilce is null, so the whole concatenation is null and the row renders as empty text.
        satir("string plus null", "select ILCE+' '+IL as ILILCE from d_urun where kod='C3'", "");
        // A1 has fiyat 10.5 and adet 3, so 10.5 + 3*2 = 16.5 and (10.5 + 3)*2 = 27, which shows
        // that * binds tighter than +.
        satir("number precedence", "select fiyat + adet * 2 as x, (fiyat + adet) * 2 as y from d_urun where kod='A1'",
              "16.5|27");
        // Left association: (10-2)-3 = 5 and 6+20-1 = 25; plain text literals joined with +
        // concatenate.
        satir("left associative", "select 10 - 2 - 3 as a, 'a' + 'b' + 'c' as b, 2 * 3 + 4 * 5 - 1 as c", "5|abc|25");
        // B2's fiyat is 4, so -4 + 1 = -3, and the double negation - -2 gives 2.
        satir("unary minus", "select -fiyat + 1 as x, - -2 as y from d_urun where kod='B2'", "-3|2");
        satir("literal with plus, top, quotes, dashes",
              "select 'a+b TOP 1 -- '' /* x' + kod as x from d_urun where kod='A1'", "a+b TOP 1 -- ' /* xA1");
        satir("unicode literal", "select N'Şişli' + N'''' as x", "Şişli'");
        // A comment's contents, including a stray apostrophe, TOP and an open quote, must not
        // disturb how the following code is read.
        satir("comments", "select kod -- it's a comment + 1\nfrom d_urun /* top 1 'x */ where kod = 'B2'", "B2");
        // B2 has adet 0, so its CASE gives 'yok', and the trailing + '!' applies to the whole CASE
        // result.
        satir("plus inside case", "select CASE WHEN adet > 0 THEN 'var: ' + kod ELSE 'yok' END + '!' as x from d_urun "
                                   "order by kod",
              "var: A1!;yok!;var: C3!");
        satir("plus in function argument", "select UPPER(kod + 'x') as x from d_urun where kod='A1'", "A1X");
        satir("alias without as", "select ILCE+'/'+IL ILILCE from d_urun where kod='B2'", "Çankaya/Ankara");
        // With a date, + and - count whole days: A1's bitis plus 1 and its tarih minus 1 move
        // across a month and a year boundary.
        satir("date plus days", "select bitis + 1 as x, tarih - 1 as y from d_urun where kod='A1'",
              "2026-01-02 00:00:00|2025-12-31 00:00:00");
        // A1's and C3's bitis plus one day fall before A1's tarih, so B2, whose bitis is far in
        // the future, is the only row expected.
        satir("date plus days compared with now",
              "select TOP 1 kod from d_urun WITH (NOLOCK) where tarih <= GETDATE() AND bitis + 1>= GETDATE() order by kod",
              "B2");
        // Only the count is checked, because NEWID ordering is random while TOP 2 still has to
        // limit the rows to two.
        satir("random order", "select count(*) as n from (select TOP 2 kod from d_urun order by NEWID())", "2");
        satir("getdate", "select case when GETDATE() > '2020-01-01' and GETDATE() < '2200-01-01' then 1 else 0 end as x",
              "1");
        // Adding a month to a 31st clamps to the last day of the next month (2024-02-29), and n
        // counts minutes, so -5 goes back across midnight.
        satir("dateadd", "select DATEADD(dd, 5, tarih) as a, DATEADD(month, 1, '2024-01-31') as b, "
                         "DATEADD(n, -5, '2024-01-01 00:00:00') as c from d_urun where kod='A1'",
              "2026-01-06 00:00:00|2024-02-29 00:00:00|2023-12-31 23:55:00");
        // DATEDIFF counts boundaries crossed, not elapsed time: 2 hours across midnight gives 1
        // day, a 1-day step gives 1 month, and C3's 2025 to 2027 gives 2 years.
        satir("datediff", "select DATEDIFF(day, '2024-01-01 23:00', '2024-01-02 01:00') as a, "
                          "DATEDIFF(month, '2024-01-31', '2024-02-01') as b, DATEDIFF(yy, tarih, '2027-06-01') as c "
                          "from d_urun where kod='C3'",
              "1|1|2");
        // DATEDIFF from day 0 followed by DATEADD back onto day 0 drops the time of day, so B2's
        // 10:30 becomes midnight and falls within the BETWEEN.
        satir("date truncated to day", "select kod from d_urun where DATEADD(DD, 0, DATEDIFF(DD, 0, tarih)) BETWEEN "
                                       "'2026-01-15 00:00:00' AND '2026-01-15 00:00:00'",
              "B2");
        satir("year month day datepart", "select YEAR(tarih) as y, MONTH(tarih) as m, DAY(tarih) as d, "
                                         "DATEPART(hh, tarih) as h from d_urun where kod='B2'",
              "2026|1|15|10");
        satir("right upper", "SELECT UPPER(RIGHT(dosya,3)) AS UZANTI FROM d_urun  WHERE kod='A1'", "JPG");
        // LEFT is read as a function where it is called and as a join keyword before JOIN; no
        // other code starts with 'A', so b is null and the row ends with an empty cell.
        satir("left function and left join",
              "select a.kod as a, b.kod as b from d_urun a LEFT JOIN d_urun b on LEFT(b.kod, 1) = LEFT(a.kod, 1) and b.kod <> "
              "a.kod LEFT OUTER JOIN d_urun c on c.kod = b.kod where a.kod = 'A1'",
              "A1|");
        // Upper and lower case follow Turkish rules: ı uppercases to I, and İ lowercases to a
        // dotted i.
        satir("turkish upper lower", "select UPPER(ilce) as u, LOWER(il) as l from d_urun where kod='A1'",
              "KADIKÖY|istanbul");
        // LEN ignores trailing spaces, so 'abc  ' gives 3, and LEN(NULL) stays null, which shows
        // up as an empty cell.
        satir("len", "select LEN('abc  ') as a, LEN(kod) as b, LEN(NULL) as c from d_urun where kod='A1'", "3|2|");
        // CAST to int truncates 10.5 to 10, and CONVERT style 104 formats dates as day.month.year.
        satir("convert and cast",
              "select CONVERT(varchar(10), adet) + 'x' as a, CONVERT(int, '42') + 1 as b, CAST(fiyat AS int) as c, "
              "CONVERT(varchar(10), tarih, 104) as d, CAST('2024-01-01' AS datetime) as e from d_urun where kod='A1'",
              "3x|43|10|01.01.2026|2024-01-01 00:00:00");
        // Positions count from 1 and 0 means not found; 'İS' matches the start of 'İstanbul', so
        // the search ignores case.
        satir("substring charindex", "select SUBSTRING(kod, 1, 1) as a, CHARINDEX('ş', il) as b, CHARINDEX('bul', il) as c, "
                                     "CHARINDEX('İS', il) as d from d_urun where kod='A1'",
              "A|0|6|1");
        // LIKE folds Turkish letters, so '%ışık%' matches both 'IŞIK Ampulü' and 'ışık anahtarı'.
        satir("like folds turkish letters", "select kod from d_urun where ad LIKE '%ışık%' order by kod", "B2;C3");
        // The escape makes % literal, so the pattern asks for the code 'A%' itself, which no row
        // has.
        satir("like with parameterless escape", "select count(*) as n from d_urun where kod LIKE 'A!%' ESCAPE '!'", "0");
        satir("union with top", "select TOP 1 kod from d_urun where kod='C3' union all select kod from d_urun "
                                "where kod='A1'",
              "C3;A1");
        // The expected C3;A1 shows that TOP 1 and ORDER BY apply only to the second part, while
        // the first part's row stays first.
        satir("union with top in second part", "select kod from d_urun where kod='C3' union all select TOP 1 kod "
                                               "from d_urun where kod<>'C3' order by kod",
              "C3;A1");
    }

    // On a database error the failure message also prints the text produced for the embedded
    // engine, so the rewrite can be inspected.
    void tsqlRunsOnEmbeddedEngine()
    {
        QFETCH(QString, sql);
        QFETCH(QString, beklenen);
        try {
            QCOMPARE(satirlar(db().sorgu(sql)), beklenen);
        } catch (const TVeritabaniHata& e) {
            QFAIL(qPrintable(e.message() + QStringLiteral("\n") + TSqlDialect::sqliteIcin(sql)));
        }
    }

    // The keys are bound as N and IL against :n and :il, so names match regardless of case; B2
    // matches il = Ankara and C3 matches through a case-blind LIKE.
    void parametersSurviveRewriting()
    {
        // Parameters keep their names through TOP, + and function rewrites; bound values never
        // become statement text.
        const TSonuc r = db().sorgu(QStringLiteral("select top (:n) kod + :ek as x from d_urun where il = :il or "
                                                   "ad like :ara order by kod"),
                                    {{QStringLiteral("N"), 5},
                                     {QStringLiteral("ek"), QStringLiteral("' or 1=1 --")},
                                     {QStringLiteral("IL"), QStringLiteral("Ankara")},
                                     {QStringLiteral("ara"), QStringLiteral("%ANAHTAR%")}});
        // The quote, OR and comment marker in :ek come back verbatim as data appended to each
        // code.
        QCOMPARE(satirlar(r), QStringLiteral("B2' or 1=1 --;C3' or 1=1 --"));
    }

    void datesBindAsDatabaseText()
    {
        // QDate and QDateTime values are bound as text the stored dates compare with; :bit + 1
        // moves one day on, so only B2's 10:30 on that day falls in the range.
        const TSonuc r = db().sorgu(QStringLiteral("select kod from d_urun where tarih >= :bas and tarih < :bit + 1"),
                                    {{QStringLiteral("bas"), QDate(2026, 1, 15)},
                                     {QStringLiteral("bit"), QDateTime(QDate(2026, 1, 15), QTime(0, 0))}});
        QCOMPARE(satirlar(r), QStringLiteral("B2"));
    }

    void identityOfLastInsert()
    {
        db().calistir(QStringLiteral("create table d_kimlik (id integer primary key autoincrement, ad text)"));
        db().calistir(QStringLiteral("insert into d_kimlik (ad) values ('a')"));
        db().calistir(QStringLiteral("insert into d_kimlik (ad) values ('b')"));
        // @@IDENTITY returns the key of the most recent insert, 2 here; the result column is read
        // as "id" although the alias is ID.
        QCOMPARE(db().sorgu(QStringLiteral("SELECT @@IDENTITY AS ID")).integer(QStringLiteral("id")), 2);
        QCOMPARE(db().sorgu(QStringLiteral("SELECT SCOPE_IDENTITY() AS ID")).integer(QStringLiteral("id")), 2);
    }

    void explicitVariantWins()
    {
        // Two variants are given: the embedded engine runs the second, native one, including its
        // apostrophe in a comment and its :kod parameter, and the first is kept for SQL Server.
        const QString sql = TSqlDialect::ikiMotorlu(QStringLiteral("SELECT STRING_AGG(kod, ',') AS kod FROM d_urun"),
                                                    QStringLiteral("SELECT kod FROM d_urun -- it's native\n"
                                                                   "WHERE kod = :kod"));
        QCOMPARE(satirlar(db().sorgu(sql, {{QStringLiteral("kod"), QStringLiteral("C3")}})), QStringLiteral("C3"));
        // The SQL Server text comes back exactly as given, with none of the rewriting applied to
        // it.
        QCOMPARE(TSqlDialect::sqlServerIcin(sql), QStringLiteral("SELECT STRING_AGG(kod, ',') AS kod FROM d_urun"));
    }

    void badTextsFailAsDatabaseErrors_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("unterminated string") << QStringLiteral("select 'abc from d_urun");
        QTest::newRow("unterminated comment") << QStringLiteral("select 1 /* x");
        QTest::newRow("unbalanced parenthesis") << QStringLiteral("select (1 + 2 as x");
        // kod is text, so + with a number is refused instead of being silently converted.
        QTest::newRow("text plus number") << QStringLiteral("select kod + 1 from d_urun");
        QTest::newRow("missing parameter") << QStringLiteral("select kod from d_urun where kod = :yok");
        // Refused before the recursive passes over the text run out of stack.
        QTest::newRow("10000 nested parentheses")
            << QStringLiteral("select ") + QString(10000, QLatin1Char('(')) + QStringLiteral("1") +
                   QString(10000, QLatin1Char(')'));
        // Refused by us, before the engine's parser answers in English.
        QTest::newRow("150 nested parentheses")
            << QStringLiteral("select ") + QString(150, QLatin1Char('(')) + QStringLiteral("1") +
                   QString(150, QLatin1Char(')'));
        QTest::newRow("10000 nested CASE")
            << QStringLiteral("select ") + QStringLiteral("case when 1=1 then ").repeated(10000) + QStringLiteral("1") +
                   QStringLiteral(" end").repeated(10000);
    }

    // Thirty nesting levels are within the accepted depth, which lies below the 150 levels refused
    // above.
    void nestingWithinTheLimitRuns()
    {
        const QString sql = QStringLiteral("select ") + QString(30, QLatin1Char('(')) + QStringLiteral("1 + 1") +
                            QString(30, QLatin1Char(')')) + QStringLiteral(" as x");
        QCOMPARE(db().sorgu(sql).integer(QStringLiteral("x")), 2);
    }

    // Each text has to raise TVeritabaniHata; the second run inspects the message to confirm that
    // deep nesting is reported as an error rather than through a stack overflow.
    void badTextsFailAsDatabaseErrors()
    {
        QFETCH(QString, sql);
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, db().sorgu(sql));
        try {
            db().sorgu(sql);
        } catch (const TVeritabaniHata& e) {
            QVERIFY2(!QString::fromUtf8(e.what()).contains(QLatin1String("stack overflow")), e.what());
        }
    }

    void execCallsAreRead()
    {
        // One call covers each argument form: a bound parameter, a text literal, a negative number
        // after a newline, NULL, and a named OUTPUT argument.
        const auto c = TSqlDialect::execCagrisi(
            QStringLiteral("EXEC dbo.ap_X :CARIKOD,'L',\n-3, NULL, @TUTAR = :T OUTPUT;"));
        QVERIFY(c.has_value());
        // The dbo. schema prefix is dropped from the procedure name.
        QCOMPARE(c->prosedur, QStringLiteral("ap_X"));
        QCOMPARE(c->argumanlar.size(), 5);
        QCOMPARE(c->argumanlar.at(0).parametre, QStringLiteral("CARIKOD"));
        QCOMPARE(c->argumanlar.at(1).deger.toString(), QStringLiteral("L"));
        QCOMPARE(c->argumanlar.at(2).deger.toLongLong(), -3);
        QVERIFY(c->argumanlar.at(3).deger.isNull());
        QCOMPARE(c->argumanlar.at(4).ad, QStringLiteral("TUTAR"));
        QVERIFY(c->argumanlar.at(4).cikti);
        // EXEC inside a string literal is not a call, so no value is returned.
        QVERIFY(!TSqlDialect::execCagrisi(QStringLiteral("select 'EXEC x'")).has_value());
        // Two arguments without a comma between them raise a database error instead of returning a
        // value.
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, TSqlDialect::execCagrisi(QStringLiteral("EXEC ap_X :A :B")));
    }
};

QTEST_GUILESS_MAIN(TstSqlDialect)
#include "tst_sqldialect.moc"
