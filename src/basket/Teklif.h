#pragma once

#include <QString>

namespace kv {

class TSirketBaglanti;

// The discount asked for by an offer request, in whole percent: the ceiling of
// 100 - wanted x 100 / net. Computed on scaled integers so that 12.5 gives 13 and -12.5
// gives -12 exactly. A net price of 0 (every discount already given) has no percentage to
// ask for: the request then carries discount 0 and the wanted price speaks for itself.
int teklifIskontosu(double netFiyat, double istenenFiyat);

struct TTeklifIstegi
{
    QString cariKodu;
    QString stokKodu;
    double miktar = 0;
    double fiyat = 0; // wanted net price
    int iskonto = 0;
    double listeFiat = 0;
};

// Writes the request into tb_teklif.
void teklifKaydet(TSirketBaglanti& db, const TTeklifIstegi& istek);

} // namespace kv
