/*
 * Converts 8-bit text to and from a 6-bits-per-character form over the program's 64-character
 * alphabet. MetinKodla shifts each character's 8 bits into an accumulator and emits one alphabet
 * character for each full 6 bits; MetinCoz does the reverse, emitting one character for each full
 * 8 bits.
 */
#include "core/MetinKodu.h"

#include "core/KervanError.h"

namespace kv {

const QString& MetinKoduAlfabesi()
{
    static const QString alfabe =
        QStringLiteral("uHUqKd8eg6AX4BySDifrhJQsVCGEvn15FTmpN2j7aZOM/x03kzRLwYoW+l9PbItc");
    return alfabe;
}

QString MetinKodla(const QString& metin)
{
    const QString& alfabe = MetinKoduAlfabesi();
    QString out;
    // Every 3 input characters give 4 output characters.
    out.reserve((metin.size() * 4 + 2) / 3);
    quint32 biriken = 0;
    int sayac = 0;
    for (const QChar c : metin) {
        if (c.unicode() > 0xFF)
            throw TDonusumHata(QStringLiteral("'%1' karakteri kodlanamaz").arg(c));
        biriken = (biriken << 8) | c.unicode();
        sayac += 8;
        // Example for 3 characters: 8 bits give one output with 2 bits left, then 10 bits give one
        // with 4 left, then 12 bits give two with none left.
        while (sayac > 5) {
            sayac -= 6;
            out += alfabe.at(int(biriken >> sayac));
            biriken &= (1u << sayac) - 1;
        }
    }
    // Leftover bits are padded with zeros on the right; one input character (2 bits left, shifted
    // by 4) gives two output characters.
    if (sayac > 0)
        out += alfabe.at(int(biriken << (6 - sayac)));
    return out;
}

QString MetinCoz(const QString& kod)
{
    const QString& alfabe = MetinKoduAlfabesi();
    QString out;
    quint32 biriken = 0;
    int sayac = 0;
    for (const QChar c : kod) {
        const int indeks = alfabe.indexOf(c);
        // Decoding stops here but keeps what was already decoded.
        if (indeks < 0)
            break;
        biriken = (biriken << 6) | quint32(indeks);
        sayac += 6;
        // Fewer than 8 bits left at the end are dropped, which discards MetinKodla's zero padding.
        if (sayac > 7) {
            sayac -= 8;
            out += QChar(char16_t((biriken >> sayac) & 0xFF));
            biriken &= (1u << sayac) - 1;
        }
    }
    return out;
}

} // namespace kv
