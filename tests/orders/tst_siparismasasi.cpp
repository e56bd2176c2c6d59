// The order follow-up through the full main window after a real login, on one embedded
// database shared by two terminals: a dealer's order waits, the sales-support desk is alerted,
// opens it, deletes a line, approves and closes it with an answer; the dealer finds it approved
// with the answer and orders it again. Also the lock dialog, the offer decision and the
// control sheet printed to PDF.
#include "PencereYardimi.h"
#include "TestSupport.h"
#include "TestTerminali.h"
#include "basket/BasketSql.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/TurkceSayi.h"
#include "db/DataListeModul.h"
#include "db/SirketVeritabani.h"
#include "orders/BakiyeIslemleri.h"
#include "orders/SiparisDetay.h"
#include "orders/ui/SiparisFisi.h"
#include "orders/ui/SiparisOnaySayfasi.h"
#include "shell/frmListeMain.h"
#include "widgets/ListeSayfasi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <cmath>

using namespace kv;
using namespace kv::test;

namespace {

// Customer code of the demo dealer. It is written as cari_kodu on every order and basket line made
// here, used as the dealer terminal's login, and passed as the second login argument of every desk
// terminal.
const QString kBayi = QStringLiteral("120.01.001");

// Takes the place of the desktop alert service on the desk session. It records each alert's text
// and number so the test can check them, and it keeps the click handler so the test can fire the
// click.
struct TKayitliUyari : IMasaustuUyariServisi
{
    QStringList metinler;
    QList<int> sayilar;
    std::function<void()> tik;
    // Each call appends its text and number, so earlier alerts stay readable. Only the latest
    // click handler is kept, because each call replaces the previous one.
    void PopupMessage(const QString& metin, int sayi, std::function<void()> tiklaninca) override
    {
        metinler << metin;
        sayilar << sayi;
        tik = std::move(tiklaninca);
    }
};

// Takes the place of the grid export service and writes nothing. It records, for each export, the
// given name, the headers of the columns it would write and the model's row count, so list indexes
// 0, 1, 2 follow the order of the exports.
struct TKayitliAktarim : IGridAktarimServisi
{
    QStringList adlar;
    QList<QStringList> basliklar;
    QList<int> satirlar;
    // Headers are gathered in model column order, whatever the order of kolonlar. For example,
    // kolonlar {2,0} yields the header of column 0 and then that of column 2.
    void excelAktar(const QAbstractItemModel& m, const QString& ad, const QList<int>& kolonlar) override
    {
        adlar << ad;
        QStringList b;
        // An empty column list means every column of the model is exported.
        for (int c = 0; c < m.columnCount(); ++c)
            if (kolonlar.isEmpty() || kolonlar.contains(c))
                b << m.headerData(c, Qt::Horizontal).toString();
        basliklar << b;
        satirlar << m.rowCount();
    }
};

// Scans the list's model row by row and returns the first row whose siparis_no equals the number.
// It returns -1 when the order is not listed, which the tests use to prove that an order has left
// a list.
int satirBul(TListeSayfasi* l, int siparisNo)
{
    for (int r = 0; r < l->model()->rowCount(); ++r)
        if (l->model()->deger(r, QStringLiteral("siparis_no")).toInt() == siparisNo)
            return r;
    return -1;
}

// A waiting order of the demo dealer with general discounts 10, 5, 0 and three lines:
// 2 x 100 (isk1 20), 1 x 50, 4 x 10 (isk1 10, isk2 5); VAT 20.
int kontrolSiparisi(TSirketBaglanti& db)
{
    // The new order is numbered one past the highest stored order number.
    const int no = db.sorgu(QStringLiteral("select max(siparis_no)+1 as n from tb_siparis")).integer(QStringLiteral("n"));
    // The gross total 290 is 2*100 + 1*50 + 4*10. With onaylanmis 'H' the order counts as waiting.
    // The note and the shipping firm set here are later checked in the detail dialog and in the
    // PDF.
    db.calistir(QStringLiteral("insert into tb_siparis (siparis_no,cari_kodu,kayit_carikodu,genel_isk1o,genel_isk2o,genel_isk3o,"
                               "brut_toplam,onaylanmis,siparis_not,SEVKFIRMA) values (:no,:cari,:cari,10,5,0,290,'H','Acil lazım','ANLAŞMALI KARGO')"),
                {{QStringLiteral("no"), no}, {QStringLiteral("cari"), kBayi}});
    // Picks three stock codes by a fixed rule, ordered by code, so repeated runs on the same data
    // pick the same products. The loop below relies on at least three rows coming back.
    const TSonuc u = db.sorgu(QStringLiteral("select stok_kodu from tb_stoksabit where liste_fiat>0 and br1_payda<=1 "
                                             "and stok_kodu not like 'BRF%' order by stok_kodu limit 3"));
    // Quantity, gross price, isk1 and isk2 for each of the three lines, in the order they are
    // inserted.
    const struct { double miktar, brut, isk1, isk2; } satirlar[] = {{2, 100, 20, 0}, {1, 50, 0, 0}, {4, 10, 10, 5}};
    // Each line gets netfiyat equal to brutfiyat and a VAT rate of 20. The discounts are left to
    // whatever reads isk1 and isk2.
    for (int i = 0; i < 3; ++i)
        db.calistir(QStringLiteral("insert into tb_siparisdetay (siparis_no,cari_kodu,stok_kodu,miktar,brutfiyat,netfiyat,kdv_orani,"
                                   "isk1,isk2) values (:no,:cari,:stok,:m,:b,:b,20,:i1,:i2)"),
                    {{QStringLiteral("no"), no}, {QStringLiteral("cari"), kBayi}, {QStringLiteral("stok"), u.text(i, QStringLiteral("stok_kodu"))},
                     {QStringLiteral("m"), satirlar[i].miktar}, {QStringLiteral("b"), satirlar[i].brut},
                     {QStringLiteral("i1"), satirlar[i].isk1}, {QStringLiteral("i2"), satirlar[i].isk2}});
    // The caller needs the number to find this order in the lists and in later queries.
    return no;
}

// An order of the demo dealer saved by the order save from these basket lines, as a dealer's
// "Sipariş Gönder" saves it.
struct TSepetSatiri
{
    // Stock code written into tb_sepet.stok_kodu.
    QString stokKodu;
    // Quantity written into tb_sepet.miktar.
    double miktar;
    // Line discount written into tb_sepet.cep_isk. A value of 0 means the line carries no such
    // discount.
    double cepIsk;
};
// Fills the dealer's basket with exactly these lines, as terminal 1 with sp_onay 1. It then runs
// BasketSql::siparisKaydet through db.islem with TUMU 1 and returns the SIPARIS_NO of the saved
// order. Each call saves a separate order.
int sepettenSiparis(TSirketBaglanti& db, const QList<TSepetSatiri>& satirlar)
{
    // The basket is emptied first so that lines left from an earlier call are not saved a second
    // time.
    db.calistir(QStringLiteral("delete from tb_sepet where cari_kodu=:c"), {{QStringLiteral("c"), kBayi}});
    for (const TSepetSatiri& s : satirlar)
        db.calistir(QStringLiteral("insert into tb_sepet (cari_kodu,stok_kodu,miktar,terminal_no,cep_isk,kayit_id,sp_onay) "
                                   "values (:c,:s,:m,1,:i,:c,1)"),
                    {{QStringLiteral("c"), kBayi}, {QStringLiteral("s"), s.stokKodu}, {QStringLiteral("m"), s.miktar},
                     {QStringLiteral("i"), s.cepIsk}});
    TSonuc r;
    // The save query runs inside db.islem, and its result is captured into r for the order number
    // below.
    db.islem([&] {
        r = db.sorgu(BasketSql::siparisKaydet(),
                     {{QStringLiteral("CARIKOD"), kBayi}, {QStringLiteral("PLASIYERMI"), QStringLiteral("H")},
                      {QStringLiteral("PLASIYERKODU"), QString()}, {QStringLiteral("TERMINALNO"), 1},
                      {QStringLiteral("TUMU"), 1}, {QStringLiteral("SIPARISNOT"), QString()},
                      {QStringLiteral("SEVKTIPI"), QStringLiteral("N")}, {QStringLiteral("SEVKFIRMA"), QString()},
                      {QStringLiteral("GONDERENID"), kBayi}, {QStringLiteral("NAKLIYE"), 0.0},
                      {QStringLiteral("SUBEKODU"), QString()}, {QStringLiteral("DEPOKODU"), QString()}});
    });
    // SIPARIS_NO is read from the row returned by the save query.
    return r.integer(QStringLiteral("SIPARIS_NO"));
}

// A demo file as the release before the current schema scripts made it: every script but
// the ones named.
QString eskiSemaliDosya(const QTemporaryDir& dir, const QStringList& olmayanlar)
{
    // Copies every schema script except the named ones into a temporary folder and points the
    // database class at it. It then builds a 300-product demo file there, so the file lacks
    // exactly what the skipped scripts would add.
    const QString eskiSema = dir.filePath(QStringLiteral("schema"));
    QDir().mkpath(eskiSema);
    const QString sema = TSirketVeritabani::semaKlasoru();
    const QString gorunum = TSirketVeritabani::gorunumKlasoru();
    // Only *.sql files are copied. The view folder is passed through unchanged.
    for (const QString& f : QDir(sema).entryList({QStringLiteral("*.sql")}, QDir::Files))
        if (!olmayanlar.contains(f))
            QFile::copy(sema + QLatin1Char('/') + f, eskiSema + QLatin1Char('/') + f);
    const QString dosya = dir.filePath(QStringLiteral("eski.db"));
    TSirketVeritabani::setKlasorler(eskiSema, gorunum);
    // The guard restores the real folders on every exit, including when hazirla throws, so later
    // tests and later hazirla calls see the current scripts.
    auto geriAl = qScopeGuard([&] { TSirketVeritabani::setKlasorler(sema, gorunum); });
    TDemoAyar ayar;
    ayar.urunSayisi = 300;
    // Builds the demo file using the reduced script folder.
    TDemoVeri::hazirla(dosya, ayar);
    return dosya;
}

// The desk's list of waiting orders, locked ones included, as sales support opens it.
TListeSayfasi* bekleyenlerKilitlilerle(TTestTerminali& destek)
{
    // Shows the desk page, unchecks chkKilitliler and presses refresh, so the grid is reread with
    // that filter before it is returned. The tests calling this expect locked orders to remain
    // listed in this state.
    destek.w->sayfaGoster(QStringLiteral("tabSatisDestek"));
    bul<QCheckBox>(destek.w.get(), "chkKilitliler")->setChecked(false);
    bul<QPushButton>(destek.w.get(), "btnYenile")->click();
    return destek.liste("grdSiparisOnay");
}

} // namespace

// QtTest class whose private slots are the tests. Each test builds its own test database and its
// own terminals, so no state carries from one test to the next.
class TstSiparisMasasi : public QObject
{
    Q_OBJECT
private slots:
    // Drives one order from waiting, through the desk's alert, edit and approval, to the dealer's
    // repeat order, with both terminals open on the same database file.
    void deskRoadThroughTheMainWindows()
    {
        // Scripted notices answer yes to every question, so the line-delete confirmation goes
        // through. Questions and the last message are recorded for the checks below.
        test::TScriptedNotices n;
        n.defaultAnswer = true;
        test::TTestVeritabani t(300);
        // The order is inserted before the desk terminal opens, so the desk's first read already
        // includes it.
        const int no = kontrolSiparisi(t.db());

        TTestTerminali destek(t.dosya(), true, QStringLiteral("destek"));
        destek.girisYap(QStringLiteral("DESTEK"), kBayi);
        QVERIFY(destek.oturum->girisYapildi());
        // The DESTEK login must yield user type 2, the desk type that the rest of the test
        // assumes.
        QCOMPARE(destek.oturum->user().KullaniciTipi, 2);
        TKayitliUyari uyari;
        // The recorder is installed after login and before the quick tick, so the tick's alert
        // lands in it.
        destek.oturum->servisler().uyari = &uyari;
        // With MuhasebeOnay set, btnMuhasebeOnay is expected to be visible in the detail dialog.
        destek.oturum->ayar().MuhasebeOnay = true;

        // The 40-second tick, here made quick: the desk is on another page, so it is alerted.
        auto* tmr = destek.w->findChild<QTimer*>(QStringLiteral("tmrSiparisOnay"));
        // The timer must already be running after login. An interval of 1 makes the next tick
        // nearly immediate, and QTRY_VERIFY spins the event loop until an alert is recorded.
        QVERIFY(tmr && tmr->isActive());
        tmr->setInterval(1);
        QTRY_VERIFY(!uyari.metinler.isEmpty());
        // The interval goes back to 40 seconds so that no further tick reloads the list during the
        // steps that follow.
        tmr->setInterval(40000);
        TListeSayfasi* onay = destek.liste("grdSiparisOnay");
        const int bekleyen = onay->model()->rowCount();
        // The alert's number must equal the number of waiting rows the tick loaded.
        QCOMPARE(uyari.sayilar.last(), bekleyen);
        QCOMPARE(onay->cariSatir(), bekleyen - 1); // the last row is current
        QVERIFY(!bul<QLabel>(destek.w.get(), "lblSonYenileme")->text().isEmpty());
        // Calling the recorded click handler must bring tabSatisDestek forward.
        uyari.tik(); // the alert clicked: the approval list comes forward
        QCOMPARE(destek.w->aktifSayfa(), QStringLiteral("tabSatisDestek"));

        // Open the order, delete the 1 x 50 line: the totals follow.
        onay->setCariSatir(satirBul(onay, no));
        QVERIFY(onay->cariSatir() >= 0);
        bool acildi = false;
        // modalda registers a handler that runs when the named dialog opens modally. It has to be
        // registered before the click at the Sipariş Aç button that opens the dialog.
        modalda("TFrmSiparisDetay", [&](QWidget* d) {
            acildi = true;
            QCOMPARE(bul<QLineEdit>(d, "edtSiparisNo")->text(), QString::number(no));
            QCOMPARE(bul<QLineEdit>(d, "edtNot")->text(), QStringLiteral("Acil lazım"));
            auto* satirlar = qobject_cast<TListeSayfasi*>(bul<QTableView>(d, "grdSiparisDetay")->parentWidget());
            QCOMPARE(satirlar->model()->rowCount(), 3);
            // Row 1 is the 1 x 50 line, the second line inserted by kontrolSiparisi.
            satirlar->setCariSatir(1);
            bul<QAction>(d, "actSatirSil")->trigger();
            QCOMPARE(satirlar->model()->rowCount(), 2);
            // Worked numbers: F = 0.9*0.95 = 0.855, and the remaining net is 200*0.8 + 40*0.855 =
            // 160 + 34.2 = 194.2. Then I = 240 - 166.041 = 73.959 and K = 33.2082, so the general
            // total is 240 - 73.959 + 33.2082 = 199.2492, shown with 2 decimals.
            const double F = 0.9 * 0.95, net = 200 * 0.8 + 40 * 0.9 * 0.95;
            const double I = 240 - F * net, K = F * net * 0.2;
            // The gross drops from 290 to 240 once the 50 line is gone.
            QCOMPARE(bul<QLineEdit>(d, "numBrutTutar")->text(), sayiMetni(240, 2));
            QCOMPARE(bul<QLineEdit>(d, "numGenelToplam")->text(), sayiMetni(240 - I + K, 2));
            QVERIFY(!bul<QLineEdit>(d, "edtPuan")->text().isEmpty());
            QVERIFY(bul<QPushButton>(d, "btnMuhasebeOnay")->isVisible());
            // The approval shows the customer's ageing report first.
            bool yaslandirma = false;
            // A nested handler for the ageing report preview that the approval opens. The reject
            // is queued so that it runs inside the preview's own modal loop, letting the approval
            // click return.
            modalda("frmRaporOnizleme", [&yaslandirma](QWidget* r) {
                yaslandirma = true;
                QMetaObject::invokeMethod(r, "reject", Qt::QueuedConnection);
            });
            bul<QPushButton>(d, "btnMuhasebeOnay")->click(); // approves and closes
            QVERIFY(yaslandirma);
        });
        // This click opens the detail dialog. The handler above runs inside it, and the test
        // asserts afterwards that it ran.
        bul<QPushButton>(destek.w.get(), "btnSiparisAc")->click();
        QVERIFY(acildi);
        // The delete must have asked this confirmation, which the scripted default answered with
        // yes.
        QVERIFY(n.questions.contains(QStringLiteral("Satır silinecek eminmisiniz...")));

        // Locked by another desk after the list was read: this desk cannot open it.
        onay->setCariSatir(satirBul(onay, no));
        // The order is locked directly in the database after the list was read, so the refusal
        // must come from a check made when the order is opened.
        t.db().calistir(QStringLiteral("update tb_siparis set kilitli='E' where siparis_no=:n"), {{QStringLiteral("n"), no}});
        bul<QPushButton>(destek.w.get(), "btnSiparisAc")->click();
        QCOMPARE(n.lastText(), QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."));
        // The lock is removed and the list refreshed, so the rows are read again before the order
        // is reopened.
        t.db().calistir(QStringLiteral("update tb_siparis set kilitli='H' where siparis_no=:n"), {{QStringLiteral("n"), no}});
        bul<QPushButton>(destek.w.get(), "btnYenile")->click();

        // Again, and close it with the answer.
        onay->setCariSatir(satirBul(onay, no));
        // The handler types the answer and closes the order through btnSiparisKapat.
        modalda("TFrmSiparisDetay", [&](QWidget* d) {
            bul<QPlainTextEdit>(d, "mmCevap")->setPlainText(QStringLiteral("Yarın kargoya verilecek."));
            bul<QPushButton>(d, "btnSiparisKapat")->click();
        });
        // Return on the grid opens the selected order, just as btnSiparisAc does.
        QTest::keyClick(onay->grid(), Qt::Key_Return);
        QCOMPARE(satirBul(onay, no), -1); // left the waiting list
        const TSonuc kayit = t.db().sorgu(QStringLiteral("select muhasebe_onay,onaylayan,aktaran from tb_siparis where siparis_no=:n"),
                                          {{QStringLiteral("n"), no}});
        // Closing with an answer leaves muhasebe_onay 'E', and aktaran records the desk user.
        QCOMPARE(kayit.text(QStringLiteral("muhasebe_onay")), QStringLiteral("E"));
        QCOMPARE(kayit.text(QStringLiteral("aktaran")), QStringLiteral("DESTEK"));

        // The dealer finds it approved with the answer and orders it again.
        TTestTerminali bayi(t.dosya(), false, QStringLiteral("bayi"));
        bayi.girisYap(kBayi);
        QVERIFY(bayi.oturum->girisYapildi());
        bayi.w->sayfaGoster(QStringLiteral("tabSiparis"));
        auto* pc = bul<QTabWidget>(bayi.w.get(), "pcSiparis");
        // Switching to tsOnaylanmis makes the approved orders list the one under test.
        pc->setCurrentWidget(bul(bayi.w.get(), "tsOnaylanmis"));
        TListeSayfasi* onayli = bayi.liste("grdOnaylanmis");
        const int r = satirBul(onayli, no);
        QVERIFY(r >= 0);
        // The desk's answer reaches the dealer in siparis_yanit.
        QCOMPARE(onayli->model()->metin(r, QStringLiteral("siparis_yanit")), QStringLiteral("Yarın kargoya verilecek."));
        onayli->setCariSatir(r);
        // Only the two lines left after the delete are shown.
        QCOMPARE(bayi.liste("grdOnaylanmisDetay")->model()->rowCount(), 2);
        QString ozet;
        // The summary is captured inside the dialog, before btnTamam closes it.
        modalda("frmTekrarSiparis", [&](QWidget* d) {
            ozet = bul<QLabel>(d, "lblTekrarOzet")->text();
            bul<QPushButton>(d, "btnTamam")->click();
        });
        bul<QPushButton>(bayi.w.get(), "btnTekrarSiparisOnaylanmis")->click();
        QCOMPARE(ozet, QStringLiteral("2 ürün sepete eklendi, 0 ürün eklenemedi."));
        // Again at once: nothing is added twice.
        modalda("frmTekrarSiparis", [&](QWidget* d) {
            ozet = bul<QLabel>(d, "lblTekrarOzet")->text();
            bul<QPushButton>(d, "btnTamam")->click();
        });
        bul<QPushButton>(bayi.w.get(), "btnTekrarSiparisOnaylanmis")->click();
        QCOMPARE(ozet, QStringLiteral("0 ürün sepete eklendi, 2 ürün eklenemedi."));
    }

    // Covers locking and unlocking through the dialog, how the desk's tick behaves on failures,
    // and accepting an offer.
    void lockDialogAndOfferDecisionOnTheDesk()
    {
        test::TScriptedNotices n;
        n.defaultAnswer = true;
        test::TTestVeritabani t(300);
        const int no = kontrolSiparisi(t.db());
        TTestTerminali destek(t.dosya(), true, QStringLiteral("destek2"));
        destek.girisYap(QStringLiteral("DESTEK"), kBayi);
        // The list is read with the lock filter unchecked, so the order can still be found after
        // it is locked.
        TListeSayfasi* onay = bekleyenlerKilitlilerle(destek);

        // Lock with a password (masked), then the order cannot be opened.
        onay->setCariSatir(satirBul(onay, no));
        modalda("TfrmSiparisKilit", [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Sipariş Kilitle"));
            // The password field must be masked while it is typed.
            QCOMPARE(bul<QLineEdit>(d, "edtSifre")->echoMode(), QLineEdit::Password);
            bul<QLineEdit>(d, "edtSifre")->setText(QStringLiteral("s3cr"));
            bul<QLineEdit>(d, "edtAciklama")->setText(QStringLiteral("Risk limiti"));
            bul<QPushButton>(d, "btnTamam")->click();
        });
        bul<QPushButton>(destek.w.get(), "btnKilitle")->click();
        QCOMPARE(n.lastText(), QStringLiteral("Sipariş İşleme Kilitlenmiştir.."));
        // The row is selected again by order number so that the kilitli check reads this order's
        // row.
        onay->setCariSatir(satirBul(onay, no));
        QCOMPARE(onay->model()->metin(onay->cariSatir(), QStringLiteral("kilitli")), QStringLiteral("E"));
        bul<QPushButton>(destek.w.get(), "btnSiparisAc")->click();
        QCOMPARE(n.lastText(), QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."));

        // A wrong password keeps the dialog open; the right one unlocks.
        modalda("TfrmSiparisKilit", [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Sipariş Kilit Aç"));
            QCOMPARE(bul<QLineEdit>(d, "edtAciklama")->text(), QStringLiteral("Risk limiti"));
            bul<QLineEdit>(d, "edtSifre")->setText(QStringLiteral("yanlis"));
            bul<QPushButton>(d, "btnTamam")->click();
            // A wrong password shows an error and leaves the dialog open, so the handler can retry
            // within the same dialog.
            QCOMPARE(n.lastText(), QStringLiteral("Girdiğiniz şifre hatalı"));
            QVERIFY(d->isVisible());
            bul<QLineEdit>(d, "edtSifre")->setText(QStringLiteral("s3cr"));
            bul<QPushButton>(d, "btnTamam")->click();
        });
        bul<QPushButton>(destek.w.get(), "btnKilitle")->click();
        QCOMPARE(n.lastText(), QStringLiteral("Sipariş Kilidi Açılmıştır.."));

        // A failing tick is swallowed and closes the list; a lost connection is not swallowed.
        auto* sayfa = destek.w->findChild<TSiparisOnaySayfasi*>(QStringLiteral("pnlSiparisOnay"));
        QVERIFY(sayfa && onay->model()->rowCount() > 0);
        // Renaming tb_carisabit makes the tick's read fail. The tick swallows that failure and
        // leaves the list empty.
        t.db().calistir(QStringLiteral("ALTER TABLE tb_carisabit RENAME TO tb_carisabit_yok"));
        sayfa->tmrSiparisOnayTimer();
        QCOMPARE(onay->model()->rowCount(), 0);
        // Once the name is restored, the next tick fills the list again.
        t.db().calistir(QStringLiteral("ALTER TABLE tb_carisabit_yok RENAME TO tb_carisabit"));
        sayfa->tmrSiparisOnayTimer();
        QVERIFY(onay->model()->rowCount() > 0);
        // This closes the desk terminal's own connection, not the test's connection t. A tick with
        // no connection must throw TKervanHata instead of swallowing it.
        destek.veri->dbSirket().kapat();
        QVERIFY_THROWS_EXCEPTION(TKervanHata, sayfa->tmrSiparisOnayTimer());
        // The connection is reopened so the offer list below can be read.
        destek.veri->dbSirket().ac();

        // The offer list: accept the first waiting offer with an answer.
        auto* pc = bul<QTabWidget>(destek.w.get(), "pcSatisDestek");
        pc->setCurrentWidget(bul(destek.w.get(), "tsTeklifListesi"));
        TListeSayfasi* teklifler = destek.liste("grdTeklifListesi");
        const int once = teklifler->model()->rowCount();
        // The demo data must hold at least two waiting offers, so that one remains after the
        // accept.
        QVERIFY(once >= 2);
        teklifler->setCariSatir(0);
        // The offer's customer is remembered in order to check that customer's basket afterwards.
        const QString cari = teklifler->model()->metin(0, QStringLiteral("cari_kod"));
        modalda("TfrmTeklifKarar", [&](QWidget* d) {
            auto* cevap = bul<QTextEdit>(d, "mmCevap");
            cevap->setFocus();
            QTest::keyClicks(cevap, QStringLiteral("Olur"));
            // Return inside the answer editor is consumed: the dialog stays open and the text is
            // unchanged.
            QTest::keyClick(cevap, Qt::Key_Return); // swallowed: neither a line break nor the default button
            QVERIFY(d->isVisible());
            QCOMPARE(cevap->toPlainText(), QStringLiteral("Olur"));
            bul<QPushButton>(d, "btnKabul")->click();
        });
        // Return on the offer grid opens the decision dialog for the current row.
        QTest::keyClick(teklifler->grid(), Qt::Key_Return);
        // The accepted offer leaves the list.
        QCOMPARE(teklifler->model()->rowCount(), once - 1);
        // Accepting must put exactly one line with a positive cep_isk into that customer's basket.
        QCOMPARE(t.db().sorgu(QStringLiteral("select count(*) as n from tb_sepet where cari_kodu=:c and cep_isk>0"),
                              {{QStringLiteral("c"), cari}}).integer(QStringLiteral("n")), 1);
    }

    // Checks that the desk's export buttons and menu actions go through the export service, with
    // the expected names, columns and row counts.
    void exportsOfTheDesk()
    {
        test::TScriptedNotices n;
        test::TTestVeritabani t(300);
        TTestTerminali destek(t.dosya(), true, QStringLiteral("destek3"));
        destek.girisYap(QStringLiteral("DESTEK"), kBayi);
        TKayitliAktarim aktarim;
        destek.oturum->servisler().aktarim = &aktarim;
        // The waiting orders line by line, every column of the result.
        destek.w->sayfaGoster(QStringLiteral("tabSatisDestek"));
        // The waiting orders are exported one row per order line. The expected count is the number
        // of detail lines whose order has onaylanmis 'H'.
        bul<QPushButton>(destek.w.get(), "btnAktar")->click();
        // value() returns an empty default when nothing was recorded, so a missing export fails
        // the comparison instead of crashing.
        QCOMPARE(aktarim.adlar.value(0), QStringLiteral("BekleyenSiparisler"));
        QVERIFY(aktarim.basliklar.value(0).contains(QStringLiteral("STOK_KODU")));
        QCOMPARE(aktarim.satirlar.value(0), t.db().sorgu(QStringLiteral("select count(*) as n from tb_siparisdetay d join tb_siparis h "
                                                                          "on h.siparis_no=d.siparis_no where h.onaylanmis='H'")).integer(QStringLiteral("n")));
        // The search grid's and the basket's "Excel'e Aktar" reach the same export for the desk.
        bul<QAction>(destek.w.get(), "mnItemArama_Excel")->trigger();
        QCOMPARE(aktarim.adlar.value(1), QStringLiteral("Arama"));
        // The action is looked up before the basket page is shown, and it must be visible once
        // that page is shown.
        auto* sepetExcel = bul<QAction>(destek.w.get(), "ExcelAktar1");
        destek.w->sayfaGoster(QStringLiteral("tabSepet"));
        QVERIFY(sepetExcel->isVisible());
        sepetExcel->trigger();
        QCOMPARE(aktarim.adlar.value(2), QStringLiteral("Sepet"));
    }

    void balanceRequestsOfTheDealer()
    {
        test::TScriptedNotices n;
        n.defaultAnswer = true;
        test::TTestVeritabani t(300);
        // The extra setting SiparisIslemleri=True is what the test relies on to make
        // btnSiparisIslemleri visible.
        TTestTerminali bayi(t.dosya(), false, QStringLiteral("bayi2"), QStringLiteral("SiparisIslemleri=True"));
        bayi.girisYap(kBayi);
        bayi.w->sayfaGoster(QStringLiteral("tabSiparis"));
        bul<QTabWidget>(bayi.w.get(), "pcSiparis")->setCurrentWidget(bul(bayi.w.get(), "tsSiparisBakiye"));
        TListeSayfasi* bakiye = bayi.liste("grdSiparisBakiye");
        // At least three balance rows are needed because combo boxes 0 and 2 are used below.
        QVERIFY(bakiye->model()->rowCount() >= 3);
        QVERIFY(bul<QPushButton>(bayi.w.get(), "btnSiparisIslemleri")->isVisible());
        const QString say = QStringLiteral("select count(*) as n from tb_siparisbakiyeislem where cari_kod=:c");
        const int once = t.db().sorgu(say, {{QStringLiteral("c"), kBayi}}).integer(QStringLiteral("n"));
        QStringList beklenen;
        modalda("TfrmSiparisBakiyeIslem", [&](QWidget* d) {
            // Saving with no choice made shows a message and leaves the dialog open, so the
            // handler can continue.
            bul<QPushButton>(d, "btnKaydet")->click(); // nothing chosen
            QCOMPARE(n.lastText(), QStringLiteral("En az bir sipariş için işlem seçmelisiniz..."));
            auto* g = bul<QTableWidget>(d, "grdBakiyeIslem");
            bul<QComboBox>(d, "cmbIslem0")->setCurrentIndex(2); // Sevk Et
            bul<QComboBox>(d, "cmbIslem2")->setCurrentIndex(1); // İptal Et
            // Column 2 of the dialog grid holds the stock code, which is paired with the expected
            // islem value for rows 0 and 2.
            beklenen << g->item(0, 2)->text() + QStringLiteral("/SEVK") << g->item(2, 2)->text() + QStringLiteral("/IPTAL");
            bul<QPushButton>(d, "btnKaydet")->click();
        });
        bul<QPushButton>(bayi.w.get(), "btnSiparisIslemleri")->click();
        // Exactly two records are added, one for each chosen row.
        QCOMPARE(t.db().sorgu(say, {{QStringLiteral("c"), kBayi}}).integer(QStringLiteral("n")), once + 2);
        // The two newest records, newest first. Row 1 is therefore the dialog's row 0 and row 0
        // its row 2, which is why the list below is built in that order.
        const TSonuc yeni = t.db().sorgu(QStringLiteral("select stok_kodu,islem,durum from tb_siparisbakiyeislem where cari_kod=:c "
                                                        "order by inc_key_no desc limit 2"), {{QStringLiteral("c"), kBayi}});
        QCOMPARE(QStringList({yeni.text(1, QStringLiteral("stok_kodu")) + QStringLiteral("/") + yeni.text(1, QStringLiteral("islem")),
                              yeni.text(0, QStringLiteral("stok_kodu")) + QStringLiteral("/") + yeni.text(0, QStringLiteral("islem"))}),
                 beklenen);
        // The newest record is saved with durum 'A'.
        QCOMPARE(yeni.text(0, QStringLiteral("durum")), QStringLiteral("A"));
    }

    // "Satir Sil" writes the totals of the lines left as the order save writes them (line
    // amounts and general discounts in kuruş): the header equals that of an order saved with
    // those lines alone, and no amount carries a fraction of a kuruş.
    void lineDeleteWritesTotalsAsTheOrderSave()
    {
        test::TScriptedNotices n;
        n.defaultAnswer = true;
        test::TTestVeritabani t(300);
        // The same stock selection rule as in kontrolSiparisi. The count check guards the
        // three-line setup.
        const TSonuc u = t.db().sorgu(QStringLiteral("select stok_kodu from tb_stoksabit where liste_fiat>0 and br1_payda<=1 "
                                                     "and stok_kodu not like 'BRF%' order by stok_kodu limit 3"));
        QCOMPARE(u.rowCount(), 3);
        const auto kod = [&u](int i) { return u.text(i, QStringLiteral("stok_kodu")); };
        const int no = sepettenSiparis(t.db(), {{kod(0), 3, 2.5}, {kod(1), 7, 0}, {kod(2), 1, 0}});
        const int kalanlar = sepettenSiparis(t.db(), {{kod(0), 3, 2.5}, {kod(1), 7, 0}});
        // The reference is saved later, so its number must be higher.
        QVERIFY(no > 0 && kalanlar > no);

        TTestTerminali destek(t.dosya(), true, QStringLiteral("destek4"));
        destek.girisYap(QStringLiteral("DESTEK"), kBayi);
        destek.w->sayfaGoster(QStringLiteral("tabSatisDestek"));
        // The list is refreshed so it reads the two orders saved above.
        bul<QPushButton>(destek.w.get(), "btnYenile")->click();
        TListeSayfasi* onay = destek.liste("grdSiparisOnay");
        onay->setCariSatir(satirBul(onay, no));
        QVERIFY(onay->cariSatir() >= 0);
        QString kdvKutusu, toplamKutusu;
        modalda("TFrmSiparisDetay", [&](QWidget* d) {
            auto* satirlar = qobject_cast<TListeSayfasi*>(bul<QTableView>(d, "grdSiparisDetay")->parentWidget());
            // The line to delete is found by stock code, not by position, so the order of rows in
            // the grid does not matter.
            for (int r = 0; r < satirlar->model()->rowCount(); ++r)
                if (satirlar->model()->metin(r, QStringLiteral("stok_kodu")) == kod(2))
                    satirlar->setCariSatir(r);
            bul<QAction>(d, "actSatirSil")->trigger();
            QCOMPARE(satirlar->model()->rowCount(), 2);
            kdvKutusu = bul<QLineEdit>(d, "numKdv")->text();
            toplamKutusu = bul<QLineEdit>(d, "numGenelToplam")->text();
            // The dialog is closed without approving. The header checks below read what the delete
            // itself wrote.
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        });
        bul<QPushButton>(destek.w.get(), "btnSiparisAc")->click();

        const QString baslik = QStringLiteral("select brut_toplam,iskonto,kdv,genel_toplam,genel_isk1t,genel_isk2t,genel_isk3t "
                                              "from tb_siparis where siparis_no=:n");
        const TSonuc silinen = t.db().sorgu(baslik, {{QStringLiteral("n"), no}});
        const TSonuc kaydedilen = t.db().sorgu(baslik, {{QStringLiteral("n"), kalanlar}});
        // Every header column must be a whole number of kuruş and equal to the reference. For
        // example, 12.34 passes the first check and 12.345 fails it.
        for (const QString& k : silinen.columns()) {
            const double v = silinen.real(k);
            QVERIFY2(qAbs(v * 100 - std::round(v * 100)) < 1e-6, qPrintable(k + QStringLiteral(" ") + QString::number(v, 'g', 17)));
            QVERIFY2(qAbs(v - kaydedilen.real(k)) < 1e-9,
                     qPrintable(k + QStringLiteral(" ") + QString::number(v, 'g', 17) + QStringLiteral(" <> ") +
                                QString::number(kaydedilen.real(k), 'g', 17)));
        }
        // A positive general discount makes sure the discount path was actually exercised, not
        // merely compared as zero against zero.
        QVERIFY(silinen.real(QStringLiteral("genel_isk1t")) > 0);
        // The dialog's boxes must show the same KDV and general total as the saved reference
        // order.
        QCOMPARE(kdvKutusu, sayiMetni(kaydedilen.real(QStringLiteral("kdv")), 2));
        QCOMPARE(toplamKutusu, sayiMetni(kaydedilen.real(QStringLiteral("genel_toplam")), 2));
    }

    // The desk has no customers of its own: its "Sipariş Bakiyeleri" lists every customer's
    // open ERP order lines, and one customer's when a code is given.
    void deskSeesEveryCustomersOpenBalances()
    {
        test::TScriptedNotices n;
        test::TTestVeritabani t(300);
        // Reference read straight from TBakiyeIslemleri. An empty code yields every customer's
        // rows.
        const TSonuc hepsi = TBakiyeIslemleri(t.db()).plasiyerBakiyeleri(QString());
        QSet<QString> cariler;
        int bayininki = 0;
        for (int r = 0; r < hepsi.rowCount(); ++r) {
            cariler.insert(hepsi.text(r, QStringLiteral("cari_kod")));
            bayininki += hepsi.text(r, QStringLiteral("cari_kod")) == kBayi ? 1 : 0;
        }
        // More than one customer, and at least one row for the dealer, so that filtering by code
        // visibly narrows the list.
        QVERIFY(cariler.size() > 1);
        QVERIFY(bayininki > 0);

        TTestTerminali destek(t.dosya(), true, QStringLiteral("destek5"));
        destek.girisYap(QStringLiteral("DESTEK"), kBayi);
        destek.w->sayfaGoster(QStringLiteral("tabSatisDestek"));
        bul<QTabWidget>(destek.w.get(), "pcSatisDestek")->setCurrentWidget(bul(destek.w.get(), "tsPlasiyerBakiye"));
        TListeSayfasi* bakiye = destek.liste("grdPlasiyerBakiye");
        // With the code field empty, the refresh lists every customer's rows.
        bul<QPushButton>(destek.w.get(), "btnBakiyeYenile")->click();
        QCOMPARE(bakiye->model()->rowCount(), hepsi.rowCount());

        // One customer: typed, then Enter reads again.
        auto* cari = bul<QLineEdit>(destek.w.get(), "edtBakiyeCariKodu");
        cari->setText(kBayi);
        // Return in the code field rereads the list filtered to that customer.
        QTest::keyClick(cari, Qt::Key_Return);
        QCOMPARE(bakiye->model()->rowCount(), bayininki);
        for (int r = 0; r < bakiye->model()->rowCount(); ++r)
            QCOMPARE(bakiye->model()->metin(r, QStringLiteral("cari_kod")), kBayi);
        // Clearing the field and refreshing brings back the full list.
        cari->clear();
        bul<QPushButton>(destek.w.get(), "btnBakiyeYenile")->click();
        QCOMPARE(bakiye->model()->rowCount(), hepsi.rowCount());
    }

    // The terminal before digests stored a lock password as typed. The schema upgrade at the
    // program's start turns it into its digest, so the desk unlocks the order with it.
    void plainLockOfTheOldTerminalUnlocks()
    {
        test::TScriptedNotices n;
        QTemporaryDir dir;
        // The file is built without 0311_kilit_sifre.sql, so the plain password below is stored
        // the way an older schema keeps it.
        const QString dosya = eskiSemaliDosya(dir, {QStringLiteral("0311_kilit_sifre.sql")});
        // The password contains a space and Turkish letters, so it is not plain ASCII.
        const QString sifre = QStringLiteral("Eski-İşçi 7");
        int no = 0;
        {
            TSirketBaglanti eski(QStringLiteral("eski_terminal"));
            TBaglantiAyari a;
            a.dosya = dosya;
            eski.setAyar(a);
            eski.ac();
            no = kontrolSiparisi(eski);
            // The lock password is stored exactly as typed.
            eski.calistir(QStringLiteral("update tb_siparis set kilitli='E',kilit_sifre=:s,kilit_aciklama='Eski terminal' "
                                         "where siparis_no=:n"),
                          {{QStringLiteral("s"), sifre}, {QStringLiteral("n"), no}});
        }
        // Runs with the folders restored by the guard, so the script skipped above now takes part.
        TDemoVeri::hazirla(dosya); // what the program does with its file at start

        TTestTerminali destek(dosya, true, QStringLiteral("destek6"));
        destek.girisYap(QStringLiteral("DESTEK"), kBayi);
        TListeSayfasi* onay = bekleyenlerKilitlilerle(destek);
        onay->setCariSatir(satirBul(onay, no));
        QVERIFY(onay->cariSatir() >= 0);
        modalda("TfrmSiparisKilit", [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Sipariş Kilit Aç"));
            bul<QLineEdit>(d, "edtSifre")->setText(sifre);
            bul<QPushButton>(d, "btnTamam")->click();
            // If the password is refused the dialog stays open. It is rejected here so the test
            // does not hang, and the message check below then fails.
            if (d->isVisible())
                QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        });
        bul<QPushButton>(destek.w.get(), "btnKilitle")->click();
        QCOMPARE(n.lastText(), QStringLiteral("Sipariş Kilidi Açılmıştır.."));
        // The lock state is read through the desk's own connection.
        QCOMPARE(destek.veri->dbSirket().sorgu(QStringLiteral("select kilitli from tb_siparis where siparis_no=:n"),
                                               {{QStringLiteral("n"), no}}).text(QStringLiteral("kilitli")),
                 QStringLiteral("H"));
    }

    void controlSheetToPdf()
    {
        test::TTestVeritabani t(300);
        const int no = kontrolSiparisi(t.db());
        // The header and the lines are both loaded before printing, and the printout reads both.
        TSiparisDetay d(t.db(), no);
        d.baslikAc();
        d.satirlariAc();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("fis.pdf"));
        // A high-resolution PDF is written to a temporary file, and its text is extracted
        // afterwards.
        QPrinter yazici(QPrinter::HighResolution);
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setOutputFileName(pdf);
        // A fixed print time lets the text check look for 09:30:15.
        SiparisFisiBas(yazici, d.baslik(), d.satirlar(), QDateTime(QDate(2026, 5, 4), QTime(9, 30, 15)));
        const QString metin = test::pdfMetni(pdf);
        QVERIFY2(metin.contains(QString::number(no)), qPrintable(metin));
        for (int i = 0; i < d.satirlar().rowCount(); ++i)
            QVERIFY(metin.contains(d.satirlar().text(i, QStringLiteral("stok_kodu"))));
        QVERIFY(metin.contains(QStringLiteral("GENEL TOPLAM")));
        // 290 is the gross total inserted by kontrolSiparisi.
        QVERIFY(metin.contains(QStringLiteral("290,00"))); // the gross total
        QVERIFY(metin.contains(QStringLiteral("ANLAŞMALI KARGO")));
        QVERIFY(metin.contains(QStringLiteral("09:30:15")));
        // The three lines fit on a single page.
        QVERIFY(metin.contains(QStringLiteral("Sayfa 1 / 1")));

        // A long order: every page carries the header and its number of the page count.
        for (int i = 0; i < 80; ++i)
            t.db().calistir(QStringLiteral("insert into tb_siparisdetay (siparis_no,cari_kodu,stok_kodu,miktar,brutfiyat,netfiyat) "
                                           "select :no,:cari,stok_kodu,1,5,5 from tb_siparisdetay where siparis_no=:no limit 1"),
                            {{QStringLiteral("no"), no}, {QStringLiteral("cari"), kBayi}});
        // The lines are reread so that the second printout includes the added lines.
        d.satirlariAc();
        const QString uzun = dir.filePath(QStringLiteral("uzun.pdf"));
        QPrinter yazici2(QPrinter::HighResolution);
        yazici2.setOutputFormat(QPrinter::PdfFormat);
        yazici2.setOutputFileName(uzun);
        SiparisFisiBas(yazici2, d.baslik(), d.satirlar(), QDateTime(QDate(2026, 5, 4), QTime(9, 30, 15)));
        // The extracted text is expected to come from page two, as the check for Sayfa 2 / below
        // shows.
        const QString ikinci = test::pdfMetni(uzun, 2, 2);
        QVERIFY2(ikinci.contains(QStringLiteral("Sayfa 2 / ")), qPrintable(ikinci));
        QVERIFY(ikinci.contains(QString::number(no)));
        // The column header PLS KODU must repeat on the second page.
        QVERIFY(ikinci.contains(QStringLiteral("PLS KODU")));
    }
};

// QTEST_MAIN builds the application object and runs each private slot as a test. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstSiparisMasasi)
#include "tst_siparismasasi.moc"
