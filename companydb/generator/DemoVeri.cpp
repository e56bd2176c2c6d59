// The demo company database: a deterministic set of Turkish spare-parts data around a
// fixed set of showcase products and accounts (companydb/DEMO.md lists them).
#include "db/SirketVeritabani.h"

#include "DemoMesaj.h"
#include "DemoSiparis.h"
#include "DemoHizliSiparis.h"
#include "DemoHesap.h"
#include "DemoSozluk.h"
#include "DemoUrunIliski.h"
#include "DemoUrunListe.h"
#include "HamSqlite.h"
#include "Rastgele.h"
#include "TurkceMetin.h"
#include "db/SirketBaglanti.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSqlDriver>
#include <QUuid>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

namespace kv {
namespace demo {
namespace {

// Sixty accounts: `cariler()` splits them 25, 20 and 15 over three regions, and each region is
// served by the representative with the same number.
constexpr int kCariSayisi = 60;

// Rounds to two decimals by scaling to hundredths, rounding to the nearest whole and scaling back.
// For example, 2.456 becomes 245.6, which rounds to 246 and gives 2.46.
double yuvarla2(double v) { return std::round(v * 100.0) / 100.0; }

// Gives every date column the same text form with zero-padded fields, so the stored values sort as
// text in time order.
QString tarihMetni(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// The facts of a written product that later steps need: ERP orders, terminal orders, quotes and
// baskets pick their lines from these records.
struct TUrun
{
    QString kod;
    // Supplier name from `kTedarikciler`, kept as text for reports; `marka_i` below is the index
    // of the same supplier.
    QString marka;
    double liste = 0;
    // VAT rate in percent, taken from the part kind when the product is written.
    double kdv = 20;
    // Index into `kParcaTurleri`.
    int tur = 0;
    // Index into `kAraclar`, not a `TB_ARACLISTE` id; `m_aracId` maps one to the other.
    int arac = 0;
    // Supplier index, used to look up the line discounts of a price condition in `TKosul::satir`.
    int marka_i = 0;
    // Order quantities are multiples of this when it is above 1; a value of 0 or 1 makes the
    // multiple 1.
    double minSip = 1;
};

// A customer account as the later generation steps see it: condition, representative, payment term
// and late-payer flag.
struct TCari
{
    QString kod;
    // Condition code; it is not guaranteed to exist in `m_kosullar` (one showcase account carries
    // K99), so readers go through `kosulOf()`, which can return null.
    QString kosul;
    QString plasiyer;
    // Days from invoice or order date to due date.
    int vadeGun = 60;
    // A late payer leaves the invoices of the last months unpaid in `cariHareketleri()` and gets
    // no final settlement.
    bool gecikmeli = false;
};

// A price condition: three general discounts applied to every line, plus three line discounts per
// supplier.
struct TKosul
{
    QString kod;
    // General discount percentages; all zero for K10, which has no `tb_kosulgenel` row.
    double genel[3] = {0, 0, 0};
    // Rows are indexed by supplier index (12 suppliers). Columns are ISK1..ISK3 of
    // `tb_kosuldetay`, and the third is always 0.
    double satir[12][3] = {};
};

// A tiny flat picture of a part kind: a disc, a ring or a box on a tinted ground,
// small enough to be stored with many products.
QByteArray resimUret(int n)
{
    // Six background and six foreground colours. Colour choice uses `n % 6` and shape choice uses
    // `n % 3`, so the pictures for `n` = 0..5 all differ.
    static const QRgb zeminler[] = {0xFFE8EEF4, 0xFFF4ECE0, 0xFFE6F2E6, 0xFFF2E6EE, 0xFFEDEDED, 0xFFFFF5D6};
    static const QRgb renkler[] = {0xFF3A5A80, 0xFF9A4A20, 0xFF2E7D32, 0xFF8E2455, 0xFF505050, 0xFFB08A00};
    // A 96 by 72 image; the shapes below are centred at (48, 36).
    QImage img(96, 72, QImage::Format_RGB32);
    img.fill(zeminler[n % 6]);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(renkler[n % 6]));
        // For example, `n` = 4 uses colour pair 4 and shape 1: a ring made by painting a disc of
        // radius 30 and then a disc of radius 12 in the background colour over it.
        switch (n % 3) {
        case 0: p.drawEllipse(QPoint(48, 36), 28, 28); break;
        case 1:
            p.drawEllipse(QPoint(48, 36), 30, 30);
            p.setBrush(QColor::fromRgb(zeminler[n % 6]));
            p.drawEllipse(QPoint(48, 36), 12, 12);
            break;
        default: p.drawRect(18, 14, 60, 44); break;
        }
    }
    // The PNG bytes are written into `out` through a `QBuffer`, with no file involved.
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

// Builds the demo data in a fixed order on one SQLite handle. Each step both inserts rows and
// fills member vectors that later steps read, and a single random generator is drawn from
// throughout, so the output depends on the seed, the date and the order of every draw.
class TDemoUretici
{
public:
    // The random generator is seeded from `ayar.tohum` alone, so equal settings give equal data.
    // An invalid `ayar.bugun` falls back to the current date, which makes the relative dates move
    // with the real calendar.
    TDemoUretici(sqlite3* h, const TDemoAyar& ayar)
        : m_h(h), m_ayar(ayar), m_r(quint64(ayar.tohum) * 0x100000001ull + 7),
          m_bugun(ayar.bugun.isValid() ? ayar.bugun : QDate::currentDate())
    {
    }

    // The order matters. `cariler()` reads `m_kosullar`; `urunler()` reads `m_aracId` and
    // `m_resimler`; the ERP, account, order, quote and basket steps read `m_urunler` and
    // `m_cariler`. The free functions at the end run last, on rows already in the database.
    void calistir()
    {
        ayarlar();
        sevkTipleri();
        kosullar();
        plasiyerler();
        cariler();
        araclar();
        resimler();
        urunler();
        erpSiparisleri();
        cariHareketleri();
        siparisler();
        teklifler();
        sepetler();
        mesajDemosu(m_h, m_bugun);
        siparisTakibi(m_h);
        hesapVerisi(m_h, m_bugun);
        hizliSiparisDemosu(m_h);
        urunIliskiVerisi(m_h, m_bugun);
        urunListeleri(m_h, m_bugun);
    }

private:
    // Borrowed handle; the generator neither opens nor closes it.
    sqlite3* m_h;
    TDemoAyar m_ayar;
    // Every step draws from this one generator, so adding or removing a draw anywhere shifts every
    // value generated after it.
    TRastgele m_r;
    QDate m_bugun;
    // Filled by `kosullar()` in order K01..K10.
    std::vector<TKosul> m_kosullar;
    std::vector<TCari> m_cariler;
    // Holds one entry per product actually written, so its size is the product count. `urunler()`
    // compares that count with the target, and other steps index it directly: the first 13 entries
    // are the showcase products when the target allows them.
    std::vector<TUrun> m_urunler;
    std::vector<int> m_aracId; // TB_ARACLISTE id of each vehicle of the word list
    // The six generated PNGs. Product documents reuse them by index modulo 6.
    QList<QByteArray> m_resimler;

    // A timestamp `gun` days before `m_bugun` at the given hour. Minutes and seconds are random,
    // so every call uses two draws; for example, `gunOnce(3, 11)` is three days back at 11:mm:ss.
    QDateTime gunOnce(int gun, int saat = 9)
    {
        const int dakika = m_r.sayi(60);
        const int saniye = m_r.sayi(60);
        return QDateTime(m_bugun.addDays(-gun), QTime(saat, dakika, saniye));
    }

    // A single settings row with ID 1; running the step twice on the same database would try to
    // insert a second row with that ID.
    void ayarlar()
    {
        TSqliteKomut k(m_h,
                       "insert into tb_ayarlar (ID, teccat_adres, vtsunucu_dbase, WEBADRESI, SERINO, MESAJ_GOSSIK, "
                       "VERSIYON, YAZIHIZI, SUBE_KODU, DEPO_KODU, ISK1NAME, ISK2NAME, ISK3NAME, ISK4NAME, ISK5NAME, "
                       "ISK6NAME, SANALPOS_ISACTIVE, CEPISKNAME, BANNER_SURE, BANNER_TEKRAR, VADE_UYARI, VADE_ALTLIMIT, "
                       "VADE_GECMISGUN, VADE_MESAJ, POS_YONLENDIRME_MESAJ, SANALPOS_EXTERNAL, SANALPOSYENI, "
                       "SANALPOS_WEB_ADRES, SANALPOS_WEB_ADRESYENI, SERIOTOGELSIN, MUHASEBEONAY, YASLANDIRMACIKSIN, "
                       "MUSTERIISIM, YURUYENYAZI, ALTBANNER, FIYATSEKMESI, MUADILGELSIN, SIPARIS_UYARISI, USTBANNER, "
                       "DETAYARAMA) values (1, 'https://katalog.kervan.example', 'KERVAN2026', 'https://www.kervan.example', "
                       "'KV-0001', 10, '1.0.0.0', 100, 0, 0, 'GENEL 1', 'GENEL 2', 'GENEL 3', 'SATIR 1', 'SATIR 2', "
                       "'KAMPANYA', 'E', 'CEP İSKONTO', 10, 3, 'E', 1000, 30, 'Lütfen ödemenizi en kısa sürede yapınız.', "
                       "'Siparişiniz ödemeniz alındıktan sonra işleme alınacaktır.', 'H', 'E', 'https://pos.kervan.example', "
                       "'https://sanalpos.kervan.example', 'H', 'E', 'E', 'E', 'E', 'H', 'E', 'E', 'E', 'H', 'E')");
        k.adim();
    }

    void sevkTipleri()
    {
        TSqliteKomut k(m_h, "insert into TB_SEVKTIPLERI (SEVK_TIPI, ACIKLAMA, AKTIF) values (?, ?, ?)");
        // The last shipment type is inserted as inactive (`AKTIF` 0), so the data holds both
        // active and inactive types.
        const struct { const char* tip; const char* aciklama; int aktif; } tipler[] = {
            {"KRG1", "ANLAŞMALI KARGO", 1}, {"KRG2", "KARŞI ÖDEMELİ KARGO", 1}, {"AMB", "AMBAR TESLİM", 1},
            {"ELD", "ELDEN TESLİM", 1},     {"SRV", "FİRMA SERVİS ARACI", 1},   {"ESK", "ESKİ KARGO ANLAŞMASI", 0},
        };
        for (const auto& t : tipler)
            k.bag(1, t.tip).bag(2, t.aciklama).bag(3, t.aktif).adim();
    }

    // Writes conditions K01..K10 with their general rows and a line-discount row for each of the
    // 12 suppliers, and keeps in-memory copies so orders can be priced without querying the
    // database.
    void kosullar()
    {
        TSqliteKomut kosul(m_h, "insert into tb_kosul (KOSUL_KODU, KOSUL_RAPORKODU, ACIKLAMA) values (?, ?, ?)");
        TSqliteKomut genel(m_h, "insert into tb_kosulgenel (KOSUL_KODU, GENEL1, GENEL2, GENEL3, SATISFIAT) values (?, ?, ?, ?, 1)");
        TSqliteKomut detay(m_h, "insert into tb_kosuldetay (KOSUL_KODU, MARKA, ISK1, ISK2, ISK3) values (?, ?, ?, ?, ?)");
        // Row `i` holds the general discounts of K(`i`+1). The tenth row is never written, because
        // K10 skips its general row.
        static const double genelOranlar[10][3] = {{10, 5, 0}, {15, 5, 2}, {20, 0, 0}, {12, 3, 0}, {25, 5, 0},
                                                    {8, 0, 0},  {18, 4, 2}, {10, 10, 0}, {30, 0, 0}, {5, 0, 0}};
        for (int i = 0; i < 10; ++i) {
            TKosul c;
            // Two-digit codes: `i` = 0 gives K01 with report code R01.
            c.kod = QStringLiteral("K%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            for (int g = 0; g < 3; ++g)
                c.genel[g] = genelOranlar[i][g];
            kosul.bag(1, c.kod).bag(2, QStringLiteral("R%1").arg(i + 1, 2, 10, QLatin1Char('0')))
                .bag(3, QStringLiteral("FİYAT KOŞULU %1").arg(i + 1)).adim();
            // K10 has no general row: the condition then reads its general discounts as 0.
            if (i != 9)
                genel.bag(1, c.kod).bag(2, c.genel[0]).bag(3, c.genel[1]).bag(4, c.genel[2]).adim();
            else
                c.genel[0] = c.genel[1] = c.genel[2] = 0;
            // Line discounts for each supplier. The first is picked from a list that repeats 0 and
            // 5 to weight them; the second is set only when the `yuzde(30)` draw succeeds, and the
            // third stays 0.
            for (int m = 0; m < 12; ++m) {
                c.satir[m][0] = m_r.sec({0.0, 0.0, 2.0, 3.0, 5.0, 5.0, 7.5, 10.0});
                c.satir[m][1] = m_r.yuzde(30) ? m_r.sec({2.0, 3.0, 5.0}) : 0.0;
                c.satir[m][2] = 0;
                // The supplier name from `kTedarikciler[m]` is the `MARKA` key, which ties
                // `satir[m]` to products whose `marka_i` is `m`.
                detay.bag(1, c.kod).bag(2, kTedarikciler[m].ad).bag(3, c.satir[m][0]).bag(4, c.satir[m][1])
                    .bag(5, c.satir[m][2]).adim();
            }
            m_kosullar.push_back(c);
        }
    }

    // Five representatives, each written both as a login row and as a contact card. The same `cep`
    // and `eposta` go into both, so the two tables agree.
    void plasiyerler()
    {
        TSqliteKomut pls(m_h, "insert into tb_plasiyer (plasiyer_giris_kodu, plasiyer_kodu, plasiyer_adi, sifre, "
                              "kullanici_tipi, aktif, PLSKISIT, NETSISADI, NETSISFIFRE, EMAIL, CEPTEL) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?)");
        TSqliteKomut kart(m_h, "insert into TB_PLSKAYIT (KOD, ACIKLAMA, CEPTEL, EMAIL) values (?, ?, ?, ?)");
        // The `kisit` text is stored in `PLSKISIT` as an SQL fragment per representative. DESTEK
        // has an empty fragment and type 2, and PLS09 is inactive (`H`).
        const struct { const char* kod; const char* ad; int tip; const char* aktif; const char* kisit; const char* eposta; } liste[] = {
            {"PLS01", "AHMET YILMAZ", 1, "E", "and plasiyer_kodu='PLS01'", "ahmet.yilmaz"},
            {"PLS02", "MEHMET KAYA", 1, "E", "and plasiyer_kodu='PLS02'", "mehmet.kaya"},
            {"PLS03", "SERKAN ÇELİK", 3, "E", "and plasiyer_kodu='PLS03'", "serkan.celik"},
            {"DESTEK", "ZEYNEP AKTAŞ", 2, "E", "", "destek"},
            {"PLS09", "EMRE ŞİMŞEK", 1, "H", "and plasiyer_kodu='PLS09'", "emre.simsek"},
        };
        int n = 0;
        for (const auto& p : liste) {
            // For example, the first entry (`n` = 0) gets the mobile number "0532 410 10 20", and
            // the second gets "0532 410 11 23".
            const QString cep = QStringLiteral("0532 410 %1 %2").arg(10 + n).arg(20 + 3 * n);
            const QString eposta = QString::fromUtf8(p.eposta) + QStringLiteral("@kervan.example");
            // All representatives share the same password digest. `NETSISADI` is the code in lower
            // case, and `NETSISFIFRE` is left empty.
            pls.bag(1, p.kod).bag(2, p.kod).bag(3, p.ad).bag(4, sifreOzeti(QStringLiteral("1234"))).bag(5, p.tip)
                .bag(6, p.aktif).bag(7, p.kisit).bag(8, QString::fromLatin1(p.kod).toLower()).bag(9, eposta)
                .bag(10, cep).adim();
            kart.bag(1, p.kod).bag(2, p.ad).bag(3, cep).bag(4, eposta).adim();
            ++n;
        }
    }

    // Writes the sixty customers, overriding six documented showcase accounts after their random
    // values have been drawn. The overrides therefore do not change how many draws are used, and
    // the other accounts keep the same data.
    void cariler()
    {
        TSqliteKomut k(m_h, "insert into tb_carisabit (cari_kod, cari_isim, cari_isim_ara, kosul_kodu, plasiyer_kodu, "
                            "durum, PESINCARI, S_YEDEK3, S_YEDEK4, ek_iskonto, vade_gun, risk_limiti, ADRES1, ADRES2, "
                            "IL, ILCE, TEL1, TEL2, fax, EMAIL, VERGI_DAIRESI, VERGI_NO, sifre1, sifre2, sifre3, sifre4, "
                            "sifre5, kayit_tarihi) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // Digests shared by the showcase accounts: one for the demo accounts, and one for
        // 120.01.004, which uses a first-time password.
        const QString demoSifre = sifreOzeti(QStringLiteral("1234"));
        const QString ilkSifre = sifreOzeti(QStringLiteral("0000"));
        for (int i = 0; i < kCariSayisi; ++i) {
            // For example, `i` = 30 falls in region 2 with position 6, giving 120.02.006 and
            // representative PLS02; `i` = 45 starts region 3 at 120.03.001.
            const int bolge = i < 25 ? 1 : (i < 45 ? 2 : 3);
            const int sira = i < 25 ? i + 1 : (i < 45 ? i - 24 : i - 44);
            TCari c;
            c.kod = QStringLiteral("120.%1.%2").arg(bolge, 2, 10, QLatin1Char('0')).arg(sira, 3, 10, QLatin1Char('0'));
            c.plasiyer = QStringLiteral("PLS0%1").arg(bolge);
            // Each account gets a random condition from K01..K10 before any showcase override.
            c.kosul = m_kosullar[size_t(m_r.sayi(int(m_kosullar.size())))].kod;
            c.vadeGun = m_r.sec({30, 45, 60, 60, 90});
            c.gecikmeli = m_r.yuzde(15);
            QString isim = QString::fromUtf8(m_r.sec(kSoyadlar));
            isim += QLatin1Char(' ') + QString::fromUtf8(m_r.sec(kFirmaEkleri));
            QString durum = QStringLiteral("A");
            QString yedek4 = QStringLiteral("H");
            QString yedek3 = m_r.yuzde(10) ? QStringLiteral("H") : QString();
            QString pesin = QStringLiteral("H");
            // Other accounts get a random six-digit password through `sifreOzeti`, so only the
            // showcase accounts can be logged into with known values.
            QString sifre = sifreOzeti(QString::number(100000 + m_r.sayi(900000)));
            // The documented demo accounts (companydb/DEMO.md).
            if (c.kod == QLatin1String("120.01.001")) {
                isim = QStringLiteral("YILDIZ OTO YEDEK PARÇA LTD. ŞTİ.");
                c.kosul = QStringLiteral("K01");
                c.vadeGun = 60;
                c.gecikmeli = false;
                sifre = demoSifre;
                yedek3.clear();
            } else if (c.kod == QLatin1String("120.01.002")) {
                isim = QStringLiteral("IŞIK OTOMOTİV TİC.");
                c.kosul = QStringLiteral("K02");
                c.gecikmeli = false;
                sifre = demoSifre;
                yedek4 = QStringLiteral("E");
                pesin = QStringLiteral("E");
            } else if (c.kod == QLatin1String("120.01.003")) {
                isim = QStringLiteral("ÇAĞLAR OTO SERVİS VE YEDEK PARÇA");
                sifre = demoSifre;
                durum = QStringLiteral("C");
            } else if (c.kod == QLatin1String("120.01.004")) {
                isim = QStringLiteral("GÜNEŞ OTOMOTİV LTD. ŞTİ.");
                sifre = ilkSifre;
                c.gecikmeli = false;
            } else if (c.kod == QLatin1String("120.01.005")) {
                isim = QStringLiteral("ŞENOL OTO YEDEK PARÇA");
                // `kosulOf()` returns null for this code, so this account's terminal orders carry
                // no discounts.
                c.kosul = QStringLiteral("K99"); // no such condition
                sifre = demoSifre;
                c.gecikmeli = false;
            } else if (c.kod == QLatin1String("120.01.006")) {
                isim = QStringLiteral("ÖZGÜR OTOMOTİV SAN. VE TİC. A.Ş.");
                sifre = demoSifre;
                c.gecikmeli = true;
            }
            // The first demo account always gets the first city entry; the others draw one at
            // random.
            const TIlIlce yer = (c.kod == QLatin1String("120.01.001")) ? kIller[0] : m_r.sec(kIller);
            // The address template's two placeholders get a random street number and door number.
            const QString adres = QString::fromUtf8(m_r.sec(kAdresler)).arg(m_r.aralik(1, 12)).arg(m_r.aralik(1, 120));
            // The landline starts with the city's area code; the fax below reuses it with the last
            // two characters replaced by 00, so a phone ending in 89 gives a fax ending in 00.
            const QString tel = QStringLiteral("%1 %2 %3 %4").arg(QString::fromLatin1(yer.alanKodu)).arg(m_r.aralik(200, 699))
                                    .arg(m_r.aralik(10, 99)).arg(m_r.aralik(10, 99));
            // The mail domain is the first word of the name, folded by `trKatla` and lower-cased.
            const QString eposta = QStringLiteral("info@%1.example").arg(trKatla(isim.section(QLatin1Char(' '), 0, 0)).toLower());
            // Each `m_r` call in this chain is a draw, so reordering the binds changes the
            // generated data. The same digest goes into all five password columns. The risk limit
            // is a multiple of 10000, and the registration date is at least 800 days back.
            k.bag(1, c.kod).bag(2, isim).bag(3, trKatla(isim)).bag(4, c.kosul).bag(5, c.plasiyer).bag(6, durum)
                .bag(7, pesin).bag(8, yedek3).bag(9, yedek4).bag(10, m_r.yuzde(20) ? 2.0 : 0.0).bag(11, c.vadeGun)
                .bag(12, double(m_r.aralik(5, 50) * 10000)).bag(13, adres).bag(14, QString()).bag(15, yer.il)
                .bag(16, yer.ilce).bag(17, tel).bag(18, m_r.yuzde(50) ? QStringLiteral("0532 %1 %2 %3").arg(m_r.aralik(100, 999)).arg(m_r.aralik(10, 99)).arg(m_r.aralik(10, 99)) : QString())
                .bag(19, m_r.yuzde(60) ? tel.left(tel.size() - 2) + QStringLiteral("00") : QString()).bag(20, eposta)
                .bag(21, m_r.sec(kVergiDaireleri)).bag(22, QString::number(1000000000LL + m_r.sayi(900000000)))
                .bag(23, sifre).bag(24, sifre).bag(25, sifre).bag(26, sifre).bag(27, sifre)
                .bag(28, tarihMetni(gunOnce(800 + m_r.sayi(2000)))).adim();
            m_cariler.push_back(c);
        }
    }

    // Writes each distinct brand and model pair once and records, for every entry of `kAraclar`,
    // the id of its pair. Entries that differ only in engine share one `TB_ARACLISTE` row.
    void araclar()
    {
        TSqliteKomut k(m_h, "insert into TB_ARACLISTE (ID, MARKA, MODEL) values (?, ?, ?)");
        QHash<QString, int> idler;
        for (const TArac& a : kAraclar) {
            const QString anahtar = QString::fromUtf8(a.marka) + QLatin1Char('|') + QString::fromUtf8(a.model);
            if (!idler.contains(anahtar)) {
                // Ids are handed out from 1 in order of first appearance: if the first two entries
                // have the same brand and model, both map to id 1, and the next new pair gets id
                // 2.
                const int id = int(idler.size()) + 1;
                idler.insert(anahtar, id);
                k.bag(1, id).bag(2, a.marka).bag(3, a.model).adim();
            }
            // `m_aracId[i]` corresponds to `kAraclar[i]`; `urunler()` relies on this when it links
            // products to vehicles.
            m_aracId.push_back(idler.value(anahtar));
        }
    }

    // Stores the six pictures under the names resim1.png..resim6.png, which product rows refer to
    // as `resim_adi`.
    void resimler()
    {
        TSqliteKomut k(m_h, "insert into tb_resim (resim_adi, STOK_IMG) values (?, ?)");
        for (int i = 0; i < 6; ++i) {
            m_resimler << resimUret(i);
            k.bag(1, QStringLiteral("resim%1.png").arg(i + 1)).bagBlob(2, m_resimler.last()).adim();
        }
    }

    // Makes a maker's code whose format depends on `marka % 6`. Two numbers are drawn first on
    // every call, and some formats draw a letter prefix as well.
    QString ureticiKodu(int marka, int seq)
    {
        const int a = m_r.aralik(10, 999), b = m_r.aralik(1, 99);
        static const char* harfler[] = {"W", "HU", "C", "P", "WK", "OC", "LX", "CU"};
        switch (marka % 6) {
        case 0: return QStringLiteral("%1 %2/%3").arg(QString::fromLatin1(m_r.sec(harfler))).arg(a).arg(b % 10 + 1);
        // For example, `seq` = 7 gives the middle group 407 (400 + 7 % 500, zero-padded to three
        // digits).
        case 1: return QStringLiteral("0 986 %1 %2").arg(400 + seq % 500, 3, 10, QLatin1Char('0')).arg(a, 3, 10, QLatin1Char('0'));
        case 2: return QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(m_r.sec(harfler))).arg(b, 2, 10, QLatin1Char('0')).arg(a, 3, 10, QLatin1Char('0'));
        // For example, `seq` = 123 ends the code in 23.
        case 3: return QStringLiteral("%1.%2.%3").arg(b, 2, 10, QLatin1Char('0')).arg(a, 3, 10, QLatin1Char('0')).arg(seq % 100, 2, 10, QLatin1Char('0'));
        case 4: return QStringLiteral("%1-%2-%3").arg(b, 2, 10, QLatin1Char('0')).arg(a, 3, 10, QLatin1Char('0')).arg(seq % 90 + 10);
        default: return QStringLiteral("%1%2").arg(seq % 9000 + 1000).arg(QString::fromLatin1(m_r.sec(harfler)));
        }
    }

    // A product row before writing: showcase and random products fill this, and `yaz` turns it
    // into database rows.
    struct TUrunSatiri
    {
        QString kod, adi, uretici;
        int marka = 0, tur = 0, arac = 0;
        double liste = 0, spot = 0, minSip = 1, koli = 1;
        // Stock status code; the values used are 1VAR, 2KRT, 3YOL, 4SU and 5YOK.
        QString durum = QStringLiteral("1VAR");
        double bakiye = 0;
        QString kampanya = QStringLiteral("H");
        double kmpOrani = 0;
        // `ld` holds "LD" for an off-list product. It also makes the group code "LD" instead of
        // the part kind's group.
        QString yeni = QStringLiteral("H"), gunluk = QStringLiteral("H"), ld;
        // Bound to `iskonto_kisit`; 0 leaves it unset.
        int kisit = 0;
        // Equivalents group id; 0 means no group, written as NULL with no `tb_muadil_urundetay`
        // row.
        qint64 muadil = 0;
        int resim = -1; // shared picture index, -1 none
        int evrak = 0;  // pictures in TBLEVRAK
        bool bilgi = false;
        // Days since the last arrival. The registration date is placed 200 to 1099 days before
        // that, so it is always earlier.
        int girisGun = 30;
    };

    // Writes the 13 showcase products first and then random clusters until `m_ayar.urunSayisi`
    // products exist, and finally groups some of them into complementary sets.
    void urunler()
    {
        TSqliteKomut urun(m_h,
                          "insert into tb_stoksabit (stok_kodu, stok_adi, stok_adi_ara, parca_no, uretici_kodu, "
                          "uretici_kodu_ara, marka, arac_marka, grup_kodu, kod_1, kod_2, olcu_br1, olcu_br2, br1_payda, "
                          "br2_payda, liste_fiat, spot_fiat, alis_fiat1, doviz_fiat, doviz_tipi, kdv_orani, stok_durum, "
                          "stok_bakiye, kampanya, kmp_orani, kmp_aciklama, yeni_urun, gunluk_kampanya, liste_disi, "
                          "iskonto_kisit, muadil_grup, resim_adi, img, kayit_tarihi, fiyat_degisim_tarihi, son_giris_tarihi) "
                          "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // `insert or ignore` lets the same vehicle and product pair be offered twice without
        // failing.
        TSqliteKomut arac(m_h, "insert or ignore into tb_stokarac (arac_id, stok_kodu) values (?, ?)");
        TSqliteKomut muadil(m_h, "insert into tb_muadil_urun (muadil_id, aciklama) values (?, ?)");
        TSqliteKomut muadilDetay(m_h, "insert into tb_muadil_urundetay (muadil_id, stok_kodu) values (?, ?)");
        TSqliteKomut bilgi(m_h, "insert into TBLSTOKBIL (STOK_KODU, BILGI) values (?, ?)");
        TSqliteKomut evrak(m_h, "insert into TBLEVRAK (KOD, DOSYAADI, BILGI) values (?, ?, ?)");

        // Writes one product with its vehicle links, equivalents membership, info text and
        // documents, then records it in `m_urunler`. The random draws inside (purchase price,
        // currency, dates, sister model, info text) happen per call, in this order.
        auto yaz = [&](const TUrunSatiri& u) {
            const TParcaTuru& t = kParcaTurleri[u.tur];
            const TArac& a = kAraclar[u.arac];
            const QString ureticiAra = parcaNo(u.uretici);
            // The purchase price is the list price times 0.55 plus 0.2 times a random ratio,
            // rounded to cents.
            const double alis = yuvarla2(u.liste * (0.55 + 0.2 * m_r.oran()));
            // A product priced in foreign currency gets `doviz_tipi` EUR and a currency price of
            // the list price divided by 36.5. The others get 0 and an empty type.
            const bool doviz = m_r.yuzde(8);
            urun.bag(1, u.kod).bag(2, u.adi).bag(3, trKatla(u.adi)).bag(4, parcaNo(u.kod)).bag(5, u.uretici)
                .bag(6, ureticiAra).bag(7, kTedarikciler[u.marka].ad).bag(8, a.marka)
                .bag(9, u.ld.isEmpty() ? QString::fromLatin1(t.grup) : QStringLiteral("LD"))
                .bag(10, QString::fromLatin1(kTedarikciler[u.marka].onEk)).bag(11, QString::fromLatin1(t.grup).left(3))
                .bag(12, t.birim).bag(13, "KOLİ").bag(14, u.minSip).bag(15, u.koli).bag(16, u.liste).bag(17, u.spot)
                .bag(18, alis).bag(19, doviz ? yuvarla2(u.liste / 36.5) : 0.0).bag(20, doviz ? "EUR" : "")
                .bag(21, double(t.kdv)).bag(22, u.durum).bag(23, u.bakiye).bag(24, u.kampanya).bag(25, u.kmpOrani)
                .bag(26, u.kampanya == QLatin1String("E") ? QStringLiteral("%%1 KAMPANYA").arg(u.kmpOrani) : QString())
                .bag(27, u.yeni).bag(28, u.gunluk).bag(29, u.ld).bag(30, u.kisit);
            if (u.muadil)
                urun.bag(31, u.muadil);
            else
                urun.bagNull(31);
            // A picture index `n` names the stored file resim`n`+1.png and sets `img` to 1;
            // without a picture the name is NULL and `img` is 0.
            if (u.resim >= 0)
                urun.bag(32, QStringLiteral("resim%1.png").arg(u.resim + 1)).bag(33, 1);
            else
                urun.bagNull(32).bag(33, 0);
            // Registration, price change and last arrival dates in that order. Only the last
            // arrival follows `girisGun` exactly, at 10:00.
            urun.bag(34, tarihMetni(gunOnce(u.girisGun + 200 + m_r.sayi(900))))
                .bag(35, tarihMetni(gunOnce(m_r.sayi(120), 8)))
                .bag(36, tarihMetni(gunOnce(u.girisGun, 10)))
                .adim();

            arac.bag(1, m_aracId[size_t(u.arac)]).bag(2, u.kod).adim();
            // The sister-model search wraps around all 48 vehicle entries starting after the
            // product's own, and takes the first entry with the same brand but a different
            // `TB_ARACLISTE` id. If none exists, no second link is made.
            if (m_r.yuzde(30)) {
                // Often the same part fits a sister model of the same brand.
                for (int j = 0; j < 48; ++j) {
                    const int k = (u.arac + 1 + j) % 48;
                    if (qstrcmp(kAraclar[k].marka, a.marka) == 0 && m_aracId[size_t(k)] != m_aracId[size_t(u.arac)]) {
                        arac.bag(1, m_aracId[size_t(k)]).bag(2, u.kod).adim();
                        break;
                    }
                }
            }
            if (u.muadil)
                muadilDetay.bag(1, u.muadil).bag(2, u.kod).adim();
            // The info text is one of six entries of `kStokBilgileri`, chosen at random.
            if (u.bilgi)
                bilgi.bag(1, u.kod).bag(2, kStokBilgileri[m_r.sayi(6)]).adim();
            // Document pictures are taken from consecutive shared pictures starting at `u.resim`;
            // BRF.100001, with picture 0 and two documents, gets pictures 0 and 1.
            for (int e = 0; e < u.evrak; ++e)
                evrak.bag(1, u.kod).bag(2, QStringLiteral("%1_%2.png").arg(u.kod).arg(e + 1))
                    .bagBlob(3, m_resimler[(u.resim + e) % 6]).adim();

            TUrun kayit;
            kayit.kod = u.kod;
            kayit.marka = QString::fromUtf8(kTedarikciler[u.marka].ad);
            kayit.marka_i = u.marka;
            kayit.liste = u.liste;
            kayit.kdv = t.kdv;
            kayit.tur = u.tur;
            kayit.arac = u.arac;
            kayit.minSip = u.minSip;
            m_urunler.push_back(kayit);
        };

        // The product name is the part kind, vehicle brand, model and engine joined by spaces, so
        // products of one cluster share a name.
        auto adOf = [](int tur, int arac) {
            const TArac& a = kAraclar[arac];
            return QString::fromUtf8(kParcaTurleri[tur].ad) + QLatin1Char(' ') + QString::fromUtf8(a.marka) + QLatin1Char(' ') +
                   QString::fromUtf8(a.model) + QLatin1Char(' ') + QString::fromUtf8(a.motor);
        };
        // The supplier prefix followed by 100000 + `seq`: supplier 1 with `seq` 1 gives
        // BRF.100001.
        auto kodOf = [](int marka, int seq) {
            return QStringLiteral("%1.%2").arg(QString::fromLatin1(kTedarikciler[marka].onEk)).arg(100000 + seq);
        };

        // A negative product count is treated as 0, which writes no products at all.
        const int hedef = qMax(0, m_ayar.urunSayisi);
        int seq = 0;
        qint64 muadilNo = 0;

        // Showcase products with fixed facts, listed in DEMO.md.
        {
            // Defaults for showcase products: stock 120, last arrival 45 days back, package size
            // from the part kind. Each call advances `seq`, so the codes follow the order of the
            // calls below.
            auto vitrin = [&](int marka, int tur, int arac, const char* uretici, double liste) {
                TUrunSatiri u;
                ++seq;
                u.kod = kodOf(marka, seq);
                u.marka = marka;
                u.tur = tur;
                u.arac = arac;
                u.adi = adOf(tur, arac);
                u.uretici = QString::fromUtf8(uretici);
                u.liste = liste;
                u.koli = kParcaTurleri[tur].koli;
                u.bakiye = 120;
                u.girisGun = 45;
                return u;
            };
            // The three oil filters below share this first equivalents group.
            ++muadilNo;
            muadil.bag(1, muadilNo).bag(2, QStringLiteral("YAĞ FİLTRESİ DOBLO 1.3")).adim();
            std::vector<TUrunSatiri> v;
            TUrunSatiri u = vitrin(1, 5, 0, "W 75/3", 185.50); // BRF.100001
            u.bakiye = 240; u.muadil = muadilNo; u.resim = 0; u.evrak = 2; u.bilgi = true;
            v.push_back(u);
            u = vitrin(3, 5, 0, "OC 75/3", 162.00); // DRM.100002
            u.bakiye = 35; u.muadil = muadilNo;
            v.push_back(u);
            u = vitrin(2, 5, 0, "75-3-01", 149.90); // CLK.100003
            u.durum = QStringLiteral("5YOK"); u.bakiye = 0; u.muadil = muadilNo;
            v.push_back(u);
            u = vitrin(0, 0, 6, "0 986 494 123", 1250.00); // ATF.100004, spot
            u.spot = 990.00; u.resim = 1; u.evrak = 1;
            v.push_back(u);
            u = vitrin(7, 13, 12, "HS 2245/1", 2450.00); // HSA.100005, campaign
            u.kampanya = QStringLiteral("E"); u.kmpOrani = 10; u.resim = 2; u.evrak = 1;
            v.push_back(u);
            u = vitrin(9, 21, 2, "6 PK 1070", 145.00); // KRK.100006, min 4, package 12
            u.minSip = 4; u.koli = 12;
            v.push_back(u);
            u = vitrin(10, 29, 40, "SK 1.6-40", 860.00); // OZM.100007, off-list: offers
            u.ld = QStringLiteral("LD");
            v.push_back(u);
            u = vitrin(4, 37, 6, "KR 40.62.7", 0.0); // EGC.100008, price 0
            v.push_back(u);
            u = vitrin(8, 28, 18, "H7 12V 55W", 65.00); // IPE.100009, minimum 0
            u.minSip = 0; u.koli = 50;
            v.push_back(u);
            u = vitrin(6, 9, 0, "DS 624 3197", 6850.00); // GCD.100010, new, pocket discount 10, on the way
            u.yeni = QStringLiteral("E"); u.kisit = 10; u.durum = QStringLiteral("3YOL"); u.bakiye = 0; u.girisGun = 0;
            v.push_back(u);
            u = vitrin(5, 19, 12, "VKBA 3596", 1890.00); // FRR.100011, daily campaign, critical
            u.gunluk = QStringLiteral("E"); u.kmpOrani = 15; u.kampanya = QStringLiteral("E"); u.durum = QStringLiteral("2KRT"); u.bakiye = 3;
            v.push_back(u);
            u = vitrin(2, 2, 6, "DF 4265", 1480.00); // CLK.100012, on order only
            u.durum = QStringLiteral("4SU"); u.bakiye = 0;
            v.push_back(u);
            u = vitrin(0, 2, 6, "0 986 479 123", 1620.00); // ATF.100013, disc for the pads of ATF.100004
            v.push_back(u);
            // Showcase rows are written in order only while under the target; with a target of 5,
            // only the first five exist. `seq` has already advanced past all 13, so random
            // products still start at 100014.
            for (const TUrunSatiri& s : v)
                if (int(m_urunler.size()) < hedef)
                    yaz(s);
        }

        // The rest: clusters of the same part for one vehicle from one to three suppliers;
        // a cluster of two or more is an equivalents group.
        while (int(m_urunler.size()) < hedef) {
            // One part kind and one vehicle per cluster. The cluster size is 1 when the first
            // `yuzde(60)` draw succeeds; otherwise a second draw picks 2 or 3.
            const int tur = m_r.sayi(40);
            const int aracNo = m_r.sayi(48);
            const int boy = m_r.yuzde(60) ? 1 : (m_r.yuzde(60) ? 2 : 3);
            qint64 grup = 0;
            if (boy > 1) {
                grup = ++muadilNo;
                // The group description is the part kind name followed by the vehicle model.
                muadil.bag(1, grup).bag(2, QString::fromUtf8(kParcaTurleri[tur].ad) + QLatin1Char(' ') +
                                               QString::fromUtf8(kAraclar[aracNo].model)).adim();
            }
            const int ilkMarka = m_r.sayi(12);
            const TParcaTuru& t = kParcaTurleri[tur];
            // Stops mid-cluster when the target is reached, so the last group may hold fewer
            // members than its planned size.
            for (int j = 0; j < boy && int(m_urunler.size()) < hedef; ++j) {
                TUrunSatiri u;
                ++seq;
                // Steps of 5 modulo 12 keep up to three members on different suppliers: first
                // supplier 9 gives suppliers 9, 2 and 7.
                u.marka = (ilkMarka + j * 5) % 12;
                u.tur = tur;
                u.arac = aracNo;
                u.kod = kodOf(u.marka, seq);
                u.adi = adOf(tur, aracNo);
                u.uretici = ureticiKodu(u.marka, seq);
                // The list price falls between the part kind's lower and upper bounds.
                u.liste = yuvarla2(t.fiyatAlt + (t.fiyatUst - t.fiyatAlt) * m_r.oran());
                u.muadil = grup;
                u.koli = t.koli;
                const int m = m_r.sayi(100);
                // For a draw below 2 the minimum is 0. Below 85 it is the part kind's minimum.
                // Otherwise it is the kind's minimum when that is above 1, and a random 5 or 10
                // when it is not.
                u.minSip = m < 2 ? 0 : (m < 85 ? t.minSip : (t.minSip > 1 ? t.minSip : m_r.sec({5, 10})));
                // Status by a draw `d` from `sayi(100)`: below 60 in stock with 6 to 500, 60..69
                // critical with 1 to 5, 70..79 on the way, 80..87 on order and the rest out of
                // stock. The last three keep stock 0.
                const int d = m_r.sayi(100);
                if (d < 60) {
                    u.durum = QStringLiteral("1VAR");
                    u.bakiye = m_r.aralik(6, 500);
                } else if (d < 70) {
                    u.durum = QStringLiteral("2KRT");
                    u.bakiye = m_r.aralik(1, 5);
                } else if (d < 80) {
                    u.durum = QStringLiteral("3YOL");
                } else if (d < 88) {
                    u.durum = QStringLiteral("4SU");
                } else {
                    u.durum = QStringLiteral("5YOK");
                }
                if (m_r.yuzde(5)) {
                    u.kampanya = QStringLiteral("E");
                    u.kmpOrani = m_r.sec({5.0, 10.0, 15.0, 20.0});
                }
                // A rare spot price between 0.7 and 0.9 times the list price.
                if (m_r.yuzde(2))
                    u.spot = yuvarla2(u.liste * (0.7 + 0.2 * m_r.oran()));
                // New products arrived within the last 20 days; the others arrived within the last
                // 400.
                if (m_r.yuzde(4)) {
                    u.yeni = QStringLiteral("E");
                    u.girisGun = m_r.sayi(20);
                } else {
                    u.girisGun = m_r.sayi(400);
                }
                // A daily campaign is always a campaign too, and it gets a 10% rate when no rate
                // was drawn.
                if (m_r.yuzde(1)) {
                    u.gunluk = QStringLiteral("E");
                    if (u.kmpOrani == 0)
                        u.kmpOrani = 10;
                    u.kampanya = QStringLiteral("E");
                }
                if (m_r.yuzde(2))
                    u.ld = QStringLiteral("LD");
                if (m_r.yuzde(50))
                    u.kisit = m_r.sec({3, 5, 5, 10});
                if (m_r.yuzde(5)) {
                    // Random products with a picture use the one matching their part kind modulo
                    // 6, plus one document.
                    u.resim = tur % 6;
                    u.evrak = 1;
                }
                u.bilgi = m_r.yuzde(15);
                yaz(u);
            }
        }

        // Complementary groups: parts that go together on one vehicle.
        TSqliteKomut tam(m_h, "insert into tb_tamamlayici_urun (tamamlayici_id, aciklama) values (?, ?)");
        TSqliteKomut tamDetay(m_h, "insert or ignore into tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) values (?, ?)");
        int tamNo = 0;
        // The brake set links ATF.100004 and its matching disc ATF.100013, which are entries 3 and
        // 12 when at least 13 products exist.
        if (m_urunler.size() >= 13) {
            ++tamNo;
            tam.bag(1, tamNo).bag(2, QStringLiteral("FREN SETİ RENAULT CLIO")).adim();
            tamDetay.bag(1, tamNo).bag(2, m_urunler[3].kod).adim();
            tamDetay.bag(1, tamNo).bag(2, m_urunler[12].kod).adim();
        }
        // One maintenance set for every 60 products, rounding down: 600 products give 10 sets.
        const int grupSayisi = int(m_urunler.size()) / 60;
        for (int g = 0; g < grupSayisi; ++g) {
            // Starting points skip the showcase products. A set is cut short at the end of the
            // list, and overlapping sets can share products; `insert or ignore` absorbs repeats
            // within one set.
            const int bas = 13 + m_r.sayi(qMax(1, int(m_urunler.size()) - 20));
            ++tamNo;
            tam.bag(1, tamNo).bag(2, QStringLiteral("BAKIM SETİ %1").arg(tamNo)).adim();
            const int boy = m_r.aralik(2, 4);
            for (int j = 0; j < boy && bas + j < int(m_urunler.size()); ++j)
                tamDetay.bag(1, tamNo).bag(2, m_urunler[size_t(bas + j)].kod).adim();
        }
    }

    // Callers must make sure `m_urunler` is not empty, since drawing from zero products has no
    // valid index.
    const TUrun& rastgeleUrun()
    {
        return m_urunler[size_t(m_r.sayi(int(m_urunler.size())))];
    }

    // Open and closed orders in the ERP over the last two years.
    void erpSiparisleri()
    {
        // With no products there is nothing to put on order lines.
        if (m_urunler.empty())
            return;
        TSqliteKomut mas(m_h, "insert into TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, UPDATE_KODU, KOD2, "
                              "ACIKLAMA, PLA_KODU, BRUTTUTAR, GENELTOPLAM) values (?, '6', ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        TSqliteKomut tra(m_h, "insert into TBLSIPATRA (FISNO, STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_CARIKOD, STOK_KODU, "
                              "STHAR_TARIH, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_MALFISK, FIRMA_DOVMAL, KKMALF, "
                              "STHAR_NF, STHAR_BF, STHAR_KDV, STHAR_SATISK, STHAR_HTUR, STHAR_GCKOD, L_YEDEK9, C_YEDEK6, "
                              "SUBE_KODU, DEPO_KODU, STRA_SIPKONT) "
                              "values (?, '6', ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, 0, ?, 'C', 0, NULL, 0, 0, ?)");
        // Order numbers run across all customers: `fisNo` 7 gives S followed by 14 zero-padded
        // digits ending in 7.
        int fisNo = 0;
        for (const TCari& c : m_cariler) {
            // Each customer gets four to nine orders, and the last two are always open.
            const int siparisSayisi = m_r.aralik(4, 9);
            for (int s = 0; s < siparisSayisi; ++s) {
                ++fisNo;
                const QString fis = QStringLiteral("S%1").arg(fisNo, 14, 10, QLatin1Char('0'));
                // Older orders are delivered; the last ones are still open.
                const bool acik = s >= siparisSayisi - 2;
                // Open orders are at most 60 days old and closed ones between 61 and 720 days old,
                // so the ranges never overlap.
                const int gun = acik ? m_r.aralik(3, 60) : m_r.aralik(61, 720);
                const QDateTime tarih = gunOnce(gun, 11);
                const int satirSayisi = m_r.aralik(2, 6);
                double brut = 0;
                // The tuple stores each product by value, so the lines do not depend on
                // `m_urunler` staying unmoved.
                std::vector<std::tuple<TUrun, double, double>> satirlar;
                for (int l = 0; l < satirSayisi; ++l) {
                    const bool sonAcik = acik && s == siparisSayisi - 1 && c.kod == QLatin1String("120.01.001");
                    const TUrun& u = (l == 0 && sonAcik) ? m_urunler[0] : rastgeleUrun();
                    // Quantities are multiples of the product's minimum: a minimum of 4 with a
                    // draw of 3 gives 12.
                    const double miktar = (u.minSip > 1 ? u.minSip : 1) * m_r.aralik(1, 10);
                    // An open line has delivered 0 to 80 percent, rounded down: 7 ordered with a
                    // draw of 50 gives floor(3.5) = 3. A closed line is fully delivered.
                    const double teslim = acik ? std::floor(miktar * m_r.aralik(0, 80) / 100.0) : miktar;
                    satirlar.emplace_back(u, miktar, teslim);
                    brut += miktar * u.liste;
                }
                if (acik && c.kod == QLatin1String("120.01.001") && s == siparisSayisi - 1) {
                    // The demo dealer still awaits 6 of BRF.100001 (re-order warning).
                    std::get<1>(satirlar[0]) = 10;
                    std::get<2>(satirlar[0]) = 4;
                }
                // `BRUTTUTAR` is the sum of quantity times list price. `GENELTOPLAM` takes 15% off
                // and adds 20% VAT on top for every order.
                mas.bag(1, fis).bag(2, c.kod).bag(3, tarihMetni(tarih)).bag(4, 2).bagNull(5).bag(6, QString())
                    .bag(7, QStringLiteral("B2B SİPARİŞ")).bag(8, c.plasiyer).bag(9, yuvarla2(brut))
                    .bag(10, yuvarla2(brut * 0.85 * 1.2)).adim();
                int sira = 0;
                for (const auto& [u, miktar, teslim] : satirlar) {
                    // Line net price is always list less 15%, matching the header's 0.85 factor.
                    // The delivered quantity goes to `FIRMA_DOVTUT`, and a line counts as closed
                    // (`K` in `STHAR_HTUR`) once delivered is at least ordered.
                    const double net = yuvarla2(u.liste * 0.85);
                    tra.bag(1, fis).bag(2, c.kod).bag(3, c.kod).bag(4, u.kod).bag(5, tarihMetni(tarih)).bag(6, miktar)
                        .bag(7, miktar).bag(8, teslim).bag(9, net).bag(10, u.liste).bag(11, u.kdv)
                        .bag(12, teslim >= miktar ? "K" : "H").bag(13, ++sira).adim();
                }
            }
        }
    }

    // Account movements: monthly invoices due after the customer's term, and payments.
    // A late payer leaves the invoices of the last months unpaid.
    void cariHareketleri()
    {
        // Document numbers share one counter: payments get a T prefix and invoices an F prefix,
        // both with 14 zero-padded digits.
        TSqliteKomut k(m_h, "insert into TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, "
                            "BORC, ALACAK, PLASIYER_KODU) values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        int belge = 0;
        for (const TCari& c : m_cariler) {
            // `tutar` drops to 0 once paid, so no invoice is ever paid twice.
            struct TFatura { QDate vade; double tutar; };
            std::vector<TFatura> faturalar;
            // Walks 25 months from 24 months ago up to the current month. Each month first pays
            // what has fallen due and then issues new invoices, so a month's invoices can only be
            // paid in a later month or in the final settlement.
            for (int ay = 24; ay >= 0; --ay) {
                const QDate ayBasi = QDate(m_bugun.year(), m_bugun.month(), 1).addMonths(-ay);
                // payments for the invoices that fell due in this month
                const QDate odemeGunu = ayBasi.addDays(m_r.aralik(5, 25));
                if (odemeGunu <= m_bugun) {
                    double odenecek = 0;
                    for (TFatura& f : faturalar) {
                        // A late payer's invoices are not paid in the last four months (month
                        // offsets 3..0), so anything due then stays open.
                        if (f.tutar > 0 && f.vade <= odemeGunu && !(c.gecikmeli && ay < 4)) {
                            odenecek += f.tutar;
                            f.tutar = 0;
                        }
                    }
                    if (odenecek > 0) {
                        // Payment by cheque carries a due date 30 days after the payment day;
                        // payment by transfer is due the same day.
                        const bool cek = m_r.yuzde(40);
                        k.bag(1, c.kod).bag(2, tarihMetni(QDateTime(odemeGunu, QTime(14, 0))))
                            .bag(3, tarihMetni(QDateTime(cek ? odemeGunu.addDays(30) : odemeGunu, QTime(0, 0))))
                            .bag(4, QStringLiteral("T%1").arg(++belge, 14, 10, QLatin1Char('0')))
                            .bag(5, cek ? QStringLiteral("MÜŞTERİ ÇEKİ") : QStringLiteral("HAVALE / EFT TAHSİLAT"))
                            .bag(6, cek ? "ÇEK" : "TAHSİLAT").bag(7, 0.0).bag(8, yuvarla2(odenecek)).bag(9, c.plasiyer).adim();
                    }
                }
                const int faturaSayisi = m_r.aralik(1, 3);
                for (int f = 0; f < faturaSayisi; ++f) {
                    const QDate tarih = ayBasi.addDays(m_r.aralik(0, 27));
                    // In the current month an invoice day can fall after today; such invoices are
                    // skipped, though their amount was never drawn.
                    if (tarih > m_bugun)
                        continue;
                    // Invoice amounts range from 2000 to 2000 + 38000 times the random ratio.
                    const double tutar = yuvarla2(2000 + 38000 * m_r.oran());
                    const QDate vade = tarih.addDays(c.vadeGun);
                    k.bag(1, c.kod).bag(2, tarihMetni(QDateTime(tarih, QTime(16, 30))))
                        .bag(3, tarihMetni(QDateTime(vade, QTime(0, 0))))
                        .bag(4, QStringLiteral("F%1").arg(++belge, 14, 10, QLatin1Char('0')))
                        .bag(5, QStringLiteral("SATIŞ FATURASI")).bag(6, "FATURA").bag(7, tutar).bag(8, 0.0)
                        .bag(9, c.plasiyer).adim();
                    faturalar.push_back({vade, tutar});
                }
            }
            // A punctual customer gets one settlement dated yesterday covering everything due by
            // then. Their only open items are invoices not yet due.
            if (!c.gecikmeli) {
                // A punctual customer has paid everything that is due by yesterday.
                const QDate dun = m_bugun.addDays(-1);
                double odenecek = 0;
                for (TFatura& f : faturalar) {
                    if (f.tutar > 0 && f.vade <= dun) {
                        odenecek += f.tutar;
                        f.tutar = 0;
                    }
                }
                if (odenecek > 0)
                    k.bag(1, c.kod).bag(2, tarihMetni(QDateTime(dun, QTime(14, 0))))
                        .bag(3, tarihMetni(QDateTime(dun, QTime(0, 0))))
                        .bag(4, QStringLiteral("T%1").arg(++belge, 14, 10, QLatin1Char('0')))
                        .bag(5, QStringLiteral("HAVALE / EFT TAHSİLAT")).bag(6, "TAHSİLAT").bag(7, 0.0)
                        .bag(8, yuvarla2(odenecek)).bag(9, c.plasiyer).adim();
            }
        }
    }

    // Linear search over at most ten conditions; returns null for an unknown code such as K99, and
    // callers then use no discounts.
    const TKosul* kosulOf(const QString& kod) const
    {
        for (const TKosul& k : m_kosullar)
            if (k.kod == kod)
                return &k;
        return nullptr;
    }

    // Orders already sent from the terminal: pending, approved and deleted ones.
    void siparisler()
    {
        // Orders need at least one product; an order whose lines are all skipped is dropped below.
        if (m_urunler.empty())
            return;
        TSqliteKomut bas(m_h, "insert into tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, plasiyermi, "
                              "plasiyer_kodu, terminal_no, kosul_kodu, GONDERENID, siparis_not, siparis_yanit, SEVKTIPI, "
                              "SEVKFIRMA, BAKIYE_TAKIP, ALINAN_ODEME, vade, brut_toplam, iskonto, kdv, genel_toplam, "
                              "onaylanmis, onay_tarih, aktaran, entegre, entegre_no, muhasebe_onay, onaylayan, kilitli, "
                              "kilit_sifre, kilit_aciklama, kilit_kullanici) "
                              "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        TSqliteKomut detay(m_h, "insert into tb_siparisdetay (siparis_no, cari_kodu, stok_kodu, miktar, brutfiyat, "
                                "netfiyat, kdv_orani, isk1, isk2, isk3, isk4, isk5, isk6, sp_not, kosul_kodu, KAYIT_ID, "
                                "GONDEREN_ID) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // Order numbers start at 1001.
        int no = 1000;
        static const char* notlar[] = {"", "", "Acil gönderim rica ederiz.", "Faturayı şirket adına kesiniz.",
                                       "Kargo ile gönderilsin.", "Eksik ürün varsa haber veriniz."};
        for (const TCari& c : m_cariler) {
            // The demo dealer always gets five orders with fixed statuses; other accounts get a
            // random number.
            const bool demo = c.kod == QLatin1String("120.01.001");
            const int adet = demo ? 5 : m_r.aralik(0, 3);
            for (int s = 0; s < adet; ++s) {
                ++no;
                // the demo dealer: two pending (one locked), two approved, one deleted
                QString durum = demo ? QString::fromLatin1(s < 2 ? "H" : (s < 4 ? "E" : "S"))
                                     : QString::fromLatin1(m_r.yuzde(50) ? "H" : "E");
                // The demo dealer's second pending order is always locked. Other pending orders
                // are locked only when a `yuzde(15)` draw succeeds.
                const bool kilit = (demo && s == 1) || (!demo && durum == QLatin1String("H") && m_r.yuzde(15));
                const bool plasiyer = m_r.yuzde(40);
                // A representative's order names the representative as sender; otherwise the
                // customer is the sender.
                const QString gonderen = plasiyer ? c.plasiyer : c.kod;
                // Pending orders are at most three days old, and others are 5 to 300 days old.
                const QDateTime tarih = gunOnce(durum == QLatin1String("H") ? m_r.aralik(0, 3) : m_r.aralik(5, 300), 10);
                const TKosul* kosul = kosulOf(c.kosul);
                double brut = 0, iskonto = 0, kdv = 0;
                const int satir = m_r.aralik(1, 5);
                // Products with no list price, and products already on this order, are skipped, so
                // an order can have fewer lines than drawn, or none.
                QSet<QString> kullanilan;
                struct TSatir { const TUrun* u; double miktar, net; double isk[6]; };
                std::vector<TSatir> satirlar;
                for (int l = 0; l < satir; ++l) {
                    const TUrun& u = rastgeleUrun();
                    if (u.liste <= 0 || kullanilan.contains(u.kod))
                        continue;
                    kullanilan.insert(u.kod);
                    TSatir x{&u, (u.minSip > 1 ? u.minSip : 1) * m_r.aralik(1, 6), 0, {0, 0, 0, 0, 0, 0}};
                    if (kosul) {
                        for (int g = 0; g < 3; ++g) {
                            // Columns 0..2 get the condition's general discounts and 3..5 the line
                            // discounts for the product's supplier. Columns 4 and 5 of `isk` (the
                            // second and third line discounts) are stored as ISK5 and ISK6.
                            x.isk[g] = kosul->genel[g];
                            x.isk[3 + g] = kosul->satir[u.marka_i][g];
                        }
                    }
                    // Discounts compound. For example, general {10, 5, 0} and line {5, 2, 0} give
                    // 0.9 × 0.95 × 0.95 × 0.98 = 0.796005, so a list price of 100 nets 79.6005.
                    double f = 1;
                    for (double o : x.isk)
                        f *= 1 - o / 100;
                    x.net = u.liste * f;
                    // The order totals: `brut` from list prices, `iskonto` as the difference to
                    // net, and VAT on the net amount.
                    brut += x.miktar * u.liste;
                    iskonto += x.miktar * (u.liste - x.net);
                    kdv += x.miktar * x.net * u.kdv / 100;
                    satirlar.push_back(x);
                }
                // Taking the number back keeps order numbers without gaps when an order is
                // dropped.
                if (satirlar.empty()) {
                    --no;
                    continue;
                }
                bas.bag(1, no).bag(2, c.kod).bag(3, c.kod).bag(4, tarihMetni(tarih)).bag(5, plasiyer ? "E" : "H")
                    .bag(6, plasiyer ? c.plasiyer : QString()).bag(7, 1).bag(8, c.kosul).bag(9, gonderen)
                    .bag(10, notlar[m_r.sayi(6)])
                    .bag(11, durum == QLatin1String("E") ? QStringLiteral("Siparişiniz sevk edilmiştir.") : QString())
                    .bag(12, m_r.yuzde(20) ? "A" : "N").bag(13, m_r.yuzde(70) ? "ANLAŞMALI KARGO" : "AMBAR TESLİM")
                    .bag(14, m_r.yuzde(70) ? "VAR" : "YOK").bag(15, QString())
                    .bag(16, tarihMetni(QDateTime(tarih.date().addDays(c.vadeGun), QTime(0, 0))))
                    .bag(17, yuvarla2(brut)).bag(18, yuvarla2(iskonto)).bag(19, yuvarla2(kdv))
                    .bag(20, yuvarla2(brut - iskonto + kdv)).bag(21, durum);
                // Approved orders are marked as approved, transferred and integrated 26 hours
                // after ordering. The integration number is SF plus eight digits, so order 1003
                // gets SF00001003.
                if (durum == QLatin1String("E")) {
                    bas.bag(22, tarihMetni(tarih.addSecs(3600 * 26))).bag(23, "DESTEK").bag(24, "E")
                        .bag(25, QStringLiteral("SF%1").arg(no, 8, 10, QLatin1Char('0'))).bag(26, "E").bag(27, "DESTEK");
                } else {
                    bas.bagNull(22).bagNull(23).bag(24, "H").bag(25, QString()).bag(26, "H").bagNull(27);
                }
                bas.bag(28, kilit ? "E" : "H").bag(29, kilit ? QStringLiteral("4321") : QString())
                    .bag(30, kilit ? QStringLiteral("Risk limiti aşıldı, muhasebe onayı bekleniyor.") : QString())
                    .bag(31, kilit ? QStringLiteral("DESTEK") : QString()).adim();
                for (const TSatir& x : satirlar) {
                    // The net price keeps five decimals, because `yuvarla2` rounds the
                    // thousandfold value to two: 79.6005 stays 79.6005.
                    detay.bag(1, no).bag(2, c.kod).bag(3, x.u->kod).bag(4, x.miktar).bag(5, x.u->liste)
                        .bag(6, yuvarla2(x.net * 1000) / 1000).bag(7, x.u->kdv);
                    for (int i = 0; i < 6; ++i)
                        detay.bag(8 + i, x.isk[i]);
                    detay.bag(14, QString()).bag(15, c.kosul).bag(16, gonderen).bag(17, gonderen).adim();
                }
            }
        }
    }

    void teklifler()
    {
        // Every quote refers to entry 6, the off-list showcase product OZM.100007, so at least
        // seven products are needed.
        if (m_urunler.size() < 7)
            return;
        TSqliteKomut k(m_h, "insert into tb_teklif (cari_kodu, stok_kodu, miktar, fiyat, iskonto, liste_fiat, tarih, "
                            "durum, onay_fiyat, aciklama) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const TUrun& ld = m_urunler[6];
        // Three quotes of the demo dealer (pending, accepted, rejected) and one from another
        // region. The list price stored with each comes from the product.
        const struct { const char* cari; double miktar; double fiyat; int isk; const char* durum; const char* aciklama; } liste[] = {
            {"120.01.001", 10, 600, 25, "H", ""},
            {"120.01.001", 5, 650, 20, "E", "Teklifiniz kabul edilmiştir."},
            {"120.01.001", 20, 500, 37, "R", "Bu fiyata veremiyoruz."},
            {"120.02.001", 8, 700, 13, "H", ""},
        };
        for (const auto& t : liste) {
            k.bag(1, t.cari).bag(2, ld.kod).bag(3, t.miktar).bag(4, t.fiyat).bag(5, t.isk).bag(6, ld.liste)
                .bag(7, tarihMetni(gunOnce(m_r.aralik(1, 20), 15))).bag(8, t.durum);
            // Only an accepted quote has an approved price, which equals the offered price; the
            // others store NULL.
            if (qstrcmp(t.durum, "E") == 0)
                k.bag(9, t.fiyat);
            else
                k.bagNull(9);
            k.bag(10, t.aciklama).adim();
        }
    }

    // Open baskets of a few customers, for the representatives' open-basket lookups.
    // The demo dealers' baskets stay empty.
    void sepetler()
    {
        // Baskets draw from products after the 13 showcase ones, so at least 20 products are
        // required.
        if (m_urunler.size() < 20)
            return;
        TSqliteKomut k(m_h, "insert into tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, "
                            "cep_isk, kayit_id, sp_not, sp_onay, kayit_zamani) values (?, ?, ?, ?, ?, ?, 0, ?, '', ?, ?)");
        // None of these codes is a demo account, so the demo dealers' baskets stay empty. Each
        // basket gets up to three lines, fewer when a draw repeats a product or hits one with no
        // price.
        const char* cariler[] = {"120.01.010", "120.01.011", "120.02.003", "120.03.002"};
        for (const char* kod : cariler) {
            const QString cari = QString::fromLatin1(kod);
            QString pls;
            for (const TCari& c : m_cariler)
                if (c.kod == cari)
                    pls = c.plasiyer;
            // One customer fills its own basket, and the basket is recorded under the customer's
            // code. The others are filled by their representative, whose code is looked up in
            // `m_cariler`.
            const bool plasiyer = cari != QLatin1String("120.01.011");
            QSet<QString> kullanilan;
            for (int i = 0; i < 3; ++i) {
                // The index is 13 plus a draw below the count of non-showcase products, so it
                // stays within the list.
                const TUrun& u = m_urunler[size_t(13 + m_r.sayi(int(m_urunler.size()) - 13))];
                if (kullanilan.contains(u.kod) || u.liste <= 0)
                    continue;
                kullanilan.insert(u.kod);
                k.bag(1, cari).bag(2, u.kod).bag(3, (u.minSip > 1 ? u.minSip : 1) * m_r.aralik(1, 4))
                    .bag(4, plasiyer ? "E" : "H").bag(5, plasiyer ? pls : QString()).bag(6, 1)
                    .bag(7, plasiyer ? pls : cari).bag(8, m_r.yuzde(70) ? 1 : 0)
                    .bag(9, tarihMetni(gunOnce(m_r.aralik(0, 5), 9))).adim();
            }
        }
    }
};

// Gets the raw SQLite handle from the Qt driver. Any other database engine, or an unopened
// connection, ends in `TVeritabaniHata`.
sqlite3* tutamak(TSirketBaglanti& db)
{
    // The driver's handle is a `QVariant` whose type name tells which engine is behind the
    // connection.
    const QVariant v = db.database().driver() ? db.database().driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        throw TVeritabaniHata(QStringLiteral("Demo data needs the embedded database"));
    // For the SQLite driver, the variant holds a `sqlite3*`, which is copied out here.
    return *static_cast<sqlite3* const*>(v.constData());
}

// Removes the database file and the journal, WAL and shared-memory files SQLite may leave beside
// it. A missing file is simply not removed.
void dosyaSil(const QString& dosya)
{
    for (const char* ek : {"", "-journal", "-wal", "-shm"})
        QFile::remove(dosya + QLatin1String(ek));
}

} // namespace
} // namespace demo

// Runs the whole generation inside a savepoint, so a failure leaves the database as it was before
// the call. This works both inside an open transaction and on its own.
void TDemoVeri::uret(sqlite3* h, const TDemoAyar& ayar)
{
    demo::hamCalistir(h, "SAVEPOINT kv_demo");
    try {
        demo::TDemoUretici(h, ayar).calistir();
        demo::hamCalistir(h, "RELEASE kv_demo");
    } catch (...) {
        // Goes straight to `sqlite3_exec` and ignores its result, so that a problem during the
        // rollback cannot replace the exception being rethrown.
        sqlite3_exec(h, "ROLLBACK TO kv_demo; RELEASE kv_demo", nullptr, nullptr, nullptr);
        throw;
    }
}

// Convenience overload for a company connection; `tutamak` rejects anything that is not SQLite.
void TDemoVeri::uret(TSirketBaglanti& db, const TDemoAyar& ayar) { uret(demo::tutamak(db), ayar); }

namespace demo {
namespace {
// Brings the file's schema up to date and, for a new file, fills it with the demo data.
void kurVeDoldur(const QString& dosya, bool yeni, const TDemoAyar& ayar)
{
    // Through the company connection: it registers the engine's functions, which the
    // schema's triggers and views call.
    TSirketBaglanti db(QStringLiteral("kv_demo_") + QUuid::createUuid().toString(QUuid::Id128));
    // Each call uses a connection name with a new UUID, so two builds in one process never share a
    // Qt connection.
    TBaglantiAyari b;
    b.motor = TMotor::Sqlite;
    b.dosya = dosya;
    // `olustur` is set only for a new file, so an existing file is opened, never created.
    b.olustur = yeni;
    db.setAyar(b);
    db.ac();
    sqlite3* h = tutamak(db);
    // A new file is scratch until it is renamed, so it is filled with no journal, no syncing, a
    // cache of 262144 KiB (negative values are KiB) and temporary data held in memory.
    if (yeni)
        hamCalistir(h, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-262144; "
                       "PRAGMA temp_store=MEMORY");
    // The schema is brought up to date for both new and existing files.
    TSirketVeritabani::kur(h);
    if (yeni) {
        hamCalistir(h, "BEGIN");
        TDemoVeri::uret(h, ayar);
        // `ANALYZE` records statistics for the filled tables. Switching back to
        // `journal_mode=DELETE` makes the finished file use a normal rollback journal.
        hamCalistir(h, "COMMIT; ANALYZE; PRAGMA journal_mode=DELETE");
    }
    db.kapat();
}

// A zero-byte file counts as empty, so a placeholder left by a failed open is rebuilt rather than
// used.
bool dolu(const QString& dosya)
{
    const QFileInfo fi(dosya);
    return fi.exists() && fi.size() > 0;
}
} // namespace
} // namespace demo

// An existing filled file only gets its schema brought up to date. Otherwise a new file is built
// beside it and moved into place.
void TDemoVeri::hazirla(const QString& dosya, const TDemoAyar& ayar)
{
    // The demo settings are passed on but not used here, because an existing file is never
    // refilled.
    if (demo::dolu(dosya)) {
        demo::kurVeDoldur(dosya, false, ayar);
        return;
    }
    // A new file is built under a name of its own and renamed at the end, so that an
    // interrupted build never leaves a half-filled file that would later pass for a finished
    // one, and two terminals starting at once do not build into the same file.
    const QString gecici = dosya + QStringLiteral(".yeni-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // Clears any file under the temporary name and its side files before the build starts.
    demo::dosyaSil(gecici);
    try {
        demo::kurVeDoldur(gecici, true, ayar);
    } catch (...) {
        // A failed build removes its temporary files before the error is passed on.
        demo::dosyaSil(gecici);
        throw;
    }
    if (QFileInfo::exists(dosya) && !demo::dolu(dosya))
        QFile::remove(dosya); // an empty placeholder
    if (!QFile::rename(gecici, dosya)) {
        demo::dosyaSil(gecici);
        // Another process finished first: its file wins, ours is dropped.
        if (!demo::dolu(dosya))
            throw TVeritabaniHata(QStringLiteral("Cannot create %1").arg(dosya));
        // The file that won the race is used as it is, with only its schema brought up to date.
        demo::kurVeDoldur(dosya, false, ayar);
    }
}

} // namespace kv
