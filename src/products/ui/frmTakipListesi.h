#pragma once

#include "products/TakipListesi.h"

#include <QDialog>
#include <functional>

class QTableWidget;

namespace kv {

// "Takip Listesi Gelenler": the watched products available again. The user ticks "Onay" on the
// rows to move; "Sepete Ekle" moves them into the basket and off the watch list.
class TfrmTakipListesi : public QDialog
{
    Q_OBJECT
public:
    TfrmTakipListesi(TTakipListesi& takip, QList<TTakipGelen> gelenler, TTakipListesi::TSepeteEkle sepeteEkle,
                     QWidget* parent = nullptr);

    // Runs after lines were written into the basket (the basket page reloads).
    std::function<void()> sepetDegisti;

    const QList<TTakipGelen>& gelenler() const { return m_gelenler; }
    void onayDegistir(int satir);
    void sepeteEkle();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void doldur();

    TTakipListesi& m_takip;
    QList<TTakipGelen> m_gelenler;
    TTakipListesi::TSepeteEkle m_sepeteEkle;
    QTableWidget* m_grid;
};

} // namespace kv
