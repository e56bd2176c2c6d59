#pragma once

#include <QCollator>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVector>

namespace kv {

// The order grids sort texts in: Turkish collation, case ignored, digit runs by their value.
QCollator turkceSiralayici();

// Ranks of texts in that order, one per text: texts the order finds equal share a rank and a
// smaller rank sorts first. Ranks are dense (0 .. distinct - 1).
QVector<int> turkceDereceler(const QVector<QStringView>& metinler);

// The same for a column of result rows, read in place; a value that is not a text counts as
// its text.
QVector<int> turkceDereceler(const QVector<QVector<QVariant>>& satirlar, int kolon);

// Indexes ordered by rank, ascending or descending; indexes of equal rank keep their order.
QVector<int> dereceSirasi(const QVector<int>& derece, bool artan);

} // namespace kv
