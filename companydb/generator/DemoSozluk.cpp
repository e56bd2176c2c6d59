/*
 * Defines the word lists declared in DemoSozluk.h as constant arrays of string literals and
 * numbers. The sizes are fixed by the declarations, and aggregate initialization fills any missing
 * trailing entry with null pointers and zeros, so removing an entry without changing the size
 * leaves an element with null strings. Order matters wherever code picks an entry by position.
 */
#include "DemoSozluk.h"

namespace kv::demo {

// Position counts: the banner list in DemoMesaj.cpp takes index 1 for its supplier name. The
// prefixes are ASCII even where the name has Turkish letters. Codes looked up elsewhere, such as
// BRF.100001 and GCD.100010, start with them, and the product-relation step skips its PDF, group
// and showcase movements when BRF.100001 is not found.
const TTedarikci kTedarikciler[12] = {
    {"ATLAS FREN", "ATF"},      {"BORA FİLTRE", "BRF"},    {"ÇELİKSAN", "CLK"},
    {"DURMAZ OTO", "DRM"},      {"EGE CONTA", "EGC"},      {"FIRAT RULMAN", "FRR"},
    {"GÜÇLÜ DEBRİYAJ", "GCD"},  {"HİSAR AMORTİSÖR", "HSA"}, {"İPEK ELEKTRİK", "IPE"},
    {"KARTAL KAYIŞ", "KRK"},    {"ÖZTÜRK MOTOR", "OZM"},   {"ŞAHİN SOĞUTMA", "SHS"},
};

// Each entry is make, model and engine in upper case; the same make and model repeat with
// different engines, so make plus model is not unique.
const TArac kAraclar[48] = {
    {"FIAT", "DOBLO", "1.3 MULTIJET"},     {"FIAT", "DOBLO", "1.6 MULTIJET"},
    {"FIAT", "EGEA", "1.4 FIRE"},          {"FIAT", "LINEA", "1.3 MULTIJET"},
    {"FIAT", "FIORINO", "1.3 MULTIJET"},   {"FIAT", "PALIO", "1.2 8V"},
    {"RENAULT", "CLIO", "1.5 DCI"},        {"RENAULT", "CLIO", "1.2 16V"},
    {"RENAULT", "MEGANE", "1.5 DCI"},      {"RENAULT", "SYMBOL", "1.4 8V"},
    {"RENAULT", "KANGOO", "1.5 DCI"},      {"RENAULT", "FLUENCE", "1.6 16V"},
    {"FORD", "TRANSIT", "2.2 TDCI"},       {"FORD", "TRANSIT CONNECT", "1.8 TDCI"},
    {"FORD", "FOCUS", "1.6 TDCI"},         {"FORD", "FIESTA", "1.4 TDCI"},
    {"FORD", "COURIER", "1.5 TDCI"},       {"VOLKSWAGEN", "PASSAT", "1.6 TDI"},
    {"VOLKSWAGEN", "GOLF", "1.6 TDI"},     {"VOLKSWAGEN", "POLO", "1.4 TSI"},
    {"VOLKSWAGEN", "CADDY", "2.0 TDI"},    {"VOLKSWAGEN", "TRANSPORTER", "2.0 TDI"},
    {"TOYOTA", "COROLLA", "1.4 D-4D"},     {"TOYOTA", "AURIS", "1.6 VVT-I"},
    {"TOYOTA", "YARIS", "1.33 VVT-I"},     {"TOYOTA", "HILUX", "2.5 D-4D"},
    {"HYUNDAI", "ACCENT", "1.5 CRDI"},     {"HYUNDAI", "I20", "1.4 CRDI"},
    {"HYUNDAI", "GETZ", "1.3"},            {"OPEL", "ASTRA", "1.3 CDTI"},
    {"OPEL", "CORSA", "1.2"},              {"OPEL", "VECTRA", "1.9 CDTI"},
    {"PEUGEOT", "206", "1.4 HDI"},         {"PEUGEOT", "301", "1.6 HDI"},
    {"PEUGEOT", "PARTNER", "1.6 HDI"},     {"CITROEN", "BERLINGO", "1.6 HDI"},
    {"CITROEN", "C-ELYSEE", "1.6 HDI"},    {"DACIA", "DUSTER", "1.5 DCI"},
    {"DACIA", "SANDERO", "1.5 DCI"},       {"DACIA", "LOGAN", "1.4 MPI"},
    {"TOFAŞ", "ŞAHİN", "1.6"},             {"TOFAŞ", "DOĞAN", "1.6 SLX"},
    {"TOFAŞ", "KARTAL", "1.6"},            {"MERCEDES-BENZ", "SPRINTER", "313 CDI"},
    {"MERCEDES-BENZ", "VITO", "111 CDI"},  {"HONDA", "CIVIC", "1.6 I-VTEC"},
    {"ISUZU", "NPR", "3.0"},               {"BMC", "LEVEND", "3.9"},
};

// Fields in order: name, group code, unit, lowest and highest list price, pieces per package,
// minimum order and VAT rate. The first row therefore spans 420 to 1650, comes 10 to a package and
// is ordered from 1; the two oils are the only rows at 18. Group codes are ASCII while names keep
// Turkish letters, and the banner search words FREN BALATASI, YAĞ FİLTRESİ, AMORTİSÖR and DEBRİYAJ
// SETİ in DemoMesaj.cpp appear within these names.
const TParcaTuru kParcaTurleri[40] = {
    {"FREN BALATASI ÖN", "FREN", "TAKIM", 420, 1650, 10, 1, 20},
    {"FREN BALATASI ARKA", "FREN", "TAKIM", 350, 1400, 10, 1, 20},
    {"FREN DİSKİ ÖN", "FREN", "ADET", 650, 2900, 2, 2, 20},
    {"FREN KAMPANASI ARKA", "FREN", "ADET", 700, 2400, 2, 1, 20},
    {"FREN MERKEZİ", "FREN", "ADET", 900, 3200, 1, 1, 20},
    {"YAĞ FİLTRESİ", "FILTRE", "ADET", 95, 480, 12, 1, 20},
    {"HAVA FİLTRESİ", "FILTRE", "ADET", 140, 620, 12, 1, 20},
    {"YAKIT FİLTRESİ", "FILTRE", "ADET", 160, 880, 12, 1, 20},
    {"POLEN FİLTRESİ", "FILTRE", "ADET", 110, 450, 20, 1, 20},
    {"DEBRİYAJ SETİ", "DEBRIYAJ", "TAKIM", 2800, 9800, 1, 1, 20},
    {"DEBRİYAJ RULMANI", "DEBRIYAJ", "ADET", 450, 1600, 4, 1, 20},
    {"ŞANZUMAN TAKOZU", "TAKOZ", "ADET", 260, 1100, 4, 1, 20},
    {"MOTOR TAKOZU SAĞ", "TAKOZ", "ADET", 380, 1500, 4, 1, 20},
    {"AMORTİSÖR ÖN", "SUSPANSIYON", "ADET", 950, 3900, 2, 1, 20},
    {"AMORTİSÖR ARKA", "SUSPANSIYON", "ADET", 800, 3200, 2, 1, 20},
    {"ROT BAŞI", "DIREKSIYON", "ADET", 180, 720, 10, 1, 20},
    {"ROTİL", "DIREKSIYON", "ADET", 220, 850, 10, 1, 20},
    {"SALINCAK ÖN SOL", "SUSPANSIYON", "ADET", 700, 2600, 2, 1, 20},
    {"AKS KÖRÜĞÜ", "AKS", "ADET", 120, 480, 10, 1, 20},
    {"TEKER RULMANI ÖN", "RULMAN", "ADET", 450, 1900, 4, 1, 20},
    {"TRİGER SETİ", "MOTOR", "TAKIM", 1400, 5200, 1, 1, 20},
    {"V KAYIŞI", "KAYIS", "ADET", 90, 420, 20, 5, 20},
    {"SU POMPASI", "SOGUTMA", "ADET", 650, 2400, 4, 1, 20},
    {"RADYATÖR", "SOGUTMA", "ADET", 1800, 6500, 1, 1, 20},
    {"TERMOSTAT", "SOGUTMA", "ADET", 240, 900, 10, 1, 20},
    {"BUJİ", "ATESLEME", "ADET", 60, 320, 50, 4, 20},
    {"ATEŞLEME BOBİNİ", "ATESLEME", "ADET", 600, 2200, 4, 1, 20},
    {"SİLECEK SÜPÜRGESİ 600 MM", "AKSESUAR", "ADET", 120, 420, 25, 10, 20},
    {"FAR AMPULÜ H7 12V", "ELEKTRIK", "ADET", 45, 240, 50, 10, 20},
    {"SİLİNDİR KAPAK CONTASI", "CONTA", "ADET", 380, 1800, 5, 1, 20},
    {"EGZOZ SUSTURUCU ARKA", "EGZOZ", "ADET", 900, 3100, 1, 1, 20},
    {"MARŞ MOTORU", "ELEKTRIK", "ADET", 2900, 8200, 1, 1, 20},
    {"ŞARJ DİNAMOSU", "ELEKTRIK", "ADET", 3400, 9800, 1, 1, 20},
    {"KLİMA KOMPRESÖRÜ", "KLIMA", "ADET", 5200, 15800, 1, 1, 20},
    {"DİREKSİYON KUTUSU", "DIREKSIYON", "ADET", 4800, 14500, 1, 1, 20},
    {"YAĞ POMPASI", "MOTOR", "ADET", 900, 3600, 2, 1, 20},
    {"ENJEKTÖR", "YAKIT", "ADET", 2200, 7400, 4, 1, 20},
    {"KRANK KEÇESİ ÖN", "CONTA", "ADET", 70, 260, 20, 5, 20},
    {"MOTOR YAĞI 10W40 4 LT", "YAG", "BİDON", 520, 1250, 4, 4, 18},
    {"ŞANZUMAN YAĞI 75W90 1 LT", "YAG", "LİTRE", 210, 480, 12, 12, 18},
};

// Province, district and telephone area code; a province repeats with different districts, and the
// four Istanbul districts carry two area codes, 0212 and 0216.
const TIlIlce kIller[30] = {
    {"İSTANBUL", "BAYRAMPAŞA", "0212"}, {"İSTANBUL", "İKİTELLİ", "0212"},
    {"İSTANBUL", "ÜMRANİYE", "0216"},   {"İSTANBUL", "KARTAL", "0216"},
    {"ANKARA", "OSTİM", "0312"},        {"ANKARA", "SİTELER", "0312"},
    {"İZMİR", "BORNOVA", "0232"},       {"İZMİR", "ÇİĞLİ", "0232"},
    {"BURSA", "NİLÜFER", "0224"},       {"BURSA", "OSMANGAZİ", "0224"},
    {"ANTALYA", "KEPEZ", "0242"},       {"ADANA", "SEYHAN", "0322"},
    {"KONYA", "KARATAY", "0332"},       {"GAZİANTEP", "ŞAHİNBEY", "0342"},
    {"KAYSERİ", "KOCASİNAN", "0352"},   {"ESKİŞEHİR", "ODUNPAZARI", "0222"},
    {"SAMSUN", "İLKADIM", "0362"},      {"TRABZON", "ORTAHİSAR", "0462"},
    {"DİYARBAKIR", "BAĞLAR", "0412"},   {"ERZURUM", "YAKUTİYE", "0442"},
    {"MERSİN", "TOROSLAR", "0324"},     {"KOCAELİ", "İZMİT", "0262"},
    {"SAKARYA", "ADAPAZARI", "0264"},   {"DENİZLİ", "PAMUKKALE", "0258"},
    {"MANİSA", "YUNUSEMRE", "0236"},    {"BALIKESİR", "KARESİ", "0266"},
    {"MALATYA", "YEŞİLYURT", "0422"},   {"AYDIN", "EFELER", "0256"},
    {"TEKİRDAĞ", "ÇORLU", "0282"},      {"ŞANLIURFA", "HALİLİYE", "0414"},
};

// Upper-case surnames spelled with Turkish letters such as İ, Ş and Ö.
const char* const kSoyadlar[40] = {
    "YILDIZ", "ÖZTÜRK", "AYDIN", "ÇELİK", "ŞAHİN", "KAYA", "DEMİR", "ARSLAN",
    "DOĞAN", "KILIÇ", "ASLAN", "ÇETİN", "KARA", "KOÇ", "KURT", "ÖZDEMİR",
    "ŞİMŞEK", "POLAT", "ÖZKAN", "ERDOĞAN", "GÜNEŞ", "IŞIK", "ÇAKIR", "AKTAŞ",
    "YÜKSEL", "ERDEM", "BULUT", "GÜLER", "TEKİN", "ÜNAL", "KORKMAZ", "SARI",
    "TAŞ", "AKIN", "KARACA", "ÖZER", "UÇAR", "BAŞ", "TUNÇ", "GÜRBÜZ",
};

// Upper-case given names in the same Turkish spelling.
const char* const kAdlar[24] = {
    "AHMET", "MEHMET", "MUSTAFA", "HÜSEYİN", "İBRAHİM", "İSMAİL", "OSMAN", "YUSUF",
    "MURAT", "ÖMER", "ALİ", "HASAN", "HALİL", "SÜLEYMAN", "EMRE", "SERKAN",
    "AYŞE", "FATMA", "ZEYNEP", "ELİF", "ŞULE", "GÜLŞEN", "ÇİĞDEM", "ÖZLEM",
};

// Legal-form and trade suffixes that can follow a name to form a company title.
const char* const kFirmaEkleri[6] = {
    "OTO YEDEK PARÇA LTD. ŞTİ.", "OTOMOTİV SAN. VE TİC. A.Ş.", "OTO YEDEK PARÇA",
    "OTOMOTİV LTD. ŞTİ.", "OTO SERVİS VE YEDEK PARÇA", "OTOMOTİV TİC.",
};

// Each template holds %1 and %2 placeholders in the QString::arg style. With .arg(a).arg(b), %1
// takes a wherever it stands, so "ATATÜRK CAD. NO:%2 D:%1" filled with 3 and then 15 reads
// "ATATÜRK CAD. NO:15 D:3".
const char* const kAdresler[10] = {
    "SANAYİ SİTESİ %1. BLOK NO:%2",  "OTO SANAYİ %1. SOKAK NO:%2",
    "ATATÜRK CAD. NO:%2 D:%1",       "CUMHURİYET MAH. %1. CAD. NO:%2",
    "YEDEK PARÇACILAR ÇARŞISI %1/%2", "İSTASYON CAD. NO:%2/%1",
    "KÜÇÜK SANAYİ %1. BLOK NO:%2",   "GAZİ BULVARI NO:%2 KAT:%1",
    "ORGANİZE SANAYİ %1. CAD. NO:%2", "FATİH MAH. ÇINAR SOK. NO:%2/%1",
};

// Tax office names; six of the eight match districts in kIller, while KOZYATAĞI and MERKEZ do not.
const char* const kVergiDaireleri[8] = {
    "BAYRAMPAŞA", "KOZYATAĞI", "OSTİM", "BORNOVA", "NİLÜFER", "KEPEZ", "SEYHAN", "MERKEZ",
};

// Free-text product notes in mixed case, each a sentence or two ending with a full stop.
const char* const kStokBilgileri[6] = {
    "Orijinal ambalajında sevk edilir. Montaj öncesi araç uygunluğunu şasi numarasından kontrol ediniz.",
    "Çift taraflı takılması tavsiye edilir. Garanti süresi 2 yıldır.",
    "Takım halinde satılır; sökülen parça ile karşılaştırarak takınız.",
    "Ürün kataloğundaki uygulama listesine göre seçiniz. İade süresi 14 gündür.",
    "Montajda üretici tork değerlerine uyunuz. Ağır hizmet tipidir.",
    "Stok durumu günlük güncellenir; acil ihtiyaçta satış temsilcinizi arayınız.",
};

} // namespace kv::demo
