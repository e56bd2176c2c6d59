/*
 * Starts the help program detached, with the program folder as its working directory, after
 * checking that the file exists; either failure shows a warning and returns false.
 */
#include "shell/YardimProgrami.h"

#include "core/Notices.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QProcess>

namespace kv {

bool YardimProgramiCalistir(const QString& programKlasoru, const QString& dosyaAdi)
{
    // Only a plain file name: the program must sit in our own folder.
    const QString ad = QFileInfo(dosyaAdi).fileName();
    // "tools/DODYardim.exe" is reduced to "DODYardim.exe" and looked for in programKlasoru.
    const QString yol = QDir(programKlasoru).absoluteFilePath(ad);
    const QFileInfo fi(yol);
    if (!fi.isFile()) {
        MesajGoster(QObject::tr("Yardım programı bulunamadı: %1").arg(QDir::toNativeSeparators(yol)),
                    mtDikkat);
        return false;
    }
    if (!QProcess::startDetached(yol, {}, programKlasoru)) {
        MesajGoster(QObject::tr("Yardım programı başlatılamadı: %1").arg(QDir::toNativeSeparators(yol)),
                    mtDikkat);
        return false;
    }
    return true;
}

} // namespace kv
