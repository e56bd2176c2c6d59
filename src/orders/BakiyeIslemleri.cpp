/*
 * Runs the SQL for open-order balances through one company connection: recording a customer's
 * requests, listing a representative's balances, finding the customer of an ERP order, checking
 * that a customer exists, and loading ERP order lines. Each method binds named parameters to a
 * statement from SiparisSql and returns the result or a simple derived value.
 */
#include "orders/BakiyeIslemleri.h"

#include "orders/SiparisSql.h"

namespace kv {

void TBakiyeIslemleri::kaydet(const QString& cariKodu, const QList<TBakiyeIstegi>& istekler, const QDate& bugun)
{
    // All inserts run inside one islem call, so a failure in any request leaves none of them
    // written; an empty list writes nothing.
    m_db.islem([&] {
        for (const TBakiyeIstegi& i : istekler)
            m_db.calistir(SiparisSql::bakiyeIslemInsert(), {{QStringLiteral("cari_kod"), cariKodu},
                                                           {QStringLiteral("islem_tarih"), bugun},
                                                           {QStringLiteral("stok_kodu"), i.stokKodu},
                                                           {QStringLiteral("siparis_no"), i.siparisNo},
                                                           {QStringLiteral("kalan_miktar"), i.kalanMiktar},
                                                           {QStringLiteral("islem"), i.islem},
                                                           {QStringLiteral("durum"), QStringLiteral("A")}});
    });
}

TSonuc TBakiyeIslemleri::plasiyerBakiyeleri(const QString& plasiyerKodu, const QString& cariKodu)
{
    // An empty code is bound as SQL NULL, not as an empty string, so the query can leave that
    // filter off.
    const auto yoksaNull = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    return m_db.sorgu(SiparisSql::plasiyerBakiyeleri(), {{QStringLiteral("PLASIYERKODU"), yoksaNull(plasiyerKodu)},
                                                         {QStringLiteral("CARIKOD"), yoksaNull(cariKodu)}});
}

QString TBakiyeIslemleri::siparisCarisi(const QString& belgeNo)
{
    const TSonuc r = m_db.sorgu(SiparisSql::erpSiparisCarisi(), {{QStringLiteral("BELGENO"), belgeNo}});
    // No matching order gives an empty string; otherwise the first row's CARI_KODU.
    return r.isEmpty() ? QString() : r.text(QStringLiteral("CARI_KODU"));
}

bool TBakiyeIslemleri::cariVar(const QString& cariKodu)
{
    return !m_db.sorgu(SiparisSql::cariKontrol(), {{QStringLiteral("CARI_KOD"), cariKodu}}).isEmpty();
}

bool TBakiyeIslemleri::satirlar(const QString& siparisNo, const QString& cariKodu, bool istekteki, bool kapatma,
                                TSonuc& sonuc)
{
    using SiparisSql::TErpSorgu;
    // An order number takes precedence: the customer code and istekteki are then ignored.
    if (!siparisNo.isEmpty()) {
        sonuc = m_db.sorgu(SiparisSql::erpSatirlari(TErpSorgu::Siparis, kapatma), {{QStringLiteral("FISNO"), siparisNo}});
        return true;
    }
    if (cariKodu.isEmpty())
        return false;
    // The customer code is bound under two parameter names, CKOD1 and CKOD2; istekteki picks the
    // query over the customer's open requests instead of all its lines.
    sonuc = m_db.sorgu(SiparisSql::erpSatirlari(istekteki ? TErpSorgu::Istek : TErpSorgu::Cari, kapatma),
                       {{QStringLiteral("CKOD1"), cariKodu}, {QStringLiteral("CKOD2"), cariKodu}});
    return true;
}

} // namespace kv
