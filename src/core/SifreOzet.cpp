/*
 * Turns a password into the server's stored digest. Each UTF-16 unit of the text becomes one code
 * page 1254 byte through baytOf, the bytes are hashed with MD5, and the hex digits are
 * upper-cased.
 */
#include "core/SifreOzet.h"

#include <QCryptographicHash>

namespace kv {

namespace {

// 0x80..0x9F of code page 1254 (0 = unassigned).
constexpr char16_t kUst80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};

char baytOf(char16_t c)
{
    if (c < 0x80)
        return char(c);
    switch (c) {
    case u'Ğ': return char(0xD0);
    case u'İ': return char(0xDD);
    case u'Ş': return char(0xDE);
    case u'ğ': return char(0xF0);
    case u'ı': return char(0xFD);
    case u'ş': return char(0xFE);
    // Latin-1 letters whose places the Turkish letters took.
    case 0xD0: case 0xDD: case 0xDE: case 0xF0: case 0xFD: case 0xFE: return '?';
    default: break;
    }
    // Any other code from 0xA0 to 0xFF is kept as its own byte; the six letters handled above
    // never reach this point, because the switch returns first.
    if (c >= 0xA0 && c <= 0xFF)
        return char(c);
    // Whatever is left is searched in the 0x80..0x9F table, and a miss gives '?'.
    for (int i = 0; i < 32; ++i)
        if (kUst80[i] != 0 && kUst80[i] == c)
            return char(0x80 + i);
    return '?';
}

} // namespace

QByteArray Cp1254Baytlari(const QString& metin)
{
    QByteArray out;
    // There is one byte per UTF-16 unit, so a surrogate pair becomes two '?' bytes.
    out.reserve(metin.size());
    for (const QChar ch : metin)
        out.append(baytOf(ch.unicode()));
    return out;
}

QString SifreOzet(const QString& sifre)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(Cp1254Baytlari(sifre), QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace kv
