/*
 * Holds the SQL text for product relation groups. Each group-maintenance builder takes the group
 * kind. It returns the same statement over the muadil tables or the tamamlayici tables, with the
 * id column and parameter renamed to match. Kind-free statements cover the existence check, the
 * last identity, the equivalents procedure, complement lookups, pictures, documents and stock
 * movements. metinler gathers all of them with readable labels. Parameters are named placeholders,
 * bound by the caller.
 */
#include "products/IliskiSql.h"

#include "db/SirketBaglanti.h"

namespace kv::IliskiSql {

namespace {

// Every kind other than Muadil takes the tamamlayici branch.
bool muadil(TGrupTuru tur) { return tur == TGrupTuru::Muadil; }

} // namespace

// Lists every group of the kind, ordered by description.
QString gruplar(TGrupTuru tur)
{
    return muadil(tur) ? QStringLiteral("SELECT * FROM tb_muadil_urun ORDER BY aciklama")
                       : QStringLiteral("SELECT * FROM tb_tamamlayici_urun ORDER BY aciklama");
}

// Members joined with the stock master for their names. A member whose stock code is missing from
// tb_stoksabit is left out by the inner join, unlike uyeler below.
QString uyeAdlari(TGrupTuru tur)
{
    return muadil(tur) ? QStringLiteral("SELECT  muadil_id,tb_muadil_urundetay.stok_kodu,Stok_adi  FROM "
                                        "tb_muadil_urundetay,tb_stoksabit where  "
                                        "tb_muadil_urundetay.stok_kodu=tb_stoksabit.stok_kodu and muadil_id=:muadil_id")
                       : QStringLiteral("SELECT  tamamlayici_id,tb_tamamlayici_urundetay.stok_kodu,Stok_adi  FROM "
                                        "tb_tamamlayici_urundetay,tb_stoksabit where  "
                                        "tb_tamamlayici_urundetay.stok_kodu=tb_stoksabit.stok_kodu and "
                                        "tamamlayici_id=:tamamlayici_id");
}

QString uyeler(TGrupTuru tur)
{
    return muadil(tur) ? QStringLiteral("SELECT *  FROM tb_muadil_urundetay where muadil_id=:muadil_id")
                       : QStringLiteral("SELECT *  FROM tb_tamamlayici_urundetay where tamamlayici_id=:tamamlayici_id");
}

QString grupEkle(TGrupTuru tur)
{
    return muadil(tur) ? QStringLiteral("INSERT INTO tb_muadil_urun (aciklama) VALUES (:aciklama)")
                       : QStringLiteral("INSERT INTO tb_tamamlayici_urun (aciklama) VALUES (:aciklama)");
}

QString grupDegistir(TGrupTuru tur)
{
    return muadil(tur) ? QStringLiteral("UPDATE tb_muadil_urun SET aciklama=:aciklama WHERE muadil_id=:muadil_id")
                       : QStringLiteral("UPDATE tb_tamamlayici_urun SET aciklama=:aciklama WHERE tamamlayici_id=:tamamlayici_id");
}

QString grupSil(TGrupTuru tur)
{
    return muadil(tur) ? QStringLiteral("DELETE FROM tb_muadil_urun WHERE muadil_id=:muadil_id")
                       : QStringLiteral("DELETE FROM tb_tamamlayici_urun WHERE tamamlayici_id=:tamamlayici_id");
}

// Reads SCOPE_IDENTITY(), the identity SQL Server last generated in the current scope, as column
// ID.
QString sonKimlik() { return QStringLiteral("SELECT SCOPE_IDENTITY() AS ID"); }

QString uyeEkle(TGrupTuru tur)
{
    return muadil(tur) ? QStringLiteral("INSERT INTO tb_muadil_urundetay (muadil_id,stok_kodu) VALUES (:muadil_id,:stok_kodu)")
                       : QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id,stok_kodu) VALUES "
                                        "(:tamamlayici_id,:stok_kodu)");
}

// Members are updated and deleted by their own row key inckeyno in both kinds, not by the group
// id.
QString uyeDegistir(TGrupTuru tur)
{
    return muadil(tur) ? QStringLiteral("UPDATE tb_muadil_urundetay SET stok_kodu=:stok_kodu WHERE inckeyno=:inckeyno")
                       : QStringLiteral("UPDATE tb_tamamlayici_urundetay SET stok_kodu=:stok_kodu WHERE inckeyno=:inckeyno");
}

QString uyeSil(TGrupTuru tur)
{
    return muadil(tur) ? QStringLiteral("DELETE FROM tb_muadil_urundetay WHERE inckeyno=:inckeyno")
                       : QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE inckeyno=:inckeyno");
}

QString stokVarMi() { return QStringLiteral("select stok_kodu from tb_stoksabit where stok_kodu=:stok_kodu"); }

// Runs the ap_MuadilStok procedure with a customer code and an equivalents group id.
QString muadilStok() { return QStringLiteral("EXEC ap_MuadilStok @CARIKOD=:CARIKOD,@MUADILID=:MUADILID"); }

QString tamamlayiciGruplari() { return QStringLiteral("select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu"); }

QString tamamlayiciKodlari() { return QStringLiteral("select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id"); }

QString kayitResmi()
{
    // Finds the product's picture through the picture name stored on its stock record.
    return sqlSatirlar({"SELECT tb_resim.STOK_IMG AS BILGI FROM tb_stoksabit,tb_resim",
                        "WHERE tb_resim.resim_adi=tb_stoksabit.resim_adi AND tb_stoksabit.stok_kodu=:KOD"});
}

// The document's file name is read only for its extension.
QString evraklar()
{
    // The extension is the last three characters of the file name, upper-cased. For example,
    // "fatura.pdf" gives "PDF", whatever the name's length.
    return QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,DOSYAADI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD "
                          "ORDER BY INCKEYNO");
}

QString stokHareketleri()
{
    // The stock code is matched with LIKE, so the caller's value may contain wildcards. The newest
    // invoice dates come first.
    return QStringLiteral("SELECT FIS_NO,FAT_TARIHI,FIS_TURU,MIKTAR,BIRIM_FIYATI,ISKONTO_ORANI_1,ISKONTO_ORANI_2,"
                          "ISKONTO_ORANI_3,ISKONTO_ORANI_4 FROM VW_STOKHAREKET WHERE STOK_KODU LIKE :SKOD AND "
                          "FAT_CARIKOD =:CKOD ORDER BY FAT_TARIHI DESC");
}

QString stokHareketDetay()
{
    // Identifies one movement line by stock code, customer, slip number and type, quantity and
    // unit price: the values of a row from stokHareketleri.
    return sqlSatirlar({"SELECT STHAR_NF,STHAR_BF,STHAR_KDV,PLASIYER_KODU,STHAR_ACIKLAMA,STHAR_HTUR,FISNO,IRSALIYE_NO,",
                        "  IRSALIYE_TARIH,STHAR_SATISK1,STHAR_SATISK2,STRA_SATISK3,STRA_SATISK4,STRA_SATISK5,STRA_SATISK6,",
                        "  STHAR_MALFISK,STHAR_ODEGUN FROM VW_STOKHAREKET",
                        "WHERE STOK_KODU LIKE :SKOD AND FAT_CARIKOD=:CKOD AND FIS_NO=:FIS_NO AND FIS_TURU=:FIS_TURU",
                        "  AND MIKTAR=:MIKTAR AND BIRIM_FIYATI=:BIRIM_FIYATI"});
}

TSqlMetinleri metinler()
{
    TSqlMetinleri m;
    // Adds nine labelled statements per kind, with the label prefixed by the kind's name. The
    // shared statements follow, 27 entries in all.
    for (TGrupTuru t : {TGrupTuru::Muadil, TGrupTuru::Tamamlayici}) {
        const QString ad = t == TGrupTuru::Muadil ? QStringLiteral("muadil ") : QStringLiteral("tamamlayıcı ");
        m << TSqlMetni{ad + QStringLiteral("grupları"), gruplar(t)} << TSqlMetni{ad + QStringLiteral("üye adları"), uyeAdlari(t)}
          << TSqlMetni{ad + QStringLiteral("üyeleri"), uyeler(t)} << TSqlMetni{ad + QStringLiteral("grup ekle"), grupEkle(t)}
          << TSqlMetni{ad + QStringLiteral("grup değiştir"), grupDegistir(t)}
          << TSqlMetni{ad + QStringLiteral("grup sil"), grupSil(t)} << TSqlMetni{ad + QStringLiteral("üye ekle"), uyeEkle(t)}
          << TSqlMetni{ad + QStringLiteral("üye değiştir"), uyeDegistir(t)}
          << TSqlMetni{ad + QStringLiteral("üye sil"), uyeSil(t)};
    }
    m << TSqlMetni{QStringLiteral("son kimlik"), sonKimlik()} << TSqlMetni{QStringLiteral("stok var mı"), stokVarMi()}
      << TSqlMetni{QStringLiteral("muadil stok"), muadilStok()}
      << TSqlMetni{QStringLiteral("tamamlayıcı grupları"), tamamlayiciGruplari()}
      << TSqlMetni{QStringLiteral("tamamlayıcı kodları"), tamamlayiciKodlari()}
      << TSqlMetni{QStringLiteral("kayıt resmi"), kayitResmi()} << TSqlMetni{QStringLiteral("evraklar"), evraklar()}
      << TSqlMetni{QStringLiteral("stok hareketleri"), stokHareketleri()}
      << TSqlMetni{QStringLiteral("stok hareket detay"), stokHareketDetay()};
    return m;
}

} // namespace kv::IliskiSql
