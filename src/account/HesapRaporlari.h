#pragma once

#include "account/Yaslandirma.h"

#include <QString>

namespace kv {

// The printed reports of the account as rich text for an A4 page; the page footer is drawn
// by the printer side.
QString yaslandirmaRaporuHtml(const TYaslandirma& y);

class TSonuc;
// Last year's statement: the customer block, then the movements of ap_OncekiSeneCariHareket.
QString oncekiSeneRaporuHtml(const TYaslandirmaBasligi& cari, const TSonuc& hareketler);

} // namespace kv
