#pragma once

#include "db/SqlMetni.h"

#include <QString>

namespace kv::BasketSql {

// Product facts for the served customer, its basket line, its open ERP order balance.
QString bilgiGetir();
QString sepetKontrol();
QString siparisKontrol();

// Basket lines.
QString sepetInsert();
QString sepetUpdate();
QString sepetInsertYoksa();        // the insert, only while the customer has no line of the product
QString sepetOnayTek();            // one line's approval
QString sepetOnayTumu(bool kullanici); // every line of the customer, or of this user's scope
QString sepetLog();
QString sepetSil();

// Basket reload, order and payment procedures.
QString apSepet();            // with the four totals as OUTPUT
QString apOdemeIstekKaydet(); // with the request number as OUTPUT
QString siparisKaydet();
QString kaydedilenSiparis();     // total and line count of a saved order
QString vadeKontrol();
QString sevkTipleri();

// Offer request.
QString teklifInsert();

// Every text above, for the statement check.
TSqlMetinleri metinler();

} // namespace kv::BasketSql
