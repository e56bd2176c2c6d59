#pragma once

#include <QDate>
#include <sqlite3.h>

namespace kv::demo {

// The product lists' part of the demo data, run after the products and ERP orders exist: the
// demo dealer's watch list (two products that arrive on the first check, two that do not),
// watch entries of other customers, products that came in today, recent price changes, stock
// levels for the critical-stock report, search-word corrections and the catalogue addresses.
void urunListeleri(sqlite3* h, const QDate& bugun);

} // namespace kv::demo
