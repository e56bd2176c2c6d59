/*
 * Checks the HTML error report built from an error record, and the error window that shows it.
 * ornekKayit supplies one fully filled record. The report tests read HataRaporuSatirlari at fixed
 * indexes and check that HataRaporu is those lines joined with CRLF, with every value
 * HTML-escaped. The code-page tests fix how Latin5Kodla and Cp1254Kodla treat characters inside
 * and outside their pages. The TfrmHata tests inject the sender and the file chooser through
 * setMailGonderici and setDosyaSecici, so send and save run without a network or a dialog, then
 * check visibility and result after each button.
 */
#include "TestSupport.h"

#include "core/HataRaporu.h"
#include "messages/ui/frmHata.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kv;

namespace {
// Builds the shared sample record with every field non-empty, so each slot of the report shows its
// own value; tests that need an edge case copy it and change one field.
THataKaydi ornekKayit()
{
    THataKaydi k;
    k.zaman = QDateTime(QDate(2026, 12, 12), QTime(14, 5, 9));
    k.baslik = QStringLiteral("Kervan Sipariş");
    k.sinif = QStringLiteral("EOleException");
    k.gonderen = QStringLiteral("TfrmListeMain");
    k.versiyon = QStringLiteral("1.0.0.0");
    k.mesaj = QStringLiteral("Invalid column name 'x'.");
    k.aktifPencere = QStringLiteral("frmListeMain");
    k.sirket = QStringLiteral("Tavlunar");
    k.cariKodu = QStringLiteral("120.01.001");
    k.cariIsim = QStringLiteral("Yıldız Oto");
    return k;
}
} // namespace

class TstHataRapor : public QObject
{
    Q_OBJECT
private slots:
    void reportHasItsLinesWithValuesInPlace()
    {
        const QStringList r = HataRaporuSatirlari(ornekKayit());
        // The report has a fixed shape of 39 lines with values at known indexes: company 10,
        // customer 14, version 18, time 21, title 24, class 27, sender 30, message 33. Adding or
        // removing a template line shifts every index checked here.
        QCOMPARE(r.size(), 39);
        QCOMPARE(r.first(), QStringLiteral("<html>"));
        QCOMPARE(r.at(10), QStringLiteral("<TD Style=\"Color: Navy;\"><b>Tavlunar Müşteri Kervan<b>"));
        QCOMPARE(r.at(14), QStringLiteral("<TD Style=\"Color: Navy;\"><b>120.01.001 - Yıldız Oto<b>"));
        QCOMPARE(r.at(18), QStringLiteral("<TD Style=\"Color: Navy;\"><b>1.0.0.0<b>"));
        // The time is written as dd.MM.yyyy HH:mm:ss with zero padding, and the cell's bold tag is
        // left open.
        QCOMPARE(r.at(21), QStringLiteral("<TD Style=\"Color: Navy;\"><B>12.12.2026 14:05:09"));
        QCOMPARE(r.at(24), QStringLiteral("Kervan Sipariş"));
        QCOMPARE(r.at(27), QStringLiteral("EOleException"));
        QCOMPARE(r.at(30), QStringLiteral("TfrmListeMain"));
        // The message line gets a fixed warning prefix, each part separated by CRLF, before the
        // record's message text.
        QCOMPARE(r.at(33), QStringLiteral("DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\nInvalid column name 'x'."));
        QCOMPARE(r.at(35), QStringLiteral("<BR><HR Style=\"Color: navy;\"> "));
        QCOMPARE(r.last(), QStringLiteral("</html>"));
        // HataRaporu must be exactly the line list joined with CRLF; the save test below writes
        // this string to disk.
        QCOMPARE(HataRaporu(ornekKayit()), r.join(QStringLiteral("\r\n")));
    }

    // With both customer code and name empty, the customer cell keeps its " - " separator rather
    // than dropping it.
    void reportWithoutCustomerHasOnlyTheDash()
    {
        THataKaydi k = ornekKayit();
        k.cariKodu.clear();
        k.cariIsim.clear();
        QCOMPARE(HataRaporuSatirlari(k).at(14), QStringLiteral("<TD Style=\"Color: Navy;\"><b> - <b>"));
    }

    // Values are escaped for <, >, & and double quotes. A script tag in the message may appear
    // only as entities, and a title of "<b>" becomes "&lt;b&gt;" on its own line.
    void reportEscapesValues()
    {
        THataKaydi k = ornekKayit();
        k.mesaj = QStringLiteral("<script>alert(1)</script> & \"x\"");
        k.baslik = QStringLiteral("<b>");
        k.cariIsim = QStringLiteral("A&B <Oto>");
        const QString r = HataRaporu(k);
        QVERIFY(!r.contains(QLatin1String("<script>")));
        QVERIFY(r.contains(QLatin1String("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;x&quot;")));
        QCOMPARE(HataRaporuSatirlari(k).at(24), QStringLiteral("&lt;b&gt;"));
        QVERIFY(r.contains(QLatin1String("A&amp;B &lt;Oto&gt;")));
    }

    // Each row gives a text and its expected bytes in three modes: default Latin5Kodla, default
    // Cp1254Kodla, and Latin5Kodla with TKodlanamayan::SoruIsareti.
    void turkishCodePages_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QByteArray>("latin5");
        QTest::addColumn<QByteArray>("cp1254");
        QTest::addColumn<QByteArray>("latin5Baslik");
        QTest::newRow("ascii") << QStringLiteral("Hata <b>") << QByteArray("Hata <b>") << QByteArray("Hata <b>")
                               << QByteArray("Hata <b>");
        QTest::newRow("turkish") << QStringLiteral("ğĞıİşŞçÇöÖüÜ") << QByteArray("\xF0\xD0\xFD\xDD\xFE\xDE\xE7\xC7\xF6\xD6\xFC\xDC")
                                 << QByteArray("\xF0\xD0\xFD\xDD\xFE\xDE\xE7\xC7\xF6\xD6\xFC\xDC")
                                 << QByteArray("\xF0\xD0\xFD\xDD\xFE\xDE\xE7\xC7\xF6\xD6\xFC\xDC");
        // Letters that Latin-5 gave up for the Turkish ones must not pass as them.
        QTest::newRow("replaced latin-1") << QStringLiteral("ðý") << QByteArray("&#240;&#253;")
                                          << QByteArray("&#240;&#253;") << QByteArray("??");
        // Characters found in code page 1254 but not in Latin-5 stay single bytes under
        // Cp1254Kodla. Latin5Kodla writes them as decimal character references, and the
        // question-mark mode writes one '?' each.
        QTest::newRow("windows extras") << QStringLiteral("€ “a”") << QByteArray("&#8364; &#8220;a&#8221;")
                                        << QByteArray("\x80 \x93" "a\x94") << QByteArray("? ?a?");
        // Characters outside both pages become references by code point in both default modes. The
        // emoji above the BMP becomes one reference, not two surrogates, and in the question-mark
        // mode counts as one '?'.
        QTest::newRow("outside the page") << QStringLiteral("Ж😀") << QByteArray("&#1046;&#128512;")
                                          << QByteArray("&#1046;&#128512;") << QByteArray("??");
    }

    void turkishCodePages()
    {
        QFETCH(QString, metin);
        QFETCH(QByteArray, latin5);
        QFETCH(QByteArray, cp1254);
        QFETCH(QByteArray, latin5Baslik);
        QCOMPARE(Latin5Kodla(metin), latin5);
        QCOMPARE(Cp1254Kodla(metin), cp1254);
        QCOMPARE(Latin5Kodla(metin, TKodlanamayan::SoruIsareti), latin5Baslik);
    }

    // The window is titled "Hata" and stays on top. Its line edits are found by object name, so
    // renaming a widget breaks these lookups; each must show its record field read-only.
    void windowShowsTheErrorReadOnly()
    {
        TfrmHata frm(ornekKayit());
        QCOMPARE(frm.windowTitle(), QStringLiteral("Hata"));
        QVERIFY(frm.windowFlags() & Qt::WindowStaysOnTopHint);
        const QList<QPair<const char*, QString>> alanlar{{"edtZAMAN", QStringLiteral("12.12.2026 14:05:09")},
                                                         {"edtBASLIK", QStringLiteral("Kervan Sipariş")},
                                                         {"edtSINIF", QStringLiteral("EOleException")},
                                                         {"edtGONDEREN", QStringLiteral("TfrmListeMain")},
                                                         {"edtVersiyon", QStringLiteral("1.0.0.0")}};
        for (const auto& [ad, deger] : alanlar) {
            auto* e = frm.findChild<QLineEdit*>(QLatin1String(ad));
            QVERIFY2(e, ad);
            QCOMPARE(e->text(), deger);
            QVERIFY(e->isReadOnly());
        }
        auto* mem = frm.findChild<QPlainTextEdit*>(QStringLiteral("memHATA"));
        QVERIFY(mem && mem->isReadOnly());
        QCOMPARE(mem->toPlainText(),
                 QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nInvalid column name 'x'."));
        for (const auto& [ad, baslik] : QList<QPair<const char*, QString>>{{"btnPOSTA", QStringLiteral("Hata Gönder")},
                                                                          {"btnKAYDET", QStringLiteral("Kaydet")},
                                                                          {"btnDEVAM", QStringLiteral("Devam")},
                                                                          {"btnExit", QStringLiteral("Çıkış")}}) {
            auto* b = frm.findChild<QPushButton*>(QLatin1String(ad));
            QVERIFY2(b, ad);
            QCOMPARE(b->text(), baslik);
        }
    }

    // Both Devam and Çıkış hide the window; a caller can tell them apart only through sonuc().
    void closingButtons()
    {
        TfrmHata devam(ornekKayit());
        devam.show();
        QTest::mouseClick(devam.findChild<QPushButton*>(QStringLiteral("btnDEVAM")), Qt::LeftButton);
        QVERIFY(!devam.isVisible());
        QCOMPARE(devam.sonuc(), THataPencereSonucu::Devam);

        TfrmHata cikis(ornekKayit());
        cikis.show();
        QTest::mouseClick(cikis.findChild<QPushButton*>(QStringLiteral("btnExit")), Qt::LeftButton);
        QVERIFY(!cikis.isVisible());
        QCOMPARE(cikis.sonuc(), THataPencereSonucu::Cikis);
    }

    // Each row pairs the sender's return value with the expected notice text, its kind (0 on
    // success, 1 on failure) and whether the window stays visible. A failed send leaves the window
    // open for another try.
    void sendReportsTheOutcome_data()
    {
        QTest::addColumn<bool>("gitti");
        QTest::addColumn<QString>("bildirim");
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("acikKalir");
        QTest::newRow("sent") << true << QStringLiteral("Hata başarıyla gönderildi") << 0 << false;
        QTest::newRow("failed") << false << QStringLiteral("Hata gönderilemedi") << 1 << true;
    }

    void sendReportsTheOutcome()
    {
        QFETCH(bool, gitti);
        QFETCH(QString, bildirim);
        QFETCH(int, tur);
        QFETCH(bool, acikKalir);
        test::TScriptedNotices notices;
        TfrmHata frm(ornekKayit());
        QStringList giden;
        // The injected sender records what it receives instead of sending. This shows that the
        // window passes the report as its line list, not as the joined string.
        frm.setMailGonderici([&](const QStringList& rapor) {
            giden = rapor;
            return gitti;
        });
        frm.show();
        QTest::mouseClick(frm.findChild<QPushButton*>(QStringLiteral("btnPOSTA")), Qt::LeftButton);
        QCOMPARE(giden, HataRaporuSatirlari(ornekKayit()));
        // Exactly one notice is raised per press, whatever the outcome.
        QCOMPARE(notices.notices.size(), 1);
        QCOMPARE(notices.lastText(), bildirim);
        QCOMPARE(notices.notices.last().kind, tur);
        QCOMPARE(frm.isVisible(), acikKalir);
    }

    // A chosen name with no extension, or with only a trailing dot, gets ".html" appended; a name
    // that already has an extension is written as chosen.
    void saveAddsHtmlExtension_data()
    {
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<QString>("yazilan");
        QTest::newRow("no extension") << QStringLiteral("rapor") << QStringLiteral("rapor.html");
        QTest::newRow("trailing dot") << QStringLiteral("rapor.") << QStringLiteral("rapor.html");
        QTest::newRow("own extension") << QStringLiteral("rapor.htm") << QStringLiteral("rapor.htm");
    }

    void saveAddsHtmlExtension()
    {
        QFETCH(QString, secilen);
        QFETCH(QString, yazilan);
        QTemporaryDir d;
        TfrmHata frm(ornekKayit());
        QString onerilen;
        // The chooser receives the suggested name, expected to be "Hata", and returns a path in
        // the temporary folder instead of opening a dialog.
        frm.setDosyaSecici([&](const QString& ad) {
            onerilen = ad;
            return d.filePath(secilen);
        });
        frm.show();
        QTest::mouseClick(frm.findChild<QPushButton*>(QStringLiteral("btnKAYDET")), Qt::LeftButton);
        QCOMPARE(onerilen, QStringLiteral("Hata"));
        QFile f(d.filePath(yazilan));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file holds the joined report encoded by Cp1254Kodla, and a successful save hides the
        // window.
        QCOMPARE(f.readAll(), Cp1254Kodla(HataRaporu(ornekKayit())));
        QVERIFY(!frm.isVisible());
    }

    // An empty path from the chooser counts as a cancel: nothing is written and the window stays
    // open.
    void saveCancelledKeepsTheWindow()
    {
        TfrmHata frm(ornekKayit());
        frm.setDosyaSecici([](const QString&) { return QString(); });
        frm.show();
        QTest::mouseClick(frm.findChild<QPushButton*>(QStringLiteral("btnKAYDET")), Qt::LeftButton);
        QVERIFY(frm.isVisible());
    }

    // The "yok" subfolder does not exist, so the write fails. btnKAYDETClick is called directly so
    // the test can catch the TKervanHata it throws.
    void saveFailureIsRaisedAsANewError()
    {
        QTemporaryDir d;
        TfrmHata frm(ornekKayit());
        frm.setDosyaSecici([&](const QString&) { return d.filePath(QStringLiteral("yok/rapor")); });
        QVERIFY_THROWS_EXCEPTION(TKervanHata, frm.btnKAYDETClick());
    }
};

QTEST_MAIN(TstHataRapor)
#include "tst_hatarapor.moc"
