#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

// One line of a pasted or imported order list, as the user gave it: nothing is corrected here.
struct TGirdiSatiri
{
    int kaynakSatir = 0; // line (or sheet row) number in the source, from 1
    QString kod;
    QString miktarMetni;
};

struct TOkunanListe
{
    QList<TGirdiSatiri> satirlar;
    bool baslikAtlandi = false;
};

// Reads order lists: text pasted from a spreadsheet or a mail (tab-, semicolon- or
// comma-separated, or a code and a quantity separated by blanks), .csv files through the same
// reader, and the first sheet of .xlsx and .ods workbooks. A header line is recognised by its
// words and skipped (and tells which column holds the quantity); blank lines are skipped.
namespace HizliSiparisOkuyucu {

// A control character other than a tab in any cell refuses the whole list (TKervanHata naming
// the line).
TOkunanListe metinOku(const QString& metin);
// Rows of cells (a sheet, or split text): the same header and column rules.
TOkunanListe tabloOku(const QList<QStringList>& satirlar, int ilkSatirNo = 1);
// .xlsx, .ods or .csv by the file's extension; raises TKervanHata with a message for the user
// when the file cannot be read.
TOkunanListe dosyaOku(const QString& yol);

} // namespace HizliSiparisOkuyucu
} // namespace kv
