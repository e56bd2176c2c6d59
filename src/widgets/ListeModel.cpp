/*
 * Table model over a TSonuc result, shown through a list of column descriptors. setSonuc maps each
 * descriptor to a result column once and resets the row order. data and headerData read through
 * that mapping and through m_sira, which maps shown rows to result rows, so sorting never reorders
 * the result itself. DisplayRole gives text from bicimle, while EditRole and HamDegerRol give the
 * raw value used for sorting and export. setIsaret replaces a column's text with an icon.
 */
#include "widgets/ListeModel.h"

#include "core/DuzMetin.h"
#include "core/TurkceSayi.h"
#include "core/TurkceSiralama.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <numeric>

namespace kv {

TListeModel::TListeModel(QList<TListeKolonu> kolonlar, QObject* parent)
    : QAbstractTableModel(parent), m_kolonlar(std::move(kolonlar))
{
    // Every descriptor counts as missing until a result is set.
    m_sonucKolonu.fill(-1, m_kolonlar.size());
}

void TListeModel::setSonuc(TSonuc sonuc)
{
    beginResetModel();
    m_sonuc = std::move(sonuc);
    // Cached text ranks belong to the old rows, so they are dropped along with them.
    m_metinDerece.clear();
    for (int i = 0; i < m_kolonlar.size(); ++i)
        m_sonucKolonu[i] = m_sonuc.columnIndex(m_kolonlar.at(i).alan);
    m_sira.resize(m_sonuc.rowCount());
    // Rows start in the order the result holds them: shown row i is result row i.
    std::iota(m_sira.begin(), m_sira.end(), 0);
    endResetModel();
}

// Keeps the current column names with no rows, so the descriptor mapping stays the same and the
// grid goes empty.
void TListeModel::temizle() { setSonuc(TSonuc(m_sonuc.columns(), {})); }

QStringList TListeModel::eksikAlanlar() const
{
    QStringList out;
    for (int i = 0; i < m_kolonlar.size(); ++i)
        if (m_sonucKolonu.at(i) < 0)
            out << m_kolonlar.at(i).alan;
    return out;
}

QVariant TListeModel::deger(int satir, const QString& alan) const
{
    // The field is looked up by name on each call, not through the descriptors, so any result
    // column can be read, not only the shown ones.
    const int k = m_sonuc.columnIndex(alan);
    if (satir < 0 || satir >= m_sira.size() || k < 0)
        return {};
    return m_sonuc.rowValues(m_sira.at(satir)).at(k);
}

QString TListeModel::metin(int satir, const QString& alan) const
{
    const QVariant v = deger(satir, alan);
    return v.isNull() ? QString() : v.toString();
}

double TListeModel::toplam(const QString& alan) const
{
    const int k = m_sonuc.columnIndex(alan);
    if (k < 0)
        return 0;
    double t = 0;
    for (const auto& r : m_sonuc.rows())
        t += r.at(k).toDouble();
    return t;
}

QString TListeModel::bicimle(const QVariant& v, TBicim bicim, int ondalik)
{
    if (v.isNull())
        return {};
    switch (bicim) {
    case TBicim::Tamsayi:
        return sayiMetni(v.toDouble(), 0);
    case TBicim::Ondalik:
        return sayiMetni(v.toDouble(), ondalik);
    case TBicim::Tarih:
    case TBicim::TarihSaat: {
        // Values that are not a QDateTime, a QDate included, go through a one-cell TSonuc's
        // dateTime reading. If that gives nothing valid, the value's plain text is shown instead.
        const QDateTime dt = v.typeId() == QMetaType::QDateTime ? v.toDateTime()
                                                                : TSonuc({QStringLiteral("x")}, {{v}}).dateTime(0, QStringLiteral("x"));
        if (!dt.isValid())
            return v.toString();
        return bicim == TBicim::Tarih ? dt.date().toString(QStringLiteral("dd.MM.yyyy"))
                                      : dt.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    }
    case TBicim::Metin:
        break;
    }
    return v.toString();
}

QVariant TListeModel::ham(int satir, int kolon) const
{
    // value(kolon, -1) turns an out-of-range column into the same case as a missing column.
    const int k = m_sonucKolonu.value(kolon, -1);
    if (k < 0 || satir < 0 || satir >= m_sira.size())
        return {};
    return m_sonuc.rowValues(m_sira.at(satir)).at(k);
}

void TListeModel::setIsaret(int kolon, std::function<QVariant(const QVariant&)> isaret)
{
    m_isaretler.insert(kolon, std::move(isaret));
    // Views are told the column changed so they repaint it with the mark. An empty model has no
    // range to report.
    if (rowCount() > 0)
        emit dataChanged(index(0, kolon), index(rowCount() - 1, kolon));
}

int TListeModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_sira.size()); }

int TListeModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_kolonlar.size()); }

QVariant TListeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const TListeKolonu& k = m_kolonlar.at(index.column());
    const auto isaret = m_isaretler.constFind(index.column());
    // A marked column shows the icon instead of text and moves the formatted text to the tooltip.
    // Every other role goes on to the switch below.
    if (isaret != m_isaretler.cend()) {
        if (role == Qt::DecorationRole)
            return (*isaret)(ham(index.row(), index.column()));
        if (role == Qt::DisplayRole)
            return {};
        if (role == Qt::ToolTipRole)
            return duzMetinIpucu(bicimle(ham(index.row(), index.column()), k.bicim, k.ondalik));
    }
    switch (role) {
    case Qt::DisplayRole:
        return bicimle(ham(index.row(), index.column()), k.bicim, k.ondalik);
    case HamDegerRol:
    case Qt::EditRole:
        return ham(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // Number columns are right aligned; other columns keep the view's default alignment.
        if (k.bicim == TBicim::Tamsayi || k.bicim == TBicim::Ondalik)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant TListeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_kolonlar.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const TListeKolonu& k = m_kolonlar.at(section);
    switch (role) {
    case Qt::DisplayRole:
        return k.baslik;
    case BicimRol:
        return int(k.bicim);
    case OndalikRol:
        return k.ondalik;
    default:
        return {};
    }
}

void TListeModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_kolonlar.size())
        return;
    // A descriptor whose column the result lacks cannot be sorted, so the call does nothing.
    const int k = m_sonucKolonu.at(column);
    if (k < 0)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The persistent indexes and the old order are saved before m_sira changes, because both are
    // needed to move the indexes afterwards.
    const QModelIndexList eski = persistentIndexList();
    QVector<int> eskiSira = m_sira;
    // Resetting to result order first lets the stable sort keep ties in the order the server gave.
    std::iota(m_sira.begin(), m_sira.end(), 0);
    const auto& rows = m_sonuc.rows();
    const TBicim bicim = m_kolonlar.at(column).bicim;
    if (bicim == TBicim::Metin) {
        // Ranks kept per column until the result changes.
        auto derece = m_metinDerece.constFind(k);
        if (derece == m_metinDerece.constEnd())
            derece = m_metinDerece.insert(k, turkceDereceler(rows, k));
        m_sira = dereceSirasi(*derece, order == Qt::AscendingOrder);
    } else {
        const bool tarih = bicim == TBicim::Tarih || bicim == TBicim::TarihSaat;
        std::vector<double> anahtar;
        anahtar.reserve(rows.size());
        for (const auto& r : rows)
            anahtar.push_back(tarih ? double(TSonuc({QStringLiteral("x")}, {{r.at(k)}}).dateTime(0, QStringLiteral("x")).toMSecsSinceEpoch())
                                    : r.at(k).toDouble());
        std::stable_sort(m_sira.begin(), m_sira.end(), [&](int a, int b) {
            return order == Qt::AscendingOrder ? anahtar[a] < anahtar[b] : anahtar[a] > anahtar[b];
        });
    }
    // Persistent indexes follow their rows.
    QVector<int> yeniYer(m_sira.size());
    // yeniYer inverts m_sira, mapping each result row to its new shown row. For example, with old
    // m_sira [2,0,1] and new [0,1,2], an index on shown row 0 was result row 2; yeniYer[2] is 2,
    // so the index moves to row 2.
    for (int i = 0; i < m_sira.size(); ++i)
        yeniYer[m_sira.at(i)] = i;
    QModelIndexList yeni;
    for (const QModelIndex& i : eski)
        yeni << index(yeniYer.at(eskiSira.at(i.row())), i.column());
    changePersistentIndexList(eski, yeni);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace kv
