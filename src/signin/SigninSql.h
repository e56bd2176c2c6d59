#pragma once

#include "db/SqlMetni.h"

#include <QString>

namespace kv::SigninSql {

// Customer context
QString musteriYukle();
QString musteriKosulYukle();
QString plasyerBilgiGetir();

// Login
QString loginKontrol();

// Password change: the old password is checked inside the update itself.
QString plasiyerSifreDegistir();
// Customer password of one terminal; empty for a terminal number outside 1..5.
QString cariSifreDegistir(int terminalNo);
// Finance confirmation: tells whether the typed digest matches, without reading it back.
QString finansSifreKontrol(int terminalNo);

// Password column of a terminal (sifre1..sifre5); empty outside 1..5.
QString sifreKolonu(int terminalNo);

// Every fixed text of the sign-in, for the preparation test.
TSqlMetinleri metinler();

} // namespace kv::SigninSql
