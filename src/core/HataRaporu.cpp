/*
 * Builds the texts for one error: its timestamp, the description field, the log line, and an HTML
 * report made of fixed markup lines with each value escaped on its own. It also encodes text into
 * the two single-byte Turkish code pages. Both code pages go through one loop, kodla, which takes
 * a per-character lookup and a policy for characters the page lacks.
 */
#include "core/HataRaporu.h"

namespace kv {

QString THataKaydi::zamanMetni() const
{
    // Seconds matter: two errors in a row must be told apart in the log.
    return zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString THataKaydi::aciklama() const
{
    return QStringLiteral("DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\n") + mesaj;
}

QString THataKaydi::logSatiri() const
{
    // Fields are separated by " : ", so the window name stands between the time and the message.
    return zamanMetni() + QStringLiteral(" : ") + aktifPencere + QStringLiteral(" : ") + mesaj;
}

QStringList HataRaporuSatirlari(const THataKaydi& k)
{
    // Escaping each field keeps a message holding "<" or "&" from breaking the report's markup.
    auto e = [](const QString& s) { return s.toHtmlEscaped(); };
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<Title>Hata Bildirim Raporu</Title>"),
        QStringLiteral("<Body style=\"font-family: verdana;\">"),
        QStringLiteral("<Center>"),
        QStringLiteral("<H4>DOD Yazılım"),
        QStringLiteral("<br>Hata Bildirim Raporu<br><H4>"),
        QStringLiteral("<HR Style=\"Color: Red;\">"),
        QStringLiteral("<Table Width=\"100%\">"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Türü"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + e(k.sirket) + QStringLiteral(" Müşteri Kervan<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + e(k.cariKodu) + QStringLiteral(" - ") + e(k.cariIsim) +
            QStringLiteral("<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Versiyonu"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + e(k.versiyon) + QStringLiteral("<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Tarih"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + e(k.zamanMetni()),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Başlık<TD>"),
        e(k.baslik),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Sınf Adı<TD>"),
        e(k.sinif),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hatayı oluşturan<TD>"),
        e(k.gonderen),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hata açıklaması<TD>"),
        e(k.aciklama()),
        QStringLiteral("</Table>"),
        QStringLiteral("<BR><HR Style=\"Color: navy;\"> "),
        QStringLiteral("</Center>"),
        QStringLiteral("</Body>"),
        QStringLiteral("</html>"),
    };
}

// Lines are joined with CRLF, the same line end aciklama uses.
QString HataRaporu(const THataKaydi& kayit) { return HataRaporuSatirlari(kayit).join(QStringLiteral("\r\n")); }

namespace {
// The Turkish letters that replace Icelandic ones in Latin-5; everything else in
// 0xA0-0xFF is Latin-1.
int latin5Kodu(char16_t c)
{
    switch (c) {
    case u'Ğ': return 0xD0;
    case u'İ': return 0xDD;
    case u'Ş': return 0xDE;
    case u'ğ': return 0xF0;
    case u'ı': return 0xFD;
    case u'ş': return 0xFE;
    // These code points are Latin-1 letters whose bytes Latin-5 gives to the Turkish letters
    // above, so they have no code here.
    case 0xD0: case 0xDD: case 0xDE: case 0xF0: case 0xFD: case 0xFE: return -1;
    // ASCII maps to itself; 0x80-0x9F have no character in this page.
    default: return c < 0x80 || (c >= 0xA0 && c <= 0xFF) ? int(c) : -1;
    }
}

int cp1254Kodu(char16_t c)
{
    // An entry's byte is 0x80 plus its index; a zero marks a byte with no character.
    static const char16_t ek[32] = {u'€', 0,      u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š',
                                    u'‹', u'Œ', 0,      0,      0,      0,      u'‘', u'’', u'“', u'”', u'•',
                                    u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', 0,      0,      u'Ÿ'};
    const int k = latin5Kodu(c);
    if (k >= 0)
        return k;
    // Only reached after the Latin-5 lookup fails, so this page is Latin-5 plus the bytes of the
    // table above.
    for (int i = 0; i < 32; ++i)
        if (ek[i] != 0 && ek[i] == c)
            return 0x80 + i;
    return -1;
}

template <typename F>
QByteArray kodla(const QString& metin, F kod, TKodlanamayan kodlanamayan)
{
    QByteArray out;
    out.reserve(metin.size());
    // Iterating UCS-4 keeps a surrogate pair as one character, so an emoji becomes one reference
    // or one '?', never two.
    for (const uint cp : metin.toUcs4()) {
        const int k = cp <= 0xFFFF ? kod(char16_t(cp)) : -1;
        // Example: "Ağ€" in Latin-5 with HtmlReferans gives bytes 0x41 and 0xF0, then "&#8364;";
        // with Cp1254 the euro becomes byte 0x80.
        if (k >= 0)
            out.append(char(k));
        else if (kodlanamayan == TKodlanamayan::HtmlReferans)
            out.append("&#" + QByteArray::number(cp) + ';');
        else
            out.append('?');
    }
    return out;
}
} // namespace

QByteArray Latin5Kodla(const QString& metin, TKodlanamayan k) { return kodla(metin, latin5Kodu, k); }
QByteArray Cp1254Kodla(const QString& metin, TKodlanamayan k) { return kodla(metin, cp1254Kodu, k); }

} // namespace kv
