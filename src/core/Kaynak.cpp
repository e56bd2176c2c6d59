/*
 * Loads one embedded resource from the Qt resource folder for its kind and throws TKervanHata when
 * it is missing, unreadable or empty.
 */
#include "core/Kaynak.h"

#include "core/KervanError.h"

#include <QDir>
#include <QFile>

namespace kv {

QByteArray GetResourceAsPointer(const QString& ad, const QString& tur)
{
    const QDir dizin(QStringLiteral(":/resources/") + tur);
    // Matches the bare name or the name with any extension; when several match, the first one
    // entryList returns is used.
    const QStringList adaylar = dizin.entryList({ad, ad + QStringLiteral(".*")}, QDir::Files);
    if (adaylar.isEmpty())
        throw TKervanHata(QStringLiteral("Kaynak bulunamadı: %1 (%2)").arg(ad, tur));
    QFile f(dizin.filePath(adaylar.first()));
    if (!f.open(QIODevice::ReadOnly))
        throw TKervanHata(QStringLiteral("Kaynak yüklenemedi: %1 (%2)").arg(ad, f.errorString()));
    const QByteArray veri = f.readAll();
    if (veri.isEmpty())
        throw TKervanHata(QStringLiteral("Kaynak boş: %1").arg(ad));
    return veri;
}

} // namespace kv
