/*
 * Builds the matching call's SQL text, with one KOD parameter per chunk slot plus the customer
 * code, and registers it under one name.
 */
#include "quickorder/HizliSiparisSql.h"

namespace kv::HizliSiparisSql {

QString eslestir()
{
    QString s = QStringLiteral("EXEC ap_HizliSiparisEslestir ");
    for (int i = 1; i <= kParcaBoyu; ++i)
        s += QStringLiteral("@KOD%1=:KOD%1,").arg(i);
    return s + QStringLiteral("@CARIKOD=:CARIKOD");
}

TSqlMetinleri metinler() { return {{QStringLiteral("hizli siparis eslestir"), eslestir()}}; }

} // namespace kv::HizliSiparisSql
