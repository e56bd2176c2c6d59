/*
 * Builds the basket feature's SQL texts as functions that return statements with named
 * placeholders (":name") for the caller to bind. Most texts are built from lines passed to
 * sqlSatirlar; the short ones are single string literals. The tb_sepet statements insert, update,
 * approve, log and delete basket lines, while the EXEC texts call stored procedures and mark the
 * values they return with OUTPUT. metinler collects every text under a label into one
 * TSqlMetinleri.
 */
#include "basket/BasketSql.h"

#include "db/SirketBaglanti.h"

namespace kv::BasketSql {

QString sepetInsert()
{
    // Nine columns and nine placeholders in the same order; inckeyno and sp_onay are not written
    // here.
    return sqlSatirlar({
        "insert into tb_sepet",
        "(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not)",
        "values",
        "(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not)",
    });
}

QString sepetUpdate()
{
    // The row is found only by inckeyno, and cari_kodu and stok_kodu are not in the set list, so
    // an update never moves a line to another customer or product. Zero affected rows means the
    // key no longer exists, which satirYaz reports as Gitti.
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

// One statement, so that a line another terminal added after the dialog opened is never
// doubled nor silently overwritten.
QString sepetInsertYoksa()
{
    // :cari_kodu and :stok_kodu each appear twice, in the select list and in the not-exists test,
    // so one bound value feeds both. When a line already exists the select yields no row, the
    // insert affects 0 rows, and satirYaz reports ArayaGirdi.
    return sqlSatirlar({
        "insert into tb_sepet",
        "(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not)",
        "select :cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not",
        "where not exists (select 1 from tb_sepet where cari_kodu=:cari_kodu and stok_kodu=:stok_kodu)",
    });
}

QString sepetOnayTek() { return QStringLiteral("update tb_sepet set sp_onay=:onay where inckeyno=:inckeyno"); }

// The caller must bind plasiyermi, plasiyer_kodu and terminal_no only with kullanici true, because
// only that text has those placeholders; tumunuOnayla follows this rule.
QString sepetOnayTumu(bool kullanici)
{
    if (!kullanici)
        return QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu");
    return sqlSatirlar({
        "update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu",
        "and plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu and terminal_no=:terminal_no",
    });
}

// Placeholders are upper case here and must be bound under those names; satirSil binds all seven.
QString sepetLog()
{
    return sqlSatirlar({
        "INSERT INTO TB_SEPETLOG (STOK_KODU,MIKTAR,SEPET_KULLID,NET_FIAT,BAKIYE,CARIKOD,TERMINAL_NO) VALUES (:STOK_KODU",
        ",:MIKTAR,:SEPET_KULLID,:NET_FIAT,:BAKIYE,:CARIKOD,:TERMINAL_NO)",
    });
}

// The key placeholder is named KEY, not inckeyno as in the update texts.
QString sepetSil() { return QStringLiteral("DELETE FROM tb_sepet where INCKEYNO=:KEY"); }

QString siparisKaydet()
{
    // Twelve input parameters; apOdemeIstekKaydet takes the same twelve plus TUTAR and the ODEMENO
    // output.
    return sqlSatirlar({
        "EXEC ap_SiparisKaydetDepo @CARIKOD=:CARIKOD,@PLASIYERMI=:PLASIYERMI,@PLASIYERKODU=:PLASIYERKODU,",
        "@TERMINALNO=:TERMINALNO,@TUMU=:TUMU,@SIPARISNOT=:SIPARISNOT,@SEVKTIPI=:SEVKTIPI,@SEVKFIRMA=:SEVKFIRMA,",
        "@GONDERENID=:GONDERENID,@NAKLIYE=:NAKLIYE,@SUBEKODU=:SUBEKODU,@DEPOKODU=:DEPOKODU",
    });
}

QString kaydedilenSiparis()
{
    // :siparis_no is used twice, once in the correlated count of detail lines and once to pick the
    // header row.
    return sqlSatirlar({"select genel_toplam,",
                        "(select count(*) from tb_siparisdetay where siparis_no=:siparis_no) as satir_sayisi",
                        "from tb_siparis where siparis_no=:siparis_no"});
}


QString vadeKontrol() { return QStringLiteral("EXEC ap_VadeKontrolSistemi @CARIKOD=:CARIKOD,@VADE=:VADE"); }

QString apSepet()
{
    // The four totals come back only as OUTPUT parameters; the result rows are the basket lines
    // that yukle stores.
    return sqlSatirlar({
        "EXEC ap_Sepet @CARIKOD=:CARIKOD,@PLASIYERMI=:PLASIYERMI,@PLASIYERKODU=:PLASIYERKODU,@TERMINALNO=:TERMINALNO,",
        "@TUMU=:TUMU,@BRUTTUTAR=:BRUTTUTAR OUTPUT,@SATIRISK=:SATIRISK OUTPUT,@TOPLAMISK=:TOPLAMISK OUTPUT,",
        "@KDV=:KDV OUTPUT",
    });
}

QString apOdemeIstekKaydet()
{
    return sqlSatirlar({
        "EXEC ap_OdemeIstekKaydet @CARIKOD=:CARIKOD,@PLASIYERMI=:PLASIYERMI,@PLASIYERKODU=:PLASIYERKODU,",
        "@TERMINALNO=:TERMINALNO,@TUMU=:TUMU,@SIPARISNOT=:SIPARISNOT,@SEVKTIPI=:SEVKTIPI,@SEVKFIRMA=:SEVKFIRMA,",
        "@GONDERENID=:GONDERENID,@NAKLIYE=:NAKLIYE,@SUBEKODU=:SUBEKODU,@DEPOKODU=:DEPOKODU,@TUTAR=:TUTAR,",
        "@ODEMENO=:ODEMENO OUTPUT",
    });
}

QString sevkTipleri()
{
    // WITH (NOLOCK) reads the table without waiting on locks; only rows with AKTIF = 1 are listed.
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

QString bilgiGetir()
{
    // Each net price multiplies the base price by (1 - rate/100) for ORAN1..ORAN7 and KMP_ORANI.
    // The base price is SPOT_FIAT when it is above 0, otherwise LISTE_FIAT. With LISTE_FIAT 100,
    // SPOT_FIAT 0, ORAN1 10, ORAN2 5 and all other rates 0, this gives 100*0.9*0.95 = 85.5.
    // KDVLINETMALIYET multiplies that by (1+KDV_ORANI/100), so a KDV_ORANI of 20 gives 102.6.
    return sqlSatirlar(
        {"SELECT LISTE_FIAT,STOK_DURUM,STOK_ADI,BR1_PAYDA,OLCU_BR1,BR2_PAYDA,dbo.af_IskontoKisiti(STOK_KODU) as KISIT,LISTE_DISI,",
         "((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / 100) * (1 - ORAN5 / 100) * (1 - ORAN6 / 100)* (1 - ORAN7 / 100)* (1 - KMP_ORANI / 100)) * CASE WHEN SPOT_FIAT> 0 THEN SPOT_FIAT ELSE LISTE_FIAT END AS NETMALIYET,",
         "((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / 100) * (1 - ORAN5 / 100) * (1 - ORAN6 / 100)*",
         "(1 - ORAN7 / 100)* (1 - KMP_ORANI / 100)) * CASE WHEN SPOT_FIAT> 0 THEN SPOT_FIAT ELSE LISTE_FIAT END * (1  +KDV_ORANI/100) AS KDVLINETMALIYET",
         "FROM VW_SATISNEW WHERE STOK_KODU=:STOK_KODU AND CARI_KOD=:CARIKOD"});
}

QString sepetKontrol()
{
    // mevcutSatir reads only the first row returned.
    return sqlSatirlar({"SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not from tb_sepet where stok_kodu=:stok_kodu",
                        "and cari_kodu=:cari_kodu"});
}

// The customer code is bound (twice, under two names) instead of being pasted between quotes.
QString siparisKontrol()
{
    // Each row is the remaining quantity (STHAR_GCMIK-FIRMA_DOVTUT) of one open order line of the
    // product. With a single bound value, each IN acts as an equality test.
    return QStringLiteral(
        "SELECT (STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK FROM TBLSIPAMAS,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0) "
        "AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y')  AND (TBLSIPAMAS.CARI_KODU IN (:CARI_KODU)) "
        "AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = :STOK_KODU)"
        " AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR"
        " (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO)"
        " AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P')"
        " AND (STHAR_CARIKOD IN (:STHAR_CARIKOD))");
}

TSqlMetinleri metinler()
{
    // sepetOnayTumu is listed under both of its variants so that both texts are checked.
    return {
        {QStringLiteral("urun bilgisi"), bilgiGetir()},
        {QStringLiteral("sepet satiri"), sepetKontrol()},
        {QStringLiteral("acik siparis"), siparisKontrol()},
        {QStringLiteral("sepet insert"), sepetInsert()},
        {QStringLiteral("sepet update"), sepetUpdate()},
        {QStringLiteral("sepet insert yoksa"), sepetInsertYoksa()},
        {QStringLiteral("sepet onay tek"), sepetOnayTek()},
        {QStringLiteral("sepet onay tumu"), sepetOnayTumu(false)},
        {QStringLiteral("sepet onay kullanici"), sepetOnayTumu(true)},
        {QStringLiteral("sepet log"), sepetLog()},
        {QStringLiteral("sepet sil"), sepetSil()},
        {QStringLiteral("ap_Sepet"), apSepet()},
        {QStringLiteral("siparis kaydet"), siparisKaydet()},
        {QStringLiteral("ap_OdemeIstekKaydet"), apOdemeIstekKaydet()},
        {QStringLiteral("vade kontrol"), vadeKontrol()},
        {QStringLiteral("kaydedilen siparis"), kaydedilenSiparis()},
        {QStringLiteral("sevk tipleri"), sevkTipleri()},
        {QStringLiteral("teklif insert"), teklifInsert()},
    };
}

} // namespace kv::BasketSql
