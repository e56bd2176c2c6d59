#pragma once

#include <QString>

namespace kv {

class TSirketBaglanti;

// The account totals under the statement, read from the movement table itself.
struct TCariToplam
{
    double borc = 0;
    double alacak = 0;
    double bakiye = 0;     // never negative; the caption tells the side
    bool borcluMu = false; // "Borç Bakiye" when the customer owes, "Alacak Bakiye" otherwise
    double acikBorc() const { return borc - alacak; }
    QString bakiyeBasligi() const;
};

TCariToplam cariToplamHesapla(double borc, double alacak);
TCariToplam cariToplamOku(TSirketBaglanti& db, const QString& cariKodu);

} // namespace kv
