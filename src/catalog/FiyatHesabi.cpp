/*
 * Computes a row's net cost, VAT-included cost and customer price from its six discount rates,
 * campaign rate and prices, and gives the tooltip texts for the grid's mark columns. Calculations
 * run in long double and are rounded to double only when stored.
 */
#include "catalog/FiyatHesabi.h"

#include <QCoreApplication>
#include <QLocale>

namespace kv {

TFiyatSonucu fiyatHesapla(const TFiyatGirdisi& g, double satisCarpan)
{
    // Discounts compound rather than add: 10 and 20 give a factor of 0.9 × 0.8 = 0.72, not 0.70.
    long double faktor = 1.0L;
    for (double o : g.oran)
        faktor *= 1.0L - (long double)o / 100.0L;
    faktor *= 1.0L - (long double)g.kmpOrani / 100.0L;

    TFiyatSonucu s;
    // Stores the remaining fraction of the price, not a percentage off.
    s.toplamIskonto = double(faktor);
    s.kampanya = g.kampanya;
    long double net;
    // A spot price takes precedence and marks 1. Otherwise a campaign rate marks 2. With neither,
    // the KAMPANYA value from the row is kept.
    if (g.spotFiat > 0) {
        s.kampanya = 1;
        net = faktor * (long double)g.spotFiat;
    } else {
        if (g.kmpOrani > 0)
            s.kampanya = 2;
        net = faktor * (long double)g.listeFiat;
    }
    // Net 100 with VAT 20 gives 120; a multiplier of 1.1 makes the customer price 132.
    const long double kdvli = ((long double)g.kdvOrani / 100.0L + 1.0L) * net;
    s.netMaliyet = double(net);
    s.kdvliNetMaliyet = double(kdvli);
    s.sizinFiat = double(kdvli * (long double)satisCarpan);
    return s;
}

namespace {
QString tr(const char* s) { return QCoreApplication::translate("TAramaIpucu", s); }
} // namespace

QString muadilIpucu(int deger)
{
    if (deger == 1)
        return tr("Muadili var, stokta mevcut");
    if (deger == 2)
        return tr("Muadili var, stokta mevcut değil");
    return {};
}

QString tamamlayiciIpucu(int deger) { return deger > 0 ? tr("Tamamlayıcısı var") : QString(); }

QString kampanyaIpucu(int deger)
{
    if (deger == 1)
        return tr("Spot Ürün");
    if (deger == 2)
        return tr("Yüzde Kampanyası");
    return {};
}

QString rafKoduIpucu(const QString& deger)
{
    static const struct
    {
        const char* kod;
        const char* ipucu;
    } tablo[] = {
        {"1", "Bu sene almış"},
        {"2", "Geçen sene almış"},
        {"3", "Sepette var"},
        {"12", "Bu Sene ve geçen sene almış"},
        {"13", "Bu Sene almış ve sepette var"},
        {"23", "Geçen Sene almış ve sepette var"},
        {"123", "Bu Sene, geçen sene almış ve sepette var"},
    };
    // Exact text match, so "21" or " 1" gets no tooltip.
    for (const auto& t : tablo)
        if (deger == QLatin1String(t.kod))
            return tr(t.ipucu);
    return {};
}

QString resimIpucu(int deger, bool listeGorunumu)
{
    return listeGorunumu && deger > 0 ? tr("Fotoğrafı var") : QString();
}


} // namespace kv
