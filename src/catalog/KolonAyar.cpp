/*
 * Loads and saves the user's search-grid column settings (a caption, a multiplier and one integer
 * flag for each row of kolonAyarSatirlari) against the customer or the representative row that
 * plasiyerMi chooses. The table drives both directions: satirdanOku reads each flag column by its
 * name, and kaydet binds one parameter for each flag, so a row added to the table is loaded and
 * saved with no other change. khKodlari turns the installation's KHKodlari setting into a list of
 * login codes.
 */
#include "catalog/KolonAyar.h"

#include "core/Kurulum.h"
#include "core/ProgramUser.h"
#include "catalog/CatalogSql.h"
#include "db/SirketBaglanti.h"

namespace kv {

// Each bayrak names a kl_ column in lower case, the form TKolonAyari::deger looks it up in; the
// six discount rows leave their caption empty.
const std::array<TKolonAyarSatiri, 27> kolonAyarSatirlari = {{
    {"st_resim", "Resim", "kl_resim"},
    {"st_stok_kodu", "Stok Kodu", "kl_stok_kodu"},
    {"st_stok_adi", "Ürün Adı", "kl_stok_adi"},
    {"st_Marka", "Marka", "kl_marka"},
    {"st_Arac", "Araç", "kl_arac"},
    {"st_ureticikodu", "Üretici Kodu", "kl_ureticikodu"},
    {"st_muadil", "Muadil", "kl_muadil"},
    {"st_tamamlayici", "Tamamlayıcı ", "kl_tamamlayici"},
    {"st_birim", "Birim", "kl_birim"},
    {"st_minSipAdet", "Min Sip. Adet", "kl_min_siparisadet"},
    {"st_stok_durumu", "Stok Durumu", "kl_stok_durumu"},
    {"st_bakiye", "Bakiye", "kl_bakiye"},
    {"st_kampanya", "Kampanya", "kl_kampanya"},
    {"st_liste_fiat", "Liste Fiyatı", "kl_liste_fiyati"},
    {"st_kampanya_fiyati", "Kampanya Fiyatı", "kl_kampanya_fiyati"},
    {"st_dovizfiat", "Döviz Fiyatı", "kl_dovizfiat"},
    {"st_doviztipi", "Döviz Tipi", "kl_doviztipi"},
    {"st_isk1", "", "kl_isk1"},
    {"st_isk2", "", "kl_isk2"},
    {"st_isk3", "", "kl_isk3"},
    {"st_isk4", "", "kl_isk4"},
    {"st_isk5", "", "kl_isk5"},
    {"st_isk6", "", "kl_isk6"},
    {"st_net_maliyet", "Net Maliyet", "kl_net_maliyet"},
    {"st_kdv_dahil_net_maliyet", "KDV Dahil Net Maliyet", "kl_kdv_dahil_net_maliyet"},
    {"st_sizin_fiat", "Sizin Fiyatınız", "kl_sizin_fiyatiniz"},
    {"st_rafkodu", "Raf Kodu", "kl_rafkodu"},
}};

namespace {

// A representative is keyed by the login code, anyone else by the customer code; the reads and the
// save make the same choice, so they reach the same row.
QString kullaniciKodu(const TProgramUser& user) { return user.plasiyerMi() ? user.KullaniciKodu : user.CariKodu; }

// Only the first row of the result is read, and every flag of the table is inserted, so after a
// read deger never falls back to its default for a listed flag.
void satirdanOku(const TSonuc& r, TKolonAyari& a)
{
    a.baslik = r.text(0, QStringLiteral("kl_baslik"));
    a.carpan = r.real(0, QStringLiteral("kl_carpan"));
    for (const TKolonAyarSatiri& s : kolonAyarSatirlari)
        a.bayrak.insert(QString::fromLatin1(s.bayrak), r.integer(0, QString::fromLatin1(s.bayrak)));
}

} // namespace

TKolonAyari TKolonAyarDeposu::oku(TSirketBaglanti& db, const TProgramUser& user)
{
    TKolonAyari a;
    const TSonuc r = db.sorgu(katalogsql::kolonAyarOku(user.plasiyerMi()), {{QStringLiteral("kod"), kullaniciKodu(user)}});
    // An empty result leaves the defaults: an empty caption, multiplier 0 and no flags, so gorunur
    // reports every column hidden.
    if (!r.isEmpty())
        satirdanOku(r, a);
    return a;
}

bool TKolonAyarDeposu::dialogIcinOku(TSirketBaglanti& db, const TProgramUser& user, TKolonAyari& ayar)
{
    const TSonuc r =
        db.sorgu(katalogsql::kolonAyarSatiri(user.plasiyerMi()), {{QStringLiteral("kodu"), kullaniciKodu(user)}});
    if (r.isEmpty())
        return false;
    satirdanOku(r, ayar);
    return true;
}

void TKolonAyarDeposu::kaydet(TSirketBaglanti& db, const TProgramUser& user, const TKolonAyari& ayar)
{
    // The caption and the multiplier come first, then one parameter for each flag in table order,
    // then the user code last.
    TParams p{{QStringLiteral("kl_baslik"), ayar.baslik}, {QStringLiteral("kl_carpan"), ayar.carpan}};
    for (const TKolonAyarSatiri& s : kolonAyarSatirlari)
        p.append({QString::fromLatin1(s.bayrak), ayar.deger(QString::fromLatin1(s.bayrak))});
    p.append({QStringLiteral("kod"), kullaniciKodu(user)});
    db.calistir(katalogsql::kolonAyarKaydet(user.plasiyerMi()), p);
}

QStringList TKolonAyarDeposu::khKodlari(const TKurulum* kurulum)
{
    if (!kurulum)
        return {};
    QStringList out;
    // Pieces that are empty or only spaces are dropped, so "A1, B2,,  " gives A1 and B2; without
    // an installation the list is empty and khGorur refuses every code.
    for (const QString& k : kurulum->deger(QStringLiteral("KHKodlari")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = k.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

} // namespace kv
