#pragma once

#include <QString>

namespace kv {

// Installation settings: the values an installer sets for one workstation (database
// engine and credentials, program key, workstation login mode and terminal number, mail
// and update servers, the distributor's title...). Kept in section "Kurulum" of the
// settings file beside the executable; secrets are stored enciphered.
class TKurulum
{
public:
    explicit TKurulum(const QString& programKlasoru);

    const QString& klasor() const { return m_klasor; }
    QString iniDosyasi() const; // full path of "Ayarlar.ini"

    // Plain value of section "Kurulum"; the default when missing.
    QString deger(const QString& anahtar, const QString& varsayilan = {}) const;
    // Deciphered value of section "Kurulum"; empty when missing, TAyarHata when tampered.
    QString sifreliDeger(const QString& anahtar) const;

private:
    QString m_klasor;
};

} // namespace kv
