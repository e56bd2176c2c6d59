/*
 * Sends mail through TMailSend to a loopback SMTP server that runs as a Python child process, then
 * checks what that server logged and stored. TSmtpSunucu starts the fixture script, reads its port
 * from the first output line, and exposes the event log and saved messages from its folder. When
 * STARTTLS is wanted, sertifikaUret must run first, because the server is given the cert.pem and
 * key.pem it writes. The tests check that login and mail happen only after STARTTLS with a
 * certificate the client was given as CA, that installation settings drive
 * THataPenceresi::raporuPostala, and that CR/LF in values adds no header.
 */
#include "TestSupport.h"

#include "core/HataRaporu.h"
#include "messages/MailSend.h"
#include "messages/ui/frmHata.h"
#include "core/Kurulum.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kv;

namespace {
QString python()
{
    // Debian's interpreter carries python3-aiosmtpd; another python3 on PATH may not.
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

// The loopback SMTP server of tests/fixtures, alive for the lifetime of the object.
class TSmtpSunucu
{
public:
    // Starts the script with its folder and password; with starttls it also passes the cert and
    // key paths, which sertifikaUret must already have written into that folder. port() stays 0 if
    // the process does not start or its first line is not "PORT n".
    TSmtpSunucu(const QString& klasor, bool starttls, const QString& sifre = QStringLiteral("gizli"))
        : m_klasor(klasor)
    {
        QStringList args{QStringLiteral(KERVAN_FIXTURES "/smtp_sunucu.py"), QStringLiteral("--dir"), klasor,
                         QStringLiteral("--password"), sifre};
        if (starttls)
            args << QStringLiteral("--cert") << sertifika() << QStringLiteral("--key")
                 << QDir(klasor).filePath(QStringLiteral("key.pem"));
        m_surec.setProcessChannelMode(QProcess::SeparateChannels);
        m_surec.start(python(), args);
        if (!m_surec.waitForStarted(5000))
            return;
        // Waits in 200 ms steps until a whole line is readable or the process stops running, so a
        // script that dies ends the loop instead of hanging it.
        while (m_surec.state() == QProcess::Running && !m_surec.canReadLine())
            m_surec.waitForReadyRead(200);
        const QByteArray satir = m_surec.readLine().trimmed();
        // Example: "PORT 2525" yields 2525 once the five-character prefix is skipped.
        if (satir.startsWith("PORT "))
            m_port = satir.mid(5).toInt();
    }
    ~TSmtpSunucu()
    {
        // Closes the child's stdin and waits up to 3 s for it to exit; only if it does not is it
        // killed and waited on again.
        m_surec.closeWriteChannel();
        if (!m_surec.waitForFinished(3000)) {
            m_surec.kill();
            m_surec.waitForFinished(3000);
        }
    }
    int port() const { return m_port; }
    QString sertifika() const { return QDir(m_klasor).filePath(QStringLiteral("cert.pem")); }
    // One event per line of olaylar.txt, with empty lines dropped; a missing file gives an empty
    // list.
    QStringList olaylar() const
    {
        QFile f(QDir(m_klasor).filePath(QStringLiteral("olaylar.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Messages are stored as numbered files mesaj-n.eml; an empty result means message n was never
    // stored, which the refusal tests rely on.
    QByteArray mesaj(int n) const
    {
        QFile f(QDir(m_klasor).filePath(QStringLiteral("mesaj-%1.eml").arg(n)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QString m_klasor;
    QProcess m_surec;
    int m_port = 0;
};

bool sertifikaUret(const QString& klasor)
{
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
             QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
             QStringLiteral("-keyout"), QDir(klasor).filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
             QDir(klasor).filePath(QStringLiteral("cert.pem")), QStringLiteral("-days"), QStringLiteral("1"),
             QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=IP:127.0.0.1")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Builds a sender for the loopback host with a 10 s timeout. Passing the server's own certificate
// as the CA lets the handshake succeed; the tests that pass an empty ca expect the send to fail.
TMailSend gonderici(int port, const QString& ca)
{
    TMailSend m(QStringLiteral("127.0.0.1"), QStringLiteral("Tavlunar Oto Yedek Parça - Kervan"),
                QStringLiteral("gizli"), QStringLiteral("hata@kervan.test"));
    m.setPort(port);
    m.setCaDosyasi(ca);
    m.setZamanAsimi(10);
    return m;
}

// The body has a line that begins with a dot and a line of Turkish letters; both must arrive
// unchanged after Latin-5 encoding and transfer.
const QStringList kGovde{QStringLiteral("<html>"), QStringLiteral(".tek nokta ile başlayan satır"),
                         QStringLiteral("Müşteri ŞĞİ ığüöç"), QStringLiteral("</html>")};

// Returns the trimmed value of the first line starting with "Name: ". Folded continuation lines
// are not joined, and a missing header gives an empty array.
QByteArray baslik(const QByteArray& mesaj, const QByteArray& ad)
{
    for (const QByteArray& satir : mesaj.split('\n'))
        if (satir.startsWith(ad + ": "))
            return satir.mid(ad.size() + 2).trimmed();
    return {};
}

QString kodluKelimeCoz(const QByteArray& s)
{
    // "=?iso-8859-9?B?...?=" in Latin-5: Turkish letters only in the test data.
    const QByteArray b64 = s.mid(s.indexOf("?B?") + 3, s.lastIndexOf("?=") - s.indexOf("?B?") - 3);
    const QByteArray ham = QByteArray::fromBase64(b64);
    QString out;
    // Maps only two non-ASCII bytes to letters; every other byte is read as Latin-1, which covers
    // the test strings.
    for (const char c : ham) {
        switch (uchar(c)) {
        case 0xFD: out += u'ı'; break;
        case 0xE7: out += u'ç'; break;
        default: out += QLatin1Char(c);
        }
    }
    return out;
}
} // namespace

class TstMailSend : public QObject
{
    Q_OBJECT
private slots:
    void mailArrivesOverStartTls()
    {
        QTemporaryDir d;
        QVERIFY(sertifikaUret(d.path()));
        TSmtpSunucu sunucu(d.path(), true);
        // A port of 0 means the fixture failed to start or to announce its port.
        QVERIFY(sunucu.port() > 0);

        TMailSend m = gonderici(sunucu.port(), sunucu.sertifika());
        QVERIFY2(m.SendMesaj(QStringLiteral("destek@kervan.test"), QStringLiteral("Hata Kaydı"), kGovde),
                 qPrintable(m.sonHata()));

        const QStringList olaylar = sunucu.olaylar();
        QVERIFY(olaylar.contains(QStringLiteral("AUTH hata@kervan.test gizli")));
        QVERIFY(olaylar.contains(QStringLiteral("DATA")));
        const QByteArray mesaj = sunucu.mesaj(1);
        QVERIFY(!mesaj.isEmpty());
        // The subject arrives as an encoded word, From ends with the account address in angle
        // brackets, and the body is declared iso-8859-9.
        QCOMPARE(kodluKelimeCoz(baslik(mesaj, "Subject")), QStringLiteral("Hata Kaydı"));
        QVERIFY(baslik(mesaj, "From").endsWith("<hata@kervan.test>"));
        QCOMPARE(baslik(mesaj, "To"), QByteArray("<destek@kervan.test>"));
        QCOMPARE(baslik(mesaj, "Content-Type"), QByteArray("text/html; charset=iso-8859-9"));
        // The body begins after the first blank line; it must be the Base64 of the Latin-5
        // encoding of the lines joined with CRLF.
        const QByteArray govde = QByteArray::fromBase64(mesaj.mid(mesaj.indexOf("\r\n\r\n") + 4));
        QCOMPARE(govde, Latin5Kodla(kGovde.join(QStringLiteral("\r\n"))));
    }

    // When the server offers no STARTTLS, SendMesaj must fail before AUTH or MAIL, and no message
    // file may appear.
    void refusedWhenTheServerOffersNoStartTls()
    {
        QTemporaryDir d;
        TSmtpSunucu sunucu(d.path(), false);
        QVERIFY(sunucu.port() > 0);

        TMailSend m = gonderici(sunucu.port(), QString());
        QVERIFY(!m.SendMesaj(QStringLiteral("destek@kervan.test"), QStringLiteral("Hata Kaydı"), kGovde));
        // The server offered a login in clear: neither the password nor the mail may have gone.
        const QStringList olaylar = sunucu.olaylar();
        for (const QString& olay : olaylar)
            QVERIFY2(!olay.startsWith(QLatin1String("AUTH")) && !olay.startsWith(QLatin1String("MAIL")),
                     qPrintable(olay));
        QVERIFY(sunucu.mesaj(1).isEmpty());
    }

    // STARTTLS is offered, but with no CA given the certificate is not accepted, so no AUTH is
    // logged and no mail is stored.
    void refusedWhenTheCertificateIsNotTrusted()
    {
        QTemporaryDir d;
        QVERIFY(sertifikaUret(d.path()));
        TSmtpSunucu sunucu(d.path(), true);
        QVERIFY(sunucu.port() > 0);

        TMailSend m = gonderici(sunucu.port(), QString());
        QVERIFY(!m.SendMesaj(QStringLiteral("destek@kervan.test"), QStringLiteral("Hata Kaydı"), kGovde));
        QVERIFY(!sunucu.olaylar().join(QLatin1Char('\n')).contains(QLatin1String("AUTH")));
        QVERIFY(sunucu.mesaj(1).isEmpty());
    }

    void errorReportIsMailedWithTheInstallationSettings()
    {
        QTemporaryDir d;
        QVERIFY(sertifikaUret(d.path()));
        // No password is configured here: the account logs in with an empty one.
        TSmtpSunucu sunucu(d.path(), true, QString());
        QVERIFY(sunucu.port() > 0);
        {
            QSettings ini(QDir(d.path()).filePath(QStringLiteral("Ayarlar.ini")), QSettings::IniFormat);
            ini.beginGroup(QStringLiteral("Kurulum"));
            ini.setValue(QStringLiteral("MailSunucu"), QStringLiteral("127.0.0.1"));
            ini.setValue(QStringLiteral("MailPort"), sunucu.port());
            ini.setValue(QStringLiteral("MailHesap"), QStringLiteral("hata@kervan.test"));
            ini.setValue(QStringLiteral("MailAlici"), QStringLiteral("destek@kervan.test"));
            ini.setValue(QStringLiteral("MailCA"), sunucu.sertifika());
        }
        // The QSettings scope has closed, so the values are on disk before TKurulum reads the
        // folder.
        const TKurulum kurulum(d.path());
        const QStringList rapor{QStringLiteral("<html>"), QStringLiteral("</html>")};
        // raporuPostala takes server, port, account, recipient and CA from the installation. The
        // company name goes into the From display name with a fixed suffix.
        QVERIFY(THataPenceresi::raporuPostala(&kurulum, QStringLiteral("Tavlunar"), rapor));
        const QByteArray mesaj = sunucu.mesaj(1);
        QCOMPARE(baslik(mesaj, "To"), QByteArray("<destek@kervan.test>"));
        // Only the first space-separated word of From, the encoded display name, is decoded.
        QCOMPARE(kodluKelimeCoz(baslik(mesaj, "From").split(' ').first()), QStringLiteral("Tavlunar - Kervan"));
        QCOMPARE(kodluKelimeCoz(baslik(mesaj, "Subject")), QStringLiteral("Hata Kaydı"));

        // Without a server setting nothing is attempted.
        const TKurulum bos(QDir(d.path()).filePath(QStringLiteral("yok")));
        QVERIFY(!THataPenceresi::raporuPostala(&bos, QStringLiteral("Tavlunar"), rapor));
    }

    void headersCannotBeInjectedFromSettings()
    {
        // CR/LF sequences are placed in the display name, the account and the recipient.
        TMailSend m(QStringLiteral("127.0.0.1"), QStringLiteral("Firma\r\nBcc: x@y"), QString(),
                    QStringLiteral("hata@kervan.test\r\nBcc: z@y"));
        const QByteArray metin = m.mesajMetni(QStringLiteral("a@b\nBcc: q@y"), QStringLiteral("Hata Kaydı"), kGovde,
                                              QDateTime::currentDateTime());
        // mesajMetni builds the text without sending, so the header block up to the first blank
        // line can be checked offline for an injected Bcc line.
        const QByteArray basliklar = metin.left(metin.indexOf("\r\n\r\n"));
        QVERIFY(!basliklar.contains("\nBcc:"));
    }
};

QTEST_GUILESS_MAIN(TstMailSend)
#include "tst_mailsend.moc"
