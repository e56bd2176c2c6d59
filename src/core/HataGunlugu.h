#pragma once

#include <QString>
#include <functional>

namespace kv {

// Errors a feature catches and reports to the user itself still belong in the program's error
// log. The program installs the writer; without one nothing is written.
using THataGunlugu = std::function<void(const QString& mesaj, const QString& sinif)>;
void setHataGunlugu(THataGunlugu gunluk);
void hataGunlugunaYaz(const QString& mesaj, const QString& sinif);

// Does a database error text mean the connection was lost? Plain, case-sensitive markers of the
// database client's connection failures.
bool baglantiKoptuMu(const QString& mesaj);

} // namespace kv
