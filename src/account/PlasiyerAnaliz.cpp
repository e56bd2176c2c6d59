/*
 * Runs the representative analysis queries and post-processes two kinds of result locally. Most
 * methods bind a representative filter as a QVariant, which plasiyerFiltresi leaves null when the
 * user has no representative code, plus a month or date range. Master-detail screens fetch one
 * detail result once, then pick the rows of a chosen brand or order from it with satirlar instead
 * of querying again. siparisAnaliz rewrites shipment codes into words before returning.
 */
#include "account/PlasiyerAnaliz.h"

#include "account/HesapSql.h"
#include "core/ProgramUser.h"

namespace kv {

namespace {

// The detail rows of one master row, linked by a key column.
TSonuc satirlar(const TSonuc& detay, const QString& alan, const QString& deger)
{
    // A missing key column or an empty value gives a result with all the columns but no rows. Keys
    // are compared as text, so a key value 12 matches "12" exactly and never 112.
    const int k = detay.columnIndex(alan);
    QVector<QVector<QVariant>> s;
    if (k >= 0 && !deger.isEmpty())
        for (const auto& r : detay.rows())
            if (r[k].toString() == deger)
                s.append(r);
    return TSonuc(detay.columns(), std::move(s));
}

} // namespace

QVariant plasiyerFiltresi(const TProgramUser& u)
{
    // An empty code gives a null QVariant rather than an empty string, so no code is bound at all.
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

TSonuc TPlasiyerAnaliz::cariMarka(const QString& cariKod)
{
    return m_db.sorgu(HesapSql::cariMarkaAnaliz(), {{QStringLiteral("CARIKOD"), cariKod}});
}

TSonuc TPlasiyerAnaliz::cariMarkaDetay(const QString& cariKod)
{
    return m_db.sorgu(HesapSql::cariMarkaAnalizDetay(), {{QStringLiteral("CARIKOD"), cariKod}});
}

TSonuc TPlasiyerAnaliz::markaUrunleri(const TSonuc& detay, const QString& marka)
{
    return satirlar(detay, QStringLiteral("MARKA"), marka);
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
    // Without a SEVKTIPI column the result is returned untouched.
    const int k = s.columnIndex(QStringLiteral("SEVKTIPI"));
    if (k < 0)
        return s;
    // The rows are copied, edited and wrapped in a new TSonuc with the same columns. Codes other
    // than N and A, empty ones included, are left as they are.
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
    // Looks up the order key under the lower-case name siparis_no; if the detail result has no
    // column found by that name, satirlar returns no rows.
    return satirlar(detay, QStringLiteral("siparis_no"), siparisNo);
}

TSonuc TPlasiyerAnaliz::onlineMusteriler(const QVariant& plasiyer, const QString& sirket)
{
    return m_db.sorgu(HesapSql::onlineMusteri(), {{QStringLiteral("PLASIYERKODU"), plasiyer}, {QStringLiteral("COMPANY"), sirket}});
}

TSonuc TPlasiyerAnaliz::aramalar(const QDate& bas, const QDate& bitis)
{
    // Both bounds are whole dates. The query cuts each search time to its day, so every search
    // made on the end date is included.
    return m_db.sorgu(HesapSql::aramaSorgulama(), {{QStringLiteral("BASTARIH"), bas}, {QStringLiteral("BITTARIH"), bitis}});
}

} // namespace kv
