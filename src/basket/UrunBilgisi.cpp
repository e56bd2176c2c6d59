/*
 * Reads one product's facts for one customer from a single row of BasketSql::bilgiGetir, and the
 * open ERP order balance of a product. The order-step rules go through SiparisKurallari, so the
 * dialogs and the dialog-free adds apply the same rule.
 */
#include "basket/UrunBilgisi.h"

#include "core/ProgramUser.h"
#include "basket/BasketSql.h"
#include "core/SiparisKurallari.h"
#include "db/SirketBaglanti.h"

namespace kv {

int TUrunBilgisi::siparisKati() const { return SiparisKurallari::etkinMinSiparis(MinSiparis); }

bool TUrunBilgisi::katMi(double miktar) const { return SiparisKurallari::minimumKatiMi(miktar, MinSiparis); }

TUrunBilgisi urunBilgisi(TSirketBaglanti& db, const QString& stokKodu, const TProgramUser& musteri)
{
    TUrunBilgisi u;
    u.StokKodu = stokKodu;
    const TSonuc r = db.sorgu(BasketSql::bilgiGetir(),
                              {{QStringLiteral("STOK_KODU"), stokKodu}, {QStringLiteral("CARIKOD"), musteri.CariKodu}});
    // With no row, only StokKodu is set: FiyatVar stays false and all prices stay 0.
    if (r.isEmpty())
        return u;
    u.FiyatVar = true;
    u.ListeFiat = r.real(0, QStringLiteral("LISTE_FIAT"));
    u.NetFiat = r.real(0, QStringLiteral("NETMALIYET"));
    u.KdvliNetFiyat = r.real(0, QStringLiteral("KDVLINETMALIYET"));
    u.StokDurum = r.text(0, QStringLiteral("STOK_DURUM"));
    u.StokAdi = r.text(0, QStringLiteral("STOK_ADI"));
    // MinSiparis comes from BR1_PAYDA and KoliAdedi from BR2_PAYDA.
    u.MinSiparis = r.integer(0, QStringLiteral("BR1_PAYDA"));
    u.IskontoKisit = r.integer(0, QStringLiteral("KISIT"));
    u.Birim = r.text(0, QStringLiteral("OLCU_BR1"));
    u.KoliAdedi = r.integer(0, QStringLiteral("BR2_PAYDA"));
    // An exact match: "ld" or "LD " gives false.
    u.TeklifAcik = r.text(0, QStringLiteral("LISTE_DISI")) == QLatin1String("LD");
    return u;
}

double acikSiparisBakiyesi(TSirketBaglanti& db, const QString& stokKodu, const QString& cariKodu)
{
    // The customer code is bound twice, and only the first row's KALANMIK is used.
    const TSonuc r = db.sorgu(BasketSql::siparisKontrol(), {{QStringLiteral("CARI_KODU"), cariKodu},
                                                             {QStringLiteral("STOK_KODU"), stokKodu},
                                                             {QStringLiteral("STHAR_CARIKOD"), cariKodu}});
    return r.isEmpty() ? 0.0 : r.real(0, QStringLiteral("KALANMIK"));
}

} // namespace kv
