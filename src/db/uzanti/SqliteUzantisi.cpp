// The embedded engine's functions and collation as a loadable SQLite extension, so that a
// connection the terminal does not open itself (an ODBC driver's, the sqlite3 shell's) can run
// the company file's views, triggers and procedure bodies:
//   sqlite3 kervan.db -cmd '.load ./libkervansqlite'
#include "db/sqlite/SqliteFonksiyonlari.h"

#include <QtGlobal>
// The module calls the library it is linked to directly; SQLITE_CORE keeps sqlite3ext.h from
// turning those calls into calls through the host's table.
#define SQLITE_CORE 1
#include <sqlite3ext.h>

extern "C" Q_DECL_EXPORT int sqlite3_kervansqlite_init(sqlite3* db, char** hata, const sqlite3_api_routines* api)
{
    // The functions are registered through the SQLite library this module is linked to; a host
    // with its own copy of SQLite would get them on a connection of the other copy.
    if (!api || api->create_function_v2 != &sqlite3_create_function_v2) {
        if (hata && api)
            *hata = api->mprintf("%s", "kervansqlite: the host uses another copy of the SQLite library");
        return SQLITE_ERROR;
    }
    kv::registerSqliteFonksiyonlari(db);
    return SQLITE_OK;
}
