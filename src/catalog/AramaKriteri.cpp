/*
 * Turns the search panel's filters into the search procedure's parameters, the search-log row, the
 * notice for an empty result and a remembered search, and keeps the last four searches. Any
 * unchosen text filter passes through the local helper and goes out as an empty string rather than
 * a null. The history shifts each new search in at entry 3. A separate position steps backwards
 * over the four entries independently of additions.
 */
#include "catalog/AramaKriteri.h"

#include "core/Bayrak.h"
#include "core/ProgramUser.h"

namespace kv {

namespace {
// An unchosen filter is the empty text, never NULL: the server's procedure tests @X = ''.
QString metin(const QString& s) { return s.isNull() ? QString(QLatin1String("")) : s; }
} // namespace

// Entry 0 is the blank item: it sends a single space as the stock state, yet kriterVar does not
// count index 0 as a criterion.
const std::array<TStokDurumSecenegi, 8> stokDurumSecenekleri = {{
    {" ", ""},
    {"S1", "Var"},
    {"S2", "Kritik"},
    {"S3", "Tedarik Sürecinde"},
    {"S4", "Sipariş İle"},
    {"S5", "Yok"},
    {"S6", "Arayınız"},
    {"S7", "Mal Kabul Aşamasında"},
}};

bool TAramaKriteri::kriterVar() const
{
    // durumIndex > 0 skips both "none" (-1) and the blank item (0). A text of one space is not
    // empty and does count.
    return !metin.isEmpty() || !marka.isEmpty() || !aracModel.isEmpty() || durumIndex > 0 || !aracMarka.isEmpty() ||
           !muadil.isEmpty() || !tamamlayici.isEmpty() || kmp || yeni || ld;
}

QString TAramaKriteri::durumDegeri() const
{
    // With no item (-1) the result is a null string, which parametreler then sends as "".
    if (durumIndex < 0 || durumIndex >= int(stokDurumSecenekleri.size()))
        return QString();
    return QString::fromUtf8(stokDurumSecenekleri[size_t(durumIndex)].deger);
}

QString TAramaKriteri::bosSonucMesaji() const
{
    QString s;
    // Brand is assigned first and the other parts are appended. Brand "ABC" with kmp gives "ABC
    // Markalı  Kampanyalı  ürün bulunamadı.. ". Vehicle, equivalent and stock filters add nothing,
    // so a search using only those returns an empty notice.
    if (!marka.isEmpty())
        s = marka + QStringLiteral(" Markalı ");
    if (kmp)
        s += QStringLiteral(" Kampanyalı ");
    if (yeni)
        s += QStringLiteral(" Yeni ");
    if (!metin.isEmpty())
        s += QStringLiteral(" ") + metin + QStringLiteral(" aramalı ");
    if (s.isEmpty())
        return s;
    return s + QStringLiteral(" ürün bulunamadı.. ");
}

TParams TAramaKriteri::parametreler(const TProgramUser& user) const
{
    // The helper is called as kv::metin because inside this member the field metin hides it.
    return {
        {QStringLiteral("METIN"), kv::metin(metin)},
        {QStringLiteral("MARKA"), kv::metin(marka)},
        {QStringLiteral("CARIKOD"), kv::metin(user.CariKodu)},
        {QStringLiteral("ANAGRUP"), QString(QLatin1String(""))},
        {QStringLiteral("ALTGRUP1"), QString(QLatin1String(""))},
        {QStringLiteral("ALTGRUP2"), QString(QLatin1String(""))},
        {QStringLiteral("ARACMARKA"), kv::metin(aracMarka)},
        {QStringLiteral("ARACMODEL"), kv::metin(aracModel)},
        {QStringLiteral("MUADIL"), kv::metin(muadil)},
        {QStringLiteral("TAMAMLAYICI"), kv::metin(tamamlayici)},
        {QStringLiteral("STOKDURUM"), kv::metin(durumDegeri())},
        {QStringLiteral("KMP"), kmp},
        {QStringLiteral("YENI"), yeni},
        {QStringLiteral("LD"), ld},
        {QStringLiteral("ISPLASIYER"), user.plasiyerMi()},
    };
}

double TimeToMinute(qint64 saniye)
{
    // The double modulo keeps negative input in range: -60 gives 86340, that is 23 h 59 min, or
    // 1439. 3725 gives 60 + 2 = 62 and 90000 wraps to 3600, that is 60.
    const qint64 gunIci = ((saniye % 86400) + 86400) % 86400;
    return double(gunIci / 3600 * 60 + (gunIci % 3600) / 60);
}

TParams aramaLogParametreleri(const TAramaKriteri& k, const TProgramUser& user, int sonuc, double aktifSure)
{
    const auto eh = evetHayirHarfi;
    const QString bos = QString(QLatin1String(""));
    TParams p{
        {QStringLiteral("KULLID"), metin(user.kaydeden())},
        {QStringLiteral("TERMINALNO"), user.TerninalNo},
        {QStringLiteral("KISIT1"), metin(k.metin.left(200))},
        {QStringLiteral("KISIT2"), eh(k.kmp)},
        {QStringLiteral("KISIT3"), eh(k.yeni)},
        {QStringLiteral("KISIT4"), eh(k.ld)},
    };
    // KISIT5 to KISIT11 carry no data but the INSERT names every KISIT column, so each one still
    // needs a value.
    for (int i = 5; i <= 11; ++i)
        p.append({QStringLiteral("KISIT%1").arg(i), bos});
    p.append({QStringLiteral("KISIT12"), metin(k.aracMarka.left(50))});
    p.append({QStringLiteral("KISIT13"), metin(k.aracModel.left(50))});
    p.append({QStringLiteral("KISIT14"), metin(k.marka.left(50))});
    p.append({QStringLiteral("SONUC"), sonuc});
    p.append({QStringLiteral("AKTIFSURE"), aktifSure});
    return p;
}

TArama TArama::kriterden(const TAramaKriteri& k)
{
    TArama a;
    a.Hizli = k.metin;
    a.Kmp = k.kmp ? 1 : 0;
    a.Yeni = k.yeni ? 1 : 0;
    a.LD = k.ld ? 1 : 0;
    a.AracMarka = k.aracMarka;
    a.AracModel = k.aracModel;
    a.Marka = k.marka;
    a.Durum = k.durumIndex;
    return a;
}

void TAramaGecmisi::ekle(const TArama& a)
{
    // The oldest entry drops out. m_konum is left alone, so "<" continues from wherever it last
    // stood.
    m_kayit[0] = m_kayit[1];
    m_kayit[1] = m_kayit[2];
    m_kayit[2] = m_kayit[3];
    m_kayit[3] = a;
}

const TArama& TAramaGecmisi::onceki()
{
    // On a fresh history the first call goes from 0 to 3 and returns the newest entry; further
    // calls give 2, 1, 0, then 3 again.
    m_konum = m_konum == 0 ? 3 : m_konum - 1;
    return m_kayit[size_t(m_konum)];
}

} // namespace kv
