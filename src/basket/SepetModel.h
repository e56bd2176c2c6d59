#pragma once

#include "db/SirketBaglanti.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QMap>
#include <functional>

namespace kv {

// The colour of a stock-state code ("1VAR" ... "5YOK") as the basket shows it; grey for others.
QColor stokDurumRengi(const QString& kod);

// The basket grid's rows (the result of ap_Sepet). The approval box is the only editable
// cell; a change is kept as a pending edit until the page posts it (on leaving the row, at
// the start of a send, before a reload).
class TSepetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Kolon
    {
        QString alan;
        QString baslik;
        int ondalik = -1; // -1: not a number shown with fixed decimals
        bool tarih = false;
    };

    explicit TSepetModel(QObject* parent = nullptr);

    // Captions of the six discount columns (IskKolon1 ... IskKolon6).
    void setIskontoBasliklari(const QStringList& basliklar);
    void setSonuc(const TSonuc& sonuc);
    const TSonuc& sonuc() const { return m_sonuc; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    int kolon(const QString& alan) const; // -1 when not shown
    int iskontoKolonu(int sira) const;    // the column of discount 0..5 (ORAN1 ... KMP_ORANI)
    qint64 anahtar(int row) const;        // INCKEYNO of the row
    int satirBul(qint64 anahtar) const;   // -1 when gone
    bool onayli(int row) const;

    struct BekleyenOnay
    {
        qint64 inckeyno;
        bool onay;
    };
    // Writes the pending approval edits one by one; each stays pending until its write
    // returned, so a failing write loses no tick (the error propagates).
    void bekleyenleriYaz(const std::function<void(const BekleyenOnay&)>& yaz);
    bool bekleyenVar() const { return !m_bekleyen.isEmpty(); }

    // Footer: the sums of tutar, iskonto_yapilmis_tutar and kdv_tutar.
    double toplam(const QString& alan) const;

private:
    QList<Kolon> m_kolonlar;
    TSonuc m_sonuc;
    QHash<int, bool> m_onayDegisen; // row -> shown approval while not yet reloaded
    QMap<qint64, bool> m_bekleyen; // key -> approval not yet written
};

} // namespace kv
