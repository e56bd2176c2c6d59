#include "basket/BasketSql.h"

#include "db/SirketBaglanti.h"

namespace kv::BasketSql {

QString sepetInsert()
{
    return sqlSatirlar({
        "insert into tb_sepet",
        "(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not)",
        "values",
        "(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not)",
    });
}

QString sepetUpdate()
{
    return sqlSatirlar({
        "update tb_sepet set",
        "     miktar=:miktar,",
        "     cep_isk=:cep_isk,",
        "     plasiyermi=:plasiyermi,",
        "     plasiyer_kodu=:plasiyer_kodu,",
        "     terminal_no=:terminal_no,",
        "     kayit_id=:kayit_id,",
        "     sp_not =:sp_not",
        "where ",
        "    inckeyno =:inckeyno",
    });
}

QString sepetSatiriBul()
{
    return sqlSatirlar({
        "SELECT inckeyno from tb_sepet where stok_kodu=:stok_kodu",
        "and cari_kodu=:cari_kodu",
    });
}

QString sepetOnayTek() { return QStringLiteral("update tb_sepet set sp_onay=:onay where inckeyno=:inckeyno"); }

QString sepetOnayTumu(bool kullanici)
{
    if (!kullanici)
        return QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu");
    return sqlSatirlar({
        "update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu",
        "and plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu and terminal_no=:terminal_no",
    });
}

QString sepetLog()
{
    return sqlSatirlar({
        "INSERT INTO TB_SEPETLOG (STOK_KODU,MIKTAR,SEPET_KULLID,NET_FIAT,BAKIYE,CARIKOD,TERMINAL_NO) VALUES (:STOK_KODU",
        ",:MIKTAR,:SEPET_KULLID,:NET_FIAT,:BAKIYE,:CARIKOD,:TERMINAL_NO)",
    });
}

QString sepetSil() { return QStringLiteral("DELETE FROM tb_sepet where INCKEYNO=:KEY"); }

QString siparisKaydet()
{
    return sqlSatirlar({
        "EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,",
        ":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU",
    });
}

QString vadeKontrol() { return QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"); }

QString sevkTipleri()
{
    return QStringLiteral("SELECT SEVK_TIPI,ACIKLAMA  FROM TB_SEVKTIPLERI WITH (NOLOCK) WHERE AKTIF = 1");
}

QString teklifInsert()
{
    return sqlSatirlar({
        "insert into tb_teklif",
        "(cari_kodu,stok_kodu,miktar,fiyat,iskonto,liste_fiat)",
        "values",
        "(:cari_kodu,:stok_kodu,:miktar,:fiyat,:iskonto,:liste_fiat)",
    });
}

TSqlMetinleri metinler()
{
    return {
        {QStringLiteral("sepet insert"), sepetInsert()},
        {QStringLiteral("sepet update"), sepetUpdate()},
        {QStringLiteral("sepet satiri bul"), sepetSatiriBul()},
        {QStringLiteral("sepet onay tek"), sepetOnayTek()},
        {QStringLiteral("sepet onay tumu"), sepetOnayTumu(false)},
        {QStringLiteral("sepet onay kullanici"), sepetOnayTumu(true)},
        {QStringLiteral("sepet log"), sepetLog()},
        {QStringLiteral("sepet sil"), sepetSil()},
        {QStringLiteral("ap_Sepet"),
         QStringLiteral("EXEC ap_Sepet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:BRUTTUTAR,:SATIRISK,"
                        ":TOPLAMISK,:KDV")},
        {QStringLiteral("siparis kaydet"), siparisKaydet()},
        {QStringLiteral("ap_OdemeIstekKaydet"),
         QStringLiteral("EXEC ap_OdemeIstekKaydet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,"
                        ":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU,:TUTAR,:ODEMENO")},
        {QStringLiteral("vade kontrol"), vadeKontrol()},
        {QStringLiteral("sevk tipleri"), sevkTipleri()},
        {QStringLiteral("teklif insert"), teklifInsert()},
    };
}

} // namespace kv::BasketSql
