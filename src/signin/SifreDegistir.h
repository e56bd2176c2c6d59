#pragma once

#include "core/ProgramUser.h"

#include <QString>

namespace kv {

class TSirketBaglanti;

// Which box a refused password change sends the user back to.
enum class TSifreOdak { Yok, Eski, Yeni, Tekrar };

// Changing the password the user logged in with: a representative's in tb_plasiyer, a
// dealer's (the terminal's column) in tb_carisabit. Refusals are attention notices.
class TSifreDegistir
{
public:
    TSifreDegistir(TSirketBaglanti& db, const TProgramUser& user);
    // Holds the user by reference: a temporary would dangle.
    TSifreDegistir(TSirketBaglanti& db, TProgramUser&& user) = delete;

    // True when the password was changed; otherwise odak names the box to focus.
    bool degistir(const QString& eski, const QString& yeni, const QString& tekrar, TSifreOdak* odak = nullptr);

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_user;
};

// The password confirmation before a dealer's finance page.
class TFinansSifreKontrol
{
public:
    enum TSonucu { fsReddedildi, fsYanlis, fsDogru };

    TFinansSifreKontrol(TSirketBaglanti& db, const TProgramUser& user);
    TFinansSifreKontrol(TSirketBaglanti& db, TProgramUser&& user) = delete;
    // fsReddedildi: refused without a word (no such account) or with a notice (bad terminal).
    TSonucu kontrol(const QString& sifre);

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_user;
};

// Notice texts shared by the password windows.
namespace SifreMetin {
QString bos();
QString uyusmuyor();
QString ayniSifre();
QString eskiYanlis();
QString basarili();
QString zorunlu();
QString terminalGecersiz();
QString finansYanlis();
} // namespace SifreMetin

} // namespace kv
