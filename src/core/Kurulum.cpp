#include "core/Kurulum.h"

#include "core/AyarSifre.h"
#include "core/IniDosya.h"
#include "core/MetinKodu.h"
#include "core/KervanError.h"

#include <QDir>

namespace kv {

namespace {
const QString kBolum = QStringLiteral("Kurulum");
}

TKurulum::TKurulum(const QString& programKlasoru) : m_klasor(programKlasoru) {}

QString TKurulum::iniDosyasi() const
{
    return QDir(m_klasor).filePath(QStringLiteral("Ayarlar.ini"));
}

bool TKurulum::okunabilir() const
{
    TIniDosya ini(iniDosyasi());
    return ini.oku();
}

bool TKurulum::ayarVar(const QString& anahtar) const
{
    TIniDosya ini(iniDosyasi());
    return ini.oku() && ini.varMi(kBolum, anahtar);
}

bool TKurulum::demoKurulumu() const
{
    TIniDosya ini(iniDosyasi());
    if (!ini.oku())
        return false;
    if (ini.deger(kBolum, QStringLiteral("Motor")).compare(QLatin1String("sqlserver"), Qt::CaseInsensitive) == 0)
        return false;
    if (IniEvetHayir(ini.deger(kBolum, QStringLiteral("Demo"))))
        return true;
    return !ini.varMi(kBolum, QStringLiteral("Motor")) && !ini.varMi(kBolum, QStringLiteral("VeritabaniDosyasi"));
}

QString TKurulum::deger(const QString& anahtar, const QString& varsayilan) const
{
    QString d = varsayilan;
    IniOku(iniDosyasi(), kBolum, anahtar, d, varsayilan);
    return d;
}

QString TKurulum::sifreliDeger(const QString& anahtar) const
{
    try {
        return coz(deger(anahtar));
    } catch (const TAyarHata& e) {
        throw TAyarHata(QStringLiteral("[Kurulum] %1: %2").arg(anahtar, e.message()));
    }
}

int TKurulum::tamsayi(const QString& anahtar, int varsayilan) const
{
    bool ok = false;
    const int n = deger(anahtar).trimmed().toInt(&ok);
    return ok ? n : varsayilan;
}

bool TKurulum::evetHayir(const QString& anahtar, bool varsayilan) const
{
    const QString d = deger(anahtar).trimmed();
    return d.isEmpty() ? varsayilan : IniEvetHayir(d);
}

QString TKurulum::programAnahtari() const
{
    return MetinCoz(deger(QStringLiteral("ProgramAnahtari")));
}

QString TKurulum::sifrele(const QString& duz) const
{
    return AyarSifrele(duz, programAnahtari());
}

QString TKurulum::coz(const QString& sifreli) const
{
    if (sifreli.trimmed().isEmpty())
        return {};
    return AyarCoz(sifreli, programAnahtari());
}

} // namespace kv
