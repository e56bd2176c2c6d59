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

TSonuc TPlasiyerAnaliz::plasiyerler()
{
    return m_db.sorgu(HesapSql::plasiyerListesi());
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

TSonuc TPlasiyerAnaliz::siparisAnaliz(const QVariant& plasiyer, const QDate& bas, const QDate& bitis)
{
    TSonuc s = m_db.sorgu(HesapSql::siparisAnaliz(), {{QStringLiteral("PLASIYERKODU"), plasiyer},
                                                      {QStringLiteral("BASLANGIC"), bas},
                                                      {QStringLiteral("BITIS"), bitis}});
    const int k = s.columnIndex(QStringLiteral("SEVKTIPI"));
    if (k < 0)
        return s;
    QVector<QVector<QVariant>> satirlar = s.rows();
    for (auto& r : satirlar) {
        const QString t = r[k].toString();
        if (t == QLatin1String("N"))
            r[k] = QStringLiteral("NORMAL SEVK");
        else if (t == QLatin1String("A"))
            r[k] = QStringLiteral("ACİL SEVK");
    }
    return TSonuc(s.columns(), std::move(satirlar));
}

TSonuc TPlasiyerAnaliz::siparisAnalizDetay(const QVariant& plasiyer, const QDate& bas, const QDate& bitis)
{
    return m_db.sorgu(HesapSql::siparisAnalizDetay(), {{QStringLiteral("PLASIYERKODU"), plasiyer},
                                                       {QStringLiteral("BASLANGIC"), bas},
                                                       {QStringLiteral("BITIS"), bitis}});
}

TSonuc TPlasiyerAnaliz::siparisSatirlari(const TSonuc& detay, const QString& siparisNo)
{
    const int k = detay.columnIndex(QStringLiteral("siparis_no"));
    QVector<QVector<QVariant>> satirlar;
    if (k >= 0 && !siparisNo.isEmpty())
        for (const auto& r : detay.rows())
            if (r[k].toString() == siparisNo)
                satirlar.append(r);
    return TSonuc(detay.columns(), std::move(satirlar));
}

TSonuc TPlasiyerAnaliz::onlineMusteriler(const QVariant& plasiyer, const QString& sirket)
{
    return m_db.sorgu(HesapSql::onlineMusteri(), {{QStringLiteral("PLASIYERKODU"), plasiyer}, {QStringLiteral("COMPANY"), sirket}});
}

TSonuc TPlasiyerAnaliz::aramalar(const QDate& bas, const QDate& bitis)
{
    return m_db.sorgu(HesapSql::aramaSorgulama(), {{QStringLiteral("BASTARIH"), bas}, {QStringLiteral("BITTARIH"), bitis}});
}

} // namespace kv
