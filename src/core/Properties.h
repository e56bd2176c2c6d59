#pragma once

#include <QString>

namespace kv {

class TKurulum;

// Program settings: installation values, appearance colours (Windows colour numbers,
// 0x00BBGGRR), the local-connection switch and the switches loaded from tb_ayarlar.
// Nothing secret is built in: credentials, keys and the distributor's values are read from
// section [Kurulum] of "Ayarlar.ini"; the server address and port from section [Connect].
class TProperties
{
  public:
    // Replaces a retired server address when the installation names one (see AdresDegisimi).
    explicit TProperties(const TKurulum* kurulum = nullptr);

    // Installation values (the secrets stay enciphered until a caller deciphers them with coz()).
    QString UserName() const;
    QString Password() const;
    QString SanalPosKey() const;
    QString DataBase() const;
    QString EmailPass() const;
    QString Company() const;
    QString CompanyWeb() const;
    QString CompanyBr() const;
    QString CompanyPhone() const;
    // The maker's support line of the status bar.
    QString SupportLine() const;
    // Deciphers a stored secret under the installation's program key (TAyarHata when tampered).
    QString coz(const QString& sifreli) const;

    bool AracMarka = true;
    bool GirisResmi = false;

    // Appearance.
    QString P_Skin = QStringLiteral("iMaginary");
    int P_FormColor = 15857143;
    int P_TopBarColorStart = 4525595;
    int P_TopBarColorStop = 16777215;
    int P_NameBarColorStart = 12133959;
    int P_NameBarColorStop = 6362149;
    int P_HeaderTextColor = 4210816;
    int P_GridFirstColor = 16777215;
    int P_GridNextColor = 12189695;
    int P_GridCostCoulmn = 14471636;
    int P_GridKmpColor = 15780518;
    int P_GridActiveColor = 6362149;
    int P_GridActiveTextColor = 16777215;
    int P_ComponentsFocusColor = 12189695;
    int P_NameBarTextColor = 16777215;
    int P_GroupColor = 14471636;
    int P_TopBarButtonColorStart = 12578303;
    int P_TopBarButtonColorStop = 5421823;

    // Server switches (tb_ayarlar).
    QString IskKolon1, IskKolon2, IskKolon3, IskKolon4, IskKolon5, IskKolon6;
    int SubeKodu = 0;
    int DepoKodu = 0;
    bool SanalPos = false;
    QString SanalPosUrl;
    bool MuadilGelsin = false;
    QString CepIsk;
    int BannerHeight = 150, BannerWidth = 435;
    int FooterHeight = 60, FooterWidth = 1024;
    bool Vade_UyariSistemi = false;
    double Vade_AltLimit = 0;
    int Vade_GecmisGun = 0;
    QString Vade_Mesaj;
    bool SanalPosYeni = false;
    QString PosYonlendirmeMesaji;
    bool PosExternal = false;

    // Computed from "Ayarlar.ini" (deciphered on every read).
    QString HostName() const;
    QString ServisHost() const;
    int Port() const; // raises TDonusumHata when not a number
    bool LocalConnection() const { return m_localConnection; }
    void setLocalConnection(bool on);

    const TKurulum* kurulum() const { return m_kurulum; }
    QString iniDosyasi() const; // "Ayarlar.ini" of the installation (or of the program folder)

  private:
    QString baglantiDegeri(const QString& anahtar) const;

    const TKurulum* m_kurulum;
    bool m_localConnection = false;
};

// Colour of a Windows colour number (low byte red, then green, then blue).
inline unsigned RenkRgb(int renk)
{
    const unsigned r = unsigned(renk) & 0xFF, g = (unsigned(renk) >> 8) & 0xFF,
                   b = (unsigned(renk) >> 16) & 0xFF;
    return (r << 16) | (g << 8) | b;
}

// Start-up replacement of retired server addresses in [Connect]: when "Host" holds the stored
// form named by [Kurulum] EskiHost1 (or EskiHost2), the installation's new stored forms are
// written. Only stored (enciphered) texts are compared and written.
void AdresDegisimi(const TKurulum& kurulum, int adim);

// Further tb_ayarlar values.
class TAyar
{
  public:
    QString websiteadresi;
    QString katalogAdresi;
    QString AktarimSirketi;
    QString SeriNo;
    QString Versiyon;
    bool SeriOtomatik = false;
    bool MuhasebeOnay = false;
    bool Yaslandirma = false;
    bool SiparisUyarisi = false;
    int MessageTime = 0;
    int YaziHizi = 0;
    int BannerSure = 0;
    int BannerTekrar = 0;
    bool FooterIsActive = false;
    // The largest quantity one basket line may have ([Kurulum] EnFazlaMiktar of the installation).
    int EnFazlaMiktar = 100000;
};

} // namespace kv
