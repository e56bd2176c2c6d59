#pragma once

#include "core/ProgramUser.h"
#include "db/SirketBaglanti.h"

#include <QString>
#include <functional>

namespace kv {

class TKurulum;
class TProperties;

// Result codes of the login check.
enum TGirisSonucu : int {
    gsKabul = 0,            // login accepted
    gsBaglantiYok = 1,      // the company connection could not be opened
    gsTanimHatasi = 2,      // the account's definitions are not in order
    gsSunucuYok = 3,        // the server host cannot be reached
    gsSifreYanlis = 7,      // wrong password
    gsTerminalYok = 8       // the procedure returned no row
};

// Login mode of the workstation.
enum TGirisSekli : int { gsPlasiyer = 0, gsBayi = 1 };

// Where one login attempt connects to.
struct TLoginBaglanti
{
    TBaglantiAyari baglanti;
    QString servisHost; // probed before a SQL Server connection
    int servisPort = 0;
};

// Application name the server sees: code ".t" terminal ".v" version.
QString UygulamaAdi(const QString& girisKodu, int terminalNo);

// Connection of a login attempt, from the installation and program settings: SQL Server
// through ODBC, or the embedded database file.
TLoginBaglanti LoginBaglantisi(const TProperties& properties, const TKurulum& kurulum,
                               const QString& girisKodu, int terminalNo);

// What a refused company connection means for the user, read from the database driver's own
// message: the server refused encryption, the login, or could not be reached at all.
// sifreliIstendi: the connection asked for encryption.
QString baglantiReddiNedeni(const QString& surucuMesaji, bool sifreliIstendi);

// The login check: opens the company connection, calls ap_LoginKontrol and fills the user.
class TLoginKontrol
{
public:
    TLoginKontrol(TSirketBaglanti& db, TProgramUser& user);

    // Probe of the server host (host, port) → reachable. Unset: always reachable.
    std::function<bool(const QString&, int)> portKontrol;
    // Decodes the ERP password column (the program's base-64 form).
    std::function<QString(const QString&)> metinCoz;

    // Returns a TGirisSonucu code (or the server's own SONUC).
    int KullaniciGirisTest(const TLoginBaglanti& hedef, const QString& kullaniciKodu,
                           const QString& kullaniciSifre, bool kontrol, int girisSekli);
    // After gsBaglantiYok: why, in the user's words (the driver's own is in the error log).
    const QString& baglantiNedeni() const { return m_baglantiNedeni; }

private:
    void kullaniciTemizle();
    QString m_baglantiNedeni;

    TSirketBaglanti& m_db;
    TProgramUser& m_user;
};

} // namespace kv
