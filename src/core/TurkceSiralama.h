#pragma once

#include <QCollator>
#include <QList>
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

// The text of a value for turkceDereceler without copying it: a view of the text the value
// holds (the value must outlive the view), or of its conversion kept in `donusen`.
QStringView siralamaMetni(const QVariant& deger, QList<QString>& donusen);

// Indexes ordered by rank, ascending or descending; indexes of equal rank keep their order.
QVector<int> dereceSirasi(const QVector<int>& derece, bool artan);

} // namespace kv
