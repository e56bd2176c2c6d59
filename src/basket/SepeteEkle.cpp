/*
 * Runs the interactive add-to-basket flow for one product. basla fills m_bilgi with the product's
 * facts and the customer's existing line, and keeps that line's record number. calistir then shows
 * the caller's quantity dialog with a callback into onayla. onayla reads what basla stored, so
 * basla must run first on the same object. Each confirm checks the quantity, may complete it to a
 * full package, and writes the line against the stored record number.
 */
#include "basket/SepeteEkle.h"

#include "core/Notices.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/SiparisKurallari.h"
#include "core/TurkceSayi.h"

#include <QCoreApplication>
#include <QLocale>

namespace kv {

namespace {
// Uses the same translation context as SessizEkleme and TopluEkleme, so their shared messages are
// translated once.
QString tr(const char* s) { return QCoreApplication::translate("kv::TSepeteEkleme", s); }

// The general number-to-text conversion: no grouping, as many decimals as needed.
QString genelSayiMetni(double v)
{
    // The Turkish locale gives a decimal comma. 'g' with 15 significant digits drops trailing
    // zeros, so 12.5 shows as 12,5, and 1500 shows as 1500 with no group separator.
    QLocale l(QLocale::Turkish);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 15);
}
} // namespace

TSepeteEkleme::TSepeteEkleme(TSirketBaglanti& db, const TProgramUser& kullanici, const TAyar& ayar)
    : m_db(db), m_kullanici(kullanici), m_ayar(ayar)
{
}

bool TSepeteEkleme::calistir(const QString& stokKodu, const QString& gonderimYeri, const TPencereler& pencereler)
{
    if (!basla(stokKodu, gonderimYeri))
        return false;
    bool yazildi = false;
    // The dialog may call this callback several times, because refusals keep it open; once yazildi
    // is true it stays true.
    const TOnaylayici onaylayici = [this, &yazildi](double miktar, double cepIsk, const QString& satirNot) {
        const TOnay o = onayla(miktar, cepIsk, satirNot);
        yazildi = yazildi || o == TOnay::Yazildi;
        return o;
    };
    // Asking for an offer ends the flow with false. The offer window gets the product that basla
    // read.
    if (pencereler.siparisEkle(m_bilgi, onaylayici) == TPencereSonucu::TeklifVer) {
        pencereler.teklifEkle(m_bilgi.urun);
        return false;
    }
    return yazildi;
}

bool TSepeteEkleme::basla(const QString& stokKodu, const QString& gonderimYeri)
{
    // Cleared so that a second run on the same object starts as a new line, with record number 0.
    m_bilgi = TSiparisEkleBilgisi{};
    m_kayitNumarasi = 0;
    m_bilgi.urun = urunBilgisi(m_db, stokKodu, m_kullanici);
    const TUrunBilgisi& u = m_bilgi.urun;
    const double bakiye = acikSiparisBakiyesi(m_db, stokKodu, m_kullanici.CariKodu);

    if (m_ayar.SiparisUyarisi && bakiye > 0) {
        if (!OnayAl(tr("Bu stok daha önce sipariş geçilmiş ve bakiyede ") + genelSayiMetni(bakiye) +
                    tr(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...")))
            return false;
    }
    // A product with no price row for the customer also ends here, because urunBilgisi leaves its
    // list price at 0.
    if (u.ListeFiat == 0) {
        MesajGoster(tr("Fiyatı Sıfır olan ürün sipariş geçilemez..."), mtDikkat);
        return false;
    }

    // The dialog starts at one order step; an existing line found below replaces this with its own
    // quantity.
    m_bilgi.miktarAdimi = u.siparisKati();
    m_bilgi.miktar = m_bilgi.miktarAdimi;
    // The pocket-discount field is shown only to representatives, and only for products that allow
    // some discount.
    m_bilgi.cepIskontoGorunur = u.IskontoKisit > 0 && m_kullanici.plasiyerMi();
    if (const std::optional<TMevcutSatir> m = TSepet::mevcutSatir(m_db, m_kullanici.CariKodu, stokKodu)) {
        // The basket is shared by everyone serving the customer: whoever opens a line from a
        // list is told that they are about to change someone's quantity.
        if (gonderimYeri == QLatin1String("liste"))
            MesajGoster(tr("Bu ürün ") + m->kayitId + tr(" kullanıcı tarafından ") + QString::number(m->miktar) +
                            tr(" adet eklenmiş değiştirmek üzeresiniz.."),
                        mtDikkat);
        m_bilgi.yeni = false;
        m_bilgi.miktar = m->miktar;
        m_bilgi.cepIsk = m->cepIsk;
        m_bilgi.satirNot = m->spNot;
        m_kayitNumarasi = m->kayitNumarasi;
    }
    return true;
}

TSepeteEkleme::TOnay TSepeteEkleme::onayla(double miktar, double cepIsk, const QString& satirNot)
{
    const TUrunBilgisi& u = m_bilgi.urun;
    const bool koliTeklifi = SiparisKurallari::koliTeklifiGerekli(miktar, u.KoliAdedi);
    // The checks run in this order and only the first failing one is shown. Each refusal returns
    // without writing, and the dialog stays open.
    if (const QString hata = SiparisKurallari::miktarHatasi(miktar, m_ayar.EnFazlaMiktar); !hata.isEmpty()) {
        MesajGoster(hata, mtDikkat);
        return TOnay::MiktarGecersiz;
    }
    if (!u.katMi(miktar)) {
        MesajGoster(tr("Sipariş miktarı minimum adedin katları olmak zorunda"), mtDikkat);
        return TOnay::KatDegil;
    }
    // A limit of 0 refuses every positive pocket discount; for example, a limit of 5 accepts 5 and
    // refuses 7.
    if (cepIsk > u.IskontoKisit) {
        MesajGoster(tr("En Fazla Yapabileceğiniz iskonto ") + QString::number(u.IskontoKisit) + tr(" dır."), mtDikkat);
        return TOnay::IskontoAsimi;
    }
    double yazilacak = miktar;
    // The completed quantity replaces the typed one only when a package completion is due and the
    // user accepts it.
    if (koliTeklifi && OnayAl(tr("Ürünün Kolisi ") + QString::number(u.KoliAdedi) + QStringLiteral(" ") + u.Birim +
                              tr(" Koliye tamamlamak istermisiniz.."))) {
        yazilacak = SiparisKurallari::koliyeTamamla(miktar, u.KoliAdedi);
        // Completed up, a quantity at the limit passes it: nothing is written past the limit.
        if (const QString hata = SiparisKurallari::miktarHatasi(yazilacak, m_ayar.EnFazlaMiktar); !hata.isEmpty()) {
            MesajGoster(tr("Koliye tamamlanınca miktar %1 olur. ").arg(sayiMetni(yazilacak, 0)) + hata, mtDikkat);
            return TOnay::MiktarGecersiz;
        }
    }

    TSepetSatiri satir = TSepetSatiri::kullanicidan(m_kullanici);
    satir.stokKodu = u.StokKodu;
    satir.miktar = yazilacak;
    satir.cepIsk = cepIsk;
    satir.spNot = satirNot;
    // Record number 0 writes a new line; any other value targets the line the dialog started from.
    m_sonYazim = TSepet::satirYaz(m_db, satir, m_kayitNumarasi);
    if (m_sonYazim == TSepet::TYazim::ArayaGirdi) {
        // Another terminal added the product after this dialog opened: show what is there.
        const std::optional<TMevcutSatir> m = TSepet::mevcutSatir(m_db, m_kullanici.CariKodu, u.StokKodu);
        if (!m) {
            m_sonYazim = TSepet::satirYaz(m_db, satir, 0); // already gone again
        } else {
            if (!OnayAl(tr("Bu ürün siz eklerken başka bir terminalden ") + m->kayitId + tr(" tarafından ") +
                        genelSayiMetni(m->miktar) + tr(" adet olarak sepete eklendi. Miktarı ") +
                        genelSayiMetni(yazilacak) + tr(" adet olarak değiştirmek istiyor musunuz?")))
                return TOnay::Yazilmadi;
            // The user accepted, so the other terminal's record is adopted and written again. That
            // write can itself return ArayaGirdi or Gitti, which the checks below handle.
            m_kayitNumarasi = m->kayitNumarasi;
            m_sonYazim = TSepet::satirYaz(m_db, satir, m_kayitNumarasi);
        }
    }
    // Gitti, and an ArayaGirdi that is still there after the retry, both return Yazilmadi: the
    // dialog closes and nothing is written.
    if (m_sonYazim == TSepet::TYazim::Gitti) {
        MesajGoster(tr("Bu satır siz değiştirirken başka bir terminalden sipariş edildi veya sepetten silindi. "
                       "Miktar yazılmadı; sepeti kontrol ediniz."),
                    mtDikkat);
        return TOnay::Yazilmadi;
    }
    if (m_sonYazim == TSepet::TYazim::ArayaGirdi) {
        MesajGoster(tr("Bu ürünün satırı başka bir terminalde değişiyor. Miktar yazılmadı; tekrar deneyiniz."),
                    mtDikkat);
        return TOnay::Yazilmadi;
    }
    return TOnay::Yazildi;
}

} // namespace kv
