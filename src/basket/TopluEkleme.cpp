/*
 * Adds a list of products to the served customer's basket inside one db.islem transaction. For
 * each line, urunBilgisi and the existing basket line are read, reddi applies the add rules, and
 * TSepet::satirYaz writes. A refusal or a concurrent change throws TSatirReddi, which leaves the
 * transaction and is caught like any TKervanHata, so the result names the index and message.
 */
#include "basket/TopluEkleme.h"

#include "core/SiparisKurallari.h"

#include "basket/Sepet.h"
#include "basket/UrunBilgisi.h"
#include "core/KervanError.h"
#include "core/ProgramUser.h"
#include "db/SirketBaglanti.h"

#include <QCoreApplication>

namespace kv {

namespace {
QString tr(const char* s) { return QCoreApplication::translate("kv::TSepeteEkleme", s); }

// A line the basket's rules refuse: ends the transaction like a database error does.
class TSatirReddi : public TKervanHata
{
public:
    // Derives from TKervanHata so that one catch handles both rule refusals and database errors.
    explicit TSatirReddi(const QString& m) : TKervanHata(m) {}
};

// Returns the text of the first rule that fails, or an empty string when the line may be written.
QString reddi(const TUrunBilgisi& u, const std::optional<TMevcutSatir>& mevcut, double miktar, double enFazla)
{
    if (!u.FiyatVar)
        return tr("Ürün listenizde bulunmuyor.");
    if (u.ListeFiat == 0)
        return tr("Fiyatı Sıfır olan ürün sipariş geçilemez...");
    if (const QString hata = SiparisKurallari::miktarHatasi(miktar, enFazla); !hata.isEmpty())
        return hata;
    if (!u.katMi(miktar))
        return tr("Sipariş miktarı minimum adedin katları olmak zorunda") + QStringLiteral(" (%1)").arg(u.siparisKati());
    // A taken-over line keeps its pocket discount, so that discount is checked against the
    // product's current limit.
    if (mevcut && mevcut->cepIsk > u.IskontoKisit)
        return tr("En Fazla Yapabileceğiniz iskonto ") + QString::number(u.IskontoKisit) + tr(" dır.");
    return {};
}
} // namespace

TSepetTopluSonuc sepeteTopluEkle(TSirketBaglanti& db, const TProgramUser& kullanici,
                                 const QList<TSepetTopluSatir>& satirlar, double enFazlaMiktar)
{
    TSepetTopluSonuc sonuc;
    if (kullanici.Durumu == QLatin1String("C")) {
        sonuc.hata = tr("Ayralarınızda problem var .Satıcı firma ile görüşünüz....");
        return sonuc;
    }
    // Kept outside the lambda so that the catch can report the index that was being processed.
    int i = 0;
    QList<TSepetTopluSonuc::TSatir> yazilanlar;
    try {
        db.islem([&] {
            for (i = 0; i < satirlar.size(); ++i) {
                const TSepetTopluSatir& s = satirlar.at(i);
                const TUrunBilgisi u = urunBilgisi(db, s.stokKodu, kullanici);
                const std::optional<TMevcutSatir> mevcut = TSepet::mevcutSatir(db, kullanici.CariKodu, s.stokKodu);
                if (const QString r = reddi(u, mevcut, s.miktar, enFazlaMiktar); !r.isEmpty())
                    throw TSatirReddi(r);
                TSepetSatiri satir = TSepetSatiri::kullanicidan(kullanici);
                satir.stokKodu = s.stokKodu;
                satir.miktar = s.miktar;
                if (mevcut) {
                    satir.cepIsk = mevcut->cepIsk;
                    satir.spNot = mevcut->spNot;
                }
                // Passes the existing line's record number to update it, or 0 to insert a new
                // line.
                const TSepet::TYazim y = TSepet::satirYaz(db, satir, mevcut ? mevcut->kayitNumarasi : 0);
                if (y == TSepet::TYazim::ArayaGirdi || y == TSepet::TYazim::Gitti)
                    throw TSatirReddi(tr("Bu ürünün satırı başka bir terminalde değişiyor. Miktar yazılmadı; tekrar deneyiniz."));
                // Records, per written line, whether it was an update and the quantity it had
                // before.
                yazilanlar.append({y == TSepet::TYazim::Guncellendi, mevcut ? mevcut->miktar : 0.0});
            }
        });
    } catch (const TBaglantiKoptu&) {
        throw; // the error handler reconnects and tells the user the action did not complete
    } catch (const TKervanHata& e) {
        sonuc.hataliSatir = i;
        sonuc.hata = e.message();
        return sonuc;
    }
    sonuc.yazildi = true;
    sonuc.satirlar = yazilanlar;
    return sonuc;
}

} // namespace kv
