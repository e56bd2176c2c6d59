#pragma once

#include <QString>

namespace kv {

// Rewrites a T-SQL statement text so that it runs on the embedded engine.
// Values never pass through here: they stay bound parameters.
class TSqlDialect
{
public:
    static QString sqliteIcin(const QString& tsql);
};

} // namespace kv
