#include "core/TurkceSayi.h"

namespace kv {

const QLocale& turkceYerel()
{
    static const QLocale yerel(QLocale::Turkish, QLocale::Turkey);
    return yerel;
}

QString sayiMetni(double deger, int ondalik)
{
    return turkceYerel().toString(deger, 'f', ondalik);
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
