/*
 * Builds the catalogue search's SQL texts and the per-user grid column settings, and hands them
 * out keyed by name through metinler. Statements take their values as named parameters.
 * Column-setting statements read from, select from, or update either the salesperson table or the
 * customer table, chosen by one flag.
 */
#include "catalog/CatalogSql.h"

#include "db/SirketBaglanti.h"

namespace kv::katalogsql {

// Binds fifteen parameters with the same names as TAramaKriteri::parametreler. The procedure name
// is pasted into the text, not bound; in metinler it comes only from the two fixed names.
QString aramaExec(const QString& prosedur)
{
    return QStringLiteral("EXEC ") + prosedur +
           QStringLiteral(" @METIN=:METIN,@MARKA=:MARKA,@CARIKOD=:CARIKOD,@ANAGRUP=:ANAGRUP,@ALTGRUP1=:ALTGRUP1,"
                          "@ALTGRUP2=:ALTGRUP2,@ARACMARKA=:ARACMARKA,@ARACMODEL=:ARACMODEL,@MUADIL=:MUADIL,"
                          "@TAMAMLAYICI=:TAMAMLAYICI,@STOKDURUM=:STOKDURUM,@KMP=:KMP,@YENI=:YENI,@LD=:LD,"
                          "@ISPLASIYER=:ISPLASIYER");
}

// Lists 18 columns in the same order as the names aramaLogParametreleri fills, including the empty
// KISIT5 to KISIT11.
const char* const aramaLog =
    "INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,KISIT2,KISIT3,KISIT4,KISIT5,KISIT6,KISIT7,KISIT8,"
    "KISIT9,KISIT10,KISIT11,KISIT12,KISIT13,KISIT14,SONUC,AKTIFSURE)\n"
    "VALUES(:KULLID,:TERMINALNO,:KISIT1,:KISIT2,:KISIT3,:KISIT4,:KISIT5,:KISIT6,:KISIT7,:KISIT8,"
    ":KISIT9,:KISIT10,:KISIT11,:KISIT12,:KISIT13,:KISIT14,:SONUC,:AKTIFSURE)";

const char* const tedarikciMarkalari =
    "SELECT MARKA FROM VW_LISTE where ISNULL(MARKA,'')<>'' GROUP BY MARKA order by MARKA";
const char* const aracMarkalari =
    "SELECT MARKA FROM TB_ARACLISTE WHERE ISNULL(MARKA,'')<>'' GROUP BY MARKA ORDER BY MARKA";
// LIKE with the bound value as given: the caller's text decides whether wildcards apply.
const char* const aracModelleri = "SELECT model FROM tb_aracliste where marka like :marka order by model";
const char* const stokBilgi = "select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOK_KODU";

namespace {
// The trailing space separates the last column from the "from" that kolonAyarOku appends.
const char* const kolonListesi =
    "SELECT kl_baslik,kl_carpan,kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,kl_birim,kl_min_siparisadet,"
    "kl_stok_durumu,kl_bakiye,kl_liste_fiyati,kl_ureticikodu,kl_isk1,kl_isk2,kl_isk3,kl_isk4,kl_isk5,kl_isk6,"
    "kl_net_maliyet,kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz,kl_muadil,kl_tamamlayici,kl_kampanya_fiyati,"
    "kl_rafkodu,kl_kampanya,kl_dovizfiat,kl_doviztipi ";
} // namespace

// The user's code is a bound parameter, so a code with a quote in it reads its own row.
QString kolonAyarOku(bool plasiyer)
{
    return QString::fromLatin1(kolonListesi) +
           (plasiyer ? QStringLiteral("from tb_plasiyer where plasiyer_giris_kodu=:kod")
                     : QStringLiteral("from tb_carisabit where cari_kod=:kod"));
}

QString kolonAyarSatiri(bool plasiyer)
{
    // This parameter is :kodu, while the read and update statements use :kod, so each caller must
    // bind the matching name.
    return plasiyer ? QStringLiteral("select * from tb_plasiyer where plasiyer_giris_kodu=:kodu")
                    : QStringLiteral("select * from tb_carisabit where cari_kod=:kodu");
}

QString kolonAyarKaydet(bool plasiyer)
{
    // The same 29 setting columns that the read selects, in a different order. Each becomes a pair
    // such as "kl_baslik=:kl_baslik", so values are bound by column name.
    static const char* const alanlar[] = {
        "kl_baslik", "kl_carpan", "kl_resim", "kl_stok_kodu", "kl_stok_adi", "kl_marka", "kl_arac", "kl_birim",
        "kl_min_siparisadet", "kl_stok_durumu", "kl_bakiye", "kl_liste_fiyati", "kl_kampanya_fiyati", "kl_isk1",
        "kl_isk2", "kl_isk3", "kl_isk4", "kl_isk5", "kl_isk6", "kl_ureticikodu", "kl_net_maliyet",
        "kl_kdv_dahil_net_maliyet", "kl_sizin_fiyatiniz", "kl_muadil", "kl_tamamlayici", "kl_rafkodu",
        "kl_kampanya", "kl_dovizfiat", "kl_doviztipi"};
    QStringList set;
    for (const char* a : alanlar)
        set << QString::fromLatin1(a) + QStringLiteral("=:") + QString::fromLatin1(a);
    return (plasiyer ? QStringLiteral("UPDATE tb_plasiyer SET ") : QStringLiteral("UPDATE tb_carisabit SET ")) +
           set.join(QLatin1Char(',')) +
           (plasiyer ? QStringLiteral(" WHERE plasiyer_giris_kodu=:kod") : QStringLiteral(" WHERE cari_kod=:kod"));
}

TSqlMetinleri metinler()
{
    // Keys prefixed "katalog." hold the search texts, and "kolonayar." the column settings in
    // customer and salesperson forms.
    return {
        {QStringLiteral("katalog.ap_Liste"), aramaExec(QStringLiteral("ap_Liste"))},
        {QStringLiteral("katalog.ap_ListeNew"), aramaExec(QStringLiteral("ap_ListeNew"))},
        {QStringLiteral("katalog.aramaLog"), QString::fromUtf8(aramaLog)},
        {QStringLiteral("katalog.tedarikciMarkalari"), QString::fromUtf8(tedarikciMarkalari)},
        {QStringLiteral("katalog.aracMarkalari"), QString::fromUtf8(aracMarkalari)},
        {QStringLiteral("katalog.aracModelleri"), QString::fromUtf8(aracModelleri)},
        {QStringLiteral("katalog.stokBilgi"), QString::fromUtf8(stokBilgi)},
        {QStringLiteral("kolonayar.okuCari"), kolonAyarOku(false)},
        {QStringLiteral("kolonayar.okuPlasiyer"), kolonAyarOku(true)},
        {QStringLiteral("kolonayar.satirCari"), kolonAyarSatiri(false)},
        {QStringLiteral("kolonayar.satirPlasiyer"), kolonAyarSatiri(true)},
        {QStringLiteral("kolonayar.kaydetCari"), kolonAyarKaydet(false)},
        {QStringLiteral("kolonayar.kaydetPlasiyer"), kolonAyarKaydet(true)},
    };
}

} // namespace kv::katalogsql
