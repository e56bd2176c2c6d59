#pragma once

#include "db/SqlMetni.h"

#include <QString>

namespace kv {

// The two kinds of product group: equivalents (muadil) and complements (tamamlayici).
enum class TGrupTuru { Muadil, Tamamlayici };

namespace IliskiSql {

// Group maintenance: groups, the members' names, the members; writes row by row.
QString gruplar(TGrupTuru tur);
QString uyeAdlari(TGrupTuru tur);
QString uyeler(TGrupTuru tur);
QString grupEkle(TGrupTuru tur);
QString grupDegistir(TGrupTuru tur);
QString grupSil(TGrupTuru tur);
QString sonKimlik();
QString uyeEkle(TGrupTuru tur);
QString uyeDegistir(TGrupTuru tur);
QString uyeSil(TGrupTuru tur);
QString stokVarMi();

// The equivalents ordering window and the complementary group window.
QString muadilStok();
QString tamamlayiciGruplari();
QString tamamlayiciKodlari();

// Pictures and documents of a product: the product record's own picture, then TBLEVRAK.
QString kayitResmi();
QString evraklar();

// Stock movements of a product for a customer, and one movement's ERP line.
QString stokHareketleri();
QString stokHareketDetay();

TSqlMetinleri metinler();

} // namespace IliskiSql
} // namespace kv
