#pragma once

#include "db/SirketBaglanti.h"

#include <QString>

namespace kv {

// The general-discount factor (1-g1/100)(1-g2/100)(1-g3/100) as the totals statement takes it:
// up to 15 significant digits, no trailing zeros, "." whatever the locale (10, 5, 0 -> "0.855").
QString genelFaktorMetni(double g1, double g2, double g3);

// The profitability grade "A".."H" of the margin over the net total; the previous grade when
// the order has no net total.
QString karlilikPuani(double netToplam, double alisToplam, const QString& onceki);

// One order in the detail window of the sales-support desk. Every write re-checks that the
// order still waits and is not locked; false means it changed meanwhile and nothing was written.
class TSiparisDetay
{
public:
    TSiparisDetay(TSirketBaglanti& db, int siparisNo) : m_db(db), m_siparisNo(siparisNo) {}

    int siparisNo() const { return m_siparisNo; }
    void baslikAc();
    void satirlariAc();
    const TSonuc& baslik() const { return m_baslik; }
    const TSonuc& satirlar() const { return m_satirlar; }
    bool bulundu() const { return !m_baslik.isEmpty(); }

    struct TBakiye
    {
        double borc = 0, alacak = 0, bakiye = 0;
    };
    TBakiye bakiye();
    QString puan(const QString& onceki);

    // Deletes the line, recomputes the totals in kuruş as the order save writes them and
    // rewrites the header in one transaction; reopens the header and the lines.
    bool satirSil(qint64 inckeyno);
    bool muhasebeOnay(const QString& kullanici);
    bool kapat(const QString& yanit, const QString& kullanici);
    bool sil();

private:
    TSirketBaglanti& m_db;
    int m_siparisNo;
    TSonuc m_baslik;
    TSonuc m_satirlar;
};

} // namespace kv
