#include "shell/BaslangicVeritabani.h"

#include "core/IniDosya.h"
#include "core/KervanError.h"
#include "core/Kurulum.h"
#include "db/SirketVeritabani.h"
#include "db/sqlite/DosyaDenetimi.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

namespace {

void sqlServerAyarlari(const TKurulum& kurulum)
{
    const auto okunamadi = [&](const QString& neden) {
        return TAyarHata(QStringLiteral("SQL Server bağlantı ayarları okunamadı: %1\n%2\nKurulumu yapan kişiye "
                                        "ayarları yeniden yazdırın; program kapatılıyor.")
                             .arg(QDir::toNativeSeparators(kurulum.iniDosyasi()), neden));
    };
    QString host, veritabani;
    try {
        TIniDosya ini(kurulum.iniDosyasi());
        ini.oku();
        host = kurulum.coz(ini.deger(QStringLiteral("Connect"), QStringLiteral("Host")));
        veritabani = kurulum.sifreliDeger(QStringLiteral("Veritabani"));
        (void)kurulum.sifreliDeger(QStringLiteral("KullaniciAdi"));
        (void)kurulum.sifreliDeger(QStringLiteral("Sifre"));
    } catch (const TAyarHata& e) {
        throw okunamadi(e.message());
    }
    if (host.trimmed().isEmpty())
        throw okunamadi(QStringLiteral("[Connect] Host boş."));
    if (veritabani.trimmed().isEmpty())
        throw okunamadi(QStringLiteral("[Kurulum] Veritabani boş."));
}

} // namespace

TBaslangicVeritabani BaslangicVeritabaniHazirla(const TKurulum& kurulum)
{
    // A settings file read in part would start the terminal without the values it holds: on
    // the demo, whose passwords are known, when the database setting is the part lost.
    const QString sorun = kurulum.ayarSorunu();
    if (!sorun.isEmpty())
        throw TAyarHata(QStringLiteral("Ayarlar dosyası okunamadı: %1\n%2; program kapatılıyor.")
                            .arg(QDir::toNativeSeparators(kurulum.iniDosyasi()), sorun));
    TBaslangicVeritabani s;
    if (kurulum.deger(QStringLiteral("Motor"), QStringLiteral("sqlite"))
            .compare(QLatin1String("sqlserver"), Qt::CaseInsensitive) == 0) {
        s.sqlServer = true;
        sqlServerAyarlari(kurulum);
        return s;
    }
    s.demo = kurulum.demoKurulumu();
    s.dosya = QDir(kurulum.klasor())
                  .absoluteFilePath(kurulum.deger(QStringLiteral("VeritabaniDosyasi"), QStringLiteral("kervan.db")));
    // Only a demo may start from nothing; an existing file is checked first in any case.
    const QFileInfo fi(s.dosya);
    const bool bos = !fi.exists() || (fi.isFile() && fi.size() == 0);
    if (!s.demo || !bos || QFileInfo::exists(s.dosya + QStringLiteral("-wal")))
        GomuluDosyaDenetle(s.dosya);
    TDemoVeri::hazirla(s.dosya);
    return s;
}

} // namespace kv
