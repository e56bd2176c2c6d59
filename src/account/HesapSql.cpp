#include "account/HesapSql.h"

#include "db/SirketBaglanti.h"

namespace kv::HesapSql {

QString yaslandirmaCari()
{
    return QStringLiteral("SELECT CARI_KOD,CARI_ISIM,ADRES1,IL,ILCE,TEL1 FROM TB_CARISABIT WHERE CARI_KOD=:CARI_KOD");
}

QString yaslandirmaHareketler()
{
    return QStringLiteral("SELECT CARI_KOD,BELGE_NO,TARIH,ACIKLAMA,VADE_TARIHI,HAREKET_TURU,"
                          "             BORC,ALACAK,INC_KEY_NUMBER FROM TBLCAHAR WHERE (CARI_KOD=:CARI_KOD) "
                          "ORDER BY TARIH,INC_KEY_NUMBER");
}

TSqlMetinleri metinler()
{
    return {
        {QStringLiteral("yaslandirmaCari"), yaslandirmaCari()},
        {QStringLiteral("yaslandirmaHareketler"), yaslandirmaHareketler()},
    };
}

} // namespace kv::HesapSql
