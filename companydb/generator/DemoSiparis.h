#pragma once

#include <sqlite3.h>

namespace kv::demo {

// The order follow-up's part of the demo data, run after the orders, offers and ERP orders
// exist: lock passwords stored as digests, offer states and answers as the desk keeps them,
// and an open balance request of the demo dealer.
void siparisTakibi(sqlite3* h);

} // namespace kv::demo
