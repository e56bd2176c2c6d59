#pragma once

#include <QDateTime>
#include <QString>

struct sqlite3;

namespace kv {

// Registers on one embedded-engine connection the functions and the collation that the
// rewritten statement texts, the views and the procedure bodies use:
//   TR_UPPER(x), TR_LOWER(x)     Turkish upper/lower case (i/İ, ı/I)
//   TR_FOLD(x)                   comparison form: upper case, ı/I/i/İ -> I, ş->S, ğ->G, ç->C, ö->O, ü->U
//   KV_PARCANO(x)                part number form: TR_FOLD without spaces, '-', '.', '/'
//   KV_AD_IFADESI(text, brand)   the name index (kv_stokad) query of a search text and vehicle brand
//   KV_LISTEDE(list, value)      1 when value is one of the quoted items of "'A1','B 2'" (data, never SQL)
//   KV_ADD(a, b), KV_SUB(a, b)   T-SQL + and -: numbers add, texts join, a date and a number add days
//   GETDATE()                    local time 'yyyy-MM-dd HH:mm:ss'
//   NEWID()                      a new random identifier text (ORDER BY NEWID() shuffles)
//   KV_DATEADD, KV_DATEDIFF, KV_DATEPART, YEAR, MONTH, DAY   T-SQL date functions
//   KV_LEN, KV_LEFT, KV_RIGHT, KV_SUBSTRING, CHARINDEX, CONCAT, KV_CONVERT
//   LIKE                         folds Turkish letters and case; % _ and ESCAPE as usual
//   collation TR_CI              Turkish case-insensitive (i/İ, ı/I), Turkish letter order,
//                                trailing spaces ignored
// Dates are texts 'yyyy-MM-dd HH:mm:ss' (a number as a date counts days from 1900-01-01).
void registerSqliteFonksiyonlari(sqlite3* db);

// The Turkish-aware folding used by TR_FOLD, LIKE, KV_PARCANO and KV_LISTEDE.
QString trFold(const QString& s);
// The text form of a date on the embedded engine.
QString sqliteTarihMetni(const QDateTime& dt);

} // namespace kv
