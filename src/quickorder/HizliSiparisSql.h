#pragma once

#include "db/SqlMetni.h"

namespace kv::HizliSiparisSql {

// The products of a list of codes (one a line) for the customer, with prices, stock, the
// customer's basket line and the equivalents in stock of out-of-stock products.
QString eslestir();

TSqlMetinleri metinler();

} // namespace kv::HizliSiparisSql
