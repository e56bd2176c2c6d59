#pragma once

#include <QString>
#include <xlsxwriter.h>

namespace kv::test {

// An order list workbook of satir rows: "BRF.100001" in A, 4 in B, and a cell in the sheet's last
// column (XFD) on every row, as a hostile file has them. False when it could not be written.
inline bool genisKitap(const QString& yol, int satir)
{
    lxw_workbook* wb = workbook_new(yol.toUtf8().constData());
    if (!wb)
        return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    for (int r = 0; r < satir; ++r) {
        worksheet_write_string(ws, lxw_row_t(r), 0, "BRF.100001", nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 1, 4, nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 16383, r, nullptr);
    }
    return workbook_close(wb) == LXW_NO_ERROR;
}

} // namespace kv::test
