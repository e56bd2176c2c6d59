#pragma once

#include "db/SirketBaglanti.h"

namespace kv {

// The equivalents ordering window's rule: a positive whole multiple of the minimum order
// quantity. A minimum of 0 or below counts as 1, as in the basket.
bool muadilMiktarUygun(int miktar, int minSiparis);

// The members of an equivalents group with the customer's prices (ap_MuadilStok).
TSonuc muadilStok(TSirketBaglanti& db, const QString& cariKodu, const QString& muadilId);

} // namespace kv
