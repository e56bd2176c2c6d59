#pragma once

#include "catalog/AramaModel.h"
#include "core/Servisler.h"

#include <QTableView>

namespace kv {

// The search result as a list another window steps through: moving its current row moves the
// grid's focused row.
class TAramaUrunListesi : public IUrunListesi
{
public:
    TAramaUrunListesi(QTableView* grid, TAramaModel* model) : m_grid(grid), m_model(model) {}
    int satirSayisi() const override { return m_model->rowCount(); }
    int cariSatir() const override { return m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1; }
    void setCariSatir(int satir) override
    {
        const int kolon = m_grid->currentIndex().isValid() ? m_grid->currentIndex().column() : akStokKodu;
        m_grid->setCurrentIndex(m_model->index(satir, kolon));
    }
    QString stokKodu(int satir) const override { return m_model->stokKodu(satir); }
    QString stokAdi(int satir) const override { return m_model->deger(satir, QStringLiteral("stok_adi")).toString(); }

private:
    QTableView* m_grid;
    TAramaModel* m_model;
};

} // namespace kv
