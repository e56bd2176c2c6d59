#pragma once

#include "app/GirisEkrani.h"
#include "app/LoginKontrol.h"
#include "app/MusteriBaglami.h"

#include <QObject>
#include <functional>
#include <memory>

namespace kv {

class TDataListeModul;
class TKurulum;
class TfrmListeMain;

// Remembered login entries in section "Giris" of the settings file; the password under the
// installation cipher.
class TIniGirisDeposu : public IGirisDeposu
{
public:
    explicit TIniGirisDeposu(const TKurulum& kurulum);
    QString oku(const QString& anahtar, const QString& varsayilan) override;
    bool yaz(const QString& anahtar, const QString& deger) override;
    QString sifrele(const QString& duz) override;
    QString coz(const QString& sifreli) override;

private:
    const TKurulum& m_kurulum;
};

// Plugs the sign-in into the main window: login, forced password change, the customer
// choice and switch, the customer information, the password buttons.
class TLoginAkisi : public QObject, private IMusteriGorunum
{
    Q_OBJECT
public:
    TLoginAkisi(TfrmListeMain& anaPencere, TDataListeModul& veriModulu);
    ~TLoginAkisi() override;

    TMusteriBaglami& musteriBaglami() { return m_musteri; }

    // The finance page's account grid, emptied on a customer switch (set by that page).
    std::function<void()> hesapGridiBosaltKancasi;
    std::function<void()> ekstreKapatKancasi;
    // Search again for the new customer or clear the search page (set by the search page).
    std::function<void()> aramaYenileKancasi;

    // Chooses through a lookup dialog; tests replace it.
    TRehberSecici secici;

    bool giris();
    void sifreDegistir(bool zorunlu);
    bool musteriSecimi();
    void cariSecim();      // Ctrl+1
    void musteriBilgileri(); // Ctrl+X
    bool finansSifreOnayi();

private:
    void musteriGoster(const TProgramUser& u) override;
    void kosulGoster(const QString& kosulKodu) override;
    void temsilciGoster(const QString& ad, const QString& cep, const QString& mail) override;
    void hesapEkstresiKapat() override;
    void hesapGridBosalt() override;
    void aramaYenile() override;

    TfrmListeMain& m_ana;
    TDataListeModul& m_veri;
    TLoginKontrol m_login;
    TIniGirisDeposu m_depo;
    TMusteriBaglami m_musteri;
};

} // namespace kv
