/*
 * Prints the order control sheet onto a QPrinter from two HTML documents: a header laid out once
 * and drawn at the top of every page, and a body holding the line table with the note, carrier and
 * totals below it. SiparisFisiBas first measures the header at the full page width. It then gives
 * the body whatever height is left after the header and a footer strip, and lets QTextDocument
 * split the body into slices of that height. Each page draws the header, shifts the painter so
 * that page's slice of the body sits under it, and writes "Sayfa n / N" in the footer strip. Every
 * database text is HTML-escaped before it enters the markup.
 */
#include "orders/ui/SiparisFisi.h"

#include "core/TurkceSayi.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace kv {

namespace {

// Each field read from the database passes through here, so a name containing "<" or "&" prints as
// written instead of opening a tag or an entity.
QString h(const QString& s) { return s.toHtmlEscaped(); }
// Money columns and totals always show exactly two decimals through the project's number
// formatter.
QString tutar(double v) { return sayiMetni(v, 2); }

// The general number format: as many decimals as the value has.
QString genel(double v)
{
    // Quantities, discount rates and stock balances use the Turkish locale without group
    // separators, so 1500 prints as "1500" and never with a thousands mark.
    QLocale l = turkceYerel();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // The 'g' format with 15 significant digits drops trailing zeros: 12.0 prints as "12", while
    // 12.5 keeps its one decimal.
    return l.toString(v, 'g', 15);
}

// This is the shared opening of both documents, with one font and size; each builder closes body
// and html itself.
const QString kGovde = QStringLiteral("<html><body style='font-family:sans-serif; font-size:9pt'>");

// The page header, repeated on every page.
QString baslikHtml(const TSonuc& b, const QDateTime& zaman)
{
    // m reads a named field from the header result's current row and escapes it.
    const auto m = [&](const char* k) { return h(b.text(QLatin1String(k))); };
    QString x = kGovde;
    x += QStringLiteral("<p align='center' style='font-size:13pt'><b>S İ P A R İ Ş&nbsp;&nbsp;K O N T R O L&nbsp;&nbsp;F İ Ş İ</b></p>");
    x += QStringLiteral("<table width='100%'><tr><td>");
    x += m("cari_kodu") + QStringLiteral("&nbsp;&nbsp;") + m("CARI_ISIM") + QStringLiteral("<br>") + m("ADRES1") +
         QStringLiteral("<br>") + m("ILILCE") + QStringLiteral("<br>") + m("VERGI_DAIRESI") + QStringLiteral("&nbsp;&nbsp;") +
         m("VERGI_NO");
    x += QStringLiteral("</td><td align='right'>");
    // The date follows the system locale's short format, while the time always uses the fixed
    // 24-hour "hh:mm:ss" pattern.
    x += QStringLiteral("Sipariş No : ") + m("siparis_no") + QStringLiteral("<br>Tarih : ") +
         h(QLocale::system().toString(zaman.date(), QLocale::ShortFormat)) + QStringLiteral("<br>Saat : ") +
         zaman.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("<br>PLS KODU&nbsp;&nbsp;&nbsp;:&nbsp;&nbsp;") +
         m("kart_plasiyer_kodu");
    x += QStringLiteral("</td></tr></table><hr></body></html>");
    return x;
}

// The body builder draws one table row per row of s, then the footer block, whose note, carrier
// and totals all come from the header result b.
QString fisHtml(const TSonuc& b, const TSonuc& s)
{
    const auto m = [&](const char* k) { return h(b.text(QLatin1String(k))); };
    const auto r = [&](const char* k) { return b.real(QLatin1String(k)); };
    QString x = kGovde;
    x += QStringLiteral("<table width='100%' cellspacing='0' cellpadding='2' border='0'><tr>"
                        "<th align='left'>Stok Kodu</th><th align='left'>Stok Adı</th><th align='left'>Marka</th>"
                        "<th align='left'>Not</th><th align='right'>Miktar</th><th align='right'>İsk1</th>"
                        "<th align='right'>İsk2</th><th align='right'>İsk3</th><th align='right'>Brüt Fiyat</th>"
                        "<th align='right'>Brüt Tutar</th><th align='right'>Stok Bakiye</th></tr>");
    for (int i = 0; i < s.rowCount(); ++i) {
        const auto t = [&](const char* k) { return h(s.text(i, QLatin1String(k))); };
        const auto n = [&](const char* k) { return s.real(i, QLatin1String(k)); };
        x += QStringLiteral("<tr><td>") + t("STOK_KODU") + QStringLiteral("</td><td>") + t("STOK_ADI") +
             QStringLiteral("</td><td>") + t("marka") + QStringLiteral("</td><td>") + t("sp_not") +
             QStringLiteral("</td><td align='right'>") + genel(n("miktar")) + QStringLiteral("</td><td align='right'>") +
             genel(n("ISK1")) + QStringLiteral("</td><td align='right'>") + genel(n("ISK2")) +
             QStringLiteral("</td><td align='right'>") + genel(n("ISK3")) + QStringLiteral("</td><td align='right'>") +
             tutar(n("brutfiyat")) + QStringLiteral("</td><td align='right'>") + tutar(n("bruttutar")) +
             QStringLiteral("</td><td align='right'>") + genel(n("stok_bakiye")) + QStringLiteral("</td></tr>");
    }
    x += QStringLiteral("</table><hr><table width='100%'><tr><td valign='top'>");
    x += QStringLiteral("NOT&nbsp;&nbsp;&nbsp;&nbsp;:<br>") + m("siparis_not") +
         QStringLiteral("<br><br>SİPARİŞİ ÇIKARAN&nbsp;&nbsp;:<br><br>NAKLIYE&nbsp;&nbsp;&nbsp;&nbsp;: ") + m("SEVKFIRMA");
    x += QStringLiteral("</td><td align='right' valign='top'><table>");
    // Labels are inserted unescaped because they are fixed strings that carry their own markup,
    // such as <b> and &nbsp;.
    const auto satir = [&](const QString& etiket, double v) {
        x += QStringLiteral("<tr><td>") + etiket + QStringLiteral("</td><td>:</td><td align='right'>") + tutar(v) +
             QStringLiteral("</td></tr>");
    };
    satir(QStringLiteral("BRÜT TOPLAM"), r("brut_toplam"));
    satir(QStringLiteral("SATIR İSKONTO"), r("satir_isk"));
    // Three general-discount rows are printed, even when they are zero. For g = 2, the rate shown
    // in the label comes from genel_isk2o and the amount from genel_isk2t.
    for (int g = 1; g <= 3; ++g)
        satir(QStringLiteral("İSKONTO %") + genel(b.real(QStringLiteral("genel_isk%1o").arg(g))),
              b.real(QStringLiteral("genel_isk%1t").arg(g)));
    satir(QStringLiteral("ARA TOPLAM"), r("aratoplam"));
    satir(QStringLiteral("K.D.V.&nbsp;&nbsp;&nbsp;"), r("kdv"));
    satir(QStringLiteral("<b>GENEL TOPLAM</b>"), r("genel_toplam"));
    x += QStringLiteral("</table></td></tr></table></body></html>");
    return x;
}

} // namespace

void SiparisFisiBas(QPrinter& yazici, const TSonuc& baslik, const TSonuc& satirlar, const QDateTime& basimZamani)
{
    yazici.setPageSize(QPageSize(QPageSize::A4));
    yazici.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    // Device pixels are used so that every later width, height and translation shares the
    // printer's own unit.
    const QRectF sayfa = yazici.pageRect(QPrinter::DevicePixel);
    QTextDocument ust;
    // The paint device is set before the HTML so that the header is laid out with the printer's
    // metrics, and the measured height matches what is drawn.
    ust.documentLayout()->setPaintDevice(&yazici);
    ust.setHtml(baslikHtml(baslik, basimZamani));
    // The width must be fixed before the height is read, because the height depends on how the
    // header lines wrap.
    ust.setTextWidth(sayfa.width());
    const double ustYukseklik = ust.size().height();
    QTextDocument belge;
    belge.documentLayout()->setPaintDevice(&yazici);
    belge.setHtml(fisHtml(baslik, satirlar));
    // resolution() is in dots per inch, so the footer strip is 0.3 inch; at 600 dpi that is 180
    // device pixels.
    const double altBosluk = yazici.resolution() * 0.3; // room for the page footer
    const double govde = sayfa.height() - ustYukseklik - altBosluk;
    // Setting a page size makes the body paginate into slices exactly govde high; pageCount then
    // counts those slices, and it is at least 1.
    belge.setPageSize(QSizeF(sayfa.width(), govde));
    const int sayfaSayisi = belge.pageCount();
    QPainter p(&yazici);
    for (int i = 0; i < sayfaSayisi; ++i) {
        // A new page is started only between pages, since starting one before the first would
        // leave a blank sheet.
        if (i > 0)
            yazici.newPage();
        ust.drawContents(&p);
        p.save();
        // This maps body y = i·govde to just under the header. For example, with a header of 200
        // and govde = 1000, on page two (i = 1) body y 1000 lands at 200 − 1000 + 1000 = 200.
        p.translate(0, ustYukseklik - i * govde);
        // The clip rectangle is in body coordinates, so only this page's slice is painted and
        // nothing spills onto the header.
        belge.drawContents(&p, QRectF(0, i * govde, sayfa.width(), govde));
        // The transform is restored before the footer so that the page counter is placed in plain
        // page coordinates.
        p.restore();
        p.drawText(QRectF(0, sayfa.height() - altBosluk, sayfa.width(), altBosluk), Qt::AlignCenter,
                   QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(sayfaSayisi));
    }
}

} // namespace kv
