// The quick order through the full main window after a real login, as a dealer uses it: ten
// lines copied from a spreadsheet pasted into "Hızlı Sipariş" (from the search page), the two
// lines the window points at fixed, everything added to the basket at once.
#include "PencereYardimi.h"
#include "SiparisKitabi.h"
#include "TestSupport.h"
#include "TestTerminali.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "quickorder/ui/HizliSiparisModel.h"
#include "quickorder/ui/frmHizliSiparis.h"
#include "shell/frmListeMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace kv;
using namespace kv::test;

namespace {

const QString kBayi = QStringLiteral("120.01.001");

// Copied from a spreadsheet: a header, codes with dashes, one unknown, one below its minimum.
const char* const kPano = "Parça No\tMiktar\r\n"
                          "BRF.100001\t2\r\n"
                          "oc-75-3\t1\r\n"
                          "KRK.100006\t2\r\n"
                          "HSA.100005\t1\r\n"
                          "0-986-494-123\t1\r\n"
                          "FRR.100011\t1\r\n"
                          "CLK.100012\t1\r\n"
                          "IPE.100009\t3\r\n"
                          "GCD.100010\t1\r\n"
                          "XYZ-00000\t1\r\n";

int sayi(THizliSiparisModel* m, THizliSonuc s)
{
    int n = 0;
    for (const THizliSatir& x : m->satirlar())
        n += x.sonuc == s;
    return n;
}

int satirBul(THizliSiparisModel* m, THizliSonuc s)
{
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->satir(i).sonuc == s)
            return i;
    return -1;
}

} // namespace

class TstHizliSiparisPenceresi : public QObject
{
    Q_OBJECT
private slots:
    void yapistirDuzeltSepeteEkle()
    {
        test::TTestVeritabani t(300);
        TTestTerminali terminal(t.dosya(), false, QStringLiteral("hizli"));
        TOturum& oturum = *terminal.oturum;
        TfrmListeMain& w = *terminal.w;
        terminal.girisYap(kBayi);
        QCOMPARE(oturum.user().CariKodu, kBayi);

        // Its own key, listed with the others, and a button on the search and basket pages.
        bool listede = false;
        for (QAction* a : w.kisayollar())
            listede = listede || (a->objectName() == QLatin1String("btnHizliSiparisKisayol") &&
                                  a->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
        QVERIFY(listede);
        QVERIFY(w.findChild<QPushButton*>(QStringLiteral("btnHizliSiparisSepet")));

        test::TScriptedNotices notices;
        QApplication::clipboard()->setText(QString::fromUtf8(kPano));
        bool bitti = false;
        modalda("frmHizliSiparis", [&](QWidget* d) {
            auto* f = qobject_cast<TfrmHizliSiparis*>(d);
            THizliSiparisModel* m = f->model();
            auto* grid = bul<QTableView>(d, "grdHizliSiparis");
            QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(m->rowCount(), 10);
            QTRY_VERIFY(!f->eslesiyor());
            QCOMPARE(sayi(m, THizliSonuc::Hazir), 8);
            QCOMPARE(m->satir(1).urun->stokKodu, QStringLiteral("DRM.100002"));
            QCOMPARE(m->satir(4).urun->stokKodu, QStringLiteral("ATF.100004"));

            // Below its minimum: the window offers the nearest valid quantity.
            const int kat = satirBul(m, THizliSonuc::KatDegil);
            QCOMPARE(kat, 2);
            grid->setCurrentIndex(m->index(kat, THizliSiparisModel::Miktar));
            auto* duzelt = bul<QPushButton>(d, "btnDuzelt");
            QVERIFY(duzelt->isVisible());
            duzelt->click();
            QCOMPARE(m->satir(kat).miktarMetni, QStringLiteral("4"));
            QCOMPARE(m->satir(kat).sonuc, THizliSonuc::Hazir);

            // The unknown code: typed again correctly, matched again.
            const int yok = satirBul(m, THizliSonuc::Bulunamadi);
            QCOMPARE(yok, 9);
            m->setData(m->index(yok, THizliSiparisModel::Kod), QStringLiteral("w 75/3"), Qt::EditRole);
            QTRY_VERIFY(!f->eslesiyor());
            QCOMPARE(m->satir(yok).urun->stokKodu, QStringLiteral("BRF.100001"));

            bul<QPushButton>(d, "btnSepeteEkle")->click();
            QCOMPARE(sayi(m, THizliSonuc::Eklendi), 10);
            QVERIFY(m->satir(0).aciklama.contains(QStringLiteral("2 satır birleştirildi")));
            bul<QPushButton>(d, "btnKapat")->click();
            bitti = true;
        });
        w.findChild<QPushButton*>(QStringLiteral("btnHizliSiparisArama"))->click();
        QVERIFY(bitti);
        QVERIFY(notices.lastText().contains(QStringLiteral("9 ürün sepete eklendi")));

        const TSonuc sepet = t.db().sorgu(
            QStringLiteral("select stok_kodu, miktar, kayit_id from tb_sepet where cari_kodu=:c order by stok_kodu"),
            {{QStringLiteral("c"), kBayi}});
        QCOMPARE(sepet.rowCount(), 9);
        for (int i = 0; i < sepet.rowCount(); ++i) {
            QCOMPARE(sepet.text(i, QStringLiteral("kayit_id")), kBayi);
            if (sepet.text(i, QStringLiteral("stok_kodu")) == QLatin1String("BRF.100001"))
                QCOMPARE(sepet.real(i, QStringLiteral("miktar")), 3.0);
            if (sepet.text(i, QStringLiteral("stok_kodu")) == QLatin1String("KRK.100006"))
                QCOMPARE(sepet.real(i, QStringLiteral("miktar")), 4.0);
        }
        // The basket page shows them.
        w.sayfaGoster(QStringLiteral("tabSepet"));
        QTRY_COMPARE(bul<QTableView>(&w, "GridSepet")->model()->rowCount(), 9);

        // By its key from the basket page: an off-list product is asked for by an offer.
        QApplication::clipboard()->setText(QStringLiteral("OZM.100007\t2\n"));
        bool teklif = false;
        modalda("frmHizliSiparis", [&](QWidget* d) {
            auto* f = qobject_cast<TfrmHizliSiparis*>(d);
            auto* grid = bul<QTableView>(d, "grdHizliSiparis");
            QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
            QTRY_VERIFY(!f->eslesiyor());
            QCOMPARE(f->model()->satir(0).sonuc, THizliSonuc::ListeDisi);
            grid->setCurrentIndex(f->model()->index(0, THizliSiparisModel::Kod));
            modalda("frmTeklifEkle", [&](QWidget* t) {
                teklif = true;
                bul<QPushButton>(t, "btnIptal")->click();
            });
            bul<QPushButton>(d, "btnDuzelt")->click();
            bul<QPushButton>(d, "btnKapat")->click();
        });
        QAction* tus = nullptr;
        for (QAction* a : w.kisayollar())
            if (a->objectName() == QLatin1String("btnHizliSiparisKisayol"))
                tus = a;
        tus->trigger();
        QVERIFY(teklif);
        w.ProgramClose();
    }

    // "Dosyadan Al..." from the main window: a workbook past the row limit is refused with the
    // limit named and nothing added; "İptal" in the progress window stops a reading with nothing
    // added; a list within the limits is read and matched.
    void dosyadanAlSinirVeIptal()
    {
        test::TTestVeritabani t(300);
        TTestTerminali terminal(t.dosya(), false, QStringLiteral("hizlidosya"));
        TfrmListeMain& w = *terminal.w;
        terminal.girisYap(kBayi);
        QTemporaryDir dir;
        const QString buyuk = dir.filePath(QStringLiteral("buyuk.xlsx"));
        const QString uzun = dir.filePath(QStringLiteral("uzun.xlsx"));
        const QString kucuk = dir.filePath(QStringLiteral("kucuk.xlsx"));
        QVERIFY(test::genisKitap(buyuk, 20000) && test::genisKitap(uzun, 4900) && test::genisKitap(kucuk, 30));
        test::TScriptedNotices notices;
        bool bitti = false;
        modalda("frmHizliSiparis", [&](QWidget* d) {
            auto* f = qobject_cast<TfrmHizliSiparis*>(d);
            f->dosyaEkle(buyuk);
            QCOMPARE(f->model()->rowCount(), 0);
            QVERIFY2(notices.lastText().startsWith(QStringLiteral("Liste 5.000 satırdan uzun")), qPrintable(notices.lastText()));

            QTimer::singleShot(0, f, [f] {
                auto* ilerleme = f->findChild<QProgressDialog*>(QStringLiteral("frmOkumaIlerleme"));
                QVERIFY(ilerleme);
                bul<QPushButton>(ilerleme, "btnOkumaIptal")->click();
            });
            f->dosyaEkle(uzun);
            QCOMPARE(f->model()->rowCount(), 0);

            f->dosyaEkle(kucuk);
            QCOMPARE(f->model()->rowCount(), 30);
            QTRY_VERIFY(!f->eslesiyor());
            QCOMPARE(sayi(f->model(), THizliSonuc::Hazir), 30);
            bul<QPushButton>(d, "btnKapat")->click();
            bitti = true;
        });
        // The dealer's key for the window.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(bitti);
        w.ProgramClose();
    }

    // A NUL in a pasted list: refused at once with its line, nothing to match.
    void denetimKarakteriReddedilir()
    {
        test::TTestVeritabani t(300);
        test::TScriptedNotices n;
        TProgramUser u;
        u.CariKodu = kBayi;
        TfrmHizliSiparis f(t.db(), u, nullptr, 100000);
        f.show();
        f.metinEkle(QString::fromUtf8("BRF.100001;1\nKRK\0.100006;8\n", 27));
        QVERIFY(!f.eslesiyor());
        QCOMPARE(f.model()->rowCount(), 0);
        QVERIFY2(n.lastText().startsWith(QStringLiteral("2. satırda")), qPrintable(n.lastText()));
    }

    // A long list is matched a chunk at a time: the progress shows, "Durdur" leaves the rest
    // waiting, "Eşleştir" goes on with them.
    void durdurVeDevamEt()
    {
        test::TTestVeritabani t(300);
        TProgramUser u;
        u.CariKodu = kBayi;
        const TSonuc urunler = t.db().sorgu(QStringLiteral("select stok_kodu from tb_stoksabit order by rowid limit 250"));
        QString metin;
        for (int i = 0; i < urunler.rowCount(); ++i)
            metin += urunler.text(i, QStringLiteral("stok_kodu")) + QStringLiteral(";1\n");
        TfrmHizliSiparis f(t.db(), u, nullptr, 100000);
        f.show();
        f.metinEkle(metin);
        auto* prg = bul<QWidget>(&f, "prgEslestirme");
        QVERIFY(f.eslesiyor());
        QVERIFY(prg->isVisible());
        QCoreApplication::processEvents(); // one chunk
        bul<QPushButton>(&f, "btnDurdur")->click();
        QVERIFY(!f.eslesiyor());
        QVERIFY(!prg->isVisible());
        const int bekleyen = sayi(f.model(), THizliSonuc::Bekliyor);
        QVERIFY2(bekleyen > 0 && bekleyen < 250, qPrintable(QString::number(bekleyen)));
        auto* devam = bul<QPushButton>(&f, "btnEslestir");
        QVERIFY(devam->isVisible());
        devam->click();
        QTRY_VERIFY(!f.eslesiyor());
        QCOMPARE(sayi(f.model(), THizliSonuc::Bekliyor), 0);
        for (int i = 0; i < f.model()->rowCount(); ++i)
            QCOMPARE(f.model()->satir(i).urun->stokKodu, urunler.text(i, QStringLiteral("stok_kodu")));
    }
};

QTEST_MAIN(TstHizliSiparisPenceresi)
#include "tst_hizlisiparispenceresi.moc"
