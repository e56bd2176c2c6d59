#pragma once

#include <QString>

namespace kv {

// The program's own base-64 form (no fill characters, its own alphabet order). It hides a
// value from a casual look only; secrets are enciphered with the installation cipher.
// Every character must fit in 8 bits (TDonusumHata otherwise: dropping bits would lose data).
QString MetinKodla(const QString& metin);
// Decoding stops at the first character outside the alphabet.
QString MetinCoz(const QString& kod);

// The 64 characters in the program's order.
const QString& MetinKoduAlfabesi();

} // namespace kv
