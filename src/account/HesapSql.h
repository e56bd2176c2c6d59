#pragma once

#include "db/SqlMetni.h"

#include <QString>

namespace kv::HesapSql {

// Ageing report: the customer block and every movement, oldest first.
QString yaslandirmaCari();
QString yaslandirmaHareketler();

// The debit and credit totals of the statement.
QString cariToplam();

// Statement page: movements, previous year, pending documents, the invoice window.
QString cariHareket();
QString oncekiSeneCariHareket();
QString cekSenet();
QString getFatura();
QString getFaturaDetay(); // exact key and customer code

// Payments: card receipts of the customer, the distributor's bank accounts.
QString bankaMakbuz();
QString bankaBilgileri();
// The payment request, called by parameter name with an output for the payment number.
inline constexpr const char* apOdemeIstekKaydet = "ap_OdemeIstekKaydet";

// Representative analyses.
QString plsMarkaAnaliz();
QString plsOdemeAnalizi();
QString plasiyerListesi();
QString cariMarkaAnaliz();
QString cariMarkaAnalizDetay();
QString siparisAnaliz();
QString siparisAnalizDetay();
QString onlineMusteri();
QString bolgeYaslandirma();
QString aramaSorgulama(); // the catalogue search log between two whole days

// Every text above, for the statement check.
TSqlMetinleri metinler();

} // namespace kv::HesapSql
