// The embedded database's files through the full main window after a real login: a file
// dialog shown in the database's folder neither lists nor opens them (an order sent afterwards
// is in the file another program reads), a typed database name is refused, and a database
// whose WAL went away under the terminal gets its write refused, told with the file's name,
// and the terminal goes on with the file.
#include "BaskaSurec.h"
#include "PencereYardimi.h"
#include "TestSupport.h"
#include "TestTerminali.h"
#include "basket/Sepet.h"
#include "core/KorunanDosyalar.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "db/DataListeModul.h"
#include "shell/HataYakalayici.h"
#include "shell/frmListeMain.h"
#include "widgets/DosyaDialogu.h"
#include "widgets/ListeSayfasi.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace kv;
using namespace kv::test;

namespace {

const QString kBayi = QStringLiteral("120.01.005");

QString siparisSayisi() { return QStringLiteral("select count(*) from tb_siparis where cari_kodu='%1'").arg(kBayi); }

// The names the dialog lists in the folder it shows, once its listing has settled.
QStringList listelenen(QFileDialog* d)
{
    auto* m = d->findChild<QFileSystemModel*>();
    if (!m)
        return {};
    QAbstractItemModel* gorunen = d->proxyModel() ? static_cast<QAbstractItemModel*>(d->proxyModel()) : m;
    const auto kok = [&] {
        const QModelIndex i = m->index(d->directory().absolutePath());
        return d->proxyModel() ? d->proxyModel()->mapFromSource(i) : i;
    };
    // The listing and the icons come from a worker thread of the dialog.
    for (int i = 0; i < 50 && gorunen->rowCount(kok()) == 0; ++i)
        QTest::qWait(100);
    QTest::qWait(700);
    QStringList adlar;
    for (int r = 0; r < gorunen->rowCount(kok()); ++r)
        adlar << gorunen->index(r, 0, kok()).data().toString();
    return adlar;
}

struct TBayiTerminali : TTestTerminali
{
    explicit TBayiTerminali(const QString& db) : TTestTerminali(db, false, QStringLiteral("dosya")) {}
    void finansAc()
    {
        modalda("TfrmNetsisSifre", [](QWidget* d) {
            bul<QLineEdit>(d, "edtSifre")->setText(QStringLiteral("1234"));
            bul<QPushButton>(d, "btnTamam")->click();
        });
        bul<QToolButton>(w.get(), "btnFinans")->click();
    }
    void sepeteKoy()
    {
        TSepetSatiri s = TSepetSatiri::kullanicidan(oturum->user());
        s.stokKodu = QStringLiteral("BRF.100001");
        s.miktar = 2;
        TSepet::satirYaz(veri->dbSirket(), s);
        w->sayfaGoster(QStringLiteral("tabSepet"));
    }
    // The approved basket line sent from the basket page with the order-information dialog.
    void gonder()
    {
        modalda("frmSiparisBilgi", [](QWidget* d) { bul<QPushButton>(d, "btnTamam")->click(); });
        bul<QPushButton>(w.get(), "btnHemenGonder")->click();
    }
};

} // namespace

class TstVeritabaniDosyasi : public QObject
{
    Q_OBJECT
private slots:
    void exportDialogInTheDatabaseFolder()
    {
        test::TTestVeritabani t(300);
        t.db().kapat();
        test::TScriptedNotices n;
        TBayiTerminali k(t.dosya());
        k.girisEkraniniCevapla(kBayi);
        k.w->FormShow();
        QCOMPARE(k.oturum->user().CariKodu, kBayi);
        k.finansAc();
        bul<QPushButton>(k.w.get(), "btnCariHesapGetir")->click();
        QVERIFY(k.liste("grdCariHareket")->model()->rowCount() > 0);

        // "Excel'e Aktar", taken to the database's folder by the user: the database's files are
        // not listed and not opened; its name typed in is refused; then "İptal".
        const QFileInfo db(t.dosya());
        QFile baska(db.absoluteDir().filePath(QStringLiteral("onceki liste.xlsx")));
        QVERIFY(baska.open(QIODevice::WriteOnly));
        baska.close();
        bool goruldu = false;
        QStringList adlar;
        QString baslangic;
        modalda("dlgExcelAktar", [&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            goruldu = true;
            baslangic = d->directory().absolutePath();
            d->setDirectory(db.absolutePath());
            adlar = listelenen(d);
            const int once = n.notices.size();
            bul<QLineEdit>(d, "fileNameEdit")->setText(db.fileName());
            QMetaObject::invokeMethod(d, "accept");
            QVERIFY(d->isVisible());
            QCOMPARE(n.notices.size(), once + 1);
            QCOMPARE(n.lastText(), korunanDosyaMesaji(t.dosya()));
            d->reject();
        });
        k.liste("grdCariHareket")->findChild<QAction*>(QStringLiteral("grdCariHareketExcelAktar"))->trigger();
        QVERIFY(goruldu);
        QCOMPARE(baslangic, TDosyaDialogu::baslangicKlasoru(QStringLiteral("ExcelAktar")));
        QVERIFY2(adlar.contains(QStringLiteral("onceki liste.xlsx")), qPrintable(adlar.join(QLatin1Char(','))));
        for (const QString& ad : adlar)
            QVERIFY2(!ad.startsWith(db.fileName()), qPrintable(adlar.join(QLatin1Char(','))));

        // Another program opens and closes the file; the terminal's order is in it afterwards.
        const int once = baskaSurecteSay(t.dosya(), siparisSayisi());
        QVERIFY(once >= 0);
        k.sepeteKoy();
        k.gonder();
        QVERIFY2(n.lastText().startsWith(QStringLiteral("Sipariş Başarıyla Kaydedildi")), qPrintable(n.lastText()));
        QCOMPARE(baskaSurecteSay(t.dosya(), siparisSayisi()), once + 1);
    }

    void walRemovedUnderTheTerminal()
    {
        test::TTestVeritabani t(300);
        t.db().kapat();
        test::TScriptedNotices n;
        TBayiTerminali k(t.dosya());
        THataYakalayici yakalayici(*k.veri);
        k.girisEkraniniCevapla(kBayi);
        k.w->FormShow();
        k.sepeteKoy();
        const int once = baskaSurecteSay(t.dosya(), siparisSayisi());
        QVERIFY(QFile::remove(t.dosya() + QStringLiteral("-wal")));
        try {
            k.gonder();
            QFAIL("a write into a removed WAL was taken");
        } catch (...) {
            yakalayici.yakala(std::current_exception(), nullptr);
        }
        QVERIFY2(n.lastText().contains(QDir::toNativeSeparators(t.dosya())), qPrintable(n.lastText()));
        QVERIFY(!n.lastText().contains(QStringLiteral("Başarıyla")));
        QVERIFY(k.veri->dbSirket().bagliMi());
        QCOMPARE(baskaSurecteSay(t.dosya(), siparisSayisi()), once);
        // Reconnected to the file: the next send is in it.
        k.sepeteKoy();
        k.gonder();
        QVERIFY2(n.lastText().startsWith(QStringLiteral("Sipariş Başarıyla Kaydedildi")), qPrintable(n.lastText()));
        QCOMPARE(baskaSurecteSay(t.dosya(), siparisSayisi()), once + 1);
    }
};

QTEST_MAIN(TstVeritabaniDosyasi)
#include "tst_veritabanidosyasi.moc"
