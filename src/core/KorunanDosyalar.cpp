/*
 * Keeps a process-wide list of the embedded database's files and answers whether a given path
 * names one of them or its "-wal", "-shm" or "-journal" companion. korunanDosyaEkle stores each
 * file once, keyed by a form whose folder has links and ".." resolved. korunanDosyaMi resolves the
 * candidate the same way and compares it with every stored file under each suffix:
 * case-insensitively on Windows, and on Unix also by device and inode, so a hard link matches too.
 * The list sits behind one mutex, and lookups work on a copy so that the stat calls run outside
 * the lock.
 */
#include "core/KorunanDosyalar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace kv {

namespace {

// The empty suffix matches the database file itself; the other three name the engine's companion
// files beside it.
const char* const kEkler[] = {"", "-wal", "-shm", "-journal"};

struct TKorunan
{
    QString yol; // absolute, as given
    // Lookups and the duplicate check compare only this form.
    QString gercek; // canonical where the file exists
};

// Function-local statics are built on first use, so the lock and the list exist whenever any
// function here first runs.
QMutex& kilit()
{
    static QMutex m;
    return m;
}

QList<TKorunan>& liste()
{
    static QList<TKorunan> l;
    return l;
}

// Example: "/data/../db/kervan.db", with "/db" a link to "/srv/db", gives "/srv/db/kervan.db".
// When the folder does not exist, canonicalFilePath is empty and the plain absolute path is used
// unresolved.
QString gercekYol(const QString& yol)
{
    // The folder is resolved (links, "..") and the name kept: the file itself may not exist yet.
    const QFileInfo fi(yol);
    const QString klasor = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return klasor.isEmpty() ? fi.absoluteFilePath() : QDir(klasor).filePath(fi.fileName());
}

#if defined(Q_OS_UNIX)
bool ayniDosya(const QString& a, const QString& b)
{
    // A hard link is the same file under another name.
    struct stat sa {}, sb {};
    // Both paths must stat successfully, so a file that does not exist never matches here; it can
    // still match by name above.
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
#else
// Elsewhere only the spelled comparison decides.
bool ayniDosya(const QString&, const QString&) { return false; }
#endif

} // namespace

void korunanDosyaEkle(const QString& veritabaniDosyasi)
{
    // An empty name registers nothing.
    if (veritabaniDosyasi.isEmpty())
        return;
    const TKorunan k{QFileInfo(veritabaniDosyasi).absoluteFilePath(), gercekYol(veritabaniDosyasi)};
    QMutexLocker l(&kilit());
    // The same file registered under another spelling resolves to the same form and is not added
    // twice.
    for (const TKorunan& v : liste())
        if (v.gercek == k.gercek)
            return;
    liste().push_back(k);
}

bool korunanDosyaMi(const QString& yol)
{
    if (yol.isEmpty())
        return false;
    const QString aday = gercekYol(yol);
    QList<TKorunan> kopya;
    {
        QMutexLocker l(&kilit());
        // Only the copy is read afterwards, so a concurrent korunanDosyaEkle cannot change the
        // list during the stat calls.
        kopya = liste();
    }
    for (const TKorunan& k : kopya)
        for (const char* ek : kEkler) {
            const QString ad = k.gercek + QLatin1String(ek);
#if defined(Q_OS_WIN)
            // Windows file names ignore case, so "KERVAN.DB-WAL" must match "kervan.db-wal".
            if (aday.compare(ad, Qt::CaseInsensitive) == 0)
                return true;
#else
            if (aday == ad)
                return true;
#endif
            // Checked for each suffix, so a hard link to the WAL file is refused as well.
            if (ayniDosya(aday, ad))
                return true;
        }
    return false;
}

QString korunanDosyaMesaji(const QString& yol)
{
    // Uses native separators, so on Windows the path shows with backslashes.
    return QCoreApplication::translate("kv::KorunanDosyalar",
                                       "Bu dosya programın veritabanına aittir; açılamaz, seçilemez ve üzerine "
                                       "yazılamaz: %1\nLütfen başka bir dosya seçiniz.")
        .arg(QDir::toNativeSeparators(yol));
}

} // namespace kv
