// The SQL Server connection: its connection string, the application name, and that an
// unreachable or silent server fails the open in time instead of hanging it.
#include "KoparanSunucu.h"
#include "TestSupport.h"
#include "db/OdbcBaglantiMetni.h"
#include "db/SqlServerMotoru.h"
#include "signin/LoginKontrol.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>

using namespace kv;

namespace {

// A full SQL Server setting that each test copies and alters one field at a time; connectionString
// compares its output character by character, so a changed value here changes those expected
// strings too.
TBaglantiAyari ornek()
{
    TBaglantiAyari a;
    a.motor = TMotor::SqlServer;
    a.odbcDriver = QStringLiteral("FreeTDS");
    a.server = QStringLiteral("10.0.0.5");
    a.port = 1433;
    a.database = QStringLiteral("KERVAN");
    a.user = QStringLiteral("sa");
    a.password = QStringLiteral("gizli");
    a.applicationName = QStringLiteral("K1.t2.v1.0.0.0");
    return a;
}

// The driver's message of an open that failed; empty when it opened.
QString acilisHatasi(TSirketBaglanti& db)
{
    // Only TVeritabaniHata is caught, so any other exception still fails the test; callers treat
    // the empty result as "it opened" and assert it is not empty.
    try {
        db.ac();
    } catch (const TVeritabaniHata& e) {
        return e.message();
    }
    return {};
}

// The ODBC parser's view of a connection string: keys with their values.
QMap<QString, QString> coz(const QString& s)
{
    // Reads key=value pairs with the key upper-cased; a value in braces runs to a lone '}', with
    // "}}" standing for one '}', and any other value runs to the next ';'. Example:
    // "PWD={p}}w;UID=sa};APP=x" gives PWD "p}w;UID=sa" and APP "x". A repeated key keeps its last
    // value.
    QMap<QString, QString> out;
    qsizetype i = 0;
    while (i < s.size()) {
        const qsizetype esit = s.indexOf(QLatin1Char('='), i);
        const QString anahtar = s.mid(i, esit - i).toUpper();
        i = esit + 1;
        QString deger;
        if (i < s.size() && s.at(i) == QLatin1Char('{')) {
            ++i;
            while (i < s.size()) {
                if (s.at(i) == QLatin1Char('}')) {
                    if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('}')) {
                        deger += QLatin1Char('}');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                deger += s.at(i++);
            }
        } else {
            while (i < s.size() && s.at(i) != QLatin1Char(';'))
                deger += s.at(i++);
        }
        out.insert(anahtar, deger);
        // Skips the ';' after the value; after a braced value i already stands on it, and for the
        // last pair i just passes the end, which ends the loop.
        ++i; // ';'
    }
    return out;
}

// A loopback stand-in for the server's first steps: it answers the client's pre-login packet
// (TDS type 0x12) saying it cannot encrypt, and records whether a login packet (type 0x10,
// which carries the user and the password) follows.
class TSifresizSunucu
{
public:
    // The loopback port the test writes into the setting's port field.
    quint16 port() const { return m_sunucu.port(); }
    bool onGirisGeldi() const { return m_onGiris; }
    bool girisGeldi() const { return m_giris; }

private:
    static QByteArray onGirisCevabi()
    {
        // VERSION (6 bytes) and ENCRYPTION (1 byte: 2 = not supported), then the terminator.
        QByteArray govde;
        govde += char(0x00);
        govde += QByteArray::fromHex("000b0006");
        govde += char(0x01);
        govde += QByteArray::fromHex("00110001");
        govde += char(0xff);
        govde += QByteArray::fromHex("0f0007d00000");
        govde += char(0x02);
        QByteArray p = QByteArray::fromHex("0401");
        // Bytes 2 and 3 of the header hold the packet length, high byte first, counting the 8
        // header bytes and the body: the body is 1+4+1+4+1+6+1 = 18 bytes, so n = 26, written as
        // 0x00 0x1a.
        const int n = 8 + govde.size();
        p += char(n >> 8);
        p += char(n & 0xff);
        p += QByteArray::fromHex("00000100");
        return p + govde;
    }
    void konus(QTcpSocket& s, const std::atomic<bool>& dur)
    {
        QByteArray tampon;
        // waitForReadyRead gives up after 50 ms, so the stop flag is looked at again at least that
        // often while the client stays quiet.
        while (!dur && s.state() == QAbstractSocket::ConnectedState) {
            if (!s.waitForReadyRead(50))
                continue;
            tampon += s.readAll();
            // Packets are framed by the length in bytes 2 and 3; a partial packet stays buffered
            // until the rest arrives. Example: a length of 0x0030 waits for 48 bytes, then drops
            // them.
            while (tampon.size() >= 8) {
                const int uzunluk = (uchar(tampon.at(2)) << 8) | uchar(tampon.at(3));
                if (tampon.size() < uzunluk)
                    break;
                const uchar tur = uchar(tampon.at(0));
                // qMax keeps a declared length below 8 from leaving the header in place, which
                // would read the same bytes forever.
                tampon.remove(0, qMax(uzunluk, 8));
                if (tur == 0x12) {
                    m_onGiris = true;
                    s.write(onGirisCevabi());
                    s.flush();
                } else if (tur == 0x10) {
                    m_giris = true;
                    s.close();
                    return;
                }
            }
        }
    }
    std::atomic<bool> m_onGiris{false};
    std::atomic<bool> m_giris{false};
    // Declared after the two flags, so it is built after them and destroyed before them; the
    // handler reaches the flags through the captured this.
    test::TYerelSunucu m_sunucu{[this](QTcpSocket& s, const std::atomic<bool>& dur) { konus(s, dur); }};
};

} // namespace

// Qt runs each private slot as a test, feeding it every row added by the slot of the same name
// with the _data suffix.
class TstOdbcBaglanti : public QObject
{
    Q_OBJECT
private slots:
    void connectionString()
    {
        // The FreeTDS form gives the port as its own PORT key and asks Encryption=require; the
        // form for the second driver name puts the port after a comma in SERVER and asks
        // Encrypt=yes with the certificate checked, so the driver text picks the form.
        QCOMPARE(TOdbcBaglantiMetni::olustur(ornek()),
                 QStringLiteral("DRIVER={FreeTDS};SERVER=10.0.0.5;PORT=1433;DATABASE=KERVAN;UID=sa;PWD=gizli;"
                                "APP=K1.t2.v1.0.0.0;ClientCharset=UTF-8;TDS_Version=7.4;Encryption=require"));
        TBaglantiAyari ms = ornek();
        ms.odbcDriver = QStringLiteral("ODBC Driver 18 for SQL Server");
        QCOMPARE(TOdbcBaglantiMetni::olustur(ms),
                 QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};SERVER=10.0.0.5,1433;DATABASE=KERVAN;UID=sa;"
                                "PWD=gizli;APP=K1.t2.v1.0.0.0;Encrypt=yes;TrustServerCertificate=no"));
        TBaglantiAyari acik = ornek();
        acik.sifreliBaglanti = false;
        // Turning encryption off changes only the last key, to Encryption=off.
        QVERIFY(TOdbcBaglantiMetni::olustur(acik).endsWith(QLatin1String(";Encryption=off")));
    }

    void valuesCannotAddKeys_data()
    {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("yazilan");
        QTest::newRow("plain") << QStringLiteral("abc") << QStringLiteral("abc");
        QTest::newRow("semicolon") << QStringLiteral("x;DATABASE=master") << QStringLiteral("{x;DATABASE=master}");
        QTest::newRow("equals") << QStringLiteral("a=b") << QStringLiteral("{a=b}");
        QTest::newRow("closing brace") << QStringLiteral("p}w;UID=sa") << QStringLiteral("{p}}w;UID=sa}");
        // An opening brace is not doubled, only a closing one: "{x}" is braced whole as "{" +
        // "{x}}" + "}".
        QTest::newRow("opening brace") << QStringLiteral("{x}") << QStringLiteral("{{x}}}");
        QTest::newRow("quotes") << QStringLiteral("it's \"q\"") << QStringLiteral("{it's \"q\"}");
        QTest::newRow("edge spaces") << QStringLiteral(" pw ") << QStringLiteral("{ pw }");
        // Letters outside ASCII alone do not force braces.
        QTest::newRow("turkish") << QStringLiteral("şifreİ") << QStringLiteral("şifreİ");
    }

    void valuesCannotAddKeys()
    {
        QFETCH(QString, deger);
        QFETCH(QString, yazilan);
        QCOMPARE(TOdbcBaglantiMetni::deger(deger), yazilan);
        // Put in every field, the value comes back whole and the keys stay the same.
        TBaglantiAyari a = ornek();
        // The same value goes into five fields at once; any value that leaked a ';' or '=' would
        // add a key or cut a value, and both checks below would catch it.
        a.user = a.password = a.database = a.applicationName = a.server = deger;
        const QMap<QString, QString> c = coz(TOdbcBaglantiMetni::olustur(a));
        // QMap keys come back in ascending order, so the expected list is alphabetical, with
        // exactly the ten keys of the FreeTDS form.
        QCOMPARE(c.keys(), (QStringList{QStringLiteral("APP"), QStringLiteral("CLIENTCHARSET"),
                                        QStringLiteral("DATABASE"), QStringLiteral("DRIVER"),
                                        QStringLiteral("ENCRYPTION"), QStringLiteral("PORT"),
                                        QStringLiteral("PWD"), QStringLiteral("SERVER"), QStringLiteral("TDS_VERSION"),
                                        QStringLiteral("UID")}));
        for (const char* k : {"UID", "PWD", "DATABASE", "APP", "SERVER"})
            QCOMPARE(c.value(QString::fromLatin1(k)), deger);
    }

    void applicationName_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("surum");
        QTest::addColumn<QString>("beklenen");
        // The name is code, ".t" and the terminal number, then ".v" and the version; an empty
        // version leaves the bare "v" at the end.
        QTest::newRow("no terminal, no version") << "code" << 0 << "" << "code.t0.v";
        QTest::newRow("full") << "K1" << 12 << "1.2.3.4" << "K1.t12.v1.2.3.4";
    }

    void applicationName()
    {
        QFETCH(QString, kod);
        QFETCH(int, terminal);
        QFETCH(QString, surum);
        QFETCH(QString, beklenen);
        QCOMPARE(TOdbcBaglantiMetni::uygulamaAdi(kod, terminal, surum), beklenen);
        // The program version must have four dot-separated parts.
        QCOMPARE(TOdbcBaglantiMetni::programSurumu().count(QLatin1Char('.')), 3);
    }

    // Through the real FreeTDS driver: a server that cannot encrypt never sees the login.
    void noLoginToAServerWithoutEncryption_data()
    {
        QTest::addColumn<bool>("sifreli");
        QTest::newRow("encryption required") << true;
        // The stand-in does get the login when the installation turned encryption off.
        QTest::newRow("turned off") << false;
    }
    void noLoginToAServerWithoutEncryption()
    {
        QFETCH(bool, sifreli);
        TSifresizSunucu sunucu;
        TSirketBaglanti db(QStringLiteral("odbc_sifre"));
        TBaglantiAyari a = ornek();
        a.server = QStringLiteral("127.0.0.1");
        a.port = sunucu.port();
        a.sifreliBaglanti = sifreli;
        db.setAyar(a);
        const QString hata = acilisHatasi(db);
        QVERIFY(!hata.isEmpty());
        // The pre-login reaches the server in both rows, so the failure comes after the connection
        // was made, not from an unreachable server.
        QVERIFY(sunucu.onGirisGeldi());
        QCOMPARE(sunucu.girisGeldi(), !sifreli);
        // The user is told it was the encryption, from the driver's own words.
        if (sifreli)
            QVERIFY2(baglantiReddiNedeni(hata, true).startsWith(QStringLiteral("Sunucu şifreli bağlantıyı kabul etmedi")),
                     qPrintable(hata));
    }

    // The user's words for the drivers' refusals; the drivers' own go to the log.
    void refusalCauses_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<bool>("sifreli");
        QTest::addColumn<QString>("neden");
        const QString sifre = QStringLiteral("Sunucu şifreli bağlantıyı kabul etmedi");
        const QString giris = QStringLiteral("Sunucu veritabanı kullanıcısının girişini kabul etmedi");
        const QString ag = QStringLiteral("Sunucuya ağ üzerinden ulaşılamadı");
        QTest::newRow("login failed") << "[FreeTDS][SQL Server]Login failed for user 'kervan'." << true << giris;
        QTest::newRow("certificate") << "[Microsoft][ODBC Driver 18 for SQL Server]SSL Provider: certificate verify failed"
                                     << true << sifre;
        QTest::newRow("no such host") << "[FreeTDS][SQL Server]Unable to connect: Adaptive Server is unavailable or does not exist"
                                      << true << ag;
        QTest::newRow("timeout") << "[Microsoft][ODBC Driver 18 for SQL Server]Login timeout expired" << true << ag;
        QTest::newRow("set-up failed, no encryption asked")
            << "[FreeTDS][SQL Server]Adaptive Server connection failed" << false << QStringLiteral("Sunucu bağlantıyı kabul etmedi");
    }
    void refusalCauses()
    {
        QFETCH(QString, surucu);
        QFETCH(bool, sifreli);
        QFETCH(QString, neden);
        // Only the beginning is compared, so text after the user's cause does not matter.
        QVERIFY2(baglantiReddiNedeni(surucu, sifreli).startsWith(neden), qPrintable(baglantiReddiNedeni(surucu, sifreli)));
    }

    // A caller names the time-out of its statements; the rest get the setting's 5 s.
    void statementTimeouts()
    {
        TSirketBaglanti db(QStringLiteral("odbc_sure"));
        QCOMPARE(db.komutSuresi(), 5);
        {
            // Each TKomutSuresi sets the time-out for its scope and puts the previous one back
            // when destroyed, so nesting goes 5, 50, 90, then back to 50 and 5.
            const TSirketBaglanti::TKomutSuresi arama(db, 50);
            QCOMPARE(db.komutSuresi(), 50);
            {
                const TSirketBaglanti::TKomutSuresi sepet(db, 90);
                QCOMPARE(db.komutSuresi(), 90);
            }
            QCOMPARE(db.komutSuresi(), 50);
        }
        QCOMPARE(db.komutSuresi(), 5);
        // The connection's time-out must exceed the longest statement time-out used here, 90 s.
        QVERIFY(db.ayar().baglantiTimeoutSeconds > 90);

        // Giving a real ODBC driver's statement its time-out leaves the statement runnable (this
        // driver does not keep the value, so it cannot be read back here).
        QTemporaryDir dir;
        {
            // The SQLite ODBC driver serves as a real ODBC driver for QODBC on a temporary file.
            QSqlDatabase odbc = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("odbc_sure_sqlite"));
            odbc.setDatabaseName(QStringLiteral("DRIVER={SQLite3};Database=") + dir.filePath(QStringLiteral("s.db")));
            QVERIFY2(odbc.open(), qPrintable(odbc.lastError().text()));
            QSqlQuery q(odbc);
            QVERIFY(q.prepare(QStringLiteral("select 1")));
            TSqlServerMotoru().sureVer(q, 50);
            QVERIFY(q.exec() && q.next());
        }
        // Called after the block so that the QSqlDatabase and QSqlQuery are already destroyed; Qt
        // warns when a connection is removed while still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("odbc_sure_sqlite"));
    }

    void unreachableServerFailsInTime_data()
    {
        QTest::addColumn<bool>("dinleyen");
        QTest::newRow("closed port") << false;
        // Accepts the connection (the kernel does) and never answers.
        QTest::newRow("silent server") << true;
    }

    void unreachableServerFailsInTime()
    {
        QFETCH(bool, dinleyen);
        QTcpServer sunucu;
        // Listening first gives a free port. In the "closed port" row the server stops listening
        // at once so the connect is refused; in the other row the kernel accepts and nobody ever
        // reads.
        QVERIFY(sunucu.listen(QHostAddress::LocalHost));
        const quint16 port = sunucu.serverPort();
        if (!dinleyen)
            sunucu.close();
        TSirketBaglanti db(QStringLiteral("odbc_test"));
        TBaglantiAyari a = ornek();
        a.server = QStringLiteral("127.0.0.1");
        a.port = port;
        db.setAyar(a);
        QElapsedTimer sure;
        sure.start();
        const QString hata = acilisHatasi(db);
        QVERIFY(!hata.isEmpty());
        // The open must fail within 8 s in both rows, and the user's cause must be the network
        // one.
        QVERIFY2(sure.elapsed() < 8000, qPrintable(QString::number(sure.elapsed())));
        QVERIFY2(baglantiReddiNedeni(hata, true).startsWith(QStringLiteral("Sunucuya ağ üzerinden ulaşılamadı")), qPrintable(hata));
        // A failed open must leave the connection marked as not connected.
        QVERIFY(!db.bagliMi());
    }
};

// QTEST_GUILESS_MAIN builds main around a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstOdbcBaglanti)
#include "tst_odbcbaglanti.moc"
