#include "account/PlasiyerAnaliz.h"

#include "account/HesapSql.h"
#include "core/ProgramUser.h"

namespace kv {

QVariant plasiyerFiltresi(const TProgramUser& u)
{
    return u.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(u.CariPlasiyerKodu);
}

TSonuc TPlasiyerAnaliz::markaSatis(const QVariant& plasiyer, int basAy, int bitisAy)
{
    return m_db.sorgu(HesapSql::plsMarkaAnaliz(), {{QStringLiteral("PLASIYERKODU"), plasiyer},
                                                   {QStringLiteral("STARTMONTH"), basAy},
                                                   {QStringLiteral("ENDMONTH"), bitisAy}});
}

TSonuc TPlasiyerAnaliz::tahsilat(const QVariant& plasiyer, int basAy, int bitisAy)
{
    return m_db.sorgu(HesapSql::plsOdemeAnalizi(), {{QStringLiteral("PLASIYERKODU"), plasiyer},
                                                    {QStringLiteral("BAS"), basAy},
                                                    {QStringLiteral("BIT"), bitisAy}});
}

TSonuc TPlasiyerAnaliz::bolgeYaslandirma(const QVariant& plasiyer)
{
    return m_db.sorgu(HesapSql::bolgeYaslandirma(), {{QStringLiteral("PLASIYERKODU"), plasiyer}});
}

TSonuc TPlasiyerAnaliz::aramalar(const QDate& bas, const QDate& bitis)
{
    return m_db.sorgu(HesapSql::aramaSorgulama(), {{QStringLiteral("BASTARIH"), bas}, {QStringLiteral("BITTARIH"), bitis}});
}

} // namespace kv
