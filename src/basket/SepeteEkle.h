#pragma once

#include "basket/Sepet.h"
#include "basket/UrunBilgisi.h"

#include <QString>
#include <functional>

namespace kv {

class TAyar;
class TProgramUser;
class TSirketBaglanti;

// What the quantity dialog shows and starts with: the product's facts and the customer's line.
struct TSiparisEkleBilgisi
{
    TUrunBilgisi urun;
    bool yeni = true;          // no basket line for the product yet
    double miktar = 0;         // quantity the dialog starts with
    int miktarAdimi = 1;       // whole multiples of the minimum
    double cepIsk = 0;
    QString satirNot;
    bool cepIskontoGorunur = false;
};

// The add-to-basket flow: the product's facts, the re-order warning, the zero-price refusal,
// the customer's line, the quantity dialog with its checks, the write of the line and, when
// the dialog asks for it, the offer request. The windows are given by the caller.
class TSepeteEkleme
{
public:
    TSepeteEkleme(TSirketBaglanti& db, const TProgramUser& kullanici, const TAyar& ayar);

    // Yazilmadi: another terminal changed the line meanwhile and nothing was written (the user
    // was told, or declined to replace it); the dialog closes.
    enum class TOnay { Yazildi, MiktarGecersiz, KatDegil, IskontoAsimi, Yazilmadi };
    using TOnaylayici = std::function<TOnay(double miktar, double cepIsk, const QString& satirNot)>;

    // How the quantity dialog was closed.
    enum class TPencereSonucu { Kapandi, TeklifVer };
    struct TPencereler
    {
        // Shows the quantity dialog; its confirm button calls onayla, which tells whether the
        // line was written (the dialog then closes) or refused (it stays open).
        std::function<TPencereSonucu(const TSiparisEkleBilgisi& bilgi, const TOnaylayici& onayla)> siparisEkle;
        // Shows the offer request for the product.
        std::function<void(const TUrunBilgisi& urun)> teklifEkle;
    };

    // The whole flow for the code and origin ("liste" or "sepet"). True when a line was written.
    bool calistir(const QString& stokKodu, const QString& gonderimYeri, const TPencereler& pencereler);

    // The steps of calistir.
    // Reads the facts and the customer's line; false when the flow ends here (re-order question
    // answered no, or a list price of 0). Tells about an existing line when started from a list.
    bool basla(const QString& stokKodu, const QString& gonderimYeri);
    const TSiparisEkleBilgisi& bilgi() const { return m_bilgi; }
    // Confirm: checks, the package question, then the insert or update of the line.
    TOnay onayla(double miktar, double cepIsk, const QString& satirNot);
    TSepet::TYazim sonYazim() const { return m_sonYazim; }

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_kullanici;
    const TAyar& m_ayar;
    TSiparisEkleBilgisi m_bilgi;
    qint64 m_kayitNumarasi = 0; // the line the dialog started from
    TSepet::TYazim m_sonYazim = TSepet::TYazim::Eklendi;
};

} // namespace kv
