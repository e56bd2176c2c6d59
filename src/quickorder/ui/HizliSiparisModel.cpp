/*
 * Table model of the quick-order grid over a list of THizliSatir. data maps each TKolon to a field
 * of the line or of its matched product. setData accepts edits only to the code and the quantity,
 * and reclassifies the line with the installation's quantity limit. A new code also clears the
 * match and emits kodDegisti so the window matches the line again. ekle, sil and temizle wrap
 * every change of the list in the model's begin/end calls. Callers that change lines through
 * satirlar() must call degisti so the view and the row headers redraw.
 */
#include "quickorder/ui/HizliSiparisModel.h"

#include "core/DuzMetin.h"
#include "core/TurkceSayi.h"

#include <QBrush>
#include <QColor>

namespace kv {

QVariant THizliSiparisModel::data(const QModelIndex& i, int role) const
{
    // The row is checked against the list, so an index left over from a removed row gives an empty
    // value.
    if (!i.isValid() || i.row() >= m_satirlar.size())
        return {};
    const THizliSatir& s = m_satirlar.at(i.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (i.column()) {
        case Kod: return s.kod;
        case Miktar: return s.miktarMetni;
        case StokKodu: return s.urun ? s.urun->stokKodu : QString();
        case StokAdi: return s.urun ? s.urun->stokAdi : QString();
        // The price is shown only when the line has a product and that product has a price, with
        // two decimals.
        case NetFiyat: return s.urun && s.urun->fiyatVar ? sayiMetni(s.urun->netFiat, 2) : QString();
        case StokDurum: return s.urun ? s.urun->stokDurum : QString();
        case Sonuc: return hizliSonucAdi(s.sonuc);
        case Aciklama: return s.aciklama;
        }
    }
    if (role == Qt::TextAlignmentRole && (i.column() == Miktar || i.column() == NetFiyat))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // Only the result column is tinted. A waiting line has no tint, and the results the window
    // offers a fix for share one tint.
    if (role == Qt::BackgroundRole && i.column() == Sonuc) {
        switch (s.sonuc) {
        case THizliSonuc::Bekliyor: return {};
        case THizliSonuc::Hazir: return QBrush(QColor(0xd8, 0xf0, 0xd0));
        case THizliSonuc::Eklendi: return QBrush(QColor(0xd0, 0xe4, 0xf8));
        case THizliSonuc::KatDegil:
        case THizliSonuc::MiktarFazla:
        case THizliSonuc::BirdenFazla:
        case THizliSonuc::Stoksuz:
        case THizliSonuc::ListeDisi: return QBrush(QColor(0xfc, 0xee, 0xc8));
        // Any other result falls here.
        default: return QBrush(QColor(0xf8, 0xd4, 0xd0));
        }
    }
    if (role == Qt::ToolTipRole)
        return s.aciklama.isEmpty() ? QVariant() : QVariant(duzMetinIpucu(s.aciklama));
    return {};
}

QVariant THizliSiparisModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Vertical)
        return section < m_satirlar.size() ? QVariant(m_satirlar.at(section).kaynakSatir) : QVariant();
    // The titles are marked for translation and translated when returned. Their order must follow
    // TKolon.
    static const char* basliklar[] = {QT_TR_NOOP("Kod"),      QT_TR_NOOP("Miktar"), QT_TR_NOOP("Stok Kodu"),
                                      QT_TR_NOOP("Ürün Adı"), QT_TR_NOOP("Net Fiyat"), QT_TR_NOOP("Stok Durumu"),
                                      QT_TR_NOOP("Sonuç"),    QT_TR_NOOP("Açıklama")};
    return section >= 0 && section < KolonSayisi ? tr(basliklar[section]) : QVariant();
}

Qt::ItemFlags THizliSiparisModel::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    // Only the code and the quantity are editable, and a line already put into the basket
    // (Eklendi) is frozen.
    if (i.isValid() && (i.column() == Kod || i.column() == Miktar) &&
        m_satirlar.at(i.row()).sonuc != THizliSonuc::Eklendi)
        f |= Qt::ItemIsEditable;
    return f;
}

bool THizliSiparisModel::setData(const QModelIndex& i, const QVariant& v, int role)
{
    // The flags are checked again here, so an edit that does not come from the view is refused by
    // the same rules.
    if (role != Qt::EditRole || !i.isValid() || !(flags(i) & Qt::ItemIsEditable))
        return false;
    THizliSatir& s = m_satirlar[i.row()];
    const QString t = v.toString();
    if (i.column() == Kod) {
        // A code that is equal once trimmed counts as no change: " AB12 " over "AB12" returns
        // false and starts no new match.
        if (t.trimmed() == s.kod)
            return false;
        s.kod = t.trimmed();
        // With eslesti false and no product or candidates, the line waits for matching; kodDegisti
        // lets the window start it.
        s.eslesti = false;
        s.adaylar.clear();
        s.urun.reset();
        hizliSiniflandir(s, m_enFazlaMiktar);
        degisti(i.row(), i.row());
        emit kodDegisti(i.row());
        return true;
    }
    // The quantity is kept as typed; the result says when it cannot be read.
    s.miktarMetni = t;
    // A quantity edit needs no new match; only the result is worked out again against the limit.
    hizliSiniflandir(s, m_enFazlaMiktar);
    degisti(i.row(), i.row());
    return true;
}

void THizliSiparisModel::ekle(const QList<THizliSatir>& yeni)
{
    if (yeni.isEmpty())
        return;
    // New rows go at the end: with 3 rows and 2 new ones, rows 3 to 4 are announced.
    beginInsertRows({}, int(m_satirlar.size()), int(m_satirlar.size() + yeni.size()) - 1);
    m_satirlar += yeni;
    endInsertRows();
}

void THizliSiparisModel::sil(int r)
{
    if (r < 0 || r >= m_satirlar.size())
        return;
    beginRemoveRows({}, r, r);
    m_satirlar.removeAt(r);
    endRemoveRows();
}

void THizliSiparisModel::temizle()
{
    // The list is emptied as a reset rather than as row removals.
    beginResetModel();
    m_satirlar.clear();
    endResetModel();
}

void THizliSiparisModel::degisti(int bas, int son)
{
    // A reversed range or an empty list emits nothing; for example degisti(0, -1) on an empty
    // grid.
    if (bas > son || m_satirlar.isEmpty())
        return;
    emit dataChanged(index(bas, 0), index(son, KolonSayisi - 1));
    // Row headers are refreshed too, because they read kaynakSatir.
    emit headerDataChanged(Qt::Vertical, bas, son);
}

} // namespace kv
