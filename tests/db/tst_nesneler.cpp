// One description of the company database's procedures on both engines: every procedure file
// (companydb/sqlite/procedures and companydb/mssql/procedures) declares its parameters and
// result columns in its header. The embedded bodies must return what they declare, the two
// engines' files must declare the same, and every procedure call of the terminal must name
// only declared procedures and parameters.
#include "TestSupport.h"
#include "db/SirketBaglanti.h"
#include "db/sqlite/ProsedurMotoru.h"
#include "db/sqlite/SqlDialect.h"
#include "shell/TumMetinler.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

using namespace kv;

namespace {

// Embedded procedure files are read from the Qt resource tree, so QDir and QFile below list and
// open them like ordinary files.
const QString kGomulu = QStringLiteral(":/companydb/sqlite/procedures");
QString tsqlKlasoru() { return QStringLiteral(KERVAN_FIXTURES "/../../companydb/mssql/procedures"); }

// Returns an empty string when the file cannot be opened, so a missing file reads the same as an
// empty one; callers that need the text check isEmpty themselves.
QString oku(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Procedure name as the file spells it -> file text. kv_ files are the database layer's own
// test procedures, not objects of the terminal.
QMap<QString, QString> dosyalar(const QString& klasor)
{
    // Keyed by completeBaseName, so "ap_Siparis.sql" is stored under "ap_Siparis". Because QMap
    // sorts its keys, every loop over the result walks procedures in name order. The kv_ test is
    // case-insensitive, so "KV_x.sql" is skipped too.
    QMap<QString, QString> out;
    for (const QFileInfo& f : QDir(klasor).entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        if (!f.completeBaseName().startsWith(QLatin1String("kv_"), Qt::CaseInsensitive))
            out.insert(f.completeBaseName(), oku(f.filePath()));
    return out;
}

// Order matters and case does not: ["CariKod","Tutar"] equals ["CARIKOD","TUTAR"], but
// ["Tutar","CariKod"] does not. Two empty lists are equal.
bool ayni(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a.at(i).compare(b.at(i), Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// Shows "(none)" for an empty list so that a message about a missing side still reads as a
// sentence.
QString liste(const QStringList& l) { return l.isEmpty() ? QStringLiteral("(none)") : l.join(QStringLiteral(", ")); }

// What differs between the declared columns and those a body returned; empty when equal.
QString kolonFarki(const QString& ad, const QStringList& beyan, const QStringList& gercek)
{
    // Callers treat an empty result as "no difference" and append only non-empty ones.
    if (ayni(beyan, gercek))
        return {};
    return QStringLiteral("%1 declares columns %2 but returns %3").arg(ad, liste(beyan), liste(gercek));
}

// Takes its order from the parameter list and its names from the OUTPUT set, which holds
// upper-cased names. This turns an unordered set into a list ayni can compare position by
// position. A name in ciktilar that is not also a parameter is dropped.
QStringList ciktiListesi(const TProsedurBasligi& b)
{
    QStringList out;
    for (const QString& p : b.parametreler)
        if (b.ciktilar.contains(p.toUpper()))
            out << p.toUpper();
    return out;
}

// What differs between two engines' headers of one procedure; empty when equal.
QStringList baslikFarki(const QString& ad, const TProsedurBasligi& gomulu, const TProsedurBasligi& tsql)
{
    // Reports parameters, OUTPUT parameters and columns separately, so one procedure can yield
    // zero to three messages. The caller appends the whole list to its error list.
    QStringList out;
    if (!ayni(gomulu.parametreler, tsql.parametreler))
        out << QStringLiteral("%1: parameters %2 on the embedded engine, %3 in T-SQL")
                   .arg(ad, liste(gomulu.parametreler), liste(tsql.parametreler));
    if (!ayni(ciktiListesi(gomulu), ciktiListesi(tsql)))
        out << QStringLiteral("%1: OUTPUT parameters %2 on the embedded engine, %3 in T-SQL")
                   .arg(ad, liste(ciktiListesi(gomulu)), liste(ciktiListesi(tsql)));
    if (!ayni(gomulu.kolonlar, tsql.kolonlar))
        out << QStringLiteral("%1: columns %2 on the embedded engine, %3 in T-SQL")
                   .arg(ad, liste(gomulu.kolonlar), liste(tsql.kolonlar));
    return out;
}

// The parameters a T-SQL file's CREATE PROCEDURE really takes, in order, OUTPUT ones marked,
// so that a header cannot say what the body does not take.
TProsedurBasligi tsqlGovdesi(const QString& ad, const QString& metin)
{
    TProsedurBasligi b;
    // The word boundary after the name keeps ap_Siparis from matching ap_SiparisX. The lazy group
    // stops at the first line that is only AS, so group 1 is just the parameter list.
    const QRegularExpression basi(QStringLiteral("CREATE\\s+OR\\s+ALTER\\s+PROCEDURE\\s+dbo\\.%1\\b(.*?)\\n\\s*AS\\s*\\n")
                                      .arg(QRegularExpression::escape(ad)),
                                  QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = basi.match(metin);
    // With no CREATE OR ALTER PROCEDURE match the result has no parameters. A header that declares
    // any then shows up as a mismatch in the caller.
    if (!m.hasMatch())
        return b;
    QString imza = m.captured(1);
    // Comments go first, so that a comma or an @ inside a comment is not taken for a parameter.
    imza.remove(QRegularExpression(QStringLiteral("--[^\\n]*")));
    // Parenthesised parts such as nvarchar(20) or decimal(18,2) are removed so their commas do not
    // split a parameter. The pattern does not handle nested parentheses.
    imza.remove(QRegularExpression(QStringLiteral("\\([^)]*\\)")));
    for (const QString& parca : imza.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Only the first @word of each comma-separated part counts. For example, "@CariKod
        // nvarchar(20) = NULL OUTPUT" becomes "@CariKod nvarchar = NULL OUTPUT", which gives
        // parameter CariKod with CARIKOD marked OUTPUT. Parts without an @, such as trailing
        // blanks, are skipped.
        const QRegularExpressionMatch p = QRegularExpression(QStringLiteral("@(\\w+)")).match(parca);
        if (!p.hasMatch())
            continue;
        b.parametreler << p.captured(1);
        if (QRegularExpression(QStringLiteral("\\bOUT(PUT)?\\b"), QRegularExpression::CaseInsensitiveOption)
                .match(parca)
                .hasMatch())
            b.ciktilar.insert(p.captured(1).toUpper());
    }
    return b;
}

// Values that let every procedure run on the demo database: a customer with an open basket
// (so the order save has lines to take), the last year, a whole year of months.
QVariant notrDeger(const QString& parametre)
{
    // Looked up upper-cased, so a parameter's spelling in a file does not matter.
    const QString p = parametre.toUpper();
    const QDate bugun = QDate::currentDate();
    // Built once, on the first call, and shared by every later call.
    static const QHash<QString, QVariant> degerler = {
        {QStringLiteral("CARIKOD"), QStringLiteral("120.01.010")},
        {QStringLiteral("KOD"), QStringLiteral("120.01.010")},
        {QStringLiteral("CARKODS"), QStringLiteral("120.01.010")},
        {QStringLiteral("GIRISKODU"), QStringLiteral("120.01.001")},
        {QStringLiteral("PASS"), QStringLiteral("X")},
        {QStringLiteral("TERMINALNO"), 1},
        {QStringLiteral("ISPLASIYER"), 0},
        {QStringLiteral("ISKONTROL"), 0},
        {QStringLiteral("PLASIYERMI"), QStringLiteral("H")},
        {QStringLiteral("TUMU"), 1},
        {QStringLiteral("SEVKTIPI"), QStringLiteral("N")},
        {QStringLiteral("GONDERENID"), QStringLiteral("120.01.010")},
        {QStringLiteral("NAKLIYE"), 0.0},
        {QStringLiteral("SUBEKODU"), 0},
        {QStringLiteral("DEPOKODU"), 0},
        {QStringLiteral("TUTAR"), 100.0},
        {QStringLiteral("ONAY"), QStringLiteral("H")},
        {QStringLiteral("KILIT"), QStringLiteral("H")},
        {QStringLiteral("KOSULKODU"), QStringLiteral("K01")},
        {QStringLiteral("DAY"), 30},
        {QStringLiteral("VADE"), 30},
        {QStringLiteral("STARTMONTH"), 1},
        {QStringLiteral("BAS"), 1},
        {QStringLiteral("ENDMONTH"), 12},
        {QStringLiteral("BIT"), 12},
        {QStringLiteral("YER"), QStringLiteral("L")},
        {QStringLiteral("NO"), QStringLiteral("1")},
        {QStringLiteral("MUADILID"), 1},
        {QStringLiteral("METIN"), QStringLiteral("FREN")},
        {QStringLiteral("KMP"), 0},
        {QStringLiteral("YENI"), 0},
        {QStringLiteral("LD"), 0},
    };
    // Date parameters get a window from one year ago to today, relative to the day the test runs.
    if (p == QLatin1String("ILK") || p == QLatin1String("ILKTARIH") || p == QLatin1String("BASLANGIC"))
        return bugun.addYears(-1);
    if (p == QLatin1String("SON") || p == QLatin1String("SONTARIH") || p == QLatin1String("BITIS"))
        return bugun;
    // Any name not in the table and not a date falls back to an empty string.
    return degerler.value(p, QStringLiteral(""));
}

// Gives every declared parameter a value keyed by its upper-cased name, runs the body through
// TProsedurMotoru::calistir, and returns only the column names of the result rows.
QStringList calisanKolonlar(TSirketBaglanti& db, const QString& ad, const TProsedurTanimi& tanim)
{
    QHash<QString, QVariant> degerler;
    for (const QString& p : tanim.parametreler)
        degerler.insert(p.toUpper(), notrDeger(p));
    Q_UNUSED(ad);
    return TProsedurMotoru::calistir(db.database(), tanim, degerler, tanim.ciktilar, false).rows.columns();
}

} // namespace

// Most slots collect every fault into one list and fail once with all of them, so a single run
// names every mismatching procedure or table rather than stopping at the first.
class TstNesneler : public QObject
{
    Q_OBJECT
private slots:
    // (a) Each embedded body, run with neutral values, returns exactly the declared columns.
    void embeddedBodiesReturnTheirDeclaredColumns()
    {
        const QMap<QString, QString> gomulu = dosyalar(kGomulu);
        // A floor on the count, so that a wrong or empty resource path fails instead of passing
        // with nothing checked.
        QVERIFY(gomulu.size() > 30);
        test::TTestVeritabani t(200);
        QStringList hatalar;
        for (auto it = gomulu.cbegin(); it != gomulu.cend(); ++it) {
            const TProsedurBasligi b = TProsedurBasligi::oku(it.value());
            // A file without a columns line is reported, and its body is not run, since there is
            // nothing to compare its result against.
            if (!b.kolonlarVar) {
                hatalar << it.key() + QStringLiteral(": no columns line");
                continue;
            }
            try {
                // The file's header is compared with the columns returned by the definition the
                // engine holds under the file's name.
                const QString fark =
                    kolonFarki(it.key(), b.kolonlar, calisanKolonlar(t.db(), it.key(), *TProsedurMotoru::tanim(it.key())));
                if (!fark.isEmpty())
                    hatalar << fark;
            } catch (const TVeritabaniHata& e) {
                hatalar << it.key() + QStringLiteral(": ") + e.message();
            }
        }
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    }

    // (b) A procedure with a T-SQL file declares there what the embedded file declares, and its
    // CREATE PROCEDURE takes those parameters. Procedures still without a T-SQL body are listed.
    void bothEnginesDeclareTheSame()
    {
        const QMap<QString, QString> gomulu = dosyalar(kGomulu);
        const QMap<QString, QString> tsql = dosyalar(tsqlKlasoru());
        // The folder path is printed on failure, since an empty map here means the path was wrong
        // rather than that nothing differs.
        QVERIFY2(!tsql.isEmpty(), qPrintable(tsqlKlasoru()));
        QStringList hatalar;
        for (auto it = tsql.cbegin(); it != tsql.cend(); ++it) {
            if (!gomulu.contains(it.key())) {
                hatalar << it.key() + QStringLiteral(": T-SQL only (no embedded file of that name)");
                continue;
            }
            const TProsedurBasligi tb = TProsedurBasligi::oku(it.value());
            // No continue here, so a file missing its columns line still has its parameters
            // compared below.
            if (!tb.kolonlarVar)
                hatalar << it.key() + QStringLiteral(": no columns line in T-SQL");
            hatalar << baslikFarki(it.key(), TProsedurBasligi::oku(gomulu.value(it.key())), tb);
            // Both texts are required: the exact CREATE OR ALTER PROCEDURE dbo.<name> followed by
            // whitespace, and SET NOCOUNT ON.
            if (!it.value().contains(QRegularExpression(
                    QStringLiteral("CREATE OR ALTER PROCEDURE dbo\\.%1\\s").arg(QRegularExpression::escape(it.key())))) ||
                !it.value().contains(QLatin1String("SET NOCOUNT ON;")))
                hatalar << it.key() + QStringLiteral(": no CREATE OR ALTER PROCEDURE dbo.<name> with SET NOCOUNT ON");
            // Checks the T-SQL file against itself: the signature the body takes must match the
            // header it declares, OUTPUT marks included.
            const TProsedurBasligi govde = tsqlGovdesi(it.key(), it.value());
            if (!ayni(govde.parametreler, tb.parametreler) || !ayni(ciktiListesi(govde), ciktiListesi(tb)))
                hatalar << QStringLiteral("%1: CREATE PROCEDURE takes %2 (OUTPUT %3), the header says %4 (OUTPUT %5)")
                               .arg(it.key(), liste(govde.parametreler), liste(ciktiListesi(govde)),
                                    liste(tb.parametreler), liste(ciktiListesi(tb)));
        }
        QStringList eksik;
        // An embedded procedure without a T-SQL file is only printed with qInfo. It does not fail
        // the test; only mismatches in files present on both sides do.
        for (auto it = gomulu.cbegin(); it != gomulu.cend(); ++it)
            if (!tsql.contains(it.key()))
                eksik << it.key();
        if (!eksik.isEmpty())
            qInfo("Procedures without a T-SQL body yet (%lld): %s", qlonglong(eksik.size()),
                  qPrintable(eksik.join(QStringLiteral(", "))));
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    }

    // The server scripts create every table and view of the embedded schema, each table with
    // every column the embedded one has (the ERP's among them, in the demo-only script).
    void serverScriptsCreateEveryTableAndView()
    {
        QString betikler;
        // Joins every .sql file in the folder above the procedures folder. QDir::Files is not
        // recursive, so the procedure files themselves are left out. The order does not matter,
        // because the patterns below search the whole text.
        for (const QFileInfo& f : QDir(tsqlKlasoru() + QStringLiteral("/..")).entryInfoList({QStringLiteral("*.sql")}, QDir::Files))
            betikler += oku(f.filePath());
        // Guards against an empty or wrong scripts folder before any comparison is made.
        QVERIFY(betikler.contains(QLatin1String("CREATE TABLE dbo.tb_sepet")));
        test::TTestVeritabani t(20);
        // Leaves out the database layer's kv objects and SQLite's own tables. SQLite's LIKE
        // ignores case for ASCII, so "KV_x" is left out as well.
        const TSonuc nesneler = t.db().sorgu(QStringLiteral(
            "SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view') AND name NOT LIKE 'kv%' "
            "AND name NOT LIKE 'sqlite%' ORDER BY name"));
        QVERIFY(nesneler.rowCount() > 40);
        QStringList hatalar;
        for (int i = 0; i < nesneler.rowCount(); ++i) {
            const QString ad = nesneler.text(i, QStringLiteral("name"));
            const bool tablo = nesneler.text(i, QStringLiteral("type")) == QLatin1String("table");
            // The match is case-sensitive, so the server script must spell the name exactly as the
            // embedded schema does. A table's body is captured up to the first line that starts
            // with ");". A view only needs its CREATE line.
            const QRegularExpression tanim(
                (tablo ? QStringLiteral("CREATE TABLE dbo\\.%1 \\((.*?)\\n\\);") : QStringLiteral("CREATE OR ALTER VIEW dbo\\.%1 AS"))
                    .arg(QRegularExpression::escape(ad)),
                QRegularExpression::DotMatchesEverythingOption);
            const QRegularExpressionMatch m = tanim.match(betikler);
            if (!m.hasMatch()) {
                hatalar << ad + QStringLiteral(": not created by companydb/mssql");
                continue;
            }
            if (!tablo)
                continue;
            // Texts compare the Turkish way whatever the database's own collation.
            QString govde = m.captured(1);
            // This runs before parentheses are stripped, because the check needs the "(50)" or
            // "(max)". Any nvarchar not immediately followed by " COLLATE Turkish_CI_AS" is
            // flagged.
            if (govde.contains(QRegularExpression(QStringLiteral("nvarchar\\((\\d+|max)\\)(?! COLLATE Turkish_CI_AS)"))))
                hatalar << ad + QStringLiteral(": a text column without COLLATE Turkish_CI_AS");
            // The column names of the T-SQL definition: the first word of each part at depth 0.
            govde.remove(QRegularExpression(QStringLiteral("--[^\\n]*")));
            // Removes the innermost parentheses repeatedly until none are left, so nested ones
            // also vanish. For example, "ID int, TUTAR decimal(18,2) DEFAULT ((0))" becomes "ID
            // int, TUTAR decimal DEFAULT ", whose top-level commas give ID and TUTAR.
            while (govde.contains(QRegularExpression(QStringLiteral("\\([^()]*\\)"))))
                govde.remove(QRegularExpression(QStringLiteral("\\([^()]*\\)")));
            QSet<QString> sunucu;
            for (const QString& parca : govde.split(QLatin1Char(',')))
                sunucu.insert(parca.trimmed().section(QLatin1Char(' '), 0, 0).toUpper());
            // The check runs one way only: each embedded column must exist on the server, while
            // server-only columns are allowed.
            const TSonuc kolonlar = t.db().sorgu(QStringLiteral("SELECT name FROM pragma_table_info(:t)"), {{QStringLiteral("t"), ad}});
            for (int k = 0; k < kolonlar.rowCount(); ++k)
                if (!sunucu.contains(kolonlar.text(k, QStringLiteral("name")).toUpper()))
                    hatalar << QStringLiteral("%1.%2: no such column in companydb/mssql").arg(ad, kolonlar.text(k, QStringLiteral("name")));
        }
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    }

    // A one-letter column of the server scripts (char(1) with a letter default: the yes/no
    // flags, the state letters) is a text column with the same default on the embedded engine,
    // and the demo holds letters in it, never the numbers a flag used to be stored as.
    void letterColumnsAgreeOnBothEngines()
    {
        QString betikler;
        for (const QFileInfo& f : QDir(tsqlKlasoru() + QStringLiteral("/..")).entryInfoList({QStringLiteral("*.sql")}, QDir::Files))
            betikler += oku(f.filePath());
        // table -> column -> default letter
        QMap<QString, QMap<QString, QString>> harfler;
        // Captures each table's name and its body up to the first line that starts with ");".
        const QRegularExpression tablo(QStringLiteral("CREATE TABLE dbo\\.(\\w+) \\((.*?)\\n\\);"),
                                       QRegularExpression::DotMatchesEverythingOption);
        // MultilineOption lets ^ match at each line start. Only the exact form "NAME char(1) NOT
        // NULL DEFAULT ('X')" is collected; for example, "  ONAY char(1) NOT NULL DEFAULT ('H')"
        // gives ONAY with H.
        const QRegularExpression kolon(QStringLiteral("^\\s*(\\w+)\\s+char\\(1\\)\\s+NOT NULL\\s+DEFAULT \\('(\\w)'\\)"),
                                       QRegularExpression::MultilineOption);
        for (auto t = tablo.globalMatch(betikler); t.hasNext();) {
            const QRegularExpressionMatch tm = t.next();
            for (auto k = kolon.globalMatch(tm.captured(2)); k.hasNext();) {
                const QRegularExpressionMatch km = k.next();
                // Table names keep the script's spelling, while column names are upper-cased so
                // later lookups ignore case.
                harfler[tm.captured(1)][km.captured(1).toUpper()] = km.captured(2);
            }
        }
        // A later script that turns a column into a letter gives it its default this way.
        const QRegularExpression sonradan(QStringLiteral("ALTER TABLE dbo\\.(\\w+) ADD DEFAULT \\('(\\w)'\\) FOR (\\w+)"));
        for (auto d = sonradan.globalMatch(betikler); d.hasNext();) {
            const QRegularExpressionMatch dm = d.next();
            // This runs after all CREATE TABLE matches, so a default added by ALTER TABLE replaces
            // the one from CREATE for the same column.
            harfler[dm.captured(1)][dm.captured(3).toUpper()] = dm.captured(2);
        }
        // These two known entries prove that both patterns still match the scripts' spelling;
        // without them a changed spelling would leave the map empty and the test would pass with
        // nothing checked.
        QVERIFY(harfler.value(QStringLiteral("tb_ayarlar")).contains(QStringLiteral("SANALPOS_ISACTIVE")));
        QCOMPARE(harfler.value(QStringLiteral("tb_carisabit")).value(QStringLiteral("PESINCARI")), QStringLiteral("H"));

        test::TTestVeritabani t(200);
        QStringList hatalar;
        int sayi = 0;
        for (auto tb = harfler.cbegin(); tb != harfler.cend(); ++tb) {
            const TSonuc kolonlar = t.db().sorgu(QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info(:t)"),
                                                 {{QStringLiteral("t"), tb.key()}});
            for (auto k = tb.value().cbegin(); k != tb.value().cend(); ++k) {
                int satir = -1;
                // Case-insensitive linear search. With duplicate names, the last row wins.
                for (int i = 0; i < kolonlar.rowCount(); ++i)
                    if (kolonlar.text(i, QStringLiteral("name")).compare(k.key(), Qt::CaseInsensitive) == 0)
                        satir = i;
                if (satir < 0)
                    continue; // a server-only column; the column check above names missing ones
                ++sayi;
                const QString ad = tb.key() + QLatin1Char('.') + k.key();
                // SQLite's dflt_value holds the default as SQL text, so a letter default H reads
                // back as 'H' with its quotes. That is why the comparison below adds them.
                const QString varsayilan = kolonlar.text(satir, QStringLiteral("dflt_value"));
                if (kolonlar.text(satir, QStringLiteral("type")).compare(QLatin1String("TEXT"), Qt::CaseInsensitive) != 0 ||
                    varsayilan != QLatin1Char('\'') + k.value() + QLatin1Char('\''))
                    hatalar << QStringLiteral("%1: %2 DEFAULT %3 on the embedded engine, char(1) DEFAULT '%4' on the server")
                                   .arg(ad, kolonlar.text(satir, QStringLiteral("type")), varsayilan, k.value());
                // The names are spliced into the statement rather than bound, because identifiers
                // cannot be bound. typeof counts the rows that hold an integer, real or blob where
                // only a letter or null belongs.
                const int sayisal = t.db()
                                        .sorgu(QStringLiteral("SELECT count(*) AS n FROM %1 WHERE typeof(%2) NOT IN ('text', 'null')")
                                                   .arg(tb.key(), k.key()))
                                        .integer(QStringLiteral("n"));
                if (sayisal > 0)
                    hatalar << QStringLiteral("%1: %2 demo rows hold a number").arg(ad).arg(sayisal);
            }
        }
        // A floor on the columns actually compared, so that patterns matching nothing cannot pass
        // silently.
        QVERIFY(sayi > 20);
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    }

    // (c) Every procedure the terminal calls is declared, with every parameter it names.
    void terminalCallsOnlyDeclaredProceduresAndParameters()
    {
        const QMap<QString, QString> gomulu = dosyalar(kGomulu);
        QHash<QString, TProsedurBasligi> basliklar;
        for (auto it = gomulu.cbegin(); it != gomulu.cend(); ++it)
            basliklar.insert(it.key().toUpper(), TProsedurBasligi::oku(it.value()));
        QStringList hatalar;
        int cagrilar = 0;
        for (const TSqlMetni& m : tumSqlMetinleri()) {
            // Texts that are not a procedure call give no result and are skipped, so only calls
            // are counted and checked.
            const std::optional<TExecCagrisi> c = TSqlDialect::execCagrisi(m.sql);
            if (!c)
                continue;
            ++cagrilar;
            const auto it = basliklar.constFind(c->prosedur.toUpper());
            if (it == basliklar.constEnd()) {
                hatalar << QStringLiteral("%1: calls %2, which no procedure file declares").arg(m.ad, c->prosedur);
                continue;
            }
            // Every named argument must be a declared parameter. One the terminal reads back must
            // also be declared OUTPUT; the OUTPUT set is compared upper-cased.
            for (const TExecArgumani& a : c->argumanlar) {
                bool var = false;
                for (const QString& p : it->parametreler)
                    var = var || p.compare(a.ad, Qt::CaseInsensitive) == 0;
                if (!var)
                    hatalar << QStringLiteral("%1: @%2 is not declared by %3").arg(m.ad, a.ad, c->prosedur);
                else if (a.cikti && !it->ciktilar.contains(a.ad.toUpper()))
                    hatalar << QStringLiteral("%1: @%2 read back but %3 does not declare it OUTPUT")
                                   .arg(m.ad, a.ad, c->prosedur);
            }
        }
        // A floor on the calls found, so that a change in what execCagrisi recognises cannot empty
        // the check without anyone noticing.
        QVERIFY(cagrilar > 10);
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    }

    // The checks above catch the faults they are for: a column dropped from an embedded body,
    // a parameter added on one engine only.
    void checksCatchADroppedColumnAndAOneSidedParameter()
    {
        const QString gomuluMetin = oku(kGomulu + QStringLiteral("/ap_Siparis.sql"));
        const QString tsqlMetin = oku(tsqlKlasoru() + QStringLiteral("/ap_Siparis.sql"));
        // Confirms that the text to be cut exists, so that the replace below really removes a
        // column.
        QVERIFY(gomuluMetin.contains(QLatin1String(",\n  siparis_yanit")));
        QVERIFY(!tsqlMetin.isEmpty());
        const TProsedurBasligi beyan = TProsedurBasligi::oku(gomuluMetin);

        test::TTestVeritabani t(50);
        // Parses the file text directly rather than taking the registered definition, so that an
        // edited copy can be run the same way.
        const TProsedurTanimi asil = TProsedurMotoru::coz(QStringLiteral("ap_Siparis"), gomuluMetin);
        // Baseline: the unedited body returns exactly what its header declares.
        QCOMPARE(kolonFarki(asil.ad, beyan.kolonlar, calisanKolonlar(t.db(), asil.ad, asil)), QString());
        QString eksikMetin = gomuluMetin;
        eksikMetin.replace(QLatin1String(",\n  siparis_yanit"), QString());
        const TProsedurTanimi eksik = TProsedurMotoru::coz(QStringLiteral("ap_Siparis"), eksikMetin);
        const QString fark = kolonFarki(eksik.ad, beyan.kolonlar, calisanKolonlar(t.db(), eksik.ad, eksik));
        QVERIFY2(fark.contains(QLatin1String("siparis_yanit")), qPrintable(fark));

        QVERIFY(baslikFarki(QStringLiteral("ap_Siparis"), beyan, TProsedurBasligi::oku(tsqlMetin)).isEmpty());
        QString fazlaMetin = tsqlMetin;
        // MultilineOption lets ^ match at the header line's start, and \1 keeps that line, so ",
        // EKSTRA" is appended to the declared parameters only.
        fazlaMetin.replace(QRegularExpression(QStringLiteral("^(-- params:[^\\n]*)"),
                                              QRegularExpression::MultilineOption),
                           QStringLiteral("\\1, EKSTRA"));
        // Proves that the params header line was found and edited.
        QVERIFY(fazlaMetin != tsqlMetin);
        const QStringList farklar = baslikFarki(QStringLiteral("ap_Siparis"), beyan, TProsedurBasligi::oku(fazlaMetin));
        // Exactly one message, about parameters, is expected: EKSTRA is not OUTPUT and the columns
        // are unchanged, so the other two comparisons stay silent.
        QCOMPARE(farklar.size(), 1);
        QVERIFY2(farklar.first().contains(QLatin1String("EKSTRA")), qPrintable(farklar.first()));
        // The header alone changed: the CREATE PROCEDURE no longer matches it either.
        QVERIFY(!ayni(tsqlGovdesi(QStringLiteral("ap_Siparis"), fazlaMetin).parametreler,
                      TProsedurBasligi::oku(fazlaMetin).parametreler));
    }
};

// The test runs without a GUI application, since none of its slots opens a window.
QTEST_GUILESS_MAIN(TstNesneler)
#include "tst_nesneler.moc"
