/*
 * Registers af_IskontoKisiti, a one-argument SQL function that reads iskonto_kisit from
 * tb_stoksabit for the given stok_kodu on the calling connection. It prepares and finalizes its
 * lookup on every call. A missing row or a NULL argument gives 0, and an engine failure gives an
 * SQL error.
 */
#include "db/sqlite/IskontoKisiti.h"

#include <sqlite3.h>

namespace kv {

namespace {

void iskontoKisiti(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    sqlite3* db = sqlite3_context_db_handle(ctx);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT iskonto_kisit FROM tb_stoksabit WHERE stok_kodu = ?1", -1, &st, nullptr) !=
        SQLITE_OK) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    sqlite3_bind_value(st, 1, argv[0]);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        sqlite3_result_int(ctx, sqlite3_column_int(st, 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_int(ctx, 0);
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    // Reached on every path past a successful prepare, after the result has been set on the
    // context.
    sqlite3_finalize(st);
}

} // namespace

void registerIskontoKisiti(sqlite3* db)
{
    sqlite3_create_function_v2(db, "af_IskontoKisiti", 1, SQLITE_UTF8, nullptr, iskontoKisiti, nullptr, nullptr,
                               nullptr);
}

} // namespace kv
