#pragma once

#include "db/SqlMetni.h"

namespace kv {

// The server switches, read once after login.
extern const char* const kSqlAyarlar;

TSqlMetinleri frameSqlMetinleri();

} // namespace kv
