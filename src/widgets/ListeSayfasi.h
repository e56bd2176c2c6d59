#pragma once

#include "widgets/ListeModel.h"

#include <QWidget>

class QLabel;
class QMenu;
class QTableView;

namespace kv {

class TYerlesimDeposu;

// A list page: a grid over a procedure or statement result with column descriptors, sorting
// by header click, the user's column widths in the layout store, Enter or a double click to
// act on a row, the popup "Excel'e Aktar", and an optional footer of column totals. Typing on
// the grid moves to the next row whose sorted column starts with the typed text. Tab and
// Shift+Tab leave the grid; the arrows move inside it.
class TListeSayfasi : public QWidget
{
    Q_OBJECT
public:
    TListeSayfasi(const QString& gridAdi, QList<TListeKolonu> kolonlar, QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    TListeModel* model() const { return m_model; }
    QMenu* menu() const { return m_menu; }

    // New rows; the current row stays on the same row number when there is one.
    void yukle(TSonuc sonuc);
    void temizle();
    // Model row of the current index, -1 when none.
    int cariSatir() const;
    void setCariSatir(int satir);

    // Widths read from the store now (under "<gridAdi>/genislikler") and written by kaydet().
    void setYerlesim(TYerlesimDeposu* depo);
    void genislikleriKaydet() const;

    // Adds "Excel'e Aktar" to the popup; the file is offered under this name.
    void setExcelAktarim(const QString& varsayilanAd);

    // A footer line with the totals of these columns ("Toplam" captions from the descriptors).
    void setToplamAlanlari(const QStringList& alanlar);

signals:
    // Enter or a double click on a row.
    void satirSecildi(int satir);
    void cariSatirDegisti(int satir);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void toplamlariGoster();

    QString m_gridAdi;
    TListeModel* m_model;
    QTableView* m_grid;
    QMenu* m_menu;
    QLabel* m_toplamlar = nullptr;
    QStringList m_toplamAlanlari;
    TYerlesimDeposu* m_yerlesim = nullptr;
};

} // namespace kv
