#include "core/TurkceSiralama.h"

#include "core/TurkceSayi.h"

#include <QCollatorSortKey>
#include <QHash>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace kv {

QCollator turkceSiralayici()
{
    QCollator c(turkceYerel());
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(true);
    return c;
}

namespace {

// Collation keys cost far more than the sort itself, and most texts in the grids (codes, names)
// are made of ASCII and the Turkish letters only. For those a key of our own: one byte per
// character giving its place in the collator's order, and a digit run as one unit (marker,
// length without leading zeros, digits), which is how the numeric collation compares numbers.
// The places are read from the collator once, so the key follows whatever it does; characters
// that differ from their neighbour only by an accent, and every other text, go to the collator.
class THizliAnahtar
{
  public:
    static const THizliAnahtar& tablo()
    {
        static const THizliAnahtar t;
        return t;
    }

    // Writes the key of `s` at `out` (room for yer(s) bytes) and returns its length; -1 when
    // `s` needs the collator.
    static qsizetype yer(QStringView s) { return 3 * s.size(); } // "1a1a": three bytes a digit
    qsizetype yaz(QStringView s, uint8_t* out) const
    {
        const char16_t* p = s.utf16();
        const qsizetype n = s.size();
        uint8_t* o = out;
        for (qsizetype i = 0; i < n;) {
            const char16_t u = p[i];
            if (u >= u'0' && u <= u'9') {
                qsizetype son = i;
                while (son < n && p[son] >= u'0' && p[son] <= u'9')
                    ++son;
                // The collator cuts very long runs into pieces; leave those to it.
                if (!m_sayi || son - i > 250)
                    return -1;
                while (i + 1 < son && p[i] == u'0')
                    ++i;
                *o++ = m_sayi;
                *o++ = uint8_t(son - i);
                for (; i < son; ++i)
                    *o++ = uint8_t(p[i] - u'0' + 1);
            } else {
                if (u >= sinir || !m_agirlik[u])
                    return -1;
                *o++ = m_agirlik[u];
                ++i;
            }
        }
        return o - out;
    }

  private:
    static constexpr char16_t sinir = 0x160; // past the Turkish letters

    THizliAnahtar()
    {
        const QCollator c = turkceSiralayici();
        QVector<QString> harfler;
        for (char16_t u = 0x20; u < 0x7F; ++u)
            harfler << QString(QChar(u));
        for (char16_t u : {u'ç', u'ğ', u'ı', u'ö', u'ş', u'ü', u'Ç', u'Ğ', u'İ', u'Ö', u'Ş', u'Ü'})
            harfler << QString(QChar(u));
        std::stable_sort(harfler.begin(), harfler.end(),
                         [&](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
        // Classes of characters the collator finds equal (a/A, ı/I, i/İ), in order.
        QVector<QString> siniflar;
        for (int i = 0; i < harfler.size(); ++i) {
            if (i == 0 || c.compare(harfler.at(i - 1), harfler.at(i)) != 0)
                siniflar << QString();
            siniflar.last() += harfler.at(i);
        }
        const auto rakam = [](const QString& s) { return s.at(0) >= u'0' && s.at(0) <= u'9'; };
        // The numeric order needs the ten digits as ten classes in a row, nothing between them.
        const int ilkRakam = int(std::find_if(siniflar.cbegin(), siniflar.cend(), rakam) - siniflar.cbegin());
        bool rakamlarTamam = ilkRakam + 10 <= siniflar.size();
        for (int d = 0; rakamlarTamam && d < 10; ++d)
            rakamlarTamam = siniflar.at(ilkRakam + d) == QString(QChar(u'0' + d));
        // A byte compare only holds for differences in the letters themselves: two neighbours
        // that differ by an accent alone (a/â) would be ranked before the rest of the text is.
        QVector<QString> harf;
        for (const QString& s : siniflar)
            if (!rakam(s))
                harf << s;
        if (harf.isEmpty())
            return;
        const QString en = harf.last().left(1), ilk = harf.first().left(1);
        QVector<bool> ayri(siniflar.size(), true);
        for (int i = 0; i + 1 < siniflar.size(); ++i)
            if (c.compare(siniflar.at(i).left(1) + en, siniflar.at(i + 1).left(1) + ilk) >= 0)
                ayri[i] = ayri[i + 1] = false;
        uint8_t agirlik = 1;
        for (int i = 0; i < siniflar.size(); ++i) {
            if (rakam(siniflar.at(i))) {
                if (!rakamlarTamam)
                    continue;
                if (i == ilkRakam)
                    m_sayi = agirlik++;
                if (!ayri[i])
                    m_sayi = 0;
                continue;
            }
            if (ayri[i])
                for (QChar ch : siniflar.at(i))
                    m_agirlik[ch.unicode()] = agirlik;
            ++agirlik;
        }
    }

    std::array<uint8_t, sinir> m_agirlik{}; // 0: the collator decides
    uint8_t m_sayi = 0;                     // a digit run; 0: the collator decides
};

// A distinct text with our key. The key lies in the buffer after two words: its rank once
// sorted, and the first text that has it.
struct THizli
{
    quint64 bas[2]; // the first sixteen key bytes, big-endian, zero-padded (key bytes are never 0)
    quint32 konum;  // the words in the buffer
    quint32 uzunluk;
};

constexpr size_t basBoyu = 8; // the two words

quint32 oku(const uint8_t* p)
{
    quint32 x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

void yaz(uint8_t* p, quint32 x)
{
    std::memcpy(p, &x, sizeof x);
}

quint64 karistir(quint64 h, quint64 x)
{
    h = (h ^ x) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 32);
}

// The ranks of n texts; metin(i) gives the i-th, the same view on every call.
template <typename TMetin> QVector<int> dereceler(const int n, const TMetin& metin)
{
    const THizliAnahtar& tablo = THizliAnahtar::tablo();

    // Every text's key, written into one buffer; long lists repeat their texts (names, brands),
    // so a key found in the hash table is dropped again and the text points at the earlier one.
    // Memory is touched only as used: fresh pages are far from free, so the buffer gets room up
    // front (room never written costs nothing, growing costs a copy).
    size_t kapasite = size_t(n) * 48 + 4096, dolu = 0;
    std::unique_ptr<uint8_t[]> tampon(new uint8_t[kapasite]);
    std::vector<THizli> hizli;
    hizli.reserve(size_t(n));
    // The table (key numbers, -1: empty) stays small enough for the cache: once half full it only
    // finds, and further keys are kept however often they come (the sort puts equal ones side
    // by side).
    quint32 maske = 63;
    while (maske < quint32(n) * 2 && maske < 16383)
        maske = maske * 2 + 1;
    std::vector<int> yuva(size_t(maske) + 1, -1);
    quint32 yuvaDolu = 0;
    QVector<int> satirNo(n); // the key's place in the buffer (>= 0), or ~ the text's collator number
    QHash<QStringView, int> yavasSozluk;
    QVector<int> yavas; // a text of each distinct text for the collator
    for (int i = 0; i < n; ++i) {
        const QStringView m = metin(i);
        const size_t gerek = dolu + basBoyu + size_t(THizliAnahtar::yer(m));
        const bool sigar = gerek < size_t(std::numeric_limits<int>::max()); // places are ints
        if (sigar && gerek > kapasite) {
            kapasite = std::max(gerek, kapasite * 2);
            std::unique_ptr<uint8_t[]> yeni(new uint8_t[kapasite]);
            std::memcpy(yeni.get(), tampon.get(), dolu);
            tampon = std::move(yeni);
        }
        uint8_t* k = tampon.get() + dolu + basBoyu;
        const qsizetype uzunluk = sigar ? tablo.yaz(m, k) : -1;
        if (uzunluk < 0) {
            int& no = yavasSozluk[m];
            if (!no) {
                yavas << i;
                no = int(yavas.size());
            }
            satirNo[i] = ~(no - 1);
            continue;
        }
        THizli h{{0, 0}, quint32(dolu), quint32(uzunluk)};
        for (qsizetype j = 0; j < 16; ++j)
            h.bas[j / 8] = (h.bas[j / 8] << 8) | (j < uzunluk ? k[j] : 0u);
        quint64 oz = karistir(karistir(quint64(uzunluk), h.bas[0]), h.bas[1]);
        for (qsizetype j = 16; j < uzunluk; j += 8) {
            quint64 x = 0;
            std::memcpy(&x, k + j, size_t(std::min<qsizetype>(8, uzunluk - j)));
            oz = karistir(oz, x);
        }
        quint32 y = quint32(oz) & maske;
        for (; yuva[y] >= 0; y = (y + 1) & maske) {
            const THizli& o = hizli[size_t(yuva[y])];
            if (o.bas[0] == h.bas[0] && o.bas[1] == h.bas[1] && o.uzunluk == h.uzunluk &&
                (h.uzunluk <= 16 ||
                 std::memcmp(tampon.get() + o.konum + basBoyu + 16, k + 16, h.uzunluk - 16) == 0))
                break;
        }
        if (yuva[y] >= 0) {
            satirNo[i] = int(hizli[size_t(yuva[y])].konum);
            continue;
        }
        if (yuvaDolu < maske / 2) {
            yuva[y] = int(hizli.size());
            ++yuvaDolu;
        }
        yaz(tampon.get() + dolu + 4, quint32(i));
        satirNo[i] = int(dolu);
        hizli.push_back(h);
        dolu += basBoyu + size_t(uzunluk);
    }
    yuva = {};

    // Our keys: the first bytes, then the rest; when one key fits in the first bytes it is a
    // prefix of the other, and the shorter sorts first.
    uint8_t* t = tampon.get();
    const auto karsilastir = [t](const THizli& a, const THizli& b) {
        if (a.bas[0] != b.bas[0])
            return a.bas[0] < b.bas[0] ? -1 : 1;
        if (a.bas[1] != b.bas[1])
            return a.bas[1] < b.bas[1] ? -1 : 1;
        if (a.uzunluk > 16 && b.uzunluk > 16)
            if (const int r = std::memcmp(t + a.konum + basBoyu + 16, t + b.konum + basBoyu + 16,
                                          std::min(a.uzunluk, b.uzunluk) - 16))
                return r;
        return int(a.uzunluk > b.uzunluk) - int(a.uzunluk < b.uzunluk);
    };
    std::sort(hizli.begin(), hizli.end(),
              [&](const THizli& a, const THizli& b) { return karsilastir(a, b) < 0; });
    QVector<int> yavasDerece(yavas.size());
    if (yavas.isEmpty()) {
        int derece = -1;
        for (size_t k = 0; k < hizli.size(); ++k) {
            if (k == 0 || karsilastir(hizli[k - 1], hizli[k]) != 0)
                ++derece;
            yaz(t + hizli[k].konum, quint32(derece));
        }
    } else {
        std::vector<int> grupBas; // first key of each run of equal keys, and the end
        for (size_t k = 0; k < hizli.size(); ++k)
            if (k == 0 || karsilastir(hizli[k - 1], hizli[k]) != 0)
                grupBas.push_back(int(k));
        const int g = int(grupBas.size());
        grupBas.push_back(int(hizli.size()));
        const auto dereceVer = [&](int grup, int derece) {
            for (int k = grupBas[size_t(grup)]; k < grupBas[size_t(grup) + 1]; ++k)
                yaz(t + hizli[size_t(k)].konum, quint32(derece));
        };

        // The rest by the collator's keys.
        const QCollator c = turkceSiralayici();
        std::vector<QCollatorSortKey> anahtar;
        anahtar.reserve(size_t(yavas.size()));
        for (int satir : yavas)
            anahtar.push_back(c.sortKey(metin(satir).toString()));
        QVector<int> dizi(yavas.size());
        std::iota(dizi.begin(), dizi.end(), 0);
        std::sort(dizi.begin(), dizi.end(),
                  [&](int a, int b) { return anahtar[size_t(a)].compare(anahtar[size_t(b)]) < 0; });

        // Both ordered lists merged by the collator; a galloping search keeps the compares few
        // when one list is short. Texts the collator finds equal share a rank, also across the
        // two lists (a decomposed "ç").
        const auto once = [&](int h, int y) {
            const THizli& k = hizli[size_t(grupBas[size_t(h)])];
            return c.compare(metin(int(oku(t + k.konum + 4))), metin(yavas.at(dizi.at(y))));
        };
        int sira = -1, p = 0;
        for (int y = 0; y < dizi.size(); ++y) {
            int alt = p, ust = p, adim = 1;
            while (ust < g && once(ust, y) < 0) {
                alt = ust + 1;
                ust = p + adim;
                adim *= 2;
            }
            ust = std::min(ust, g);
            while (alt < ust) { // the first key not before the text lies in [alt, ust]
                const int orta = alt + (ust - alt) / 2;
                if (once(orta, y) < 0)
                    alt = orta + 1;
                else
                    ust = orta;
            }
            for (; p < alt; ++p)
                dereceVer(p, ++sira);
            const bool oncekiyleEsit =
                y > 0 && anahtar[size_t(dizi[y - 1])].compare(anahtar[size_t(dizi[y])]) == 0;
            if (!oncekiyleEsit)
                ++sira;
            if (p < g && once(p, y) == 0)
                dereceVer(p++, sira);
            yavasDerece[dizi[y]] = sira;
        }
        for (; p < g; ++p)
            dereceVer(p, ++sira);
    }

    // The rank of a text's key now stands in the first word before it.
    for (int& d : satirNo)
        d = d >= 0 ? int(oku(t + d)) : yavasDerece[~d];
    return satirNo;
}

} // namespace

QVector<int> turkceDereceler(const QVector<QStringView>& metinler)
{
    return dereceler(int(metinler.size()), [&](int i) { return metinler.at(i); });
}

QVector<int> turkceDereceler(const QVector<QVector<QVariant>>& satirlar, int kolon)
{
    // Texts are read where they lie; other values once as text.
    QHash<int, QString> donusen;
    return dereceler(int(satirlar.size()), [&](int i) -> QStringView {
        const QVariant& v = satirlar.at(i).at(kolon);
        if (v.metaType().id() == QMetaType::QString)
            return *static_cast<const QString*>(v.constData());
        if (!v.isValid())
            return {};
        auto it = donusen.find(i);
        if (it == donusen.end())
            it = donusen.insert(i, v.toString());
        return *it;
    });
}

QVector<int> dereceSirasi(const QVector<int>& derece, bool artan)
{
    // A counting sort: ranks are dense, and it keeps equal ranks in their order for free.
    const int enBuyuk = derece.isEmpty() ? -1 : *std::max_element(derece.cbegin(), derece.cend());
    const auto yer = [&](int d) { return artan ? d : enBuyuk - d; };
    QVector<int> bas(enBuyuk + 2, 0);
    for (int d : derece)
        ++bas[yer(d) + 1];
    for (int k = 1; k < bas.size(); ++k)
        bas[k] += bas[k - 1];
    QVector<int> sira(derece.size());
    for (int i = 0; i < derece.size(); ++i)
        sira[bas[yer(derece.at(i))]++] = i;
    return sira;
}

} // namespace kv
