// The announcement channels, the request, the shortcut list, the calculator and the desktop
// alert, driven through the main window after a real login as the demo dealer.
#include "TestSupport.h"

#include "core/Kurulum.h"
#include "core/MetinKodu.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "db/DataListeModul.h"
#include "messages/Kisayollar.h"
#include "messages/ui/KayanYazi.h"
#include "messages/ui/MesajModulu.h"
#include "shell/Moduller.h"
#include "shell/frmListeMain.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace kv;

namespace {

// Answers the modal windows as they come: a handler per window name; any other is recorded
// and closed.
class TModalSurucu
{
public:
    QHash<QString, std::function<void(QDialog&)>> isler;
    QStringList gorulen;

    TModalSurucu()
    {
        m_zaman.setInterval(20);
        QObject::connect(&m_zaman, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || d == m_son)
                return;
            m_son = d;
            gorulen << d->objectName();
            const auto is = isler.value(d->objectName());
            if (is)
                is(*d);
            else
                d->reject();
        });
        m_zaman.start();
    }
    void yeniden() { m_son = nullptr; }

private:
    QTimer m_zaman;
    QPointer<QDialog> m_son;
};

void tikla(QDialog& d, const char* ad) { d.findChild<QPushButton*>(QLatin1String(ad))->click(); }

int sayi(TSirketBaglanti& db, const char* sql) { return db.sorgu(QLatin1String(sql)).integer(QStringLiteral("N")); }

} // namespace

class TstMesajPenceresi : public QObject
{
    Q_OBJECT
private slots:
    void bayiGirisindenSonra()
    {
        test::TTestVeritabani t(300);
        test::TScriptedNotices notlar;
        notlar.defaultAnswer = true;
        QTemporaryDir klasor;
        QFile ini(klasor.filePath(QStringLiteral("Ayarlar.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Kurulum]\r\nProgramAnahtari=%1\r\nTerminalNo=1\r\nGirisModu=Bayi\r\n"
                                 "VeritabaniDosyasi=%2\r\n")
                      .arg(MetinKodla(QStringLiteral("test-anahtari-42")), t.dosya())
                      .toUtf8());
        ini.close();

        TModalSurucu surucu;
        QStringList duyurular;
        surucu.isler.insert(QStringLiteral("TfrmGirisEkrani"), [](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("120.01.001"));
            d.findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(QStringLiteral("1234"));
            tikla(d, "btnEvet");
        });
        surucu.isler.insert(QStringLiteral("frmBildirim"), [&](QDialog& d) {
            auto* metin = d.findChild<QTextEdit*>(QStringLiteral("mmBildirim"));
            duyurular << (metin ? metin->toPlainText() : QStringLiteral("<resim>"));
            tikla(d, "btnTamam");
        });

        TOturum oturum(std::make_unique<TKurulum>(klasor.path()));
        TDataListeModul veri(QStringLiteral("dbSirket_mesaj"));
        auto w = std::make_unique<TfrmListeMain>(oturum, veri);
        w->setOtomatikAcilis(false);
        for (auto& m : programModulleri())
            w->modulEkle(std::move(m));
        w->show();
        w->FormShow();
        QVERIFY(oturum.girisYapildi());
        QCOMPARE(oturum.user().CariKodu, QStringLiteral("120.01.001"));
        TSirketBaglanti& db = t.db();
        auto* mesaj = w->modul<TMesajModulu>();
        QVERIFY(mesaj);

        // The login announcement of the dealer's condition, once, recording nothing.
        QCOMPARE(duyurular.size(), 1);
        QVERIFY(duyurular.first().contains(QStringLiteral("hoş geldiniz")));
        QCOMPARE(sayi(db, "select count(*) as N from tb_reklamdetay"), 0);

        // Banners and footer switched on by the server, each stepped once at once.
        QCoreApplication::processEvents();
        QVERIFY(w->findChild<QWidget*>(QStringLiteral("pnlBanner"))->isVisible());
        QVERIFY(w->findChild<QWidget*>(QStringLiteral("pnlFooter"))->isVisible());
        QCOMPARE(mesaj->solBanner().girisler().size(), 3);
        QCOMPARE(mesaj->footerDongusu().girisler().size(), 3);
        QCOMPARE(mesaj->solBanner().sira(), 0);
        w->findChild<QToolButton*>(QStringLiteral("btnNext"))->click();
        QCOMPARE(mesaj->solBanner().sira(), 1);
        QCOMPARE(mesaj->sagBanner().sira(), 1);
        w->findChild<QToolButton*>(QStringLiteral("btnPrior"))->click();
        QCOMPARE(mesaj->solBanner().sira(), 0);
        // F11 hides and shows the panel; the rotation goes on.
        auto* pnlBanner = w->findChild<QWidget*>(QStringLiteral("pnlBanner"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_F11);
        QVERIFY(!pnlBanner->isVisible());
        QTest::keyClick(w.get(), Qt::Key_F11);
        QVERIFY(pnlBanner->isVisible());
        // The keyboard road: Tab reaches a banner, the arrows step it, Enter acts on it.
        auto* imgLeft = w->findChild<QWidget*>(QStringLiteral("imgLeftBanner"));
        QCOMPARE(imgLeft->focusPolicy(), Qt::TabFocus);
        imgLeft->setFocus(Qt::TabFocusReason);
        QTest::keyClick(imgLeft, Qt::Key_Right);
        QCOMPARE(mesaj->solBanner().sira(), 1);
        QTest::keyClick(imgLeft, Qt::Key_Left);
        QCOMPARE(mesaj->solBanner().sira(), 0);
        auto* grdArama = w->findChild<QTableView*>(QStringLiteral("grdArama"));
        QCOMPARE(grdArama->model()->rowCount(), 0);
        QTest::keyClick(imgLeft, Qt::Key_Return);
        QVERIFY(grdArama->model()->rowCount() > 0);

        // A search entry of the banner fills the search, runs it, and empties the boxes again.
        mesaj->bannerCiftTik(mesaj->solBanner(), false);
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("edtHizliArama"))->text(), QString());
        QVERIFY(w->findChild<QTimer*>(QStringLiteral("tmrBanner"))->isActive());

        // The scrolling strip shows the dealer's texts, never the representatives'.
        auto* led = w->findChild<TKayanYazi*>(QStringLiteral("ledHaber"));
        QVERIFY(led && led->isVisible());
        QSet<QString> yazilar;
        for (int i = 0; i < 3; ++i) {
            mesaj->tmrYuruyenYaziTimer();
            yazilar << led->metin();
        }
        QCOMPARE(yazilar.size(), 2);
        for (const QString& y : yazilar)
            QVERIFY2(!y.startsWith(QStringLiteral("Plasiyer")), qPrintable(y));
        QVERIFY(w->findChild<QTimer*>(QStringLiteral("tmrYuruyenYazi"))->isActive());
        // Its hint shows a stored text exactly as it is, markup and all.
        const QString isaretli = QStringLiteral("<b>Kampanya</b> & <img src=\"file:///etc/passwd\"> <a href=x>tıkla</a>");
        db.calistir(QStringLiteral("update TB_YURUYENYAZI set YAZI = :y"), {{"y", isaretli}});
        for (int i = 0; i < 4 && led->metin() != isaretli; ++i)
            mesaj->tmrYuruyenYaziTimer();
        QCOMPARE(led->metin(), isaretli);
        QTextDocument ipucu;
        ipucu.setHtml(led->toolTip());
        QCOMPARE(ipucu.toPlainText(), isaretli);
        for (QTextBlock b = ipucu.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                QVERIFY(!it.fragment().charFormat().isImageFormat() && !it.fragment().charFormat().isAnchor());

        // Periodic popups: the text and the picture of the dealer's condition, one per tick, each
        // recorded once for this workstation and viewer; then nothing new.
        for (int i = 0; i < 3; ++i) {
            surucu.yeniden();
            mesaj->tmrReklamTimer();
        }
        QCOMPARE(duyurular.size(), 3);
        QVERIFY(duyurular.contains(QStringLiteral("<resim>")));
        QCOMPARE(sayi(db, "select count(*) as N from tb_reklamdetay where terminal_no=1 and musteri_id='120.01.001'"), 2);
        QVERIFY(w->findChild<QTimer*>(QStringLiteral("tmrReklam"))->isActive());
        // A picture that cannot be decoded is passed over quietly for the next one.
        db.calistir(QStringLiteral("update tb_reklam set resim = :r where tip = 'R'"), {{"r", QByteArray("bozuk")}});
        db.calistir(QStringLiteral("delete from tb_reklamdetay"));
        duyurular.clear();
        for (int i = 0; i < 2; ++i) {
            surucu.yeniden();
            mesaj->tmrReklamTimer();
        }
        QCOMPARE(duyurular.size(), 1);
        QVERIFY(!duyurular.contains(QStringLiteral("<resim>")));
        QVERIFY(!surucu.gorulen.contains(QStringLiteral("frmHata")));

        // "Tüm Mesajlar": the dealer's text announcements and texts, the ended one too.
        int satir = -1;
        QString ilk;
        surucu.isler.insert(QStringLiteral("frmTumMesajlar"), [&](QDialog& d) {
            const QAbstractItemModel* m = d.findChild<QTableView*>(QStringLiteral("grdMesajlar"))->model();
            satir = m->rowCount();
            for (int r = 0; r < m->rowCount(); ++r)
                ilk += m->index(r, 0).data().toString() + QLatin1Char('\n');
            tikla(d, "btnTamam");
        });
        surucu.yeniden();
        w->findChild<QToolButton*>(QStringLiteral("btnTumMesajlar"))->click();
        QCOMPARE(satir, 5); // login and periodic texts of K01, the ended one, two strip texts
        QVERIFY(ilk.contains(QStringLiteral("sona ermiştir")));
        QVERIFY(!ilk.contains(QStringLiteral("Plasiyer")));

        // A request: empty refused with the notice, then sent with the dealer as the writer.
        surucu.isler.insert(QStringLiteral("frmIstekSikayet"), [&](QDialog& d) {
            tikla(d, "btnSepeteEkle");
            QVERIFY(d.isVisible());
            auto* mm = d.findChild<QPlainTextEdit*>(QStringLiteral("mmMesaj"));
            mm->setFocus();
            mm->insertPlainText(QStringLiteral("Fren balatası stoğu artsın")); // the test keyboard types ASCII only
            QTest::keyClick(mm, Qt::Key_Return); // neither sends nor breaks the line
            QVERIFY(d.isVisible());
            tikla(d, "btnSepeteEkle");
        });
        surucu.yeniden();
        w->findChild<QToolButton*>(QStringLiteral("btnIstekSikayet"))->click();
        QCOMPARE(notlar.lastText(), QStringLiteral("Mesaj Boş geçilemez"));
        const TSonuc istek = db.sorgu(QStringLiteral("select CARI_KOD, KAYITID, MESSAGE from TB_ISTEKSIKAYET"));
        QCOMPARE(istek.rowCount(), 1);
        QCOMPARE(istek.text(QStringLiteral("MESSAGE")), QStringLiteral("Fren balatası stoğu artsın"));
        QCOMPARE(istek.text(QStringLiteral("KAYITID")), QStringLiteral("120.01.001"));

        // The shortcut list shows exactly the keys the window answers, less the representatives'.
        QStringList listede;
        surucu.isler.insert(QStringLiteral("frmTusBilgi"), [&](QDialog& d) {
            QVERIFY(!d.findChild<QWidget*>(QStringLiteral("pnlPlasiyer")));
            const auto etiketler = d.findChild<QWidget*>(QStringLiteral("pnlGenel"))->findChildren<QLabel*>();
            for (int i = 0; i + 1 < etiketler.size(); i += 2)
                listede << etiketler.at(i)->text() + etiketler.at(i + 1)->text();
            tikla(d, "btnTamam");
        });
        surucu.yeniden();
        w->findChild<QToolButton*>(QStringLiteral("RzToolButton1"))->click();
        QStringList kayitli;
        for (QAction* a : w->kisayollar())
            if (!a->shortcut().isEmpty() && a->objectName() != QLatin1String("ackCariSecim") &&
                !a->objectName().contains(QLatin1String("SepetSecim")))
                kayitli << tusMetni(a->shortcut());
        QStringList tuslar;
        for (const QString& s : listede)
            tuslar << s.section(QStringLiteral(": "), 0, 0);
        QCOMPARE(tuslar, kayitli);
        QVERIFY(listede.contains(QStringLiteral("Ctrl + H: Hesap Makinası")));
        QVERIFY(listede.contains(QStringLiteral("F11: Banner Açma")));

        // Ctrl+H: the calculator, on top; Esc closes it.
        QString sonuc;
        bool ustte = false;
        surucu.isler.insert(QStringLiteral("frmCalculator"), [&](QDialog& d) {
            ustte = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            QTest::keyClicks(&d, QStringLiteral("12,5*2="));
            sonuc = d.findChild<QLineEdit*>(QStringLiteral("edtEkran"))->text();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        surucu.yeniden();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(sonuc, QStringLiteral("25"));
        QVERIFY(ustte);

        // The desktop alert other features call: header with the count; a click runs the caller's
        // action; it goes away by itself.
        IMasaustuUyariServisi* uyari = oturum.servisler().uyari;
        QVERIFY(uyari);
        int tiklandi = 0;
        uyari->PopupMessage(QStringLiteral("Onay bekleyen siparişler var"), 3, [&] { ++tiklandi; });
        QPointer<QWidget> pencere = w->findChild<QWidget*>(QStringLiteral("frmPopupMessage"));
        QVERIFY(pencere);
        QCOMPARE(pencere->findChild<QLabel*>(QStringLiteral("lblBaslik"))->text(), QStringLiteral("Uyari (3)"));
        QTest::mouseClick(pencere, Qt::LeftButton);
        QCOMPARE(tiklandi, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!pencere, 10000);

        w.reset();
    }
};

QTEST_MAIN(TstMesajPenceresi)
#include "tst_mesajpenceresi.moc"
