#pragma once

#include <QByteArray>
#include <QString>

namespace kv {

// The bytes of a built-in resource ":/resources/<tur>/<ad>.*", e.g. ("ses_wav", "wave").
// Raises TKervanHata when it is missing or empty.
QByteArray GetResourceAsPointer(const QString& ad, const QString& tur);

} // namespace kv
