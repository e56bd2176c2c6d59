#pragma once

#include "core/Servisler.h"

#include <QList>
#include <QString>
#include <functional>

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace kv {

// Writes rows of a model to an .xlsx workbook (constant-memory mode, so big grids stay small
// in memory): the given columns in that order with their captions, numbers as numbers with the
// column's format, dates as dates, every other value as a literal string (never a formula).
// ilerleme(yazilan, toplam) may stop the export by answering false. False and a reason on
// failure or cancel; a cancelled or failed export leaves no file behind.
bool SaveToExcel(const QAbstractItemModel& model, const QList<int>& kolonlar, const QString& dosya,
                 const std::function<bool(int, int)>& ilerleme = {}, QString* hata = nullptr);

// The file name for an export: "Excel (*.xlsx)", ".xlsx" added when the user typed no
// extension, and the overwrite question of the dialog. Empty when cancelled.
QString excelDosyasiSor(QWidget* ust, const QString& varsayilanAd);

// "Excel'e Aktar" of a grid: the visible columns in their shown order, with a progress window
// that can cancel; the user is told how it ended.
void gridiExceleAktar(QTableView* grid, const QString& varsayilanAd);
// The grid's visible columns in their shown order.
QList<int> gorunurKolonlar(const QTableView* grid);

// The export for features that hold a model but no grid.
class TExcelAktarimServisi : public IGridAktarimServisi
{
public:
    explicit TExcelAktarimServisi(QWidget* ust) : m_ust(ust) {}
    void excelAktar(const QAbstractItemModel& model, const QString& varsayilanAd, const QList<int>& kolonlar = {}) override;

private:
    QWidget* m_ust;
};

} // namespace kv
