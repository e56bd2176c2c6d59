#pragma once

#include <QDate>
#include <sqlite3.h>

namespace kv::demo {

// The account's part of the demo data, run after the account movements exist: one-letter
// movement kinds as the ERP writes them, the invoices and lines behind the invoice movements,
// the customers' cheques, a return invoice of the late payer and a dealer in credit.
void hesapVerisi(sqlite3* h, const QDate& bugun);

} // namespace kv::demo
