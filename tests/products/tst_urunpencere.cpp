// The product lists and the watch list through the full main window after a real login: a
// dealer puts a product on the watch list from the search grid, runs "Takip Listesi Denetle" and
// moves two arrivals into the basket; adds a product of today's arrivals with Enter; opens a
// catalogue. The sales-support desk records a search-word correction that changes the next
// search, and reads its watch-list overview and shipment lists.
#include "PencereYardimi.h"
#include "TestSupport.h"
#include "TestTerminali.h"
#include "widgets/SayiKutusu.h"
#include "catalog/AramaModel.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "db/DataListeModul.h"
#include "products/ui/KatalogSayfasi.h"
#include "shell/frmListeMain.h"
#include "widgets/ListeSayfasi.h"
#include "widgets/WebGorunumu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

using namespace kv;
using namespace kv::test;

namespace {

const QString kBayi = QStringLiteral("120.01.001");

// A workstation whose tests search from the quick-search box.
struct TTerminal : TTestTerminali
{
    using TTestTerminali::TTestTerminali;

    void ara(const QString& metin)
    {
        bul<QToolButton>(w.get(), "btnArama")->click();
        bul<QLineEdit>(w.get(), "edtHizliArama")->setText(metin);
        bul<QPushButton>(w.get(), "btnBul")->click();
    }
    QStringList aramaKodlari() const
    {
        auto* m = qobject_cast<TAramaModel*>(bul<QTableView>(w.get(), "grdArama")->model());
        QStringList out;
        for (int r = 0; m && r < m->rowCount(); ++r)
            out << m->stokKodu(r);
        return out;
    }
};

// Types text key by key, Turkish letters included, as a keyboard would.
void yaz(QWidget* w, const QString& metin)
{
    for (const QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
        QKeyEvent birak(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &birak);
    }
}

// The picture window as a recording: the user "steps" to row `son` of the list.
struct TKayitliResim : IResimServisi
{
    QList<QPair<QList<QPair<QString, QString>>, int>> cagrilar;
    int son = 0;
    int resimleriGoster(const QList<QPair<QString, QString>>& liste, int satir) override
    {
        cagrilar << qMakePair(liste, satir);
        return son;
    }
};

int satirBul(TListeSayfasi* l, const QString& kod)
{
    for (int r = 0; r < l->model()->rowCount(); ++r)
        if (l->model()->metin(r, QStringLiteral("stok_kodu")) == kod)
            return r;
    return -1;
}

double sepetMiktari(TSirketBaglanti& db, const QString& kod)
{
    const TSonuc s = db.sorgu(QStringLiteral("select miktar from tb_sepet where cari_kodu=:c and stok_kodu=:s"),
                              {{QStringLiteral("c"), kBayi}, {QStringLiteral("s"), kod}});
    return s.isEmpty() ? 0 : s.real(QStringLiteral("miktar"));
}

QStringList takipKodlari(TSirketBaglanti& db)
{
    const TSonuc s = db.sorgu(QStringLiteral("select STOK_KODU from tb_stoktakiplistesi where CARI_KODU=:c order by STOK_KODU"),
                              {{QStringLiteral("c"), kBayi}});
    QStringList out;
    for (int r = 0; r < s.rowCount(); ++r)
        out << s.text(r, QStringLiteral("STOK_KODU"));
    return out;
}

} // namespace

class TstUrunPencere : public QObject
{
    Q_OBJECT
private slots:
    void takipListesiAramadanSepete()
    {
        TScriptedNotices n;
        n.defaultAnswer = true;
        TTestVeritabani t(300);
        TTerminal bayi(t.dosya(), false, QStringLiteral("bayi"));
        bayi.girisYap(kBayi);
        QVERIFY(bayi.oturum->girisYapildi());
        auto* tmr = bayi.w->findChild<QTimer*>(QStringLiteral("tmrTakipListesi"));
        QVERIFY(tmr && tmr->isActive());

        // From the search grid's popup, with the quantity typed.
        bayi.ara(QStringLiteral("BRF.100001"));
        auto* grid = bul<QTableView>(bayi.w.get(), "grdArama");
        QVERIFY(grid->model()->rowCount() > 0);
        grid->setCurrentIndex(grid->model()->index(0, 1));
        bool eklendi = false;
        modalda("TfrmTakipListesiEkle", [&](QWidget* d) {
            eklendi = true;
            QCOMPARE(bul<QLineEdit>(d, "edtStokKodu")->text(), QStringLiteral("BRF.100001"));
            QVERIFY(bul<QLineEdit>(d, "edtStokKodu")->isReadOnly());
            auto* miktar = bul<QLineEdit>(d, "edtMiktar");
            QCOMPARE(miktar->text(), QStringLiteral("0"));
            QCOMPARE(d->focusWidget(), miktar);
            miktar->selectAll();
            QTest::keyClicks(miktar, QStringLiteral("3"));
            QTest::keyClick(miktar, Qt::Key_Return); // "Takibe Ekle" is the default button
        });
        bayi.w->findChild<QAction*>(QStringLiteral("akipListesineEkle1"))->trigger();
        QVERIFY(eklendi);
        QCOMPARE(takipKodlari(t.db()),
                 (QStringList{"BRF.100001", "CLK.100003", "DRM.100002", "FRR.100011", "GCD.100010"}));

        // The watch-list page of the order area lists it.
        bul<QToolButton>(bayi.w.get(), "btnSiparis")->click();
        auto* pcSiparis = bul<QTabWidget>(bayi.w.get(), "pcSiparis");
        pcSiparis->setCurrentWidget(bul<QWidget>(bayi.w.get(), "tsTakipListesi"));
        TListeSayfasi* takip = bayi.liste("grdTakipListesi");
        QCOMPARE(takip->model()->rowCount(), 5);

        // "Takip Listesi Denetle": DRM and FRR arrived today, BRF is in stock; two approved.
        QStringList gelenler;
        modalda("TfrmTakipListesi", [&](QWidget* d) {
            auto* g = bul<QTableWidget>(d, "grdTakipGelenler");
            // Nothing approved yet: a notice, and the dialog stays.
            bul<QPushButton>(d, "btnSepeteEkle")->click();
            QCOMPARE(n.lastText(), QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız..."));
            QVERIFY(d->isVisible());
            for (int r = 0; r < g->rowCount(); ++r) {
                gelenler << g->item(r, 0)->text();
                if (g->item(r, 0)->text() != QLatin1String("FRR.100011")) {
                    g->setCurrentCell(r, 4);
                    QTest::keyClick(g, Qt::Key_Space);
                }
            }
            bul<QPushButton>(d, "btnSepeteEkle")->click();
        });
        bul<QToolButton>(bayi.w.get(), "btnTakipDenetle")->click();
        gelenler.sort();
        QCOMPARE(gelenler, (QStringList{"BRF.100001", "DRM.100002", "FRR.100011"}));
        QCOMPARE(n.lastText(), QStringLiteral("Takip listesindeki ürünler sepete eklendi..."));
        QCOMPARE(sepetMiktari(t.db(), QStringLiteral("BRF.100001")), 3.0);
        QCOMPARE(sepetMiktari(t.db(), QStringLiteral("DRM.100002")), 5.0);
        QCOMPARE(sepetMiktari(t.db(), QStringLiteral("FRR.100011")), 0.0);
        QCOMPARE(takipKodlari(t.db()), (QStringList{"CLK.100003", "FRR.100011", "GCD.100010"}));
        QCOMPARE(takip->model()->rowCount(), 3);
        QVERIFY(tmr->isActive());

        // "Satır Sil" (Del on the list) asks first, then removes the focused row.
        QVERIFY(bul<QAction>(bayi.w.get(), "mnTakipSatirSil"));
        takip->setCariSatir(satirBul(takip, QStringLiteral("GCD.100010")));
        bayi.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bayi.w.get()));
        takip->grid()->setFocus();
        QTest::keyClick(takip->grid(), Qt::Key_Delete);
        QVERIFY(!n.questions.isEmpty());
        QCOMPARE(n.questions.last(), QStringLiteral("Satır silinecek eminmisiniz..."));
        QCOMPARE(takipKodlari(t.db()), (QStringList{"CLK.100003", "FRR.100011"}));
        QCOMPARE(takip->model()->rowCount(), 2);

        // A failed check shows nothing and the hourly check still runs, a full hour from now.
        const int notlar = int(n.notices.size());
        QSqlQuery q(t.db().database());
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE tb_stoktakiplistesi RENAME TO tb_stoktakip_gecici")));
        tmr->stop();
        bul<QToolButton>(bayi.w.get(), "btnTakipDenetle")->click();
        QCOMPARE(int(n.notices.size()), notlar);
        QVERIFY(tmr->isActive());
        QVERIFY(tmr->remainingTime() > 3500000);
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE tb_stoktakip_gecici RENAME TO tb_stoktakiplistesi")));
    }

    void stokListesiVeKataloglar()
    {
        TScriptedNotices n;
        n.defaultAnswer = true;
        TTestVeritabani t(300);
        TTerminal bayi(t.dosya(), false, QStringLiteral("bayi"));
        bayi.girisYap(kBayi);

        // The stock area opens on today's arrivals; a dealer sees the three product lists only.
        bul<QToolButton>(bayi.w.get(), "btnStok")->click();
        auto* pcStok = bul<QTabWidget>(bayi.w.get(), "pcStok");
        QCOMPARE(pcStok->currentWidget()->objectName(), QStringLiteral("tsBugunGiren"));
        for (const char* s : {"tsHareketsizStok", "tsKritikStok", "tsSevkHazir", "tsSevkEdilemeyen"})
            QVERIFY2(!pcStok->isTabVisible(pcStok->indexOf(bul<QWidget>(bayi.w.get(), s))), s);
        TListeSayfasi* bugun = bayi.liste("grdBugun");
        const int satir = satirBul(bugun, QStringLiteral("DRM.100002"));
        QVERIFY(satir >= 0);
        QCOMPARE(bugun->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Liste Fiyatı "));

        // More than 30 days is refused and the list stays.
        const int onceki = bugun->model()->rowCount();
        auto* gun = bul<QLineEdit>(bayi.w.get(), "edtGun");
        gun->setText(QStringLiteral("31"));
        bul<QPushButton>(bayi.w.get(), "btnBugunGetir")->click();
        QCOMPARE(n.lastText(), QStringLiteral("En Fazla 30 Gün sorgulayabilirsiniz..."));
        QCOMPARE(bugun->model()->rowCount(), onceki);
        gun->setText(QStringLiteral("1"));

        // Enter on the focused product (the picture column focused) opens the add-to-basket flow.
        bugun->setCariSatir(satir);
        bugun->grid()->setCurrentIndex(bugun->model()->index(satir, 0));
        bool acildi = false;
        modalda("frmSiparisEkle", [&](QWidget* d) {
            acildi = true;
            bul<TSayiKutusu>(d, "numMiktar")->setDeger(2);
            bul<QPushButton>(d, "btnSepeteEkle")->click();
        });
        bugun->grid()->setFocus();
        QTest::keyClick(bugun->grid(), Qt::Key_Return);
        QVERIFY(acildi);
        QCOMPARE(sepetMiktari(t.db(), QStringLiteral("DRM.100002")), 2.0);

        // Price changes offer the export. A double click on the picture column opens the pictures
        // of a product that has some (the list goes along), does nothing for one without; on any
        // other column it opens the add-to-basket flow.
        QVERIFY(bayi.w->findChild<QAction*>(QStringLiteral("grdFiyatDegisenExcelAktar")));
        TKayitliResim resim;
        bayi.oturum->servisler().resim = &resim;
        pcStok->setCurrentWidget(bul<QWidget>(bayi.w.get(), "tsFiyatDegisen"));
        bul<QPushButton>(bayi.w.get(), "btnDegisenGetir")->click();
        TListeSayfasi* fiyat = bayi.liste("grdFiyatDegisen");
        const int brf = satirBul(fiyat, QStringLiteral("BRF.100001"));
        QVERIFY(brf >= 0);
        int resimsiz = -1;
        for (int r = 0; r < fiyat->model()->rowCount() && resimsiz < 0; ++r)
            if (fiyat->model()->metin(r, QStringLiteral("IMG")) != QLatin1String("1"))
                resimsiz = r;
        QVERIFY(resimsiz >= 0);
        const auto ciftTikla = [fiyat](int satir, int kolon) {
            QTableView* g = fiyat->grid();
            g->scrollTo(g->model()->index(satir, kolon));
            const QPoint p = g->visualRect(g->model()->index(satir, kolon)).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
        };
        ciftTikla(resimsiz, 0);
        QVERIFY(resim.cagrilar.isEmpty());
        resim.son = brf == 0 ? 1 : 0; // the user stepped to another product
        ciftTikla(brf, 0);
        QCOMPARE(resim.cagrilar.size(), 1);
        QCOMPARE(resim.cagrilar.at(0).second, brf);
        QCOMPARE(resim.cagrilar.at(0).first.at(brf).first, QStringLiteral("BRF.100001"));
        QCOMPARE(resim.cagrilar.at(0).first.size(), fiyat->model()->rowCount());
        QCOMPARE(fiyat->cariSatir(), resim.son); // the list follows the last product shown
        bayi.oturum->servisler().resim = nullptr;
        bool ekleme = false;
        modalda("frmSiparisEkle", [&](QWidget* d) {
            ekleme = true;
            bul<QPushButton>(d, "btnIptal")->click();
        });
        ciftTikla(resimsiz, 2);
        QVERIFY(ekleme);

        // The top sellers load when shown.
        pcStok->setCurrentWidget(bul<QWidget>(bayi.w.get(), "tsEnCokSatan"));
        QVERIFY(bayi.liste("grdEnCokSatan")->model()->rowCount() > 0);

        // "Kataloglar": the addresses; an http/https one opens in the program, others never.
        bul<QToolButton>(bayi.w.get(), "btnKatalog")->click();
        auto* katalog = bul<TKatalogSayfasi>(bayi.w.get(), "tsKataloglar");
        QVERIFY(bul<QWidget>(bayi.w.get(), "tsCariMarkaAnaliz")); // the account's tab stays beside it
        QList<QUrl> acilan;
        katalog->icYukle = [&](const QUrl& u) { acilan << u; };
        katalog->disAc = [&](const QUrl& u) { acilan << u; };
        QCOMPARE(katalog->liste()->model()->rowCount(), 4);
        katalog->liste()->setCariSatir(0);
        QTest::keyClick(katalog->liste()->grid(), Qt::Key_Return);
        QCOMPARE(acilan, (QList<QUrl>{QUrl(QStringLiteral("https://katalog.kervan.example/filtre/2026"))}));
        t.db().calistir(QStringLiteral("insert into tb_katalog (katalogisim,katalogadres,sira) values ('ZARARLI','javascript:alert(1)',9)"));
        katalog->yukle();
        katalog->liste()->setCariSatir(4);
        QTest::keyClick(katalog->liste()->grid(), Qt::Key_Return);
        QCOMPARE(acilan.size(), 1);
        QVERIFY(n.lastText().startsWith(QStringLiteral("Katalog adresi geçersiz")));
    }

    // Where the embedded browser cannot start (the administrator's account), the catalogue goes
    // to the system browser with a notice and the program goes on.
    void katalogIcTarayiciAcilamazsa()
    {
        TScriptedNotices n;
        TTestVeritabani t(300);
        TTerminal bayi(t.dosya(), false, QStringLiteral("bayi"));
        bayi.girisYap(kBayi);
        bul<QToolButton>(bayi.w.get(), "btnKatalog")->click();
        auto* katalog = bul<TKatalogSayfasi>(bayi.w.get(), "tsKataloglar");
        auto* web = bul<TWebGorunumu>(bayi.w.get(), "pnlKatalogWeb");
        const QString neden = QStringLiteral("yönetici hesabı");
        web->engel = [&] { return neden; };
        QList<QUrl> dis;
        web->disAc = [&](const QUrl& u) { dis << u; };
        katalog->liste()->setCariSatir(0);
        QTest::keyClick(katalog->liste()->grid(), Qt::Key_Return);
        QCOMPARE(dis, (QList<QUrl>{QUrl(QStringLiteral("https://katalog.kervan.example/filtre/2026"))}));
        QCOMPARE(n.lastText(), neden);
        QVERIFY(!web->gorunum());
        QVERIFY(bul<QLabel>(web, "wbKatalogDisarida")->isVisibleTo(bayi.w.get()));
    }

    void icTarayiciEngeli_data()
    {
        QTest::addColumn<QByteArray>("degisken");
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<bool>("engelli");
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << true;
        QTest::newRow("sandbox off") << QByteArray("QTWEBENGINE_DISABLE_SANDBOX") << QByteArray("1") << false;
        QTest::newRow("engine flag") << QByteArray("QTWEBENGINE_CHROMIUM_FLAGS") << QByteArray("--disable-gpu --no-sandbox")
                                     << false;
        QTest::newRow("other flags") << QByteArray("QTWEBENGINE_CHROMIUM_FLAGS") << QByteArray("--disable-gpu") << true;
    }
    void icTarayiciEngeli()
    {
        QFETCH(QByteArray, degisken);
        QFETCH(QByteArray, deger);
        QFETCH(bool, engelli);
        const QByteArray eski1 = qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), eski2 = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!degisken.isEmpty())
            qputenv(degisken.constData(), deger);
        const QString neden = gomuluTarayiciEngeli();
        if (!degisken.isEmpty())
            qunsetenv(degisken.constData());
        if (!eski1.isNull())
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", eski1);
        if (!eski2.isNull())
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", eski2);
        if (::geteuid() != 0) {
            QVERIFY(neden.isEmpty()); // only the administrator's account is refused
            return;
        }
        QCOMPARE(!neden.isEmpty(), engelli);
    }

    // With "KatalogTarayicida" the system browser opens the catalogue, never the program.
    void katalogSistemTarayicisinda()
    {
        TScriptedNotices n;
        TTestVeritabani t(50);
        TKatalogSayfasi k(t.db(), true);
        QList<QUrl> ic, dis;
        k.icYukle = [&](const QUrl& u) { ic << u; };
        k.disAc = [&](const QUrl& u) { dis << u; };
        k.yukle();
        k.liste()->setCariSatir(1);
        QVERIFY(k.katalogAc());
        QCOMPARE(dis, (QList<QUrl>{QUrl(QStringLiteral("https://katalog.kervan.example/fren"))}));
        QVERIFY(ic.isEmpty());
    }

    void destekRobotKelimesiVeListeler()
    {
        TScriptedNotices n;
        n.defaultAnswer = true;
        TTestVeritabani t(300);
        TTerminal destek(t.dosya(), true, QStringLiteral("destek"));
        destek.girisYap(QStringLiteral("DESTEK"), kBayi);
        QCOMPARE(destek.oturum->user().KullaniciTipi, 2);

        destek.ara(QStringLiteral("KAYSİ EGEA"));
        QVERIFY(!destek.aramaKodlari().contains(QStringLiteral("KRK.100006")));

        // "Robot Kelime Kayıtları" from the desk's operations.
        bul<QToolButton>(destek.w.get(), "btnSatisDestek")->click();
        auto* pc = bul<QTabWidget>(destek.w.get(), "pcSatisDestek");
        pc->setCurrentWidget(bul<QWidget>(destek.w.get(), "tsIslemler"));
        bool acildi = false;
        modalda("TfrmRobot", [&](QWidget* d) {
            acildi = true;
            const auto durum = [d] {
                QString s;
                for (const char* b : {"btnEkle", "btnSIL", "btnKAYDET", "btnVAZGEC"})
                    s += bul<QPushButton>(d, b)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
                return s;
            };
            QCOMPARE(durum(), QStringLiteral("0011")); // a new record is started
            auto* dogru = bul<QLineEdit>(d, "edtDogru");
            auto* yanlis = bul<QLineEdit>(d, "edtYanlis");
            QCOMPARE(d->focusWidget(), dogru);
            yaz(dogru, QStringLiteral("kayışı"));
            QCOMPARE(dogru->text(), QStringLiteral("KAYIŞI"));
            QTest::keyClick(dogru, Qt::Key_Return); // Enter moves on to the next field
            QCOMPARE(d->focusWidget(), yanlis);
            yaz(yanlis, QStringLiteral("kaysi"));
            QCOMPARE(yanlis->text(), QStringLiteral("KAYSİ"));
            bul<QPushButton>(d, "btnKAYDET")->click();
            QVERIFY(dogru->text().isEmpty());
            QVERIFY(yanlis->text().isEmpty());
            QCOMPARE(durum(), QStringLiteral("1100"));
            auto* liste = qobject_cast<TListeSayfasi*>(bul<QTableView>(d, "grdRobot")->parentWidget());
            QStringList sira;
            for (int r = 0; r < liste->model()->rowCount(); ++r)
                sira << liste->model()->metin(r, QStringLiteral("d_kelime"));
            QVERIFY(sira.contains(QStringLiteral("KAYIŞI")));
            QCOMPARE(sira.indexOf(QStringLiteral("KAYIŞI")), sira.indexOf(QStringLiteral("DEBRİYAJ")) + 2); // after FİLTRE
            // An existing correct word loads its row instead of making a second one.
            dogru->setFocus();
            QTest::keyClicks(dogru, QStringLiteral("BALATA"));
            QTest::keyClick(dogru, Qt::Key_Return);
            QCOMPARE(yanlis->text(), QStringLiteral("BALATE BLATA"));
            QCOMPARE(durum(), QStringLiteral("1100"));
            // Typing edits it; "Vazgeç" drops the change and shows the stored word again.
            yaz(yanlis, QStringLiteral(" x"));
            QCOMPARE(durum(), QStringLiteral("0011"));
            bul<QPushButton>(d, "btnVAZGEC")->click();
            QCOMPARE(dogru->text(), QStringLiteral("BALATA"));
            QCOMPARE(yanlis->text(), QStringLiteral("BALATE BLATA"));
            QCOMPARE(durum(), QStringLiteral("1100"));
            // "Kayıt Sil" deletes it without asking; with no record left it does nothing.
            bul<QPushButton>(d, "btnSIL")->click();
            QVERIFY(dogru->text().isEmpty());
            QVERIFY(t.db().sorgu(QStringLiteral("select 1 as x from tb_robot where d_kelime='BALATA'")).isEmpty());
            const int kalan = t.db().sorgu(QStringLiteral("select count(*) as n from tb_robot")).integer(QStringLiteral("n"));
            bul<QPushButton>(d, "btnSIL")->click();
            QCOMPARE(t.db().sorgu(QStringLiteral("select count(*) as n from tb_robot")).integer(QStringLiteral("n")), kalan);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        bul<QPushButton>(destek.w.get(), "btnRobot")->click();
        QVERIFY(acildi);

        destek.ara(QStringLiteral("KAYSİ EGEA"));
        QVERIFY(destek.aramaKodlari().contains(QStringLiteral("KRK.100006")));

        // The desk's watch-list overview loads on "Yenile" only.
        pc->setCurrentWidget(bul<QWidget>(destek.w.get(), "tsTakipListesiKontrol"));
        TListeSayfasi* tum = destek.liste("grdTakipListesiTum");
        QCOMPARE(tum->model()->rowCount(), 0);
        bul<QPushButton>(destek.w.get(), "btnTakipListesiKontrol")->click();
        QVERIFY(tum->model()->rowCount() >= 7);
        QVERIFY(destek.w->findChild<QAction*>(QStringLiteral("grdTakipListesiTumExcelAktar")));

        // The desk's stock lists: shipment lists load when shown, with their totals.
        bul<QToolButton>(destek.w.get(), "btnStok")->click();
        auto* pcStok = bul<QTabWidget>(destek.w.get(), "pcStok");
        for (const char* s : {"tsHareketsizStok", "tsKritikStok", "tsSevkHazir", "tsSevkEdilemeyen"})
            QVERIFY2(pcStok->isTabVisible(pcStok->indexOf(bul<QWidget>(destek.w.get(), s))), s);
        pcStok->setCurrentWidget(bul<QWidget>(destek.w.get(), "tsSevkHazir"));
        QVERIFY(destek.liste("grdSevkHazir")->model()->rowCount() > 0);
        QVERIFY(bul<QLabel>(destek.w.get(), "grdSevkHazirToplamlar")->text().contains(QStringLiteral("Kalan Tutar")));
        pcStok->setCurrentWidget(bul<QWidget>(destek.w.get(), "tsKritikStok"));
        bul<QPushButton>(destek.w.get(), "btnKritikStok")->click();
        QVERIFY(destek.liste("grdKritikStok")->model()->rowCount() > 0);
    }
};

QTEST_MAIN(TstUrunPencere)
#include "tst_urunpencere.moc"
