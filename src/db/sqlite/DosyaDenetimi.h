#pragma once

#include <QString>

namespace kv {

// Checks an embedded database file before the terminal opens it for work: it must be there,
// hold data, open as a database, pass the engine's quick check and be a company database, not
// another program's. The file is only read (never its journal replayed, nothing created beside
// it). A failure raises TVeritabaniHata with a Turkish text naming the file and what to do.
void GomuluDosyaDenetle(const QString& dosya);

} // namespace kv
