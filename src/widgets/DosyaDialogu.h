#pragma once

#include <QFileDialog>
#include <QString>

namespace kv {

// Every file dialog of the terminal. It starts in the user's documents folder, or where this
// dialog was last used; it never reads a file to find its icon or type (names only), never
// shows the embedded database's files and refuses them when typed, since opening and closing
// any of them would cost the database engine its locks. Not the system's dialog: that one
// would look into the files.
class TDosyaDialogu : public QFileDialog
{
    Q_OBJECT
public:
    enum Tur { Ac, Kaydet };
    // anahtar: the dialog's name under which its last folder is kept ("ExcelAktar").
    TDosyaDialogu(QWidget* ust, Tur tur, const QString& anahtar, const QString& baslik, const QString& onerilenAd,
                  const QString& filtre, const QString& uzanti = {});
    ~TDosyaDialogu() override;

    // The chosen file, or empty when cancelled; a database file is refused with a notice and
    // asked again.
    QString sor();

    // Where the dialog starts: the folder last chosen in it when it still exists, else the
    // user's documents folder (the home folder where there is none).
    static QString baslangicKlasoru(const QString& anahtar);
    static QString belgelerKlasoru();

private:
    void accept() override;

    QString m_anahtar;
};

// The short forms: the file to save to / to open, or empty when cancelled.
QString kaydedilecekDosya(QWidget* ust, const QString& anahtar, const QString& baslik, const QString& onerilenAd,
                          const QString& filtre, const QString& uzanti = {});
QString acilacakDosya(QWidget* ust, const QString& anahtar, const QString& baslik, const QString& filtre);

} // namespace kv
