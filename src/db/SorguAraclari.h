#pragma once

#include "core/KervanError.h"

#include <QStringList>
#include <functional>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

namespace kv {

class TSonuc;

// ODBC: does a failure mean the link to the server is gone? SQLSTATE class 08, or one of the
// dead-connection texts of the driver (FreeTDS gives some of them without a class-08 state).
bool odbcBaglantiKoptu(const QStringList& sqlDurumlari, const QString& metin);
// Embedded engine: does an SQLite result code (primary or extended) mean the file has gone,
// cannot be opened or is not a database?
bool sqliteBaglantiKoptu(int sonucKodu);
// The error of an embedded-engine call made without the driver (result code and its text),
// raised as veritabaniHatasi raises the driver's.
[[noreturn]] void sqliteHatasi(int sonucKodu, const QString& metin, const QString& sql);

// Raise the error the database reported: TBaglantiKoptu for a broken link, TVeritabaniMesgul
// when the lock wait ran out, else TVeritabaniHata, with the database client's own text.
[[noreturn]] void veritabaniHatasi(const QSqlQuery& q, const QString& sql);
[[noreturn]] void veritabaniHatasi(const QSqlDatabase& db, const QSqlError& e, const QString& sql = {});

// A statement without parameters or rows; raises as above.
void calistirBasit(const QSqlDatabase& db, const QString& sql);
// Runs fn between the text that opens a transaction or savepoint and the texts that confirm
// it; when fn or the confirmation throws, the undo texts run and the error goes on.
void kapsamda(const QSqlDatabase& db, const QString& ac, const QStringList& onayla, const QStringList& geriAl,
              const std::function<void()>& fn);
// The same with the texts run by calistir (e.g. through statements kept prepared).
void kapsamda(const std::function<void(const QString&)>& calistir, const QString& ac, const QStringList& onayla,
              const QStringList& geriAl, const std::function<void()>& fn);
void mesgulGunlugu(const TVeritabaniMesgul& e);
// Runs fn; when the lock wait ran out, writes the cause to the error log and runs it once more.
// Only for work that changed nothing when it failed (a single statement, a transaction's start).
template <class F>
decltype(auto) mesgulseTekrarla(F&& fn)
{
    try {
        return fn();
    } catch (const TVeritabaniMesgul& e) {
        mesgulGunlugu(e);
    }
    return fn();
}

// Reads every row of an executed query.
TSonuc satirlariOku(QSqlQuery& q, const QString& sql);

} // namespace kv
