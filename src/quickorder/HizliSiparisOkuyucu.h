#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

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

// What one list may hold. A dealer's order list is a few hundred lines of a code and a quantity;
// anything far beyond is not an order list, and reading it whole would hold the window and the
// memory of the dealer's PC. Each limit is checked while reading, so a hostile file stops early.
namespace HizliSiparisSinirlari {
constexpr qint64 kEnBuyukDosya = 20LL * 1024 * 1024;    // bytes of a file
constexpr qint64 kEnBuyukAcilmis = 100LL * 1024 * 1024; // bytes of a workbook's parts, unpacked
constexpr int kEnCokSatir = 5000;                        // lines with a code (a header besides)
constexpr int kEnCokKolon = 10;                          // columns looked at; the rest are ignored
constexpr int kEnUzunHucre = 200;                        // characters of a cell looked at
constexpr int kEnUzunSatir = 65536;                      // characters of a text line
} // namespace HizliSiparisSinirlari

// A reading followed and stopped from another thread: the reader counts the rows it has read
// and stops (TOkumaDurduruldu) at the next row once durdur is set.
struct TOkumaDurumu
{
    std::atomic<bool> durdur{false};
    std::atomic<int> okunanSatir{0};
    // The spreadsheet library's own words of a failure, for the error log: written by the
    // reading thread, read by the window once it has ended (the log is the window thread's).
    QString ayrinti;
};
struct TOkumaDurduruldu
{
};

// Reads order lists: text pasted from a spreadsheet or a mail (tab-, semicolon- or
// comma-separated, or a code and a quantity separated by blanks), .csv files through the same
// reader, and the first sheet of .xlsx and .ods workbooks. A header line is recognised by its
// words and skipped (and tells which column holds the quantity); blank lines are skipped.
namespace HizliSiparisOkuyucu {

// A control character other than a tab in any cell, or a list past a limit, refuses the whole
// list (TKervanHata naming the line and the limit).
TOkunanListe metinOku(const QString& metin, TOkumaDurumu* durum = nullptr);
// Rows of cells (a sheet, or split text): the same header and column rules.
TOkunanListe tabloOku(const QList<QStringList>& satirlar, int ilkSatirNo = 1);
// .xlsx, .ods or .csv by the file's extension; raises TKervanHata with a message for the user
// when the file cannot be read. Safe to run off the window thread.
TOkunanListe dosyaOku(const QString& yol, TOkumaDurumu* durum = nullptr);

} // namespace HizliSiparisOkuyucu
} // namespace kv
