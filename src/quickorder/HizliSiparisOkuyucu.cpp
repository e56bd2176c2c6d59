#include "quickorder/HizliSiparisOkuyucu.h"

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

enum class TAyirac { Sekme, NoktaliVirgul, Virgul, Bosluk };

bool sayiMi(const QString& s) { return sayiOku(s).has_value(); }

// "W 75/3 1,5": a code and a quantity separated by blanks (the last blank-separated piece).
bool bosluklaAyrilmis(const QString& satir, QString* kod = nullptr, QString* miktar = nullptr)
{
    const QString t = satir.trimmed();
    const qsizetype son = t.lastIndexOf(QRegularExpression(QStringLiteral("\\s")));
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

class TSayfa : public ss::iface::import_sheet
{
public:
    TSayfa(const TOrtakMetinler& metinler, bool kaydet) : m_metinler(metinler), m_kaydet(kaydet) {}
    QMap<int, QMap<int, QString>> hucre;

    void set_auto(ss::row_t r, ss::col_t c, std::string_view s) override
    {
        yaz(r, c, QString::fromUtf8(s.data(), qsizetype(s.size())));
    }
    void set_string(ss::row_t r, ss::col_t c, ss::string_id_t i) override
    {
        if (i < m_metinler.metinler.size())
            yaz(r, c, QString::fromStdString(m_metinler.metinler[i]));
    }
    void set_value(ss::row_t r, ss::col_t c, double v) override { yaz(r, c, sayiHucresi(v)); }
    void set_bool(ss::row_t r, ss::col_t c, bool v) override { yaz(r, c, v ? QStringLiteral("1") : QStringLiteral("0")); }
    void set_date_time(ss::row_t, ss::col_t, int, int, int, int, int, double) override {}
    void set_format(ss::row_t, ss::col_t, size_t) override {}
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
    void fill_down_cells(ss::row_t, ss::col_t, ss::row_t) override {}
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

private:
    void yaz(ss::row_t r, ss::col_t c, const QString& v)
    {
        if (m_kaydet)
            hucre[int(r)][int(c)] = v;
    }
    const TOrtakMetinler& m_metinler;
    bool m_kaydet;
};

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
    ss::iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override { return &m_cozucu; }
    ss::iface::import_shared_strings* get_shared_strings() override { return &metinler; }
    ss::iface::import_sheet* append_sheet(ss::sheet_t i, std::string_view ad) override
    {
        m_sayfalar.emplace_back(metinler, i == 0);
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
    QList<QStringList> ilkSayfa(int* ilkSatir) const
    {
        QList<QStringList> out;
        *ilkSatir = 1;
        if (m_sayfalar.empty() || m_sayfalar.front().hucre.isEmpty())
            return out;
        const auto& h = m_sayfalar.front().hucre;
        *ilkSatir = h.firstKey() + 1;
        for (int r = h.firstKey(); r <= h.lastKey(); ++r) {
            QStringList satir;
            const QMap<int, QString> s = h.value(r);
            if (!s.isEmpty())
                for (int c = 0; c <= s.lastKey(); ++c)
                    satir << s.value(c);
            out << satir;
        }
        return out;
    }

private:
    std::deque<TSayfa> m_sayfalar;
    std::vector<std::string> m_adlar;
    TAdresCozucu m_cozucu;
};

QString dosyaMetni(const QByteArray& bayt)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(bayt);
    if (!utf8.hasError())
        return s;
    // A list saved by an older spreadsheet program in the Turkish code page.
    QStringDecoder tr1254("windows-1254");
    if (tr1254.isValid()) {
        s = tr1254.decode(bayt);
        if (!tr1254.hasError())
            return s;
    }
    return QString::fromLatin1(bayt);
}

} // namespace

namespace HizliSiparisOkuyucu {

TOkunanListe tabloOku(const QList<QStringList>& satirlar, int ilkSatirNo)
{
    TOkunanListe out;
    int kodKolon = 0, miktarKolon = 1;
    bool ilk = true;
    for (int i = 0; i < satirlar.size(); ++i) {
        QStringList h = satirlar.at(i);
        for (QString& c : h) {
            // A control character (a NUL above all) is no part of a code or a quantity and would
            // cut the text short further on: the list is refused, naming the line.
            for (QChar ch : c)
                if (ch.category() == QChar::Other_Control && ch != QLatin1Char('\t'))
                    throw TKervanHata(tr("%1. satırda okunamayan bir denetim karakteri (kod %2) var. Listeyi "
                                         "düzeltip tekrar deneyiniz.")
                                          .arg(ilkSatirNo + i)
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
        out.satirlar.append({ilkSatirNo + i, kod, h.value(miktarKolon)});
    }
    return out;
}

TOkunanListe metinOku(const QString& metin)
{
    const QStringList satirlar = metin.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    const TAyirac a = ayiracBul(satirlar);
    QList<QStringList> tablo;
    for (const QString& s : satirlar) {
        switch (a) {
        case TAyirac::Sekme:
            tablo << hucreler(s, QLatin1Char('\t'));
            break;
        case TAyirac::NoktaliVirgul:
            tablo << hucreler(s, QLatin1Char(';'));
            break;
        case TAyirac::Virgul: {
            QStringList h = hucreler(s, QLatin1Char(','));
            // "KOD,1,5": an unquoted Turkish decimal quantity in a comma list.
            if (h.size() == 3 && sayiMi(h.at(1)) && QRegularExpression(QStringLiteral("^\\s*\\d+\\s*$")).match(h.at(2)).hasMatch())
                h = QStringList{h.at(0), h.at(1).trimmed() + QLatin1Char(',') + h.at(2).trimmed()};
            tablo << h;
            break;
        }
        case TAyirac::Bosluk: {
            QString kod, miktar;
            if (bosluklaAyrilmis(s, &kod, &miktar))
                tablo << QStringList{kod, miktar};
            else
                tablo << QStringList{s};
            break;
        }
        }
    }
    return tabloOku(tablo, 1);
}

TOkunanListe dosyaOku(const QString& yol)
{
    // Opening the database's own file would cost the engine its locks.
    if (korunanDosyaMi(yol))
        throw TKervanHata(korunanDosyaMesaji(yol));
    const QString uzanti = QFileInfo(yol).suffix().toLower();
    if (uzanti == QLatin1String("csv") || uzanti == QLatin1String("txt")) {
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            throw TKervanHata(tr("Dosya açılamadı: ") + QFileInfo(yol).fileName());
        return metinOku(dosyaMetni(f.readAll()));
    }
    if (uzanti != QLatin1String("xlsx") && uzanti != QLatin1String("ods"))
        throw TKervanHata(tr("Bu dosya türü okunamaz. .xlsx, .ods veya .csv dosyası seçiniz."));
    TFabrika fabrika;
    try {
        if (uzanti == QLatin1String("xlsx")) {
            orcus::orcus_xlsx okuyucu(&fabrika);
            okuyucu.read_file(QFile::encodeName(yol).toStdString());
        } else {
            orcus::orcus_ods okuyucu(&fabrika);
            okuyucu.read_file(QFile::encodeName(yol).toStdString());
        }
    } catch (const std::exception& e) {
        throw TKervanHata(tr("Dosya okunamadı: ") + QFileInfo(yol).fileName() + QStringLiteral(" (") +
                          QString::fromUtf8(e.what()) + QStringLiteral(")"));
    }
    int ilkSatir = 1;
    const QList<QStringList> tablo = fabrika.ilkSayfa(&ilkSatir);
    return tabloOku(tablo, ilkSatir);
}

} // namespace HizliSiparisOkuyucu
} // namespace kv
