#include "basket/SepeteEkle.h"

#include "app/Notices.h"
#include "app/ProgramUser.h"
#include "app/Properties.h"
#include "basket/SiparisKurallari.h"
#include "catalog/Stok.h"

#include <QCoreApplication>
#include <QLocale>

namespace kv {

namespace {
QString tr(const char* s) { return QCoreApplication::translate("kv::TSepeteEkleme", s); }

// The general number-to-text conversion: no grouping, as many decimals as needed.
QString sayiMetni(double v)
{
    QLocale l(QLocale::Turkish);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 15);
}
} // namespace

TSepeteEkleme::TSepeteEkleme(TSirketBaglanti& db, const TProgramUser& kullanici, const TAyar& ayar, TStok& stok)
    : m_db(db), m_kullanici(kullanici), m_ayar(ayar), m_stok(stok)
{
}

bool TSepeteEkleme::basla(const QString& stokKodu, const QString& gonderimYeri)
{
    m_stok.StokKodu = stokKodu;
    m_stok.GonderimYeri = gonderimYeri;
    m_stok.BilgiGetir(m_kullanici);
    const double bakiye = m_stok.SiparisKontrol(m_kullanici.CariKodu);

    if (m_ayar.SiparisUyarisi && bakiye > 0) {
        if (!OnayAl(tr("Bu stok daha önce sipariş geçilmiş ve bakiyede ") + sayiMetni(bakiye) +
                    tr(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...")))
            return false;
    }
    if (m_stok.ListeFiat == 0) {
        MesajGoster(tr("Fiyatı Sıfır olan ürün sipariş geçilemez..."), mtDikkat);
        return false;
    }
    return true;
}

void TSepeteEkleme::sepetKontrol() { m_stok.SepetKotrol(m_kullanici); }

int TSepeteEkleme::miktarAdimi() const { return SiparisKurallari::etkinMinSiparis(m_stok.MinSiparis); }

double TSepeteEkleme::baslangicMiktari() const
{
    return m_stok.Yeni ? double(miktarAdimi()) : m_stok.SiparisMiktar;
}

bool TSepeteEkleme::cepIskontoGorunur() const { return m_stok.IskontoKisit > 0 && m_kullanici.plasiyerMi(); }

TSepeteEkleme::TOnay TSepeteEkleme::onayla(double miktar, double cepIsk, const QString& satirNot)
{
    const bool koliTeklifi = SiparisKurallari::koliTeklifiGerekli(miktar, m_stok.KoliAdedi);
    if (miktar <= 0)
        return TOnay::MiktarGecersiz;
    if (!SiparisKurallari::minimumKatiMi(miktar, m_stok.MinSiparis)) {
        MesajGoster(tr("Sipariş miktarı minimum adedin katları olmak zorunda"), mtDikkat);
        return TOnay::KatDegil;
    }
    if (cepIsk > m_stok.IskontoKisit) {
        MesajGoster(tr("En Fazla Yapabileceğiniz iskonto ") + QString::number(m_stok.IskontoKisit) + tr(" dır."),
                    mtDikkat);
        return TOnay::IskontoAsimi;
    }
    double yazilacak = miktar;
    if (koliTeklifi &&
        OnayAl(tr("Ürünün Kolisi ") + QString::number(m_stok.KoliAdedi) + QStringLiteral(" ") + m_stok.Birim +
               tr(" Koliye tamamlamak istermisiniz..")))
        yazilacak = SiparisKurallari::koliyeTamamla(miktar, m_stok.KoliAdedi);

    TSepetSatiri satir = TSepetSatiri::kullanicidan(m_kullanici);
    satir.stokKodu = m_stok.StokKodu;
    satir.miktar = yazilacak;
    satir.cepIsk = cepIsk;
    satir.spNot = satirNot;
    m_sonYazim = TSepet::satirYaz(m_db, satir, m_stok.Yeni ? 0 : m_stok.KayitNumarasi);
    return TOnay::Yazildi;
}

} // namespace kv
