#pragma once

#include <QVariant>

namespace kv {

// The one rule for the flags of the company database. The server keeps them as one letter
// ("E" yes, "H" no); older columns and the embedded demo hold numbers or "True"/"False".

// A yes/no value as the database client converts it: "E"/"e", "1", "-1", "True" and any
// non-zero number are yes; "H", "0", "False", empty text, NULL and anything else are no.
bool evetMi(const QVariant& v);

// A letter switch: on exactly for the single letter "E" (case and blanks count, so "e" and
// "E " are off).
bool harfEvet(const QVariant& v);
// The letter "H" exactly: switches whose default is on and that only "H" turns off.
bool harfHayir(const QVariant& v);

// The letter written for a yes/no value.
inline QString evetHayirHarfi(bool b) { return b ? QStringLiteral("E") : QStringLiteral("H"); }

} // namespace kv
