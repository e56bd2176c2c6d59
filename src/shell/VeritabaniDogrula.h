#pragma once

#include <QTextStream>

namespace kv {

class TKurulum;

// "kervan --verify-database": connects with the installation's settings (SQL Server or the
// embedded file, which is neither made nor upgraded here) and names every table, view,
// column, procedure, parameter and function the terminal's statements need but the database
// lacks. 0 when nothing is missing, 1 when something is, 2 when the database cannot be reached.
int VeritabaniDogrula(const TKurulum& kurulum, QTextStream& out, QTextStream& err);

} // namespace kv
