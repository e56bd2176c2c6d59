// The notice and question windows behind MesajGoster / OnayAl, and the please-wait window.
#include "core/Notices.h"
#include "widgets/PencereNotices.h"
#include "widgets/frmPreloader.h"
#include "widgets/frmSorgu.h"
#include "widgets/frmUyari.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace kv;

namespace {
// Runs fn on the modal window as soon as it is open.
void acilincaYap(std::function<void(QWidget*)> fn)
{
    // Shared so the lambda can reschedule itself: it keeps a copy of the pointer to its own
    // function.
    auto deneme = std::make_shared<std::function<void()>>();
    *deneme = [fn, deneme] {
        // Checks every 10 ms until a modal window is open, then runs fn once on it.
        if (QWidget* w = QApplication::activeModalWidget())
            fn(w);
        else
            QTimer::singleShot(10, *deneme);
    };
    // The first try comes on the next event-loop turn, which happens inside the modal window's
    // loop once the blocking call has opened it.
    QTimer::singleShot(0, *deneme);
}
} // namespace

class TstNotices : public QObject
{
    Q_OBJECT
    TPencereNotices m_notices;
    // The service that was in place before initTestCase, put back after the last test.
    INoticeService* m_onceki = nullptr;

  private slots:
    // The real windows serve every test in this class.
    void initTestCase() { m_onceki = setNoticeService(&m_notices); }
    void cleanupTestCase() { setNoticeService(m_onceki); }

    void onayAl_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<bool>("cevap");
        // Esc, the close box and Hayır all answer No; Enter and Evet answer Yes.
        QTest::newRow("Esc") << "esc" << false;
        QTest::newRow("close box") << "kapat" << false;
        QTest::newRow("Hayır") << "hayir" << false;
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("Evet") << "evet" << true;
    }
    void onayAl()
    {
        QFETCH(QString, yol);
        QFETCH(bool, cevap);
        QString baslik, metin;
        acilincaYap([&](QWidget* w) {
            baslik = w->windowTitle();
            metin = w->findChild<QLabel*>(QStringLiteral("lblMesaj"))->text();
            if (yol == QLatin1String("esc"))
                QTest::keyClick(w, Qt::Key_Escape);
            else if (yol == QLatin1String("kapat"))
                w->close();
            else if (yol == QLatin1String("hayir"))
                w->findChild<QPushButton*>(QStringLiteral("btnHayir"))->click();
            else if (yol == QLatin1String("enter"))
                QTest::keyClick(w, Qt::Key_Return);
            else
                w->findChild<QPushButton*>(QStringLiteral("btnEvet"))->click();
        });
        // OnayAl blocks until the script above closes the window, then returns its answer.
        QCOMPARE(OnayAl(QStringLiteral("Programdan çıkılacak eminmisiniz?.")), cevap);
        QCOMPARE(baslik, QStringLiteral("Onay"));
        QCOMPARE(metin, QStringLiteral("Programdan çıkılacak eminmisiniz?."));
        // No modal window may stay open after the answer.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void sorguPenceresi()
    {
        TfrmSorgu w(QStringLiteral("?"));
        QCOMPARE(w.size(), QSize(326, 220));
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w.findChild<QPushButton*>(QStringLiteral("btnEvet"))->isDefault());
    }

    void mesajResmi_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("resim"); // empty: none
        QTest::newRow("success") << 0 << "imgOlumlu";
        QTest::newRow("attention") << 1 << "imgDikkat";
        QTest::newRow("warning") << 2 << "imgUyari";
        // A kind with no image of its own: all three images stay hidden.
        QTest::newRow("kind 5") << 5 << QString();
    }
    void mesajResmi()
    {
        QFETCH(int, tur);
        QFETCH(QString, resim);
        TfrmUyari w(QStringLiteral("Kayıt tamamlandı"), tur);
        w.show();
        for (const char* ad : {"imgOlumlu", "imgDikkat", "imgUyari"}) {
            auto* img = w.findChild<QLabel*>(QLatin1String(ad));
            QVERIFY(img);
            // Exactly the expected image is visible, and the other two are hidden.
            QCOMPARE(img->isVisible(), resim == QLatin1String(ad));
        }
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblMesaj"))->text(),
                 QStringLiteral("Kayıt tamamlandı"));
        QCOMPARE(w.size(), QSize(360, 257));
    }

    void mesajGosterTamamIleKapanir()
    {
        bool resimVar = true;
        acilincaYap([&](QWidget* w) {
            resimVar = false;
            for (const char* ad : {"imgOlumlu", "imgDikkat", "imgUyari"})
                resimVar = resimVar || w->findChild<QLabel*>(QLatin1String(ad))->isVisible();
            QTest::keyClick(w, Qt::Key_Return); // "Tamam" is the default button
        });
        // Kind 5 shows no image, as mesajResmi checks; resimVar stays false only if none of the
        // three images is visible.
        MesajGoster(QStringLiteral("Bilgi"), 5);
        QVERIFY(!resimVar);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void kopyaTumMetni()
    {
        // Sixty copies of the sentence; the clipboard must hold the whole text.
        const QString uzun = QStringLiteral("Bu çok uzun bir uyarı metnidir. ").repeated(60);
        TfrmUyari w(uzun, 1);
        w.show();
        QApplication::clipboard()->clear();
        w.findChild<QToolButton*>(QStringLiteral("btnCopy"))->click();
        QCOMPARE(QApplication::clipboard()->text(), uzun);
        QVERIFY(w.isVisible()); // copying leaves the window open
    }

    void bekleme()
    {
        TfrmPreloader* p = m_notices.preloader();
        QCOMPARE(p->size(), QSize(179, 42));
        QCOMPARE(p->palette().color(QPalette::Window), QColor(255, 197, 106));
        {
            // Scoped: the preloader shows while b lives and hides when the block ends.
            TBeklemeGosterici b;
            QVERIFY(p->isVisible());
        }
        QVERIFY(!p->isVisible());
    }

    // A notice or a question asked while the please-wait window shows is never covered by it.
    void beklemeBildirimiOrtmez()
    {
        TfrmPreloader* p = m_notices.preloader();
        TBeklemeGosterici b;
        QVERIFY(p->isVisible());
        bool mesajdaGorunur = true;
        acilincaYap([&](QWidget* w) {
            mesajdaGorunur = p->isVisible();
            QTest::keyClick(w, Qt::Key_Return);
        });
        // While the message is open, the preloader must be hidden; the script records what it
        // sees.
        MesajGoster(QStringLiteral("Bilgi"), mtDikkat);
        QVERIFY(!mesajdaGorunur);
        bool soruda = true;
        // Shown again directly so the question starts with the preloader visible.
        p->goster();
        acilincaYap([&](QWidget* w) {
            soruda = p->isVisible();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        // The question must hide the preloader too; Esc closes it with No.
        OnayAl(QStringLiteral("Soru"));
        QVERIFY(!soruda);
    }
};

QTEST_MAIN(TstNotices)
#include "tst_notices.moc"
