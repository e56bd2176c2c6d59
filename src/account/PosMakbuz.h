#pragma once

#include <QString>

namespace kv {

class TSonuc;

// The distributor's lines at the top of a receipt (installation values).
struct TFirmaBilgisi
{
    QString unvan;
    QString adres;
    QString telefon;
};

// A card number as a receipt may print it: at most the first 6 and the last 4 digits.
// A number the server already masked is left as it is.
QString kartNoMaskele(const QString& kartNo);

// "Kredi Kartı Makbuzu" of one row of ap_BankaMakbuz, as rich text for an A5 landscape page.
QString kartMakbuzuHtml(const TSonuc& makbuzlar, int satir, const TFirmaBilgisi& firma);

} // namespace kv
