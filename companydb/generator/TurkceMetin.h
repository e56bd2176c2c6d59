#pragma once

#include <QString>

namespace kv::demo {

// The folding of the engine's TR_FOLD: upper case with ı/I/i/İ -> I, ş -> S, ğ -> G,
// ç -> C, ö -> O, ü -> U. Search columns are stored folded with it.
QString trKatla(const QString& s);
// KV_PARCANO: folded, without blanks, '-', '.', '/'.
QString parcaNo(const QString& s);
// Turkish upper case (i -> İ, ı -> I).
QString trBuyuk(const QString& s);
// MD5 over the Windows-1254 bytes, 32 upper-case hex digits: how passwords are stored.
QString sifreOzeti(const QString& sifre);

} // namespace kv::demo
