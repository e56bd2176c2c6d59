#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kv {

// One error as the error window shows it, with what the report and the log line need.
struct THataKaydi
{
    QDateTime zaman;
    QString baslik;       // caption of the main window
    QString sinif;        // class name of the error
    QString gonderen;     // class name of the object that reported it
    QString versiyon;     // "major.minor.release.build" or empty
    QString mesaj;        // the error's own text
    QString aktifPencere; // component name of the window active when it happened
    QString sirket;       // company title
    QString cariKodu;     // customer served, empty before one is chosen
    QString cariIsim;

    QString zamanMetni() const;
    QString aciklama() const; // text of the description field
    QString logSatiri() const;
};

// The HTML error report, line by line (39 lines). Values are HTML-escaped.
QStringList HataRaporuSatirlari(const THataKaydi& kayit);
// The lines joined with line breaks.
QString HataRaporu(const THataKaydi& kayit);

// Single-byte Turkish code pages. Characters without a code become numeric character
// references, which keeps an HTML text intact, or '?' where no markup is understood.
enum class TKodlanamayan { HtmlReferans, SoruIsareti };
QByteArray Latin5Kodla(const QString& metin, TKodlanamayan k = TKodlanamayan::HtmlReferans); // ISO-8859-9
QByteArray Cp1254Kodla(const QString& metin, TKodlanamayan k = TKodlanamayan::HtmlReferans); // Windows-1254

enum class THataPencereSonucu { Devam, Cikis };

// The error window as the handler sees it: shows one error modally and tells how it closed.
class IHataPenceresi
{
public:
    virtual ~IHataPenceresi() = default;
    virtual THataPencereSonucu goster(const THataKaydi& kayit) = 0;
};

} // namespace kv
