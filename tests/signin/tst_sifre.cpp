// Password digests, the password change and the finance confirmation on the embedded database.
#include "TestSupport.h"
#include "signin/SifreDegistir.h"
#include "core/SifreOzet.h"
#include "signin/ui/frmNetsisSifre.h"
#include "signin/ui/frmUserPasswordChange.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace kv;

namespace {
// The dealer account shared by the helpers. The seeded database holds it with password 1234 on
// terminal 1, as terminalOutsideOneToFiveIsRefused checks.
const QString kBayi = QStringLiteral("120.01.001");

// Reads the dealer's digest for one terminal from a column named from the number, so terminal 3
// reads sifre3.
QString cariSifre(test::TTestVeritabani& t, int terminal)
{
    return t.db()
        .sorgu(QStringLiteral("select sifre%1 as s from tb_carisabit where cari_kod=:k").arg(terminal),
               {{QStringLiteral("k"), kBayi}})
        .text(QStringLiteral("s"));
}

// Reads a representative's stored digest from tb_plasiyer by login code.
QString plasiyerSifre(test::TTestVeritabani& t, const QString& kod)
{
    return t.db()
        .sorgu(QStringLiteral("select sifre from tb_plasiyer where plasiyer_giris_kodu=:k"),
               {{QStringLiteral("k"), kod}})
        .text(QStringLiteral("sifre"));
}

// A dealer whose user code and account code are both kBayi. TerninalNo picks which sifreN column a
// change touches.
TProgramUser bayi(int terminal)
{
    TProgramUser u;
    u.KullaniciKodu = kBayi;
    u.CariKodu = kBayi;
    u.TerninalNo = terminal;
    return u;
}

// A representative: Plasiyermi is "E" and tip goes to KullaniciTipi, and the change then lands in
// tb_plasiyer rather than a dealer column.
TProgramUser plasiyer(const QString& kod, int tip)
{
    TProgramUser u;
    u.KullaniciKodu = kod;
    u.PlasiyerKodu = kod;
    u.Plasiyermi = QStringLiteral("E");
    u.KullaniciTipi = tip;
    u.TerninalNo = 1;
    return u;
}

// Fills a dialog's line edit by objectName. QVERIFY returns only from this helper, so a missing
// box is recorded as a failure while the caller carries on.
void yaz(QDialog& d, const char* ad, const QString& metin)
{
    auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(ad));
    QVERIFY(e);
    e->setText(metin);
}
} // namespace

class TstSifre : public QObject
{
    Q_OBJECT
private slots:
    void digestOverTurkishCodePage_data()
    {
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("ozet");
        // Expected values computed with: printf '<text>' | iconv -t CP1254 | md5sum
        QTest::newRow("ascii") << QStringLiteral("1234") << QStringLiteral("81DC9BDB52D04DC20036DBD8313ED055");
        // Non-ASCII letters are hashed as their single-byte code-page forms, not as UTF-8, so
        // these rows tell the two encodings apart.
        QTest::newRow("turkish") << QStringLiteral("Şğıİ-ş1") << QStringLiteral("9430C97E62F89E463FFEF47D7DB891C8");
        QTest::newRow("word") << QStringLiteral("Şifre") << QStringLiteral("AF6319DD245C41116D502760A0601CB6");
    }
    void digestOverTurkishCodePage()
    {
        QFETCH(QString, sifre);
        QFETCH(QString, ozet);
        QCOMPARE(SifreOzet(sifre), ozet);
    }

    // Each row is one refusal: the dialog must stay open, raise exactly one warning with that text
    // and put focus on the named box.
    void refusalsKeepTheDialogOpen_data()
    {
        QTest::addColumn<QString>("eski");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QString>("tekrar");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("odak");
        QTest::newRow("old empty") << "" << "a" << "a" << SifreMetin::bos() << "edtOldPassword";
        QTest::newRow("new empty") << "1234" << "" << "a" << SifreMetin::bos() << "edtNewPassword";
        QTest::newRow("repeat empty") << "1234" << "a" << "" << SifreMetin::bos() << "edtConfirmPassword";
        // The comparison is case-sensitive, so "ab" and "aB" do not match.
        QTest::newRow("mismatch") << "1234" << "ab" << "aB" << SifreMetin::uyusmuyor() << "edtConfirmPassword";
        QTest::newRow("same") << "1234" << "1234" << "1234" << SifreMetin::ayniSifre() << "edtNewPassword";
        // 9999 differs from the seeded password 1234, so the old-password check refuses it.
        QTest::newRow("wrong old") << "9999" << "abc" << "abc" << SifreMetin::eskiYanlis() << "edtOldPassword";
    }
    void refusalsKeepTheDialogOpen()
    {
        QFETCH(QString, eski);
        QFETCH(QString, yeni);
        QFETCH(QString, tekrar);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        const TProgramUser u = bayi(1);
        // The terminal-1 digest before the attempt, which must be unchanged after any refusal.
        const QString once = cariSifre(t, 1);
        TfrmUserPasswordChange d(t.db(), u, false);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        yaz(d, "edtOldPassword", eski);
        yaz(d, "edtNewPassword", yeni);
        yaz(d, "edtConfirmPassword", tekrar);
        d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QVERIFY(d.isVisible());
        QCOMPARE(n.notices.size(), 1);
        QCOMPARE(n.lastText(), mesaj);
        QCOMPARE(n.notices.last().kind, int(mtDikkat));
        QCOMPARE(QApplication::focusWidget()->objectName(), odak);
        QCOMPARE(cariSifre(t, 1), once);
    }

    void everyBoxIsMasked()
    {
        test::TTestVeritabani t(200);
        const TProgramUser u = bayi(1);
        TfrmUserPasswordChange d(t.db(), u, false);
        // Each of the three boxes must echo as Password.
        for (const char* ad : {"edtOldPassword", "edtNewPassword", "edtConfirmPassword"})
            QCOMPARE(d.findChild<QLineEdit*>(QString::fromLatin1(ad))->echoMode(), QLineEdit::Password);
    }

    void terminalChangesItsOwnColumnOnly()
    {
        test::TTestVeritabani t;
        test::TScriptedNotices n;
        // Terminal 3 gets its own known password, distinct from the other columns, so a write to
        // the wrong column would show.
        t.db().calistir(QStringLiteral("update tb_carisabit set sifre3=:s where cari_kod=:k"),
                        {{QStringLiteral("s"), SifreOzet(QStringLiteral("üçüncü"))}, {QStringLiteral("k"), kBayi}});
        QStringList once;
        for (int i = 1; i <= 5; ++i)
            once << cariSifre(t, i);
        const TProgramUser u = bayi(3);
        TfrmUserPasswordChange d(t.db(), u, false);
        yaz(d, "edtOldPassword", QStringLiteral("üçüncü"));
        yaz(d, "edtNewPassword", QStringLiteral("Üçüncü")); // differs in case only: accepted
        yaz(d, "edtConfirmPassword", QStringLiteral("Üçüncü"));
        // btnOkClick is called directly, without showing the dialog.
        d.btnOkClick();
        QCOMPARE(n.lastText(), SifreMetin::basarili());
        QCOMPARE(n.notices.last().kind, int(mtOlumlu));
        // Success accepts the dialog and raises an mtOlumlu notice.
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Only sifre3 holds the new digest; columns 1, 2, 4 and 5 keep their earlier values.
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(cariSifre(t, i), i == 3 ? SifreOzet(QStringLiteral("Üçüncü")) : once.at(i - 1));
    }

    void terminalOutsideOneToFiveIsRefused()
    {
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        // 0 and 6 lie just outside terminals 1 to 5, and each must be refused with
        // terminalGecersiz.
        for (int terminal : {0, 6}) {
            const TProgramUser u = bayi(terminal);
            TSifreDegistir s(t.db(), u);
            QVERIFY(!s.degistir(QStringLiteral("1234"), QStringLiteral("x"), QStringLiteral("x")));
            QCOMPARE(n.lastText(), SifreMetin::terminalGecersiz());
        }
        // Terminal 1 still holds the digest of 1234, so neither refusal wrote anything.
        QCOMPARE(cariSifre(t, 1), SifreOzet(QStringLiteral("1234")));
    }

    void representativesChangeTheirLoginPassword_data()
    {
        QTest::addColumn<int>("tip");
        QTest::newRow("type 1") << 1;
        QTest::newRow("type 3") << 3; // logged in against tb_plasiyer too
    }
    void representativesChangeTheirLoginPassword()
    {
        QFETCH(int, tip);
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        const TProgramUser u = plasiyer(QStringLiteral("PLS01"), tip);
        TSifreDegistir s(t.db(), u);
        // A wrong old password is refused first. The same object then succeeds with the right one,
        // so a refusal leaves it usable.
        QVERIFY(!s.degistir(QStringLiteral("yanlış"), QStringLiteral("yeni"), QStringLiteral("yeni")));
        QCOMPARE(n.lastText(), SifreMetin::eskiYanlis());
        QVERIFY(s.degistir(QStringLiteral("1234"), QStringLiteral("yeni"), QStringLiteral("yeni")));
        // For both user types the new digest is stored in tb_plasiyer under login code PLS01.
        QCOMPARE(plasiyerSifre(t, QStringLiteral("PLS01")), SifreOzet(QStringLiteral("yeni")));
    }

    void obligedDialogCannotBeLeft()
    {
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        const TProgramUser u = bayi(1);
        // true makes the dialog obliged, so Cancel, Escape and close are each refused.
        TfrmUserPasswordChange d(t.db(), u, true);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        QTest::keyClick(&d, Qt::Key_Escape);
        d.close();
        QVERIFY(d.isVisible());
        // Three ways out, three zorunlu notices, one for each.
        QCOMPARE(n.notices.size(), 3);
        for (const auto& m : std::as_const(n.notices))
            QCOMPARE(m.text, SifreMetin::zorunlu());

        yaz(d, "edtOldPassword", QStringLiteral("1234"));
        yaz(d, "edtNewPassword", QStringLiteral("4321"));
        yaz(d, "edtConfirmPassword", QStringLiteral("4321"));
        d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        // A successful change closes even an obliged dialog and clears Zorunlu.
        QVERIFY(!d.isVisible());
        QVERIFY(!d.Zorunlu());
        QCOMPARE(cariSifre(t, 1), SifreOzet(QStringLiteral("4321")));
    }

    void notObligedDialogCancels()
    {
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        const TProgramUser u = bayi(1);
        TfrmUserPasswordChange d(t.db(), u, false);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        QVERIFY(!d.isVisible());
        // A dialog that is not obliged closes on Cancel without any notice.
        QVERIFY(n.notices.isEmpty());
    }

    void financeConfirmation()
    {
        test::TTestVeritabani t(200);
        test::TScriptedNotices n;
        const TProgramUser u = bayi(1);
        TfrmNetsisSifre d(t.db(), u);
        // The user name box starts filled with the user's KullaniciKodu.
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("edtKullaniciAdi"))->text(), kBayi);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        yaz(d, "edtSifre", QStringLiteral("12345"));
        // 12345 is refused with finansYanlis, and the dialog stays open.
        d.btnTamamClick();
        QVERIFY(d.isVisible());
        QCOMPARE(n.lastText(), SifreMetin::finansYanlis());
        yaz(d, "edtSifre", QStringLiteral("1234"));
        d.btnTamamClick();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));

        // An account the database does not hold is refused without a word.
        TProgramUser yok = bayi(1);
        yok.KullaniciKodu = QStringLiteral("YOK.999");
        n.notices.clear();
        // An account code the database lacks gives fsReddedildi and raises no notice, unlike a
        // wrong password.
        QCOMPARE(TFinansSifreKontrol(t.db(), yok).kontrol(QStringLiteral("1234")), TFinansSifreKontrol::fsReddedildi);
        QVERIFY(n.notices.isEmpty());
    }
};

QTEST_MAIN(TstSifre)
#include "tst_sifre.moc"
