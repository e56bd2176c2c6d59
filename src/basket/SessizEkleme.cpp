/*
 * Adds one product to the served customer's basket without dialogs. It checks, in order, the
 * account status, the price row, a zero list price, the quantity limit, the multiple rule and an
 * existing line. It returns the text of the first refusal, or an empty string after writing a new
 * line.
 */
#include "basket/SessizEkleme.h"

#include "basket/Sepet.h"
#include "core/SiparisKurallari.h"
#include "basket/UrunBilgisi.h"
#include "core/ProgramUser.h"

#include <QCoreApplication>

namespace kv {

namespace {
QString tr(const char* s) { return QCoreApplication::translate("kv::TSepeteEkleme", s); }
} // namespace

QString sepeteSessizEkle(TSirketBaglanti& db, const TProgramUser& kullanici, const QString& stokKodu, double miktar,
                          double enFazlaMiktar)
{
    if (kullanici.Durumu == QLatin1String("C"))
        return tr("Ayralarınızda problem var .Satıcı firma ile görüşünüz....");
    const TUrunBilgisi u = urunBilgisi(db, stokKodu, kullanici);
    if (!u.FiyatVar)
        return tr("Ürün listenizde bulunmuyor.");
    if (u.ListeFiat == 0)
        return tr("Fiyatı Sıfır olan ürün sipariş geçilemez...");
    if (const QString hata = SiparisKurallari::miktarHatasi(miktar, enFazlaMiktar); !hata.isEmpty())
        return hata;
    if (!u.katMi(miktar))
        return tr("Sipariş miktarı minimum adedin katları olmak zorunda") + QStringLiteral(" (%1)").arg(u.siparisKati());
    // Any existing line refuses the add, whatever its quantity, so the write below always passes
    // record number 0.
    if (TSepet::mevcutSatir(db, kullanici.CariKodu, stokKodu))
        return tr("Ürün sepette zaten var.");
    TSepetSatiri satir = TSepetSatiri::kullanicidan(kullanici);
    satir.stokKodu = stokKodu;
    satir.miktar = miktar;
    TSepet::satirYaz(db, satir, 0);
    return {};
}

} // namespace kv
