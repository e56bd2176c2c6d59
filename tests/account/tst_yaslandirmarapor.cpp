// The ageing report on paper: the preview's "PDF olarak kaydet" writes an A4 PDF that holds
// the customer block, the rows, the totals and the page footer (read back with pdftotext).
#include "TestSupport.h"
#include "account/HesapRaporlari.h"
#include "account/ui/HesapServisi.h"
#include "account/ui/frmRaporOnizleme.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace kv;

namespace {

// A customer whose movements are the worked example: debits 100, 200, 300, a credit of 250.
void ornekCari(TSirketBaglanti& db, const QString& kod, bool alacakli)
{
    // The customer row feeds the header block checked in the PDF: name, "Selçuklu / Konya" and the
    // phone.
    db.calistir(QStringLiteral("insert into tb_carisabit (cari_kod, cari_isim, ADRES1, IL, ILCE, TEL1) values "
                               "(:k, 'TEST OTO YEDEK PARÇA', 'Sanayi Sitesi 4', 'Konya', 'Selçuklu', '0332 000 00 00')"),
                {{QStringLiteral("k"), kod}});
    // Movements are dated from today, so with alacakli false the walk yields the worked example's
    // rows: F000002 cut to 50 and F000003 at 300.
    const QDate bugun = QDate::currentDate();
    const QString ins = QStringLiteral(
        "insert into TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, BORC, ALACAK) "
        "values (:k, :t, :v, :no, :ac, :tur, :b, :a)");
    auto yaz = [&](int tarihGun, int vadeGun, const char* no, double b, double a) {
        db.calistir(ins, {{QStringLiteral("k"), kod},
                          {QStringLiteral("t"), bugun.addDays(-tarihGun).toString(Qt::ISODate) + QStringLiteral(" 10:00:00")},
                          {QStringLiteral("v"), bugun.addDays(-vadeGun).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")},
                          {QStringLiteral("no"), QString::fromLatin1(no)},
                          {QStringLiteral("ac"), b > 0 ? QStringLiteral("SATIŞ FATURASI") : QStringLiteral("TAHSİLAT")},
                          {QStringLiteral("tur"), b > 0 ? QStringLiteral("B") : QStringLiteral("A")},
                          {QStringLiteral("b"), b},
                          {QStringLiteral("a"), a}});
    };
    yaz(130, 70, "F000001", 100, 0);
    yaz(100, 40, "F000002", 200, 0);
    // With alacakli the credit is 700, leaving a balance of 600 - 700 = -100, so there is no debt
    // to age.
    yaz(80, 80, "T000001", 0, alacakli ? 700 : 250);
    yaz(70, 10, "F000003", 300, 0);
}

// Returns the first visible preview among the top-level windows, or null when none is shown.
TfrmRaporOnizleme* acikOnizleme()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TfrmRaporOnizleme*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

class TstYaslandirmaRapor : public QObject
{
    Q_OBJECT
private slots:
    // yaslandirmaRaporuGoster returns only after the preview closes, so the work inside the
    // preview is queued on a zero timer that runs in the preview's own event loop.
    void pdfOlarakKaydet()
    {
        test::TScriptedNotices notices;
        test::TTestVeritabani t(200);
        ornekCari(t.db(), QStringLiteral("999.BORCLU"), false);
        THesapServisi servis(t.db(), [] { return nullptr; });
        QTemporaryDir dir;
        const QString dosya = dir.filePath(QStringLiteral("yaslandirma"));

        bool ikinciKez = true;
        bool acildi = false;
        QTimer::singleShot(0, this, [&] {
            TfrmRaporOnizleme* d = acikOnizleme();
            if (!d)
                return;
            acildi = true;
            // A second build while this one is open is refused.
            ikinciKez = servis.yaslandirmaGoster(QStringLiteral("999.BORCLU"), 350);
            // Replaces the save dialog; the name has no extension, and the file is read back as
            // dosya + ".pdf".
            d->dosyaSor = [&](QWidget*, const QString&) { return dosya; };
            d->findChild<QPushButton*>(QStringLiteral("btnPdfKaydet"))->click();
            // Closing the preview lets yaslandirmaRaporuGoster return.
            d->findChild<QPushButton*>(QStringLiteral("btnKapat"))->click();
        });
        servis.yaslandirmaRaporuGoster(QStringLiteral("999.BORCLU"));
        QVERIFY(acildi);
        QVERIFY(!ikinciKez);
        // The service is no longer busy once the preview has closed.
        QVERIFY(!servis.calisiyorMu());

        const QString metin = test::pdfMetni(dosya + QStringLiteral(".pdf"));
        QVERIFY2(!metin.isEmpty(), "pdftotext read nothing");
        // Amounts use the decimal comma; 50,00 is F000002's aged part and 350,00 the total.
        for (const char* parca : {"999.BORCLU", "TEST OTO YEDEK PARÇA", "Selçuklu / Konya", "0332 000 00 00", "Fiş No",
                                  "Vade Tarihi", "F000002", "F000003", "50,00", "300,00", "350,00",
                                  "Sayfa 1 / 1"})
            QVERIFY2(metin.contains(QString::fromUtf8(parca)), parca);
        // F000001 is never reached by the walk and T000001 is a credit, so neither is printed.
        QVERIFY(!metin.contains(QStringLiteral("F000001")));
        QVERIFY(!metin.contains(QStringLiteral("T000001")));
        // The worked example's average: 5000 / 350 rounds to 14.
        const QRegularExpression gecikme(QStringLiteral("Toplam Gecikme Günü\\s+:\\s+14\\b"));
        QVERIFY2(gecikme.match(metin).hasMatch(), qPrintable(metin));
        // Exactly one notice, of the positive kind.
        QCOMPARE(notices.notices.size(), 1);
        QCOMPARE(notices.notices.last().kind, int(mtOlumlu));
    }

    void borcYoksaRaporYok()
    {
        test::TScriptedNotices notices;
        test::TTestVeritabani t(200);
        ornekCari(t.db(), QStringLiteral("999.ALACAKLI"), true);
        THesapServisi servis(t.db(), [] { return nullptr; });
        bool acildi = false;
        QTimer::singleShot(0, this, [&] {
            if (TfrmRaporOnizleme* d = acikOnizleme()) {
                acildi = true;
                d->reject();
            }
        });
        servis.yaslandirmaRaporuGoster(QStringLiteral("999.ALACAKLI"));
        // No preview loop runs here, so the zero timer gets its turn now; acildi must stay false.
        QCoreApplication::processEvents();
        QVERIFY(!acildi);
        QCOMPARE(notices.lastText(), QStringLiteral("Borcunuz bulunmamaktadır.."));
    }

    // A long list runs over pages; every page carries its number and the count.
    void sayfaAltligi()
    {
        // Built in memory, with no database, so that 120 rows fill more than one page.
        TYaslandirma y;
        y.baslik.cariKod = QStringLiteral("999.UZUN");
        for (int i = 0; i < 120; ++i) {
            TYaslandirmaSatiri s;
            s.fisno = QStringLiteral("F%1").arg(i, 6, 10, QLatin1Char('0'));
            s.tutar = 1000;
            s.key = i + 1;
            y.satirlar.append(s);
        }
        QTemporaryDir dir;
        const QString dosya = dir.filePath(QStringLiteral("uzun.pdf"));
        QVERIFY(raporuPdfYaz(yaslandirmaRaporuHtml(y), dosya));
        const QString metin = test::pdfMetni(dosya);
        QVERIFY(metin.contains(QStringLiteral("Sayfa 1 / ")));
        // The backreference requires the page number to equal the count, which happens only on the
        // last page; that page must be 2 or later.
        const QRegularExpression son(QStringLiteral("Sayfa (\\d+) / \\1"));
        const auto m = son.match(metin);
        QVERIFY2(m.hasMatch() && m.captured(1).toInt() >= 2, qPrintable(metin.right(300)));
        // The last row is printed too.
        QVERIFY(metin.contains(QStringLiteral("F000119")));
    }
};

QTEST_MAIN(TstYaslandirmaRapor)
#include "tst_yaslandirmarapor.moc"
