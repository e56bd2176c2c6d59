/*
 * Quantity checks and corrections for order lines, each a pure function of a quantity and the
 * product's minimum or package size; miktarHatasi refuses impossible quantities before the
 * minimum-multiple rule is asked.
 */
#include "core/SiparisKurallari.h"

#include "core/TurkceSayi.h"

#include <QCoreApplication>
#include <cmath>

namespace kv::SiparisKurallari {

int etkinMinSiparis(int minSiparis) { return minSiparis > 0 ? minSiparis : 1; }

bool minimumKatiMi(double miktar, int minSiparis)
{
    // The ceiling makes 2.1 with minimum 3 count as 3, which passes as a multiple.
    const qint64 q = qint64(std::ceil(miktar));
    return q % etkinMinSiparis(minSiparis) == 0;
}

double enYakinKat(double miktar, int minSiparis)
{
    const int kat = etkinMinSiparis(minSiparis);
    // Rounds to the nearest count of minimums: 7 with minimum 5 gives floor(1.4+0.5)=1, so 5; 2
    // gives floor(0.9)=0, which is raised to one minimum.
    const double adet = std::floor(miktar / kat + 0.5);
    return double(kat) * qMax(1.0, adet);
}

bool koliTeklifiGerekli(double miktar, int koliAdedi)
{
    if (koliAdedi < 2 || miktar == double(koliAdedi))
        return false;
    if (qint64(std::ceil(miktar)) % koliAdedi == 0)
        return false;
    // With packages of 12, a quantity must reach 60000 to need the offer.
    return miktar / koliAdedi >= 5000.0;
}

double koliyeTamamla(double miktar, int koliAdedi)
{
    if (koliAdedi <= 0)
        return miktar;
    return double(koliAdedi) * std::ceil(miktar / koliAdedi);
}

QString miktarHatasi(double miktar, double enFazla)
{
    const auto tr = [](const char* m) { return QCoreApplication::translate("kv::TSepeteEkleme", m); };
    if (!std::isfinite(miktar))
        return tr("Miktar okunamadı.");
    if (miktar <= 0)
        return tr("Miktar sıfırdan büyük olmalıdır.");
    if (miktar > enFazla)
        return tr("Bir satırın miktarı en fazla %1 olabilir.").arg(sayiMetni(enFazla, 0));
    return {};
}

} // namespace kv::SiparisKurallari
