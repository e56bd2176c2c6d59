#pragma once

#include <QString>
#include <QStringList>

namespace kv {

// The program's command line: what it asks the program to do, read before anything starts (no
// window, no file). Qt's own options (-platform, -style, ...) pass through to Qt.
struct TKomutSatiri
{
    enum class TIs {
        Calistir, // start the terminal (or an installer helper below main decides)
        Yardim,   // --help: the list of options
        Surum,    // --version
        Hatali,   // an option the program does not know: the list, exit status 2
    };
    TIs is = TIs::Calistir;
    QString hatali; // the unknown option

    // args: the arguments after the program's name.
    static TKomutSatiri oku(const QStringList& args);
    // One line an option, in Turkish.
    static QString yardim();
};

} // namespace kv
