// The order road without the mouse, through the whole main window after a real login: log in,
// choose the customer, search, add with a decimal pocket discount, reach the basket with
// Ctrl+S, change the quantity, tick and send. Every step uses only keys.
#include "TestSupport.h"
#include "TestTerminali.h"
#include "core/MetinKodu.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "shell/Guncelleme.h"
#include "shell/frmListeMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace kv;

namespace {

class TGuncellemeYok final : public IGuncellemeMotoru
{
public:
    bool yeni = false;
    int calisti = 0;
    bool yeniSurumVar() override { return yeni; }
    bool guncelle() override { return ++calisti, yeni; }
};

// Answers the modal windows as they open, in the order the road expects them. A window that
// is not expected is recorded and closed, so the test fails instead of hanging.
class TModalSurucu : public QObject
{
public:
    struct TAdim
    {
        QString pencere;
        std::function<void(QWidget*)> is;
    };
    QList<TAdim> adimlar;
    QStringList beklenmeyen;

    TModalSurucu()
    {
        m_zaman.setInterval(20);
        connect(&m_zaman, &QTimer::timeout, this, &TModalSurucu::bak);
        m_zaman.start();
    }
    void ekle(const QString& pencere, std::function<void(QWidget*)> is) { adimlar.append({pencere, std::move(is)}); }

private:
    void bak()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == m_son)
            return;
        m_son = w;
        if (!adimlar.isEmpty() && w->objectName() == adimlar.first().pencere) {
            const TAdim a = adimlar.takeFirst();
            a.is(w);
            return;
        }
        // The demo's login announcement may come at any step: read and closed as a user would.
        if (w->objectName() == QLatin1String("frmBildirim")) {
            if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btnTamam")))
                b->click();
            return;
        }
        beklenmeyen << w->objectName();
        QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    }

    QTimer m_zaman;
    QPointer<QWidget> m_son;
};

// Where the next key goes: the focus of the open dialog, else of the active window.
QWidget* odak()
{
    if (QWidget* d = QApplication::activeModalWidget())
        return d->focusWidget();
    if (QWidget* w = QApplication::activeWindow())
        return w->focusWidget();
    return QApplication::focusWidget();
}
QString odakAdi() { return odak() ? odak()->objectName() : QStringLiteral("<odak yok>"); }

void tus(int key, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QVERIFY(odak());
    QTest::keyClick(odak(), Qt::Key(key), m);
}

void yaz(const QString& metin)
{
    QVERIFY(odak());
    QTest::keyClicks(odak(), metin);
}

double deger(TSirketBaglanti& db, const QString& sql)
{
    const TSonuc r = db.sorgu(sql);
    return r.isEmpty() ? -1 : r.real(0, r.columns().value(0));
}

} // namespace

// The whole program over a fresh demo database: the installation settings point at the file and
// carry the program key and terminal number. Its update engine can be told a newer version is out.
struct TProgram : test::TTestTerminali
{
    TGuncellemeYok* guncelleme = nullptr;

    TProgram(const QString& dbDosyasi, bool plasiyer)
        : TTestTerminali(dbDosyasi, plasiyer, QStringLiteral("klavye"),
                         QStringLiteral("ProgramAnahtari=%1\r\nTerminalNo=1").arg(MetinKodla(QStringLiteral("test-anahtari-42"))))
    {
        // Nothing asks the engine before FormShow: replacing the one the terminal set is safe.
        auto g = std::make_unique<TGuncellemeYok>();
        guncelleme = g.get();
        w->setGuncellemeMotoru(std::move(g));
    }
};

class TstKlavyeYolu : public QObject
{
    Q_OBJECT
private slots:
    // A newer version on the update server: the login runs the update and nobody logs in.
    void girisOncesiGuncelleme()
    {
        test::TScriptedNotices n;
        test::TTestVeritabani t(200);
        TProgram prg(t.dosya(), false);
        prg.guncelleme->yeni = true;
        TModalSurucu s;
        s.ekle(QStringLiteral("TfrmGirisEkrani"), [](QWidget* d) {
            d->findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("120.01.001"));
            d->findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(QStringLiteral("1234"));
            d->findChild<QPushButton*>(QStringLiteral("btnEvet"))->click();
        });
        prg.w->FormShow();
        QVERIFY(s.adimlar.isEmpty());
        QCOMPARE(prg.guncelleme->calisti, 1);
        QVERIFY(!prg.oturum->girisYapildi());
    }

    void temsilciSiparisiKlavyeyle()
    {
        test::TScriptedNotices n;
        test::TTestVeritabani t(300);
        TSirketBaglanti& db = t.db();
        TProgram prg(t.dosya(), true);
        TfrmListeMain& w = *prg.w;
        TOturum& oturum = *prg.oturum;
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        auto etkin = [](QWidget* d) {
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
        };
        TModalSurucu s;
        // Log in: Enter moves from box to box and presses the focused button.
        s.ekle(QStringLiteral("TfrmGirisEkrani"), [&](QWidget* d) {
            etkin(d);
            auto* giris = d->findChild<QPushButton*>(QStringLiteral("btnEvet"));
            yaz(QStringLiteral("PLS01"));
            tus(Qt::Key_Return);
            yaz(QStringLiteral("1234"));
            for (int i = 0; i < 6 && odak() != giris; ++i)
                tus(Qt::Key_Return);
            QCOMPARE(odak(), giris);
            tus(Qt::Key_Return);
        });
        // The customer: Enter lists, Enter takes the first (120.01.001).
        s.ekle(QStringLiteral("TBaseRehberForm"), [&](QWidget* d) {
            etkin(d);
            tus(Qt::Key_Return);
            tus(Qt::Key_Return);
        });
        w.FormShow();
        QVERIFY(oturum.girisYapildi());
        QCOMPARE(oturum.user().CariKodu, QStringLiteral("120.01.001"));

        // After login the quick-search box has the focus.
        auto anaPencere = [&w] {
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
        };
        anaPencere();
        QVERIFY(odak());
        QCOMPARE(odakAdi(), QStringLiteral("edtHizliArama"));

        // Ctrl+X in the empty box is the window's "Müşteri Bilgileri", not a cut.
        s.ekle(QStringLiteral("TfrmMusteriBilgi"), [&](QWidget* d) {
            etkin(d);
            QTest::keyClick(d, Qt::Key_Return); // "Tamam" is the default button
        });
        tus(Qt::Key_X, Qt::ControlModifier);
        QVERIFY(s.adimlar.isEmpty());
        anaPencere();

        // Search and add with a decimal pocket discount.
        yaz(QStringLiteral("GCD.100010"));
        tus(Qt::Key_Return);
        // The search runs in the background; its rows take the focus.
        QTRY_COMPARE_WITH_TIMEOUT(odakAdi(), QStringLiteral("grdArama"), 20000);
        s.ekle(QStringLiteral("frmSiparisEkle"), [&](QWidget* d) {
            etkin(d);
            QCOMPARE(odakAdi(), QStringLiteral("numMiktar"));
            tus(Qt::Key_Tab); // note
            tus(Qt::Key_Tab); // pocket discount
            QCOMPARE(odakAdi(), QStringLiteral("numCepIsk"));
            tus(Qt::Key_A, Qt::ControlModifier); // whatever the box held
            yaz(QStringLiteral("0,5"));
            tus(Qt::Key_Return);
        });
        tus(Qt::Key_Return);
        QVERIFY(s.adimlar.isEmpty());
        anaPencere();
        const QString satir = QStringLiteral("from tb_sepet where cari_kodu='120.01.001' and stok_kodu='GCD.100010'");
        QCOMPARE(deger(db, QStringLiteral("select cep_isk ") + satir), 0.5);
        const double ilkMiktar = deger(db, QStringLiteral("select miktar ") + satir);
        QVERIFY(ilkMiktar > 0);

        // Ctrl+S: the basket page, its button pressed, the focus on the lines.
        tus(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.aktifSayfa(), QStringLiteral("tabSepet"));
        QVERIFY(w.findChild<QToolButton*>(QStringLiteral("btnSepet"))->isChecked());
        auto* grid = w.findChild<QTableView*>(QStringLiteral("GridSepet"));
        QCOMPARE(odak(), grid);
        QCOMPARE(grid->model()->rowCount(), 1);

        // Enter on the line: the quantity doubled and another decimal discount.
        s.ekle(QStringLiteral("frmSiparisEkle"), [&](QWidget* d) {
            etkin(d);
            tus(Qt::Key_A, Qt::ControlModifier);
            yaz(QString::number(ilkMiktar * 2));
            tus(Qt::Key_Tab);
            tus(Qt::Key_Tab);
            tus(Qt::Key_A, Qt::ControlModifier);
            yaz(QStringLiteral("1,25"));
            tus(Qt::Key_Return);
        });
        tus(Qt::Key_Return);
        QVERIFY(s.adimlar.isEmpty());
        anaPencere();
        QCOMPARE(deger(db, QStringLiteral("select miktar ") + satir), ilkMiktar * 2);
        QCOMPARE(deger(db, QStringLiteral("select cep_isk ") + satir), 1.25);

        // Space unticks and ticks the line; Tab leaves the grid for the note, then the send button.
        const QModelIndex onay = grid->model()->index(0, 0);
        tus(Qt::Key_Space);
        QCOMPARE(onay.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        tus(Qt::Key_Space);
        QCOMPARE(onay.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        tus(Qt::Key_Tab);
        QCOMPARE(odakAdi(), QStringLiteral("edtNot"));
        yaz(QStringLiteral("klavyeyle"));
        tus(Qt::Key_Tab);
        QCOMPARE(odakAdi(), QStringLiteral("btnHemenGonder"));
        s.ekle(QStringLiteral("frmSiparisBilgi"), [&](QWidget* d) {
            etkin(d);
            QTest::keyClick(odak() ? odak() : d, Qt::Key_Return); // "Tamam" is the default button
        });
        tus(Qt::Key_Return);
        QVERIFY(s.adimlar.isEmpty());
        QVERIFY2(n.lastText().startsWith(QStringLiteral("Sipariş Başarıyla Kaydedildi\nSipariş No: ")),
                 qPrintable(n.lastText()));
        const TSonuc sip = db.sorgu(QStringLiteral("select d.miktar, d.cep_isk, s.siparis_not from tb_siparis s, "
                                                   "tb_siparisdetay d where d.siparis_no=s.siparis_no "
                                                   "order by s.siparis_no desc limit 1"));
        QCOMPARE(sip.real(0, "miktar"), ilkMiktar * 2);
        QCOMPARE(sip.real(0, "cep_isk"), 1.25);
        QCOMPARE(sip.text(0, "siparis_not"), QStringLiteral("klavyeyle"));
        QCOMPARE(deger(db, QStringLiteral("select count(*) ") + satir), 0.0);
        QVERIFY2(s.beklenmeyen.isEmpty(), qPrintable(s.beklenmeyen.join(QLatin1Char(','))));
        w.ProgramClose();
    }
};

QTEST_MAIN(TstKlavyeYolu)
#include "tst_klavyeyolu.moc"
