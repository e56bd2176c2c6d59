/*
 * Checks order quantities for the equivalents window and loads a group's members with a customer's
 * prices through IliskiSql::muadilStok.
 */
#include "products/MuadilSiparis.h"

#include "products/IliskiSql.h"

namespace kv {

bool muadilMiktarUygun(int miktar, int minSiparis)
{
    const int kat = minSiparis > 0 ? minSiparis : 1;
    // For example, with a minimum of 6, a quantity of 12 passes, 9 fails (9 % 6 = 3) and 0 fails.
    return miktar > 0 && miktar % kat == 0;
}

TSonuc muadilStok(TSirketBaglanti& db, const QString& cariKodu, const QString& muadilId)
{
    // Null strings are sent as empty text rather than as null values.
    return db.sorgu(IliskiSql::muadilStok(), {{QStringLiteral("CARIKOD"), cariKodu.isNull() ? QStringLiteral("") : cariKodu},
                                              {QStringLiteral("MUADILID"), muadilId.isNull() ? QStringLiteral("") : muadilId}});
}

} // namespace kv
