#pragma once

#include <QString>

namespace kv {

class TProgramUser;
class TSirketBaglanti;

// A product into the served customer's basket without dialogs (a repeated order), by the
// basket's own rules. Empty when the line was written, else the reason it was refused.
// A product already in the basket is refused, so a repeat never doubles a line. enFazlaMiktar is
// the installation's limit of one line's quantity.
QString sepeteSessizEkle(TSirketBaglanti& db, const TProgramUser& kullanici, const QString& stokKodu, double miktar,
                         double enFazlaMiktar);

} // namespace kv
