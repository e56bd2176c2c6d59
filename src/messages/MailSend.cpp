/*
 * Builds and sends one HTML mail through libcurl's SMTP client. TMailAyari::kurulumdan reads the
 * server, port, account, recipient, CA file and deciphered password from the installation values.
 * TMailSend is built from server, display name, password and user, and port, CA file and timeout
 * are set on it afterwards. SendMesaj checks the settings and renders the whole message with
 * mesajMetni, then lets curl pull it through the okuma callback. On any failure it returns false
 * and leaves the reason in sonHata.
 */
#include "messages/MailSend.h"

#include "core/Kurulum.h"
#include "core/HataRaporu.h"

#include <QUuid>
#include <algorithm>
#include <cstring>
#include <curl/curl.h>
#include <memory>

namespace kv {

TMailAyari TMailAyari::kurulumdan(const TKurulum& kurulum)
{
    TMailAyari a;
    a.sunucu = kurulum.deger(QStringLiteral("MailSunucu")).trimmed();
    bool ok = false;
    // A value that is not a number or out of range, such as "0" or "70000", falls back to 587.
    const int port = kurulum.deger(QStringLiteral("MailPort"), QStringLiteral("587")).toInt(&ok);
    a.port = ok && port > 0 && port < 65536 ? port : 587;
    a.hesap = kurulum.deger(QStringLiteral("MailHesap")).trimmed();
    a.alici = kurulum.deger(QStringLiteral("MailAlici")).trimmed();
    a.caDosyasi = kurulum.deger(QStringLiteral("MailCA")).trimmed();
    // The stored form of TProperties::EmailPass, deciphered only now, just before sending.
    a.sifre = kurulum.sifreliDeger(QStringLiteral("MailSifre"));
    return a;
}

TMailSend::TMailSend(const QString& sunucu, const QString& gorunenAd, const QString& sifre, const QString& kullanici)
    : m_sunucu(sunucu), m_gorunenAd(gorunenAd), m_sifre(sifre), m_kullanici(kullanici)
{
}

namespace {
// The Turkish Latin set, named both in the encoded header words and in the body's Content-Type.
const char* const kKarakterKumesi = "iso-8859-9";

// Settings must not be able to add header lines.
QByteArray tekSatir(const QString& s)
{
    QString t = s;
    // With CR and LF removed, a value like "a@b\r\nBcc: x" stays on one header line.
    t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return t.trimmed().toUtf8();
}

// RFC 2047 encoded words, each short enough for a header line.
QByteArray kodluKelimeler(const QString& metin)
{
    // Characters the set cannot hold become '?'.
    const QByteArray ham = Latin5Kodla(metin, TKodlanamayan::SoruIsareti);
    QByteArrayList kelimeler;
    // 42 bytes give 56 base64 characters, which with the 15-character prefix and "?=" makes 73,
    // under the 76 allowed for an encoded word. The i == 0 test still yields one empty word for an
    // empty text. The words are joined with CRLF and a space, which folds the header.
    for (qsizetype i = 0; i < ham.size() || i == 0; i += 42)
        kelimeler << QByteArray("=?") + kKarakterKumesi + "?B?" + ham.mid(i, 42).toBase64() + "?=";
    return kelimeler.join("\r\n ");
}

struct TOkuma
{
    QByteArray veri;
    qsizetype konum = 0;
};

size_t okuma(char* hedef, size_t boyut, size_t adet, void* kullanici)
{
    auto* o = static_cast<TOkuma*>(kullanici);
    // The bytes not yet handed over; once none are left it returns 0, which tells curl the upload
    // is complete.
    const size_t kalan = size_t(o->veri.size() - o->konum);
    const size_t n = std::min(kalan, boyut * adet);
    // Copies no more than the buffer curl offers on this call.
    memcpy(hedef, o->veri.constData() + o->konum, n);
    o->konum += qsizetype(n);
    return n;
}

// These deleters let unique_ptr free the curl handle and the recipient list on every return path.
struct TCurlSil
{
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct TListeSil
{
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

void curlBaslat()
{
    // A function-local static, so curl_global_init runs once per process however often mail is
    // sent.
    static const bool hazir = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(hazir);
}
} // namespace

QByteArray TMailSend::mesajMetni(const QString& alici, const QString& konu, const QStringList& govde,
                                 const QDateTime& zaman) const
{
    QByteArray m;
    // The RFC 2822 form carries the local time with its offset.
    m += "Date: " + zaman.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: " + kodluKelimeler(m_gorunenAd) + " <" + tekSatir(m_kullanici) + ">\r\n";
    m += "To: <" + tekSatir(alici) + ">\r\n";
    m += "Subject: " + kodluKelimeler(konu) + "\r\n";
    // A random UUID with "@kervan" as its domain part makes each Message-ID unique.
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@kervan>\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += QByteArray("Content-Type: text/html; charset=") + kKarakterKumesi + "\r\n";
    // Base64 keeps long report lines and lines starting with a dot safe on the wire.
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    // The body lines are joined with CRLF, encoded to ISO-8859-9 and written in base64 lines of 76
    // characters.
    const QByteArray b64 = Latin5Kodla(govde.join(QStringLiteral("\r\n"))).toBase64();
    for (qsizetype i = 0; i < b64.size(); i += 76)
        m += b64.mid(i, 76) + "\r\n";
    return m;
}

bool TMailSend::SendMesaj(const QString& alici, const QString& konu, const QStringList& govde)
{
    m_sonHata.clear();
    // The password is not checked here; a blank server, recipient or user fails before curl is
    // touched.
    if (m_sunucu.trimmed().isEmpty() || alici.trimmed().isEmpty() || m_kullanici.trimmed().isEmpty()) {
        m_sonHata = QStringLiteral("mail settings are incomplete");
        return false;
    }
    curlBaslat();
    std::unique_ptr<CURL, TCurlSil> curl(curl_easy_init());
    if (!curl) {
        m_sonHata = QStringLiteral("curl_easy_init failed");
        return false;
    }
    const QByteArray url = "smtp://" + tekSatir(m_sunucu) + ':' + QByteArray::number(m_port);
    const QByteArray kullanici = tekSatir(m_kullanici);
    const QByteArray sifre = m_sifre.toUtf8();
    const QByteArray gonderen = '<' + kullanici + '>';
    const QByteArray aliciAdresi = '<' + tekSatir(alici) + '>';
    const QByteArray ca = m_caDosyasi.toLocal8Bit();
    // curl keeps pointers to the recipient list and to govdeOkuma instead of copies, so both must
    // live until curl_easy_perform returns.
    std::unique_ptr<curl_slist, TListeSil> alicilar(curl_slist_append(nullptr, aliciAdresi.constData()));
    // The message is rendered in full up front, so its size is known for CURLOPT_INFILESIZE_LARGE.
    TOkuma govdeOkuma{mesajMetni(alici, konu, govde, QDateTime::currentDateTime())};

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // Never log in or send over a connection that was not upgraded to TLS.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // The peer certificate is verified, and host check 2 requires the certificate name to match
    // the server.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without MailCA, curl uses its default certificate store.
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, kullanici.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, sifre.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, gonderen.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, alicilar.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, okuma);
    curl_easy_setopt(c, CURLOPT_READDATA, &govdeOkuma);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(govdeOkuma.veri.size()));
    // Keeps curl from using signals for its timeouts, since those would reach the whole process.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Connecting may take at most 10 seconds (less if the timeout is shorter); the whole transfer
    // gets m_zamanAsimi, 30 seconds by default.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(qMin(m_zamanAsimi, 10)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(m_zamanAsimi));

    const CURLcode sonuc = curl_easy_perform(c);
    if (sonuc != CURLE_OK) {
        // curl's own text for the error code becomes the reason in sonHata.
        m_sonHata = QString::fromUtf8(curl_easy_strerror(sonuc));
        return false;
    }
    return true;
}

} // namespace kv
