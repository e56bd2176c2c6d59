#include "db/sqlite/DosyaBekcisi.h"

#include "core/KervanError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <atomic>
#include <sqlite3.h>

#if defined(Q_OS_LINUX)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kv {

namespace {

std::atomic<quint64> g_yazim{0};

constexpr int kOtomatikKontrolNoktasi = 1000; // the engine's default, in pages

int walKancasi(void*, sqlite3* h, const char* db, int sayfa)
{
    g_yazim.fetch_add(1, std::memory_order_relaxed);
    // Our hook replaces the engine's automatic checkpoint: do what it did.
    if (sayfa >= kOtomatikKontrolNoktasi)
        sqlite3_wal_checkpoint_v2(h, db, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

[[noreturn]] void degisti(sqlite3* h, bool yazim = true)
{
    // Pages in our WAL may be older than the file now at the path: never copy them into it.
    sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const QString dosya = QDir::toNativeSeparators(QString::fromLocal8Bit(sqlite3_db_filename(h, "main")));
    // A read is repeated quietly on the reopened connection; a write is refused and told.
    if (!yazim)
        throw TBaglantiKoptu(QStringLiteral("The database file has been moved or removed: %1").arg(dosya));
    throw TDosyaDegisti(dosya);
}

#if defined(Q_OS_LINUX)

enum TDosyaTuru { kAna, kWal, kShm, kTurSayisi };

// What this system lets us see of a connection, learnt when it opened: its files among the
// process's descriptors (by the names the kernel gives them, resolved once), its lock in the
// system's lock table. What cannot be seen is not asked, so that a system that names files or
// locks otherwise never stops the terminal. The descriptors found last are looked at first.
struct TGorunen
{
    bool dosyalar = false;
    bool kilit = false;
    QByteArray yol[kTurSayisi];
    int fd[kTurSayisi] = {-1, -1, -1};
};
QMutex g_kilit;
QHash<const sqlite3*, TGorunen> g_gorunen;

QByteArray gercek(const char* yol)
{
    // The folder resolved as the kernel names an open file; the name kept.
    const QFileInfo fi(QString::fromLocal8Bit(yol));
    const QString klasor = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return QFile::encodeName(klasor.isEmpty() ? fi.absoluteFilePath() : QDir(klasor).filePath(fi.fileName()));
}

// The name the kernel gives a descriptor, without the mark of a removed file.
QByteArray fdAdi(int fd, bool& silinmis)
{
    char hedef[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), hedef, sizeof hedef - 1);
    QByteArray ad = n > 0 ? QByteArray(hedef, int(n)) : QByteArray();
    silinmis = ad.endsWith(" (deleted)");
    if (silinmis)
        ad.chop(10);
    return ad;
}

// Is the open file still the one at its path?
bool yerinde(int fd, const QByteArray& yol, ino_t* ino)
{
    struct stat acik {}, diskte {};
    if (::fstat(fd, &acik) != 0 || acik.st_nlink == 0 || ::stat(yol.constData(), &diskte) != 0 ||
        acik.st_dev != diskte.st_dev || acik.st_ino != diskte.st_ino)
        return false;
    *ino = acik.st_ino;
    return true;
}

enum class TDurum { Tamam, Degisti, Bilinmiyor };

// The remembered descriptors: still ours by name, still the files at their paths?
TDurum bilinenler(const TGorunen& g, ino_t& shmIno)
{
    for (int t = 0; t < kTurSayisi; ++t) {
        if (g.fd[t] < 0) {
            if (t == kAna)
                return TDurum::Bilinmiyor;
            continue;
        }
        bool silinmis = false;
        if (fdAdi(g.fd[t], silinmis) != g.yol[t])
            return TDurum::Bilinmiyor; // closed, or the number taken by another file: look again
        ino_t ino = 0;
        if (silinmis || !yerinde(g.fd[t], g.yol[t], &ino))
            return TDurum::Degisti;
        if (t == kShm)
            shmIno = ino;
    }
    return TDurum::Tamam;
}

// Walks every descriptor of the process by its name only (nothing of the database is opened)
// and remembers those of the connection's files.
TDurum tumunuAra(TGorunen& g, ino_t& shmIno)
{
    DIR* d = ::opendir("/proc/self/fd");
    if (!d)
        return TDurum::Bilinmiyor;
    const int dfd = ::dirfd(d);
    TDurum sonuc = TDurum::Tamam;
    int bulunan[kTurSayisi] = {-1, -1, -1};
    while (dirent* e = ::readdir(d)) {
        bool sayi = false;
        const int fd = QByteArray(e->d_name).toInt(&sayi);
        if (!sayi || fd == dfd)
            continue;
        bool silinmis = false;
        const QByteArray ad = fdAdi(fd, silinmis);
        for (int t = 0; t < kTurSayisi; ++t) {
            if (ad != g.yol[t])
                continue;
            ino_t ino = 0;
            if (silinmis || !yerinde(fd, ad, &ino))
                sonuc = TDurum::Degisti;
            else {
                bulunan[t] = fd;
                if (t == kShm)
                    shmIno = ino;
            }
        }
    }
    ::closedir(d);
    if (sonuc == TDurum::Tamam && bulunan[kAna] < 0)
        sonuc = TDurum::Degisti; // no descriptor names the file at the path any more
    for (int t = 0; t < kTurSayisi; ++t)
        g.fd[t] = bulunan[t];
    return sonuc;
}

// Does the system's lock table show a lock of this process on the inode?
bool kilitTutuluyor(ino_t ino)
{
    const int fd = ::open("/proc/locks", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    QByteArray tablo;
    char tampon[16384];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n <= 0)
            break;
        tablo.append(tampon, int(n));
    }
    ::close(fd);
    const QByteArray pid = QByteArray::number(qint64(::getpid()));
    const QByteArray inode = ':' + QByteArray::number(quint64(ino));
    // "1: POSIX  ADVISORY  READ 1234 08:02:5678 128 128"; a waiter's line has "->" after the number.
    for (const QByteArray& satir : tablo.split('\n')) {
        const QList<QByteArray> alan = satir.simplified().split(' ');
        if (alan.size() < 6 || alan.at(1) == "->")
            continue;
        if (alan.at(4) == pid && alan.at(5).endsWith(inode))
            return true;
    }
    return false;
}

#endif

} // namespace

void TDosyaBekcisi::kur(sqlite3* h)
{
    sqlite3_wal_hook(h, walKancasi, nullptr);
#if defined(Q_OS_LINUX)
    TGorunen g;
    const char* ana = sqlite3_db_filename(h, "main");
    if (!ana || !*ana)
        return;
    g.yol[kAna] = gercek(ana);
    g.yol[kWal] = g.yol[kAna] + "-wal";
    g.yol[kShm] = g.yol[kAna] + "-shm";
    // A first read opens the WAL's shared memory and takes its lock.
    sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    ino_t shmIno = 0;
    if (tumunuAra(g, shmIno) == TDurum::Tamam) {
        g.dosyalar = true;
        g.kilit = g.fd[kShm] >= 0 && kilitTutuluyor(shmIno);
    }
    QMutexLocker l(&g_kilit);
    g_gorunen.insert(h, g);
#endif
}

void TDosyaBekcisi::denetle(sqlite3* h, bool yazim)
{
    int tasindi = 0;
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_HAS_MOVED, &tasindi) == SQLITE_OK && tasindi)
        degisti(h, yazim);
#if defined(Q_OS_LINUX)
    if (!yazim)
        return;
    TGorunen g;
    {
        QMutexLocker l(&g_kilit);
        g = g_gorunen.value(h);
    }
    if (!g.dosyalar)
        return;
    ino_t shmIno = 0;
    TDurum s = bilinenler(g, shmIno);
    if (s == TDurum::Bilinmiyor) {
        s = tumunuAra(g, shmIno);
        QMutexLocker l(&g_kilit);
        g_gorunen.insert(h, g);
    }
    if (s != TDurum::Tamam)
        degisti(h);
    if (g.kilit && g.fd[kShm] >= 0 && !kilitTutuluyor(shmIno))
        degisti(h);
#endif
}

quint64 TDosyaBekcisi::yazimSayaci() { return g_yazim.load(std::memory_order_relaxed); }

void TDosyaBekcisi::beklemeSayildi() { g_yazim.fetch_add(1, std::memory_order_relaxed); }

} // namespace kv
