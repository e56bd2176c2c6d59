/*
 * Builds the credit card receipt as rich text from one result row and the distributor's lines,
 * masking the card number first. kartNoMaskele removes spaces and dashes, then keeps the first six
 * and last four digits of a number of 13 or more digits and only the last four of a shorter one; a
 * value with any other character comes back untouched. kartMakbuzuHtml reads each field by column
 * name, formats the amount with two decimals and escapes every value before it goes into the table
 * rows. The receipt closes with one sentence joined from translated pieces and row values.
 */
#include "account/PosMakbuz.h"

#include "core/TurkceSayi.h"
#include "db/SirketBaglanti.h"

#include <QCoreApplication>

namespace kv {

namespace {
// The context "TPosMakbuz" puts these free functions' texts under that class name in the
// translation files.
QString tr(const char* s) { return QCoreApplication::translate("TPosMakbuz", s); }
QString e(const QString& s) { return s.toHtmlEscaped(); }
} // namespace

QString kartNoMaskele(const QString& kartNo)
{
    QString rakamlar;
    // Trace: "5549 6012 3456 1234" gives 16 digits, so bas is 6 and four stars are added:
    // "554960******1234".
    for (const QChar c : kartNo) {
        if (c.isDigit())
            rakamlar += c;
        else if (c != QLatin1Char(' ') && c != QLatin1Char('-'))
            return kartNo; // already masked ("554960******1234") or not a number
    }
    const int n = int(rakamlar.size());
    // Four digits or fewer have nothing to hide and come back with their separators.
    if (n <= 4)
        return kartNo;
    // Under 13 digits nothing of the front is kept: "12345678" becomes "****5678".
    const int bas = n >= 13 ? 6 : 0;
    return rakamlar.left(bas) + QString(n - bas - 4, QLatin1Char('*')) + rakamlar.right(4);
}

QString kartMakbuzuHtml(const TSonuc& m, int r, const TFirmaBilgisi& firma)
{
    // An invalid date prints an empty cell rather than a zero date.
    const QDateTime tarih = m.dateTime(r, QStringLiteral("ISLEMTARIHI"));
    const QString tutar = sayiMetni(m.real(r, QStringLiteral("TUTAR")), 2);
    auto satir = [](const QString& etiket, const QString& deger) {
        // Only the label is escaped here; each caller escapes its value with e before passing it.
        return QStringLiteral("<tr><td style=\"font-weight:bold\">%1</td><td>: %2</td></tr>").arg(e(etiket), deger);
    };
    QString h = QStringLiteral("<html><body style=\"font-size:10pt\">");
    h += QStringLiteral("<table width=\"100%\"><tr><td><span style=\"font-size:14pt;font-weight:bold\">%1</span><br/>"
                        "<b>%2</b><br/>%3<br/>%4</td>")
             .arg(e(tr("Kredi Kartı Makbuzu")), e(firma.unvan), e(firma.adres), e(firma.telefon));
    h += QStringLiteral("<td align=\"right\"><table>");
    h += satir(tr("TARİH"), e(tarih.isValid() ? tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString()));
    h += satir(tr("İŞLEM NO"), e(m.text(r, QStringLiteral("ISLEMNO"))));
    h += satir(tr("PROVİZYON NO"), e(m.text(r, QStringLiteral("ONAYKODU"))));
    h += QStringLiteral("</table></td></tr></table><br/><table>");
    h += satir(tr("CARİ KOD"), e(m.text(r, QStringLiteral("CARI_KOD"))));
    h += satir(tr("CARİ ÜNVAN"), e(m.text(r, QStringLiteral("CARI_ISIM"))));
    h += QStringLiteral("</table><br/><table>");
    h += satir(tr("K.KART SAHİBİ"), e(m.text(r, QStringLiteral("KARTUZERINDEKIISIM"))));
    h += satir(tr("K.KART NO"), e(kartNoMaskele(m.text(r, QStringLiteral("KARTNO")))));
    h += satir(tr("TUTAR"), e(tutar + QStringLiteral(" TL")));
    // %6 adds a space after the IP address, and %9 and %10 are joined with no space, so the
    // translated suffix sits directly after the distributor's name.
    h += QStringLiteral("</table><br/><p>%1 %2 %3 %4 %5%6%7<br/>%8 %9%10</p>")
             .arg(e(tr("Bu işlem ile")), e(tutar), e(tr("TL lik tutar")), e(m.text(r, QStringLiteral("TAKSITSAYISI"))),
                  e(tr("Taksit ile ilgili cari tarafından ")), e(m.text(r, QStringLiteral("IPADRES")) + QLatin1Char(' ')),
                  e(tr("Ip Adresinden Bağlanılarak ")), e(tr("ödenmiştir.")), e(firma.unvan),
                  e(tr(" 'deki hesabına alacak olarak kaydedilmiştir.")));
    h += QStringLiteral("</body></html>");
    return h;
}

} // namespace kv
