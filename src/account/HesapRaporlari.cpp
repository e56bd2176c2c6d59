/*
 * Builds the HTML of two printed account reports: the ageing report from a TYaslandirma, and last
 * year's statement from a raw query result. Both open with the same customer block from
 * baslikBlogu. Every text from the database or from translation is HTML-escaped before it goes
 * into the markup. Numbers go through sayiMetni and dates through tarih. Column headings are
 * translated at render time, and from the fifth column on they are right-aligned because those
 * columns hold amounts or counts.
 */
#include "account/HesapRaporlari.h"

#include "core/TurkceSayi.h"
#include "db/SirketBaglanti.h"

#include <QCoreApplication>

namespace kv {

namespace {

// Translates under the THesapRaporlari context, so all the labels and headings here share one
// translation context.
QString tr(const char* s) { return QCoreApplication::translate("THesapRaporlari", s); }

// An invalid date prints as an empty cell. A valid one prints as day.month.year digits only, which
// is why its output is not escaped.
QString tarih(const QDateTime& t) { return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

QString e(const QString& s) { return s.toHtmlEscaped(); }

QString baslikBlogu(const TYaslandirmaBasligi& b)
{
    // The labels are padded like the printed form; pre keeps the blanks.
    QString h = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">");
    h += QStringLiteral("<tr><td style=\"white-space:pre\">%1 %2</td><td align=\"right\" style=\"white-space:pre\">%3 %4</td></tr>")
             .arg(e(tr("Kod        :")), e(b.cariKod), e(tr("Tel  :")), e(b.tel1));
    h += QStringLiteral("<tr><td colspan=\"2\" style=\"white-space:pre\">%1 %2</td></tr>").arg(e(tr("Sayın     :")), e(b.cariIsim));
    h += QStringLiteral("<tr><td colspan=\"2\" style=\"white-space:pre\">%1 %2</td></tr>").arg(e(tr("Adres    :")), e(b.adres1));
    h += QStringLiteral("<tr><td colspan=\"2\" style=\"white-space:pre\">           %1 / %2</td></tr>").arg(e(b.ilce), e(b.il));
    h += QStringLiteral("</table><br/>");
    return h;
}

} // namespace

QString yaslandirmaRaporuHtml(const TYaslandirma& y)
{
    QString h = QStringLiteral("<html><body style=\"font-size:9pt\">");
    h += baslikBlogu(y.baslik);
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"0\">"
                        "<thead><tr style=\"font-weight:bold\">");
    const char* basliklar[] = {"Tarih", "Fiş No", "Açıklama", "Vade Tarihi", "Tutar", "Gün"};
    int i = 0;
    for (const char* b : basliklar)
        h += QStringLiteral("<th align=\"%1\">%2</th>").arg(i++ >= 4 ? "right" : "left", e(tr(b)));
    h += QStringLiteral("</tr></thead>");
    for (const TYaslandirmaSatiri& s : y.satirlar) {
        // Amounts show two decimals and the day count none; fis number and description are escaped
        // because they come straight from the movement data.
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td align=\"right\">%5</td>"
                            "<td align=\"right\">%6</td></tr>")
                 .arg(tarih(s.tarih), e(s.fisno), e(s.aciklama), tarih(s.vade), sayiMetni(s.tutar, 2), sayiMetni(s.gun, 0));
    }
    // The totals row leaves the first four columns blank so the debit total and the day total sit
    // under Tutar and Gün. Both are taken from the header, not summed over the rows here.
    h += QStringLiteral("<tr style=\"font-weight:bold\"><td colspan=\"4\"></td><td align=\"right\">%1</td>"
                        "<td align=\"right\">%2</td></tr>")
             .arg(sayiMetni(y.baslik.borctoplami, 2), sayiMetni(y.baslik.gun, 0));
    // The total delay days are repeated under the table in a pre-formatted line whose padded label
    // keeps the blanks of the printed form.
    h += QStringLiteral("</table><br/><p style=\"white-space:pre\">%1 %2</p>")
             .arg(e(tr("Toplam Gecikme Günü               :")), sayiMetni(y.baslik.gun, 0));
    h += QStringLiteral("</body></html>");
    return h;
}

// Reads each cell by column name from the procedure's result. Unlike the ageing report it adds no
// totals row; the balance shown is the BAKIYE column of each row.
QString oncekiSeneRaporuHtml(const TYaslandirmaBasligi& cari, const TSonuc& har)
{
    QString h = QStringLiteral("<html><body style=\"font-size:9pt\">");
    h += baslikBlogu(cari);
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"0\">"
                        "<thead><tr style=\"font-weight:bold\">");
    const char* basliklar[] = {"Tarih", "Fiş No", "Açıklama", "Vade Tarihi", "Borç", "Alacak", "Bakiye"};
    int i = 0;
    // Borç, Alacak and Bakiye are indexes 4 to 6, so the same test right-aligns all three amount
    // headings.
    for (const char* b : basliklar)
        h += QStringLiteral("<th align=\"%1\">%2</th>").arg(i++ >= 4 ? "right" : "left", e(tr(b)));
    h += QStringLiteral("</tr></thead>");
    for (int r = 0; r < har.rowCount(); ++r) {
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td align=\"right\">%5</td>"
                            "<td align=\"right\">%6</td><td align=\"right\">%7</td></tr>")
                 .arg(tarih(har.dateTime(r, QStringLiteral("TARIH"))), e(har.text(r, QStringLiteral("BELGE_NO"))),
                      e(har.text(r, QStringLiteral("ACIKLAMA"))), tarih(har.dateTime(r, QStringLiteral("VADE_TARIHI"))),
                      sayiMetni(har.real(r, QStringLiteral("BORC")), 2), sayiMetni(har.real(r, QStringLiteral("ALACAK")), 2),
                      sayiMetni(har.real(r, QStringLiteral("BAKIYE")), 2));
    }
    h += QStringLiteral("</table></body></html>");
    return h;
}

} // namespace kv
