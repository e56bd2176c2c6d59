// The finance page through the full main window after a real login: the late payer confirms
// its finance password, reads its movements and balance, ages its debt into a PDF, lists its
// pending documents and opens the invoice behind a movement; the dealer in credit is told it
// owes nothing; a customer switch leaves no figure behind.
#include "PencereYardimi.h"
#include "TestSupport.h"
#include "TestTerminali.h"
#include "account/HesapToplam.h"
#include "account/ui/FinansSayfasi.h"
#include "account/ui/frmRaporOnizleme.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/TurkceSayi.h"
#include "db/DataListeModul.h"
#include "shell/frmListeMain.h"
#include "widgets/ListeSayfasi.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace kv;
using namespace kv::test;

namespace {

const QString kGecikmeli = QStringLiteral("120.01.006");
const QString kAlacakli = QStringLiteral("120.01.005");

// A dealer's workstation. These dealers get no login announcement: the login answers the login
// dialog and nothing else.
struct TTerminal : TTestTerminali
{
    explicit TTerminal(const QString& dbDosyasi) : TTestTerminali(dbDosyasi, false, QStringLiteral("finans")) {}

    void girisYap(const QString& kod)
    {
        girisEkraniniCevapla(kod);
        w->FormShow();
    }
    // "Finans" with the finance password.
    void finansAc()
    {
        modalda("TfrmNetsisSifre", [](QWidget* d) {
            bul<QLineEdit>(d, "edtSifre")->setText(QStringLiteral("1234"));
            bul<QPushButton>(d, "btnTamam")->click();
        });
        bul<QToolButton>(w.get(), "btnFinans")->click();
    }
    QString etiket(const char* ad) const { return bul<QLabel>(w.get(), ad)->text(); }
    void tikla(const char* ad) { bul<QPushButton>(w.get(), ad)->click(); }
};

} // namespace

class TstFinansSayfasi : public QObject
{
    Q_OBJECT
private slots:
    void gecikmeliBayininHesabi()
    {
        test::TTestVeritabani t(300);
        const TCariToplam beklenen = cariToplamOku(t.db(), kGecikmeli);
        QVERIFY(beklenen.borcluMu);
        TTerminal bayi(t.dosya());
        bayi.girisYap(kGecikmeli);
        QCOMPARE(bayi.oturum->user().CariKodu, kGecikmeli);
        bayi.finansAc();
        QVERIFY(bayi.w->findChild<QWidget*>(QStringLiteral("FinansSayfasi"))->isVisible());
        QCOMPARE(bul<QTabWidget>(bayi.w.get(), "pcFinans")->currentIndex(), 0);

        // Nothing loads until asked.
        TListeSayfasi* hareket = bayi.liste("grdCariHareket");
        QCOMPARE(hareket->model()->rowCount(), 0);
        bayi.tikla("btnCariHesapGetir");
        QVERIFY(hareket->model()->rowCount() > 20);
        QCOMPARE(hareket->cariSatir(), hareket->model()->rowCount() - 1);
        QCOMPARE(bayi.etiket("lblBorcToplami"), sayiMetni(beklenen.borc, 2));
        QCOMPARE(bayi.etiket("lblAlacakToplami"), sayiMetni(beklenen.alacak, 2));
        QCOMPARE(bayi.etiket("lblBakiye"), sayiMetni(beklenen.bakiye, 2));
        QCOMPARE(bayi.etiket("lblBakiyeBaslik"), QStringLiteral("Borç Bakiye"));

        // The ageing report, saved as PDF from its preview; the buttons wait meanwhile.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("yas.pdf"));
        bool kilitli = false;
        modalda("frmRaporOnizleme", [&](QWidget* d) {
            kilitli = !bul<QPushButton>(bayi.w.get(), "btnYaslandirma")->isEnabled();
            auto* o = qobject_cast<TfrmRaporOnizleme*>(d);
            o->dosyaSor = [&](QWidget*, const QString&) { return pdf; };
            bul<QPushButton>(d, "btnPdfKaydet")->click();
            bul<QPushButton>(d, "btnKapat")->click();
        });
        bayi.tikla("btnYaslandirma");
        QVERIFY(kilitli);
        QVERIFY(bul<QPushButton>(bayi.w.get(), "btnYaslandirma")->isEnabled());
        const QString metin = test::pdfMetni(pdf);
        QVERIFY2(metin.contains(kGecikmeli) && metin.contains(QStringLiteral("Toplam Gecikme Günü")), qPrintable(metin));
        QVERIFY(metin.contains(sayiMetni(beklenen.bakiye, 2)));

        // Last year's statement in its preview.
        const QString onceki = dir.filePath(QStringLiteral("onceki.pdf"));
        modalda("frmRaporOnizleme", [&](QWidget* d) {
            qobject_cast<TfrmRaporOnizleme*>(d)->pdfKaydet(onceki);
            bul<QPushButton>(d, "btnKapat")->click();
        });
        bayi.tikla("btnOncekiSene");
        const QString oncekiMetin = test::pdfMetni(onceki);
        QVERIFY(oncekiMetin.contains(QStringLiteral("Bakiye")));
        QVERIFY(oncekiMetin.contains(QStringLiteral(".%1 ").arg(QDate::currentDate().year() - 1)));
        // Every line is dated last year (its due date may fall in this one).
        const QRegularExpression satirTarihi(QStringLiteral("^\\s*\\d\\d\\.\\d\\d\\.(\\d{4})"),
                                             QRegularExpression::MultilineOption);
        int satir = 0;
        for (auto it = satirTarihi.globalMatch(oncekiMetin); it.hasNext(); ++satir)
            QCOMPARE(it.next().captured(1).toInt(), QDate::currentDate().year() - 1);
        QVERIFY(satir > 0);

        // A double click on an invoice movement opens its invoice; a payment opens nothing.
        int fatura = -1;
        for (int r = hareket->model()->rowCount() - 1; r >= 0 && fatura < 0; --r)
            if (hareket->model()->metin(r, QStringLiteral("HAREKET_TURU")) == QLatin1String("B"))
                fatura = r;
        QVERIFY(fatura >= 0);
        const QString belge = hareket->model()->metin(fatura, QStringLiteral("BELGE_NO"));
        QString numara;
        int satirSayisi = 0;
        modalda("frmFaturaDetay", [&](QWidget* d) {
            numara = bul<QLineEdit>(d, "edtNumara")->text();
            satirSayisi = qobject_cast<TListeSayfasi*>(bul<QTableView>(d, "grdFaturaDetay")->parentWidget())
                              ->model()->rowCount();
            bul<QPushButton>(d, "btnTamam")->click();
        });
        emit hareket->satirSecildi(fatura);
        QCOMPARE(numara, belge);
        QVERIFY(satirSayisi >= 1);

        // Pending documents of this customer only.
        bul<QTabWidget>(bayi.w.get(), "pcFinans")->setCurrentIndex(1);
        bayi.tikla("btnEvrakGetir");
        TListeSayfasi* evrak = bayi.liste("grdEvrak");
        QVERIFY(evrak->model()->rowCount() >= 1);

        // Card receipts: the list shows the amount with commission, the A5 receipt the amount
        // credited and the card number masked.
        bul<QTabWidget>(bayi.w.get(), "pcFinans")->setCurrentIndex(2);
        TListeSayfasi* makbuz = bayi.liste("grdPosMakbuz");
        QCOMPARE(makbuz->model()->rowCount(), 2);
        int tam = -1;
        for (int r = 0; r < makbuz->model()->rowCount(); ++r)
            if (makbuz->model()->metin(r, QStringLiteral("KARTNO")) == QLatin1String("4543601234567890"))
                tam = r;
        QVERIFY(tam >= 0);
        const QString makbuzPdf = dir.filePath(QStringLiteral("makbuz.pdf"));
        modalda("frmRaporOnizleme", [&](QWidget* d) {
            qobject_cast<TfrmRaporOnizleme*>(d)->pdfKaydet(makbuzPdf);
            bul<QPushButton>(d, "btnKapat")->click();
        });
        emit makbuz->satirSecildi(tam);
        const QString makbuzMetni = test::pdfMetni(makbuzPdf);
        QVERIFY2(makbuzMetni.contains(QStringLiteral("454360******7890")), qPrintable(makbuzMetni));
        QVERIFY(!makbuzMetni.contains(QStringLiteral("4543601234567890")));
        QVERIFY(makbuzMetni.contains(QStringLiteral("12.500,00 TL")));
        QVERIFY(!makbuzMetni.contains(QStringLiteral("12.875,00")));
        QProcess bilgi;
        bilgi.start(QStringLiteral("pdfinfo"), {makbuzPdf});
        QVERIFY(bilgi.waitForFinished(30000));
        const QString sayfa = QString::fromUtf8(bilgi.readAllStandardOutput());
        QVERIFY2(sayfa.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(sayfa));
        // A5 landscape: 595 x 420 points.
        QVERIFY2(sayfa.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 4(19|20)(\\.\\d+)?"))),
                 qPrintable(sayfa));

        bul<QTabWidget>(bayi.w.get(), "pcFinans")->setCurrentIndex(3);
        QCOMPARE(bayi.liste("grdBankaHesap")->model()->rowCount(), 3);

        // Another customer: the figures of this one go.
        emit bayi.oturum->musteriDegisti();
        QCOMPARE(hareket->model()->rowCount(), 0);
        QCOMPARE(evrak->model()->rowCount(), 0);
        QCOMPARE(bayi.etiket("lblBakiye"), sayiMetni(0, 2));
    }

    void alacakliBayiyeBorcYok()
    {
        test::TTestVeritabani t(300);
        test::TScriptedNotices notices;
        TTerminal bayi(t.dosya());
        bayi.girisYap(kAlacakli);
        bayi.finansAc();
        bool acildi = false;
        modalda("frmRaporOnizleme", [&](QWidget* d) {
            acildi = true;
            static_cast<QDialog*>(d)->reject();
        });
        bayi.tikla("btnYaslandirma");
        QCOMPARE(bayi.etiket("lblBakiyeBaslik"), QStringLiteral("Alacak Bakiye"));
        QCOMPARE(bayi.etiket("lblBakiye"), sayiMetni(2500, 2));
        QCOMPARE(notices.lastText(), QStringLiteral("Borcunuz bulunmamaktadır.."));
        QTest::qWait(60);
        QVERIFY(!acildi);
    }

    // The demo's switches are letters as on the server: its "E" in VADE_UYARI warns the late
    // payer of the overdue debt when the program starts, its "E" in SANALPOS_ISACTIVE offers
    // "Sanal Pos"; "H" turns both off.
    void demoHarfAnahtarlari_data()
    {
        QTest::addColumn<QString>("harf"); // empty: as the demo has them
        QTest::newRow("demo E") << QString();
        QTest::newRow("H") << QStringLiteral("H");
    }
    void demoHarfAnahtarlari()
    {
        QFETCH(QString, harf);
        test::TScriptedNotices notices;
        test::TTestVeritabani t(300);
        if (harf.isEmpty())
            QCOMPARE(t.db().sorgu(QStringLiteral("select VADE_UYARI||SANALPOS_ISACTIVE as h from tb_ayarlar"))
                         .text(QStringLiteral("h")),
                     QStringLiteral("EE"));
        else
            t.db().calistir(QStringLiteral("update tb_ayarlar set VADE_UYARI = :h, SANALPOS_ISACTIVE = :h"),
                            {{QStringLiteral("h"), harf}});
        const bool acik = harf.isEmpty();
        TTerminal bayi(t.dosya());
        bayi.girisYap(kGecikmeli);
        QCoreApplication::processEvents();
        QStringList uyarilar;
        for (const auto& n : std::as_const(notices.notices))
            if (n.text.startsWith(QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ")))
                uyarilar << n.text;
        QCOMPARE(uyarilar.size(), acik ? 1 : 0);
        QCOMPARE(bul<QToolButton>(bayi.w.get(), "btnSanalPos")->isVisible(), acik);
    }

    // After a real login the warning names the debt the ageing report shows late: the payment
    // closed the older invoice, not yet due, and left the newer one 40 days overdue.
    void giristeVadesiGecmisBorc()
    {
        test::TTestVeritabani t(300);
        test::TScriptedNotices notices;
        TSirketBaglanti& db = t.db();
        db.calistir(QStringLiteral("delete from TBLCAHAR where CARI_KOD = :c"), {{QStringLiteral("c"), kAlacakli}});
        const QDate bugun = QDate::currentDate();
        auto yaz = [&](int tarihGun, int vadeGun, const char* no, double borc, double alacak) {
            db.calistir(QStringLiteral("insert into TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, "
                                       "HAREKET_TURU, BORC, ALACAK) values (:c, :t, :v, :no, '', :tur, :b, :a)"),
                        {{QStringLiteral("c"), kAlacakli},
                         {QStringLiteral("t"), bugun.addDays(-tarihGun).toString(Qt::ISODate) + QStringLiteral(" 10:00:00")},
                         {QStringLiteral("v"), bugun.addDays(-vadeGun).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")},
                         {QStringLiteral("no"), QString::fromLatin1(no)},
                         {QStringLiteral("tur"), borc > 0 ? QStringLiteral("B") : QStringLiteral("D")},
                         {QStringLiteral("b"), borc},
                         {QStringLiteral("a"), alacak}});
        };
        yaz(70, -20, "F1", 5000, 0);
        yaz(60, 40, "F2", 3000, 0);
        yaz(10, 10, "T1", 0, 5000);
        const QString mesaj = db.sorgu(QStringLiteral("select VADE_MESAJ from tb_ayarlar")).text(QStringLiteral("VADE_MESAJ"));

        TTerminal bayi(t.dosya());
        bayi.girisYap(kAlacakli);
        QCoreApplication::processEvents();
        QStringList uyarilar;
        for (const auto& n : std::as_const(notices.notices))
            if (n.text.startsWith(QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ")))
                uyarilar << n.text;
        QCOMPARE(uyarilar, QStringList{QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 3.000,00 TL Dir. ") + mesaj});
    }

    // "Sanal Pos" asks a dealer for the finance password like "Finans" does.
    void sanalPosFinansOnayiIster()
    {
        test::TTestVeritabani t(300);
        TTerminal bayi(t.dosya());
        bayi.girisYap(kGecikmeli);
        bayi.oturum->properties().SanalPos = true;
        bayi.w->kullaniciTipiKur();
        QCoreApplication::processEvents();
        bool soruldu = false;
        modalda("TfrmNetsisSifre", [&](QWidget* d) {
            soruldu = true;
            static_cast<QDialog*>(d)->reject();
        });
        bul<QToolButton>(bayi.w.get(), "btnSanalPos")->click();
        QVERIFY(soruldu);
        QVERIFY(bayi.w->aktifSayfa() != QLatin1String("tabSanalPos"));
    }
};

QTEST_MAIN(TstFinansSayfasi)
#include "tst_finanssayfasi.moc"
