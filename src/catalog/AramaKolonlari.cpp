/*
 * Defines the fixed table of search-grid columns, one TAramaKolonu per column, held in a
 * std::array of akKolonSayisi entries. Each entry gives a grdAramaView object name, a caption, a
 * source name, a kl_ key and a TKolonTuru. The entries İSK1 to İSK6 carry the keys kl_isk1 to
 * kl_isk6. Being a constant array, the table is the same for every user.
 */
#include "catalog/AramaKolonlari.h"

namespace kv {

// The double braces are the std::array aggregate around its inner C array; more entries than
// akKolonSayisi fail to compile. KMP and KH have an empty fourth string, and the two Doviz columns
// an empty third one.
const std::array<TAramaKolonu, akKolonSayisi> aramaKolonlari = {{
    {"grdAramaViewResim", "RESİM", "IMG", "kl_resim", TKolonTuru::Resim},
    {"grdAramaViewstokkodu", "STOK KODU", "stok_kodu", "kl_stok_kodu", TKolonTuru::Metin},
    {"grdAramaViewStokAdi", "ÜRÜN ADI", "stok_adi", "kl_stok_adi", TKolonTuru::Metin},
    {"grdAramaViewUreticiKodu", "ORJİNAL KODU", "uretici_kodu", "kl_ureticikodu", TKolonTuru::Metin},
    {"grdAramaViewMarka", "MARKA", "Marka", "kl_marka", TKolonTuru::Metin},
    {"grdAramaViewArac", "ARAÇ", "arac_marka", "kl_arac", TKolonTuru::Metin},
    {"grdAramaViewmuadil", "Muadil", "muadil", "kl_muadil", TKolonTuru::Isaret},
    {"grdAramaViewtamamlayici", "T", "tamamlayici", "kl_tamamlayici", TKolonTuru::Isaret},
    {"grdAramaViewKampanya", "KAMPANYA", "KAMPANYA", "kl_kampanya", TKolonTuru::Isaret},
    {"grdAramaViewKmpAciklama", "KMP", "KMP_ACIKLAMA", "", TKolonTuru::Isaret},
    {"grdAramaViewBirim", "BİRİM", "olcu_br1", "kl_birim", TKolonTuru::Metin},
    {"grdAramaViewMinSipAdet", "MİN. SİP. ADET", "br1_payda", "kl_min_siparisadet", TKolonTuru::Miktar},
    {"grdAramaViewStokDurumu", "STOK DURUMU", "stok_durum", "kl_stok_durumu", TKolonTuru::StokDurum},
    {"grdAramaViewBakiye", "BAKIYE", "stok_bakiye", "kl_bakiye", TKolonTuru::Miktar},
    {"grdAramaViewKH", "KH", "MALIYET", "", TKolonTuru::Para},
    {"grdAramaViewListeFiyati", "LİSTE FİYATI", "liste_fiat", "kl_liste_fiyati", TKolonTuru::Para},
    {"grdAramaViewKampanyaFiyati", "SPOT FİYATI", "SPOT_FIAT", "kl_kampanya_fiyati", TKolonTuru::Para},
    {"grdAramaViewIsk1", "İSK1", "oran1", "kl_isk1", TKolonTuru::Oran},
    {"grdAramaViewIsk2", "İSK2", "oran2", "kl_isk2", TKolonTuru::Oran},
    {"grdAramaViewIsk3", "İSK3", "oran3", "kl_isk3", TKolonTuru::Oran},
    {"grdAramaViewIsk4", "İSK4", "oran4", "kl_isk4", TKolonTuru::Oran},
    {"grdAramaViewIsk5", "İSK5", "ORAN5", "kl_isk5", TKolonTuru::Oran},
    {"grdAramaViewIsk6", "İSK6", "KMP_ORANI", "kl_isk6", TKolonTuru::Oran},
    {"grdAramaViewNetMaliyet", "NET MALİYET", "netmaliyet", "kl_net_maliyet", TKolonTuru::Para},
    {"grdAramaViewKDVDahilMaliyet", "KDV DAHİL NET MALİYET", "kdvlinetmaliyet", "kl_kdv_dahil_net_maliyet",
     TKolonTuru::Para},
    {"grdAramaViewSizinFiat", "SATIŞ FİYATINIZ", "sizin_fiat", "kl_sizin_fiyatiniz", TKolonTuru::Para},
    {"grdAramaViewRafKodu", "Raf Kodu", "raf_kodu", "kl_rafkodu", TKolonTuru::Metin},
    {"grdAramaViewDovizFiat", "Doviz Fiyatı", "", "kl_dovizfiat", TKolonTuru::Para},
    {"grdAramaViewDovizTipi", "Doviz Tipi", "", "kl_doviztipi", TKolonTuru::Metin},
}};

} // namespace kv
