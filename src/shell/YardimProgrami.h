#pragma once

#include <QString>

namespace kv {

// Starts the outside help program by its full path in the program folder (never through the
// search path). A missing program is told to the user; false when it did not start.
bool YardimProgramiCalistir(const QString& programKlasoru,
                            const QString& dosyaAdi = QStringLiteral("DODYardim.exe"));

} // namespace kv
