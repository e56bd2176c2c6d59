/*
 * Keeps a list of dated payments and gives each row the running amount total and the
 * amount-weighted average days from the base date, rounded half to even. ekle computes a row from
 * the running sums before appending it. sil and setBazTarihi reset the sums and replay every row
 * in order, so each row's figures depend on the rows before it.
 */
#include "basket/VadeHesap.h"

#include <cmath>

namespace kv {

TVadeHesap::TVadeHesap(const QDate& bazTarihi) : m_baz(bazTarihi), m_gosterilenOrtVade(QDate::currentDate()) {}

qint64 TVadeHesap::yuvarlaYariCift(qint64 pay, qint64 payda)
{
    qint64 q = pay / payda; // truncated toward zero
    qint64 r = pay % payda;
    if (r < 0) { // make the remainder non-negative: q becomes the floor
        r += payda;
        q -= 1;
    }
    const qint64 iki = 2 * r;
    // Example: 5/2 gives q 2, r 1, a tie with even q, so 2; −5/2 gives q −3, r 1 after the floor
    // step, a tie with odd q, so −2.
    if (iki > payda || (iki == payda && (q % 2 != 0)))
        q += 1;
    return q;
}

void TVadeHesap::hesapla(Satir& s)
{
    m_T += s.tutarKurus;
    s.toplamKurus = m_T;
    m_W += qint64(m_baz.daysTo(s.vade)) * s.tutarKurus;
    // Example: 100.00 due in 10 days, then 300.00 due in 30: W = 10×10000 + 30×30000 = 1,000,000,
    // T = 40000, so the second row gets 25 days.
    s.gun = int(yuvarlaYariCift(m_W, m_T));
    s.ortVade = m_baz.addDays(s.gun);
    m_gosterilenToplam = s.toplam();
    m_gosterilenGun = s.gun;
    m_gosterilenOrtVade = s.ortVade;
}

void TVadeHesap::yenidenHesapla()
{
    m_T = 0;
    m_W = 0;
    for (Satir& s : m_satirlar)
        hesapla(s);
}

void TVadeHesap::setBazTarihi(const QDate& baz)
{
    m_baz = baz;
    yenidenHesapla();
}

bool TVadeHesap::ekle(const QDate& vade, double tutar)
{
    // An amount that rounds to no whole hundredth, such as 0.004, becomes 0 and is refused below.
    const qint64 kurus = std::llround(tutar * 100.0);
    if (kurus <= 0)
        return false;
    Satir s;
    s.incKeyNo = ++m_sayac;
    s.vade = vade;
    s.tutarKurus = kurus;
    hesapla(s);
    m_satirlar.append(s);
    return true;
}

bool TVadeHesap::sil(int index)
{
    if (index < 0 || index >= m_satirlar.size())
        return false;
    m_satirlar.removeAt(index);
    yenidenHesapla();
    return true;
}

void TVadeHesap::temizle()
{
    m_satirlar.clear();
    m_T = 0;
    m_W = 0;
    m_gosterilenToplam = 0;
    m_gosterilenGun = 0;
    m_gosterilenOrtVade = QDate::currentDate();
}

} // namespace kv
