#pragma once

#include <QString>
#include <QtGlobal>

namespace kv {

// Quantity rules shared by the order-quantity and offer dialogs and the quick order. Quantities are whole
// numbers in practice; the rules take the ceiling as the order system does.
namespace SiparisKurallari {

// A minimum order quantity of 0 (or a broken negative one) would make the multiple rule
// divide by zero: such a product is ordered in ones.
int etkinMinSiparis(int minSiparis);

// True when the ceiling of the quantity is a whole multiple of the ceiling of the minimum.
bool minimumKatiMi(double miktar, int minSiparis);

// The valid quantity nearest to a refused one: a whole multiple of the minimum, at least one
// minimum; halfway between two multiples goes up.
double enYakinKat(double miktar, int minSiparis);

// The package offer: packages of at least 2, a quantity other than one package, not a whole
// number of packages, and at least five thousand packages.
bool koliTeklifiGerekli(double miktar, int koliAdedi);

// The quantity completed to whole packages.
double koliyeTamamla(double miktar, int koliAdedi);

// The installation's upper limit of one line's quantity when none is set.
inline constexpr int VarsayilanEnFazlaMiktar = 100000;

// Why a quantity cannot be ordered at all (zero or less, above the installation's limit, not a
// number); empty when it can. The minimum-multiple rule comes after this one.
QString miktarHatasi(double miktar, double enFazla);

} // namespace SiparisKurallari
} // namespace kv
