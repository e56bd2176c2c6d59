#pragma once

#include <QString>

namespace kv {

class TSirketBaglanti;
class TProgramUser;

// One product with the served customer's prices, units and basket line. One instance for the
// whole run (owned by the main window), overwritten for every product put into the basket.
class TStok
{
public:
    explicit TStok(TSirketBaglanti& db) : m_db(&db) {}

    QString StokKodu;
    QString StokAdi;
    double ListeFiat = 0;
    double NetFiat = 0;       // VAT excluded
    double KdvliNetFiyat = 0; // VAT included
    QString StokDurum;        // "1VAR", "2KRT", "3YOL", "4SU", "5YOK"
    int MinSiparis = 0;       // order quantities are whole multiples of it (0 read as 1)
    bool TeklifAcik = false;  // LISTE_DISI exactly "LD"
    bool Yeni = true;         // no basket line for this product yet
    int KoliAdedi = 0;
    QString Birim;
    double SiparisMiktar = 0;
    double CepIsk = 0;
    int IskontoKisit = 0;     // highest pocket discount percent allowed
    int KayitNumarasi = 0;    // inckeyno of the basket line
    QString GonderimYeri;     // "liste" or "sepet"
    QString SatirNot;

    // Prices and units of StokKodu for the customer. Every field it fills is cleared first, so a
    // product the customer has no price row for reads as unpriced (list price 0), never as the
    // previous product's price. Returns whether a price row was found.
    bool BilgiGetir(const TProgramUser& xMusteri);

    // The customer's existing basket line for StokKodu (shared by everyone serving the customer).
    // Tells about a line someone else added when the request comes from a list.
    void SepetKotrol(const TProgramUser& xMusteri);

    // Undelivered quantity of StokKodu on the customer's open ERP orders (first line found), 0 if none.
    double SiparisKontrol(const QString& sCariKod) const;

    // Step of order quantities: the minimum order quantity, 1 when the product has none.
    int siparisKati() const { return MinSiparis > 0 ? MinSiparis : 1; }
    // Whether a quantity is a whole multiple of the order step (never divides by zero).
    bool katMi(double miktar) const;

private:
    TSirketBaglanti* m_db;
};

} // namespace kv
