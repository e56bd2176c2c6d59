#pragma once

#include <QString>
#include <array>

namespace kv {

// How a search-grid column shows its value.
enum class TKolonTuru { Metin, Tamsayi, Miktar, Para, Oran, Resim, StokDurum, Isaret };

// One column of the search grid: its name (grdAramaView...), caption, the result column it is bound
// to (matched without regard to case; empty for an unbound column) and the settings flag that
// switches it (empty when no flag does).
struct TAramaKolonu
{
    const char* ad;
    const char* baslik;
    const char* alan;
    const char* bayrak;
    TKolonTuru tur;
};

// Fixed positions: the picture column first, "Muadil" seventh, "T" eighth.
enum TAramaKolonNo : int {
    akResim = 0,
    akStokKodu,
    akStokAdi,
    akUreticiKodu,
    akMarka,
    akArac,
    akMuadil,
    akTamamlayici,
    akKampanya,
    akKmpAciklama,
    akBirim,
    akMinSipAdet,
    akStokDurumu,
    akBakiye,
    akKH,
    akListeFiyati,
    akKampanyaFiyati,
    akIsk1,
    akIsk2,
    akIsk3,
    akIsk4,
    akIsk5,
    akIsk6,
    akNetMaliyet,
    akKdvDahilMaliyet,
    akSizinFiat,
    akRafKodu,
    akDovizFiat,
    akDovizTipi,
    akKolonSayisi
};

extern const std::array<TAramaKolonu, akKolonSayisi> aramaKolonlari;

} // namespace kv
