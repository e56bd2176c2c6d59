/*
 * Holds the SQL text of the order screens as functions that return it, each statement with named
 * :parameters that callers bind. Writes on tb_siparis carry their guard in the WHERE clause (order
 * state onaylanmis, lock kilitli), so a caller learns of a concurrent change only from an
 * affected-row count of zero. The three ERP line queries are written once, for the close window,
 * and the delivery-note form is derived from them by editing the text. metinler gathers every
 * statement under a name, and the ERP variants are added by a loop.
 */
#include "orders/SiparisSql.h"

#include "db/SirketBaglanti.h"

namespace kv::SiparisSql {

namespace {

// Selects the open ('H') outgoing ('C') lines of one ERP order (:FISNO) that are not fully
// delivered; the L_YEDEK9 test picks which pair of quantity columns is compared with the delivered
// ones. KESILECEKMIK is the remaining quantity capped by stock: ordered 10, delivered 4 and stock
// 3 give KALANMIK 6 and KESILECEKMIK 3. SIPDURUM must stay the first column, ending in
// "SIPDURUM,", because irsaliyeMetni cuts the text there.
const char* const kSiparisKapatma =
    R"(SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END AS SIPDURUM,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0) AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (TBLSIPATRA.FISNO=:FISNO) ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT)";

// Applies the same selection to every open order of one customer; the customer code is bound
// twice, :CKOD1 on the header and :CKOD2 on the line's STHAR_CARIKOD.
const char* const kCariKapatma =
    R"(SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END AS SIPDURUM,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0) AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND (TBLSIPAMAS.CARI_KODU = :CKOD1) AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (STHAR_CARIKOD= :CKOD2) ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT)";

// Works like the customer query but keeps only lines that have an active ('A') request row in
// TB_SIPARISBAKIYEISLEM for the same customer, stock and order; the request's INC_KEY_NO comes
// before TBLSIPATRA.*. The literal (ISLEM = 'IPTAL') must keep exactly this spelling, since
// irsaliyeMetni replaces it as text.
const char* const kIstekKapatma =
    R"(SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END  AS SIPDURUM,TB_SIPARISBAKIYEISLEM.INC_KEY_NO,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1, TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA,TB_SIPARISBAKIYEISLEM  WHERE (TBLSIPATRA.SUBE_KODU = 0) AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND (TBLSIPAMAS.CARI_KODU = :CKOD1) AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (TBLSIPAMAS.CARI_KODU = TB_SIPARISBAKIYEISLEM.CARI_KOD) AND (TBLSIPATRA.STOK_KODU =  TB_SIPARISBAKIYEISLEM.STOK_KODU) AND (TBLSIPATRA.FISNO = TB_SIPARISBAKIYEISLEM.SIPARIS_NO) AND (DURUM = 'A') AND (ISLEM = 'IPTAL') AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (STHAR_CARIKOD= :CKOD2) ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT)";

// The delivery-note window reads the same lines without the state column, and the ship
// requests instead of the cancel requests.
QString irsaliyeMetni(const char* kapatma)
{
    QString s = QString::fromUtf8(kapatma);
    // indexOf would give -1 if the marker were missing; all three constants contain it.
    const int son = s.indexOf(QLatin1String("SIPDURUM,"));
    // 9 is the length of "SIPDURUM,", so everything up to and including the state column is
    // dropped: "SELECT CASE ... AS SIPDURUM,TBLSIPATRA.*,..." becomes "SELECT TBLSIPATRA.*,...",
    // and the request query becomes "SELECT TB_SIPARISBAKIYEISLEM.INC_KEY_NO,...".
    s = QStringLiteral("SELECT ") + s.mid(son + 9).trimmed();
    // Only the request query contains this text; in the other two the replace finds nothing and
    // changes nothing.
    s.replace(QLatin1String("(ISLEM = 'IPTAL')"), QLatin1String("(ISLEM = 'SEVK')"));
    return s;
}

} // namespace

QString siparisler() { return QStringLiteral("EXEC ap_Siparis @CARIKOD=:CARIKOD,@ONAY=:ONAY"); }
QString siparisDetaylari() { return QStringLiteral("EXEC ap_SiparisDetay @CARIKOD=:CARIKOD,@ONAY=:ONAY"); }
QString siparisBakiyeleri() { return QStringLiteral("EXEC ap_MSiparisBak @CARKODS=:CARKODS,@ILKTARIH=:ILKTARIH,@SONTARIH=:SONTARIH"); }
QString bekleyenSiparisler() { return QStringLiteral("EXEC ap_BekleyenSiparis @KILIT=:KILIT"); }
QString siparisAktar() { return QStringLiteral("EXEC ap_SiparisAktar"); }

QString siparisAc()
{
    // Sets onaylanmis and entegre from the caller (TSiparisTakip::siparisAc binds "H" for both)
    // and resets the accounting approval to 'H'. Zero rows affected means the order is not
    // approved, already has an ERP number, or does not exist.
    return sqlSatirlar({"UPDATE ", "  tb_siparis  ", "SET ", "  onaylanmis = :onaylanmis,", "  entegre = :entegre,",
                        "  muhasebe_onay = 'H',", "  onay_tarih = NULL,", "  aktaran = NULL,", "  siparis_yanit = '',",
                        "  entegre_no = ''", "WHERE ", "  siparis_no = :siparis_no",
                        "  and onaylanmis='E' and isnull(entegre_no,'')=''"});
}

QString siparisDurumu() { return QStringLiteral("select onaylanmis,entegre_no from tb_siparis where siparis_no=:siparis_no"); }

QString detayBaslik()
{
    // The inner join with tb_carisabit means an order whose customer has no card returns no row.
    // satir_isk is the line discounts alone, the total discount minus the three general-discount
    // amounts; aratoplam is the gross minus all discounts.
    return sqlSatirlar({
        "select BAKIYE_TAKIP,ALINAN_ODEME,siparis_no,cari_kodu,VERGI_DAIRESI,VERGI_NO,ADRES1,ILCE+' '+IL as ILILCE,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,tb_siparis.kosul_kodu,",
        "  tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,",
        "  (tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as satir_isk,(brut_toplam-tb_siparis.iskonto) as aratoplam,",
        "  kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,genel_isk1o,genel_isk2o",
        "  ,genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA,onaylanmis,kilitli from tb_siparis,tb_carisabit where siparis_no=:siparis_no",
        "  and tb_siparis.cari_kodu=tb_carisabit.cari_kod",
    });
}

QString detaySatirlar()
{
    // The inner join with vw_liste drops lines whose stock code is not in the view; rows come in
    // inckeyno order, and inckeyno is the key satirSil takes.
    return sqlSatirlar({
        "select  inckeyno,marka,siparis_no,tb_siparisdetay.stok_kodu,miktar,brutfiyat*miktar as bruttutar,netfiyat,brutfiyat,tb_siparisdetay.kdv_orani,isk1,isk2,isk3,isk4,isk5,isk6,stok_bakiye,genel_isk1,genel_isk2,genel_isk3,sp_not,",
        "   cari_kodu,stok_adi,netfiyat*miktar as nettoplam,kosul_kodu from tb_siparisdetay,vw_liste where siparis_no=:siparis_no ",
        "   and tb_siparisdetay.stok_kodu=vw_liste.stok_kodu order by inckeyno",
    });
}

// Both keys must match, so a line number from another order deletes nothing.
QString satirSil() { return QStringLiteral("DELETE FROM tb_siparisdetay where inckeyno=:inckeyno and siparis_no=:siparis_no"); }

QString cariBakiye()
{
    // Sums that are not positive, and the NULL sums of a customer with no ledger rows, come back
    // as 0.
    return sqlSatirlar({"SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC ",
                        ",case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK ",
                        " from tblcahar where cari_kod=:cari_kod"});
}

QString karlilik()
{
    // Lines without a tb_stoksabit row count in neither sum; an order with no matched lines gives
    // NULL for both.
    return sqlSatirlar({"select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam from tb_siparisdetay,tb_stoksabit where siparis_no=:siparis_no ",
                        "   and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu"});
}

// Each line's amounts in kuruş before they are added up, as the order save takes them from
// vw_sepet_fiyat: gross, net after every discount, VAT on the rounded net, line discounts.
QString toplamlar(const QString& faktor)
{
    // This is the product of the six line discounts: isk1 10 with the rest 0 gives 0.9. The 100.0
    // keeps the division fractional even when the columns are integers.
    const QString satir = QStringLiteral("((1-isk1/100.0)*(1-isk2/100.0)*(1-isk3/100.0)*(1-isk4/100.0)*(1-isk5/100.0)*(1-isk6/100.0))");
    // faktor is spliced into the statement as text, so it must be a plain number with "." as
    // genelFaktorMetni writes it. Each line's net is rounded to 2 decimals before the lines are
    // summed.
    const QString net = QStringLiteral("round(brutfiyat * (") + faktor + QStringLiteral(") * ") + satir + QStringLiteral(" * miktar, 2)");
    // Worked line: brutfiyat 100, miktar 2, faktor 0.855, isk1 10 and kdv_orani 20 give Bruttutar
    // 200, net 153.9, iskonto 46.1, kdv 30.78 and satiriskonto 20. VAT is rounded per line and
    // then summed, which can differ by a kuruş from rounding the sum. With no lines every sum is
    // NULL.
    return QStringLiteral("SELECT sum(round(brutfiyat * miktar, 2)) as Bruttutar,\n") +
           QStringLiteral("sum(round(brutfiyat * miktar, 2) - ") + net + QStringLiteral(") as iskonto,\n") +
           QStringLiteral("sum(round(") + net + QStringLiteral(" * kdv_orani / 100.0, 2)) as kdv,\n") +
           QStringLiteral("sum(round(brutfiyat * miktar * (1 - ") + satir + QStringLiteral("), 2)) as satiriskonto\n") +
           QStringLiteral(" from tb_siparisdetay\nWHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no");
}

// Written only while the order still waits and nobody locked it.
QString toplamlariYaz()
{
    // The guard treats a NULL kilitli as unlocked. Zero rows affected means the order left the
    // waiting state 'H' or was locked after it was read. The percentage columns genel_isk*o are
    // not touched.
    return sqlSatirlar({"update tb_siparis set brut_toplam=:brut_toplam,kdv=:kdv,iskonto=:iskonto,genel_toplam=:genel_toplam,",
                        "  genel_isk1t=:genel_isk1t,genel_isk2t=:genel_isk2t,genel_isk3t=:genel_isk3t",
                        "where siparis_no=:siparis_no and onaylanmis='H' and isnull(kilitli,'H')<>'E'"});
}

QString muhasebeOnay()
{
    // The extra muhasebe_onay test makes a second approval affect zero rows, so onaylayan keeps
    // the first approver.
    return sqlSatirlar({"update tb_siparis set muhasebe_onay='E',onaylayan=:onaylayan where siparis_no=:siparis_no",
                        "and onaylanmis='H' and isnull(kilitli,'H')<>'E' and isnull(muhasebe_onay,'H')='H'"});
}

QString siparisKapat()
{
    // onay_tarih takes the server clock; onaylanmis, entegre and entegre_no come from the caller.
    return sqlSatirlar({"UPDATE ", "  tb_siparis  ", "SET ", "  siparis_yanit = :siparis_yanit,", "  onaylanmis = :onaylanmis,",
                        "  onay_tarih = GETDATE(),", "  aktaran = :aktaran,", "  entegre = :entegre,",
                        "  entegre_no = :entegre_no", "WHERE ", "  siparis_no = :siparis_no",
                        "  and onaylanmis='H' and isnull(kilitli,'H')<>'E'"});
}

QString siparisSil()
{
    // Marks the order 'S' instead of deleting the row; TSiparisTakip::siparisAc reports that state
    // as Silinmis.
    return QStringLiteral("update tb_siparis set onaylanmis='S' where siparis_no=:siparis_no and onaylanmis='H' and isnull(kilitli,'H')<>'E'");
}

QString kilitle()
{
    // Only an unlocked order (kilitli NULL or not 'E') gets locked, so a second lock affects zero
    // rows and the first password stays.
    return QStringLiteral("update tb_siparis set kilitli='E',kilit_sifre=:sifre,kilit_aciklama=:aciklama,kilit_kullanici=:kullanici "
                          "where siparis_no=:siparis_no and isnull(kilitli,'H')<>'E'");
}

QString kilitAc()
{
    // Requires kilitli to be exactly 'E' and kilit_sifre to be equal in its stored form, so the
    // caller must pass the password as kilitle stored it. The password is blanked on unlock.
    return QStringLiteral("update tb_siparis set kilitli='H',kilit_sifre='' where siparis_no=:siparis_no and kilitli='E' and kilit_sifre=:sifre");
}

QString kilitDurumu() { return QStringLiteral("select kilitli from tb_siparis where siparis_no=:siparis_no"); }

QString teklifSonuclari() { return QStringLiteral("EXEC ap_TeklifSonuc @CARIKOD=:CARIKOD"); }
QString teklifListesi() { return QStringLiteral("EXEC ap_TeklifListesi @KOSULKODU=:KOSULKODU,@KOSULRAPORKODU=:KOSULRAPORKODU"); }

QString teklifKarar()
{
    // Only an offer still at durumu 'A' is decided, so when two desks decide the same offer only
    // the first affects a row.
    return sqlSatirlar({"update tb_teklif set", "  durumu=:durumu,", "  cevap=:cevap", "where key_no=:key_no and durumu='A'"});
}

QString sepetInsert()
{
    // The insert has no guard; the accept path runs it only after the offer's decision affected
    // exactly one row.
    return sqlSatirlar({
        "insert into tb_sepet",
        "(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not)",
        "values",
        "(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not)",
    });
}

QString bakiyeIslemInsert()
{
    // The rows written here are the ones the request variant of the ERP line query joins, with
    // durum 'A' and islem 'IPTAL' for the close window or 'SEVK' for the delivery window.
    return sqlSatirlar({"INSERT INTO tb_siparisbakiyeislem", "           (cari_kod", "           ,islem_tarih",
                        "           ,stok_kodu", "           ,siparis_no", "           ,kalan_miktar", "           ,islem",
                        "           ,durum)", "     VALUES", "           (:cari_kod", "           ,:islem_tarih",
                        "           ,:stok_kodu", "           ,:siparis_no", "           ,:kalan_miktar",
                        "           ,:islem", "           ,:durum)"});
}

QString plasiyerBakiyeleri()
{
    return QStringLiteral("EXEC ap_MSiparisBakPlasiyer @PLASIYERKODU=:PLASIYERKODU,@CARIKOD=:CARIKOD");
}

QString erpSiparisCarisi()
{
    // LIKE lets % and _ in :BELGENO act as wildcards, so more than one row can come back.
    return QStringLiteral("SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :BELGENO AND FTIRSIP='6'");
}

QString cariKontrol() { return QStringLiteral("SELECT CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD"); }

QString erpSatirlari(TErpSorgu sorgu, bool kapatma)
{
    // Any value other than Siparis and Cari selects the request query.
    const char* metin = sorgu == TErpSorgu::Siparis ? kSiparisKapatma : sorgu == TErpSorgu::Cari ? kCariKapatma : kIstekKapatma;
    return kapatma ? QString::fromUtf8(metin) : irsaliyeMetni(metin);
}

QString tekrarSiparisSatirlari()
{
    // The left join keeps lines whose stock has no master row, with an empty name. Filtering on
    // cari_kodu as well means another customer's order number gives no rows.
    return sqlSatirlar({"select d.stok_kodu,d.miktar,isnull(s.stok_adi,'') as stok_adi from tb_siparisdetay d",
                        "left join tb_stoksabit s on s.stok_kodu=d.stok_kodu",
                        "where d.siparis_no=:siparis_no and d.cari_kodu=:cari_kodu order by d.inckeyno"});
}

TSqlMetinleri metinler()
{
    // toplamlar is listed with the factor "0.855", the text genelFaktorMetni gives for discounts
    // 10, 5 and 0.
    TSqlMetinleri m{
        {QStringLiteral("sipariş listesi"), siparisler()},
        {QStringLiteral("sipariş detayları"), siparisDetaylari()},
        {QStringLiteral("sipariş bakiyeleri"), siparisBakiyeleri()},
        {QStringLiteral("bekleyen siparişler"), bekleyenSiparisler()},
        {QStringLiteral("sipariş aktar"), siparisAktar()},
        {QStringLiteral("sipariş aç"), siparisAc()},
        {QStringLiteral("sipariş durumu"), siparisDurumu()},
        {QStringLiteral("detay başlık"), detayBaslik()},
        {QStringLiteral("detay satırlar"), detaySatirlar()},
        {QStringLiteral("satır sil"), satirSil()},
        {QStringLiteral("cari bakiye"), cariBakiye()},
        {QStringLiteral("karlılık"), karlilik()},
        {QStringLiteral("toplamlar"), toplamlar(QStringLiteral("0.855"))},
        {QStringLiteral("toplamları yaz"), toplamlariYaz()},
        {QStringLiteral("muhasebe onay"), muhasebeOnay()},
        {QStringLiteral("sipariş kapat"), siparisKapat()},
        {QStringLiteral("sipariş sil"), siparisSil()},
        {QStringLiteral("kilitle"), kilitle()},
        {QStringLiteral("kilit aç"), kilitAc()},
        {QStringLiteral("kilit durumu"), kilitDurumu()},
        {QStringLiteral("teklif sonuçları"), teklifSonuclari()},
        {QStringLiteral("teklif listesi"), teklifListesi()},
        {QStringLiteral("teklif karar"), teklifKarar()},
        {QStringLiteral("sepet insert"), sepetInsert()},
        {QStringLiteral("bakiye işlem insert"), bakiyeIslemInsert()},
        {QStringLiteral("plasiyer bakiyeleri"), plasiyerBakiyeleri()},
        {QStringLiteral("erp sipariş carisi"), erpSiparisCarisi()},
        {QStringLiteral("cari kontrol"), cariKontrol()},
        {QStringLiteral("tekrar sipariş satırları"), tekrarSiparisSatirlari()},
    };
    // Adds the six ERP variants, named by window and query: "erp satırları 1 2" is the close
    // window's request query and "erp satırları 0 0" the delivery window's order query.
    for (bool kapatma : {true, false})
        for (TErpSorgu s : {TErpSorgu::Siparis, TErpSorgu::Cari, TErpSorgu::Istek})
            m.append({QStringLiteral("erp satırları %1 %2").arg(kapatma ? 1 : 0).arg(int(s)), erpSatirlari(s, kapatma)});
    return m;
}

} // namespace kv::SiparisSql
