/*
 * Keeps the process-wide error-log writer in a function-local static and forwards messages to it;
 * also tests a text for lost database connections.
 */
#include "core/HataGunlugu.h"

namespace kv {

namespace {
THataGunlugu& gunlukRef()
{
    static THataGunlugu g;
    return g;
}
} // namespace

void setHataGunlugu(THataGunlugu gunluk) { gunlukRef() = std::move(gunluk); }

void hataGunlugunaYaz(const QString& mesaj, const QString& sinif)
{
    if (gunlukRef())
        gunlukRef()(mesaj, sinif);
}

bool baglantiKoptuMu(const QString& mesaj)
{
    static const char* const isaretler[] = {"[DBNETLIB][Connection", "Bağlantı başarısız oldu",
                                            "Socket Error # 10053", "Socket Error # 10054"};
    // Each marker is matched as a plain substring anywhere in the message; any single one is
    // enough.
    for (const char* isaret : isaretler)
        if (mesaj.contains(QString::fromUtf8(isaret), Qt::CaseSensitive))
            return true;
    return false;
}

} // namespace kv
