// Settings: the INI file, the program's base-64 form, the cipher of the secret settings,
// the installation values and the update engine's checks.
#include "TestSupport.h"
#include "core/AyarSifre.h"
#include "shell/Guncelleme.h"
#include "core/IniDosya.h"
#include "core/Kurulum.h"
#include "core/MetinKodu.h"
#include "core/Properties.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

using namespace kv;

namespace {
// Reads the file as UTF-8; a file that cannot be opened gives an empty string, just like an empty
// file.
QString dosyaOku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A failed open fails the test, but QVERIFY returns only from this helper, so the calling slot
// goes on.
void dosyaYaz(const QString& yol, const QByteArray& veri)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(veri);
}

// Raw bytes, for checks that must see BOMs and encodings exactly.
QByteArray dosyaBaytlari(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QStringEncoder writes no BOM by default, so rows that need one prepend it by hand.
QByteArray utf16(const QString& metin, QStringConverter::Encoding kodlama = QStringConverter::Utf16LE)
{
    return QStringEncoder(kodlama).encode(metin);
}

// An installation folder with a program key.
struct TKurulumKlasoru
{
    // Declared before kurulum so the folder exists when kurulum is built from its path; the folder
    // and the INI inside go when the struct does.
    QTemporaryDir dir;
    TKurulum kurulum{dir.path()};
    // Stores the key in Kurulum/ProgramAnahtari in MetinKodla form; an empty key leaves it out,
    // which programAnahtariYoksaAcikHata relies on.
    TKurulumKlasoru(const QString& anahtar = QStringLiteral("deneme-program-anahtari"))
    {
        if (!anahtar.isEmpty())
            IniYaz(kurulum.iniDosyasi(), QStringLiteral("Kurulum"), QStringLiteral("ProgramAnahtari"),
                   MetinKodla(anahtar));
    }
    // Writes one value into the [Connect] section; the tests pass enciphered values.
    void connect(const QString& anahtar, const QString& deger)
    {
        IniYaz(kurulum.iniDosyasi(), QStringLiteral("Connect"), anahtar, deger);
    }
};
} // namespace

// Each slot makes its own temporary folder, so the INI read-error reporter is the only shared
// state; slots that set it clear it with {} before their locals go.
class TstSettings : public QObject
{
    Q_OBJECT
  private slots:
    // The coded length is 4n/3 rounded up with no padding: 1 character gives 2, 2 give 3, 3 give
    // 4, and the 12-character row gives 16.
    void metinKodu_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("uzunluk");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("one") << QStringLiteral("A") << 2;
        QTest::newRow("two") << QStringLiteral("ab") << 3;
        QTest::newRow("three") << QStringLiteral("abc") << 4;
        QTest::newRow("password") << QStringLiteral("Parola.2026!") << 16;
        // Six one-byte Latin-1 characters at the ends of the range: 6 × 4/3 = 8.
        QTest::newRow("latin-1 edges") << QString::fromLatin1("\x01\xff\xe7\xd6 \x80") << 8;
    }
    void metinKodu()
    {
        QFETCH(QString, metin);
        QFETCH(int, uzunluk);
        const QString kod = MetinKodla(metin);
        QCOMPARE(kod.size(), uzunluk);
        // Decoding must give back the exact text, and each coded character must come from the
        // alphabet.
        QCOMPARE(MetinCoz(kod), metin);
        for (QChar c : kod)
            QVERIFY(MetinKoduAlfabesi().contains(c));
    }

    void metinKoduAlfabesiVeSabitKod()
    {
        const QString& a = MetinKoduAlfabesi();
        // 64 distinct characters, one for each 6-bit value.
        QCOMPARE(a.size(), 64);
        for (QChar c : a)
            QCOMPARE(a.count(c), 1);
        // Stored values must keep decoding after any change of the code: pin one.
        QCOMPARE(MetinKodla(QStringLiteral("A")), QStringLiteral("DD"));
    }

    void metinCozYabanciKaraktereKadar()
    {
        // Decoding stops at the first character outside the alphabet, so the = ends it and xyz is
        // dropped; a leading * yields empty text.
        const QString kod =
            MetinKodla(QStringLiteral("abc")) + QLatin1Char('=') + MetinKodla(QStringLiteral("xyz"));
        QCOMPARE(MetinCoz(kod), QStringLiteral("abc"));
        QCOMPARE(MetinCoz(QStringLiteral("*DD")), QString());
    }

    void metinKodlaGenisKarakterReddeder()
    {
        // A character above 8 bits cannot be kept; refusing beats storing a different password.
        QVERIFY_THROWS_EXCEPTION(TDonusumHata, MetinKodla(QStringLiteral("şifre")));
    }

    void iniEvetHayir_data()
    {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<bool>("sonuc");
        // Any nonzero number and True read as yes; 0, False, a missing value and other words read
        // as no.
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("5") << "5" << true;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("missing") << QString() << false;
        QTest::newRow("word") << "evet" << false;
    }
    void iniEvetHayir()
    {
        QFETCH(QString, deger);
        QFETCH(bool, sonuc);
        QCOMPARE(IniEvetHayir(deger), sonuc);
    }

    void iniDosyasiWindowsBicimindeKalir()
    {
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("Ayarlar.ini"));
        // A Windows-style file: a comment line, CRLF line ends and a blank line between sections.
        dosyaYaz(yol, "; kurulum notu\r\n[Giris]\r\nbayi_kodu=120.01\r\n\r\n[Connect]\r\nHost=abc\r\n");
        // Section and key names match regardless of case, so giris finds [Giris] and HOST rewrites
        // Host keeping its spelling. A new key goes at the end of its section before the blank
        // line, a new section at the end of the file after one; IniEvetHayirYaz(true) writes -1.
        QVERIFY(IniYaz(yol, QStringLiteral("giris"), QStringLiteral("local"), IniEvetHayirYaz(true)));
        QVERIFY(IniYaz(yol, QStringLiteral("Connect"), QStringLiteral("HOST"), QStringLiteral("yeni")));
        QVERIFY(IniYaz(yol, QStringLiteral("Kurulum"), QStringLiteral("FirmaUnvani"),
                       QStringLiteral("Öz Şahin İç")));
        QCOMPARE(dosyaOku(yol),
                 QStringLiteral("; kurulum notu\r\n[Giris]\r\nbayi_kodu=120.01\r\nlocal=-1\r\n\r\n"
                                "[Connect]\r\nHost=yeni\r\n\r\n[Kurulum]\r\nFirmaUnvani=Öz Şahin İç\r\n"));

        // d starts with a stale value that the read must replace.
        QString d = QStringLiteral("eski");
        IniOku(yol, QStringLiteral("Giris"), QStringLiteral("Local"), d);
        QVERIFY(IniEvetHayir(d));
        // A missing key assigns the given default.
        IniOku(yol, QStringLiteral("Giris"), QStringLiteral("PassChk"), d, QStringLiteral("False"));
        QCOMPARE(d, QStringLiteral("False"));
        IniOku(yol, QStringLiteral("Kurulum"), QStringLiteral("FirmaUnvani"), d);
        QCOMPARE(d, QStringLiteral("Öz Şahin İç"));
    }

    void iniOkunamazsaDegerKalirVeBildirilir()
    {
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("Ayarlar.ini"));
        // A folder at the file's path makes every read fail.
        QVERIFY(QDir().mkpath(yol)); // a folder where the file should be cannot be read
        QStringList bildirilen;
        // The reporter receives each failing path.
        setIniOkumaHatasiBildirici([&](const QString& y) { bildirilen << y; });
        QString d = QStringLiteral("önceki");
        IniOku(yol, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), d, QStringLiteral("varsayılan"));
        // Cleared before bildirilen goes out of scope, since the lambda holds it by reference.
        setIniOkumaHatasiBildirici({});
        // A failed read keeps the caller's value rather than taking the default and reports the
        // path once; writing fails as well.
        QCOMPARE(d, QStringLiteral("önceki"));
        QCOMPARE(bildirilen, QStringList{yol});
        QVERIFY(!IniYaz(yol, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QStringLiteral("1")));
    }

    void iniOkunamazsaBirKezBildirilir()
    {
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("Ayarlar.ini"));
        QVERIFY(QDir().mkpath(yol));
        QStringList bildirilen;
        setIniOkumaHatasiBildirici([&](const QString& y) { bildirilen << y; });
        QString d;
        // Eighteen failed reads of one path are reported once.
        for (int i = 0; i < 18; ++i)
            IniOku(yol, QStringLiteral("Kurulum"), QStringLiteral("Anahtar%1").arg(i), d);
        QCOMPARE(bildirilen.size(), 1);
        // Readable again, then unreadable again: that is news once more.
        QVERIFY(QDir().rmdir(yol));
        IniOku(yol, QStringLiteral("Kurulum"), QStringLiteral("Anahtar"), d);
        QVERIFY(QDir().mkpath(yol));
        IniOku(yol, QStringLiteral("Kurulum"), QStringLiteral("Anahtar"), d);
        setIniOkumaHatasiBildirici({});
        QCOMPARE(bildirilen.size(), 2);
    }

    void iniSatirSonuReddedilir_data()
    {
        QTest::addColumn<QString>("bolum");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("deger");
        // Each row would put a line break, an = in a key, or a character the reader refuses into
        // the file.
        QTest::newRow("value plants a section")
            << "Giris" << "bayi_kodu" << "1\r\n[Kurulum]\r\nMotor=sqlserver";
        QTest::newRow("value with a bare LF") << "Giris" << "bayi_kodu" << "1\nDemo=True";
        QTest::newRow("value with a bare CR") << "Giris" << "bayi_kodu" << "1\rDemo=True";
        QTest::newRow("key with a line break") << "Giris" << "a\nMotor" << "x";
        QTest::newRow("key with =") << "Giris" << "Motor=sqlserver;x" << "1";
        QTest::newRow("section with a line break") << "Giris]\n[Kurulum" << "Motor" << "sqlserver";
        // The reader refuses a file with them: one such value would make the whole file unreadable.
        QTest::newRow("value with a NUL") << "Giris" << "bayi_kodu" << QStringLiteral("1") + QChar(0) + "2";
        QTest::newRow("value with an escape") << "Giris" << "bayi_kodu" << "1\x1b[2J";
        QTest::newRow("value with a lone surrogate") << "Giris" << "bayi_kodu" << QStringLiteral("1") + QChar(0xd83d);
    }
    void iniSatirSonuReddedilir()
    {
        QFETCH(QString, bolum);
        QFETCH(QString, anahtar);
        QFETCH(QString, deger);
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("Ayarlar.ini"));
        // A first valid write, so the refused write has a file to leave untouched.
        QVERIFY(IniYaz(yol, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QStringLiteral("7")));
        const QString once = dosyaOku(yol);
        // The write is refused and the file keeps its exact text, still readable and with no Motor
        // or Demo key under Kurulum.
        QVERIFY(!IniYaz(yol, bolum, anahtar, deger));
        QCOMPARE(dosyaOku(yol), once);
        TIniDosya ini(yol);
        QVERIFY(ini.oku());
        QVERIFY(!ini.varMi(QStringLiteral("Kurulum"), QStringLiteral("Motor")));
        QVERIFY(!ini.varMi(QStringLiteral("Kurulum"), QStringLiteral("Demo")));
    }

    void iniYalnizSahibiOkur()
    {
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("Ayarlar.ini"));
        dosyaYaz(yol, "[Giris]\r\nbayi_kodu=1\r\n");
        // Opens the file to group and others before the write.
        QFile::setPermissions(yol, QFile::permissions(yol) | QFile::ReadGroup | QFile::ReadOther);
        QVERIFY(IniYaz(yol, QStringLiteral("Kurulum"), QStringLiteral("Sifre"), QStringLiteral("x")));
        // ReadUser and WriteUser are masked because Qt sets them from the current user's access;
        // what is left must be exactly the owner's read and write bits.
        QCOMPARE(QFile::permissions(yol) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(!(QFile::permissions(yol) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                             QFile::WriteOther)));
    }

    // Notepad's "Unicode" (UTF-16 with its BOM) and UTF-8 with a BOM are read exactly and
    // written back in the form they came in.
    void iniKodlamasiKorunur_data()
    {
        // The encoding travels as an int and is cast back in the test.
        QTest::addColumn<int>("kodlama");
        QTest::addColumn<QByteArray>("bom");
        QTest::newRow("utf-16 le") << int(QStringConverter::Utf16LE) << QByteArray("\xff\xfe");
        QTest::newRow("utf-16 be") << int(QStringConverter::Utf16BE) << QByteArray("\xfe\xff");
        QTest::newRow("utf-8 with a bom") << int(QStringConverter::Utf8) << QByteArray("\xef\xbb\xbf");
    }
    void iniKodlamasiKorunur()
    {
        QFETCH(int, kodlama);
        QFETCH(QByteArray, bom);
        // Prepends the row's BOM to the text in the row's encoding.
        const auto kodla = [&](const QString& metin) {
            return bom + QByteArray(QStringEncoder(QStringConverter::Encoding(kodlama)).encode(metin));
        };
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("Ayarlar.ini"));
        // Non-ASCII letters and a character outside the Basic Multilingual Plane, a surrogate pair
        // in UTF-16 and four bytes in UTF-8.
        const QString once = QStringLiteral("; Şube kasası\r\n[Kurulum]\r\nFirmaUnvani=Öz Şahin İç Ticaret 🚚\r\n");
        dosyaYaz(yol, kodla(once));
        QString d;
        IniOku(yol, QStringLiteral("Kurulum"), QStringLiteral("FirmaUnvani"), d);
        QCOMPARE(d, QStringLiteral("Öz Şahin İç Ticaret 🚚"));
        QVERIFY(IniYaz(yol, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QStringLiteral("120.01.001")));
        // The new section is appended in the same encoding after the same BOM, and the old bytes
        // stay as they were.
        QCOMPARE(dosyaBaytlari(yol), kodla(once + QStringLiteral("\r\n[Giris]\r\nbayi_kodu=120.01.001\r\n")));
    }

    // A file that is not text read exactly is neither guessed at nor written over.
    void iniMetinDegilseDokunulmaz_data()
    {
        QTest::addColumn<QByteArray>("veri");
        // 4096 bytes from a fixed seed, so every run tests the same bytes.
        QByteArray rastgele(4096, '\0');
        QRandomGenerator r(20261212);
        for (char& c : rastgele)
            c = char(r.bounded(256));
        QTest::newRow("random bytes") << rastgele;
        // A byte sequence that is not valid UTF-8.
        QTest::newRow("windows-1254") << QByteArray("[Giris]\r\nad=\xde" "ahin\r\n");
        // UTF-16 without a BOM is not taken as text.
        QTest::newRow("utf-16 without a bom") << utf16(QStringLiteral("[Giris]\r\nad=Şahin\r\n"));
        // The two bytes are a high surrogate followed by CR rather than a low surrogate.
        QTest::newRow("utf-16 with a lone surrogate")
            << QByteArray("\xff\xfe") + utf16(QStringLiteral("[Giris]\r\nad=")) + QByteArray("\x3d\xd8", 2) +
                   utf16(QStringLiteral("\r\n"));
        // One stray byte leaves an odd byte count.
        QTest::newRow("utf-16 cut in a character") << QByteArray("\xff\xfe") + utf16(QStringLiteral("[Giris]\r\nad=a")) + 'b';
        // An overlong UTF-8 form, which a strict decoder refuses.
        QTest::newRow("overlong utf-8") << QByteArray("[Giris]\r\nad=..\xc0\xaf" "x\r\n");
        QTest::newRow("nul in a value") << QByteArray("[Giris]\r\nad=a") + '\0' + "b\r\n";
        // Bare CR line ends are refused.
        QTest::newRow("cr line ends") << QByteArray("[Giris]\rad=a\r");
    }
    void iniMetinDegilseDokunulmaz()
    {
        QFETCH(QByteArray, veri);
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("Ayarlar.ini"));
        dosyaYaz(yol, veri);
        // The write must fail and leave every byte as it was.
        const bool yazildi = IniYaz(yol, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QStringLiteral("1"));
        QCOMPARE(dosyaBaytlari(yol), veri);
        QVERIFY(!yazildi);
        QStringList bildirilen;
        setIniOkumaHatasiBildirici([&](const QString& y) { bildirilen << y; });
        QString d = QStringLiteral("önceki");
        // Reading keeps the old value and reports the path.
        IniOku(yol, QStringLiteral("Giris"), QStringLiteral("ad"), d);
        setIniOkumaHatasiBildirici({});
        QCOMPARE(d, QStringLiteral("önceki"));
        QCOMPARE(bildirilen, QStringList{yol});
    }

    void sifreliAyarlar()
    {
        TKurulumKlasoru k;
        // Two encipherings of one value differ.
        const QString a = k.kurulum.sifrele(QStringLiteral("db.ornek.local"));
        const QString b = k.kurulum.sifrele(QStringLiteral("db.ornek.local"));
        QVERIFY(a != b); // fresh nonce each time
        // The stored text shows no part of the plain value.
        QVERIFY(!a.contains(QStringLiteral("ornek")));
        k.connect(QStringLiteral("Host"), a);
        k.connect(QStringLiteral("Host_Local"), k.kurulum.sifrele(QStringLiteral("192.168.1.10")));
        k.connect(QStringLiteral("Port"), k.kurulum.sifrele(QStringLiteral("2500")));

        // TProperties reads through the installation; HostName and ServisHost both come from Host,
        // and after setLocalConnection(true) HostName comes from Host_Local.
        TProperties p(&k.kurulum);
        QCOMPARE(p.HostName(), QStringLiteral("db.ornek.local"));
        QCOMPARE(p.ServisHost(), QStringLiteral("db.ornek.local"));
        QCOMPARE(p.Port(), 2500);
        p.setLocalConnection(true);
        QCOMPARE(p.HostName(), QStringLiteral("192.168.1.10"));

        IniYaz(k.kurulum.iniDosyasi(), QStringLiteral("Kurulum"), QStringLiteral("Sifre"),
               k.kurulum.sifrele(QStringLiteral("Gizli Parola")));
        // Password() gives the stored enciphered text and coz deciphers it; sifreliDeger reads and
        // deciphers Kurulum/Sifre in one step.
        QCOMPARE(p.coz(p.Password()), QStringLiteral("Gizli Parola"));
        QCOMPARE(k.kurulum.sifreliDeger(QStringLiteral("Sifre")), QStringLiteral("Gizli Parola"));
    }

    void sifreliAyarBozuksaReddedilir_data()
    {
        QTest::addColumn<int>("durum");
        QTest::newRow("one character changed") << 0;
        QTest::newRow("cut short") << 1;
        QTest::newRow("other program key") << 2;
        QTest::newRow("not base-64") << 3;
    }
    void sifreliAyarBozuksaReddedilir()
    {
        QFETCH(int, durum);
        TKurulumKlasoru k;
        QString s = k.kurulum.sifrele(QStringLiteral("db.ornek.local"));
        switch (durum) {
        case 0: {
            const int i = s.size() / 2;
            // Swaps the middle character for another alphabet character, so the value stays
            // base-64 but no longer deciphers.
            s[i] = s[i] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
            break;
        }
        case 1:
            // Drops the last 8 characters.
            s.chop(8);
            break;
        case 2:
            // Enciphered with another program key.
            s = AyarSifrele(QStringLiteral("db.ornek.local"), QStringLiteral("baska-anahtar"));
            break;
        case 3:
            s = QStringLiteral("bu*şifreli*değil");
            break;
        }
        k.connect(QStringLiteral("Host"), s);
        TProperties p(&k.kurulum);
        try {
            p.HostName();
            // Reached only if HostName() returned instead of throwing.
            QFAIL("a broken value was read");
        } catch (const TAyarHata& e) {
            // The message must name the Host setting and contain the word shown.
            QVERIFY2(e.message().contains(QStringLiteral("Host")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("çözülemedi")), qPrintable(e.message()));
        }
    }

    void programAnahtariYoksaAcikHata()
    {
        // An empty key writes no ProgramAnahtari.
        TKurulumKlasoru k{QString()};
        // Empty stored text deciphers to empty without needing the key.
        QCOMPARE(k.kurulum.coz(QString()), QString()); // nothing stored: nothing to decipher
        // With no key to decipher with, the read throws an error naming ProgramAnahtari, and
        // enciphering throws as well.
        k.connect(QStringLiteral("Host"), AyarSifrele(QStringLiteral("x"), QStringLiteral("k")));
        TProperties p(&k.kurulum);
        try {
            p.HostName();
            QFAIL("read without a program key");
        } catch (const TAyarHata& e) {
            QVERIFY2(e.message().contains(QStringLiteral("ProgramAnahtari")), qPrintable(e.message()));
        }
        QVERIFY_THROWS_EXCEPTION(TAyarHata, k.kurulum.sifrele(QStringLiteral("x")));
    }

    void port_data()
    {
        QTest::addColumn<QString>("duz");
        QTest::addColumn<int>("port"); // -1: conversion error
        QTest::newRow("number") << "2500" << 2500;
        // Blanks around the number are trimmed; 25a0 is refused whole rather than read as 25.
        QTest::newRow("blanks") << " 1433 " << 1433;
        QTest::newRow("text") << "iki bin" << -1;
        QTest::newRow("mixed") << "25a0" << -1;
    }
    void port()
    {
        QFETCH(QString, duz);
        QFETCH(int, port);
        TKurulumKlasoru k;
        k.connect(QStringLiteral("Port"), k.kurulum.sifrele(duz));
        TProperties p(&k.kurulum);
        if (port < 0)
            QVERIFY_THROWS_EXCEPTION(TDonusumHata, p.Port());
        else
            QCOMPARE(p.Port(), port);
    }

    void portYoksaKurulumVarsayilani()
    {
        TKurulumKlasoru k;
        TProperties p(&k.kurulum);
        // With no Port the default is 1433, and with no Host HostName is empty rather than an
        // error.
        QCOMPARE(p.Port(), 1433);
        QCOMPARE(p.HostName(), QString()); // no Host: empty address, no error
        IniYaz(k.kurulum.iniDosyasi(), QStringLiteral("Kurulum"), QStringLiteral("VarsayilanPort"),
               QStringLiteral("2500"));
        // The same p sees the new Kurulum/VarsayilanPort, so values are read again on each call.
        QCOMPARE(p.Port(), 2500);
    }

    void kurulumDegerleriVarsayilanlari()
    {
        TKurulumKlasoru k;
        TProperties p(&k.kurulum);
        QCOMPARE(p.CompanyBr(), QStringLiteral("Tavlunar"));
        // Company() is the default name, six blanks, FirmaTelefon and one blank: with no phone
        // that leaves seven trailing blanks.
        QCOMPARE(p.Company(), QStringLiteral("Divozodo Ziviravo - B2B       "));
        IniYaz(k.kurulum.iniDosyasi(), QStringLiteral("Kurulum"), QStringLiteral("FirmaTelefon"),
               QStringLiteral("0212 555 00 00"));
        QCOMPARE(p.Company(), QStringLiteral("Divozodo Ziviravo - B2B      0212 555 00 00 "));
    }

    void eskiAdresDegisir()
    {
        TKurulumKlasoru k;
        const QString eski = k.kurulum.sifrele(QStringLiteral("eski.sunucu"));
        const QString yeni = k.kurulum.sifrele(QStringLiteral("yeni.sunucu"));
        const QString yeniYerel = k.kurulum.sifrele(QStringLiteral("10.0.0.2"));
        const QString ini = k.kurulum.iniDosyasi();
        // EskiHost1 holds the old address, YeniHost1 and YeniHostLocal1 the new remote and local
        // ones.
        IniYaz(ini, QStringLiteral("Kurulum"), QStringLiteral("EskiHost1"), eski);
        IniYaz(ini, QStringLiteral("Kurulum"), QStringLiteral("YeniHost1"), yeni);
        IniYaz(ini, QStringLiteral("Kurulum"), QStringLiteral("YeniHostLocal1"), yeniYerel);

        k.connect(QStringLiteral("Host"), k.kurulum.sifrele(QStringLiteral("baska.sunucu")));
        // Host holds another address, so AdresDegisimi leaves it alone.
        AdresDegisimi(k.kurulum, 1);
        TProperties p(&k.kurulum);
        QCOMPARE(p.HostName(), QStringLiteral("baska.sunucu"));

        k.connect(QStringLiteral("Host"), eski);
        // Host now equals EskiHost1, so it is replaced by YeniHost1 and the local address by
        // YeniHostLocal1.
        AdresDegisimi(k.kurulum, 1);
        QCOMPARE(p.HostName(), QStringLiteral("yeni.sunucu"));
        p.setLocalConnection(true);
        QCOMPARE(p.HostName(), QStringLiteral("10.0.0.2"));
    }

    // Installers write secrets with "kervan --encipher"; none of the values is in the program.
    void kurulumAraciVeProgramdaSirYok()
    {
        TKurulumKlasoru k(QStringLiteral("kurulum-anahtari-7Q2"));
        const QString program = k.dir.filePath(QStringLiteral("kervan"));
        // The copy sits beside the INI holding the program key, which the tool finds there; the
        // copy in an empty folder below has none.
        QVERIFY(QFile::copy(QStringLiteral(KERVAN_BINARY_DIR "/kervan"), program));

        QProcess p;
        // --encipher prints the enciphered value on standard output; the test deciphers it with
        // the same installation.
        p.start(program, {QStringLiteral("--encipher"), QStringLiteral("Veritabani.Sifresi!9")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QString sifreli = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        QCOMPARE(k.kurulum.coz(sifreli), QStringLiteral("Veritabani.Sifresi!9"));

        // --encode-key prints the key in MetinKodla form, ready for ProgramAnahtari.
        p.start(program, {QStringLiteral("--encode-key"), QStringLiteral("kurulum-anahtari-7Q2")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
                 MetinKodla(QStringLiteral("kurulum-anahtari-7Q2")));

        QTemporaryDir bos;
        QVERIFY(QFile::copy(program, bos.filePath(QStringLiteral("kervan"))));
        p.start(bos.filePath(QStringLiteral("kervan")), {QStringLiteral("--encipher"), QStringLiteral("x")});
        QVERIFY(p.waitForFinished(60000));
        // Without a program key the tool exits nonzero and prints nothing.
        QVERIFY(p.exitCode() != 0); // no program key: refused, nothing printed
        QVERIFY(p.readAllStandardOutput().isEmpty());

        QFile f(program);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray ikili = f.readAll();
        // Neither plain value nor the coded key may appear in the binary's bytes.
        for (const char* deger : {"kurulum-anahtari-7Q2", "Veritabani.Sifresi!9"})
            QVERIFY2(!ikili.contains(deger), deger);
        QVERIFY(!ikili.contains(MetinKodla(QStringLiteral("kurulum-anahtari-7Q2")).toLatin1()));
    }

    void surumKarsilastir()
    {
        // Parts compare as numbers, so 2 is less than 10; missing parts count as 0, so 1.2 equals
        // 1.2.0.0.
        QCOMPARE(SurumKarsilastir(QStringLiteral("1.2.0.0"), QStringLiteral("1.10.0.0")), -1);
        QCOMPARE(SurumKarsilastir(QStringLiteral("1.2"), QStringLiteral("1.2.0.0")), 0);
        QCOMPARE(SurumKarsilastir(QStringLiteral("2.0.0.1"), QStringLiteral("2.0.0.0")), 1);
    }

    void guncellemeDosyasiDogrulanmadanCalismaz()
    {
        test::TScriptedNotices notices;
        TKurulumKlasoru k;
        QTemporaryDir kaynak;
        // The source folder holds a subfolder named for the program with the installer script and
        // KVupdate.inf.
        QVERIFY(QDir(kaynak.path()).mkpath(QStringLiteral("Tavlunar")));
        const QString klasor = kaynak.filePath(QStringLiteral("Tavlunar"));
        const QString isaret = k.dir.filePath(QStringLiteral("kuruldu"));
        // The script only creates a marker file, so its running can be seen.
        const QByteArray betik = "#!/bin/sh\ntouch '" + isaret.toUtf8() + "'\n";
        dosyaYaz(klasor + QStringLiteral("/kur.sh"), betik);
        dosyaYaz(klasor + QStringLiteral("/KVupdate.inf"),
                 "[Guncelleme]\r\nVersiyon=9.0.0.0\r\nDosya=kur.sh\r\n");
        const QString ini = k.kurulum.iniDosyasi();
        IniYaz(ini, QStringLiteral("Kurulum"), QStringLiteral("GuncellemeKaynagi"), kaynak.path());

        TKlasorGuncellemeMotoru motor(k.kurulum, QStringLiteral("Tavlunar"), QStringLiteral("1.0.0.0"));
        QVERIFY(motor.yeniSurumVar());
        // No trusted checksum, then a wrong one: nothing runs.
        QVERIFY(!motor.guncelle());
        IniYaz(ini, QStringLiteral("Kurulum"), QStringLiteral("GuncellemeSha256"),
               QString(64, QLatin1Char('0')));
        // Each refusal raises one notice.
        QVERIFY(!motor.guncelle());
        QCOMPARE(notices.notices.size(), 2);
        // Gives a script that was started anyway time to create the marker before its absence is
        // checked.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(isaret));

        IniYaz(ini, QStringLiteral("Kurulum"), QStringLiteral("GuncellemeSha256"),
               QString::fromLatin1(QCryptographicHash::hash(betik, QCryptographicHash::Sha256).toHex()));
        QVERIFY(motor.guncelle());
        // The script runs on its own, so the check is retried until the marker appears.
        QTRY_VERIFY(QFile::exists(isaret));
        // The update log in the installation folder keeps the refusal text.
        QVERIFY(
            dosyaOku(k.dir.filePath(QStringLiteral("UPDATE.LOG"))).contains(QStringLiteral("doğrulanamadı")));

        // Same version as announced: nothing newer.
        TKlasorGuncellemeMotoru guncel(k.kurulum, QStringLiteral("Tavlunar"), QStringLiteral("9.0.0.0"));
        QVERIFY(!guncel.yeniSurumVar());
    }
};

// Builds main() without a GUI application; the moc include below is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"
