#include "quickorder/HizliSiparisOkuyucu.h"

#include "core/HataGunlugu.h"
#include "core/KervanError.h"
#include "core/KorunanDosyalar.h"
#include "core/TurkceSayi.h"
#include "db/sqlite/SqliteFonksiyonlari.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtEndian>

#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>

#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace kv {

namespace {

QString tr(const char* s) { return QCoreApplication::translate("kv::HizliSiparisOkuyucu", s); }

namespace sinir = HizliSiparisSinirlari;

QString sayi(qint64 v) { return QLocale(QLocale::Turkish).toString(v); }

TKervanHata satirFazla()
{
    return TKervanHata(tr("Liste %1 satırdan uzun. Bir seferde en çok %1 satır okunur; listeyi bölerek alınız.")
                           .arg(sayi(sinir::kEnCokSatir)));
}

// One more row read: counted for the window following the reading, which may have stopped it.
void satirOkundu(TOkumaDurumu* durum)
{
    if (!durum)
        return;
    if (durum->durdur.load(std::memory_order_relaxed))
        throw TOkumaDurduruldu{};
    durum->okunanSatir.fetch_add(1, std::memory_order_relaxed);
}

enum class TAyirac { Sekme, NoktaliVirgul, Virgul, Bosluk };

bool sayiMi(const QString& s) { return sayiOku(s).has_value(); }

// "W 75/3 1,5": a code and a quantity separated by blanks (the last blank-separated piece).
bool bosluklaAyrilmis(const QString& satir, QString* kod = nullptr, QString* miktar = nullptr)
{
    const QString t = satir.trimmed();
    qsizetype son = t.size() - 1;
    while (son > 0 && !t.at(son).isSpace())
        --son;
    if (son <= 0)
        return false;
    const QString m = t.mid(son + 1);
    if (!sayiMi(m))
        return false;
    if (kod)
        *kod = t.left(son).trimmed();
    if (miktar)
        *miktar = m;
    return true;
}

TAyirac ayiracBul(const QStringList& satirlar)
{
    bool sekme = false, noktaliVirgul = false;
    bool hepsiVirgullu = true, hepsiBosluklu = true;
    int dolu = 0;
    for (const QString& s : satirlar) {
        if (s.trimmed().isEmpty())
            continue;
        ++dolu;
        sekme = sekme || s.contains(QLatin1Char('\t'));
        noktaliVirgul = noktaliVirgul || s.contains(QLatin1Char(';'));
        hepsiVirgullu = hepsiVirgullu && s.contains(QLatin1Char(','));
        hepsiBosluklu = hepsiBosluklu && bosluklaAyrilmis(s);
    }
    if (sekme)
        return TAyirac::Sekme;
    if (noktaliVirgul)
        return TAyirac::NoktaliVirgul;
    // "KOD,4" is comma-separated; "KOD 1,5" is a code and a Turkish decimal quantity.
    if (dolu > 0 && hepsiVirgullu && !hepsiBosluklu)
        return TAyirac::Virgul;
    return TAyirac::Bosluk;
}

// Cells of one line; double quotes enclose a cell that holds the separator ("" is a quote).
QStringList hucreler(const QString& satir, QChar ayirac)
{
    QStringList out;
    QString h;
    bool tirnak = false;
    for (qsizetype i = 0; i < satir.size(); ++i) {
        const QChar c = satir.at(i);
        if (tirnak) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < satir.size() && satir.at(i + 1) == QLatin1Char('"')) {
                    h += c;
                    ++i;
                } else {
                    tirnak = false;
                }
            } else {
                h += c;
            }
        } else if (c == QLatin1Char('"') && h.trimmed().isEmpty()) {
            tirnak = true;
            h.clear();
        } else if (c == ayirac) {
            out << h;
            h.clear();
        } else {
            h += c;
        }
    }
    out << h;
    return out;
}

bool baslikKelimesi(const QString& hucre, std::initializer_list<const char*> kelimeler)
{
    const QString k = trFold(hucre);
    for (const char* w : kelimeler)
        if (k.contains(QLatin1String(w)))
            return true;
    return false;
}

const std::initializer_list<const char*> miktarKelimeleri{"MIKTAR", "ADET", "QTY", "QUANT", "MENGE"};
const std::initializer_list<const char*> kodKelimeleri{"KOD", "PARCA", "CODE", "PART", "REF"};
const std::initializer_list<const char*> yedekKodKelimeleri{"NO", "URUN", "STOK"};

QString sayiHucresi(double v)
{
    QLocale l(QLocale::Turkish);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 15);
}

// ---- spreadsheets through liborcus: only the first sheet's values are kept ----

namespace ss = orcus::spreadsheet;

class TOrtakMetinler : public ss::iface::import_shared_strings
{
public:
    std::vector<std::string> metinler;

    size_t append(std::string_view s) override
    {
        metinler.emplace_back(s);
        return metinler.size() - 1;
    }
    size_t add(std::string_view s) override
    {
        const auto it = m_dizin.find(std::string(s));
        if (it != m_dizin.end())
            return it->second;
        const size_t i = append(s);
        m_dizin.emplace(std::string(s), i);
        return i;
    }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void append_segment(std::string_view s) override { m_parca += s; }
    size_t commit_segments() override
    {
        const size_t i = append(m_parca);
        m_parca.clear();
        return i;
    }

private:
    std::unordered_map<std::string, size_t> m_dizin;
    std::string m_parca;
};

// A thrown refusal or stop crosses the spreadsheet library, which catches and reports its own
// std::exception errors; these types are none of them.
struct TOkumaReddi
{
    QString mesaj;
};

// A row of a list with its number in the source (from 1).
struct TNumaraliSatir
{
    int no = 0;
    QStringList hucre;
};

// A cell past the limit is kept one character longer than the limit, so that the line it
// belongs to is refused when it is the code or the quantity (a long product name beside them
// is no harm), while no cell's full text is ever held.
QString sinirli(QString v)
{
    if (v.size() > sinir::kEnUzunHucre)
        v.truncate(sinir::kEnUzunHucre + 1);
    return v;
}

class TSayfa;

// A formula cell: its cached result is the cell's value, as the spreadsheet program showed it.
class TFormul : public ss::iface::import_formula
{
public:
    explicit TFormul(TSayfa& sayfa) : m_sayfa(sayfa) {}
    void set_position(ss::row_t r, ss::col_t c) override
    {
        m_r = r;
        m_c = c;
        m_deger.clear();
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    void set_result_string(std::string_view v) override
    {
        m_deger = sinirli(QString::fromUtf8(v.data(), qsizetype(qMin<size_t>(v.size(), 4 * sinir::kEnUzunHucre))));
    }
    void set_result_value(double v) override { m_deger = sayiHucresi(v); }
    void set_result_bool(bool v) override { m_deger = v ? QStringLiteral("1") : QStringLiteral("0"); }
    void set_result_empty() override { m_deger.clear(); }
    void commit() override;

private:
    TSayfa& m_sayfa;
    ss::row_t m_r = 0;
    ss::col_t m_c = 0;
    QString m_deger;
};

// The first sheet's values in the columns looked at, row by row, counted as they come.
class TSayfa : public ss::iface::import_sheet
{
public:
    TSayfa(const TOrtakMetinler& metinler, bool kaydet, TOkumaDurumu* durum)
        : m_metinler(metinler), m_kaydet(kaydet), m_durum(durum), m_formul(*this)
    {
    }
    QMap<int, QStringList> satirlar; // sheet row (from 0) -> cells

    void set_auto(ss::row_t r, ss::col_t c, std::string_view s) override
    {
        if (kaydedilir(c))
            yaz(r, c, sinirli(QString::fromUtf8(s.data(), qsizetype(qMin<size_t>(s.size(), 4 * sinir::kEnUzunHucre)))));
    }
    void set_string(ss::row_t r, ss::col_t c, ss::string_id_t i) override
    {
        if (kaydedilir(c) && i < m_metinler.metinler.size()) {
            const std::string& m = m_metinler.metinler[i];
            yaz(r, c, sinirli(QString::fromUtf8(m.data(), qsizetype(qMin<size_t>(m.size(), 4 * sinir::kEnUzunHucre)))));
        }
    }
    void set_value(ss::row_t r, ss::col_t c, double v) override
    {
        if (kaydedilir(c))
            yaz(r, c, sayiHucresi(v));
    }
    void set_bool(ss::row_t r, ss::col_t c, bool v) override
    {
        if (kaydedilir(c))
            yaz(r, c, v ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void set_date_time(ss::row_t, ss::col_t, int, int, int, int, int, double) override {}
    void set_format(ss::row_t, ss::col_t, size_t) override {}
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
    void fill_down_cells(ss::row_t, ss::col_t, ss::row_t) override {}
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }
    ss::iface::import_formula* get_formula() override { return m_kaydet ? &m_formul : nullptr; }

    void yaz(ss::row_t r, ss::col_t c, const QString& v)
    {
        if (!kaydedilir(c) || v.isEmpty())
            return;
        auto it = satirlar.find(int(r));
        if (it == satirlar.end()) {
            // The limit's lines and a header line.
            if (satirlar.size() > sinir::kEnCokSatir)
                throw TOkumaReddi{satirFazla().message()};
            satirOkundu(m_durum);
            it = satirlar.insert(int(r), QStringList());
        }
        QStringList& h = *it;
        while (h.size() <= qsizetype(c))
            h << QString();
        h[qsizetype(c)] = v;
    }

private:
    bool kaydedilir(ss::col_t c) const { return m_kaydet && c >= 0 && c < sinir::kEnCokKolon; }
    const TOrtakMetinler& m_metinler;
    bool m_kaydet;
    TOkumaDurumu* m_durum;
    TFormul m_formul;
};

void TFormul::commit() { m_sayfa.yaz(m_r, m_c, m_deger); }

// "B12" or "$B$12" (a sheet name before '!' is ignored: only cell positions are asked for).
class TAdresCozucu : public ss::iface::import_reference_resolver
{
public:
    ss::src_address_t resolve_address(std::string_view a) override
    {
        if (const size_t u = a.rfind('!'); u != std::string_view::npos)
            a.remove_prefix(u + 1);
        ss::src_address_t out{0, 0, 0};
        size_t i = 0;
        ss::col_t kolon = 0;
        bool harf = false;
        for (; i < a.size(); ++i) {
            const char c = a[i];
            if (c == '$')
                continue;
            if (c >= 'A' && c <= 'Z')
                kolon = kolon * 26 + (c - 'A' + 1);
            else if (c >= 'a' && c <= 'z')
                kolon = kolon * 26 + (c - 'a' + 1);
            else
                break;
            harf = true;
        }
        ss::row_t satir = 0;
        for (; i < a.size(); ++i)
            if (a[i] >= '0' && a[i] <= '9')
                satir = satir * 10 + (a[i] - '0');
        if (!harf || satir == 0)
            throw std::invalid_argument("invalid cell address");
        out.column = kolon - 1;
        out.row = satir - 1;
        return out;
    }
    ss::src_range_t resolve_range(std::string_view r) override
    {
        const size_t iki = r.find(':');
        if (iki == std::string_view::npos) {
            const ss::src_address_t a = resolve_address(r);
            return {a, a};
        }
        return {resolve_address(r.substr(0, iki)), resolve_address(r.substr(iki + 1))};
    }
};


class TFabrika : public ss::iface::import_factory
{
public:
    explicit TFabrika(TOkumaDurumu* durum) : m_durum(durum) {}
    ss::iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override { return &m_cozucu; }
    ss::iface::import_shared_strings* get_shared_strings() override { return &metinler; }
    ss::iface::import_sheet* append_sheet(ss::sheet_t i, std::string_view ad) override
    {
        m_sayfalar.emplace_back(metinler, i == 0, m_durum);
        m_adlar.emplace_back(ad);
        return &m_sayfalar.back();
    }
    ss::iface::import_sheet* get_sheet(std::string_view ad) override
    {
        for (size_t i = 0; i < m_adlar.size(); ++i)
            if (m_adlar[i] == ad)
                return &m_sayfalar[i];
        return nullptr;
    }
    ss::iface::import_sheet* get_sheet(ss::sheet_t i) override
    {
        return i >= 0 && size_t(i) < m_sayfalar.size() ? &m_sayfalar[size_t(i)] : nullptr;
    }
    void finalize() override {}

    TOrtakMetinler metinler;
    QList<TNumaraliSatir> ilkSayfa() const
    {
        QList<TNumaraliSatir> out;
        if (m_sayfalar.empty())
            return out;
        const QMap<int, QStringList>& s = m_sayfalar.front().satirlar;
        for (auto it = s.constBegin(); it != s.constEnd(); ++it)
            out.append({it.key() + 1, it.value()});
        return out;
    }

private:
    TOkumaDurumu* m_durum;
    std::deque<TSayfa> m_sayfalar;
    std::vector<std::string> m_adlar;
    TAdresCozucu m_cozucu;
};

// The bytes of a list file as text. UTF-8 (with or without its mark) and UTF-16 with its byte
// order mark are read as they are; a list saved by an older spreadsheet program in the Turkish
// code page is read as such. UTF-16 without a mark cannot be told from other bytes for sure:
// it is refused with a word on the encoding rather than read as something else.
QString dosyaMetni(const QByteArray& bayt)
{
    const auto kodlamaHatasi = [] {
        return TKervanHata(tr("Dosyanın karakter kodlaması okunamadı. Listeyi \"CSV UTF-8\" ya da \"Unicode\" "
                              "(UTF-16, bayt sırası işaretli) olarak kaydedip tekrar deneyiniz."));
    };
    const auto utf16 = [&](QStringDecoder::Encoding e) {
        QStringDecoder d(e, QStringDecoder::Flag::Stateless);
        const QString s = d.decode(bayt.mid(2));
        if (d.hasError() || bayt.size() % 2 != 0)
            throw kodlamaHatasi();
        return s;
    };
    if (bayt.startsWith("\xff\xfe"))
        return utf16(QStringDecoder::Utf16LE);
    if (bayt.startsWith("\xfe\xff"))
        return utf16(QStringDecoder::Utf16BE);
    // Every other byte zero: UTF-16 text without its mark.
    qsizetype sifirCift = 0, sifirTek = 0;
    for (qsizetype i = 0; i < bayt.size(); ++i)
        if (bayt.at(i) == '\0')
            ++(i % 2 ? sifirTek : sifirCift);
    if (bayt.size() >= 4 && qMax(sifirCift, sifirTek) * 4 >= bayt.size())
        throw kodlamaHatasi();

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(bayt);
    if (!utf8.hasError())
        return s;
    QStringDecoder tr1254("windows-1254");
    if (tr1254.isValid()) {
        s = tr1254.decode(bayt);
        if (!tr1254.hasError())
            return s;
    }
    return QString::fromLatin1(bayt);
}

// A workbook is a zip archive; the spreadsheet library unpacks each part it reads into memory
// at the size the archive's directory gives. Those sizes are read first: a small file that
// unpacks to gigabytes is refused before anything is unpacked. False: not a zip archive.
bool zipBoyutuUygun(QFile& f, qint64* acilmis)
{
    *acilmis = 0;
    const qint64 boy = f.size();
    if (boy < 22)
        return false;
    // The end record is within the last 64 KiB and 22 bytes (its comment at most 64 KiB).
    const qint64 kuyruk = qMin<qint64>(boy, 65536 + 22);
    if (!f.seek(boy - kuyruk))
        return false;
    const QByteArray son = f.read(kuyruk);
    const qsizetype e = son.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (e < 0 || e + 22 > son.size())
        return false;
    const auto u16 = [](const char* p) { return qFromLittleEndian<quint16>(p); };
    const auto u32 = [](const char* p) { return qFromLittleEndian<quint32>(p); };
    const char* er = son.constData() + e;
    const quint16 adet = u16(er + 10);
    const quint32 dizinBoyu = u32(er + 12);
    const quint32 dizinYeri = u32(er + 16);
    if (dizinBoyu == 0xffffffffu || dizinYeri == 0xffffffffu || qint64(dizinYeri) + dizinBoyu > boy ||
        dizinBoyu > 16u * 1024 * 1024)
        return false;
    if (!f.seek(dizinYeri))
        return false;
    const QByteArray dizin = f.read(dizinBoyu);
    if (dizin.size() != qsizetype(dizinBoyu))
        return false;
    qsizetype i = 0;
    for (int n = 0; n < adet; ++n) {
        if (i + 46 > dizin.size() || u32(dizin.constData() + i) != 0x02014b50u)
            return false;
        const char* k = dizin.constData() + i;
        const quint32 acik = u32(k + 24);
        // A size that does not fit the directory's field is held elsewhere: far past any list.
        *acilmis += acik == 0xffffffffu ? sinir::kEnBuyukAcilmis + 1 : qint64(acik);
        i += 46 + qsizetype(u16(k + 28)) + u16(k + 30) + u16(k + 32);
    }
    return true;
}

// The rows of the list with their numbers: the same header and column rules for text and sheets.
TOkunanListe numaraliTabloOku(const QList<TNumaraliSatir>& satirlar)
{
    TOkunanListe out;
    int kodKolon = 0, miktarKolon = 1;
    bool ilk = true;
    for (const TNumaraliSatir& satir : satirlar) {
        QStringList h = satir.hucre.mid(0, sinir::kEnCokKolon);
        for (QString& c : h) {
            // A control character (a NUL above all) is no part of a code or a quantity and would
            // cut the text short further on: the list is refused, naming the line.
            for (QChar ch : c)
                if (ch.category() == QChar::Other_Control && ch != QLatin1Char('\t'))
                    throw TKervanHata(tr("%1. satırda okunamayan bir denetim karakteri (kod %2) var. Listeyi "
                                         "düzeltip tekrar deneyiniz.")
                                          .arg(satir.no)
                                          .arg(ch.unicode()));
            c = c.trimmed();
        }
        bool bos = true;
        for (const QString& c : h)
            bos = bos && c.isEmpty();
        if (bos)
            continue;
        if (ilk) {
            ilk = false;
            // A header names the columns (a code column by a code word before one named by a
            // number or product word) and holds no digit, as codes and quantities do; only a
            // header naming both columns may carry one in its code column ("Kod 1").
            const QRegularExpression rakam(QStringLiteral("\\d"));
            int m = -1, k = -1;
            bool rakamVar = false;
            for (int c = 0; c < h.size(); ++c) {
                rakamVar = rakamVar || h.at(c).contains(rakam);
                if (m < 0 && baslikKelimesi(h.at(c), miktarKelimeleri))
                    m = c;
            }
            for (const auto& kelimeler : {kodKelimeleri, yedekKodKelimeleri})
                for (int c = 0; c < h.size() && k < 0; ++c)
                    if (c != m && baslikKelimesi(h.at(c), kelimeler))
                        k = c;
            const bool baslik = (m >= 0 || k >= 0) && (!rakamVar || (m >= 0 && k >= 0 && !h.at(m).contains(rakam)));
            if (baslik) {
                if (m >= 0)
                    miktarKolon = m;
                if (k >= 0)
                    kodKolon = k;
                else if (miktarKolon == 0)
                    kodKolon = 1;
                out.baslikAtlandi = true;
                continue;
            }
        }
        const QString kod = h.value(kodKolon);
        if (kod.isEmpty())
            continue; // a quantity without a code names nothing to order
        const QString miktar = h.value(miktarKolon);
        if (kod.size() > sinir::kEnUzunHucre || miktar.size() > sinir::kEnUzunHucre)
            throw TKervanHata(tr("%1. satırdaki kod ya da miktar %2 karakterden uzun; bir ürün kodu değil. Listeyi "
                                 "düzeltip tekrar deneyiniz.")
                                  .arg(satir.no)
                                  .arg(sinir::kEnUzunHucre));
        if (out.satirlar.size() >= sinir::kEnCokSatir)
            throw satirFazla();
        out.satirlar.append({satir.no, kod, miktar});
    }
    return out;
}

} // namespace

namespace HizliSiparisOkuyucu {

TOkunanListe tabloOku(const QList<QStringList>& satirlar, int ilkSatirNo)
{
    QList<TNumaraliSatir> numarali;
    numarali.reserve(satirlar.size());
    for (int i = 0; i < satirlar.size(); ++i)
        numarali.append({ilkSatirNo + i, satirlar.at(i)});
    return numaraliTabloOku(numarali);
}

TOkunanListe metinOku(const QString& metin, TOkumaDurumu* durum)
{
    // The lines, cut by hand: a split of a huge paste would hold every piece at once. The
    // limits are checked as the lines come, so a list far too long stops at its first excess.
    QStringList satirlar;
    int dolu = 0;
    qsizetype bas = 0;
    while (bas <= metin.size()) {
        qsizetype son = bas;
        while (son < metin.size() && metin.at(son) != QLatin1Char('\n') && metin.at(son) != QLatin1Char('\r'))
            ++son;
        if (son - bas > sinir::kEnUzunSatir)
            throw TKervanHata(tr("%1. satır %2 karakterden uzun; bir sipariş listesi satırı değil.")
                                  .arg(satirlar.size() + 1)
                                  .arg(sayi(sinir::kEnUzunSatir)));
        const QString satir = metin.mid(bas, son - bas);
        if (!satir.trimmed().isEmpty() && ++dolu > sinir::kEnCokSatir + 1)
            throw satirFazla();
        satirlar << satir;
        satirOkundu(durum);
        if (son >= metin.size())
            break;
        bas = son + (metin.at(son) == QLatin1Char('\r') && son + 1 < metin.size() && metin.at(son + 1) == QLatin1Char('\n') ? 2 : 1);
    }
    const TAyirac a = ayiracBul(satirlar);
    QList<TNumaraliSatir> tablo;
    tablo.reserve(satirlar.size());
    for (int i = 0; i < satirlar.size(); ++i) {
        const QString& s = satirlar.at(i);
        QStringList h;
        switch (a) {
        case TAyirac::Sekme:
            h = hucreler(s, QLatin1Char('\t'));
            break;
        case TAyirac::NoktaliVirgul:
            h = hucreler(s, QLatin1Char(';'));
            break;
        case TAyirac::Virgul: {
            h = hucreler(s, QLatin1Char(','));
            // "KOD,1,5": an unquoted Turkish decimal quantity in a comma list.
            if (h.size() == 3 && sayiMi(h.at(1)) && QRegularExpression(QStringLiteral("^\\s*\\d+\\s*$")).match(h.at(2)).hasMatch())
                h = QStringList{h.at(0), h.at(1).trimmed() + QLatin1Char(',') + h.at(2).trimmed()};
            break;
        }
        case TAyirac::Bosluk: {
            QString kod, miktar;
            if (bosluklaAyrilmis(s, &kod, &miktar))
                h = QStringList{kod, miktar};
            else
                h = QStringList{s};
            break;
        }
        }
        tablo.append({i + 1, h});
    }
    return numaraliTabloOku(tablo);
}

TOkunanListe dosyaOku(const QString& yol, TOkumaDurumu* durum)
{
    // Opening the database's own file would cost the engine its locks.
    if (korunanDosyaMi(yol))
        throw TKervanHata(korunanDosyaMesaji(yol));
    const QString ad = QFileInfo(yol).fileName();
    const QString uzanti = QFileInfo(yol).suffix().toLower();
    const bool metinDosyasi = uzanti == QLatin1String("csv") || uzanti == QLatin1String("txt");
    if (!metinDosyasi && uzanti != QLatin1String("xlsx") && uzanti != QLatin1String("ods"))
        throw TKervanHata(tr("Bu dosya türü okunamaz. .xlsx, .ods veya .csv dosyası seçiniz."));
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        throw TKervanHata(tr("Dosya açılamadı: ") + ad);
    if (f.size() > sinir::kEnBuyukDosya)
        throw TKervanHata(tr("%1 dosyası %2 MB'tan büyük; bir sipariş listesi bu kadar büyük olmaz. Listeyi "
                             "bölerek alınız.")
                              .arg(ad)
                              .arg(sinir::kEnBuyukDosya / (1024 * 1024)));
    const QString bozuk = tr("Dosya okunamadı: %1. Dosya bozuk ya da bir .xlsx/.ods çalışma kitabı değil.").arg(ad);
    try {
        if (metinDosyasi)
            return metinOku(dosyaMetni(f.readAll()), durum);
        qint64 acilmis = 0;
        if (!zipBoyutuUygun(f, &acilmis))
            throw TKervanHata(bozuk);
        if (acilmis > sinir::kEnBuyukAcilmis)
            throw TKervanHata(tr("%1 dosyası açıldığında %2 MB'tan büyük; bir sipariş listesi bu kadar büyük olmaz.")
                                  .arg(ad)
                                  .arg(sinir::kEnBuyukAcilmis / (1024 * 1024)));
        f.close();
        TFabrika fabrika(durum);
        try {
            if (uzanti == QLatin1String("xlsx")) {
                orcus::orcus_xlsx okuyucu(&fabrika);
                okuyucu.read_file(QFile::encodeName(yol).toStdString());
            } else {
                orcus::orcus_ods okuyucu(&fabrika);
                okuyucu.read_file(QFile::encodeName(yol).toStdString());
            }
        } catch (const TOkumaReddi& r) {
            throw TKervanHata(r.mesaj);
        } catch (const std::exception& e) {
            // The library's own words are for the log, not for the dealer.
            const QString ayrinti = ad + QStringLiteral(": ") + QString::fromUtf8(e.what());
            if (durum)
                durum->ayrinti = ayrinti;
            else
                hataGunlugunaYaz(ayrinti, QStringLiteral("HizliSiparis"));
            throw TKervanHata(bozuk);
        }
        return numaraliTabloOku(fabrika.ilkSayfa());
    } catch (const std::bad_alloc&) {
        throw TKervanHata(tr("%1 dosyası okunurken bellek yetmedi; listeyi bölerek alınız.").arg(ad));
    }
}

} // namespace HizliSiparisOkuyucu
} // namespace kv
