/*
 * Holds the SQL texts of the account and representative screens: a few plain SELECTs and mostly
 * EXEC calls of stored procedures. Each text uses named placeholders that the callers bind under
 * the same spelling. The functions only return text; binding and running them happen in the
 * connection class. metinler gathers every text under its function name so they can be checked
 * together.
 */
#include "account/HesapSql.h"

#include "db/SirketBaglanti.h"

namespace kv::HesapSql {

QString yaslandirmaCari()
{
    return QStringLiteral("SELECT CARI_KOD,CARI_ISIM,ADRES1,IL,ILCE,TEL1 FROM TB_CARISABIT WHERE CARI_KOD=:CARI_KOD");
}

QString yaslandirmaHareketler()
{
    // Ordering by TARIH then INC_KEY_NUMBER gives movements on the same day a fixed order by their
    // key.
    return QStringLiteral("SELECT CARI_KOD,BELGE_NO,TARIH,ACIKLAMA,VADE_TARIHI,HAREKET_TURU,"
                          "             BORC,ALACAK,INC_KEY_NUMBER FROM TBLCAHAR WHERE (CARI_KOD=:CARI_KOD) "
                          "ORDER BY TARIH,INC_KEY_NUMBER");
}

QString cariToplam()
{
    // Each sum is clamped to 0 unless it is positive. That also turns the NULL sum of a customer
    // with no movements into 0, since NULL > 0 is not true and the CASE falls to else. The
    // placeholder is the lower-case cari_kod, and cariToplamOku binds that exact spelling.
    return sqlSatirlar({
        "SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC ",
        ",case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK ",
        " from tblcahar where cari_kod=:cari_kod",
    });
}

// The statement procedures share the CARIKOD name for both the procedure parameter and the bound
// placeholder, so one parameter map serves them all.
QString cariHareket() { return QStringLiteral("EXEC ap_CariHareket @CARIKOD=:CARIKOD"); }
QString oncekiSeneCariHareket() { return QStringLiteral("EXEC ap_OncekiSeneCariHareket @CARIKOD=:CARIKOD"); }
QString cekSenet() { return QStringLiteral("EXEC ap_CekSenet @CARIKOD=:CARIKOD"); }
// getFatura and getFaturaDetay list @KOD and @NO in opposite orders. They are passed by name, so
// the order does not change which value each procedure parameter receives.
QString getFatura() { return QStringLiteral("EXEC ap_GetFatura @KOD=:KOD,@NO=:NO"); }
// The lines by the invoice's own key and the customer, not by a "%key%" pattern that also
// brought the lines of key 112 for key 12.
QString getFaturaDetay() { return QStringLiteral("EXEC ap_GetFaturaDetay @NO=:NO,@KOD=:KOD"); }

QString bankaMakbuz() { return QStringLiteral("EXEC ap_BankaMakbuz @KOD=:KOD"); }
QString bankaBilgileri() { return QStringLiteral("EXEC ap_BankaBilgileri"); }

QString plsMarkaAnaliz() { return QStringLiteral("EXEC ap_PlsMarkaAnaliz @PLASIYERKODU=:PLASIYERKODU,@STARTMONTH=:STARTMONTH,@ENDMONTH=:ENDMONTH"); }
// The representatives that have customers, for the sales-support brand analysis.
QString plasiyerListesi()
{
    // ISNULL(PLASIYER_KODU,'') <> '' drops both NULL and empty codes. GROUP BY leaves each
    // representative once, and the code is returned a second time under the name PLS1.
    return QStringLiteral("SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE ISNULL(PLASIYER_KODU,'') <> '' "
                          "GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)");
}
QString cariMarkaAnaliz() { return QStringLiteral("EXEC ap_CariMarkaAnaliz @CARIKOD=:CARIKOD"); }
QString cariMarkaAnalizDetay() { return QStringLiteral("EXEC ap_CariMarkaAnalizDetay @CARIKOD=:CARIKOD"); }
QString plsOdemeAnalizi() { return QStringLiteral("EXEC ap_PlsOdemeAnalizi @PLASIYERKODU=:PLASIYERKODU,@BAS=:BAS,@BIT=:BIT"); }

QString siparisAnaliz() { return QStringLiteral("EXEC ap_SiparisAnaliz @PLASIYERKODU=:PLASIYERKODU,@BASLANGIC=:BASLANGIC,@BITIS=:BITIS"); }
QString siparisAnalizDetay()
{
    return QStringLiteral("EXEC ap_SiparisAnalizDetay @PLASIYERKODU=:PLASIYERKODU,@BASLANGIC=:BASLANGIC,@BITIS=:BITIS");
}

QString onlineMusteri() { return QStringLiteral("EXEC ap_OnlineMusteri @PLASIYERKODU=:PLASIYERKODU,@COMPANY=:COMPANY"); }

QString bolgeYaslandirma() { return QStringLiteral("EXEC ap_BolgeYaslandirmaListesi @PLASIYERKODU=:PLASIYERKODU"); }

QString aramaSorgulama()
{
    // DATEADD(DD, 0, DATEDIFF(DD, 0, ZAMANI)) cuts the time of day off each search. A search at
    // 15:30 on the end date becomes that day's midnight and still falls BETWEEN the bounds. The
    // inner join drops searches whose KULLID matches no customer card.
    return sqlSatirlar({
        "SELECT ID,ZAMANI,KULLID,CARI_ISIM,KISIT1,SONUC",
        "  FROM TB_ARAMA,TB_CARISABIT WHERE TB_CARISABIT.CARI_KOD=TB_ARAMA.KULLID ",
        "AND  DATEADD(DD, 0, DATEDIFF(DD, 0, ZAMANI)) BETWEEN :BASTARIH AND :BITTARIH",
    });
}

// Keys are the function names. A new text function is included only when it is added here by hand.
// apOdemeIstekKaydet is a bare procedure name rather than a query text and is not listed.
TSqlMetinleri metinler()
{
    return {
        {QStringLiteral("yaslandirmaCari"), yaslandirmaCari()},
        {QStringLiteral("yaslandirmaHareketler"), yaslandirmaHareketler()},
        {QStringLiteral("cariToplam"), cariToplam()},
        {QStringLiteral("cariHareket"), cariHareket()},
        {QStringLiteral("oncekiSeneCariHareket"), oncekiSeneCariHareket()},
        {QStringLiteral("cekSenet"), cekSenet()},
        {QStringLiteral("getFatura"), getFatura()},
        {QStringLiteral("getFaturaDetay"), getFaturaDetay()},
        {QStringLiteral("bankaMakbuz"), bankaMakbuz()},
        {QStringLiteral("bankaBilgileri"), bankaBilgileri()},
        {QStringLiteral("plsMarkaAnaliz"), plsMarkaAnaliz()},
        {QStringLiteral("plsOdemeAnalizi"), plsOdemeAnalizi()},
        {QStringLiteral("plasiyerListesi"), plasiyerListesi()},
        {QStringLiteral("cariMarkaAnaliz"), cariMarkaAnaliz()},
        {QStringLiteral("cariMarkaAnalizDetay"), cariMarkaAnalizDetay()},
        {QStringLiteral("siparisAnaliz"), siparisAnaliz()},
        {QStringLiteral("siparisAnalizDetay"), siparisAnalizDetay()},
        {QStringLiteral("onlineMusteri"), onlineMusteri()},
        {QStringLiteral("bolgeYaslandirma"), bolgeYaslandirma()},
        {QStringLiteral("aramaSorgulama"), aramaSorgulama()},
    };
}

} // namespace kv::HesapSql
