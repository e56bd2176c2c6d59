// Equivalents, complements, pictures, documents and stock movements through the full main
// window after a real login, as a dealer, a representative and the sales-support desk would.
#include "PencereYardimi.h"
#include "TestSupport.h"
#include "TestTerminali.h"
#include "catalog/AramaKolonlari.h"
#include "catalog/AramaModel.h"
#include "core/Oturum.h"
#include "db/DataListeModul.h"
#include "products/ui/UrunIliskiServisi.h"
#include "products/ui/frmGrupTanim.h"
#include "products/UrunBelgeleri.h"
#include "products/ui/frmResim.h"
#include "shell/frmListeMain.h"
#include "widgets/ListeSayfasi.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace kv;
using namespace kv::test;

namespace {

// A workstation whose installation also names the message address; its tests work on the
// search grid.
struct TTerminal : TTestTerminali
{
    TTerminal(const QString& dbDosyasi, bool plasiyer)
        : TTestTerminali(dbDosyasi, plasiyer, QStringLiteral("urun"),
                         QStringLiteral("MesajAdresi=https://mesaj.example/send?dil=tr"))
    {
    }

    // Looks the search grid up by object name on every call instead of keeping a pointer, so each
    // use sees the grid of the current main window.
    QTableView* grid() const { return bul<QTableView>(w.get(), "grdArama"); }
    // The static_cast relies on the grid's model being a TAramaModel itself, with no proxy in
    // between; every row number used in these tests is a row of that model.
    TAramaModel* model() const { return static_cast<TAramaModel*>(grid()->model()); }
    // Types the text into the quick-search box and clicks the find button, the same path a user
    // takes. The helpers below then read whatever result that search left in the model.
    void ara(const QString& metin)
    {
        bul<QLineEdit>(w.get(), "edtHizliArama")->setText(metin);
        bul<QPushButton>(w.get(), "btnBul")->click();
    }
    // A linear scan that compares stock codes exactly, so case matters. It returns the first
    // matching row, or -1 when the code is not in the current result; callers check for >= 0
    // before using the row.
    int satir(const QString& kod) const
    {
        for (int r = 0; r < model()->rowCount(); ++r)
            if (model()->stokKodu(r) == kod)
                return r;
        return -1;
    }
    // Collects every row's stock code and sorts the list, so comparisons against expected lists do
    // not depend on the order the search returned. Duplicates are kept and would show up in the
    // comparison.
    QStringList kodlar() const
    {
        QStringList k;
        for (int r = 0; r < model()->rowCount(); ++r)
            k << model()->stokKodu(r);
        k.sort();
        return k;
    }
    // Makes the cell current before emitting doubleClicked, so a handler that reads the grid's
    // current row sees the same row as the signal's index. Emitting the signal directly bypasses
    // mouse handling and focus.
    void ciftTikla(int satir, int kolon)
    {
        const QModelIndex i = model()->index(satir, kolon);
        grid()->setCurrentIndex(i);
        emit grid()->doubleClicked(i);
    }
    // Actions are found on the main window by object name, the same way the widgets are.
    QAction* eylem(const char* ad) const { return bul<QAction>(w.get(), ad); }
};

} // namespace

// Each slot builds its own test database and workstation and logs in itself, so no state carries
// over from one test to the next and they can run in any order.
class TstUrunPencereleri : public QObject
{
    Q_OBJECT

private slots:
    // The dealer orders an equivalent of the showcase oil filter, shows the group in the search,
    // walks the pictures and opens the assembly sheet, and searches a complementary group.
    void bayi()
    {
        TTestVeritabani t(300);
        // Notices shown during the test are captured here; later checks read the last one through
        // lastText.
        TScriptedNotices notlar;
        // The second argument false makes this a dealer workstation, so the dealer logs in with
        // only the customer code.
        TTerminal k(t.dosya(), false);
        k.girisYap(QStringLiteral("120.01.001"));
        k.ara(QStringLiteral("BRF.100001"));
        const int brf = k.satir(QStringLiteral("BRF.100001"));
        QVERIFY(brf >= 0);

        // "Muadil" cell: the group with the dealer's prices; pictures from there; 0 refused, 2 taken.
        bool muadilAcildi = false, resimAcildi = false;
        QString resimdenIleri;
        // The handler is registered before the double click that opens the dialog. The dialog is
        // modal, so control only returns to the test body after the dialog has closed.
        modalda("TfrmMuadilSiparis", [&](QWidget* d) {
            muadilAcildi = true;
            auto* g = bul<QTableWidget>(d, "grdMuadil");
            // There are three rows, one for each member of the group: BRF.100001, CLK.100003 and
            // DRM.100002, as the Ctrl+D search below confirms.
            QCOMPARE(g->rowCount(), 3);
            QCOMPARE(g->item(1, 1)->text(), QStringLiteral("DRM.100002"));
            // This nested handler is for the picture window, which is opened from inside the order
            // dialog by the double click on row 0 further down.
            modalda("TfrmResim", [&](QWidget* r) {
                resimAcildi = true;
                QCOMPARE(bul<QTabWidget>(r, "pcResim")->count(), 4);
                // Opened on row 0, one İleri step lands on the next member. The code read after
                // the click is therefore DRM.100002, the same product as row 1 of the grid.
                bul<QPushButton>(r, "btnIleri")->click();
                resimdenIleri = bul<QLineEdit>(r, "edtResimStokKodu")->text();
                static_cast<QDialog*>(r)->reject();
            });
            emit g->cellDoubleClicked(0, 0);
            // The spin box is still at its starting quantity of 0, so the first add is refused.
            // The dialog stays open and row 1 is selected again so the quantity can be entered.
            auto* miktar = bul<QSpinBox>(d, "spnMuadilMiktar2");
            bul<QPushButton>(d, "btnMuadilEkle2")->click();
            QVERIFY(d->isVisible()); // quantity 0: nothing added, the quantity is asked again
            QCOMPARE(g->currentRow(), 1);
            // With quantity 2, the second add is accepted and closes the dialog, which lets
            // ciftTikla return.
            miktar->setValue(2);
            bul<QPushButton>(d, "btnMuadilEkle2")->click();
        });
        k.ciftTikla(brf, akMuadil);
        QVERIFY(muadilAcildi && resimAcildi);
        QCOMPARE(resimdenIleri, QStringLiteral("DRM.100002")); // the member after the one clicked
        // Reads the basket row that the add wrote. For a dealer login it must be the only row for
        // this product, with kayit_id set to the dealer's own code, plasiyermi 'H' and cep_isk 0.
        const TSonuc sepet = t.db().sorgu(QStringLiteral("select miktar, kayit_id, plasiyermi, cep_isk, sp_not from tb_sepet "
                                                         "where cari_kodu='120.01.001' and stok_kodu='DRM.100002'"));
        QCOMPARE(sepet.rowCount(), 1);
        QCOMPARE(sepet.real(0, QStringLiteral("miktar")), 2.0);
        QCOMPARE(sepet.text(0, QStringLiteral("kayit_id")), QStringLiteral("120.01.001"));
        QCOMPARE(sepet.text(0, QStringLiteral("plasiyermi")), QStringLiteral("H"));
        QCOMPARE(sepet.real(0, QStringLiteral("cep_isk")), 0.0);

        // Ctrl+D: the search over the group's members; the filter is empty again afterwards.
        QCOMPARE(k.eylem("ackMuadilleriGoster")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        // The action works on the grid's current row, so the filter product is selected first.
        k.grid()->setCurrentIndex(k.model()->index(k.satir(QStringLiteral("BRF.100001")), akStokKodu));
        k.eylem("ackMuadilleriGoster")->trigger();
        // After Ctrl+D the result holds exactly the group's members, compared in the sorted order
        // that kodlar produces.
        QCOMPARE(k.kodlar(), QStringList({"BRF.100001", "CLK.100003", "DRM.100002"}));
        QVERIFY(bul<QLineEdit>(k.w.get(), "edtMuadil")->text().isEmpty());

        // Ctrl+R: four pages (the product's picture, two stored pictures, the PDF); a click
        // switches to actual size; the PDF opens from a temporary file of ours; "İleri" walks
        // the search result and leaves the grid on the last product shown.
        QCOMPARE(k.eylem("ackResim")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        // Row numbers change with each search, so the row is looked up again in the result the
        // Ctrl+D search left.
        const int ilk = k.satir(QStringLiteral("BRF.100001"));
        k.grid()->setCurrentIndex(k.model()->index(ilk, akStokKodu));
        QString pdfYolu;
        QByteArray pdf;
        QStringList gezilen;
        modalda("TfrmResim", [&](QWidget* r) {
            auto* f = static_cast<TfrmResim*>(r);
            auto* pc = bul<QTabWidget>(r, "pcResim");
            QCOMPARE(pc->count(), 4);
            QCOMPARE(pc->tabText(3), QStringLiteral("Resim 4"));
            // Page 0 is a TResimSayfasi that starts scaled. A single click switches it to actual
            // size, which gercekBoyut reports.
            auto* sayfa = qobject_cast<TResimSayfasi*>(pc->widget(0));
            QVERIFY(sayfa);
            QVERIFY(!sayfa->gercekBoyut());
            QTest::mouseClick(sayfa->widget(), Qt::LeftButton);
            QVERIFY(sayfa->gercekBoyut());
            // belgeAc is replaced so the PDF is not handed to the system. The hook records the
            // path and reads the bytes while the temporary file still exists.
            f->belgeAc = [&](const QString& dosya) {
                pdfYolu = dosya;
                QFile d(dosya);
                if (d.open(QIODevice::ReadOnly))
                    pdf = d.readAll();
            };
            bul<QPushButton>(r, "btnBelgeAc4")->click();
            // The loop clicks once more than there are rows, so the walk has to stop at the end
            // rather than wrap around. For example, with 3 rows starting at row 0 the codes seen
            // are those of rows 1, 2, 2 and 2.
            for (int i = 0; i < k.model()->rowCount() + 1; ++i) {
                bul<QPushButton>(r, "btnIleri")->click();
                gezilen << bul<QLineEdit>(r, "edtResimStokKodu")->text();
            }
            f->reject();
        });
        k.eylem("ackResim")->trigger();
        // The bytes written to the temporary file must begin with the PDF file signature.
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdfYolu.endsWith(QStringLiteral(".pdf")));
        QVERIFY(QFileInfo(pdfYolu).fileName().startsWith(QStringLiteral("kervan-belge-")));
        // The file existed while belgeAc ran, but by the time the modal call returns the window
        // has removed it.
        QVERIFY(!QFile::exists(pdfYolu)); // removed with the window
        const int son = k.model()->rowCount() - 1;
        // qMin covers the case where the starting row is already the last one, so İleri stays
        // where it is.
        QCOMPARE(gezilen.first(), k.model()->stokKodu(qMin(ilk + 1, son)));
        QCOMPARE(gezilen.last(), k.model()->stokKodu(son)); // the last row stays
        // The grid's selection follows the walk, so after the window closes the current row is the
        // last one.
        QCOMPARE(k.grid()->currentIndex().row(), son);

        // "T" cell: the complementary groups of the brake pads; choosing one searches its members.
        k.ara(QStringLiteral("ATF.100004"));
        const int atf = k.satir(QStringLiteral("ATF.100004"));
        QVERIFY(atf >= 0);
        bool tamamlayiciAcildi = false;
        // Only one complementary group is expected for the brake pads. Double-clicking it both
        // closes the dialog and starts the search over that group's members.
        modalda("TfrmTamamlayiciUrun", [&](QWidget* d) {
            tamamlayiciAcildi = true;
            auto* g = bul<QTableWidget>(d, "grdTamamlayiciUrun");
            QCOMPARE(g->rowCount(), 1);
            QCOMPARE(g->item(0, 0)->text(), QStringLiteral("FREN SETİ RENAULT CLIO"));
            emit g->cellDoubleClicked(0, 0);
        });
        k.ciftTikla(atf, akTamamlayici);
        QVERIFY(tamamlayiciAcildi);
        // The result is exactly the members of the chosen group; afterwards the edtTamamlayici
        // filter box is left empty.
        QCOMPARE(k.kodlar(), QStringList({"ATF.100004", "ATF.100013"}));
        QVERIFY(bul<QLineEdit>(k.w.get(), "edtTamamlayici")->text().isEmpty());

        // The message icon of the representative box: the installation's address with the number.
        auto* ikon = bul<QToolButton>(k.w.get(), "cxImage2");
        // isVisibleTo is used because the main window itself may not be shown during the test.
        QVERIFY(ikon->isVisibleTo(k.w.get()));
        // The session's relation service is cast to TUrunIliskiServisi so that adresAc can be
        // replaced, which keeps a browser from opening. The test fails here if the session holds
        // some other implementation.
        auto* servis = dynamic_cast<TUrunIliskiServisi*>(k.oturum->servisler().urunIliski);
        QVERIFY(servis);
        QUrl acilan;
        servis->adresAc = [&](const QUrl& u) { acilan = u; };
        ikon->click();
        QString cep = bul<QLabel>(k.w.get(), "lblTemsilciCep")->text();
        // Spaces are removed from the representative's number before comparing. The URL is the
        // installation's address with a phone parameter of "9" followed by the digits, so a label
        // reading "5 12" gives phone=9512.
        cep.remove(QLatin1Char(' '));
        QVERIFY(!cep.isEmpty());
        QCOMPARE(acilan.toString(QUrl::FullyEncoded), QStringLiteral("https://mesaj.example/send?dil=tr&phone=9") + cep);

        // A group with no other member in stock (muadil 2): Ctrl+D does nothing, the cell opens.
        t.db().calistir(QStringLiteral("update tb_stoksabit set stok_bakiye=0 where stok_kodu='DRM.100002'"));
        k.ara(QStringLiteral("BRF.100001"));
        const int yok = k.satir(QStringLiteral("BRF.100001"));
        QCOMPARE(k.model()->deger(yok, QStringLiteral("muadil")).toInt(), 2);
        const QStringList once = k.kodlar();
        k.grid()->setCurrentIndex(k.model()->index(yok, akStokKodu));
        k.eylem("ackMuadilleriGoster")->trigger();
        // In that case Ctrl+D does not search, and the result stays exactly as it was before the
        // action.
        QCOMPARE(k.kodlar(), once);
        bool yineAcildi = false;
        // Even so, the order dialog still opens from the cell.
        modalda("TfrmMuadilSiparis", [&](QWidget* d) {
            yineAcildi = true;
            static_cast<QDialog*>(d)->reject();
        });
        k.ciftTikla(yok, akMuadil);
        QVERIFY(yineAcildi);

        // A product list's pictures: the window walks the list and tells where it stopped.
        modalda("TfrmResim", [&](QWidget* r) {
            QCOMPARE(bul<QLineEdit>(r, "edtResimStokKodu")->text(), QStringLiteral("DRM.100002"));
            bul<QPushButton>(r, "btnIleri")->click();
            bul<QPushButton>(r, "btnIleri")->click();
            QCOMPARE(bul<QTabWidget>(r, "pcResim")->count(), 4);
            static_cast<QDialog*>(r)->reject();
        });
        const QList<QPair<QString, QString>> liste{{QStringLiteral("ATF.100004"), QStringLiteral("BALATA")},
                                                   {QStringLiteral("DRM.100002"), QStringLiteral("FİLTRE")},
                                                   {QStringLiteral("BRF.100001"), QStringLiteral("FİLTRE")}};
        // The return value is the index where the walk stopped: 2 in the trace above.
        QCOMPARE(k.oturum->servisler().resim->resimleriGoster(liste, 1), 2);

        // The stock movements entry is for representatives.
        QMenu* menu = bul<QMenu>(k.w.get(), "pmArama");
        // Emitting aboutToShow runs the menu's visibility update without showing the popup. For a
        // dealer, the stock-movement entry stays hidden.
        emit menu->aboutToShow();
        QVERIFY(!k.eylem("mnItemArama_StokHareket")->isVisible());
    }

    // Each data row is named after the file name and records whether the system may open that kind
    // of file.
    void documentKindsTheSystemMayOpen_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("acilir");
        for (const char* ad : {"montaj.pdf", "resim.PNG", "foto.jpeg", "foto.jpg", "eski.bmp", "kroki.gif", "tarama.tiff",
                               "not.txt", "liste.csv", "teklif.docx", "fiyat.xlsx", "belge.odt", "tablo.ods"})
            QTest::newRow(ad) << QString::fromLatin1(ad) << true;
        // These names must all be refused. They include cift.pdf.exe, which contains ".pdf" but is
        // not a PDF by its final suffix, and uzantisiz, which has no extension at all.
        for (const char* ad : {"guncelle.exe", "kur.desktop", "calistir.bat", "betik.js", "sayfa.hta", "kur.sh",
                               "makro.docm", "makro.xlsm", "eski.doc", "eski.xls", "kisayol.lnk", "resim.svg",
                               "sayfa.html", "paket.msi", "arsiv.zip", "uzantisiz", "cift.pdf.exe"})
            QTest::newRow(ad) << QString::fromLatin1(ad) << false;
    }
    void documentKindsTheSystemMayOpen()
    {
        QFETCH(QString, ad);
        QFETCH(bool, acilir);
        // guvenliUzanti reduces the file name to its extension, and sistemleAcilabilir judges that
        // result. The test checks the two together, not each on its own.
        QCOMPARE(sistemleAcilabilir(guvenliUzanti(ad)), acilir);
    }

    // A stored program is never handed to the system: its page offers only "Farklı Kaydet", with
    // the reason, and saves the bytes where the user says.
    void storedProgramIsOnlySaved()
    {
        TTestVeritabani t(300);
        // The bytes are built in pieces so the embedded zero byte stays in the array. The saved
        // file is later compared with this array byte for byte, so nothing may be lost at the
        // zero.
        const QByteArray program = QByteArray("MZ\x90", 3) + QByteArray(1, '\0') + QByteArray(" bir program");
        t.db().calistir(QStringLiteral("insert into TBLEVRAK (KOD, DOSYAADI, BILGI) values ('BRF.100001', :a, :b)"),
                        {{QStringLiteral("a"), QStringLiteral("C:\\Belgeler\\guncelle.exe")}, {QStringLiteral("b"), program}});
        TScriptedNotices notlar;
        TTerminal k(t.dosya(), false);
        k.girisYap(QStringLiteral("120.01.001"));
        k.ara(QStringLiteral("BRF.100001"));
        k.grid()->setCurrentIndex(k.model()->index(k.satir(QStringLiteral("BRF.100001")), akStokKodu));
        QTemporaryDir hedef;
        bool acildi = false, goruldu = false;
        QString onerilen;
        modalda("TfrmResim", [&](QWidget* r) {
            auto* f = static_cast<TfrmResim*>(r);
            auto* pc = bul<QTabWidget>(r, "pcResim");
            const int n = pc->count();
            // The stored document is the last page. The object names of its widgets are numbered
            // from 1, so they use n and not n - 1.
            QWidget* sayfa = pc->widget(n - 1);
            goruldu = true;
            // The page must have no open button and a non-empty warning label that gives the
            // reason.
            QVERIFY(!sayfa->findChild<QPushButton*>(QStringLiteral("btnBelgeAc%1").arg(n)));
            QVERIFY(!bul<QLabel>(sayfa, qPrintable(QStringLiteral("lblBelgeUyari%1").arg(n)))->text().isEmpty());
            f->belgeAc = [&](const QString&) { acildi = true; };
            // belgeDosyasiSor is replaced to answer the save prompt with a path in the temporary
            // directory, returned without asking anyone.
            f->belgeDosyasiSor = [&](const QString& ad) {
                onerilen = ad;
                return hedef.filePath(ad);
            };
            bul<QPushButton>(sayfa, qPrintable(QStringLiteral("btnBelgeKaydet%1").arg(n)))->click();
            f->reject();
        });
        k.eylem("ackResim")->trigger();
        QVERIFY(goruldu);
        // Saving must never go through belgeAc.
        QVERIFY(!acildi);
        QCOMPARE(onerilen, QStringLiteral("guncelle.exe"));
        QFile kayit(hedef.filePath(onerilen));
        QVERIFY(kayit.open(QIODevice::ReadOnly));
        QCOMPARE(kayit.readAll(), program);
        // A notice confirms the save, and the last captured notice is checked for it.
        QVERIFY(notlar.lastText().contains(QStringLiteral("Belge kaydedildi")));
    }

    // A representative serving the demo dealer reads the oil filter's movements and one's detail,
    // and orders an equivalent.
    void plasiyerStokHareketi()
    {
        TTestVeritabani t(300);
        TScriptedNotices notlar;
        TTerminal k(t.dosya(), true);
        // The representative logs in with his own code together with the code of the dealer he
        // serves.
        k.girisYap(QStringLiteral("PLS01"), QStringLiteral("120.01.001"));
        k.ara(QStringLiteral("BRF.100001"));
        const int brf = k.satir(QStringLiteral("BRF.100001"));
        QVERIFY(brf >= 0);
        k.grid()->setCurrentIndex(k.model()->index(brf, akStokKodu));
        // The menu's visibility update runs for a representative, and this time the stock-movement
        // entry is shown.
        emit bul<QMenu>(k.w.get(), "pmArama")->aboutToShow();
        QAction* hareket = k.eylem("mnItemArama_StokHareket");
        QVERIFY(hareket->isVisible());
        bool acildi = false, detay = false;
        modalda("TfrmStokHareket", [&](QWidget* d) {
            acildi = true;
            // The movements window opens already filled with the served dealer and the selected
            // product.
            QCOMPARE(bul<QLineEdit>(d, "edtHareketCariKodu")->text(), QStringLiteral("120.01.001"));
            QCOMPARE(bul<QLineEdit>(d, "edtHareketStokKodu")->text(), QStringLiteral("BRF.100001"));
            auto* g = bul<QTableView>(d, "grdStokHareket");
            // The grid sits inside a TListeSayfasi whose model holds the rows. At least four
            // movements are expected, with the newest FAT_TARIHI first.
            auto* l = qobject_cast<TListeSayfasi*>(g->parentWidget());
            QVERIFY(l->model()->rowCount() >= 4);
            QVERIFY(l->model()->deger(0, QStringLiteral("FAT_TARIHI")).toDateTime() >=
                    l->model()->deger(1, QStringLiteral("FAT_TARIHI")).toDateTime());
            modalda("TFrmStokHareketDetay", [&](QWidget* x) {
                detay = true;
                QCOMPARE(bul<QLineEdit>(x, "edtPLASIYER_KODU")->text(), QStringLiteral("PLS01"));
                QVERIFY(!bul<QLineEdit>(x, "edtSTHAR_NF")->text().isEmpty());
                QVERIFY(!bul<QLineEdit>(x, "edtFISNO")->text().isEmpty());
                static_cast<QDialog*>(x)->reject();
            });
            // Double-clicking column 1 of the first movement opens its detail, which shows the
            // representative's code, STHAR_NF and the voucher number.
            const QModelIndex i = l->model()->index(0, 1);
            g->setCurrentIndex(i);
            emit g->doubleClicked(i);
            // Tamam closes the movements window so that the trigger call returns.
            bul<QPushButton>(d, "btnHareketTamam")->click();
        });
        hareket->trigger();
        QVERIFY(acildi && detay);

        // An equivalent ordered by the representative is written under his code.
        modalda("TfrmMuadilSiparis", [&](QWidget* d) {
            bul<QSpinBox>(d, "spnMuadilMiktar2")->setValue(3);
            bul<QPushButton>(d, "btnMuadilEkle2")->click();
        });
        k.ciftTikla(brf, akMuadil);
        // An order placed by the representative carries his code in both kayit_id and
        // plasiyer_kodu, with plasiyermi 'E'.
        const TSonuc sepet = t.db().sorgu(QStringLiteral("select miktar, kayit_id, plasiyermi, plasiyer_kodu from tb_sepet "
                                                         "where cari_kodu='120.01.001' and stok_kodu='DRM.100002'"));
        QCOMPARE(sepet.rowCount(), 1);
        QCOMPARE(sepet.real(0, QStringLiteral("miktar")), 3.0);
        QCOMPARE(sepet.text(0, QStringLiteral("kayit_id")), QStringLiteral("PLS01"));
        QCOMPARE(sepet.text(0, QStringLiteral("plasiyermi")), QStringLiteral("E"));
        QCOMPARE(sepet.text(0, QStringLiteral("plasiyer_kodu")), QStringLiteral("PLS01"));
    }

    // The sales-support desk defines an equivalents group: a member needs a group, an unknown
    // code is refused, a code typed in lower case finds its name, and the search finds the group.
    void destekMuadilTanimi()
    {
        TTestVeritabani t(300);
        TScriptedNotices notlar;
        // Any question raised as a notice is answered yes, so confirmations inside the definition
        // windows go through.
        notlar.defaultAnswer = true;
        TTerminal k(t.dosya(), true);
        k.girisYap(QStringLiteral("DESTEK"), QStringLiteral("120.01.001"));
        auto* btn = bul<QPushButton>(k.w.get(), "btnMuadil");
        QVERIFY(bul<QPushButton>(k.w.get(), "btnTamamlayici"));
        bool acildi = false;
        modalda("TfrmMuadil", [&](QWidget* d) {
            acildi = true;
            auto* f = static_cast<TfrmMuadil*>(d);
            QVERIFY(f->windowState() & Qt::WindowMaximized);
            auto* gruplar = f->gruplar();
            auto* uyeler = f->uyeler();
            // A new group without a description yet: no member can start.
            f->grupEkle();
            f->uyeEkle();
            QCOMPARE(notlar.lastText(), QStringLiteral("Muadil Grubunu tanımlamalısınız..."));
            QCOMPARE(uyeler->rowCount(), 0);
            // Typed into the cell's editor and saved with Enter, as a user would.
            QLineEdit* editor = gruplar->viewport()->findChild<QLineEdit*>(); // opened by "Ekle"
            QVERIFY(editor);
            QTest::keyClicks(editor, QStringLiteral("AAA TEST GRUBU"));
            QTest::keyClick(editor, Qt::Key_Return); // the editor commits on the next event round
            // QTRY waits for the commit. A positive id in UserRole shows that the group was stored
            // and got its key.
            QTRY_VERIFY(gruplar->item(gruplar->currentRow(), 0)->data(Qt::UserRole).toLongLong() > 0);
            QCOMPARE(gruplar->item(gruplar->currentRow(), 0)->text(), QStringLiteral("AAA TEST GRUBU"));
            f->uyeEkle();
            // An unknown code writes no detail row, but the row stays in the table so it can be
            // corrected.
            uyeler->item(0, 0)->setText(QStringLiteral("YOK.999999")); // unknown: refused, row kept
            QCOMPARE(t.db().sorgu(QStringLiteral("select count(*) n from tb_muadil_urundetay where stok_kodu='YOK.999999'"))
                         .integer(QStringLiteral("n")),
                     0);
            // The lookup writes the code; lower case finds its name.
            f->stokSec = [] { return QStringLiteral("krk.100006"); };
            f->btnStokRehberClick();
            QTRY_VERIFY(uyeler->item(0, 1)->text().startsWith(QStringLiteral("V KAYIŞI")));
            QCOMPARE(uyeler->rowCount(), 1);
            f->uyeEkle();
            // Typing a known code straight into a new row fills in its name as well.
            uyeler->item(uyeler->currentRow(), 0)->setText(QStringLiteral("IPE.100009"));
            QTRY_VERIFY(!uyeler->item(1, 1)->text().isEmpty());
            QCOMPARE(uyeler->rowCount(), 2);
            // The window is closed with reject. The search at the end still finds the group, so
            // members were stored as they were entered, not when the window closed.
            f->reject();
        });
        btn->click();
        QVERIFY(acildi);
        bool tamamlayici = false;
        modalda("TfrmTamamlayici", [&](QWidget* d) {
            tamamlayici = true;
            auto* f = static_cast<TfrmTamamlayici*>(d);
            // The complementary-group window must fail the same way when a member is added before
            // the new group has a description, with its own message text.
            QCOMPARE(f->gruplar()->horizontalHeaderItem(0)->text(), QStringLiteral("Tamamlayıcı Ürün Grubu"));
            f->grupEkle();
            f->uyeEkle();
            QCOMPARE(notlar.lastText(), QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."));
            f->reject();
        });
        bul<QPushButton>(k.w.get(), "btnTamamlayici")->click();
        QVERIFY(tamamlayici);

        k.ara(QStringLiteral("KRK.100006"));
        // The member entered in lower case counts as a group member (muadil 1). Ctrl+D then lists
        // both members of the new group.
        QCOMPARE(k.model()->deger(k.satir(QStringLiteral("KRK.100006")), QStringLiteral("muadil")).toInt(), 1);
        k.grid()->setCurrentIndex(k.model()->index(k.satir(QStringLiteral("KRK.100006")), akStokKodu));
        k.eylem("ackMuadilleriGoster")->trigger();
        QCOMPARE(k.kodlar(), QStringList({"IPE.100009", "KRK.100006"}));
    }
};

// QTEST_MAIN creates the application object that the widgets need and runs every private slot in
// turn. The moc include is needed because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TstUrunPencereleri)
#include "tst_urunpencereleri.moc"
