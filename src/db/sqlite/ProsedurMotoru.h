#pragma once

#include "db/SirketBaglanti.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <memory>

namespace kv {

// The header of a procedure file, the same on both engines (companydb/sqlite/procedures and
// companydb/mssql/procedures): leading comment lines
//   -- params: CARIKOD, TUMU, BRUTTUTAR OUTPUT
//   -- columns: sp_onay, stok_kodu, ...
// give the parameters in order and the columns of the rows the procedure returns.
struct TProsedurBasligi
{
    QStringList parametreler;   // declared order, as written
    QSet<QString> ciktilar;     // upper-cased names of the OUTPUT parameters
    QStringList kolonlar;       // result columns in order; empty when it returns no rows
    bool kolonlarVar = false;   // a columns line was written (also an empty one)

    static TProsedurBasligi oku(const QString& metin);
};

// A procedure of the embedded company database, read from
// ":/companydb/sqlite/procedures/<name>.sql": the header above, then
//   <native SQLite statements separated by ';', parameters written :NAME>
// A statement "EXEC other @P = :NAME, ..." runs the other procedure's body in its place, and
// "CREATE TEMP TABLE t AS EXEC other ..." keeps that body's rows in temp.t.
struct TProsedurTanimi
{
    QString ad;
    QStringList parametreler;   // declared order, as written
    QSet<QString> ciktilar;     // upper-cased names of the OUTPUT parameters
    QStringList kolonlar;       // declared result columns
    QStringList komutlar;       // the body's statements, comments dropped
    QVector<QStringList> komutParametreleri; // parameters each statement uses, as spelled there
    QVector<bool> komutYazar;   // the statement writes to the company tables (not only to temp)
    bool yazar = false;         // some statement does

    int sira(const QString& parametre) const; // position of a declared parameter, -1 when unknown
};

// Runs procedure bodies on the embedded engine. Bodies are read once and kept.
class TProsedurMotoru
{
public:
    static bool varMi(const QString& ad);
    // Raises TVeritabaniHata as the server does for an unknown procedure.
    static std::shared_ptr<const TProsedurTanimi> tanim(const QString& ad);
    // Reads a procedure file's text; raises TVeritabaniHata on a body that uses an undeclared parameter.
    static TProsedurTanimi coz(const QString& ad, const QString& metin);

    // Runs the body with values by upper-cased parameter name (missing ones are NULL) in one
    // savepoint, or, outside a transaction, in one write transaction when the body writes.
    // The rows are those of the last statement that returned columns; each OUTPUT parameter
    // named in ciktilar (upper-cased) reads back what the body wrote into temp.kv_cikti, else
    // the value it was given.
    static TProsedurSonuc calistir(const QSqlDatabase& db, const TProsedurTanimi& tanim,
                                   const QHash<QString, QVariant>& degerler, const QSet<QString>& ciktilar,
                                   bool islemIcinde);

    // Prepares every statement of the body against the database without changing it: the
    // body's CREATE and DROP statements run (so later statements see their objects) inside
    // a savepoint that is rolled back. Raises TVeritabaniHata naming the procedure.
    static void denetle(const QSqlDatabase& db, const TProsedurTanimi& tanim);

    // Frees the statements kept on the connection; called before it closes (a driver may refuse
    // to close a connection whose statements are still open).
    static void birak(const QSqlDatabase& db);
};

// A value as the embedded engine stores it: dates become 'yyyy-MM-dd HH:mm:ss' texts
// (a date alone at midnight), yes/no becomes 1/0.
QVariant sqliteDegeri(const QVariant& v);

} // namespace kv
