/*
 * Stores one request or complaint as a row holding the user's account code, the recorder from
 * kaydeden() and the text.
 */
#include "messages/IstekSikayet.h"

#include "core/ProgramUser.h"
#include "db/SirketBaglanti.h"
#include "messages/MesajSql.h"

namespace kv {

bool TIstekSikayet::gonder(const QString& mesaj)
{
    if (mesaj.isEmpty())
        return false;
    m_db.calistir(MesajSql::istekInsert(), {{QStringLiteral("CARIKOD"), m_user.CariKodu},
                                             {QStringLiteral("KAYITID"), m_user.kaydeden()},
                                             {QStringLiteral("MESSAGE"), mesaj}});
    return true;
}

} // namespace kv
