#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace kv {

// The small round marks of the product grids: the stock states "1VAR" ... "5YOK" in the
// colours of the search grid, and the mark of a product with pictures. A code without a mark
// gives a null image.
const QImage& stokDurumIsareti(const QString& kod);
const QImage& resimVarIsareti();
// A 12×12 round mark of the colour, drawn for the grids' other flags.
QImage yuvarlakIsaret(const QColor& renk);

} // namespace kv
