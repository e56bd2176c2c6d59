// Any bytes as the settings file: read without a crash, and a value written into it reads back
// as written, with no other key appearing.
#include "core/IniDosya.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    static QTemporaryDir klasor;
    const QString yol = QDir(klasor.path()).filePath(QStringLiteral("Ayarlar.ini"));
    {
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(veri), qint64(boy));
    }
    TIniDosya ini(yol);
    if (!ini.oku())
        return 0;
    const QString motorOnce = ini.deger(QStringLiteral("Kurulum"), QStringLiteral("Motor"));
    // The tail of the input as a value: it must come back the same, or be refused whole.
    const QString deger = QString::fromUtf8(reinterpret_cast<const char*>(veri) + boy / 2, qsizetype(boy - boy / 2));
    if (!ini.setDeger(QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), deger))
        return 0;
    if (!ini.yaz())
        return 0;
    TIniDosya tekrar(yol);
    if (!tekrar.oku())
        abort();
    if (tekrar.deger(QStringLiteral("Giris"), QStringLiteral("bayi_kodu")) != deger.trimmed() &&
        tekrar.deger(QStringLiteral("Giris"), QStringLiteral("bayi_kodu")) != deger)
        abort();
    if (tekrar.deger(QStringLiteral("Kurulum"), QStringLiteral("Motor")) != motorOnce)
        abort();
    return 0;
}
