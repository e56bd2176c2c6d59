#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace kv {

// A Windows INI file kept as Windows tools write it: "[Section]" lines, "key=value" lines,
// UTF-8 text with CRLF line ends. Section and key names are matched without regard to case;
// lines we do not change (comments, other sections) are written back as they were read, and
// the file keeps the form it was saved in (UTF-8 with or without a BOM, UTF-16 with its BOM).
class TIniDosya
{
  public:
    explicit TIniDosya(const QString& yol);

    const QString& yol() const { return m_yol; }
    // Reads the file; a missing file is an empty one. False when it exists but cannot be read,
    // or is not text read exactly: UTF-8 (a BOM allowed) or UTF-16 with its BOM, without
    // control characters but tab. hata() then names the line ("3. satır ..."); it is empty
    // when the file could not be opened at all.
    bool oku();
    const QString& hata() const { return m_hata; }
    // Writes the file atomically, readable and writable by its owner only. False on any error.
    bool yaz() const;

    // The first line that is neither blank, a comment, "[Section]" nor "key=value", or a key
    // above the first section, named as hata() names a line; empty when every line has its form.
    QString bicimHatasi() const;
    // The sections in file order: line number (from 1) and name.
    QList<std::pair<int, QString>> bolumler() const;

    bool varMi(const QString& bolum, const QString& anahtar) const;
    QString deger(const QString& bolum, const QString& anahtar, const QString& varsayilan = {}) const;
    // False (nothing changed) for a line break anywhere, "=" in the key or "]" in the section:
    // they would make lines of their own when the file is read again; and for any other control
    // character but tab, or half a surrogate pair, which the reader refuses.
    bool setDeger(const QString& bolum, const QString& anahtar, const QString& deger);

  private:
    int bolumBul(const QString& bolum) const; // line index of "[bolum]", -1 when missing
    int anahtarBul(const QString& bolum, const QString& anahtar) const; // line index, -1

    enum class TKodlama { Utf8, Utf8Bom, Utf16Le, Utf16Be };

    QString m_yol;
    QStringList m_satirlar;
    TKodlama m_kodlama = TKodlama::Utf8;
    QString m_hata;
};

// The folder of the executable; tests point it elsewhere.
QString ProgramKlasoru();
void setProgramKlasoru(const QString& klasor); // empty restores the executable's folder

// Reads a key of an INI file in the program folder (or at an absolute path). A missing key gives
// the default; a file that cannot be read is reported (once, until it reads again) and leaves
// the value as it was.
void IniOku(const QString& dosya, const QString& bolum, const QString& anahtar, QString& deger,
            const QString& varsayilan = {});
// Writes a key; false (silently) on any error or a value setDeger refuses.
bool IniYaz(const QString& dosya, const QString& bolum, const QString& anahtar, const QString& deger);

// Yes/no as stored in the file: "-1"/"0" (any non-zero number is yes), "True"/"False".
// Anything else, a missing value included, is no.
bool IniEvetHayir(const QString& deger);
inline QString IniEvetHayirYaz(bool deger)
{
    return deger ? QStringLiteral("-1") : QStringLiteral("0");
}

// How a failed read is shown. The program installs a message box ("Ini dosyadan okunamadı",
// title "Hata"); without one the failure is only logged.
void setIniOkumaHatasiBildirici(std::function<void(const QString& yol)> bildirici);

} // namespace kv
