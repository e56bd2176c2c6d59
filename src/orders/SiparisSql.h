#pragma once

#include "db/SqlMetni.h"

#include <QString>

namespace kv::SiparisSql {

// Order lists.
QString siparisler();        // EXEC ap_Siparis
QString siparisDetaylari();  // EXEC ap_SiparisDetay
QString siparisBakiyeleri(); // EXEC ap_MSiparisBak
QString bekleyenSiparisler();
QString siparisAktar();
// "Sipariş Aç": only an order the desk closed (approved, no ERP number); clears what the
// close and the accounting approval wrote.
QString siparisAc();
QString siparisDurumu();

// Order detail and approval.
QString detayBaslik();
QString detaySatirlar();
QString satirSil();
QString cariBakiye();
QString karlilik();
// The totals of the remaining lines with the general-discount factor written in.
QString toplamlar(const QString& faktor);
QString toplamlariYaz();
QString muhasebeOnay();
QString siparisKapat();
QString siparisSil();

// Locks: both conditional on the state the desk saw; the unlock checks the password itself.
QString kilitle();
QString kilitAc();
QString kilitDurumu();

// Offers.
QString teklifSonuclari();
QString teklifListesi();
QString teklifKarar();      // any waiting offer
QString sepetInsert();

// Open-order balances.
QString bakiyeIslemInsert();
QString plasiyerBakiyeleri();
QString erpSiparisCarisi();
QString cariKontrol();
// ERP order lines of the close window (kapatma) or the delivery-note window: by order number,
// by customer, or by the customer's open requests.
enum class TErpSorgu { Siparis, Cari, Istek };
QString erpSatirlari(TErpSorgu sorgu, bool kapatma);

// Reorder: the lines of one of the customer's orders.
QString tekrarSiparisSatirlari();

TSqlMetinleri metinler();

} // namespace kv::SiparisSql
