/*
 * Holds the fixed SQL texts of the watch list, the ready-made product lists and the tb_robot word
 * table. Each text comes from its own function, and callers bind named parameters (:NAME) to it.
 * The procedure calls pass their parameters as @PARAM=:PARAM, so the name a caller binds is the
 * text after the colon. metinler gathers every text under its function's name into one
 * TSqlMetinleri, so a new text needs both a function and an entry there.
 */
#include "products/ListeSql.h"

#include "db/SirketBaglanti.h"

namespace kv::ListeSql {

// Binds CARI_KODU, STOK_KODU and MIKTAR; nothing in the text stops a second row for the same
// customer and product.
QString takipEkle()
{
    return sqlSatirlar({"INSERT INTO tb_stoktakiplistesi", "(CARI_KODU,STOK_KODU,MIKTAR)", "VALUES",
                        "(:CARI_KODU,:STOK_KODU,:MIKTAR)"});
}
QString takipListesi() { return QStringLiteral("EXEC ap_TakipListesi @CARIKOD=:CARIKOD"); }
QString takipListesiTum()
{
    return QStringLiteral("EXEC ap_TakipListesiTum @KOSULKODU=:KOSULKODU,@KOSULRAPORKODU=:KOSULRAPORKODU");
}
// The key is the row's INCKEYNO, bound under the name KEY rather than INCKEYNO.
QString takipSil() { return QStringLiteral("DELETE FROM tb_stoktakiplistesi where INCKEYNO=:KEY"); }
// Joins the watch rows with vw_liste on the product code and leaves out rows whose stok_durum is
// one of the three listed codes. The parameter here is the lower-case :cari_kodu, unlike
// takipListesi's :CARIKOD.
QString takipGelenler()
{
    return sqlSatirlar({"select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay from tb_stoktakiplistesi,vw_liste where tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu ",
                        "  and cari_kodu=:cari_kodu and stok_durum NOT IN ('5YOK','3YOL','3SU')"});
}

// ILK and SON bound the period; UrunListeleri binds them as dates.
QString bugunGiren()
{
    return QStringLiteral("EXEC ap_BUGUNGIREN @KOSULKODU=:KOSULKODU,@KOSULRAPORKODU=:KOSULRAPORKODU,@ILK=:ILK,@SON=:SON");
}
QString cokSatan() { return QStringLiteral("EXEC ap_CokSatan @KOSULKODU=:KOSULKODU,@KOSULRAPORKODU=:KOSULRAPORKODU"); }
QString fiyatiDegisen()
{
    return QStringLiteral("EXEC ap_FiyatiDegisen @KOSULKODU=:KOSULKODU,@KOSULRAPORKODU=:KOSULRAPORKODU,@DAY=:DAY");
}
QString hareketsizStok()
{
    return QStringLiteral("EXEC ap_HareketsizStok @KOSULKODU=:KOSULKODU,@KOSULRAPORKODU=:KOSULRAPORKODU,@DAY=:DAY");
}
// These four procedures take no parameters, so callers bind nothing.
QString kritikStok() { return QStringLiteral("EXEC ap_KritikStok"); }
QString sevkeHazir() { return QStringLiteral("EXEC ap_SevkeHazirStok"); }
QString sevkEdilemeyen() { return QStringLiteral("EXEC ap_SevkEdilemeyenStok"); }
QString katalogListesi() { return QStringLiteral("EXEC ap_KatalogListesi"); }

QString robotListe() { return QStringLiteral("select * from tb_robot order by d_kelime"); }
// The text adds no wildcards; any '%' must already be in the bound :d_kelime.
QString robotKelimeBenzer() { return QStringLiteral("select * from tb_robot where d_kelime like :d_kelime"); }
QString robotKelime() { return QStringLiteral("select * from tb_robot where d_kelime=:d_kelime"); }
QString robotKayit() { return QStringLiteral("select * from tb_robot where inckeyno=:inckeyno"); }
QString robotEkle() { return QStringLiteral("insert into tb_robot (d_kelime,y_kelime) values (:d_kelime,:y_kelime)"); }
QString robotGuncelle()
{
    return QStringLiteral("update tb_robot set d_kelime=:d_kelime,y_kelime=:y_kelime where inckeyno=:inckeyno");
}
QString robotSil() { return QStringLiteral("delete from tb_robot where inckeyno=:inckeyno"); }

// Twenty entries, one for each function above, each keyed by its function's name as written.
TSqlMetinleri metinler()
{
    return {{QStringLiteral("takipEkle"), takipEkle()},
            {QStringLiteral("takipListesi"), takipListesi()},
            {QStringLiteral("takipListesiTum"), takipListesiTum()},
            {QStringLiteral("takipSil"), takipSil()},
            {QStringLiteral("takipGelenler"), takipGelenler()},
            {QStringLiteral("bugunGiren"), bugunGiren()},
            {QStringLiteral("cokSatan"), cokSatan()},
            {QStringLiteral("fiyatiDegisen"), fiyatiDegisen()},
            {QStringLiteral("hareketsizStok"), hareketsizStok()},
            {QStringLiteral("kritikStok"), kritikStok()},
            {QStringLiteral("sevkeHazir"), sevkeHazir()},
            {QStringLiteral("sevkEdilemeyen"), sevkEdilemeyen()},
            {QStringLiteral("katalogListesi"), katalogListesi()},
            {QStringLiteral("robotListe"), robotListe()},
            {QStringLiteral("robotKelimeBenzer"), robotKelimeBenzer()},
            {QStringLiteral("robotKelime"), robotKelime()},
            {QStringLiteral("robotKayit"), robotKayit()},
            {QStringLiteral("robotEkle"), robotEkle()},
            {QStringLiteral("robotGuncelle"), robotGuncelle()},
            {QStringLiteral("robotSil"), robotSil()}};
}

} // namespace kv::ListeSql
