// Every statement text of the terminal runs verbatim on SQL Server: forms of the embedded
// engine are refused here, before a server ever sees them.
#include "db/TsqlDenetimi.h"
#include "db/sqlite/SqlDialect.h"
#include "shell/TumMetinler.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

using namespace kv;

class TstTsql : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a statement text with the name that its one finding must begin with; an empty
    // name means the checker must report nothing for that text.
    void forms_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("bulgu"); // the form named, empty when the text passes

        // Each of these rows holds exactly one form of the embedded engine, so forms() expects a
        // single finding for it.
        QTest::newRow("limit") << "select kod from tb_stok order by kod limit 10" << "LIMIT";
        QTest::newRow("ifnull") << "select ifnull(ad, '') from tb_cari" << "IFNULL";
        QTest::newRow("concat-pipes") << "select ad || soyad from tb_cari" << "||";
        QTest::newRow("datetime-call") << "select datetime('now')" << "DATETIME(";
        QTest::newRow("date-now") << "select * from tb_siparis where tarih > date('now', '-1 day')" << "DATE(";
        QTest::newRow("insert-or") << "insert or replace into tb_a (x) values (:x)" << "INSERT OR";
        QTest::newRow("autoincrement") << "create table t (id integer primary key autoincrement)" << "AUTOINCREMENT";
        // Here the finding is named by a phrase rather than by a keyword: a name in double quotes
        // is reported as such.
        QTest::newRow("double-quoted") << "select \"ad\" from tb_cari" << "double-quoted name";
        QTest::newRow("glob") << "select kod from tb_stok where kod glob 'A*'" << "GLOB";
        QTest::newRow("group-concat") << "select group_concat(kod) from tb_stok" << "GROUP_CONCAT";
        QTest::newRow("substr") << "select substr(kod, 1, 2) from tb_stok" << "SUBSTR(";
        QTest::newRow("strftime") << "select strftime('%Y', tarih) from tb_siparis" << "STRFTIME";
        QTest::newRow("julianday") << "select julianday(vade) from tb_siparis" << "JULIANDAY";
        QTest::newRow("length") << "select length(kod) from tb_stok" << "LENGTH(";
        QTest::newRow("temp-table") << "create temp table x (a int)" << "CREATE TEMP";
        QTest::newRow("if-not-exists") << "create table if not exists x (a int)" << "IF NOT EXISTS";

        // The same words where SQL Server never reads them as the engine's.
        QTest::newRow("limit-in-string") << "select kod from tb_stok where ad = 'LIMIT 10'" << "";
        // The N'' prefix still opens a string, so the function names and the pipes inside it must
        // not be reported.
        QTest::newRow("ifnull-in-string") << "select N'ifnull(a,b) || c' as x" << "";
        QTest::newRow("words-in-comments") << "select kod -- limit 10\nfrom tb_stok /* ifnull( || */" << "";
        // The whole span counts as one comment: nested block comments must be followed to their
        // outer close, or glob would be read as code.
        QTest::newRow("nested-comment") << "select 1 /* a /* limit */ glob */ as x" << "";
        QTest::newRow("bracketed-name") << "select [LIMIT], [DATE] from tb_x" << "";
        // After a dot these words are column names, not calls of the engine's functions.
        QTest::newRow("column-after-dot") << "select s.length, s.date from tb_x s" << "";
        // As cast targets, date and datetime are types and are not followed by a call parenthesis,
        // so they must pass.
        QTest::newRow("type-not-call") << "select cast(:t as datetime), cast(:d as date)" << "";
        // These are the server's own forms (top, isnull, + for joining, substring, len, getdate,
        // dateadd, with (nolock)); none of them may be taken for an engine form.
        QTest::newRow("tsql-forms") << "select top 10 isnull(ad, '') + ' ' + substring(kod, 1, 2), len(kod), "
                                       "getdate(), dateadd(day, 1, tarih) from dbo.tb_stok with (nolock) "
                                       "where kod like :kod + '%'"
                                    << "";
        // ikiMotorlu gives a text that carries a variant for each engine; the check reads only the
        // server variant, so the limit in the embedded variant yields no finding.
        QTest::newRow("embedded-variant-not-read")
            << TSqlDialect::ikiMotorlu(QStringLiteral("select top 1 kod from tb_stok"),
                                       QStringLiteral("select kod from tb_stok limit 1"))
            << "";
    }

    void forms()
    {
        QFETCH(QString, sql);
        QFETCH(QString, bulgu);
        const QStringList b = TTsqlDenetimi::bulgular(sql);
        if (bulgu.isEmpty()) {
            QVERIFY2(b.isEmpty(), qPrintable(b.join(QLatin1String("; "))));
        } else {
            // A form text must give exactly one finding; startsWith lets the finding add detail
            // after the form's name.
            QCOMPARE(b.size(), 1);
            QVERIFY2(b.first().startsWith(bulgu), qPrintable(b.first()));
        }
    }

    // Findings are gathered across all statements, each prefixed with its statement's name, so one
    // run lists every offending text instead of stopping at the first.
    void everyStatementIsTsql()
    {
        QStringList hatalar;
        int n = 0;
        for (const TSqlMetni& m : tumSqlMetinleri()) {
            ++n;
            for (const QString& b : TTsqlDenetimi::bulgular(m.sql))
                hatalar << m.ad + QStringLiteral(": ") + b;
        }
        // Guards against an empty or cut-short statement list, which would otherwise pass with no
        // findings.
        QVERIFY(n > 100);
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    }

    // The SQL Server scripts of the company database, once they exist.
    void serverScriptsAreTsql()
    {
        // The folder is found relative to the KERVAN_FIXTURES path; when it is absent the test is
        // skipped rather than failed.
        const QDir klasor(QStringLiteral(KERVAN_FIXTURES "/../../companydb/mssql"));
        if (!klasor.exists())
            QSKIP("companydb/mssql does not exist");
        QStringList hatalar;
        // Every .sql file below the folder is read, including those in subfolders.
        QDirIterator it(klasor.path(), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            const QString ad = klasor.relativeFilePath(yol);
            QFile f(yol);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(ad));
            // Each file is decoded as UTF-8 and checked as one text, and its findings are prefixed
            // with its path relative to the folder.
            for (const QString& b : TTsqlDenetimi::bulgular(QString::fromUtf8(f.readAll())))
                hatalar << ad + QStringLiteral(": ") + b;
        }
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TstTsql)
#include "tst_tsql.moc"
