/*
 * Derives the basket totals from ap_Sepet's four outputs, reading each as 0 when it is null,
 * invalid or not numeric. For example, a gross amount of 1000, a discount of 150 and a KDV of 170
 * give 850 before KDV and 1020 in total; satirIskTutar is stored but enters neither sum.
 */
#include "basket/SepetToplam.h"


namespace kv {

namespace {
double sayi(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}
} // namespace

TSepetToplamlari TSepetToplamlari::ciktilardan(const QVariant& brutTutar, const QVariant& satirIsk,
                                               const QVariant& toplamIsk, const QVariant& kdv)
{
    TSepetToplamlari t;
    t.brutTutar = sayi(brutTutar);
    t.iskonto = sayi(toplamIsk);
    t.satirIskTutar = sayi(satirIsk);
    t.araToplam = t.brutTutar - t.iskonto;
    t.kdv = sayi(kdv);
    t.genelToplam = t.araToplam + t.kdv;
    return t;
}

} // namespace kv
