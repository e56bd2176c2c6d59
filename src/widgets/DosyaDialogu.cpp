#include "widgets/DosyaDialogu.h"

#include "core/KorunanDosyalar.h"
#include "core/Notices.h"

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStandardPaths>

namespace kv {

namespace {

const QString kKlasorler = QStringLiteral("DosyaKlasorleri");

// Icons and type names from the name alone. Qt's own provider asks the MIME database, which
// opens files to look at their first bytes.
class TIsimdenSimge : public QAbstractFileIconProvider
{
public:
    QIcon icon(IconType tur) const override { return m_stil.icon(tur); }
    QIcon icon(const QFileInfo& fi) const override
    {
        return m_stil.icon(fi.isDir() ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
    }
    QString type(const QFileInfo& fi) const override
    {
        if (fi.isDir())
            return QObject::tr("Klasör");
        const QString uzanti = fi.suffix();
        return uzanti.isEmpty() ? QObject::tr("Dosya") : QObject::tr("%1 dosyası").arg(uzanti.toUpper());
    }

private:
    QFileIconProvider m_stil;
};

// One for the program: the dialog's listing thread may still ask it while a dialog goes away.
QAbstractFileIconProvider* isimdenSimgeler()
{
    static TIsimdenSimge simgeler;
    return &simgeler;
}

// Leaves the database's files out of every listing of the dialog.
class TKorunanlariGizle : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int satir, const QModelIndex& ust) const override
    {
        const auto* m = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!m)
            return true;
        const QModelIndex i = m->index(satir, 0, ust);
        return m->isDir(i) || !korunanDosyaMi(m->filePath(i));
    }
};

// The folder each dialog was last used in, per user.
QString sonKlasor(const QString& anahtar)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kervan"), kKlasorler)
        .value(anahtar)
        .toString();
}

void setSonKlasor(const QString& anahtar, const QString& klasor)
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kervan"), kKlasorler).setValue(anahtar, klasor);
}

} // namespace

TDosyaDialogu::TDosyaDialogu(QWidget* ust, Tur tur, const QString& anahtar, const QString& baslik,
                             const QString& onerilenAd, const QString& filtre, const QString& uzanti)
    // Made in the file system's root: Qt lists the folder it is made in before our icons and
    // filter are set, and that must never be the database's (the working or last folder).
    : QFileDialog(ust, baslik, QDir::rootPath()), m_anahtar(anahtar)
{
    setObjectName(QStringLiteral("dlg") + anahtar);
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontUseCustomDirectoryIcons);
    setIconProvider(isimdenSimgeler());
    setProxyModel(new TKorunanlariGizle(this));
    setAcceptMode(tur == Kaydet ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(tur == Kaydet ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!filtre.isEmpty())
        setNameFilter(filtre);
    if (!uzanti.isEmpty())
        setDefaultSuffix(uzanti);
    setDirectory(baslangicKlasoru(anahtar));
    if (!onerilenAd.isEmpty())
        selectFile(onerilenAd);
}

TDosyaDialogu::~TDosyaDialogu() = default;

void TDosyaDialogu::accept()
{
    // Before the dialog's own checks (the overwrite question among them).
    const QStringList secilen = selectedFiles();
    if (!secilen.isEmpty() && korunanDosyaMi(secilen.constFirst())) {
        // The dialog stays open for another name.
        MesajGoster(korunanDosyaMesaji(secilen.constFirst()), mtDikkat);
        return;
    }
    QFileDialog::accept();
}

QString TDosyaDialogu::sor()
{
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty())
        return {};
    const QString dosya = selectedFiles().constFirst();
    setSonKlasor(m_anahtar, QFileInfo(dosya).absolutePath());
    return dosya;
}

QString TDosyaDialogu::belgelerKlasoru()
{
    const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!belgeler.isEmpty() && QFileInfo(belgeler).isDir())
        return belgeler;
    return QDir::homePath();
}

QString TDosyaDialogu::baslangicKlasoru(const QString& anahtar)
{
    const QString son = sonKlasor(anahtar);
    if (!son.isEmpty() && QFileInfo(son).isDir())
        return son;
    return belgelerKlasoru();
}

QString kaydedilecekDosya(QWidget* ust, const QString& anahtar, const QString& baslik, const QString& onerilenAd,
                          const QString& filtre, const QString& uzanti)
{
    TDosyaDialogu d(ust, TDosyaDialogu::Kaydet, anahtar, baslik, onerilenAd, filtre, uzanti);
    return d.sor();
}

QString acilacakDosya(QWidget* ust, const QString& anahtar, const QString& baslik, const QString& filtre)
{
    TDosyaDialogu d(ust, TDosyaDialogu::Ac, anahtar, baslik, {}, filtre);
    return d.sor();
}

} // namespace kv
