#pragma once

#include "db/SirketBaglanti.h"

#include <QDateTime>

class QPrinter;

namespace kv {

// The order control sheet: A4, 10 mm margins, the header's customer and order facts, one row
// per line, the footer with the note, carrier and totals, "Sayfa n / N" under every page.
void SiparisFisiBas(QPrinter& yazici, const TSonuc& baslik, const TSonuc& satirlar, const QDateTime& basimZamani);

} // namespace kv
