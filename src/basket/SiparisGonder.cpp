/*
 * Sends the served customer's basket either as an order or as a payment request. gonder first
 * writes the pending approvals and reloads the basket through the caller's TArayuz callbacks. It
 * then checks the account, the total and the basket, and asks the order-information dialog.
 * OdeAlMi chooses the road. The payment road records a request and opens the virtual-POS page. The
 * order road saves in a transaction, sorts failures, and compares the saved order with what the
 * screen showed.
 */
#include "basket/SiparisGonder.h"

#include "core/HataGunlugu.h"
#include "core/Notices.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "basket/BasketSql.h"
#include "basket/OdemeYonlendirme.h"
#include "basket/Sepet.h"

#include <QCoreApplication>
#include <cmath>

namespace kv {

namespace {
QString tr(const char* s) { return QCoreApplication::translate("kv::TSiparisGonderici", s); }
// Compares at whole cents: 0.004 rounds to 0 and counts as zero, while 0.005 rounds to 1 and does
// not.
bool sifirMi(double tutar) { return std::llround(tutar * 100.0) == 0; }

// Counts the rows of the loaded basket whose sp_onay is ticked.
int onayliSatirSayisi(const TSepet& sepet)
{
    const TSonuc& s = sepet.satirlar();
    int n = 0;
    for (int i = 0; i < s.rowCount(); ++i)
        n += s.yesno(i, QStringLiteral("sp_onay")) ? 1 : 0;
    return n;
}
} // namespace

TSiparisGonderici::TSiparisGonderici(TSirketBaglanti& db, const TProgramUser& kullanici,
                                     const TProperties& ayarlar, TSepet& sepet)
    : m_db(db), m_kullanici(kullanici), m_ayarlar(ayarlar), m_sepet(sepet)
{
}

bool TSiparisGonderici::vadeKontrolu(double* s1) const
{
    const TSonuc r = m_db.sorgu(BasketSql::vadeKontrol(), {{QStringLiteral("CARIKOD"), m_kullanici.CariKodu},
                                                            {QStringLiteral("VADE"), m_ayarlar.Vade_GecmisGun}});
    // No row reads as 0. The comparison is strict, so a debt exactly at the lower limit does not
    // count.
    const double tutar = r.isEmpty() ? 0.0 : r.real(QStringLiteral("S1"));
    if (s1)
        *s1 = tutar;
    return tutar > m_ayarlar.Vade_AltLimit;
}

void TSiparisGonderici::VadeKontrol() const
{
    if (!m_ayarlar.Vade_UyariSistemi)
        return;
    double s1 = 0;
    if (vadeKontrolu(&s1))
        MesajGoster(tr("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + paraMetni(s1, 2) + tr(" TL Dir. ") +
                        m_ayarlar.Vade_Mesaj,
                    mtDikkat);
}

bool TSiparisGonderici::OdeAlMi(const QString&, double& tutar) const
{
    // Users flagged for payment redirection always take the payment road, with the basket's grand
    // total as the amount.
    if (m_kullanici.OdemeyeYonlendir) {
        tutar = m_sepet.toplamlar().genelToplam;
        return true;
    }
    double s1 = 0;
    // Other users take it only when the overdue debt is above the limit and positive; that debt is
    // the amount to pay.
    if (vadeKontrolu(&s1)) {
        tutar = s1;
        return s1 > 0;
    }
    return false;
}

QList<TSevkTipi> TSiparisGonderici::sevkTipleri() const
{
    const TSonuc r = m_db.sorgu(BasketSql::sevkTipleri());
    QList<TSevkTipi> out;
    for (int i = 0; i < r.rowCount(); ++i)
        out.append({r.text(i, QStringLiteral("SEVK_TIPI")), r.text(i, QStringLiteral("ACIKLAMA"))});
    return out;
}

TSiparisGonderici::TGonderim TSiparisGonderici::gonder(const QString& siparisNot, const TArayuz& arayuz,
                                                    IOdemeYonlendirme& odeme)
{
    // The warning comes before every check, so it also shows for a send that is refused later.
    VadeKontrol();
    if (arayuz.bekleyenOnaylariYaz)
        arayuz.bekleyenOnaylariYaz();
    // The checks below read the totals: take them after the approvals just written, not from
    // the last reload (an unticked basket must not pass, the amount to pay must be current).
    if (arayuz.sepetiYenile)
        arayuz.sepetiYenile();

    if (m_kullanici.Durumu == QLatin1String("C")) {
        MesajGoster(tr("Ayralarınızda problem var .Satıcı firma ile görüşünüz...."), mtDikkat);
        return TGonderim::Reddedildi;
    }
    // A grand total of zero at cent precision means no line is ticked.
    if (sifirMi(m_sepet.toplamlar().genelToplam)) {
        MesajGoster(tr("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), mtDikkat);
        return TGonderim::Reddedildi;
    }
    if (!m_sepet.acik() || m_sepet.satirlar().isEmpty())
        return TGonderim::Durduruldu;

    // A missing dialog callback and a cancelled dialog both stop the send without a message.
    const std::optional<TSiparisBilgi> bilgi = arayuz.bilgiSor ? arayuz.bilgiSor(sevkTipleri()) : std::nullopt;
    if (!bilgi)
        return TGonderim::Durduruldu;

    const QString gonderen = m_kullanici.kaydeden();
    double tutar = 0;
    // The order and the payment request carry the same fields; the request adds its amount.
    const TParams p{
        {QStringLiteral("CARIKOD"), m_kullanici.CariKodu},
        {QStringLiteral("PLASIYERMI"), m_kullanici.Plasiyermi},
        {QStringLiteral("PLASIYERKODU"), m_kullanici.PlasiyerKodu},
        {QStringLiteral("TERMINALNO"), m_kullanici.TerninalNo},
        {QStringLiteral("TUMU"), m_sepet.tumu()},
        {QStringLiteral("SIPARISNOT"), siparisNot},
        {QStringLiteral("SEVKTIPI"), bilgi->sevkTipi},
        {QStringLiteral("SEVKFIRMA"), bilgi->sevkFirma},
        {QStringLiteral("GONDERENID"), gonderen},
        {QStringLiteral("NAKLIYE"), 0.0},
        {QStringLiteral("SUBEKODU"), bilgi->bakiyeTakibi},
        {QStringLiteral("DEPOKODU"), bilgi->alinanOdeme},
    };
    // On the payment road no order is saved here. The request procedure runs in a transaction,
    // with the order fields, the amount and ODEMENO, which is then read from its outputs.
    if (OdeAlMi(m_kullanici.CariKodu, tutar)) {
        QList<TProsedurParam> istek;
        for (const auto& [ad, deger] : p)
            istek.push_back({ad, deger});
        istek.push_back({QStringLiteral("TUTAR"), tutar});
        istek.push_back({QStringLiteral("ODEMENO"), 0, true});
        TProsedurSonuc sonuc;
        m_db.islem([&] { sonuc = m_db.prosedur(BasketSql::apOdemeIstekKaydet(), istek); });
        m_sonOdemeNo = sonuc.output(QStringLiteral("ODEMENO")).toInt();
        MesajGoster(m_ayarlar.PosYonlendirmeMesaji, mtOlumlu);
        // The POS page is opened with the request number from ODEMENO; the function returns
        // without saving an order.
        odeme.siparisOdemesiAc(QUrl(m_ayarlar.SanalPosUrl + QStringLiteral("/Home/IndexNewLite?SiparisOnNo=") +
                                    QString::number(m_sonOdemeNo)));
        return TGonderim::OdemeYonlendirildi;
    }

    // What the user saw when sending: another terminal may take or change lines meanwhile.
    const int gorulenSatir = onayliSatirSayisi(m_sepet);
    const double gorulenToplam = m_sepet.toplamlar().genelToplam;
    TSonuc kayit;
    try {
        m_db.islem([&] { kayit = m_db.sorgu(BasketSql::siparisKaydet(), p); });
    } catch (const TKervanHata& e) {
        // A lost connection goes on to the error handler, which re-opens it.
        if (baglantiKoptuMu(e.message()) || !m_db.bagliMi())
            throw;
        // The log gets the engine's own text for a busy error, and otherwise the message, with the
        // exception's class name.
        const auto* mesgulNeden = dynamic_cast<const TVeritabaniMesgul*>(&e);
        hataGunlugunaYaz(mesgulNeden ? mesgulNeden->motorMetni() : e.message(), QString::fromLatin1(e.className()));
        // Nothing approved left: another terminal sent these lines. Show the basket as it is now.
        if (arayuz.sepetiYenile)
            arayuz.sepetiYenile();
        // The reload shows the basket as it is now. If nothing ticked is left, the lines were
        // taken by another terminal.
        if (m_sepet.acik() && onayliSatirSayisi(m_sepet) == 0) {
            MesajGoster(tr("Sepetteki satırlar başka bir terminalden sipariş olarak gönderilmiş. Sepet yenilendi."),
                        mtDikkat);
            return TGonderim::BaskaTerminalGonderdi;
        }
        // The cause in the user's words where there are any; the engine's text is in the log.
        const auto* mesgul = dynamic_cast<const TVeritabaniMesgul*>(&e);
        MesajGoster(tr("Sipariş Kaydedilemedi") + QStringLiteral("\n") +
                        (mesgul ? mesgul->message() : tr("Sepetiniz olduğu gibi duruyor; ayrıntı hata günlüğüne yazıldı.")),
                    mtDikkat);
        return TGonderim::SiparisKaydedilemedi;
    }
    // Saved: from here on nothing may say otherwise.
    m_sonSiparisNo = kayit.hasColumn(QStringLiteral("SIPARIS_NO")) && !kayit.isEmpty()
                         ? kayit.integer(0, QStringLiteral("SIPARIS_NO"))
                         : 0;
    QString mesaj = tr("Sipariş Başarıyla Kaydedildi");
    if (m_sonSiparisNo > 0) {
        mesaj += QStringLiteral("\n") + tr("Sipariş No: ") + QString::number(m_sonSiparisNo);
        try {
            const TSonuc s = m_db.sorgu(BasketSql::kaydedilenSiparis(),
                                        {{QStringLiteral("siparis_no"), m_sonSiparisNo}});
            if (!s.isEmpty()) {
                const int satir = s.integer(QStringLiteral("satir_sayisi"));
                const double toplam = s.real(QStringLiteral("genel_toplam"));
                // Both row count and total must match to the cent. For example, 3 lines and 150.00
                // on screen against a saved 2 lines and 120.00 appends the notice.
                if (satir != gorulenSatir || !sifirMi(toplam - gorulenToplam))
                    mesaj += QStringLiteral("\n") +
                             tr("Gönderim sırasında sepet başka bir terminalden değişti. Kaydedilen: %1 satır, "
                                "Genel Toplam %2 TL (ekranda %3 satır, %4 TL idi).")
                                 .arg(satir)
                                 .arg(paraMetni(toplam, 2))
                                 .arg(gorulenSatir)
                                 .arg(paraMetni(gorulenToplam, 2));
            }
        } catch (const TKervanHata&) {
            // The order is saved; a failed read-back only leaves the comparison out.
        }
    }
    MesajGoster(mesaj, mtOlumlu);
    // The note is cleared and the basket reloaded only after the success message.
    if (arayuz.notuBosalt)
        arayuz.notuBosalt();
    if (arayuz.sepetiYenile)
        arayuz.sepetiYenile();
    return TGonderim::SiparisKaydedildi;
}

} // namespace kv
