/*
 * Reads the scrolling texts and the all-messages list for a user, and steps through the texts one
 * at a time, reading the list again through a caller-supplied reader once a cycle ends.
 */
#include "messages/YuruyenYazi.h"

#include "core/ProgramUser.h"
#include "db/SirketBaglanti.h"
#include "messages/Duyurular.h"
#include "messages/MesajSql.h"

namespace kv {

// With three texts, the first call reads and returns text 0, the next two return 1 and 2, and the
// fourth moves past the end, reads again and returns the new text 0. An empty read returns
// nothing, and every later call reads again.
std::optional<TYuruyenYaziSatiri> TYuruyenYaziDongusu::tik(const TOkuyucu& oku, bool* okundu)
{
    if (okundu)
        *okundu = false;
    if (m_acik && m_i < m_satirlar.size())
        ++m_i;
    if (!m_acik || m_i >= m_satirlar.size()) {
        m_satirlar = oku();
        m_acik = true;
        m_i = 0;
        if (okundu)
            *okundu = true;
    }
    if (m_i >= m_satirlar.size())
        return std::nullopt;
    return m_satirlar.at(m_i);
}

QList<TYuruyenYaziSatiri> yuruyenYazilariOku(TSirketBaglanti& db, const TProgramUser& user)
{
    const TSonuc r = db.sorgu(MesajSql::yuruyenYazi(TDuyuruKaynagi::periyodikKitle(user)),
                              {{QStringLiteral("KISIT"), user.KosulKodu}});
    QList<TYuruyenYaziSatiri> out;
    for (int i = 0; i < r.rowCount(); ++i)
        out.append({r.text(i, QStringLiteral("yazi")), r.integer(i, QStringLiteral("sure"))});
    return out;
}

QStringList tumMesajlariOku(TSirketBaglanti& db, const TProgramUser& user)
{
    const TSonuc r = db.sorgu(MesajSql::tumMesajlar(user.plasiyerMi()),
                              {{QStringLiteral("KISIT1"), user.KosulKodu}, {QStringLiteral("KISIT2"), user.KosulKodu}});
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i)
        out << r.text(i, QStringLiteral("ACIKLAMA"));
    return out;
}

} // namespace kv
