#pragma once

#include "db/SqlMetni.h"

namespace kv::HizliSiparisSql {

// Lines matched by one call: one code a parameter (KOD1..KOD50), the line's parameter number
// its number in the result (sira).
inline constexpr int kParcaBoyu = 50;
// The products of up to kParcaBoyu lines' codes for the customer, with prices, stock, the
// customer's basket line and the equivalents in stock of out-of-stock products.
QString eslestir();

TSqlMetinleri metinler();

} // namespace kv::HizliSiparisSql
