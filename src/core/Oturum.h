#pragma once

#include "core/Servisler.h"
#include "core/SunucuAyarlari.h"

#include <QObject>
#include <memory>

namespace kv {

class TAyar;
class TKurulum;
class TProgramUser;
class TProperties;

// The login context: the installation settings, the program settings, the logged-in user with
// the served customer, the server switches, and the services features offer each other.
// One instance for the whole run. What changes in it is announced by its signals, which the
// features connect to instead of being called by the main window.
class TOturum : public QObject
{
    Q_OBJECT
public:
    // Settings start-up: retired server addresses are replaced before anything reads them.
    explicit TOturum(std::unique_ptr<TKurulum> kurulum, QObject* parent = nullptr);
    ~TOturum() override;

    TKurulum& kurulum() const { return *m_kurulum; }
    TProperties& properties() const { return *m_properties; }
    TProgramUser& user() const { return *m_user; }
    TAyar& ayar() const { return *m_ayar; }
    TServisler& servisler() { return m_servisler; }
    const TServisler& servisler() const { return m_servisler; }

    bool girisYapildi() const { return m_girisYapildi; }
    void setGirisYapildi(bool on) { m_girisYapildi = on; }
    // The login used the initial password: the password must be changed first.
    bool sifreDegismeli() const { return m_sifreDegismeli; }
    void setSifreDegismeli(bool on) { m_sifreDegismeli = on; }

    const TSunucuAyarlari& sunucuAyarlari() const { return m_sunucuAyarlari; }
    // Keeps the switches read from tb_ayarlar and announces them.
    void setSunucuAyarlari(const TSunucuAyarlari& s);
    bool kapaniyorMu() const { return m_kapaniyor; }
    // Announced once by the close-down, before the layout store is written.
    void kapanisBildir();

signals:
    // The served customer was loaded or switched; user() holds it.
    void musteriDegisti();
    // The served customer's price condition.
    void kosulDegisti(const QString& kosulKodu);
    // The customer's representative card.
    void temsilciDegisti(const QString& ad, const QString& cep, const QString& mail);
    // The customer switch ended, whether or not another customer was chosen.
    void cariSecimiBitti();
    void ayarlarYuklendi(const TSunucuAyarlari& ayarlar);
    void kapaniyor();

private:
    std::unique_ptr<TKurulum> m_kurulum;
    std::unique_ptr<TProperties> m_properties;
    std::unique_ptr<TProgramUser> m_user;
    std::unique_ptr<TAyar> m_ayar;
    TServisler m_servisler;
    TSunucuAyarlari m_sunucuAyarlari;
    bool m_girisYapildi = false;
    bool m_sifreDegismeli = false;
    bool m_kapaniyor = false;
};

} // namespace kv
