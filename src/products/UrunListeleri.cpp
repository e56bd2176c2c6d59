/*
 * Runs the ready-made product list procedures, binding the served user's KosulKodu and
 * KosulRaporKodu to those that take them. It also checks catalogue addresses before they are
 * opened.
 */
#include "products/UrunListeleri.h"

#include "core/ProgramUser.h"
#include "products/ListeSql.h"

#include <QCoreApplication>

namespace kv {

TParams TUrunListeleri::kosullar() const
{
    return {{QStringLiteral("KOSULKODU"), m_user.KosulKodu},
            {QStringLiteral("KOSULRAPORKODU"), m_user.KosulRaporKodu}};
}

QString TUrunListeleri::gunSiniriMesaji()
{
    return QCoreApplication::translate("kv::TUrunListeleri", "En Fazla 30 Gün sorgulayabilirsiniz...");
}

std::optional<TSonuc> TUrunListeleri::bugunGiren(int gun, const QDate& bugun)
{
    // Only the upper bound is checked; a negative count passes here and is treated as 0 below.
    if (gun > enFazlaGun)
        return std::nullopt;
    TParams p = kosullar();
    // For example, gun 7 gives ILK seven days before bugun and SON bugun, while gun -3 gives ILK
    // and SON both bugun.
    p << qMakePair(QStringLiteral("ILK"), QVariant(bugun.addDays(-qMax(0, gun))))
      << qMakePair(QStringLiteral("SON"), QVariant(bugun));
    return m_db.sorgu(ListeSql::bugunGiren(), p);
}

TSonuc TUrunListeleri::cokSatan() { return m_db.sorgu(ListeSql::cokSatan(), kosullar()); }

TSonuc TUrunListeleri::fiyatiDegisen(int gun)
{
    TParams p = kosullar();
    // Unlike in bugunGiren, the day count is passed as given, with no limit.
    p << qMakePair(QStringLiteral("DAY"), QVariant(gun));
    return m_db.sorgu(ListeSql::fiyatiDegisen(), p);
}

TSonuc TUrunListeleri::hareketsizStok(int gun)
{
    TParams p = kosullar();
    p << qMakePair(QStringLiteral("DAY"), QVariant(gun));
    return m_db.sorgu(ListeSql::hareketsizStok(), p);
}

TSonuc TUrunListeleri::kritikStok() { return m_db.sorgu(ListeSql::kritikStok()); }
TSonuc TUrunListeleri::sevkeHazir() { return m_db.sorgu(ListeSql::sevkeHazir()); }
TSonuc TUrunListeleri::sevkEdilemeyen() { return m_db.sorgu(ListeSql::sevkEdilemeyen()); }
// Static and given its own connection, so no user conditions are bound.
TSonuc TUrunListeleri::kataloglar(TSirketBaglanti& db) { return db.sorgu(ListeSql::katalogListesi()); }

std::optional<QUrl> TUrunListeleri::katalogAdresi(const QString& adres)
{
    // The address is trimmed first. The checks match mesajAdresi's, but no query is added.
    const QUrl u(adres.trimmed(), QUrl::StrictMode);
    const QString sema = u.scheme().toLower();
    if (!u.isValid() || u.isRelative() || (sema != QLatin1String("http") && sema != QLatin1String("https")) ||
        u.host().isEmpty())
        return std::nullopt;
    return u;
}

} // namespace kv
