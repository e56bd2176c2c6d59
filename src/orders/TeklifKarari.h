#pragma once

#include "db/SirketBaglanti.h"

#include <QString>

namespace kv {

class TProgramUser;

// An offer request as the desk's list shows it.
struct TTeklif
{
    int keyNo = 0;
    QString cariKod, cariIsim, stokKodu, stokAdi;
    double listeFiat = 0, fiyat = 0, iskonto = 0, miktar = 0;
    static TTeklif satirdan(const TSonuc& liste, int satir);
};

// The desk's decision on an offer request. Only a waiting offer is decided: a decision from a
// stale list is refused and changes nothing.
class TTeklifKarari
{
public:
    TTeklifKarari(TSirketBaglanti& db, const TProgramUser& kullanici) : m_db(db), m_kullanici(kullanici) {}

    enum class TSonucu { Tamam, KararVerilmis, Hata };
    // The offer accepted and its product put into the offer customer's basket with the
    // requested discount as pocket discount, together or not at all.
    TSonucu kabul(const TTeklif& t, const QString& cevap);
    TSonucu reddet(const TTeklif& t, const QString& cevap);
    QString sonHata() const { return m_sonHata; }

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_kullanici;
    QString m_sonHata;
};

} // namespace kv
