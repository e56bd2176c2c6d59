#pragma once

#include <QIcon>
#include <QString>

namespace kv {

// The stock-state marks of the search grid ("1VAR" ... "5YOK"), and the picture mark.
QIcon stokDurumSimgesi(const QString& kod);
QIcon resimVarSimgesi();

} // namespace kv
