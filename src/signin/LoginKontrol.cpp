/*
 * Opens the company database for a login attempt and checks the user against it. LoginBaglantisi
 * builds the connection from the installation settings and server properties: SQL Server, or an
 * SQLite file in the installation folder. KullaniciGirisTest clears the session user, optionally
 * probes the service port, reopens m_db with those settings, runs the login query and, when
 * accepted, fills TProgramUser from the returned row. When opening fails it keeps a readable
 * reason from baglantiReddiNedeni, or names the SQLite file, and logs the driver's own message.
 * The optional callbacks portKontrol and metinCoz are skipped when empty.
 */
#include "signin/LoginKontrol.h"

#include "core/HataGunlugu.h"
#include "core/Kurulum.h"
#include "core/Properties.h"
#include "core/SifreOzet.h"
#include "signin/SigninSql.h"

#include <QCoreApplication>
#include <QDir>

namespace kv {

// The checks run in a fixed order, encryption, then login refusal, then network, and the first
// match wins: a message with both "Login failed" and "timeout" gives the login text.
QString baglantiReddiNedeni(const QString& surucuMesaji, bool sifreliIstendi)
{
    const auto tr = [](const char* s) { return QCoreApplication::translate("kv::TLoginKontrol", s); };
    const auto var = [&surucuMesaji](std::initializer_list<const char*> isaretler) {
        for (const char* i : isaretler)
            if (surucuMesaji.contains(QLatin1String(i), Qt::CaseInsensitive))
                return true;
        return false;
    };
    // The drivers' words: FreeTDS, Microsoft's ODBC driver and the ODBC states they give.
    // FreeTDS says only "connection failed" when the server answered but the connection could
    // not be set up: with encryption asked for, that is the server not offering it.
    const bool kuruldu = var({"connection failed"}) && !var({"unavailable", "does not exist", "Login failed"});
    if (var({"SSL", "TLS", "encrypt", "certificate", "handshake"}) || (sifreliIstendi && kuruldu))
        return tr("Sunucu şifreli bağlantıyı kabul etmedi; sunucunun şifreleme ayarını ve sertifikasını kontrol ettiriniz.");
    if (var({"Login failed", "28000", "Login incorrect", "Cannot open database"}))
        return tr("Sunucu veritabanı kullanıcısının girişini kabul etmedi; bağlantı ayarlarındaki kullanıcıyı ve "
                  "yetkilerini kontrol ettiriniz.");
    if (var({"Unable to connect", "unavailable", "does not exist", "timeout", "timed out", "08001", "08S01",
             "refused", "network", "Server is not found", "getaddrinfo"}))
        return tr("Sunucuya ağ üzerinden ulaşılamadı; ağ bağlantınızı ve sunucu adresini kontrol ediniz.");
    return tr("Sunucu bağlantıyı kabul etmedi; ayrıntı hata günlüğündedir.");
}

// Code "B12" on terminal 3 gives "B12.t3.v" followed by the program's version string.
QString UygulamaAdi(const QString& girisKodu, int terminalNo)
{
    return girisKodu + QStringLiteral(".t") + QString::number(terminalNo) + QStringLiteral(".v") +
           QStringLiteral(KERVAN_VERSION_STRING);
}

TLoginBaglanti LoginBaglantisi(const TProperties& properties, const TKurulum& kurulum,
                               const QString& girisKodu, int terminalNo)
{
    TLoginBaglanti h;
    TBaglantiAyari& b = h.baglanti;
    b.applicationName = UygulamaAdi(girisKodu, terminalNo);
    // Any Motor value other than "sqlserver" in any case, an absent one included, selects SQLite.
    if (kurulum.deger(QStringLiteral("Motor"), QStringLiteral("sqlite")).compare(QLatin1String("sqlserver"),
                                                                               Qt::CaseInsensitive) == 0) {
        b.motor = TMotor::SqlServer;
        b.server = properties.HostName();
        b.port = properties.Port();
        b.user = kurulum.sifreliDeger(QStringLiteral("KullaniciAdi"));
        b.password = kurulum.sifreliDeger(QStringLiteral("Sifre"));
        b.database = kurulum.sifreliDeger(QStringLiteral("Veritabani"));
        // Without an OdbcSurucu entry the driver keeps the default already set in TBaglantiAyari.
        b.odbcDriver = kurulum.deger(QStringLiteral("OdbcSurucu"), b.odbcDriver);
        // Unsafe: only an installer who writes it down turns the encryption off.
        b.sifreliBaglanti = !kurulum.evetHayir(QStringLiteral("SifresizBaglanti"), false);
        h.servisHost = properties.ServisHost();
        // The probe goes to ServisHost but uses the database's port.
        h.servisPort = b.port;
    } else {
        b.motor = TMotor::Sqlite;
        const QString dosya = kurulum.deger(QStringLiteral("VeritabaniDosyasi"), QStringLiteral("kervan.db"));
        // A relative file name is resolved against the installation folder; an absolute one stays
        // as given.
        b.dosya = QDir(kurulum.klasor()).absoluteFilePath(dosya);
        // Unreadable sizes keep the defaults: a typo must not take the cache away.
        const auto mb = [&](const char* anahtar, int& hedef) {
            bool tamam = false;
            const int v = kurulum.deger(QString::fromLatin1(anahtar)).trimmed().toInt(&tamam);
            // Zero is accepted; a negative or unreadable value keeps the default.
            if (tamam && v >= 0)
                hedef = v;
        };
        mb("SayfaOnbellegiMB", b.sayfaOnbellegiMb);
        mb("BellekEslemeMB", b.bellekEslemeMb);
    }
    return h;
}

TLoginKontrol::TLoginKontrol(TSirketBaglanti& db, TProgramUser& user) : m_db(db), m_user(user) {}

void TLoginKontrol::kullaniciTemizle()
{
    // A failed attempt must leave nothing of another account in the session.
    m_user.KullaniciTipi = 0;
    m_user.KullaniciKodu.clear();
    m_user.PlasiyerKodu.clear();
    // "H" is the same value a successful dealer login sets; a plasiyer login sets "E".
    m_user.Plasiyermi = QStringLiteral("H");
    m_user.CariPlasiyerKodu.clear();
    m_user.Durumu.clear();
    m_user.TicarisetUser.clear();
    m_user.TicarisetPassword.clear();
    m_user.PlasiyerCariKisit.clear();
}

int TLoginKontrol::KullaniciGirisTest(const TLoginBaglanti& hedef, const QString& kullaniciKodu,
                                      const QString& kullaniciSifre, bool kontrol, int girisSekli)
{
    // TerninalNo is not cleared, because the login query sends it as TERMINALNO.
    kullaniciTemizle();
    m_baglantiNedeni.clear();

    // The embedded database has no host to probe.
    if (hedef.baglanti.motor == TMotor::SqlServer && portKontrol &&
        !portKontrol(hedef.servisHost, hedef.servisPort))
        return gsSunucuYok;

    try {
        // The current connection is closed first, so the new settings apply from the next open.
        m_db.kapat();
        m_db.setAyar(hedef.baglanti);
        m_db.ac();
    } catch (const TVeritabaniHata& e) {
        // The driver's words go to the log; the user reads which side refused.
        hataGunlugunaYaz(e.message(), QString::fromLatin1(e.className()));
        // For SQLite the reason names the database file with the platform's separators.
        m_baglantiNedeni = hedef.baglanti.motor == TMotor::SqlServer
                               ? baglantiReddiNedeni(e.message(), hedef.baglanti.sifreliBaglanti)
                               : QCoreApplication::translate("kv::TLoginKontrol", "Şirket veritabanı dosyası açılamadı: %1")
                                     .arg(QDir::toNativeSeparators(hedef.baglanti.dosya));
        return gsBaglantiYok;
    }

    const bool plasiyer = girisSekli == gsPlasiyer;
    // The password is sent only in its SifreOzet form; kapanisKontrol passes kontrol as false.
    const TSonuc r = m_db.sorgu(SigninSql::loginKontrol(),
                                {{QStringLiteral("GIRISKODU"), kullaniciKodu},
                                 {QStringLiteral("PASS"), SifreOzet(kullaniciSifre)},
                                 {QStringLiteral("TERMINALNO"), m_user.TerninalNo},
                                 {QStringLiteral("ISPLASIYER"), plasiyer},
                                 {QStringLiteral("ISKONTROL"), kontrol}});
    // An empty result means the query returned no row and is reported as missing terminal
    // settings.
    if (r.isEmpty())
        return gsTerminalYok;

    const int sonuc = r.integer(QStringLiteral("SONUC"));
    // Other result codes go back unchanged; TGirisEkrani::mesaj turns the known ones into notices.
    if (sonuc != gsKabul)
        return sonuc;

    // Read every column first: a missing one leaves the user untouched.
    const QString plsKodu = r.text(QStringLiteral("PLSKODU"));
    if (plasiyer) {
        const QString netsisAdi = r.text(QStringLiteral("NETSISADI"));
        const QString netsisSifre = r.text(QStringLiteral("NETSISFIFRE"));
        const int tip = r.integer(QStringLiteral("KULLANICITIPI"));
        const QString kisit = r.text(QStringLiteral("PLSKISIT"));
        m_user.TicarisetUser = netsisAdi;
        // Without a metinCoz callback the stored text is kept as it came.
        m_user.TicarisetPassword = metinCoz ? metinCoz(netsisSifre) : netsisSifre;
        m_user.Plasiyermi = QStringLiteral("E");
        m_user.PlasiyerKodu = kullaniciKodu;
        // A plasiyer session always runs as terminal 1, whatever the installation says.
        m_user.TerninalNo = 1;
        m_user.KullaniciTipi = tip;
        // The list was cleared at the start, so it holds only this row's restriction.
        m_user.PlasiyerCariKisit.append(kisit);
    } else {
        const QString durum = r.text(QStringLiteral("CARIDURUM"));
        // A dealer login always has type 0 and no plasiyer code of its own.
        m_user.KullaniciTipi = 0;
        m_user.Durumu = durum;
        m_user.Plasiyermi = QStringLiteral("H");
        m_user.PlasiyerKodu.clear();
    }
    m_user.CariPlasiyerKodu = plsKodu;
    m_user.KullaniciKodu = kullaniciKodu;
    return sonuc;
}

} // namespace kv
