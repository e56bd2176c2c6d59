/*
 * Copies the first row of the settings result into TProperties and TAyar and returns the shell's
 * display switches in a TSunucuAyarlari. Letter columns go through HarfAnahtari, which reads row 0
 * of the named column and hands it to harfEvet. Text, integer, yes/no and real columns use the
 * row's own typed readers. With an empty result, p and a are not written at all.
 */
#include "shell/AyarlariOku.h"

#include "core/Bayrak.h"
#include "core/Properties.h"
#include "db/SirketBaglanti.h"

namespace kv {

bool HarfAnahtari(const TSonuc& rows, const char* kolon)
{
    return harfEvet(rows.value(0, QLatin1String(kolon)));
}

TSunucuAyarlari AyarlariOku(const TSonuc& r, TProperties& p, TAyar& a)
{
    TSunucuAyarlari s;
    // With no row, satirVar stays false and posTarayiciGizle takes whatever PosExternal already
    // holds in p, since nothing is read.
    if (r.isEmpty()) {
        s.posTarayiciGizle = p.PosExternal;
        return s;
    }
    s.satirVar = true;
    const auto t = [&](const char* k) { return r.text(0, QLatin1String(k)); };
    const auto i = [&](const char* k) { return r.integer(0, QLatin1String(k)); };
    const auto e = [&](const char* k) { return r.yesno(0, QLatin1String(k)); };

    a.katalogAdresi = t("teccat_adres");
    a.AktarimSirketi = t("vtsunucu_dbase");
    a.websiteadresi = t("WEBADRESI");
    a.SeriNo = t("SERINO");
    a.MessageTime = i("MESAJ_GOSSIK");
    a.Versiyon = t("VERSIYON");
    a.YaziHizi = i("YAZIHIZI");
    p.SubeKodu = i("SUBE_KODU");
    p.DepoKodu = i("DEPO_KODU");
    p.IskKolon1 = t("ISK1NAME");
    p.IskKolon2 = t("ISK2NAME");
    p.IskKolon3 = t("ISK3NAME");
    p.IskKolon4 = t("ISK4NAME");
    p.IskKolon5 = t("ISK5NAME");
    p.IskKolon6 = t("ISK6NAME");
    p.SanalPos = e("SANALPOS_ISACTIVE");
    p.CepIsk = t("CEPISKNAME");
    a.BannerSure = i("BANNER_SURE");
    a.BannerTekrar = i("BANNER_TEKRAR");
    p.Vade_UyariSistemi = e("VADE_UYARI");
    p.Vade_AltLimit = r.real(0, QStringLiteral("VADE_ALTLIMIT"));
    p.Vade_GecmisGun = i("VADE_GECMISGUN");
    p.Vade_Mesaj = t("VADE_MESAJ");
    p.PosYonlendirmeMesaji = t("POS_YONLENDIRME_MESAJ");
    p.PosExternal = e("SANALPOS_EXTERNAL");
    p.SanalPosYeni = e("SANALPOSYENI");
    // SanalPosYeni is read just before this line because it picks which of the two address columns
    // becomes SanalPosUrl, so the two lines must stay in this order.
    p.SanalPosUrl = p.SanalPosYeni ? t("SANALPOS_WEB_ADRESYENI") : t("SANALPOS_WEB_ADRES");

    a.SeriOtomatik = HarfAnahtari(r, "SERIOTOGELSIN");
    a.MuhasebeOnay = HarfAnahtari(r, "MUHASEBEONAY");
    a.Yaslandirma = HarfAnahtari(r, "YASLANDIRMACIKSIN");
    s.musteriAdiGoster = HarfAnahtari(r, "MUSTERIISIM");
    s.yuruyenYaziGoster = HarfAnahtari(r, "YURUYENYAZI");
    a.FooterIsActive = HarfAnahtari(r, "ALTBANNER");
    // footerGoster follows FooterIsActive instead of reading ALTBANNER a second time.
    s.footerGoster = a.FooterIsActive;
    s.fiyatSekmesiGoster = HarfAnahtari(r, "FIYATSEKMESI");
    p.MuadilGelsin = HarfAnahtari(r, "MUADILGELSIN");
    a.SiparisUyarisi = HarfAnahtari(r, "SIPARIS_UYARISI");
    s.bannerBaslat = HarfAnahtari(r, "USTBANNER");
    // aramaPaneliDaralt is set only when the top banner is off, from harfHayir on DETAYARAMA; with
    // the banner on it keeps the value TSunucuAyarlari starts with.
    if (!s.bannerBaslat)
        s.aramaPaneliDaralt = harfHayir(r.value(0, QStringLiteral("DETAYARAMA")));
    // The timers are only switched on with an interval they can run at.
    s.bannerAraligi = a.BannerSure > 0 ? a.BannerSure * 1000 : 18000;
    // Here PosExternal has just been read from SANALPOS_EXTERNAL, so the flag follows the server
    // rather than the earlier value in p.
    s.posTarayiciGizle = p.PosExternal;
    return s;
}

} // namespace kv
