#pragma once

#include "account/HesapToplam.h"
#include "db/SirketBaglanti.h"

#include <QString>

namespace kv {

// The statement page's reads for one customer.
class TCariHesap
{
public:
    explicit TCariHesap(TSirketBaglanti& db) : m_db(db) {}

    TSonuc hareketler(const QString& cariKodu);
    TCariToplam toplam(const QString& cariKodu) { return cariToplamOku(m_db, cariKodu); }
    TSonuc oncekiSene(const QString& cariKodu);
    TSonuc evraklar(const QString& cariKodu);
    // The invoice of a movement and its lines (by the header's own key and the customer).
    TSonuc fatura(const QString& cariKodu, const QString& belgeNo);
    TSonuc faturaSatirlari(const QString& fisKey, const QString& cariKodu);
    TSonuc makbuzlar(const QString& cariKodu);
    TSonuc bankaHesaplari();

    // An invoice movement ("B") or a return invoice ("A" with exactly "NOLU GIREN IADE").
    static bool faturaAcilirMi(const QString& hareketTuru, const QString& aciklama);
    // A number from the server whichever of "." or "," it uses as decimal separator.
    static double sayi(const QVariant& deger);

private:
    TSirketBaglanti& m_db;
};

} // namespace kv
