#include "catalog/KatalogArama.h"

#include "core/HataGunlugu.h"
#include "core/KervanError.h"
#include "core/Notices.h"
#include "core/ProgramUser.h"
#include "catalog/CatalogSql.h"

#include <QCoreApplication>

namespace kv {

TKatalogArama::TKatalogArama(TSirketBaglanti& db, const TProgramUser& user) : m_db(db), m_user(user) {}

void TKatalogArama::kriterUyarisi()
{
    MesajGoster(QCoreApplication::translate("TKatalogArama", "En az bir kriter seçmelisiniz..."), mtDikkat);
}

TSonuc TKatalogArama::sorgula(const TAramaKriteri& k)
{
    // A wide search on a busy server takes long; it is cancelled only after 50 s.
    const TSirketBaglanti::TKomutSuresi sure(m_db, 50);
    return m_db.sorgu(katalogsql::aramaExec(m_prosedur), k.parametreler(m_user));
}

void TKatalogArama::logYaz(const TAramaKriteri& k, int sonuc)
{
    const double aktif = TimeToMinute(m_aktifSaniye ? m_aktifSaniye() : 0);
    m_db.calistir(QString::fromUtf8(katalogsql::aramaLog), aramaLogParametreleri(k, m_user, sonuc, aktif));
}

bool TKatalogArama::ara(const TAramaKriteri& k, const std::function<void(TSonuc&&)>& goster)
{
    if (!k.kriterVar()) {
        kriterUyarisi();
        return false;
    }
    TSonuc sonuc = sorgula(k);
    const int adet = sonuc.rowCount();
    if (goster)
        goster(std::move(sonuc));
    if (adet == 0) {
        const QString mesaj = k.bosSonucMesaji();
        if (!mesaj.isEmpty())
            MesajGoster(mesaj, mtDikkat);
    }
    // The search worked; a log row that cannot be written must not turn it into a failure.
    try {
        logYaz(k, adet);
    } catch (const TKervanHata& e) {
        hataGunlugunaYaz(e.message(), QString::fromLatin1(e.className()));
    }
    if (k.muadil.isEmpty())
        m_gecmis.ekle(TArama::kriterden(k));
    return true;
}

} // namespace kv
