/*
 * Hands the T-SQL text to the embedded engine unchanged.
 */
#include "db/SqlDialect.h"

namespace kv {

QString TSqlDialect::sqliteIcin(const QString& tsql) { return tsql; }

} // namespace kv
