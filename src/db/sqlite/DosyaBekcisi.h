#pragma once

#include <QtGlobal>

struct sqlite3;

namespace kv {

// Guards an open embedded connection against losing its files: on POSIX systems a process loses
// all its locks on a file when any of its descriptors of that file is closed, and another
// process that then finds no lock takes itself for the last user and deletes the WAL that
// this connection still writes into. Before and after a write the connection asks whether
// its database, WAL and shared-memory files are still the ones at their paths and whether the
// process still holds its lock on the shared memory.
class TDosyaBekcisi
{
public:
    // Hooks the connection's commits (keeping the engine's automatic checkpoint) and learns
    // whether this system shows the process's locks; call right after the connection opened.
    static void kur(sqlite3* h);
    // Raises TDosyaDegisti when the database file has been removed or replaced; around a write
    // (yazim) also when its WAL or shared memory has been, or the lock has been lost. The
    // connection is then told not to checkpoint when it closes: its WAL may hold pages older
    // than the file at the path.
    static void denetle(sqlite3* h, bool yazim);
    // Grows with every commit into a WAL and every wait for another's lock in this process:
    // a statement that changed it must be followed by denetle before its work is reported.
    static quint64 yazimSayaci();
    // Counts a wait for another's lock (the connection's busy handler calls it).
    static void beklemeSayildi();
};

} // namespace kv
