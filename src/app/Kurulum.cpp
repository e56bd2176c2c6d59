/*
 * Reads installation values from section "Kurulum" of Ayarlar.ini in the program folder, opening
 * the file anew for each read.
 */
#include "app/Kurulum.h"

#include <QDir>
#include <QSettings>

namespace kv {

TKurulum::TKurulum(const QString& programKlasoru) : m_klasor(programKlasoru) {}

QString TKurulum::iniDosyasi() const { return QDir(m_klasor).filePath(QStringLiteral("Ayarlar.ini")); }

QString TKurulum::deger(const QString& anahtar, const QString& varsayilan) const
{
    QSettings s(iniDosyasi(), QSettings::IniFormat);
    // The key is looked up under "Kurulum/", so callers pass bare key names.
    return s.value(QStringLiteral("Kurulum/") + anahtar, varsayilan).toString();
}

QString TKurulum::sifreliDeger(const QString&) const { return {}; }

} // namespace kv
