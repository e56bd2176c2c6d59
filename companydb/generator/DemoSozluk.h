#pragma once

// Word lists of the demo data: invented supplier brands, the vehicles of the Turkish
// market, part kinds with their units, prices and packages, places and names.
namespace kv::demo {

struct TTedarikci
{
    const char* ad;
    const char* onEk; // product code prefix
};

struct TArac
{
    const char* marka;
    const char* model;
    const char* motor; // written after the model in product names
};

struct TParcaTuru
{
    const char* ad;
    const char* grup;   // product group code
    const char* birim;
    double fiyatAlt;    // list price range
    double fiyatUst;
    int koli;           // pieces per package
    int minSip;         // usual minimum order quantity
    int kdv;
};

struct TIlIlce
{
    const char* il;
    const char* ilce;
    const char* alanKodu;
};

extern const TTedarikci kTedarikciler[12];
extern const TArac kAraclar[48];
extern const TParcaTuru kParcaTurleri[40];
extern const TIlIlce kIller[30];
extern const char* const kSoyadlar[40];
extern const char* const kAdlar[24];
extern const char* const kFirmaEkleri[6];
extern const char* const kAdresler[10];
extern const char* const kVergiDaireleri[8];
extern const char* const kStokBilgileri[6];

} // namespace kv::demo
