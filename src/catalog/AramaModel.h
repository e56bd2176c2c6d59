#pragma once

#include "catalog/AramaKolonlari.h"
#include "catalog/FiyatHesabi.h"
#include "core/TurkceSayi.h"
#include "db/SirketBaglanti.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QVector>
#include <array>

namespace kv {

// The search result as the grid shows it: columns bound to the result by name (without regard to
// case), the customer's price columns computed once per result, row colours, hints and sorting
// done here so that the view never has to measure or reorder rows itself.
class TAramaModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct TRenkler
    {
        QColor ilk{Qt::white};
        QColor sonraki{QColor(0xFF, 0xFF, 0xB9)};
        QColor kampanya{QColor(0xA6, 0xCA, 0xF0)};
        QColor maliyet{QColor(0xD4, 0xD2, 0xDC)};
    };
    // Windows colour number (0x00BBGGRR) as a colour.
    static QColor windowsRengi(int bgr);

    explicit TAramaModel(QObject* parent = nullptr);

    void setRenkler(const TRenkler& r);
    void setBaslik(int kolon, const QString& baslik);
    void setKatalogGorunumu(bool katalog); // picture column bound to STOK_IMG instead of IMG
    bool katalogGorunumu() const { return m_katalog; }

    void setSonuc(TSonuc sonuc, double satisCarpan);
    void temizle();
    const TSonuc& sonuc() const { return m_sonuc; }

    // Value of a result column (computed columns included) for a row as the grid shows it.
    QVariant deger(int satir, const QString& alan) const;
    QVariant hucreDegeri(int satir, int kolon) const; // raw value behind a cell
    QString stokKodu(int satir) const;
    const TFiyatSonucu& fiyat(int satir) const { return m_fiyat.at(m_sira.at(satir)); }
    static int kolonBul(const QString& ad); // column by its grdAramaView... name, -1 when none

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    QVariant hesapliDeger(int kaynak, int kolon) const;
    QVariant arkaPlan(int satir, int kolon) const;
    QImage resim(int kaynak) const;

    TSonuc m_sonuc;
    QVector<TFiyatSonucu> m_fiyat;
    QVector<int> m_sira;                    // view row -> result row
    std::array<int, akKolonSayisi> m_alan;  // grid column -> result column (-1 unbound/computed)
    int m_stokImg = -1, m_kampanyaAlan = -1, m_grupKodu = -1;
    std::array<QString, akKolonSayisi> m_baslik;
    TRenkler m_renk;
    bool m_katalog = false;
    mutable QHash<int, QImage> m_resimler;
    QHash<int, QVector<int>> m_metinDerece; // text column -> rank of each result row
};

} // namespace kv
