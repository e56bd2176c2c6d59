/*
 * Turns the debit and credit sums of one customer's movements into the statement totals: a
 * non-negative balance, a flag for the side it is on, and the caption that flag selects.
 */
#include "account/HesapToplam.h"

#include "account/HesapSql.h"
#include "db/SirketBaglanti.h"

#include <QCoreApplication>

namespace kv {

QString TCariToplam::bakiyeBasligi() const
{
    return borcluMu ? QCoreApplication::translate("THesap", "Borç Bakiye")
                    : QCoreApplication::translate("THesap", "Alacak Bakiye");
}

TCariToplam cariToplamHesapla(double borc, double alacak)
{
    TCariToplam t;
    t.borc = borc;
    t.alacak = alacak;
    const double d = borc - alacak;
    t.borcluMu = d > 0;
    // With borc 100 and alacak 150, d is -50, so borcluMu is false and bakiye is 50, captioned
    // Alacak Bakiye. An exact zero is written as 0.0 so that -0 can never show.
    t.bakiye = t.borcluMu ? d : (d == 0 ? 0.0 : -d);
    return t;
}

TCariToplam cariToplamOku(TSirketBaglanti& db, const QString& cariKodu)
{
    const TSonuc s = db.sorgu(HesapSql::cariToplam(), {{QStringLiteral("cari_kod"), cariKodu}});
    // No result row gives zero totals instead of reading missing columns.
    if (s.isEmpty())
        return cariToplamHesapla(0, 0);
    return cariToplamHesapla(s.real(QStringLiteral("TBORC")), s.real(QStringLiteral("TALACAK")));
}

} // namespace kv
