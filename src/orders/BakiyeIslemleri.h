#pragma once

#include "db/SirketBaglanti.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv {

// A customer's request about one open ERP order line.
struct TBakiyeIstegi
{
    QString stokKodu;
    QString siparisNo; // the ERP's order number (FISNO)
    double kalanMiktar = 0;
    QString islem;     // "SEVK" or "IPTAL"
};

// Open-order balances: the customer's requests, the representative's list, and the ERP
// order lines of the close and delivery-note windows.
class TBakiyeIslemleri
{
public:
    explicit TBakiyeIslemleri(TSirketBaglanti& db) : m_db(db) {}

    // The requests of one "Kaydet", all or nothing.
    void kaydet(const QString& cariKodu, const QList<TBakiyeIstegi>& istekler, const QDate& bugun);

    // The representative's customers' balances, narrowed to one customer when cariKodu is
    // given; an empty code does not narrow (every representative's, every customer's).
    TSonuc plasiyerBakiyeleri(const QString& plasiyerKodu, const QString& cariKodu = {});

    // The customer of an ERP order number (the typed value, no wildcards added); empty when none.
    QString siparisCarisi(const QString& belgeNo);
    bool cariVar(const QString& cariKodu);

    // "Stokları Getir": by order number when given, else by customer (or its open requests).
    // False when neither is given.
    bool satirlar(const QString& siparisNo, const QString& cariKodu, bool istekteki, bool kapatma, TSonuc& sonuc);

private:
    TSirketBaglanti& m_db;
};

} // namespace kv
