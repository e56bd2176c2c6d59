#pragma once

struct sqlite3;

namespace kv {

// af_IskontoKisiti(stok_kodu) on the embedded engine: the highest pocket discount percent allowed
// for a product (0 for an unknown product). Registered with the engine's other functions.
void registerIskontoKisiti(sqlite3* db);

} // namespace kv
