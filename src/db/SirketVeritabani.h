#pragma once

#include <QString>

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
};

struct TDemoAyar
{
    int urunSayisi = 3000;
    quint32 tohum = 20261212;
};

// Deterministic demo data: same settings, same content.
class TDemoVeri
{
public:
    static void uret(TSirketBaglanti& db, const TDemoAyar& ayar = {});
    // Creates the file with schema and demo data when missing, else upgrades it in place.
    static void hazirla(const QString& dosya, const TDemoAyar& ayar = {});
};

} // namespace kv
