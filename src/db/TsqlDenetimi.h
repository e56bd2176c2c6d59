#pragma once

#include <QString>
#include <QStringList>

namespace kv {

// Finds forms of the embedded engine in a statement text or script meant for SQL Server
// (LIMIT, IFNULL, ||, date functions, INSERT OR, double-quoted names...). Works on tokens,
// so words inside string literals and comments do not count, and the embedded variant kept
// beside a text (TSqlDialect::ikiMotorlu) is not looked at.
class TTsqlDenetimi
{
public:
    // One entry per form found, "FORM at offset N"; empty when the text is T-SQL as far as
    // these rules see. Raises TVeritabaniHata when the text cannot be tokenized.
    static QStringList bulgular(const QString& sql);
};

} // namespace kv
