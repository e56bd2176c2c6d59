/*
 * A table model over one search result, exposed through m_sira, which maps each view row to a
 * result row. setSonuc binds each grid column to a result column once, computes each row's prices,
 * resets the order to the result's own, and clears the image and rank caches. data, deger and the
 * tooltips all read cells through hucreDegeri, which applies m_sira, serves computed columns from
 * m_fiyat, and serves the picture column from STOK_IMG in catalogue view. sort only rearranges
 * m_sira, then moves persistent indexes to wherever their result rows land.
 */
#include "catalog/AramaModel.h"

#include "core/DuzMetin.h"
#include "catalog/StokIsaretleri.h"
#include "core/TurkceSayi.h"
#include "core/TurkceSiralama.h"

#include <QFont>
#include <QHash>
#include <algorithm>

namespace kv {

namespace {

// These four grid columns are never read from the result; their values come from the per-row price
// computation.
bool hesapliKolon(int kolon)
{
    return kolon == akKampanya || kolon == akNetMaliyet || kolon == akKdvDahilMaliyet || kolon == akSizinFiat;
}

// A null or non-numeric value counts as 0, so a sort or mark test never fails on bad data.
double sayi(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

const QImage& ikinciIsaret()
{
    // Built once on the first call. It is the grey mark shown when an Isaret cell holds 2.
    static const QImage img = yuvarlakIsaret(QColor(0xB0, 0xB0, 0xB0));
    return img;
}

} // namespace

QColor TAramaModel::windowsRengi(int bgr)
{
    // 0x00FF8000 splits into red 0x00, green 0x80, blue 0xFF, since the low byte is red.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

TAramaModel::TAramaModel(QObject* parent) : QAbstractTableModel(parent)
{
    // All columns read as unbound until setSonuc binds them, so an empty model returns no cell
    // values.
    m_alan.fill(-1);
    for (int i = 0; i < akKolonSayisi; ++i)
        m_baslik[size_t(i)] = QString::fromUtf8(aramaKolonlari[size_t(i)].baslik);
}

void TAramaModel::setRenkler(const TRenkler& r)
{
    m_renk = r;
    // Only the background role changes. With no rows, index(-1, ...) would be invalid, so nothing
    // is emitted.
    if (!m_sira.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, akKolonSayisi - 1), {Qt::BackgroundRole});
}

void TAramaModel::setBaslik(int kolon, const QString& baslik)
{
    m_baslik[size_t(kolon)] = baslik;
    emit headerDataChanged(Qt::Horizontal, kolon, kolon);
}

void TAramaModel::setKatalogGorunumu(bool katalog)
{
    if (m_katalog == katalog)
        return;
    m_katalog = katalog;
    // The picture column switches between the bound column and STOK_IMG. Cached images and that
    // column's text ranks therefore no longer match and are dropped.
    m_resimler.clear();
    m_metinDerece.remove(akResim);
    if (!m_sira.isEmpty())
        emit dataChanged(index(0, akResim), index(rowCount() - 1, akResim));
}

void TAramaModel::setSonuc(TSonuc sonuc, double satisCarpan)
{
    beginResetModel();
    m_sonuc = std::move(sonuc);
    m_resimler.clear();
    m_metinDerece.clear();
    for (int i = 0; i < akKolonSayisi; ++i) {
        const char* alan = aramaKolonlari[size_t(i)].alan;
        // An empty binding name or a computed column stays at -1. Otherwise the position comes
        // from the result's own column lookup.
        m_alan[size_t(i)] = (*alan && !hesapliKolon(i)) ? m_sonuc.columnIndex(QString::fromLatin1(alan)) : -1;
    }
    m_stokImg = m_sonuc.columnIndex(QStringLiteral("STOK_IMG"));
    m_kampanyaAlan = m_sonuc.columnIndex(QStringLiteral("KAMPANYA"));
    m_grupKodu = m_sonuc.columnIndex(QStringLiteral("grup_kodu"));

    const int n = m_sonuc.rowCount();
    const int o[6] = {m_sonuc.columnIndex(QStringLiteral("oran1")), m_sonuc.columnIndex(QStringLiteral("oran2")),
                      m_sonuc.columnIndex(QStringLiteral("oran3")), m_sonuc.columnIndex(QStringLiteral("oran4")),
                      m_sonuc.columnIndex(QStringLiteral("oran5")), m_sonuc.columnIndex(QStringLiteral("oran6"))};
    const int kmp = m_sonuc.columnIndex(QStringLiteral("KMP_ORANI"));
    const int spot = m_sonuc.columnIndex(QStringLiteral("SPOT_FIAT"));
    const int liste = m_sonuc.columnIndex(QStringLiteral("liste_fiat"));
    const int kdv = m_sonuc.columnIndex(QStringLiteral("kdv_orani"));
    // A price column absent from the result reads as 0 for every row.
    auto al = [](const QVector<QVariant>& r, int c) { return c >= 0 ? sayi(r.at(c)) : 0.0; };
    m_fiyat.resize(n);
    m_sira.resize(n);
    for (int s = 0; s < n; ++s) {
        const QVector<QVariant>& r = m_sonuc.rowValues(s);
        TFiyatGirdisi g;
        for (int k = 0; k < 6; ++k)
            g.oran[k] = al(r, o[k]);
        g.kmpOrani = al(r, kmp);
        g.spotFiat = al(r, spot);
        g.listeFiat = al(r, liste);
        g.kdvOrani = al(r, kdv);
        g.kampanya = al(r, m_kampanyaAlan);
        // The sales multiplier is applied only here, so a new multiplier takes effect only through
        // another setSonuc.
        m_fiyat[s] = fiyatHesapla(g, satisCarpan);
        // Start in result order; sort alone changes it.
        m_sira[s] = s;
    }
    endResetModel();
}

// An empty result with multiplier 1 leaves no rows, so every per-row method returns empty.
void TAramaModel::temizle() { setSonuc(TSonuc(), 1.0); }

QVariant TAramaModel::hesapliDeger(int kaynak, int kolon) const
{
    // kaynak is a result row (already mapped through m_sira), not a view row.
    const TFiyatSonucu& f = m_fiyat.at(kaynak);
    switch (kolon) {
    case akKampanya:
        return f.kampanya;
    case akNetMaliyet:
        return f.netMaliyet;
    case akKdvDahilMaliyet:
        return f.kdvliNetMaliyet;
    case akSizinFiat:
        return f.sizinFiat;
    default:
        return {};
    }
}

QVariant TAramaModel::hucreDegeri(int satir, int kolon) const
{
    // Out-of-range rows or columns give an empty variant instead of an index error.
    if (satir < 0 || satir >= m_sira.size() || kolon < 0 || kolon >= akKolonSayisi)
        return {};
    const int kaynak = m_sira.at(satir);
    if (hesapliKolon(kolon))
        return hesapliDeger(kaynak, kolon);
    // In catalogue view the picture cell holds the STOK_IMG value, even if that column is absent
    // and the bound column exists.
    if (kolon == akResim && m_katalog)
        return m_stokImg >= 0 ? m_sonuc.rowValues(kaynak).at(m_stokImg) : QVariant();
    const int c = m_alan[size_t(kolon)];
    return c >= 0 ? m_sonuc.rowValues(kaynak).at(c) : QVariant();
}

QVariant TAramaModel::deger(int satir, const QString& alan) const
{
    if (satir < 0 || satir >= m_sira.size())
        return {};
    const int kaynak = m_sira.at(satir);
    const TFiyatSonucu& f = m_fiyat.at(kaynak);
    // Computed names are tested first, without regard to case. A result column with one of these
    // names is never read here, and toplam_iskonto exists only in this path.
    if (alan.compare(QLatin1String("toplam_iskonto"), Qt::CaseInsensitive) == 0)
        return f.toplamIskonto;
    if (alan.compare(QLatin1String("KAMPANYA"), Qt::CaseInsensitive) == 0)
        return f.kampanya;
    if (alan.compare(QLatin1String("netmaliyet"), Qt::CaseInsensitive) == 0)
        return f.netMaliyet;
    if (alan.compare(QLatin1String("kdvlinetmaliyet"), Qt::CaseInsensitive) == 0)
        return f.kdvliNetMaliyet;
    if (alan.compare(QLatin1String("sizin_fiat"), Qt::CaseInsensitive) == 0)
        return f.sizinFiat;
    const int c = m_sonuc.columnIndex(alan);
    return c >= 0 ? m_sonuc.rowValues(kaynak).at(c) : QVariant();
}

// Goes through deger, so the row is a view row and a missing stok_kodu column gives "".
QString TAramaModel::stokKodu(int satir) const { return deger(satir, QStringLiteral("stok_kodu")).toString(); }

int TAramaModel::kolonBul(const QString& ad)
{
    // Linear, case-insensitive search over the column names; the first match wins.
    for (int i = 0; i < akKolonSayisi; ++i)
        if (ad.compare(QLatin1String(aramaKolonlari[size_t(i)].ad), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TAramaModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_sira.size()); }

int TAramaModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : akKolonSayisi; }

QImage TAramaModel::resim(int kaynak) const
{
    // Every result row is cached after its first load, including a null image when the bytes are
    // empty or fail to decode, so a failed decode is not retried.
    auto it = m_resimler.constFind(kaynak);
    if (it != m_resimler.constEnd())
        return *it;
    QImage img;
    if (m_stokImg >= 0) {
        const QByteArray bytes = m_sonuc.rowValues(kaynak).at(m_stokImg).toByteArray();
        // Only wider pictures shrink, to 200 pixels wide with their proportions kept; narrower
        // ones keep their size.
        if (!bytes.isEmpty() && img.loadFromData(bytes) && img.width() > 200)
            img = img.scaledToWidth(200, Qt::SmoothTransformation);
    }
    m_resimler.insert(kaynak, img);
    return img;
}

QVariant TAramaModel::arkaPlan(int satir, int kolon) const
{
    // The checks run in order. The cost column always has the cost colour; then an LD row is
    // white; then a campaign row; otherwise stripes alternate by view row, so they follow the
    // sorted order.
    const int kaynak = m_sira.at(satir);
    if (kolon == akKdvDahilMaliyet)
        return m_renk.maliyet;
    // An off-list row wins over a campaign row.
    if (m_grupKodu >= 0 && m_sonuc.rowValues(kaynak).at(m_grupKodu).toString() == QLatin1String("LD"))
        return QColor(Qt::white);
    if (m_fiyat.at(kaynak).kampanya > 0)
        return m_renk.kampanya;
    return (satir % 2) ? m_renk.sonraki : m_renk.ilk;
}

QVariant TAramaModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_sira.size())
        return {};
    const int satir = index.row(), kolon = index.column();
    const TKolonTuru tur = aramaKolonlari[size_t(kolon)].tur;
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant v = hucreDegeri(satir, kolon);
        switch (tur) {
        case TKolonTuru::Metin:
            return v.toString();
        case TKolonTuru::Tamsayi:
            // A null cell shows as an empty text rather than 0. Quantities show 0 decimals, money
            // 3 and rates 2.
            return v.isNull() ? QString() : QString::number(v.toLongLong());
        case TKolonTuru::Miktar:
            return v.isNull() ? QString() : sayiMetni(sayi(v), 0);
        case TKolonTuru::Para:
            return v.isNull() ? QString() : sayiMetni(sayi(v), 3);
        case TKolonTuru::Oran:
            return v.isNull() ? QString() : sayiMetni(sayi(v), 2);
        case TKolonTuru::Resim:
        case TKolonTuru::StokDurum:
        case TKolonTuru::Isaret:
            return {};
        }
        return {};
    }
    case Qt::DecorationRole: {
        if (tur == TKolonTuru::Resim) {
            if (m_katalog)
                return resim(m_sira.at(satir));
            // In list view the picture column shows the same mark as "has a picture" whenever its
            // value is above 0.
            return sayi(hucreDegeri(satir, kolon)) > 0 ? QVariant(resimVarIsareti()) : QVariant();
        }
        if (tur == TKolonTuru::StokDurum) {
            const QImage& img = stokDurumIsareti(hucreDegeri(satir, kolon).toString());
            return img.isNull() ? QVariant() : QVariant(img);
        }
        if (tur == TKolonTuru::Isaret) {
            // Only 1 and 2 have marks; any other value, including a non-numeric one read as 0,
            // shows nothing.
            const int v = int(sayi(hucreDegeri(satir, kolon)));
            if (v == 1)
                return resimVarIsareti();
            if (v == 2)
                return ikinciIsaret();
        }
        return {};
    }
    case Qt::ToolTipRole: {
        const QVariant v = hucreDegeri(satir, kolon);
        switch (kolon) {
        case akResim:
            return m_katalog ? QString() : resimIpucu(int(sayi(v)), true);
        case akMuadil:
            return muadilIpucu(int(sayi(v)));
        case akTamamlayici:
            return tamamlayiciIpucu(int(sayi(v)));
        case akKampanya:
            return kampanyaIpucu(int(sayi(v)));
        case akSizinFiat:
            // The tooltip of the customer price shows the VAT-included cost of the same row with
            // two decimals.
            return sayiMetni(sayi(hucreDegeri(satir, akKdvDahilMaliyet)), 2);
        case akRafKodu:
            return rafKoduIpucu(v.toString());
        case akStokDurumu:
            return duzMetinIpucu(v.toString());
        default:
            return {};
        }
    }
    case Qt::BackgroundRole:
        return arkaPlan(satir, kolon);
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::FontRole:
        if (kolon == akKdvDahilMaliyet) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole:
        // Numeric kinds sit right, mark kinds centred and plain text left.
        if (tur == TKolonTuru::Para || tur == TKolonTuru::Oran || tur == TKolonTuru::Miktar ||
            tur == TKolonTuru::Tamsayi)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (tur != TKolonTuru::Metin)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::UserRole:
        // UserRole hands out the raw value unformatted, computed columns included.
        return hucreDegeri(satir, kolon);
    default:
        return {};
    }
}

QVariant TAramaModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The vertical header and out-of-range sections get the base class's behaviour.
    if (orientation != Qt::Horizontal || section < 0 || section >= akKolonSayisi)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_baslik[size_t(section)];
    if (role == Qt::ToolTipRole) {
        // Only two columns carry an alternate caption.
        if (section == akMuadil)
            return tr("Muadil");
        if (section == akTamamlayici)
            return tr("Tamamlayıcı Ürün");
    }
    return {};
}

void TAramaModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= akKolonSayisi || m_sira.isEmpty())
        return;
    const TKolonTuru tur = aramaKolonlari[size_t(column)].tur;
    // Every kind except Metin and StokDurum sorts by number, so picture and mark columns sort by
    // their numeric value.
    const bool sayisal = tur != TKolonTuru::Metin && tur != TKolonTuru::StokDurum;
    const bool artan = order == Qt::AscendingOrder;
    // Keys read once: comparing variants inside the sort would cost far more than the sort itself.
    const int n = int(m_sira.size());
    QVector<double> sayiAnahtar;
    QVector<int> tumu(n);
    for (int i = 0; i < n; ++i)
        tumu[i] = i;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are captured with their result rows before m_sira is overwritten, so they
    // can be placed again afterwards.
    const QModelIndexList onceki = persistentIndexList();
    QVector<int> oncekiKaynak;
    for (const QModelIndex& i : onceki)
        oncekiKaynak << m_sira.at(i.row());
    // m_sira is set to the identity first, so hucreDegeri(i, ...) below reads result row i, and
    // the keys and ranks are indexed by result row.
    m_sira = tumu;
    if (sayisal) {
        sayiAnahtar.resize(n);
        for (int i = 0; i < n; ++i)
            sayiAnahtar[i] = sayi(hucreDegeri(i, column));
        // A stable sort keeps ties in result order. Descending swaps the operands instead of
        // reversing, so ties still keep that order. Keys {5, 3, 5} give 1,0,2 ascending and 0,2,1
        // descending.
        std::stable_sort(m_sira.begin(), m_sira.end(), [&](int a, int b) {
            return artan ? sayiAnahtar[a] < sayiAnahtar[b] : sayiAnahtar[b] < sayiAnahtar[a];
        });
    } else {
        // Ranks kept per column until the result changes: turning the order round or coming
        // back to a column costs no ranking again.
        auto derece = m_metinDerece.constFind(column);
        if (derece == m_metinDerece.constEnd()) {
            // A computed column, or the catalogue picture column, has no bound result column, so
            // it is ranked by the texts hucreDegeri yields.
            const int alan = hesapliKolon(column) || (column == akResim && m_katalog) ? -1 : m_alan[size_t(column)];
            if (alan >= 0) {
                derece = m_metinDerece.insert(column, turkceDereceler(m_sonuc.rows(), alan));
            } else {
                QVector<QString> metinler(n);
                for (int i = 0; i < n; ++i)
                    metinler[i] = hucreDegeri(i, column).toString();
                derece = m_metinDerece.insert(column, turkceDereceler(QVector<QStringView>(metinler.cbegin(), metinler.cend())));
            }
        }
        // dereceSirasi turns the per-result-row ranks into a view order in the requested
        // direction.
        m_sira = dereceSirasi(*derece, artan);
    }
    QVector<int> yeniSatir(n);
    // Inverts the order into result row → new view row: m_sira {2,0,1} gives yeniSatir[2]=0,
    // [0]=1, [1]=2.
    for (int i = 0; i < n; ++i)
        yeniSatir[m_sira[i]] = i;
    QModelIndexList sonraki;
    for (int i = 0; i < onceki.size(); ++i)
        sonraki << index(yeniSatir[oncekiKaynak[i]], onceki[i].column());
    // Each persistent index keeps its column and follows its result row to that row's new
    // position.
    changePersistentIndexList(onceki, sonraki);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace kv
