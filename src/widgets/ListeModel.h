#pragma once

#include "db/SirketBaglanti.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <functional>

namespace kv {

// How a column's values are shown and exported.
enum class TBicim { Metin, Tamsayi, Ondalik, Tarih, TarihSaat };

// One column of a list grid: the result column it shows and how.
struct TListeKolonu
{
    QString alan;   // result column (found without regard to case)
    QString baslik; // caption
    TBicim bicim = TBicim::Metin;
    int ondalik = 2;      // decimals of TBicim::Ondalik
    int genislik = 100;   // default width in pixels
    bool gorunur = true;
};

// A procedure or statement result shown through column descriptors. Values are formatted in
// the Turkish locale; the raw value stays available for sorting and export. Sorting runs
// inside the model; a text column's ranks are kept until the result changes.
class TListeModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int HamDegerRol = Qt::UserRole + 1; // data(): the value as read
    static constexpr int BicimRol = Qt::UserRole + 2;    // headerData(): TBicim as int
    static constexpr int OndalikRol = Qt::UserRole + 3;  // headerData(): decimals

    explicit TListeModel(QList<TListeKolonu> kolonlar, QObject* parent = nullptr);

    void setSonuc(TSonuc sonuc);
    void temizle();
    const TSonuc& sonuc() const { return m_sonuc; }
    const QList<TListeKolonu>& kolonlar() const { return m_kolonlar; }
    // Descriptors whose column the last result did not have.
    QStringList eksikAlanlar() const;

    // Values of the row as the result holds them (a sorted model maps its rows).
    QVariant deger(int satir, const QString& alan) const;
    QString metin(int satir, const QString& alan) const;
    double toplam(const QString& alan) const;

    static QString bicimle(const QVariant& v, TBicim bicim, int ondalik);

    // Shows a column as a mark (a stock-state or picture icon) made from its raw value; the
    // value stays the hint and is what sorting and export use.
    void setIsaret(int kolon, std::function<QVariant(const QVariant& ham)> isaret);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QVariant ham(int satir, int kolon) const;

    QList<TListeKolonu> m_kolonlar;
    TSonuc m_sonuc;
    QVector<int> m_sonucKolonu; // descriptor -> result column, -1 when missing
    QVector<int> m_sira;        // shown row -> result row
    QHash<int, std::function<QVariant(const QVariant&)>> m_isaretler;
    QHash<int, QVector<int>> m_metinDerece; // result column -> rank of each row
};

} // namespace kv
