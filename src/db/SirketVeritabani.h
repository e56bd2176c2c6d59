#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace kv {

class TSirketBaglanti;

// The embedded company database: versioned schema scripts from companydb/sqlite/schema
// applied in order (the version is recorded in the database), views and procedure bodies
// refreshed from companydb/sqlite/views and companydb/sqlite/procedures.
class TSirketVeritabani
{
public:
    static int sonSurum();                   // highest schema script number built in
    static int surum(TSirketBaglanti& db);   // version recorded in an open database (0 = empty)
    static void kur(TSirketBaglanti& db);    // brings an open database up to date

    // The same on a raw handle of the embedded engine (used while building a file).
    static int surum(sqlite3* h);
    static void kur(sqlite3* h);

    // Where the scripts are read from; a test may point these at its own folders.
    static QString semaKlasoru();
    static QString gorunumKlasoru();
    static void setKlasorler(const QString& sema, const QString& gorunum);
};

struct TDemoAyar
{
    int urunSayisi = 3000;
    quint32 tohum = 20261212;
    // The day the demo data is built around (orders, movements, "today's" arrivals);
    // an invalid date means the current day.
    QDate bugun;
};

// Deterministic demo data: same settings, same content.
class TDemoVeri
{
public:
    static void uret(TSirketBaglanti& db, const TDemoAyar& ayar = {});
    static void uret(sqlite3* h, const TDemoAyar& ayar = {});
    // Creates the file with schema and demo data when missing or empty, else upgrades it in place.
    static void hazirla(const QString& dosya, const TDemoAyar& ayar = {});
};

} // namespace kv
