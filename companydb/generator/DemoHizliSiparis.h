#pragma once

#include <sqlite3.h>

namespace kv::demo {

// The quick order's showcase, on the products right after the fixed ones: the 14th and 15th
// product share the manufacturer code "GDB 1550" (one code, two products to pick from) and the
// 16th has the manufacturer code "İŞÇ 12.40" (Turkish letters typed in any case).
void hizliSiparisDemosu(sqlite3* h);

} // namespace kv::demo
