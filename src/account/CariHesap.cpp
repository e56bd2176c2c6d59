/*
 * Runs the customer statement page's queries through the shared company connection, binding the
 * customer code under the parameter name that each SQL text expects. It also has two static
 * helpers. One decides whether a movement opens an invoice. The other turns a server value into a
 * double whatever decimal separator it carries.
 */
#include "account/CariHesap.h"

#include "account/HesapSql.h"

namespace kv {

namespace {
// Builds the one-entry parameter map for the procedures that take the code as CARIKOD; fatura,
// faturaSatirlari and makbuzlar bind KOD instead, so they spell out their own maps.
TParams cari(const QString& kod) { return {{QStringLiteral("CARIKOD"), kod}}; }
} // namespace

TSonuc TCariHesap::hareketler(const QString& cariKodu) { return m_db.sorgu(HesapSql::cariHareket(), cari(cariKodu)); }

TSonuc TCariHesap::oncekiSene(const QString& cariKodu)
{
    return m_db.sorgu(HesapSql::oncekiSeneCariHareket(), cari(cariKodu));
}

TSonuc TCariHesap::evraklar(const QString& cariKodu) { return m_db.sorgu(HesapSql::cekSenet(), cari(cariKodu)); }

TSonuc TCariHesap::fatura(const QString& cariKodu, const QString& belgeNo)
{
    return m_db.sorgu(HesapSql::getFatura(), {{QStringLiteral("KOD"), cariKodu}, {QStringLiteral("NO"), belgeNo}});
}

TSonuc TCariHesap::faturaSatirlari(const QString& fisKey, const QString& cariKodu)
{
    return m_db.sorgu(HesapSql::getFaturaDetay(), {{QStringLiteral("NO"), fisKey}, {QStringLiteral("KOD"), cariKodu}});
}

TSonuc TCariHesap::makbuzlar(const QString& cariKodu)
{
    return m_db.sorgu(HesapSql::bankaMakbuz(), {{QStringLiteral("KOD"), cariKodu}});
}

TSonuc TCariHesap::bankaHesaplari() { return m_db.sorgu(HesapSql::bankaBilgileri()); }

bool TCariHesap::faturaAcilirMi(const QString& hareketTuru, const QString& aciklama)
{
    return hareketTuru == QLatin1String("B")
           || (hareketTuru == QLatin1String("A") && aciklama == QLatin1String("NOLU GIREN IADE"));
}

// Null gives 0 and numeric variants convert directly, so only text goes through the separator
// handling below.
double TCariHesap::sayi(const QVariant& deger)
{
    if (deger.isNull())
        return 0;
    const int tur = deger.typeId();
    if (tur == QMetaType::Double || tur == QMetaType::Int || tur == QMetaType::LongLong || tur == QMetaType::Float)
        return deger.toDouble();
    QString m = deger.toString().trimmed();
    // "1.234,56" or "1,234.56": the last separator is the decimal one.
    const int virgul = int(m.lastIndexOf(QLatin1Char(',')));
    const int nokta = int(m.lastIndexOf(QLatin1Char('.')));
    // For "1.234,56" the comma (index 5) is after the dot (index 1), so dots are dropped and the
    // comma becomes a dot, giving 1234.56. For "1,234.56" the dot wins and commas are dropped.
    // "1,5" gives 1.5. With no separator both indexes are -1, so the else branch removes nothing.
    if (virgul > nokta) {
        m.remove(QLatin1Char('.'));
        m.replace(QLatin1Char(','), QLatin1Char('.'));
    } else {
        m.remove(QLatin1Char(','));
    }
    return m.toDouble();
}

} // namespace kv
