#include "core/TurkceSayi.h"

#include <cmath>

namespace kv {

const QLocale& turkceYerel()
{
    static const QLocale yerel(QLocale::Turkish, QLocale::Turkey);
    return yerel;
}

QString sayiMetni(double deger, int ondalik)
{
    // Round the decimal value the user sees, not its binary neighbour (2.675 is stored as
    // 2.67499999...): drop the noise below the sixth extra decimal first.
    const double olcek = std::pow(10.0, ondalik);
    const double kaydirilmis = std::round(deger * olcek * 1e6) / 1e6;
    double yuvarlak = std::round(kaydirilmis) / olcek;
    if (yuvarlak == 0.0)
        yuvarlak = 0.0; // no "-0,00"
    return turkceYerel().toString(yuvarlak, 'f', ondalik);
}

std::optional<double> sayiOku(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = turkceYerel().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace kv
