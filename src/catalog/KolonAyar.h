#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

namespace kv {

class TSirketBaglanti;
class TProgramUser;
class TKurulum;

// The user's search-grid column settings (the kl_ columns of the customer or representative row).
// A flag is 0 hidden (may be shown), 1 shown (may be hidden), 2 hidden and not offered.
struct TKolonAyari
{
    QString baslik;
    double carpan = 0;
    QHash<QString, int> bayrak; // kl_ name (lower case) -> value; a missing flag reads 0

    int deger(const QString& ad) const { return bayrak.value(ad.toLower(), 0); }
    bool gorunur(const QString& ad) const
    {
        const int v = deger(ad);
        return v != 0 && v != 2;
    }
};

// A row of the settings dialog: its name, caption (empty for the discount rows, whose captions
// come from the discount column names) and flag.
struct TKolonAyarSatiri
{
    const char* ad;
    const char* baslik;
    const char* bayrak;
};
extern const std::array<TKolonAyarSatiri, 27> kolonAyarSatirlari;

class TKolonAyarDeposu
{
public:
    // GetGridValues: the settings row of the user (an empty result reads every value 0).
    static TKolonAyari oku(TSirketBaglanti& db, const TProgramUser& user);
    // The row as the dialog loads it; false when the user has no row.
    static bool dialogIcinOku(TSirketBaglanti& db, const TProgramUser& user, TKolonAyari& ayar);
    // Saves every value; a user without a row changes nothing.
    static void kaydet(TSirketBaglanti& db, const TProgramUser& user, const TKolonAyari& ayar);

    // Login codes that see the cost column "KH": installation setting KHKodlari, comma-separated.
    static QStringList khKodlari(const TKurulum* kurulum);
    // Compared exactly, case included.
    static bool khGorur(const QString& kullaniciKodu, const QStringList& kodlar)
    {
        return !kullaniciKodu.isEmpty() && kodlar.contains(kullaniciKodu, Qt::CaseSensitive);
    }
};

} // namespace kv
