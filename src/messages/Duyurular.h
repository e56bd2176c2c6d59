#pragma once

#include "messages/MesajSql.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kv {

class TProgramUser;
class TSirketBaglanti;

// One row of tb_reklam.
struct TDuyuru
{
    int inckeyno = 0;
    QString yeri; // "A" at login, "P" periodic
    QString tip;  // "M" text, "R" picture
    QString aciklama;
    QByteArray resim;
};

// How an announcement came to be shown: decides what its closing records.
enum class TDuyuruModu { Giris, Ilk, Tekrar };

// The announcements of the logged-in user: which one to show now, and the record of the
// periodic ones per workstation and viewer (tb_reklamdetay).
class TDuyuruKaynagi
{
public:
    TDuyuruKaynagi(TSirketBaglanti& db, const TProgramUser& user);

    static MesajSql::TKitle periyodikKitle(const TProgramUser& user);

    std::optional<TDuyuru> girisDuyurusu();
    // A periodic announcement this viewer has not seen on this workstation.
    std::optional<TDuyuru> yeniDuyuru();
    // The periodic announcement shown longest ago, at least dakika minutes ago.
    std::optional<TDuyuru> tekrarDuyuru(int dakika);
    // Closing the window: a periodic announcement is recorded, a login one is not.
    void kapandi(const TDuyuru& d, TDuyuruModu mod);

    // A picture announcement whose picture cannot be decoded is not shown.
    static bool gosterilebilir(const TDuyuru& d);

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_user;
};

} // namespace kv
