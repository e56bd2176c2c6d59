#pragma once

#include "core/SunucuAyarlari.h"

namespace kv {

class TSonuc;
class TProperties;
class TAyar;

// A letter switch: on exactly for the single letter "E".
bool HarfAnahtari(const TSonuc& rows, const char* kolon);

// Fills TProperties and TAyar from the first row of "select * from tb_ayarlar". No row leaves
// every switch at its default. A missing column raises as the database client does.
TSunucuAyarlari AyarlariOku(const TSonuc& rows, TProperties& p, TAyar& a);

} // namespace kv
