#pragma once

#include "db/SqlMetni.h"

#include <QString>

namespace kv::katalogsql {

// Statement texts of the catalogue search, and the grid column settings.
QString aramaExec(const QString& prosedur); // "EXEC ap_Liste :METIN,..."
extern const char* const aramaLog;
extern const char* const tedarikciMarkalari;
extern const char* const aracMarkalari;
extern const char* const aracModelleri;
extern const char* const stokBilgi;
QString kolonAyarOku(bool plasiyer);
QString kolonAyarSatiri(bool plasiyer);
QString kolonAyarKaydet(bool plasiyer);

TSqlMetinleri metinler();

} // namespace kv::katalogsql
