#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kv {

class TKurulum;

// Where error reports are mailed: installation values of the deployment.
struct TMailAyari
{
    QString sunucu;     // MailSunucu
    int port = 587;     // MailPort
    QString hesap;      // MailHesap: sender address and login name
    QString alici;      // MailAlici
    QString sifre;      // MailSifre (EmailPass of the settings), deciphered
    QString caDosyasi;  // MailCA: extra trusted certificates; empty = the system's store

    // Raises TAyarHata when the enciphered password has been tampered with.
    static TMailAyari kurulumdan(const TKurulum& kurulum);
};

// Sends one HTML mail over SMTP. The connection is always upgraded with STARTTLS before the
// login: a server that does not offer it gets neither the password nor the mail.
class TMailSend
{
public:
    TMailSend(const QString& sunucu, const QString& gorunenAd, const QString& sifre, const QString& kullanici);

    void setPort(int port) { m_port = port; }
    void setCaDosyasi(const QString& yol) { m_caDosyasi = yol; }
    void setZamanAsimi(int saniye) { m_zamanAsimi = saniye; }

    bool SendMesaj(const QString& alici, const QString& konu, const QStringList& govde);
    const QString& sonHata() const { return m_sonHata; }

    // The message as it goes on the wire (headers in encoded words, body in ISO-8859-9).
    QByteArray mesajMetni(const QString& alici, const QString& konu, const QStringList& govde,
                          const QDateTime& zaman) const;

private:
    QString m_sunucu;
    QString m_gorunenAd;
    QString m_sifre;
    QString m_kullanici;
    int m_port = 587;
    QString m_caDosyasi;
    int m_zamanAsimi = 30;
    QString m_sonHata;
};

} // namespace kv
