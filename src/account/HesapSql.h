#pragma once

#include "db/SqlMetni.h"

#include <QString>

namespace kv::HesapSql {

// Ageing report: the customer block and every movement, oldest first.
QString yaslandirmaCari();
QString yaslandirmaHareketler();

// The debit and credit totals of the statement.
QString cariToplam();

// Every text above, for the statement check.
TSqlMetinleri metinler();

} // namespace kv::HesapSql
