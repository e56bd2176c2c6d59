/*
 * Turns database failures into the terminal's exception types and builds statement and transaction
 * helpers on top of them. Both veritabaniHatasi overloads go through at. It sends SQLite errors to
 * sqliteHatasi by result code, and it sorts ODBC errors by the SQLSTATEs still held on the
 * statement and connection handles together with the driver's text. kapsamda wraps a unit of work
 * in opening, confirming and undo texts, and it retries only the opening once when the lock is
 * busy. satirlariOku copies an executed query into a TSonuc.
 */
#include "db/SorguAraclari.h"

#include "db/SirketBaglanti.h"
#include "core/HataGunlugu.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <sqlext.h>
#include <sqlite3.h>

namespace kv {

namespace {

QString metinOf(const QSqlError& e) { return e.databaseText().isEmpty() ? e.text() : e.databaseText(); }

// The SQLSTATEs an ODBC handle still holds after the failed call (Qt reads only the texts).
QStringList odbcDurumlari(const QVariant& tutamak, SQLSMALLINT tur)
{
    // The handle is read raw only when its size matches SQLHANDLE and its type name is one an ODBC
    // handle carries; any other handle gives an empty list.
    if (!tutamak.isValid() || tutamak.metaType().sizeOf() != int(sizeof(SQLHANDLE)))
        return {};
    const QByteArray ad = tutamak.metaType().name();
    if (ad != "void*" && ad != "SQLHANDLE")
        return {};
    SQLHANDLE h = *static_cast<const SQLHANDLE*>(tutamak.constData());
    if (!h)
        return {};
    QStringList out;
    // Diagnostic records are numbered from 1, and the loop stops at the first record that is not
    // there, or after 16.
    for (SQLSMALLINT i = 1; i <= 16; ++i) {
        SQLCHAR durum[SQL_SQLSTATE_SIZE + 1] = {};
        SQLINTEGER yerel = 0;
        // The message buffer is two bytes because only the SQLSTATE is wanted; a truncated message
        // still returns a success code, so the loop goes on.
        SQLCHAR mesaj[2];
        SQLSMALLINT uzunluk = 0;
        const SQLRETURN r = SQLGetDiagRec(tur, h, i, durum, &yerel, mesaj, sizeof mesaj, &uzunluk);
        if (!SQL_SUCCEEDED(r))
            break;
        out << QString::fromLatin1(reinterpret_cast<const char*>(durum));
    }
    return out;
}

[[noreturn]] void at(const QSqlDriver* surucu, const QSqlResult* sonuc, const QSqlError& e, const QString& sql)
{
    const QString metin = metinOf(e);
    // sqliteHatasi never returns, so an SQLite error never reaches the ODBC checks below.
    if (surucu && surucu->dbmsType() == QSqlDriver::SQLite)
        sqliteHatasi(e.nativeErrorCode().toInt(), metin, sql);
    QStringList durumlar;
    if (sonuc)
        durumlar += odbcDurumlari(sonuc->handle(), SQL_HANDLE_STMT);
    if (surucu)
        durumlar += odbcDurumlari(surucu->handle(), SQL_HANDLE_DBC);
    if (odbcBaglantiKoptu(durumlar, metin))
        throw TBaglantiKoptu(metin, sql);
    throw TVeritabaniHata(metin, sql);
}

} // namespace

bool odbcBaglantiKoptu(const QStringList& sqlDurumlari, const QString& metin)
{
    // Any SQLSTATE of class 08 decides at once; the texts are checked only when no state does.
    for (const QString& d : sqlDurumlari)
        if (d.startsWith(QLatin1String("08")))
            return true;
    static const char* const metinler[] = {
        "Communication link failure",   "Write to the server failed",   "Read from the server failed",
        "Server closed connection",     "Unable to connect to data source", "Adaptive Server connection failed",
        "Adaptive Server is unavailable", "DBPROCESS is dead",          "Unexpected EOF from the server",
        "Connection reset by peer",     "Broken pipe",
    };
    for (const char* m : metinler)
        if (metin.contains(QLatin1String(m), Qt::CaseInsensitive))
            return true;
    return false;
}

void sqliteHatasi(int sonucKodu, const QString& metin, const QString& sql)
{
    // Extended result codes carry the primary code in the low byte: 517 & 0xff is 5, SQLITE_BUSY,
    // and 266 & 0xff is 10, SQLITE_IOERR.
    const int kod = sonucKodu & 0xff;
    if (kod == SQLITE_BUSY || kod == SQLITE_LOCKED)
        throw TVeritabaniMesgul(metin, sql);
    if (sqliteBaglantiKoptu(kod))
        throw TBaglantiKoptu(metin, sql);
    throw TVeritabaniHata(metin, sql);
}

bool sqliteBaglantiKoptu(int sonucKodu)
{
    switch (sonucKodu & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
        return true;
    default:
        return false;
    }
}

void veritabaniHatasi(const QSqlQuery& q, const QString& sql) { at(q.driver(), q.result(), q.lastError(), sql); }

void veritabaniHatasi(const QSqlDatabase& db, const QSqlError& e, const QString& sql)
{
    at(db.driver(), nullptr, e, sql);
}

void mesgulGunlugu(const TVeritabaniMesgul& e)
{
    hataGunlugunaYaz(QStringLiteral("%1 (tekrar deneniyor): %2").arg(e.motorMetni(), e.statement().left(200)),
                     QString::fromLatin1(e.className()));
}

void calistirBasit(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        veritabaniHatasi(q, sql);
}

void kapsamda(const QSqlDatabase& db, const QString& ac, const QStringList& onayla, const QStringList& geriAl,
              const std::function<void()>& fn)
{
    kapsamda([&](const QString& sql) { calistirBasit(db, sql); }, ac, onayla, geriAl, fn);
}

void kapsamda(const std::function<void(const QString&)>& calistir, const QString& ac, const QStringList& onayla,
              const QStringList& geriAl, const std::function<void()>& fn)
{
    // Nothing has run when the start of a transaction finds the lock taken: safe to try again.
    mesgulseTekrarla([&] { calistir(ac); });
    try {
        fn();
        // The confirming texts run inside the try, so a failing confirmation also runs the undo
        // texts.
        for (const QString& s : onayla)
            calistir(s);
    } catch (...) {
        // A failing undo (connection gone) must not hide the error that caused it.
        for (const QString& s : geriAl) {
            try {
                calistir(s);
            } catch (const TKervanHata&) {
            }
        }
        // Only TKervanHata from an undo text is swallowed; the rethrow passes on the error that fn
        // or the confirmation raised.
        throw;
    }
}

TSonuc satirlariOku(QSqlQuery& q, const QString& sql)
{
    // Column names are taken before reading, and every row gets one value per column, in column
    // order.
    const QSqlRecord rec = q.record();
    QStringList cols;
    for (int i = 0; i < rec.count(); ++i)
        cols << rec.fieldName(i);
    QVector<QVector<QVariant>> rows;
    while (q.next()) {
        QVector<QVariant> r(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            r[i] = q.value(i);
        rows.push_back(std::move(r));
    }
    // next() returns false both at the end and on a failure, so the error is checked after the
    // loop.
    if (q.lastError().isValid())
        veritabaniHatasi(q, sql);
    return TSonuc(cols, rows);
}

} // namespace kv
