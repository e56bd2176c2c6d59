#pragma once

#include <QString>

namespace kv {

// The embedded database's files belong to its engine alone. On POSIX systems a process loses
// every lock it holds on a file when it closes any descriptor of that file, so no other code
// of the terminal may open them: the engine names its files here, and dialogs, readers and
// writers ask before they touch a path.

// Adds the database file; its journal, WAL and shared-memory files are covered with it.
void korunanDosyaEkle(const QString& veritabaniDosyasi);
// Is the path one of those files (through a link or another spelling of the path too)? Only
// looks the path up; never opens it.
bool korunanDosyaMi(const QString& yol);
// The message that refuses such a path, naming it.
QString korunanDosyaMesaji(const QString& yol);

} // namespace kv
