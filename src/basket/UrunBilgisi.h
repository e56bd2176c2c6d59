#pragma once

#include <QString>

namespace kv {

class TSirketBaglanti;
class TProgramUser;

// What the terminal knows about one product for one customer when it is put into the basket:
// the customer's prices, the stock state, units and limits. A value read afresh for every
// product, so no product can show another one's prices.
struct TUrunBilgisi
{
    QString StokKodu;
    QString StokAdi;
    double ListeFiat = 0;
    double NetFiat = 0;       // VAT excluded
    double KdvliNetFiyat = 0; // VAT included
    QString StokDurum;        // "1VAR", "2KRT", "3YOL", "4SU", "5YOK"
    int MinSiparis = 0;       // as stored; see siparisKati()
    int KoliAdedi = 0;
    QString Birim;
    int IskontoKisit = 0;     // highest pocket discount percent allowed
    bool TeklifAcik = false;  // LISTE_DISI exactly "LD"
    bool FiyatVar = false;    // the customer has a price row for the product

    // Step of order quantities: the minimum order quantity, 1 when the product has none.
    int siparisKati() const;
    // Whether a quantity is a whole multiple of the order step, by the rule the dialogs apply.
    bool katMi(double miktar) const;
};

// The facts of stokKodu for the customer. A product without a price row for the customer comes
// back unpriced (FiyatVar false, list price 0), which the add-to-basket flow refuses.
TUrunBilgisi urunBilgisi(TSirketBaglanti& db, const QString& stokKodu, const TProgramUser& musteri);

// Undelivered quantity of the product on the customer's open ERP orders (first line found),
// 0 when there is none.
double acikSiparisBakiyesi(TSirketBaglanti& db, const QString& stokKodu, const QString& cariKodu);

} // namespace kv
