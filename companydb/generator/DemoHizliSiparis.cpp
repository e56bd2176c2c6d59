/*
 * Writes a manufacturer code and its parcaNo form onto three products picked by their position in
 * rowid order.
 */
#include "DemoHizliSiparis.h"

#include "HamSqlite.h"
#include "TurkceMetin.h"

namespace kv::demo {

void hizliSiparisDemosu(sqlite3* h)
{
    // An offset past the last product gives a null rowid, which updates nothing.
    TSqliteKomut uretici(h, "update tb_stoksabit set uretici_kodu = ?, uretici_kodu_ara = ? "
                            "where rowid = (select rowid from tb_stoksabit order by rowid limit 1 offset ?)");
    const struct
    {
        int sira; // 0-based position among the products
        const char* kod;
    } degisen[] = {{13, "GDB 1550"}, {14, "GDB 1550"}, {15, "İŞÇ 12.40"}};
    for (const auto& d : degisen) {
        const QString kod = QString::fromUtf8(d.kod);
        uretici.bag(1, kod).bag(2, parcaNo(kod)).bag(3, d.sira).adim();
    }
}

} // namespace kv::demo
