/*
 * Fills the demo's announcements, banners and scrolling texts, then turns banner display on in the
 * settings row. afis draws a framed, captioned picture and kodla encodes it, so every picture
 * column gets freshly generated bytes. gun turns a day into the midnight timestamp text that the
 * announcement windows use. Each table is written through one prepared TSqliteKomut, rebound and
 * stepped once per row.
 */
#include "DemoMesaj.h"

#include "DemoSozluk.h"
#include "HamSqlite.h"

#include <QBuffer>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace kv::demo {

namespace {

// Declared ahead because afis, defined first, calls it on both of its exits.
QByteArray kodla(const QImage& img);

// A flat picture with a caption, as JPEG (PNG when no JPEG writer is at hand).
QByteArray afis(int genislik, int yukseklik, QRgb zemin, const QString& yazi)
{
    // RGB32 has no alpha channel, which JPEG could not keep anyway; fill paints the whole image in
    // the background colour.
    QImage img(genislik, yukseklik, QImage::Format_RGB32);
    img.fill(zemin);
    {
        QPainter p(&img);
        p.setPen(Qt::white);
        // A one-pixel white frame inset about 3 pixels from each edge.
        p.drawRect(img.rect().adjusted(3, 3, -4, -4));
        // Text needs the fonts of a GUI application; without one the picture stays plain.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return kodla(img);
        QFont f = p.font();
        // A fifth of the height, never under 10 pixels: 300 gives 60, the 110-high banners get 22
        // and the 60-high footer strips get 12.
        f.setPixelSize(qMax(10, yukseklik / 5));
        f.setBold(true);
        p.setFont(f);
        // The caption is centred, and a "\n" in it or word wrapping splits it over several lines.
        p.drawText(img.rect(), Qt::AlignCenter | Qt::TextWordWrap, yazi);
    }
    return kodla(img);
}

QByteArray kodla(const QImage& img)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    // Quality 85. When the JPEG save fails, the partly written bytes are dropped and the buffer
    // rewound so that the PNG starts at offset 0.
    if (!img.save(&buf, "JPG", 85)) {
        out.clear();
        buf.seek(0);
        img.save(&buf, "PNG");
    }
    return out;
}

QString gun(const QDate& d) { return d.startOfDay().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

} // namespace

void mesajDemosu(sqlite3* h, const QDate& bugun)
{
    // Every announcement but the last is visible from a week before bugun to 30 days after it.
    const QString bas = gun(bugun.addDays(-7));
    const QString son = gun(bugun.addDays(30));
    TSqliteKomut reklam(h, "insert into tb_reklam (yeri, tip, aciklama, resim, gosterilecek_grup, KISIT, "
                           "BASLAMA_ZAMANI, BITIS_ZAMANI) values (?, ?, ?, ?, ?, ?, ?, ?)");
    // Binds all eight columns and steps once; an empty picture goes in as SQL NULL rather than as
    // an empty blob.
    const auto duyuru = [&](const char* yeri, const char* tip, const QString& metin, const QByteArray& resim,
                            const char* grup, const char* kisit, const QString& b, const QString& s) {
        reklam.bag(1, yeri).bag(2, tip).bag(3, metin);
        if (resim.isEmpty())
            reklam.bagNull(4);
        else
            reklam.bagBlob(4, resim);
        reklam.bag(5, grup).bag(6, kisit).bag(7, b).bag(8, s).adim();
    };
    duyuru("A", "M",
           QStringLiteral("Değerli bayimiz, Kervan sipariş terminaline hoş geldiniz.\n"
                          "Bu ay fren grubunda ek %5 iskonto uygulanmaktadır."),
           {}, "K", "K01", bas, son);
    duyuru("A", "M", QStringLiteral("Plasiyer toplantısı cuma günü saat 09:30'da merkez ofiste yapılacaktır."), {}, "P",
           "", bas, son);
    duyuru("P", "M",
           QStringLiteral("Sipariş kesim saati 16:00'dır. Bu saatten sonra verilen siparişler ertesi gün "
                          "sevk edilir."),
           {}, "K", "K01", bas, son);
    // The only announcement with a picture, and it has no text.
    duyuru("P", "R", QString(), afis(400, 300, 0xFF1F4E79, QStringLiteral("YAZ BAKIM KAMPANYASI\nFiltrelerde %10")),
           "K", "K01", bas, son);
    duyuru("P", "M", QStringLiteral("Yeni bölge deposu Ankara'da hizmete açıldı."), {}, "P", "", bas, son);
    // Ended last month: only the all-messages list still shows it.
    duyuru("P", "M", QStringLiteral("Geçen ayın kampanyası sona ermiştir."), {}, "G", "",
           gun(bugun.addDays(-60)), gun(bugun.addDays(-31)));

    TSqliteKomut banner(h, "insert into tb_banner (YER, RESIM, ARAMATEXT, MARKA, LINK, ISLINK) "
                           "values (?, ?, ?, ?, ?, ?)");
    // Each banner entry gives the slot, picture size and colour, caption, search text, supplier
    // index, link and link kind; marka 1 names the second supplier, BORA FİLTRE.
    const struct
    {
        const char* yer;
        int en, boy;
        QRgb zemin;
        const char* yazi;
        const char* arama;
        int marka; // supplier of the search, -1 none
        const char* link;
        const char* isLink;
    } afisler[] = {
        {"L", 260, 110, 0xFF8E2455, "FREN BALATALARINDA\nİNDİRİM", "FREN BALATASI", -1, "", "A"},
        {"L", 260, 110, 0xFF2E7D32, "YAĞ FİLTRELERİ", "YAĞ FİLTRESİ", 1, "", "A"},
        {"L", 260, 110, 0xFF3A5A80, "KATALOG SİTEMİZ", "", -1, "https://katalog.kervan.example", "W"},
        {"R", 260, 110, 0xFFB08A00, "AMORTİSÖRLERDE\nKAMPANYA", "AMORTİSÖR", -1, "", "A"},
        {"R", 260, 110, 0xFF505050, "YENİ GELEN ÜRÜNLER", "", 0, "", "A"},
        {"R", 260, 110, 0xFF9A4A20, "WEB SİTEMİZ", "", -1, "https://www.kervan.example", "W"},
        {"F", 960, 60, 0xFF1F4E79, "Hafta sonu siparişleriniz pazartesi sevk edilir", "", -1, "", ""},
        {"F", 960, 60, 0xFF2E7D32, "Debriyaj setlerinde yeni stoklar geldi", "DEBRİYAJ SETİ", -1, "", "A"},
        {"F", 960, 60, 0xFF8E2455, "Kampanyalar için tıklayın", "", -1, "https://www.kervan.example/kampanya", "W"},
    };
    // Each banner gets its own picture drawn at its entry's size, and a negative marka binds
    // QString() in place of a supplier name.
    for (const auto& a : afisler)
        banner.bag(1, a.yer)
            .bagBlob(2, afis(a.en, a.boy, a.zemin, QString::fromUtf8(a.yazi)))
            .bag(3, a.arama)
            .bag(4, a.marka >= 0 ? QString::fromUtf8(kTedarikciler[a.marka].ad) : QString())
            .bag(5, a.link)
            .bag(6, a.isLink)
            .adim();

    // Three scrolling texts, one for each group code G, K and P; only the K row carries a
    // restriction.
    TSqliteKomut yazi(h, "insert into tb_YuruyenYazi (yazi, sure, gosterilecek_grup, KISIT) values (?, ?, ?, ?)");
    yazi.bag(1, "Kervan Oto Yedek Parça: siparişleriniz aynı gün kargoda.").bag(2, 40).bag(3, "G").bag(4, "").adim();
    yazi.bag(1, "K01 koşulundaki bayilerimize fren grubunda ek %5 iskonto.").bag(2, 30).bag(3, "K").bag(4, "K01").adim();
    yazi.bag(1, "Plasiyerlerimizin dikkatine: ay sonu tahsilat raporu cuma günü.").bag(2, 30).bag(3, "P").bag(4, "").adim();

    // The demo shows every channel; with four steps per reading all three entries come in turn.
    hamCalistir(h, "update tb_ayarlar set USTBANNER = 'E', ALTBANNER = 'E', BANNER_TEKRAR = 4");
}

} // namespace kv::demo
