#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace kv {

// Numbers as a Turkish user reads and types them: comma decimal, dot grouping.
const QLocale& turkceYerel();

// "1.250,75" with exactly `ondalik` decimals (rounded half away from zero on the printed value,
// so 2,675 shows as 2,68); a value that rounds to zero never shows a minus sign.
QString sayiMetni(double deger, int ondalik);

// Money: the one formatter of amounts, the decimals always given by the caller.
inline QString paraMetni(double tutar, int ondalik) { return sayiMetni(tutar, ondalik); }

// Reads a typed number. Refuses (no value) what cannot be read as a whole: an empty box,
// letters, "1,5,5", misplaced group dots ("1.25"). Surrounding blanks are allowed.
std::optional<double> sayiOku(const QString& metin);

} // namespace kv
