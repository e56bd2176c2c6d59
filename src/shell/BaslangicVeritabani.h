#pragma once

#include <QString>

namespace kv {

class TKurulum;

struct TBaslangicVeritabani
{
    bool sqlServer = false;
    bool demo = false;
    QString dosya; // the embedded database file
};

// Makes the database of the installation ready before the first window: the settings file must
// read exactly, with its section [Kurulum] (TKurulum::ayarSorunu); a demo installation gets its
// demo file (made when missing); a configured embedded file must be there, sound, a company
// database, and is only brought to the current schema; a SQL Server workstation must have
// readable settings. Anything else raises TKervanHata with a Turkish text naming the problem and
// the path: the terminal stops rather than start on another database.
TBaslangicVeritabani BaslangicVeritabaniHazirla(const TKurulum& kurulum);

} // namespace kv
