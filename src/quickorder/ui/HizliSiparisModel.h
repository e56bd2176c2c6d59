#pragma once

#include "quickorder/HizliSiparis.h"

#include <QAbstractTableModel>

namespace kv {

// The quick-order lines in the grid: the code and the quantity are typed in place, the rest
// is what the catalogue said.
class THizliSiparisModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum TKolon { Kod, Miktar, StokKodu, StokAdi, NetFiyat, StokDurum, Sonuc, Aciklama, KolonSayisi };
    // enFazlaMiktar: the installation's limit of one line's quantity.
    THizliSiparisModel(double enFazlaMiktar, QObject* parent) : QAbstractTableModel(parent), m_enFazlaMiktar(enFazlaMiktar) {}
    double enFazlaMiktar() const { return m_enFazlaMiktar; }

    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(m_satirlar.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : KolonSayisi; }
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& v, int role) override;

    QList<THizliSatir>& satirlar() { return m_satirlar; }
    const THizliSatir& satir(int r) const { return m_satirlar.at(r); }
    void ekle(const QList<THizliSatir>& yeni);
    void sil(int r);
    void temizle();
    // Tell the view that rows [bas, son] changed.
    void degisti(int bas, int son);

signals:
    // A code was typed: the line must be matched again.
    void kodDegisti(int satir);

private:
    QList<THizliSatir> m_satirlar;
    double m_enFazlaMiktar;
};

} // namespace kv
