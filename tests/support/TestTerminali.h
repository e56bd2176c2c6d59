#pragma once

// One workstation of the GUI tests: its own program folder with the installation settings,
// its own connection, the full main window with every module, no update ever found.

#include "core/Oturum.h"
#include "db/DataListeModul.h"
#include "shell/frmListeMain.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace kv {
class TListeSayfasi;
}

namespace kv::test {

class TTestTerminali
{
public:
    // The connection is named "dbSirket_<ad>": terminals of one test must not share it.
    // ekAyar: more lines of the [Kurulum] section, "Anahtar=Deger", CRLF between them.
    TTestTerminali(const QString& dbDosyasi, bool plasiyer, const QString& ad, const QString& ekAyar = {});
    ~TTestTerminali();
    TTestTerminali(const TTestTerminali&) = delete;
    TTestTerminali& operator=(const TTestTerminali&) = delete;

    // The next login dialog gets the user's code and the demo password, then "Giriş".
    static void girisEkraniniCevapla(const QString& kod);
    // A real login; with a customer, the customer lookup finds and takes it. The demo's login
    // announcement is closed as a user would.
    void girisYap(const QString& kod, const QString& musteri = {});
    // The list page around a grid of the main window.
    TListeSayfasi* liste(const char* grid) const;

    QTemporaryDir dir;
    std::unique_ptr<TOturum> oturum;
    std::unique_ptr<TDataListeModul> veri;
    std::unique_ptr<TfrmListeMain> w;
};

} // namespace kv::test
