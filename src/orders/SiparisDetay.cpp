/*
 * Loads one order's header and lines and acts on that order: customer balance, profitability
 * grade, deleting a line and rewriting the header totals, accounting approval, closing and
 * deleting. Header and lines are held as query results and reloaded after a line is deleted. The
 * line delete runs in one transaction, where a count other than one on either write throws
 * TDurumDegisti to roll everything back.
 */
#include "orders/SiparisDetay.h"

#include "orders/SiparisSql.h"

#include <cmath>

namespace kv {

namespace {
// A write refused because the order changed under the window: rolls the transaction back.
struct TDurumDegisti
{
};

// To kuruş as the server's ROUND(x, 2) in the order save: half away from zero on the decimal
// value, binary noise below it dropped first.
double kurusa(double tutar) { return std::round(std::round(tutar * 100.0 * 1e6) / 1e6) / 100.0; }
} // namespace

// Multiplies the three general discount rates into one factor as text for the totals query: 10, 10
// and 10 give 0.9 × 0.9 × 0.9 = "0.729", and 100 in any rate gives "0".
QString genelFaktorMetni(double g1, double g2, double g3)
{
    const double f = (1 - g1 / 100) * (1 - g2 / 100) * (1 - g3 / 100);
    const double m = std::fabs(f);
    // For factors from 0.00001 up to just under 0.0001, 'g' would switch to exponent form, so
    // fixed notation with trailing zeros removed is used; a factor of 0.00005 becomes "0.00005".
    if (m >= 0.00001 && m < 0.0001) {
        QString s = QString::number(f, 'f', 19);
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        return s;
    }
    // Anything smaller than 0.00001 (other than zero) keeps exponent form, and toUpper writes it
    // with a capital "E".
    return QString::number(f, 'g', 15).toUpper();
}

QString karlilikPuani(double netToplam, double alisToplam, const QString& onceki)
{
    // A zero net total has no margin, so the previous grade is kept.
    if (netToplam == 0)
        return onceki;
    const double marj = (netToplam - alisToplam) * 100 / netToplam;
    static const struct
    {
        double ust;
        const char* puan;
    } esikler[] = {{0, "H"}, {5, "G"}, {10, "F"}, {15, "E"}, {20, "D"}, {25, "C"}, {30, "B"}};
    // Thresholds are upper bounds checked from low to high: a net total of 1000 against a purchase
    // total of 880 gives a 12% margin, above 10 but not above 15, so "E"; a margin of 30 or below
    // gets at worst "B", anything higher gets "A".
    for (const auto& e : esikler)
        if (marj <= e.ust)
            return QString::fromLatin1(e.puan);
    return QStringLiteral("A");
}

void TSiparisDetay::baslikAc()
{
    m_baslik = m_db.sorgu(SiparisSql::detayBaslik(), {{QStringLiteral("siparis_no"), m_siparisNo}});
}

void TSiparisDetay::satirlariAc()
{
    m_satirlar = m_db.sorgu(SiparisSql::detaySatirlar(), {{QStringLiteral("siparis_no"), m_siparisNo}});
}

TSiparisDetay::TBakiye TSiparisDetay::bakiye()
{
    TBakiye b;
    // With no order loaded, or no balance row, all three amounts stay at their defaults.
    if (!bulundu())
        return b;
    const TSonuc r = m_db.sorgu(SiparisSql::cariBakiye(), {{QStringLiteral("cari_kod"), m_baslik.text(QStringLiteral("kayit_carikodu"))}});
    if (r.isEmpty())
        return b;
    b.borc = r.real(QStringLiteral("TBORC"));
    b.alacak = r.real(QStringLiteral("TALACAK"));
    // The balance is the size of the difference only; whether it is a debit or credit shows in
    // borc and alacak.
    b.bakiye = std::fabs(b.borc - b.alacak);
    return b;
}

QString TSiparisDetay::puan(const QString& onceki)
{
    const TSonuc r = m_db.sorgu(SiparisSql::karlilik(), {{QStringLiteral("siparis_no"), QString::number(m_siparisNo)}});
    // No profitability row keeps the previous grade.
    if (r.isEmpty())
        return onceki;
    return karlilikPuani(r.real(QStringLiteral("nettoplam")), r.real(QStringLiteral("alistoplam")), onceki);
}

bool TSiparisDetay::satirSil(qint64 inckeyno)
{
    if (!bulundu())
        return false;
    // The general discount rates are read from the header before the transaction, and the header
    // is reloaded only after it ends.
    const double g1 = m_baslik.real(QStringLiteral("genel_isk1o"));
    const double g2 = m_baslik.real(QStringLiteral("genel_isk2o"));
    const double g3 = m_baslik.real(QStringLiteral("genel_isk3o"));
    const QString no = QString::number(m_siparisNo);
    bool tamam = true;
    try {
        m_db.islem([&] {
            // Exactly one row must go; zero means the line or order changed elsewhere, and the
            // thrown value rolls the whole transaction back.
            if (m_db.calistir(SiparisSql::satirSil(), {{QStringLiteral("inckeyno"), inckeyno},
                                                      {QStringLiteral("siparis_no"), m_siparisNo}}) != 1)
                throw TDurumDegisti{};
            const TSonuc t = m_db.sorgu(SiparisSql::toplamlar(genelFaktorMetni(g1, g2, g3)),
                                        {{QStringLiteral("cari_kodu"), m_baslik.text(QStringLiteral("cari_kodu"))},
                                         {QStringLiteral("siparis_no"), no}});
            // The sums are of kuruş amounts already; rounding again only drops binary noise.
            const double b = kurusa(t.real(QStringLiteral("Bruttutar")));
            // Each sum is rounded with kurusa: in binary 1.005 is a little under 1.005, yet the
            // 1e6 step turns it into exactly 100.5 kuruş, which rounds away from zero to 1.01.
            const double i = kurusa(t.real(QStringLiteral("iskonto")));
            const double k = kurusa(t.real(QStringLiteral("kdv")));
            const double s = kurusa(t.real(QStringLiteral("satiriskonto")));
            // The general discounts cascade on the unrounded amounts, each rounded on its own,
            // as the order save writes them.
            const double n = b - s;
            // Each discount applies to what the earlier ones left: n = 1000 with rates 10, 5 and 0
            // gives t1 = 100, t2 = 5% of 900 = 45 and t3 = 0.
            const double t1 = g1 / 100 * n;
            const double t2 = g2 / 100 * (n - t1);
            const double t3 = g3 / 100 * (n - t1 - t2);
            // The header must also update exactly one row, or the line delete is rolled back with
            // it.
            if (m_db.calistir(SiparisSql::toplamlariYaz(), {{QStringLiteral("brut_toplam"), b},
                                                           {QStringLiteral("kdv"), k},
                                                           {QStringLiteral("iskonto"), i},
                                                           {QStringLiteral("genel_toplam"), kurusa((b - i) + k)},
                                                           {QStringLiteral("genel_isk1t"), kurusa(t1)},
                                                           {QStringLiteral("genel_isk2t"), kurusa(t2)},
                                                           {QStringLiteral("genel_isk3t"), kurusa(t3)},
                                                           {QStringLiteral("siparis_no"), no}}) != 1)
                throw TDurumDegisti{};
        });
    } catch (const TDurumDegisti&) {
        // Only TDurumDegisti is caught here; any other error leaves this method without the reload
        // below.
        tamam = false;
    }
    // Lines and header are reloaded after success and after rollback alike, so the window shows
    // what the database now holds.
    satirlariAc();
    baslikAc();
    return tamam;
}

bool TSiparisDetay::muhasebeOnay(const QString& kullanici)
{
    // True when at least one row was updated, not exactly one.
    return m_db.calistir(SiparisSql::muhasebeOnay(),
                         {{QStringLiteral("onaylayan"), kullanici}, {QStringLiteral("siparis_no"), m_siparisNo}}) > 0;
}

bool TSiparisDetay::kapat(const QString& yanit, const QString& kullanici)
{
    // The reply is cut to its first 280 characters; the order is marked as approved and
    // integrated, with the closing user as the one who transferred it.
    return m_db.calistir(SiparisSql::siparisKapat(), {{QStringLiteral("siparis_yanit"), yanit.left(280)},
                                                     {QStringLiteral("onaylanmis"), QStringLiteral("E")},
                                                     {QStringLiteral("aktaran"), kullanici},
                                                     {QStringLiteral("entegre"), QStringLiteral("E")},
                                                     {QStringLiteral("entegre_no"), QString()},
                                                     {QStringLiteral("siparis_no"), m_siparisNo}}) > 0;
}

bool TSiparisDetay::sil()
{
    // True when the delete removed at least one row.
    return m_db.calistir(SiparisSql::siparisSil(), {{QStringLiteral("siparis_no"), m_siparisNo}}) > 0;
}

} // namespace kv
