#pragma once

#include "signin/GirisEkrani.h"
#include "signin/LoginKontrol.h"
#include "signin/MusteriBaglami.h"
#include "core/Servisler.h"
#include "widgets/Kabuk.h"

#include <QObject>
#include <memory>

namespace kv {

class TKurulum;

// Remembered login entries in section "Giris" of the settings file.
class TIniGirisDeposu : public IGirisDeposu
{
public:
    explicit TIniGirisDeposu(const TKurulum& kurulum);
    QString oku(const QString& anahtar, const QString& varsayilan) override;
    bool yaz(const QString& anahtar, const QString& deger) override;
    QString coz(const QString& sifreli) override;

private:
    const TKurulum& m_kurulum;
};

// The sign-in as a feature of the shell: login, forced password change, the customer choice
// and switch (Ctrl+1), the customer information (Ctrl+X), the password button, the finance
// confirmation, and the frame's status panels and representative box.
class TGirisModulu : public QObject, public IModul, public IMusteriServisi
{
    Q_OBJECT
public:
    TGirisModulu();
    ~TGirisModulu() override;

    void kur(IKabuk& kabuk) override;

    TMusteriBaglami& musteriBaglami() { return *m_musteri; }
    // Chooses through a lookup dialog; tests replace it.
    TRehberSecici secici;

    bool giris();
    void sifreDegistir(bool zorunlu);
    void cariSecim();        // Ctrl+1
    void musteriBilgileri(); // Ctrl+X

    // IMusteriServisi
    void musteriYukle(const QString& cariKodu) override;
    bool finansSifreOnayi() override;

private:
    IKabuk* m_kabuk = nullptr;
    std::unique_ptr<TLoginKontrol> m_login;
    std::unique_ptr<TIniGirisDeposu> m_depo;
    std::unique_ptr<TSistemSifreKasasi> m_kasa;
    std::unique_ptr<TMusteriBaglami> m_musteri;
};

} // namespace kv
