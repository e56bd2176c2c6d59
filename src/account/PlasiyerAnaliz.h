#pragma once

#include "db/SirketBaglanti.h"

#include <QDate>
#include <QVariant>

namespace kv {

class TProgramUser;

// The representative filter of the analyses: CariPlasiyerKodu, NULL when it is empty.
QVariant plasiyerFiltresi(const TProgramUser& kullanici);

// The representative's analyses; months are 1..12 and passed as chosen.
class TPlasiyerAnaliz
{
public:
    explicit TPlasiyerAnaliz(TSirketBaglanti& db) : m_db(db) {}
    TSonuc markaSatis(const QVariant& plasiyer, int basAy, int bitisAy);
    // Every representative code used by a customer, sorted, value and shown text.
    TSonuc plasiyerler();
    // The customer's purchases by brand, and the products behind each brand.
    TSonuc cariMarka(const QString& cariKod);
    TSonuc cariMarkaDetay(const QString& cariKod);
    // The products of one brand out of the detail rows.
    static TSonuc markaUrunleri(const TSonuc& detay, const QString& marka);
    TSonuc tahsilat(const QVariant& plasiyer, int basAy, int bitisAy);
    TSonuc bolgeYaslandirma(const QVariant& plasiyer);
    // Orders from the start day to the end day, both whole days; SEVKTIPI comes back as its
    // caption ("NORMAL SEVK", "ACİL SEVK").
    TSonuc siparisAnaliz(const QVariant& plasiyer, const QDate& bas, const QDate& bitis);
    TSonuc siparisAnalizDetay(const QVariant& plasiyer, const QDate& bas, const QDate& bitis);
    // Customers with an open session in this company (CompanyBr).
    TSonuc onlineMusteriler(const QVariant& plasiyer, const QString& sirket);
    // The detail rows of one order.
    static TSonuc siparisSatirlari(const TSonuc& detay, const QString& siparisNo);
    // Customers' catalogue searches from the start day to the end day, both whole days.
    TSonuc aramalar(const QDate& bas, const QDate& bitis);

private:
    TSirketBaglanti& m_db;
};

} // namespace kv
