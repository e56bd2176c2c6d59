/*
 * Updates the program from a folder. kontrolDosyasi locates the control file from the installation
 * settings, and yeniSurumVar compares its version with the running one. guncelle copies the named
 * installer to the temp folder, checks its SHA-256 and starts it detached with the program folder
 * as its argument. Each step of guncelle is appended to UPDATE.LOG.
 */
#include "shell/Guncelleme.h"

#include "core/IniDosya.h"
#include "core/Kurulum.h"
#include "core/Notices.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>

namespace kv {

int SurumKarsilastir(const QString& a, const QString& b)
{
    const QStringList pa = a.trimmed().split(QLatin1Char('.'));
    const QStringList pb = b.trimmed().split(QLatin1Char('.'));
    for (int i = 0; i < qMax(pa.size(), pb.size()); ++i) {
        const int x = i < pa.size() ? pa[i].toInt() : 0;
        const int y = i < pb.size() ? pb[i].toInt() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

TKlasorGuncellemeMotoru::TKlasorGuncellemeMotoru(const TKurulum& kurulum, QString marka,
                                                 QString programSurumu)
    : m_kurulum(kurulum), m_marka(std::move(marka)), m_programSurumu(std::move(programSurumu))
{
}

// An empty source setting gives an empty path, which the callers treat as no update source;
// otherwise the path is source/brand/KVupdate.inf.
QString TKlasorGuncellemeMotoru::kontrolDosyasi() const
{
    const QString kaynak = m_kurulum.deger(QStringLiteral("GuncellemeKaynagi")).trimmed();
    if (kaynak.isEmpty())
        return {};
    return QDir(QDir(kaynak).filePath(m_marka)).filePath(QStringLiteral("KVupdate.inf"));
}

void TKlasorGuncellemeMotoru::gunluk(const QString& satir) const
{
    QFile f(QDir(m_kurulum.klasor()).filePath(QStringLiteral("UPDATE.LOG")));
    // If the log cannot be opened, the line is dropped without any report.
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write((QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
                 QStringLiteral(" : ") + satir + QLatin1Char('\n'))
                    .toUtf8());
}

bool TKlasorGuncellemeMotoru::yeniSurumVar()
{
    const QString inf = kontrolDosyasi();
    if (inf.isEmpty() || !QFileInfo::exists(inf))
        return false;
    QString surum;
    IniOku(inf, QStringLiteral("Guncelleme"), QStringLiteral("Versiyon"), surum);
    // A missing or empty Versiyon counts as no new version, and only a strictly higher version
    // returns true.
    return !surum.isEmpty() && SurumKarsilastir(surum, m_programSurumu) > 0;
}

bool TKlasorGuncellemeMotoru::dogrula(const QString& dosya) const
{
    const QByteArray beklenen =
        m_kurulum.deger(QStringLiteral("GuncellemeSha256")).trimmed().toLower().toLatin1();
    // A configured hash that is not exactly 64 characters fails the check, so with no hash set
    // nothing is ever run.
    if (beklenen.size() != 64)
        return false;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash h(QCryptographicHash::Sha256);
    // addData reads the whole opened file, and a read failure rejects it.
    if (!h.addData(&f))
        return false;
    return h.result().toHex() == beklenen;
}

bool TKlasorGuncellemeMotoru::guncelle()
{
    if (kontrolDosyasi().isEmpty())
        return false; // no update source on this installation
    if (!yeniSurumVar()) {
        gunluk(QStringLiteral("Yeni sürüm yok."));
        return false;
    }
    const QString inf = kontrolDosyasi();
    QString dosyaAdi;
    IniOku(inf, QStringLiteral("Guncelleme"), QStringLiteral("Dosya"), dosyaAdi);
    dosyaAdi = QFileInfo(dosyaAdi).fileName(); // only a file beside the control file
    const QString kaynakDosya = QFileInfo(inf).dir().filePath(dosyaAdi);
    const QString hedef = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                              .filePath(QStringLiteral("kervan-guncelleme-") + dosyaAdi);
    // A copy left by an earlier run is removed first, because QFile::copy does not overwrite an
    // existing target.
    QFile::remove(hedef);
    if (dosyaAdi.isEmpty() || !QFile::copy(kaynakDosya, hedef)) {
        gunluk(QStringLiteral("Güncelleme dosyası alınamadı: ") + kaynakDosya);
        return false;
    }
    // The copy is what runs, so the copy is what gets checked.
    if (!dogrula(hedef)) {
        gunluk(QStringLiteral("Güncelleme dosyası doğrulanamadı (SHA-256): ") + kaynakDosya);
        QFile::remove(hedef);
        MesajGoster(QObject::tr("Güncelleme dosyası doğrulanamadı, güncelleme yapılmadı."), mtDikkat);
        return false;
    }
    // Owner execute permission is added so the copied installer can be started as a program.
    QFile::setPermissions(hedef, QFile::permissions(hedef) | QFileDevice::ExeOwner);
    // The installer's only argument is the program folder in native separators; returning true
    // tells the caller that the program should now close.
    if (!QProcess::startDetached(hedef, {QDir::toNativeSeparators(m_kurulum.klasor())})) {
        gunluk(QStringLiteral("Güncelleme başlatılamadı: ") + hedef);
        return false;
    }
    gunluk(QStringLiteral("Güncelleme başlatıldı: ") + dosyaAdi);
    return true;
}

} // namespace kv
