/*
 * Reads the installation settings from section "Kurulum" of "Ayarlar.ini" in the program folder.
 * Every accessor reads the file anew, through TIniDosya or IniOku, so nothing is cached and an
 * edit on disk shows at the next call. Enciphered values pass through coz, which deciphers under
 * the program key; that key is itself kept in MetinKodla form under "ProgramAnahtari". Cipher
 * failures are raised again with the key's name in front.
 */
#include "core/Kurulum.h"

#include "core/AyarSifre.h"
#include "core/IniDosya.h"
#include "core/MetinKodu.h"
#include "core/KervanError.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

namespace {
const QString kBolum = QStringLiteral("Kurulum");
// Appended to each fault in the file's content, so the user is told how to repair it.
const QString kDuzelt = QStringLiteral("\nDosyayı bir metin düzenleyicide düzeltip UTF-8 olarak kaydedin ya da "
                                       "kurulumu yapan kişiye yeniden yazdırın");
} // namespace

TKurulum::TKurulum(const QString& programKlasoru) : m_klasor(programKlasoru) {}

QString TKurulum::iniDosyasi() const
{
    return QDir(m_klasor).filePath(QStringLiteral("Ayarlar.ini"));
}

QString TKurulum::ayarSorunu() const
{
    TIniDosya ini(iniDosyasi());
    // A failed read with no error text points to access to the file, not to its content.
    if (!ini.oku()) {
        if (ini.hata().isEmpty())
            return QStringLiteral("Dosyanın izinlerini ve bulunduğu diskin erişilebilir olduğunu denetleyin");
        return ini.hata() + kDuzelt;
    }
    // A missing file reads without failing and is not a fault.
    if (!QFileInfo::exists(iniDosyasi()))
        return {};
    const QString bicim = ini.bicimHatasi();
    if (!bicim.isEmpty())
        return bicim + kDuzelt;
    const auto bolumler = ini.bolumler();
    // Any "Kurulum" section, in any letter case, settles it.
    for (const auto& [satir, ad] : bolumler)
        if (ad.compare(kBolum, Qt::CaseInsensitive) == 0)
            return {};
    for (const auto& [satir, ad] : bolumler)
        if (ad.compare(QLatin1String("Giris"), Qt::CaseInsensitive) != 0)
            return QStringLiteral("[Kurulum] bölümü yok; %1. satırdaki bölüm: [%2].").arg(satir).arg(ad) + kDuzelt;
    // Reached only when every section is "Giris" or there are none.
    if (bolumler.isEmpty())
        return QStringLiteral("Dosyada hiçbir bölüm yok (dosya boş ya da yalnızca açıklama satırları); [Kurulum] "
                              "bölümü bulunmalı.") +
               kDuzelt;
    // Only "Giris" sections: the file a terminal writes when started without settings.
    return {};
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
    // The sqlserver engine is never a demo, even with "Demo" switched on.
    if (ini.deger(kBolum, QStringLiteral("Motor")).compare(QLatin1String("sqlserver"), Qt::CaseInsensitive) == 0)
        return false;
    if (IniEvetHayir(ini.deger(kBolum, QStringLiteral("Demo"))))
        return true;
    // Neither key present means no database is configured.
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
        // An empty or blank value gives empty without reading the program key.
        return coz(deger(anahtar));
    } catch (const TAyarHata& e) {
        throw TAyarHata(QStringLiteral("[Kurulum] %1: %2").arg(anahtar, e.message()));
    }
}

int TKurulum::tamsayi(const QString& anahtar, int varsayilan) const
{
    bool ok = false;
    // Trimmed first; "12a" or an empty value gives the default.
    const int n = deger(anahtar).trimmed().toInt(&ok);
    return ok ? n : varsayilan;
}

bool TKurulum::evetHayir(const QString& anahtar, bool varsayilan) const
{
    const QString d = deger(anahtar).trimmed();
    // A blank value gives the default; any other value is left to IniEvetHayir.
    return d.isEmpty() ? varsayilan : IniEvetHayir(d);
}

QString TKurulum::programAnahtari() const
{
    // MetinCoz stops at the first character outside its alphabet, so a stray character cuts the
    // key short.
    return MetinCoz(deger(QStringLiteral("ProgramAnahtari")));
}

QString TKurulum::sifrele(const QString& duz) const
{
    return AyarSifrele(duz, programAnahtari());
}

QString TKurulum::coz(const QString& sifreli) const
{
    // Whitespace alone deciphers to empty without touching the program key.
    if (sifreli.trimmed().isEmpty())
        return {};
    return AyarCoz(sifreli, programAnahtari());
}

} // namespace kv
