/*
 * Fetches the announcements (tb_reklam rows) due for the logged-in user through the MesajSql
 * queries and records the closing of periodic ones. Every query gets the user's condition code as
 * KISIT. The periodic ones also get the workstation number and the viewer from kaydeden(), and
 * their audience comes from periyodikKitle. kapandi is given the mode in which an announcement was
 * fetched and decides from it whether closing writes a row and whether it inserts or updates.
 */
#include "messages/Duyurular.h"

#include "core/ProgramUser.h"
#include "db/SirketBaglanti.h"

#include <QImage>

namespace kv {

namespace {

std::optional<TDuyuru> ilkSatir(const TSonuc& r)
{
    // Only the first row is used, so which announcement wins is decided by the query's own
    // ordering; no rows gives nullopt.
    if (r.isEmpty())
        return std::nullopt;
    TDuyuru d;
    d.inckeyno = r.integer(0, QStringLiteral("INCKEYNO"));
    d.yeri = r.text(0, QStringLiteral("yeri"));
    d.tip = r.text(0, QStringLiteral("tip"));
    d.aciklama = r.text(0, QStringLiteral("aciklama"));
    d.resim = r.value(0, QStringLiteral("resim")).toByteArray();
    return d;
}

} // namespace

TDuyuruKaynagi::TDuyuruKaynagi(TSirketBaglanti& db, const TProgramUser& user) : m_db(db), m_user(user) {}

MesajSql::TKitle TDuyuruKaynagi::periyodikKitle(const TProgramUser& user)
{
    // Anyone who is not a representative is a customer; a representative of type 1 is Plasiyer,
    // any other type DigerPlasiyer.
    if (!user.plasiyerMi())
        return MesajSql::TKitle::Musteri;
    return user.KullaniciTipi == 1 ? MesajSql::TKitle::Plasiyer : MesajSql::TKitle::DigerPlasiyer;
}

std::optional<TDuyuru> TDuyuruKaynagi::girisDuyurusu()
{
    return ilkSatir(m_db.sorgu(MesajSql::girisDuyurusu(m_user.plasiyerMi()),
                               {{QStringLiteral("KISIT"), m_user.KosulKodu}}));
}

std::optional<TDuyuru> TDuyuruKaynagi::yeniDuyuru()
{
    return ilkSatir(m_db.sorgu(MesajSql::yeniDuyuru(periyodikKitle(m_user)),
                               {{QStringLiteral("KISIT"), m_user.KosulKodu},
                                {QStringLiteral("terminal_no"), m_user.TerninalNo},
                                {QStringLiteral("musteri_id"), m_user.kaydeden()}}));
}

std::optional<TDuyuru> TDuyuruKaynagi::tekrarDuyuru(int dakika)
{
    // DAKIKA goes to the query negated: 30 minutes is passed as -30.
    return ilkSatir(m_db.sorgu(MesajSql::tekrarDuyuru(periyodikKitle(m_user)),
                               {{QStringLiteral("DAKIKA"), -dakika},
                                {QStringLiteral("KISIT"), m_user.KosulKodu},
                                {QStringLiteral("terminal_no"), m_user.TerninalNo},
                                {QStringLiteral("musteri_id"), m_user.kaydeden()}}));
}

void TDuyuruKaynagi::kapandi(const TDuyuru& d, TDuyuruModu mod)
{
    // Announcements whose place is not "P", and any shown in login mode, write nothing on closing.
    if (d.yeri != QLatin1String("P") || mod == TDuyuruModu::Giris)
        return;
    const TParams p{{QStringLiteral("reklam_id"), d.inckeyno},
                    {QStringLiteral("terminal_no"), m_user.TerninalNo},
                    {QStringLiteral("musteri_id"), m_user.kaydeden()}};
    // The first showing inserts the viewer's detail row, and a repeat showing updates it.
    m_db.calistir(mod == TDuyuruModu::Ilk ? MesajSql::duyuruDetayInsert() : MesajSql::duyuruDetayUpdate(), p);
}

bool TDuyuruKaynagi::gosterilebilir(const TDuyuru& d)
{
    // Text announcements are always shown; a picture one only when QImage can decode its bytes, so
    // empty or broken picture data is skipped.
    if (d.tip != QLatin1String("R"))
        return true;
    return !QImage::fromData(d.resim).isNull();
}

} // namespace kv
