/*
 * Turns query rows into banner entries, steps a cursor through them on a timer, and decides what a
 * double click on an entry does. bannerGirisleri builds the list, which the reader given to tik
 * hands to yukle on the first step and again each time the counter reaches tekrar. Between reads,
 * ileri and geri move the cursor and gecerli returns the entry under it. bannerIsi turns an entry
 * into a catalogue search or an address, and every address passes through guvenliAdres.
 */
#include "messages/BannerDongusu.h"

#include "db/SirketBaglanti.h"

#include <algorithm>

namespace kv {

QList<TBannerGirisi> bannerGirisleri(const TSonuc& r)
{
    QList<TBannerGirisi> out;
    out.reserve(r.rowCount());
    for (int i = 0; i < r.rowCount(); ++i) {
        TBannerGirisi g;
        g.inckeyno = r.integer(i, QStringLiteral("INCKEYNO"));
        g.resim = r.value(i, QStringLiteral("RESIM")).toByteArray();
        g.aramaText = r.text(i, QStringLiteral("ARAMATEXT"));
        g.marka = r.text(i, QStringLiteral("MARKA"));
        g.link = r.text(i, QStringLiteral("LINK"));
        g.isLink = r.text(i, QStringLiteral("ISLINK"));
        out.append(g);
    }
    return out;
}

const TBannerGirisi* TBannerDongusu::gecerli() const
{
    // Null on an empty list, since m_i stays 0 and 0 < 0 fails.
    return m_i >= 0 && m_i < m_girisler.size() ? &m_girisler.at(m_i) : nullptr;
}

void TBannerDongusu::yukle(QList<TBannerGirisi> girisler)
{
    // The stable sort keeps rows with equal INCKEYNO in the order the query returned them.
    std::stable_sort(girisler.begin(), girisler.end(),
                     [](const TBannerGirisi& a, const TBannerGirisi& b) { return a.inckeyno < b.inckeyno; });
    m_girisler = std::move(girisler);
    m_i = 0;
    // An empty list starts past the end, so ileri returns at once and gecerli gives null.
    m_sonda = m_girisler.isEmpty();
    m_okundu = true;
}

void TBannerDongusu::tik(const TOkuyucu& oku, int tekrar)
{
    // The first step only reads and does not advance, so the first entry is shown for a full step.
    if (!m_okundu) {
        yukle(oku());
        m_sayac = 1;
        return;
    }
    ileri();
    // With tekrar 3: the read sets the counter to 1, the next step advances and makes it 2, and
    // the one after advances, reaches 3 and rereads, which puts the cursor back to 0.
    if (++m_sayac == tekrar) {
        yukle(oku());
        m_sayac = 1;
    }
}

void TBannerDongusu::ileri()
{
    if (m_girisler.isEmpty())
        return;
    // With three entries the cursor goes 0, 1, 2, 2 (now past the end), then 0.
    if (m_sonda) {
        m_i = 0;
        m_sonda = false;
    } else if (m_i + 1 < m_girisler.size()) {
        ++m_i;
    } else {
        m_sonda = true;
    }
}

void TBannerDongusu::geri()
{
    // Clearing the past-end flag makes the next ileri advance from here instead of wrapping to 0.
    m_sonda = false;
    if (m_i > 0)
        --m_i;
}

TBannerIsi bannerIsi(const TBannerGirisi& g)
{
    TBannerIsi is;
    // An "A" entry searches only when it has a search text or a brand; otherwise ara stays false
    // and a double click does nothing.
    if (g.isLink == QLatin1String("A") && (!g.aramaText.isEmpty() || !g.marka.isEmpty())) {
        is.ara = true;
        is.aramaText = g.aramaText;
        is.marka = g.marka;
    }
    // adres stays empty when the link fails guvenliAdres.
    if (g.isLink == QLatin1String("W") && !g.link.isEmpty())
        is.adres = guvenliAdres(g.link);
    return is;
}

std::optional<QUrl> guvenliAdres(const QString& link)
{
    // The length is checked before trimming, so surrounding blanks count toward the 300.
    if (link.size() >= 300)
        return std::nullopt;
    const QUrl u(link.trimmed(), QUrl::StrictMode);
    const QString sema = u.scheme().toLower();
    // Relative addresses, addresses without a host and schemes other than http and https, such as
    // file, are refused.
    if (!u.isValid() || u.isRelative() || u.host().isEmpty() ||
        (sema != QLatin1String("http") && sema != QLatin1String("https")))
        return std::nullopt;
    return u;
}

} // namespace kv
