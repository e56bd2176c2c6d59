/*
 * Program settings read on demand. Installation values come through the TKurulum, or as defaults
 * when none was given. Values from [Connect] are deciphered on every read, and AdresDegisimi
 * rewrites retired host addresses at start-up. Nothing read from the file is cached; each accessor
 * reads it again.
 */
#include "core/Properties.h"

#include "core/IniDosya.h"
#include "core/Kurulum.h"
#include "core/KervanError.h"

#include <QDir>

namespace kv {

namespace {
const QString kConnect = QStringLiteral("Connect");
const QString kAyarlar = QStringLiteral("Ayarlar.ini");

// With no installation, every value is the default.
QString kurulumDegeri(const TKurulum* k, const char* anahtar, const QString& varsayilan = {})
{
    return k ? k->deger(QLatin1String(anahtar), varsayilan) : varsayilan;
}
} // namespace

// Step N uses EskiHostN, YeniHostN and YeniHostLocalN. Trimmed stored forms are compared as text,
// without deciphering. Only "Host" is tested; "Host_Local" is overwritten along with it.
void AdresDegisimi(const TKurulum& kurulum, int adim)
{
    const QString ini = kurulum.iniDosyasi();
    const QString n = QString::number(adim);
    const QString eski = kurulum.deger(QStringLiteral("EskiHost") + n).trimmed();
    if (eski.isEmpty())
        return;
    QString host;
    IniOku(ini, kConnect, QStringLiteral("Host"), host);
    // An exact match is needed; any other address is left as it is.
    if (host.trimmed() != eski)
        return;
    const QString yeni = kurulum.deger(QStringLiteral("YeniHost") + n).trimmed();
    // Each new value is written only when set, so either address may be replaced alone.
    if (!yeni.isEmpty())
        IniYaz(ini, kConnect, QStringLiteral("Host"), yeni);
    const QString yeniLocal = kurulum.deger(QStringLiteral("YeniHostLocal") + n).trimmed();
    if (!yeniLocal.isEmpty())
        IniYaz(ini, kConnect, QStringLiteral("Host_Local"), yeniLocal);
}

TProperties::TProperties(const TKurulum* kurulum) : m_kurulum(kurulum)
{
    // Step 2 runs here; TOturum runs step 1 before constructing this object.
    if (m_kurulum)
        AdresDegisimi(*m_kurulum, 2);
}

QString TProperties::UserName() const
{
    return kurulumDegeri(m_kurulum, "KullaniciAdi");
}
QString TProperties::Password() const
{
    return kurulumDegeri(m_kurulum, "Sifre");
}
QString TProperties::SanalPosKey() const
{
    return kurulumDegeri(m_kurulum, "SanalPosAnahtari");
}
QString TProperties::DataBase() const
{
    return kurulumDegeri(m_kurulum, "Veritabani");
}
QString TProperties::EmailPass() const
{
    return kurulumDegeri(m_kurulum, "MailSifre");
}

QString TProperties::Company() const
{
    // The title, six spaces, the phone and a trailing space; with no phone this is the title plus
    // seven spaces.
    return kurulumDegeri(m_kurulum, "FirmaUnvani", QStringLiteral("Divozodo Ziviravo - B2B")) +
           QString(6, QLatin1Char(' ')) + CompanyPhone() + QLatin1Char(' ');
}

QString TProperties::CompanyPhone() const
{
    return kurulumDegeri(m_kurulum, "FirmaTelefon");
}
QString TProperties::CompanyWeb() const
{
    return kurulumDegeri(m_kurulum, "FirmaWeb");
}
QString TProperties::CompanyBr() const
{
    // The built-in short name is used both when the key is missing and when it holds only blanks.
    const QString br = kurulumDegeri(m_kurulum, "FirmaKisaAdi", QStringLiteral("Tavlunar")).trimmed();
    return br.isEmpty() ? QStringLiteral("Tavlunar") : br;
}
QString TProperties::SupportLine() const
{
    return kurulumDegeri(m_kurulum, "DestekSatiri", QStringLiteral("DOD Yazılım Destek"));
}

QString TProperties::coz(const QString& sifreli) const
{
    if (sifreli.trimmed().isEmpty())
        return {};
    // A real secret cannot be deciphered without an installation's program key.
    if (!m_kurulum)
        throw TAyarHata(QStringLiteral("Kurulum ayarları yok: şifreli ayar çözülemez."));
    return m_kurulum->coz(sifreli);
}

QString TProperties::iniDosyasi() const
{
    // Without an installation, the bare file name.
    return m_kurulum ? m_kurulum->iniDosyasi() : kAyarlar;
}

QString TProperties::baglantiDegeri(const QString& anahtar) const
{
    QString d;
    // The stored value is enciphered: it is deciphered before use, and an empty value stays empty.
    IniOku(iniDosyasi(), kConnect, anahtar, d);
    try {
        return coz(d);
    } catch (const TAyarHata& e) {
        // Names the [Connect] key at fault.
        throw TAyarHata(QStringLiteral("[Connect] %1: %2").arg(anahtar, e.message()));
    }
}

QString TProperties::HostName() const
{
    // The local-connection switch picks the address key.
    return baglantiDegeri(m_localConnection ? QStringLiteral("Host_Local") : QStringLiteral("Host"));
}

// The service host is the same server as the database.
QString TProperties::ServisHost() const
{
    return HostName();
}

int TProperties::Port() const
{
    // The port is deciphered too. When it is empty, [Kurulum] VarsayilanPort is used, or 1433.
    // Example: " 1434 " gives 1434, and "abc" raises TDonusumHata.
    QString metin = baglantiDegeri(QStringLiteral("Port"));
    if (metin.isEmpty())
        metin = kurulumDegeri(m_kurulum, "VarsayilanPort", QStringLiteral("1433"));
    bool ok = false;
    const int port = metin.trimmed().toInt(&ok);
    if (!ok)
        throw TDonusumHata(QStringLiteral("'%1' geçerli bir tamsayı değil").arg(metin));
    return port;
}

void TProperties::setLocalConnection(bool on)
{
    m_localConnection = on;
    // Read once so that a broken address shows up at the login attempt, not later.
    (void)HostName();
    (void)ServisHost();
}

} // namespace kv
