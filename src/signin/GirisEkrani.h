#pragma once

#include "signin/LoginKontrol.h"
#include "signin/SifreKasasi.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace kv {

class TKurulum;

// The remembered entries of the login dialog (section "Giris" of the settings file). The
// password is not among them: it goes to the key store (ISifreKasasi). The cipher is left for
// reading a password an older version kept here, once, to move it.
class IGirisDeposu
{
public:
    virtual ~IGirisDeposu() = default;
    virtual QString oku(const QString& anahtar, const QString& varsayilan) = 0;
    virtual bool yaz(const QString& anahtar, const QString& deger) = 0;
    // Empty when the stored text cannot be deciphered (tampered, or another installation's).
    virtual QString coz(const QString& sifreli) = 0;
};

// How this workstation logs in: installation settings, the mode overridable from the
// command line (--plasiyer / --bayi) for demonstrations.
struct TGirisKurulumu
{
    int girisSekli = gsBayi; // fGirisSekli
    int terminalNo = 1;
    QString ilkSifre;        // the initial password given to new accounts

    static TGirisKurulumu oku(const TKurulum& kurulum, const QStringList& argumanlar = {});
};

// "-1"/"0", any non-zero number, "True"/"False"; anything else is no.
bool GirisEvetMi(const QString& deger);

// What the login dialog does, without the widgets.
class TGirisEkrani
{
public:
    // kasa: where a remembered password is kept; without one nothing is remembered.
    TGirisEkrani(TLoginKontrol& login, IGirisDeposu& depo, const TGirisKurulumu& kurulum,
                 ISifreKasasi* kasa = nullptr);

    // Connection of an attempt for the typed code, with the "Local" switch applied.
    std::function<TLoginBaglanti(const QString& kod, bool local)> baglanti;
    // Loads a dealer's own account after the login (MusteriYukle).
    std::function<void(const QString& kod, int terminalNo)> musteriYukle;
    // The main window's update component.
    std::function<bool()> yeniSurumVar;
    std::function<void()> guncellemeCalistir;

    struct THatirlanan
    {
        QString kod;
        bool local = false;
        bool sifreHatirla = false;
        QString sifre;
    };
    THatirlanan hatirlananlar();
    // Closing, whatever the way: the boxes and the remembered password.
    void hatirlananlariYaz(bool local, bool sifreHatirla, const QString& sifre);
    // Why "Şifremi Hatırla" cannot be kept on this computer; empty when it can.
    QString sifreHatirlamaEngeli();

    enum TKarar { kkKapat, kkKal, kkBitir };
    // The close check; girisIle = closed with "Giriş".
    TKarar kapanisKontrol(bool girisIle, const QString& kod, const QString& sifre, bool local);

    bool KapanisKontrolu = true;
    bool GirisYapildi = false;
    bool SifreDegismeli = false;
    int sonSonuc = -1;

    const TGirisKurulumu& kurulum() const { return m_kurulum; }

    static QString mesaj(int sonuc); // notice of a result code, empty when none

private:
    TLoginKontrol& m_login;
    IGirisDeposu& m_depo;
    TGirisKurulumu m_kurulum;
    ISifreKasasi* m_kasa;
};

} // namespace kv
