/*
 * Turkish text helpers used by the generator. They cover the search-column folding, part numbers
 * built on that folding, locale upper case, and the stored password digest, which encodes the text
 * to single-byte Windows-1254 before hashing.
 */
#include "TurkceMetin.h"

#include <QCryptographicHash>
#include <QLocale>

namespace kv::demo {

QString trKatla(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        switch (c.unicode()) {
        // Dotted and dotless i, in both cases, all become plain I. For example "çiğ" folds to
        // "CIG".
        case u'ı': case u'I': case u'i': case u'İ': out += u'I'; break;
        case u'ş': case u'Ş': out += u'S'; break;
        case u'ğ': case u'Ğ': out += u'G'; break;
        case u'ç': case u'Ç': out += u'C'; break;
        case u'ö': case u'Ö': out += u'O'; break;
        case u'ü': case u'Ü': out += u'U'; break;
        // Any other character takes Qt's locale-free upper case, so 'a' gives 'A'.
        default: out += c.toUpper(); break;
        }
    }
    return out;
}

QString parcaNo(const QString& s)
{
    QString out;
    const QString k = trKatla(s);
    out.reserve(k.size());
    // The text is folded first, then blanks and '-', '.', '/' are dropped. For example "ab-12.c/d"
    // gives "AB12CD".
    for (const QChar c : k)
        if (c != u' ' && c != u'-' && c != u'.' && c != u'/')
            out += c;
    return out;
}

QString trBuyuk(const QString& s) { return QLocale(QLocale::Turkish).toUpper(s); }

QString sifreOzeti(const QString& sifre)
{
    // Windows-1254 differs from Latin-1 only in the six Turkish letters below.
    QByteArray bytes;
    bytes.reserve(sifre.size());
    for (const QChar c : sifre) {
        switch (c.unicode()) {
        case u'Ğ': bytes += char(0xD0); break;
        case u'İ': bytes += char(0xDD); break;
        case u'Ş': bytes += char(0xDE); break;
        case u'ğ': bytes += char(0xF0); break;
        case u'ı': bytes += char(0xFD); break;
        case u'ş': bytes += char(0xFE); break;
        // Other code units below 256 pass through as their Latin-1 byte, and anything above
        // becomes '?'.
        default: bytes += c.unicode() < 256 ? char(c.unicode()) : '?'; break;
        }
    }
    // The 16 digest bytes become 32 upper-case hex digits.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace kv::demo
