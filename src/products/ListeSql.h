#pragma once

#include "db/SqlMetni.h"

#include <QString>

namespace kv::ListeSql {

// Watch list.
QString takipEkle();      // INSERT INTO tb_stoktakiplistesi
QString takipListesi();   // EXEC ap_TakipListesi
QString takipListesiTum(); // EXEC ap_TakipListesiTum
QString takipSil();       // by INCKEYNO (KEY)
QString takipGelenler();  // watched products available again

// Product lists.
QString bugunGiren();
QString cokSatan();
QString fiyatiDegisen();
QString hareketsizStok();
QString kritikStok();
QString sevkeHazir();
QString sevkEdilemeyen();
QString katalogListesi();

// Search-word corrections (tb_robot).
QString robotListe();
QString robotKelimeBenzer(); // d_kelime like
QString robotKelime();       // d_kelime =
QString robotKayit();        // inckeyno =
QString robotEkle();
QString robotGuncelle();
QString robotSil();

TSqlMetinleri metinler();

} // namespace kv::ListeSql
