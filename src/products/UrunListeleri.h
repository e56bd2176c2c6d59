#pragma once

#include "db/SirketBaglanti.h"

#include <QDate>
#include <QString>
#include <QUrl>
#include <optional>

namespace kv {

class TProgramUser;

// The ready-made product lists of the stock area and the catalogue addresses. Each load is a
// fresh call; the price-condition codes are the served customer's.
class TUrunListeleri
{
public:
    static constexpr int enFazlaGun = 30;

    TUrunListeleri(TSirketBaglanti& db, const TProgramUser& user) : m_db(db), m_user(user) {}

    // Products that came in from `gun` days before `bugun` to `bugun`. A day count above 30 is
    // refused: no value, and the caller shows gunSiniriMesaji().
    std::optional<TSonuc> bugunGiren(int gun, const QDate& bugun);
    static QString gunSiniriMesaji();
    TSonuc cokSatan();
    TSonuc fiyatiDegisen(int gun);
    TSonuc hareketsizStok(int gun);
    TSonuc kritikStok();
    TSonuc sevkeHazir();
    TSonuc sevkEdilemeyen();
    static TSonuc kataloglar(TSirketBaglanti& db);

    // A catalogue address from the database opens only as an absolute http or https address.
    static std::optional<QUrl> katalogAdresi(const QString& adres);

private:
    TParams kosullar() const;

    TSirketBaglanti& m_db;
    const TProgramUser& m_user;
};

} // namespace kv
