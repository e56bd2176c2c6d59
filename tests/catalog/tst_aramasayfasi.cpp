// The search page as a user drives it, offscreen, on the embedded company database.
#include "KatalogFixture.h"
#include "TestSupport.h"
#include "core/Kurulum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "widgets/frmKolonAyar.h"
#include "catalog/AramaModel.h"
#include "catalog/ui/AramaSayfasi.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTableView>
#include <QtTest>
#include <memory>

using namespace kv;

// Each slot gets a fresh page from init and loses it in cleanup, so widget state never carries
// from one slot to the next. The database is built once in initTestCase and is shared by all
// slots. Its edits do carry over, which is why slots that change rows put them back before
// returning.
class TstAramaSayfasi : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TTestVeritabani> m_t;
    // The page receives these objects at construction, and GetGridValues writes back into the user
    // (kolonAyarlariUygulanir checks SatisCarpan). Pages therefore must not outlive m_user and
    // m_props.
    std::unique_ptr<TProgramUser> m_user;
    std::unique_ptr<TProperties> m_props;
    std::unique_ptr<TAramaSayfasi> m_sayfa;
    // Holds one (product code, place) pair per call of the page's SepeteUrunEkle callback, in call
    // order.
    QList<QPair<QString, QString>> m_sepet;

    // Finds a child of the current page by object name and type. findChild returns null when none
    // matches, so a renamed widget shows up as a crash on that slot.
    template <typename T> T* w(const char* ad) { return m_sayfa->findChild<T*>(QString::fromLatin1(ad)); }

    // Scans the model row by row for the product code and returns -1 when it is absent. Tests look
    // rows up by code because the model's row order depends on the search and on sorting.
    int satir(const QString& kod)
    {
        for (int i = 0; i < m_sayfa->model()->rowCount(); ++i)
            if (m_sayfa->model()->stokKodu(i) == kod)
                return i;
        return -1;
    }
    // Clears first so that checkboxes, combos and text left by an earlier search in the same slot
    // do not narrow this one. It then types the text and runs the search through the Bul button,
    // the way a user would.
    void hizliAra(const QString& metin)
    {
        w<QPushButton>("btnTemizle")->click();
        w<QLineEdit>("edtHizliArama")->setText(metin);
        w<QPushButton>("btnBul")->click();
    }

private slots:
    // The fixture customer is used both as the account and as the login code. IskKolon1 is the
    // name that the first discount column header and the dialog's st_isk1 checkbox are expected to
    // show.
    void initTestCase()
    {
        m_t = std::make_unique<test::TTestVeritabani>();
        test::katalogFixture(m_t->db());
        m_user = std::make_unique<TProgramUser>();
        m_user->CariKodu = test::fixtureCari;
        m_user->KullaniciKodu = test::fixtureCari;
        m_props = std::make_unique<TProperties>();
        m_props->IskKolon1 = "Genel 1";
    }
    void init()
    {
        // A new page per slot, wired to record basket additions. It is shown because isVisible
        // reports false for every widget of a window that was never shown, which would break the
        // panel toggle checks.
        m_sayfa = std::make_unique<TAramaSayfasi>(m_t->db(), *m_user, *m_props);
        m_sayfa->SepeteUrunEkle = [this](const QString& kod, const QString& yer) { m_sepet.append({kod, yer}); };
        m_sayfa->resize(1200, 700);
        m_sayfa->show();
        m_sepet.clear();
    }
    void cleanup() { m_sayfa.reset(); }
    void cleanupTestCase() { m_t.reset(); }

    // The supplier and brand lists are filled on demand here. The brand combo starts with an empty
    // item, so a loaded list has more than two entries, and "KVMARKA" is never at index 0.
    void markaListeleri()
    {
        m_sayfa->actTedarikciLoad();
        m_sayfa->actMarkaLoad();
        auto* marka = w<QComboBox>("cmbMarka");
        QVERIFY(marka->count() > 2);
        QCOMPARE(marka->itemText(0), QString());
        QVERIFY(marka->findText("KVMARKA") > 0);
        auto* arac = w<QComboBox>("cmbAracMarka");
        // Picking a vehicle brand fills the model combo straight from the data: no blank entry and
        // no current item until one is picked.
        arac->setCurrentIndex(arac->findText("KVARAC"));
        QCOMPARE(w<QComboBox>("cmbModel")->findText("KVMODEL 1.6"), 0); // no empty first entry
        QCOMPARE(w<QComboBox>("cmbModel")->currentIndex(), -1);
        w<QComboBox>("cmbModel")->setCurrentIndex(0);
        w<QPushButton>("btnBul")->click();
        // Brand KVARAC with model KVMODEL 1.6 narrows the fixture to the single product KVT-0003.
        QCOMPARE(m_sayfa->model()->rowCount(), 1);
        QCOMPARE(m_sayfa->model()->stokKodu(0), QString("KVT-0003"));
        // Clearing the vehicle brand empties the model list, so a model can never be searched
        // without its brand.
        arac->setCurrentIndex(-1);
        QCOMPARE(w<QComboBox>("cmbModel")->count(), 0);
    }

    void durumSecenekleri()
    {
        auto* d = w<QComboBox>("cmbDurum");
        // Eight statuses, none selected at start. Index 0 carries a single space as its data and
        // is the blank choice; index 7 carries S7.
        QCOMPARE(d->count(), 8);
        QCOMPARE(d->currentIndex(), -1);
        QCOMPARE(d->itemData(0).toString(), QString(" "));
        QCOMPARE(d->itemData(7).toString(), QString("S7"));
        QCOMPARE(d->itemText(6), QString("Arayınız"));
    }

    void kriterYokUyarisi()
    {
        // Captures the page's notices instead of showing message boxes, so the warning text can be
        // compared.
        test::TScriptedNotices notices;
        w<QComboBox>("cmbDurum")->setCurrentIndex(0); // the blank item is no criterion
        w<QPushButton>("btnBul")->click();
        QCOMPARE(notices.lastText(), QString("En az bir kriter seçmelisiniz..."));
        // After a refusal the search button is usable again.
        QVERIFY(w<QPushButton>("btnBul")->isEnabled());
        // The view toggle refuses too and keeps the list view.
        w<QPushButton>("btnGorunum")->click();
        QCOMPARE(w<QPushButton>("btnGorunum")->text(), QString("Katalog Görünüm"));
        QCOMPARE(m_sayfa->arama().prosedurAdi(), QString("ap_Liste"));
    }

    void aramaGridVeSepet()
    {
        test::TScriptedNotices notices;
        // Lower-case text finds the three fixture products, and no notice appears when rows are
        // found.
        hizliAra("kvtest");
        QCOMPARE(w<QLineEdit>("edtHizliArama")->text(), QString("kvtest")); // set by code, not typed
        QCOMPARE(m_sayfa->model()->rowCount(), 3);
        QVERIFY(notices.notices.isEmpty());
        auto* grid = w<QTableView>("grdArama");
        const int s = satir("KVT-0001");
        // Picture cell of a product without pictures: nothing. Any other cell: add to basket.
        emit grid->doubleClicked(m_sayfa->model()->index(s, akResim));
        // A double-click on the picture cell of a product with no pictures adds nothing to the
        // basket. A double-click on any other cell adds the row with place "liste".
        QVERIFY(m_sepet.isEmpty());
        emit grid->doubleClicked(m_sayfa->model()->index(s, akStokAdi));
        QCOMPARE(m_sepet.value(0), qMakePair(QString("KVT-0001"), QString("liste")));
        grid->setFocus();
        grid->setCurrentIndex(m_sayfa->model()->index(satir("KVT-0002"), akStokKodu));
        // Return on the grid's current row adds that row too, appended after the earlier addition.
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(m_sepet.value(1), qMakePair(QString("KVT-0002"), QString("liste")));
    }

    void bosSonucUyarisi()
    {
        test::TScriptedNotices notices;
        w<QCheckBox>("chkKmp")->setChecked(true);
        w<QLineEdit>("edtHizliArama")->setText("KVYOKBOYLE");
        w<QPushButton>("btnBul")->click();
        QCOMPARE(m_sayfa->model()->rowCount(), 0);
        // The empty-result message is built from the active criteria, campaign and search text
        // here, spacing included.
        QCOMPARE(notices.lastText(), QString(" Kampanyalı  KVYOKBOYLE aramalı  ürün bulunamadı.. "));
        // "Sat Bitir" alone runs and an empty result says nothing.
        notices.notices.clear();
        w<QPushButton>("btnTemizle")->click();
        // Checking "Sat Bitir" writes E into the complement field, and unchecking it clears the
        // field again. With only that set, the search runs and finds KVT-0003.
        w<QCheckBox>("chkSatBitir")->click();
        QCOMPARE(w<QLineEdit>("edtTamamlayici")->text(), QString("E"));
        w<QPushButton>("btnBul")->click();
        QVERIFY(notices.notices.isEmpty());
        QVERIFY(satir("KVT-0003") >= 0);
        w<QCheckBox>("chkSatBitir")->click();
        QCOMPARE(w<QLineEdit>("edtTamamlayici")->text(), QString());
    }

    void hesapliKolonlarRenklerIpuclari()
    {
        hizliAra("KVTEST");
        TAramaModel* m = m_sayfa->model();
        // Rows are found by code because search order is not assumed.
        const int spot = satir("KVT-0002"), yuzde = satir("KVT-0003"), zincir = satir("KVT-0001");
        QCOMPARE(m->data(m->index(spot, akKampanya), Qt::ToolTipRole).toString(), QString("Spot Ürün"));
        // The chain 10 then 5 gives 0.90 × 0.95 = 0.855. On the spot price of 25 that is a net
        // cost of 21.375.
        QCOMPARE(m->deger(spot, "netmaliyet").toDouble(), 25.0 * 0.855); // chain 10/5 on the spot price
        QCOMPARE(m->data(m->index(yuzde, akKampanya), Qt::ToolTipRole).toString(), QString("Yüzde Kampanyası"));
        // Costs are displayed with a comma and three decimals, while the "Sizin Fiyat" tooltip
        // uses two.
        QCOMPARE(m->data(m->index(zincir, akNetMaliyet), Qt::DisplayRole).toString(), QString("85,500"));
        QCOMPARE(m->data(m->index(zincir, akKdvDahilMaliyet), Qt::DisplayRole).toString(), QString("100,890"));
        QCOMPARE(m->data(m->index(zincir, akSizinFiat), Qt::ToolTipRole).toString(), QString("100,89"));
        QVERIFY(m->data(m->index(zincir, akKdvDahilMaliyet), Qt::FontRole).value<QFont>().bold());
        // The campaign background comes from the stored colour setting converted by windowsRengi.
        // KVT-0002 has it; KVT-0001 does not.
        const QColor kmp = TAramaModel::windowsRengi(m_props->P_GridKmpColor);
        QCOMPARE(m->data(m->index(spot, akStokAdi), Qt::BackgroundRole).value<QColor>(), kmp);
        QVERIFY(m->data(m->index(zincir, akStokAdi), Qt::BackgroundRole).value<QColor>() != kmp);
        QCOMPARE(m->data(m->index(zincir, akMuadil), Qt::ToolTipRole).toString(), QString("Muadili var, stokta mevcut değil"));
        // An off-list row wins over the campaign colour.
        m_t->db().calistir("UPDATE tb_stoksabit SET grup_kodu = 'LD' WHERE stok_kodu = 'KVT-0002'");
        hizliAra("KVTEST");
        QCOMPARE(m->data(m->index(satir("KVT-0002"), akStokAdi), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        m_t->db().calistir("UPDATE tb_stoksabit SET grup_kodu = '' WHERE stok_kodu = 'KVT-0002'");
        // Sorting happens in the model.
        m_sayfa->grid()->sortByColumn(akListeFiyati, Qt::DescendingOrder);
        QCOMPARE(m->stokKodu(0), QString("KVT-0001"));
        QCOMPARE(m->headerData(akIsk1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Genel 1"));
    }

    void gecmis()
    {
        // Three searches push three history entries.
        for (const char* metin : {"BIR", "IKI", "UC"})
            hizliAra(QString::fromLatin1(metin));
        auto* onceki = w<QPushButton>("btnOnceki");
        // The first click on Önceki lands on the latest search, UC, and each further click steps
        // one entry back.
        onceki->click();
        QCOMPARE(w<QLineEdit>("edtHizliArama")->text(), QString("UC"));
        onceki->click();
        QCOMPARE(w<QLineEdit>("edtHizliArama")->text(), QString("IKI"));
    }

    void katalogGorunumu()
    {
        hizliAra("KVTEST");
        // The catalogue view switches the search to ap_ListeNew and runs it again. The picture
        // column widens to 200, and the same three rows come back.
        w<QPushButton>("btnGorunum")->click();
        QCOMPARE(w<QPushButton>("btnGorunum")->text(), QString("Liste Görünüm"));
        QCOMPARE(m_sayfa->arama().prosedurAdi(), QString("ap_ListeNew"));
        QVERIFY(m_sayfa->model()->katalogGorunumu());
        QCOMPARE(m_sayfa->grid()->columnWidth(akResim), 200);
        QCOMPARE(m_sayfa->model()->rowCount(), 3);
        // Toggling again returns to ap_Liste and the list view.
        w<QPushButton>("btnGorunum")->click();
        QCOMPARE(w<QPushButton>("btnGorunum")->text(), QString("Katalog Görünüm"));
        QCOMPARE(m_sayfa->arama().prosedurAdi(), QString("ap_Liste"));
    }

    void panellerVeKlavye()
    {
        auto* pnl = w<QGroupBox>("pnlIskonto");
        // The discount panel's visibility flips on each trigger, whatever its starting state.
        const bool once = pnl->isVisible();
        m_sayfa->ackIskonto()->trigger();
        QCOMPARE(pnl->isVisible(), !once);
        m_sayfa->ackIskonto()->trigger();
        QCOMPARE(pnl->isVisible(), once);
        // The detail button collapses the search panel to 64 pixels, and a second call brings it
        // back to 154.
        m_sayfa->btnDetayClick();
        QCOMPARE(m_sayfa->findChild<QWidget*>("pnlSearchNew")->height(), 64);
        m_sayfa->btnDetayClick();
        QCOMPARE(m_sayfa->findChild<QWidget*>("pnlSearchNew")->height(), 154);
        w<QLineEdit>("edtHizliArama")->setText("X");
        m_sayfa->actTemizle()->trigger();
        QCOMPARE(w<QLineEdit>("edtHizliArama")->text(), QString());
    }

    void urunBilgisiPanodanKacmaz()
    {
        hizliAra("KVTEST");
        auto* grid = m_sayfa->grid();
        // Selecting a row fills the info memo and the discount and cost fields, which show two
        // decimals.
        grid->setCurrentIndex(m_sayfa->model()->index(satir("KVT-0001"), akStokKodu));
        auto* memo = w<QPlainTextEdit>("mmBilgi");
        QCOMPARE(memo->toPlainText(), QString("Gizli ürün bilgisi"));
        QCOMPARE(w<QLineEdit>("numGenel1")->text(), QString("10,00"));
        QCOMPARE(w<QLineEdit>("numNetMaliyet")->text(), QString("85,50"));
        QApplication::clipboard()->setText("eski");
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        // The clipboard held "eski" before the copy and is empty after it. Ctrl+C in the info memo
        // therefore clears the clipboard instead of copying the hidden text.
        QVERIFY(QApplication::clipboard()->text().isEmpty());
        // Copying a grid cell copies the focused column's value.
        grid->setCurrentIndex(m_sayfa->model()->index(satir("KVT-0001"), akUreticiKodu));
        // Copies the value of the current column, here the producer code, not always the product
        // code.
        m_sayfa->StokKoduKopyala1Click();
        QCOMPARE(QApplication::clipboard()->text(), QString("W 75/3"));
    }

    void kolonAyarlariUygulanir()
    {
        // For each kl_ column, 0 hides the column, 1 shows it, and 2 keeps it out of the dialog.
        // With isk1 and isk3 at 0 and isk2 at 2, neither general discount panel is shown.
        // kl_carpan is written into the user's SatisCarpan, and kl_baslik becomes the "Sizin
        // Fiyat" header.
        m_t->db().calistir("UPDATE tb_carisabit SET kl_stok_adi = 0, kl_isk1 = 0, kl_isk2 = 2, kl_isk3 = 0, "
                           "kl_baslik = 'FİYATIM', kl_carpan = 1.5, kl_sizin_fiyatiniz = 1 WHERE cari_kod = :k",
                           {{"k", test::fixtureCari}});
        m_sayfa->GetGridValues();
        QVERIFY(m_sayfa->grid()->isColumnHidden(akStokAdi));
        QVERIFY(!m_sayfa->grid()->isColumnHidden(akStokKodu));
        QVERIFY(!m_sayfa->grid()->isColumnHidden(akSizinFiat));
        // KH stays hidden here: m_props was built without an installation, and
        // khKolonuKurulumKodlarina shows that the column follows the installation's codes.
        QVERIFY(m_sayfa->grid()->isColumnHidden(akKH));
        QCOMPARE(m_sayfa->model()->headerData(akSizinFiat, Qt::Horizontal, Qt::DisplayRole).toString(), QString("FİYATIM"));
        QCOMPARE(m_user->SatisCarpan, 1.5);
        QVERIFY(m_sayfa->findChild<QWidget*>("pnlGenel1")->isHidden());
        QVERIFY(m_sayfa->findChild<QWidget*>("pnlGenel2")->isHidden());
        // Showing a general discount again later does not bring the panels back in this run.
        m_t->db().calistir("UPDATE tb_carisabit SET kl_isk1 = 1 WHERE cari_kod = :k", {{"k", test::fixtureCari}});
        // The field comes back, but its panel stays hidden for the rest of this page's life.
        m_sayfa->GetGridValues();
        QVERIFY(!w<QLineEdit>("numGenel1")->isHidden());
        QVERIFY(m_sayfa->findChild<QWidget*>("pnlGenel1")->isHidden());

        // The dialog: a flag 2 row is not offered and stays 2; unchecking a row hides its column.
        TfrmKolonAyar dlg(m_t->db(), *m_user, *m_props);
        // On save, the dialog calls back into the page, so the grid picks up the new flags without
        // rebuilding the page.
        dlg.setKaydedildi([this] { m_sayfa->GetGridValues(); });
        dlg.yukle();
        QVERIFY(dlg.findChild<QCheckBox*>("st_isk2")->isHidden());
        QCOMPARE(dlg.findChild<QCheckBox*>("st_isk1")->text(), QString("Genel 1"));
        QCOMPARE(dlg.findChild<QLineEdit*>("edtBaslik")->text(), QString("FİYATIM"));
        dlg.findChild<QCheckBox*>("st_Marka")->click();
        // Unchecking the brand row sets its value to 0. Saving then hides the Marka column and
        // stores 0, while isk2 keeps its 2.
        QCOMPARE(dlg.satirDegeri("st_Marka"), 0);
        dlg.btnSepeteEkleClick();
        QVERIFY(m_sayfa->grid()->isColumnHidden(akMarka));
        const TSonuc r = m_t->db().sorgu("SELECT kl_marka, kl_isk2 FROM tb_carisabit WHERE cari_kod = :k",
                                         {{"k", test::fixtureCari}});
        QCOMPARE(r.integer("kl_marka"), 0);
        QCOMPARE(r.integer("kl_isk2"), 2);
        // Puts the flags back so that later slots see every column again.
        m_t->db().calistir("UPDATE tb_carisabit SET kl_stok_adi = 1, kl_marka = 1, kl_isk2 = 1, kl_isk3 = 1 "
                           "WHERE cari_kod = :k", {{"k", test::fixtureCari}});
    }

    void khKolonuKurulumKodlarina()
    {
        // The login codes that see the cost column come from the installation, compared exactly.
        QTemporaryDir klasor;
        QFile ini(klasor.filePath("Ayarlar.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The codes are separated by a comma and a space. B7 matching shows the space is dropped,
        // and a01 failing shows the comparison is case-sensitive.
        ini.write("[Kurulum]\nKHKodlari=A01, B7\n");
        ini.close();
        TKurulum kurulum(klasor.path());
        TProperties props(&kurulum);
        for (const auto& [kod, gorur] : {qMakePair(QString("A01"), true), qMakePair(QString("a01"), false),
                                         qMakePair(QString("B7"), true), qMakePair(QString("C01"), false)}) {
            // Each case copies the shared user and builds a page on the stack with only the login
            // code changed.
            TProgramUser u = *m_user;
            u.KullaniciKodu = kod;
            TAramaSayfasi sayfa(m_t->db(), u, props);
            sayfa.GetGridValues();
            QCOMPARE(!sayfa.grid()->isColumnHidden(akKH), gorur);
        }
    }
};

QTEST_MAIN(TstAramaSayfasi)
#include "tst_aramasayfasi.moc"
