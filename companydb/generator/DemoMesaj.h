#pragma once

#include <QDate>
#include <sqlite3.h>

namespace kv::demo {

// Announcements, banners, the footer and scrolling texts of the demo, around the given day;
// switches the banners and the footer on.
void mesajDemosu(sqlite3* h, const QDate& bugun);

} // namespace kv::demo
