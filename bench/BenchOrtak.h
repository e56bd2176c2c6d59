#pragma once

#include "db/SirketBaglanti.h"

// Opens the embedded file of a bench run, with the settings' defaults unless given.
inline void benchAc(kv::TSirketBaglanti& db, const QString& dosya, kv::TBaglantiAyari b = {})
{
    b.motor = kv::TMotor::Sqlite;
    b.dosya = dosya;
    db.setAyar(b);
    db.ac();
}
