#pragma once

#include "basket/Sepet.h"

#include <QString>

namespace kv {

class TAyar;
class TProgramUser;
class TSirketBaglanti;
class TStok;

// The add-to-basket flow without its window: the product's facts, the re-order warning,
// the zero-price refusal, the checks of the quantity dialog and the write of the line.
class TSepeteEkleme
{
public:
    TSepeteEkleme(TSirketBaglanti& db, const TProgramUser& kullanici, const TAyar& ayar, TStok& stok);

    // Fills the product record for the code and origin ("liste" or "sepet"); false when the
    // flow ends here (re-order question answered no, or a list price of 0).
    bool basla(const QString& stokKodu, const QString& gonderimYeri);

    // Reads the customer's existing line when the quantity dialog is shown.
    void sepetKontrol();

    // Quantity the dialog starts with, and its step: whole multiples of the minimum.
    double baslangicMiktari() const;
    int miktarAdimi() const;
    bool cepIskontoGorunur() const;

    enum class TOnay { Yazildi, MiktarGecersiz, KatDegil, IskontoAsimi };
    // Confirm: checks, the package question, then the insert or update of the line.
    TOnay onayla(double miktar, double cepIsk, const QString& satirNot);
    TSepet::TYazim sonYazim() const { return m_sonYazim; }

    TStok& stok() { return m_stok; }

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_kullanici;
    const TAyar& m_ayar;
    TStok& m_stok;
    TSepet::TYazim m_sonYazim = TSepet::TYazim::Eklendi;
};

} // namespace kv
