#include "DemoSiparis.h"

#include "HamSqlite.h"
#include "core/SifreOzet.h"

namespace kv::demo {

void siparisTakibi(sqlite3* h)
{
    // Locked demo orders open with "4321"; only its digest is kept.
    TSqliteKomut kilit(h, "update tb_siparis set kilit_sifre = ? where kilitli = 'E'");
    kilit.bag(1, SifreOzet(QStringLiteral("4321"))).adim();

    TSqliteKomut teklif(h, "update tb_teklif set durumu = case durum when 'E' then 'K' when 'R' then 'R' else 'A' end, "
                           "cevap = aciklama");
    teklif.adim();

    // The demo dealer asked to cancel the rest of its oldest open ERP line.
    TSqliteKomut istek(h, "insert into tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, "
                          "islem, durum) "
                          "select STHAR_CARIKOD, date(STHAR_TARIH, '+1 day'), STOK_KODU, FISNO, STHAR_GCMIK - FIRMA_DOVTUT, "
                          "'IPTAL', 'A' from TBLSIPATRA where STHAR_CARIKOD = '120.01.001' and STHAR_HTUR = 'H' "
                          "and STHAR_GCMIK > FIRMA_DOVTUT order by STHAR_TARIH, INCKEYNO limit 1");
    istek.adim();
}

} // namespace kv::demo
