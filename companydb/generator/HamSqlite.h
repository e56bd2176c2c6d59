/*
 * Thin wrappers over the embedded engine's C interface for bulk writes. TSqliteKomut prepares one
 * statement, takes values bound by position, and runs it row after row. hamCalistir runs a whole
 * SQL text in one call. Both turn a failing result code into TVeritabaniHata, which carries the
 * engine's message and the statement text.
 */
#pragma once

#include "core/KervanError.h"

#include <QByteArray>
#include <QString>
#include <sqlite3.h>

namespace kv::demo {

// A prepared statement on a raw handle of the embedded engine, for bulk inserts:
// bind by position (1-based), then adim() runs it and resets it for the next row.
class TSqliteKomut
{
public:
    TSqliteKomut(sqlite3* h, const char* sql) : m_h(h)
    {
        // A length of -1 makes the engine read sql up to its terminating NUL. A statement that
        // does not prepare throws here, so no object is left holding a failed prepare.
        if (sqlite3_prepare_v2(h, sql, -1, &m_st, nullptr) != SQLITE_OK)
            throw TVeritabaniHata(QString::fromUtf8(sqlite3_errmsg(h)), QString::fromUtf8(sql));
    }
    ~TSqliteKomut() { sqlite3_finalize(m_st); }
    TSqliteKomut(const TSqliteKomut&) = delete;
    TSqliteKomut& operator=(const TSqliteKomut&) = delete;

    TSqliteKomut& bag(int i, const QString& v)
    {
        const QByteArray b = v.toUtf8();
        // SQLITE_TRANSIENT makes the engine copy the bytes. That copy is needed because b is
        // destroyed when bag returns.
        sqlite3_bind_text(m_st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return *this;
    }
    TSqliteKomut& bag(int i, const char* v)
    {
        sqlite3_bind_text(m_st, i, v, -1, SQLITE_TRANSIENT);
        return *this;
    }
    TSqliteKomut& bag(int i, int v)
    {
        sqlite3_bind_int(m_st, i, v);
        return *this;
    }
    TSqliteKomut& bag(int i, qint64 v)
    {
        sqlite3_bind_int64(m_st, i, v);
        return *this;
    }
    TSqliteKomut& bag(int i, double v)
    {
        sqlite3_bind_double(m_st, i, v);
        return *this;
    }
    TSqliteKomut& bagBlob(int i, const QByteArray& v)
    {
        sqlite3_bind_blob(m_st, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    TSqliteKomut& bagNull(int i)
    {
        sqlite3_bind_null(m_st, i);
        return *this;
    }

    void adim()
    {
        const int rc = sqlite3_step(m_st);
        // Reset and clear run before the result check. So even after a failed row the statement is
        // ready for new binds, and no value from this row carries into the next one.
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            throw TVeritabaniHata(QString::fromUtf8(sqlite3_errmsg(m_h)), QString::fromUtf8(sqlite3_sql(m_st)));
    }

private:
    sqlite3* m_h;
    sqlite3_stmt* m_st = nullptr;
};

inline void hamCalistir(sqlite3* h, const char* sql)
{
    char* err = nullptr;
    if (sqlite3_exec(h, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        // err can be null, and then the connection's last message is used instead. The text is
        // copied before sqlite3_free releases err.
        const QString text = err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_free(err);
        throw TVeritabaniHata(text, QString::fromUtf8(sql));
    }
}

} // namespace kv::demo
