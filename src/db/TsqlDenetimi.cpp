/*
 * Scans a T-SQL text for constructs that only the embedded SQLite engine accepts and reports each
 * of them with its token offset. The text is first passed through TSqlDialect::sqlServerIcin and
 * tokenized. Each word or operator is then judged together with the tokens just before and after
 * it. It is checked against a set of forbidden words, against function names that count only
 * before an opening parenthesis, and against a few word pairs.
 */
#include "db/TsqlDenetimi.h"

#include "db/sqlite/SqlDialect.h"
#include "db/sqlite/SqlTokenizer.h"

#include <QSet>

namespace kv {

namespace {

// Words SQL Server does not have (or reads otherwise) wherever they stand.
const QSet<QString>& yasakKelimeler()
{
    static const QSet<QString> s = {
        QStringLiteral("LIMIT"),     QStringLiteral("IFNULL"),        QStringLiteral("GLOB"),
        QStringLiteral("AUTOINCREMENT"), QStringLiteral("GROUP_CONCAT"), QStringLiteral("STRFTIME"),
        QStringLiteral("JULIANDAY"), QStringLiteral("PRAGMA"),        QStringLiteral("SQLITE_MASTER"),
        QStringLiteral("SQLITE_SCHEMA"), QStringLiteral("RETURNING"),  QStringLiteral("ROWID"),
        QStringLiteral("TRUE"),      QStringLiteral("FALSE"),         QStringLiteral("VACUUM"),
        QStringLiteral("UNIXEPOCH"), QStringLiteral("LAST_INSERT_ROWID"),
    };
    return s;
}

// Function names of the embedded engine; only a call counts ("CAST(x AS DATETIME)" is T-SQL).
const QSet<QString>& yasakFonksiyonlar()
{
    // These are reported only as calls, so a column named DATE or LENGTH passes.
    static const QSet<QString> s = {
        QStringLiteral("DATETIME"), QStringLiteral("DATE"),   QStringLiteral("TIME"),
        QStringLiteral("SUBSTR"),   QStringLiteral("INSTR"),  QStringLiteral("LENGTH"),
        QStringLiteral("PRINTF"),   QStringLiteral("TOTAL"),  QStringLiteral("CHANGES"),
        QStringLiteral("TYPEOF"),   QStringLiteral("RANDOM"), QStringLiteral("RANDOMBLOB"),
        QStringLiteral("HEX"),      QStringLiteral("ZEROBLOB"),
    };
    return s;
}

QString bulgu(const QString& bicim, const TSqlToken& t)
{
    return QStringLiteral("%1 at offset %2").arg(bicim).arg(t.konum);
}

} // namespace

QStringList TTsqlDenetimi::bulgular(const QString& sql)
{
    // Tokens come from the rewritten text, so the offsets in the findings count in that text.
    const TSqlTokenler t = TSqlTokenizer::ayir(TSqlDialect::sqlServerIcin(sql));
    QStringList out;
    for (int i = 0; i < t.size(); ++i) {
        const TSqlToken& k = t.at(i);
        const TSqlToken* sonraki = i + 1 < t.size() ? &t.at(i + 1) : nullptr;
        const TSqlToken* onceki = i > 0 ? &t.at(i - 1) : nullptr;
        if (k.tur == TSqlToken::Operator) {
            // These four operators are reported wherever they stand; every other operator is
            // passed over.
            if (k.metin == QLatin1String("||") || k.metin == QLatin1String("==") || k.metin == QLatin1String("<<") ||
                k.metin == QLatin1String(">>"))
                out << bulgu(k.metin, k);
            continue;
        }
        if (k.tur != TSqlToken::Kelime)
            continue;
        // A word opening with a double quote is reported as a name and is not looked up further.
        if (k.metin.startsWith(QLatin1Char('"'))) {
            out << bulgu(QStringLiteral("double-quoted name %1").arg(k.metin), k);
            continue;
        }
        if (k.tirnakliAdMi())
            continue;
        // A column or table of that name written after a dot is somebody's name, not the engine's word.
        if (onceki && onceki->operatorMu(QLatin1String(".")))
            continue;
        // Words are compared upper-cased, so limit and Limit both count as LIMIT.
        const QString kelime = k.metin.toUpper();
        if (yasakKelimeler().contains(kelime)) {
            out << bulgu(kelime, k);
        } else if (sonraki && sonraki->tur == TSqlToken::AcParantez && yasakFonksiyonlar().contains(kelime)) {
            out << bulgu(kelime + QLatin1Char('('), k);
        } else if (kelime == QLatin1String("INSERT") && sonraki && sonraki->kelimeMi(QLatin1String("OR"))) {
            // INSERT OR REPLACE INTO gives this single finding, because the REPLACE branch below
            // skips a REPLACE that follows OR.
            out << bulgu(QStringLiteral("INSERT OR"), k);
        } else if (kelime == QLatin1String("REPLACE") && sonraki && sonraki->kelimeMi(QLatin1String("INTO")) &&
                   !(onceki && onceki->kelimeMi(QLatin1String("OR")))) {
            out << bulgu(QStringLiteral("REPLACE INTO"), k);
        } else if (kelime == QLatin1String("ON") && sonraki && sonraki->kelimeMi(QLatin1String("CONFLICT"))) {
            out << bulgu(QStringLiteral("ON CONFLICT"), k);
        } else if (kelime == QLatin1String("TEMP") && onceki && onceki->kelimeMi(QLatin1String("CREATE"))) {
            // TEMP counts only right after CREATE.
            out << bulgu(QStringLiteral("CREATE TEMP"), k);
        } else if (kelime == QLatin1String("IF") && sonraki &&
                   (sonraki->kelimeMi(QLatin1String("EXISTS")) || sonraki->kelimeMi(QLatin1String("NOT"))) && onceki &&
                   (onceki->kelimeMi(QLatin1String("TABLE")) || onceki->kelimeMi(QLatin1String("VIEW")) ||
                    onceki->kelimeMi(QLatin1String("INDEX")))) {
            // DROP TABLE IF EXISTS is T-SQL since 2016, CREATE TABLE IF NOT EXISTS never is.
            if (sonraki->kelimeMi(QLatin1String("NOT")))
                out << bulgu(QStringLiteral("IF NOT EXISTS after the object kind"), k);
        }
    }
    // An empty list means no finding; the same construct met twice gives two findings, each with
    // its own offset.
    return out;
}

} // namespace kv
