#pragma once

#include <QString>

namespace kv {

// Installation settings: the values an installer sets for one workstation (database
// engine and credentials, program key, workstation login mode and terminal number, mail
// and update servers, the distributor's title...). Kept in section "Kurulum" of the
// settings file beside the executable; secrets are stored enciphered (see AyarSifre.h),
// written with "kervan --encipher TEXT".
class TKurulum
{
  public:
    explicit TKurulum(const QString& programKlasoru);

    const QString& klasor() const { return m_klasor; }
    QString iniDosyasi() const; // full path of "Ayarlar.ini"

    // Why the settings file cannot be taken as this installation's, naming the line at fault:
    // it cannot be opened, is not text read exactly, has a line of no settings form, or has no
    // section "Kurulum" (then the installation's values would go unread). A file holding only
    // sign-in's section "Giris" is what a terminal started without settings writes: no fault.
    // Empty when the file can be taken, a missing one included.
    QString ayarSorunu() const;
    // True when section "Kurulum" holds the key, whatever its value.
    bool ayarVar(const QString& anahtar) const;
    // A demo installation: "Demo" switched on, or no database configured at all (neither
    // "Motor" nor "VeritabaniDosyasi"). Only such a terminal may make demo data.
    bool demoKurulumu() const;

    // Plain value of section "Kurulum"; the default when missing.
    QString deger(const QString& anahtar, const QString& varsayilan = {}) const;
    // Deciphered value of section "Kurulum"; empty when missing, TAyarHata when tampered.
    QString sifreliDeger(const QString& anahtar) const;

    // Typed readings: a missing or unreadable value gives the default.
    int tamsayi(const QString& anahtar, int varsayilan) const;
    bool evetHayir(const QString& anahtar, bool varsayilan) const; // "-1"/"0"/"True"/"False"

    // The program key, kept as "ProgramAnahtari" in the program's base-64 form; empty when unset.
    QString programAnahtari() const;
    // Enciphers / deciphers under this installation's program key.
    QString sifrele(const QString& duz) const;
    QString coz(const QString& sifreli) const;

  private:
    QString m_klasor;
};

} // namespace kv
