// The basket page and its dialogs on the embedded company database, driven through the
// widgets: adding with the quantity dialog, approving in the grid, removing, the scope, the
// offer request and the send with the order-information dialog.
#include "TestSupport.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "basket/OdemeYonlendirme.h"
#include "basket/SepetModel.h"
#include "basket/ui/SepetSayfasi.h"
#include "basket/UrunBilgisi.h"
#include "widgets/SayiKutusu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace kv;

namespace {
// Customer code used by default as both CariKodu and KullaniciKodu, and as the owner of the line
// inserted directly in kapsamVeKapanisSorusu.
const QString kBayi = QStringLiteral("120.01.001");

// Looks a child widget up by object name; a missing name ends the whole test run through qFatal
// instead of returning null, so callers dereference the result without checking.
template <class T> T* bul(QWidget* w, const char* ad)
{
    T* x = w ? w->findChild<T*>(QLatin1String(ad)) : nullptr;
    if (!x)
        qFatal("missing widget %s", ad);
    return x;
}

// Runs f on the next modal dialog as soon as it is shown.
void modalda(std::function<void(QWidget*)> f)
{
    // A zero-delay single shot runs only once an event loop turns, so it must be queued before the
    // call that opens the dialog; that dialog's own exec loop then fires it while the dialog is
    // the active modal widget.
    QTimer::singleShot(0, [f] {
        QWidget* d = QApplication::activeModalWidget();
        QVERIFY(d);
        f(d);
    });
}

// Reads row 0 of the result's first column as an integer, so each query passed here must select
// exactly one value.
int sayi(TSirketBaglanti& db, const QString& sql, const TParams& p = {})
{
    const TSonuc r = db.sorgu(sql, p);
    return r.integer(0, r.columns().value(0));
}

// Records each payment address it is asked to open in acilan, in call order, so no browser or
// payment page is opened during a test.
class TKayitliOdeme : public IOdemeYonlendirme
{
public:
    QList<QUrl> acilan;
    void siparisOdemesiAc(const QUrl& adres) override { acilan << adres; }
};

// Owns every object the page environment points to; ortam holds raw pointers, so a TOrtam must
// outlive any page built on it, which holds in each test because o is declared before the page and
// destroyed after it.
struct TOrtam
{
    test::TTestVeritabani t;
    TProgramUser u;
    TProperties ayarlar;
    TAyar ayar;
    TKayitliOdeme odeme;
    TSepetOrtami ortam;

    explicit TOrtam(const QString& cari = kBayi)
    {
        u.CariKodu = cari;
        u.KullaniciKodu = cari;
        // "H" gives the dealer view checked in ekleOnaylaGonder, where the pocket discount panel
        // is hidden; cepIskontoTurkce switches to "E" for a representative.
        u.Plasiyermi = QStringLiteral("H");
        u.TerninalNo = 1;
        ayarlar.SanalPosUrl = QStringLiteral("https://pos.example.com");
        ortam.db = &t.db();
        ortam.kullanici = &u;
        ortam.ayarlar = &ayarlar;
        ortam.ayar = &ayar;
        ortam.odeme = &odeme;
        // The page always sees the user as logged in, so no login step interrupts adding or
        // sending.
        ortam.girisYapildi = [] { return true; };
    }
};
} // namespace

class TstSepetSayfasi : public QObject
{
    Q_OBJECT
private slots:
    // Walks one basket through its whole life: three products added, one unticked, the ticked ones
    // sent as an order, and the leftover line deleted.
    void ekleOnaylaGonder()
    {
        TOrtam o;
        test::TScriptedNotices n;
        TSepetSayfasi sayfa(o.ortam);
        sayfa.show();
        auto* grid = bul<QTableView>(&sayfa, "GridSepet");
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(bul<QLineEdit>(&sayfa, "numGenelToplam")->text(), QStringLiteral("0,00"));

        // Minimum 4: 6 is refused and the dialog stays open, 8 goes in.
        bool acildi = false;
        // acildi proves the quantity dialog really appeared; without it a SepeteUrunEkle that
        // never opened a dialog would pass silently.
        modalda([&](QWidget* d) {
            acildi = true;
            auto* miktar = bul<TSayiKutusu>(d, "numMiktar");
            QCOMPARE(miktar->deger(), 4.0);
            QCOMPARE(miktar->adim(), 4.0);
            QVERIFY(!bul<QWidget>(d, "pnlCepIsk")->isVisibleTo(d)); // dealers see no pocket discount
            QVERIFY(!bul<QPushButton>(d, "btnTeklifVer")->isVisibleTo(d));
            // Typed quantities are refused as typed, never read as some other number.
            const struct { const char* yazilan; const char* mesaj; } reddedilen[] = {
                {"-5", "Miktar sıfırdan büyük olmalıdır."},
                {"0", "Miktar sıfırdan büyük olmalıdır."},
                {"1,5", "\"1,5\" tam sayı olmalı."},
                {"1e308", "Bir satırın miktarı en fazla 100.000 olabilir."},
                {"1000000000000", "Bir satırın miktarı en fazla 100.000 olabilir."},
                {"100004", "Bir satırın miktarı en fazla 100.000 olabilir."},
                {"12a", "\"12a\" sayı olarak okunamadı. Örnek: 1.250,75"},
                {"6", "Sipariş miktarı minimum adedin katları olmak zorunda"},
            };
            // After each refused click the dialog must still be visible, the notice must match
            // word for word, and the field must keep the typed text. "100004" is a multiple of 4,
            // so its refusal comes from the 100.000 cap alone, while "6" is under the cap and
            // fails only the multiple rule.
            for (const auto& r : reddedilen) {
                miktar->setText(QString::fromUtf8(r.yazilan));
                bul<QPushButton>(d, "btnSepeteEkle")->click();
                QVERIFY2(d->isVisible(), r.yazilan);
                QCOMPARE(n.lastText(), QString::fromUtf8(r.mesaj));
                QCOMPARE(miktar->text(), QString::fromUtf8(r.yazilan));
            }
            // Up and Down walk the minimum multiples.
            miktar->setDeger(4);
            // Starting at 4 with a step of 4: Up gives 8, Up gives 12, Down returns to 8.
            QTest::keyClick(miktar, Qt::Key_Up);
            QTest::keyClick(miktar, Qt::Key_Up);
            QTest::keyClick(miktar, Qt::Key_Down);
            QCOMPARE(miktar->deger(), 8.0);
            bul<QLineEdit>(d, "edtNot")->setText(QStringLiteral("raf 3"));
            bul<QPushButton>(d, "btnSepeteEkle")->click();
        });
        // Returns true once the line is added; the dialog is handled entirely by the queued
        // callback above.
        QVERIFY(sayfa.SepeteUrunEkle(QStringLiteral("KRK.100006"), QStringLiteral("liste")));
        QVERIFY(acildi);
        modalda([&](QWidget* d) {
            // The whole name from its beginning; the stock state with the grid's mark.
            auto* ad = bul<QLineEdit>(d, "edtStokAdi");
            QCOMPARE(ad->cursorPosition(), 0);
            QVERIFY(ad->width() >= ad->fontMetrics().horizontalAdvance(ad->text()));
            QVERIFY(bul<QLineEdit>(d, "edtStokDurum")->findChild<QAction*>(QStringLiteral("actStokDurum")));
            bul<TSayiKutusu>(d, "numMiktar")->setDeger(2);
            bul<QPushButton>(d, "btnSepeteEkle")->click();
        });
        QVERIFY(sayfa.SepeteUrunEkle(QStringLiteral("HSA.100005"), QStringLiteral("liste")));
        modalda([&](QWidget* d) {
            bul<TSayiKutusu>(d, "numMiktar")->setDeger(1);
            bul<QPushButton>(d, "btnSepeteEkle")->click();
        });
        QVERIFY(sayfa.SepeteUrunEkle(QStringLiteral("DRM.100002"), QStringLiteral("liste")));
        // Reloads the grid, which now shows the three added lines.
        sayfa.actSepetOpenExecute();
        QCOMPARE(grid->model()->rowCount(), 3);
        QVERIFY(bul<QLabel>(&sayfa, "lblSepetAltToplam")->text().startsWith(QStringLiteral("Tüm satırlar:")));
        const QString ucSatir = bul<QLineEdit>(&sayfa, "numGenelToplam")->text();

        // Untick DRM in the grid; the tick is written when the row is left.
        TSepetModel* m = sayfa.model();
        // Relies on the reload order putting DRM third; the next line checks that before anything
        // is changed.
        const int drm = 2;
        QCOMPARE(m->sonuc().text(drm, "stok_kodu"), QStringLiteral("DRM.100002"));
        // DRM is made the current row first, so the untick belongs to the row that is about to be
        // left.
        grid->setCurrentIndex(m->index(drm, 1));
        QVERIFY(m->setData(m->index(drm, m->kolon("sp_onay")), Qt::Unchecked, Qt::CheckStateRole));
        // Right after setData the stored value is still 1; only moving to another row, as below,
        // writes 0.
        QCOMPARE(sayi(o.t.db(), "select sp_onay from tb_sepet where stok_kodu='DRM.100002'"), 1);
        grid->setCurrentIndex(m->index(0, 1));
        QCOMPARE(sayi(o.t.db(), "select sp_onay from tb_sepet where stok_kodu='DRM.100002'"), 0);
        // Totals change only with a reload.
        QCOMPARE(bul<QLineEdit>(&sayfa, "numGenelToplam")->text(), ucSatir);
        sayfa.actSepetOpenExecute();
        QVERIFY(bul<QLineEdit>(&sayfa, "numGenelToplam")->text() != ucSatir);
        QCOMPARE(grid->currentIndex().row(), 0); // the current line is kept

        // Send with a carrier and a note.
        auto* not_ = bul<QLineEdit>(&sayfa, "edtNot");
        // The order note is capped at 280 characters by the field itself.
        QCOMPARE(not_->maxLength(), 280);
        not_->setText(QStringLiteral("Cuma teslim"));
        QString kargo;
        modalda([&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Sipariş Bilgi"));
            QVERIFY(!bul<QLineEdit>(d, "edtAlinanOdeme")->isVisibleTo(d));
            auto* sevk = bul<QComboBox>(d, "cmbSevkSekli");
            QVERIFY(sevk->count() > 0);
            // The last carrier is chosen so the stored SEVKFIRMA cannot just be the combo's
            // default first entry.
            sevk->setCurrentIndex(sevk->count() - 1);
            kargo = sevk->currentText();
            bul<QPushButton>(d, "btnTamam")->click();
        });
        // Counted before sending, so the check below needs exactly one new order header.
        const int siparisOnce = sayi(o.t.db(), "select count(*) from tb_siparis");
        bul<QPushButton>(&sayfa, "btnHemenGonder")->click();
        QCOMPARE(sayi(o.t.db(), "select count(*) from tb_siparis"), siparisOnce + 1);
        const TSonuc h = o.t.db().sorgu(QStringLiteral("select * from tb_siparis order by siparis_no desc limit 1"));
        QCOMPARE(n.lastText(), QStringLiteral("Sipariş Başarıyla Kaydedildi\nSipariş No: ") + h.text(0, "siparis_no"));
        QCOMPARE(h.text(0, "SEVKFIRMA"), kargo);
        QCOMPARE(h.text(0, "siparis_not"), QStringLiteral("Cuma teslim"));
        // Two detail lines: only the ticked KRK and HSA lines go into the order, and the unticked
        // DRM line is left out.
        QCOMPARE(sayi(o.t.db(), "select count(*) from tb_siparisdetay where siparis_no=:n",
                      {{"n", h.value(0, "siparis_no")}}),
                 2);
        // A successful send clears the note field.
        QVERIFY(not_->text().isEmpty());
        QCOMPARE(grid->model()->rowCount(), 1); // the unticked line stays

        // Remove it: asked first, logged, gone.
        n.answers = {true};
        grid->setCurrentIndex(m->index(0, 1));
        // The delete action is an action on the grid itself, found by its object name.
        grid->findChild<QAction*>(QStringLiteral("SattrSil1"))->trigger();
        QCOMPARE(n.questions.last(), QStringLiteral("Satır silinecek eminmisiniz..."));
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(bul<QLineEdit>(&sayfa, "numGenelToplam")->text(), QStringLiteral("0,00"));
        QVERIFY(!sayfa.sepetteSatirVarMi());
    }

    // A representative types the pocket discount the Turkish way: "0,5" is half a percent,
    // what cannot be read is refused and the dialog stays open with the text as typed.
    void cepIskontoTurkce()
    {
        // Turns the user into a representative, the case where the pocket discount field is shown.
        TOrtam o;
        o.u.Plasiyermi = QStringLiteral("E");
        o.u.PlasiyerKodu = o.u.KullaniciKodu = QStringLiteral("PLS01");
        o.u.KullaniciTipi = 1;
        test::TScriptedNotices n;
        TSepetSayfasi sayfa(o.ortam);
        modalda([&](QWidget* d) {
            auto* cep = bul<QLineEdit>(d, "numCepIsk");
            QVERIFY(cep->isVisibleTo(d));
            QCOMPARE(cep->text(), QStringLiteral("0,00"));
            cep->selectAll();
            // "1,5,5" has two decimal commas and cannot be read, so it must raise exactly one
            // notice and keep the dialog open.
            QTest::keyClicks(cep, QStringLiteral("1,5,5"));
            bul<QPushButton>(d, "btnSepeteEkle")->click();
            QVERIFY(d->isVisible());
            QCOMPARE(n.notices.size(), 1);
            QCOMPARE(cep->text(), QStringLiteral("1,5,5"));
            cep->selectAll();
            QTest::keyClicks(cep, QStringLiteral("0,5"));
            bul<QPushButton>(d, "btnSepeteEkle")->click();
        });
        QVERIFY(sayfa.SepeteUrunEkle(QStringLiteral("GCD.100010"), QStringLiteral("liste")));
        const TSonuc r = o.t.db().sorgu(QStringLiteral("select cep_isk from tb_sepet where stok_kodu='GCD.100010'"));
        QCOMPARE(r.rowCount(), 1);
        // The accepted "0,5" is stored as 0.5, half a percent, not as 5.
        QCOMPARE(r.real(0, "cep_isk"), 0.5);
    }

    void kapsamVeKapanisSorusu()
    {
        TOrtam o;
        test::TScriptedNotices n;
        // Another terminal of the same customer has a line.
        o.t.db().calistir(QStringLiteral("insert into tb_sepet (cari_kodu,stok_kodu,miktar,terminal_no,kayit_id) "
                                         "values (:c,'HSA.100005',3,2,:c)"),
                          {{"c", kBayi}});
        // The page is built after the insert, so its first load already has the other terminal's
        // line in the table.
        TSepetSayfasi sayfa(o.ortam);
        sayfa.show();
        auto* grid = bul<QTableView>(&sayfa, "GridSepet");
        // The line belongs to terminal 2 while this user is terminal 1, so the default scope hides
        // it.
        QCOMPARE(grid->model()->rowCount(), 0); // scope "Kullanıcı"
        bul<QRadioButton>(&sayfa, "rdoSepetTumu")->click();
        QCOMPARE(grid->model()->rowCount(), 1);
        bul<QRadioButton>(&sayfa, "rdoSepetKullanici")->click();
        QCOMPARE(grid->model()->rowCount(), 0);
        // The close check looks at every line of the customer.
        QVERIFY(sayfa.sepetteSatirVarMi());
        QVERIFY(bul<QRadioButton>(&sayfa, "rdoSepetTumu")->isChecked());
    }

    void teklifIstegi()
    {
        TOrtam o;
        test::TScriptedNotices n;
        TSepetSayfasi sayfa(o.ortam);
        // The product's net price is read first, so the offer price below can be derived from it.
        const double netFiat = urunBilgisi(o.t.db(), QStringLiteral("OZM.100007"), o.u).NetFiat;
        const int once = sayi(o.t.db(), "select count(*) from tb_teklif");
        modalda([&](QWidget* d) {
            auto* teklif = bul<QPushButton>(d, "btnTeklifVer");
            QVERIFY(teklif->isVisibleTo(d)); // an off-list product
            // Queued before teklif->click() opens the offer dialog, so this inner callback runs
            // inside that dialog's loop while the quantity dialog stays open beneath it.
            modalda([&](QWidget* t) {
                QCOMPARE(t->windowTitle(), QStringLiteral("Teklif Ekle"));
                auto* miktar = bul<TSayiKutusu>(t, "numMiktar");
                QCOMPARE(miktar->deger(), 0.0);
                bul<QPushButton>(t, "btnTeklifEkle")->click(); // 0 says why
                QVERIFY(t->isVisible());
                QCOMPARE(n.lastText(), QStringLiteral("Miktar sıfırdan büyük olmalıdır."));
                miktar->setText(QStringLiteral("200000"));
                bul<QPushButton>(t, "btnTeklifEkle")->click();
                QVERIFY(t->isVisible());
                QCOMPARE(n.lastText(), QStringLiteral("Bir satırın miktarı en fazla 100.000 olabilir."));
                miktar->setDeger(3);
                // 0.875 of the net price is a 12.5% cut, which the stored discount rounds up to
                // 13.
                bul<TSayiKutusu>(t, "numFiyat")->setDeger(netFiat * 0.875);
                bul<QPushButton>(t, "btnTeklifEkle")->click();
            });
            teklif->click();
        });
        // Ending the quantity dialog with an offer makes SepeteUrunEkle return false, and no
        // basket line is written for the product.
        QVERIFY(!sayfa.SepeteUrunEkle(QStringLiteral("OZM.100007"), QStringLiteral("liste")));
        QCOMPARE(sayi(o.t.db(), "select count(*) from tb_teklif"), once + 1);
        const TSonuc r = o.t.db().sorgu(QStringLiteral("select * from tb_teklif order by inckeyno desc limit 1"));
        QCOMPARE(r.text(0, "stok_kodu"), QStringLiteral("OZM.100007"));
        QCOMPARE(r.real(0, "miktar"), 3.0);
        QCOMPARE(r.integer(0, "iskonto"), 13); // 12.5 up
        QCOMPARE(sayi(o.t.db(), "select count(*) from tb_sepet where stok_kodu='OZM.100007' and cari_kodu=:c",
                      {{"c", kBayi}}),
                 0);
    }
};

// QTEST_MAIN creates the application object the dialogs need and runs each private slot in turn;
// the moc include is required because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstSepetSayfasi)
#include "tst_sepetsayfasi.moc"
