#pragma once

#include "db/SqlMetni.h"

namespace kv {

// Every statement text of the terminal, from every feature's list.
TSqlMetinleri tumSqlMetinleri();

} // namespace kv
