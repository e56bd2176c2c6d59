#pragma once

#include "db/SirketBaglanti.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace kv {

// The order lists and the approval desk's list actions on the company database.
class TSiparisTakip
{
public:
    explicit TSiparisTakip(TSirketBaglanti& db) : m_db(db) {}

    // A customer's orders in one state ("H" waiting, "E" approved) with their lines. The line
    // statement runs only when there are headers; satirlarOkundu tells whether it ran.
    struct TSiparisler
    {
        TSonuc basliklar;
        TSonuc satirlar;
        bool satirlarOkundu = false;
    };
    TSiparisler siparisler(const QString& cariKodu, const QString& onay);

    // The customer's open ERP order balances of the year of bugun.
    TSonuc bakiyeler(const QString& cariKodu, const QDate& bugun);

    // Orders waiting for the desk; kilitliGelmesin leaves locked ones out (else NULL is sent).
    TSonuc bekleyenler(bool kilitliGelmesin);
    TSonuc aktarilacaklar();

    // "Sipariş Aç": an order the desk closed waits for approval again, with the approval, the
    // transfer and the answer cleared. Anything else is left as it is, and the result says why.
    enum class TAcmaSonucu { Acildi, Bulunamadi, Silinmis, Bekliyor, ErpNumarali };
    TAcmaSonucu siparisAc(const QString& siparisNo);

    enum class TKilitSonucu { Tamam, SifreHatali, DurumDegisti };
    // Locks only an order that is not locked; the password is stored as its digest.
    TKilitSonucu kilitle(const QString& siparisNo, const QString& sifre, const QString& aciklama,
                         const QString& kullanici);
    // The order's lock as the server holds it now (another desk may have locked it since the
    // list was read).
    bool kilitliMi(const QString& siparisNo);
    // Unlocks only with the password given when locking, checked by the statement.
    TKilitSonucu kilitAc(const QString& siparisNo, const QString& sifre);

    // "Tekrar Sipariş Ver": every line of one of the customer's orders offered to the basket
    // through ekle (empty answer: added, else the reason it was refused).
    struct TTekrarSatiri
    {
        QString stokKodu, stokAdi;
        double miktar = 0;
        QString neden;
        bool eklendi() const { return neden.isEmpty(); }
    };
    QList<TTekrarSatiri> tekrarSiparis(const QString& cariKodu, int siparisNo,
                                       const std::function<QString(const QString& stokKodu, double miktar)>& ekle);

private:
    TSirketBaglanti& m_db;
};

// What the pending-order alert does after the approval list was (re)loaded.
struct TUyariKarari
{
    bool ses = false;
    bool mesaj = false;
    QString metin; // last row's customer code and name
    int sayi = 0;
};
// No alert while the user looks at the list in the active program, nor for an empty list.
std::optional<TUyariKarari> uyariKarari(bool listeyeBakiliyor, const TSonuc& liste, bool ses, bool mesaj);

} // namespace kv
