/*
 * Shows the ap_Sepet rows as a table. A fixed column list maps each result field to a caption, a
 * decimal count or date formatting, and a shown field that is missing from the result stays empty.
 * An approval tick is kept twice: by row in m_onayDegisen, which decides the shown box until
 * setSonuc, and by key in m_bekleyen, which bekleyenleriYaz drains through a writer the caller
 * supplies. Field lookups ignore case.
 */
#include "basket/SepetModel.h"

#include "core/TurkceSayi.h"

#include <QBrush>
#include <QColor>

namespace kv {

namespace {
// The six discount fields in display order; indexes 0..5 here are the ones setIskontoBasliklari
// and iskontoKolonu use.
const char* const kIskontoAlanlari[6] = {"ORAN1", "ORAN2", "ORAN3", "ORAN4", "ORAN5", "KMP_ORANI"};
} // namespace

// Codes are compared exactly, so a code that differs only in case falls to grey.
QColor stokDurumRengi(const QString& kod)
{
    if (kod == QLatin1String("1VAR"))
        return QColor(0x2e, 0x9e, 0x44);
    if (kod == QLatin1String("2KRT"))
        return QColor(0xe6, 0xa1, 0x17);
    if (kod == QLatin1String("3YOL"))
        return QColor(0x2f, 0x6f, 0xd0);
    if (kod == QLatin1String("4SU"))
        return QColor(0x8e, 0x44, 0xad);
    if (kod == QLatin1String("5YOK"))
        return QColor(0xd0, 0x2f, 0x2f);
    return QColor(Qt::gray); // an unknown code shows as itself, in grey
}

TSepetModel::TSepetModel(QObject* parent) : QAbstractTableModel(parent)
{
    // Each entry is field, caption, decimal count (-1 for none) and the date flag; kayit_zamani is
    // shown as a date only.
    m_kolonlar = {
        {QStringLiteral("sp_onay"), tr("Onay")},
        {QStringLiteral("stok_kodu"), tr("Stok Kodu")},
        {QStringLiteral("STOK_ADI"), tr("Ürün Adı")},
        {QStringLiteral("sp_not"), tr("Not")},
        {QStringLiteral("sepet_kayit"), tr("Sepete atan")},
        {QStringLiteral("kayit_zamani"), tr("Tarih"), -1, true},
        {QStringLiteral("marka"), tr("Tedarikçi")},
        {QStringLiteral("miktar"), tr("Miktar"), 0},
        {QStringLiteral("stok_durum"), tr("Stok Durumu")},
        {QStringLiteral("olcu_br1"), tr("Birim")},
        {QStringLiteral("Liste_fiat"), tr("Liste Fiyatı"), 2},
    };
    // The discount columns start captioned with their own field names and show two decimals until
    // setIskontoBasliklari replaces the captions.
    for (const char* a : kIskontoAlanlari)
        m_kolonlar.append({QLatin1String(a), QLatin1String(a), 2});
    m_kolonlar.append({QStringLiteral("cep_isk"), tr("CEP %"), 2});
    m_kolonlar.append({QStringLiteral("NETMALIYET"), tr("Net Fiyat"), 3});
    m_kolonlar.append({QStringLiteral("nettoplam"), tr("Net Toplam"), 2});
}

void TSepetModel::setIskontoBasliklari(const QStringList& basliklar)
{
    // At most six captions are used; an empty one, or a missing one when the list is shorter,
    // keeps the current caption.
    for (int i = 0; i < 6 && i < basliklar.size(); ++i) {
        const int k = kolon(QLatin1String(kIskontoAlanlari[i]));
        if (k >= 0 && !basliklar.at(i).isEmpty())
            m_kolonlar[k].baslik = basliklar.at(i);
    }
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void TSepetModel::setSonuc(const TSonuc& sonuc)
{
    // Both tick maps are cleared, so a tick not yet written is dropped by a reload.
    beginResetModel();
    m_sonuc = sonuc;
    m_onayDegisen.clear();
    m_bekleyen.clear();
    endResetModel();
}

int TSepetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_sonuc.rowCount(); }
int TSepetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_kolonlar.size()); }

int TSepetModel::kolon(const QString& alan) const
{
    // Returns the first case-insensitive match, so "Liste_fiat" finds a LISTE_FIAT result field.
    for (int i = 0; i < m_kolonlar.size(); ++i)
        if (m_kolonlar.at(i).alan.compare(alan, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TSepetModel::iskontoKolonu(int sira) const
{
    return sira >= 0 && sira < 6 ? kolon(QLatin1String(kIskontoAlanlari[sira])) : -1;
}

qint64 TSepetModel::anahtar(int row) const
{
    return m_sonuc.value(row, QStringLiteral("INCKEYNO")).toLongLong();
}

int TSepetModel::satirBul(qint64 key) const
{
    // Without an INCKEYNO column no key can match, so the scan is skipped.
    if (!m_sonuc.hasColumn(QStringLiteral("INCKEYNO")))
        return -1;
    for (int r = 0; r < m_sonuc.rowCount(); ++r)
        if (anahtar(r) == key)
            return r;
    return -1;
}

bool TSepetModel::onayli(int row) const
{
    // A local tick overrides the value read from the server until the next setSonuc.
    if (m_onayDegisen.contains(row))
        return m_onayDegisen.value(row);
    return m_sonuc.yesno(row, QStringLiteral("sp_onay"));
}

double TSepetModel::toplam(const QString& alan) const
{
    // A field missing from the result sums to 0, as does an empty result.
    if (!m_sonuc.hasColumn(alan))
        return 0;
    double t = 0;
    for (int r = 0; r < m_sonuc.rowCount(); ++r)
        t += m_sonuc.real(r, alan);
    return t;
}

QVariant TSepetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_sonuc.rowCount())
        return {};
    const Kolon& k = m_kolonlar.at(index.column());
    // A shown column whose field the result lacks is empty for every role.
    if (!m_sonuc.hasColumn(k.alan))
        return {};
    // The approval cell gives only its check state, never text.
    if (k.alan == QLatin1String("sp_onay")) {
        if (role == Qt::CheckStateRole)
            return onayli(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    const QVariant v = m_sonuc.value(index.row(), k.alan);
    if (role == Qt::DisplayRole) {
        if (k.tarih)
            return m_sonuc.dateTime(index.row(), k.alan).date().toString(QStringLiteral("dd.MM.yyyy"));
        if (k.ondalik >= 0) {
            // Numbers are formatted by sayiMetni with the column's decimal count, for example 2
            // for the list price and 3 for the net price.
            return sayiMetni(m_sonuc.real(index.row(), k.alan), k.ondalik);
        }
        return v.isNull() ? QString() : v.toString();
    }
    if (role == Qt::TextAlignmentRole && k.ondalik >= 0)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // Only the stock-state column gets a colour mark beside its code.
    if (role == Qt::DecorationRole && k.alan == QLatin1String("stok_durum"))
        return stokDurumRengi(v.toString());
    return {};
}

QVariant TSepetModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_kolonlar.size())
        return m_kolonlar.at(section).baslik;
    return QAbstractTableModel::headerData(section, o, role);
}

Qt::ItemFlags TSepetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && m_kolonlar.at(index.column()).alan == QLatin1String("sp_onay"))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool TSepetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only check-state edits of the approval column are taken; any other edit returns false.
    if (!index.isValid() || role != Qt::CheckStateRole ||
        m_kolonlar.at(index.column()).alan != QLatin1String("sp_onay"))
        return false;
    const bool onay = value.toInt() == Qt::Checked;
    // A second tick on the same row overwrites both entries, so only the last state is written.
    m_onayDegisen.insert(index.row(), onay);
    m_bekleyen.insert(anahtar(index.row()), onay);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void TSepetModel::bekleyenleriYaz(const std::function<void(const BekleyenOnay&)>& yaz)
{
    // QMap yields the smallest key first, so edits are written in key order.
    while (!m_bekleyen.isEmpty()) {
        const auto it = m_bekleyen.cbegin();
        const BekleyenOnay b{it.key(), it.value()};
        yaz(b);
        // A tick changed again inside yaz (an event loop) is kept for the next round.
        if (m_bekleyen.value(b.inckeyno, !b.onay) == b.onay)
            m_bekleyen.remove(b.inckeyno);
    }
}

} // namespace kv
