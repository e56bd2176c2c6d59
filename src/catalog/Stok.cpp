/*
 * Fills the shared product object for a customer: its prices and units, its existing basket line
 * and its undelivered open-order quantity, each from one query of which only the first row is
 * read. BilgiGetir and SepetKotrol overwrite the object's public fields, so StokKodu, and
 * GonderimYeri for the notice, must be set before they are called.
 */
#include "catalog/Stok.h"

#include "app/Notices.h"
#include "app/ProgramUser.h"
#include "catalog/CatalogSql.h"
#include "db/SirketBaglanti.h"

#include <QCoreApplication>
#include <cmath>

namespace kv {

bool TStok::BilgiGetir(const TProgramUser& xMusteri)
{
    // Cleared before the query: a product without a price row must not inherit the previous
    // product's prices (it is then refused as price 0 by the add-to-basket flow).
    ListeFiat = 0;
    NetFiat = 0;
    KdvliNetFiyat = 0;
    StokDurum.clear();
    StokAdi.clear();
    MinSiparis = 0;
    IskontoKisit = 0;
    Birim.clear();
    KoliAdedi = 0;
    TeklifAcik = false;

    // CARIKOD is bound with the customer's code, so the prices read are that customer's.
    const TSonuc r = m_db->sorgu(katalogsql::bilgiGetir(), {{QStringLiteral("STOK_KODU"), StokKodu},
                                                             {QStringLiteral("CARIKOD"), xMusteri.CariKodu}});
    if (r.isEmpty())
        return false;
    ListeFiat = r.real(0, QStringLiteral("LISTE_FIAT"));
    NetFiat = r.real(0, QStringLiteral("NETMALIYET"));
    KdvliNetFiyat = r.real(0, QStringLiteral("KDVLINETMALIYET"));
    StokDurum = r.text(0, QStringLiteral("STOK_DURUM"));
    StokAdi = r.text(0, QStringLiteral("STOK_ADI"));
    MinSiparis = r.integer(0, QStringLiteral("BR1_PAYDA"));
    IskontoKisit = r.integer(0, QStringLiteral("KISIT"));
    Birim = r.text(0, QStringLiteral("OLCU_BR1"));
    KoliAdedi = r.integer(0, QStringLiteral("BR2_PAYDA"));
    // Any other LISTE_DISI value, an empty one included, leaves the offer flag off.
    TeklifAcik = r.text(0, QStringLiteral("LISTE_DISI")) == QLatin1String("LD");
    return true;
}

void TStok::SepetKotrol(const TProgramUser& xMusteri)
{
    const TSonuc r = m_db->sorgu(katalogsql::sepetKontrol(), {{QStringLiteral("stok_kodu"), StokKodu},
                                                               {QStringLiteral("cari_kodu"), xMusteri.CariKodu}});
    // No basket line: the product counts as new with quantity and pocket discount 0 and no note;
    // KayitNumarasi keeps whatever it held before.
    if (r.isEmpty()) {
        Yeni = true;
        SiparisMiktar = 0;
        CepIsk = 0;
        SatirNot.clear();
        return;
    }
    Yeni = false;
    const double miktar = r.real(0, QStringLiteral("miktar"));
    // The notice about a line already in the basket shows only for a request from a list; the
    // line's values are loaded either way.
    if (GonderimYeri == QLatin1String("liste"))
        MesajGoster(QCoreApplication::translate("TStok", "Bu ürün ") + r.text(0, QStringLiteral("kayit_id")) +
                        QCoreApplication::translate("TStok", " kullanıcı tarafından ") + QString::number(miktar) +
                        QCoreApplication::translate("TStok", " adet eklenmiş değiştirmek üzeresiniz.."),
                    mtDikkat);
    SiparisMiktar = miktar;
    CepIsk = r.real(0, QStringLiteral("cep_isk"));
    KayitNumarasi = r.integer(0, QStringLiteral("inckeyno"));
    SatirNot = r.text(0, QStringLiteral("sp_not"));
}

double TStok::SiparisKontrol(const QString& sCariKod) const
{
    const TSonuc r = m_db->sorgu(katalogsql::siparisKontrol(), {{QStringLiteral("CARI_KODU"), sCariKod},
                                                                 {QStringLiteral("STOK_KODU"), StokKodu},
                                                                 {QStringLiteral("STHAR_CARIKOD"), sCariKod}});
    // Only the first row's KALANMIK is returned, so a second open order line for the product is
    // not added in.
    return r.isEmpty() ? 0.0 : r.real(0, QStringLiteral("KALANMIK"));
}

bool TStok::katMi(double miktar) const
{
    // siparisKati is at least 1, so the division always has a divisor; the 1e-9 tolerance absorbs
    // floating error. With step 6, 18 gives 3 and passes, and 20 gives 3.33 and fails.
    const double adim = siparisKati();
    const double bolum = miktar / adim;
    return std::fabs(bolum - std::round(bolum)) < 1e-9;
}

} // namespace kv
