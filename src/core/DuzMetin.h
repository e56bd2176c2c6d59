#pragma once

#include <QString>

namespace kv {

// A text from the database or a file as a tooltip that shows it exactly: Qt takes a tooltip
// that looks like HTML for rich text, so "<b>" or an image tag in a product name would be
// drawn. A text without "<" is returned as it is; empty stays empty (no tooltip).
QString duzMetinIpucu(const QString& metin);

} // namespace kv
