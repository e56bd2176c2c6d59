// Lookup dialogs on the embedded database: statements, Turkish filters, restrictions, keys.
#include "TestSupport.h"
#include "signin/Rehber.h"
#include "widgets/frmRehber.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace kv;

namespace {
// Customers whose names carry the letters the filters must find.
void ornekCariler(TSirketBaglanti& db)
{
    // Four rows whose names hold Ş, İ, ı, Ğ, an apostrophe and Ç, Ö, Ü. All use representative
    // code TST, which restrictionsApply relies on. Their codes T.001 to T.004 are what the filter
    // tests expect back.
    const QList<QPair<QString, QString>> cariler = {
        {QStringLiteral("T.001"), QStringLiteral("ŞİŞLİ OTO YEDEK PARÇA")},
        {QStringLiteral("T.002"), QStringLiteral("IĞDIR DOĞU OTOMOTİV")},
        {QStringLiteral("T.003"), QStringLiteral("ALİ'NİN YERİ")},
        {QStringLiteral("T.004"), QStringLiteral("ÇÖZÜM ÜNAL OTO")}};
    // Code and name are bound through :k and :i, so the apostrophe in ALİ'NİN needs no escaping.
    for (const auto& [kod, isim] : cariler)
        db.calistir(QStringLiteral("insert into tb_carisabit (cari_kod, cari_isim, plasiyer_kodu) values (:k, :i, 'TST')"),
                    {{QStringLiteral("k"), kod}, {QStringLiteral("i"), isim}});
}

// Reads one column of the grid's current model row by row in display order, so comparisons see the
// order the form applied.
QStringList kolon(QTableView* grid, int sutun)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->model()->index(r, sutun).data().toString();
    return out;
}
} // namespace

class TstRehber : public QObject
{
    Q_OBJECT
private slots:
    void harfCevir_data()
    {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("cikti");
        QTest::newRow("Ş") << QStringLiteral("Ş") << QStringLiteral("þ");
        QTest::newRow("ş") << QStringLiteral("ş") << QStringLiteral("Þ");
        QTest::newRow("İ") << QStringLiteral("İ") << QStringLiteral("Ý");
        QTest::newRow("ı") << QStringLiteral("ı") << QStringLiteral("ý");
        QTest::newRow("Ğ") << QStringLiteral("Ğ") << QStringLiteral("Ð");
        QTest::newRow("ğ") << QStringLiteral("ğ") << QStringLiteral("ð");
        QTest::newRow("others kept") << QStringLiteral("ÇçÖöÜü Ii") << QStringLiteral("ÇçÖöÜü Ii");
        QTest::newRow("word") << QStringLiteral("Işığı Şişe") << QStringLiteral("IÞýðý þiÞe");
    }
    void harfCevir()
    {
        QFETCH(QString, girdi);
        QFETCH(QString, cikti);
        QCOMPARE(HarfCevir(girdi), cikti);
    }

    // The empty first filter adds neither a condition nor a parameter, so the name filter's bound
    // value sits at params index 0. There it carries % on both sides and keeps the quote out of
    // the statement text.
    void filterTextsAreBoundNotPasted()
    {
        TRehberTanim t = RehberTanimi(rbCari);
        const TRehberSorgu s = RehberSorgusu(t, {QString(), QStringLiteral("x' or 1=1 --")});
        QVERIFY(!s.sql.contains(QStringLiteral("1=1 --")));
        QVERIFY(s.sql.contains(QStringLiteral(" and cari_isim LIKE :f1")));
        QCOMPARE(s.params.value(0).second.toString(), QStringLiteral("%x' or 1=1 --%"));
    }

    // With no filters, Bul lists the whole tb_carisabit table. The row count must equal a
    // count(*), and the code column must already be in ascending order.
    void emptyFiltersListEveryRowSorted()
    {
        test::TTestVeritabani t(200);
        TBaseRehberForm f(t.db());
        f.kur(RehberTanimi(rbCari), {});
        f.Bul();
        auto* grid = f.findChild<QTableView*>(QStringLiteral("grdRehber"));
        const QStringList kodlar = kolon(grid, 0);
        QCOMPARE(kodlar.size(), t.db().sorgu(QStringLiteral("select count(*) as n from tb_carisabit")).integer(QStringLiteral("n")));
        // More than one row, so the ordering check below cannot pass trivially.
        QVERIFY(kodlar.size() > 1);
        QStringList sirali = kodlar;
        std::sort(sirali.begin(), sirali.end());
        QCOMPARE(kodlar, sirali);
    }

    // Each filter is typed as a user would, in lower case or with an apostrophe, and must match
    // exactly one sample customer. The stored names are upper case, so "şişli" finding "ŞİŞLİ"
    // needs Turkish-aware case folding of i/İ and ı/I.
    void filtersFindWhatTheUserMeant_data()
    {
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<QString>("kod");
        QTest::newRow("quote") << QStringLiteral("Ali'nin") << QStringLiteral("T.003");
        QTest::newRow("ş and i") << QStringLiteral("şişli") << QStringLiteral("T.001");
        QTest::newRow("ı and ğ") << QStringLiteral("ığdır") << QStringLiteral("T.002");
        QTest::newRow("upper İ") << QStringLiteral("DOĞU OTOMOTİV") << QStringLiteral("T.002");
        QTest::newRow("ç ö ü as typed") << QStringLiteral("çözüm ün") << QStringLiteral("T.004");
    }
    void filtersFindWhatTheUserMeant()
    {
        QFETCH(QString, filtre);
        QFETCH(QString, kod);
        test::TTestVeritabani t(200);
        ornekCariler(t.db());
        TBaseRehberForm f(t.db());
        f.kur(RehberTanimi(rbCari), {});
        // The name filter box carries the objectName cari_isim, the same as the column it filters.
        f.findChild<QLineEdit*>(QStringLiteral("cari_isim"))->setText(filtre);
        f.Bul();
        // Exactly one row must come back, so any extra match from a looser filter fails the
        // comparison.
        QCOMPARE(kolon(f.findChild<QTableView*>(QStringLiteral("grdRehber")), 0), QStringList{kod});
    }

    void restrictionsApply()
    {
        test::TTestVeritabani t(200);
        ornekCariler(t.db());
        // The representative's own condition, as the server gives it.
        TBaseRehberForm f(t.db());
        // The ready condition text limits the list to representative TST, so only the four sample
        // rows pass and the database's other customers are excluded.
        f.kur(RehberTanimi(rbCari), TRehberKisit::metin({QStringLiteral(" and plasiyer_kodu='TST'")}));
        f.Bul();
        QCOMPARE(kolon(f.findChild<QTableView*>(QStringLiteral("grdRehber")), 0),
                 (QStringList{"T.001", "T.002", "T.003", "T.004"}));

        // A representative code with a quote stays a value.
        const TRehberSorgu s = RehberSorgusu(RehberTanimi(rbPlsAcikSepet), {},
                                             TRehberKisit::plasiyerKodu(QStringLiteral("X' or '1'='1")));
        // plasiyerKodu binds the code as a value, so the quoted text matches no representative and
        // the open-basket query returns no rows rather than every row.
        QVERIFY(t.db().sorgu(s.sql, s.params).isEmpty());
    }

    // Runs every lookup kind's statement with "0" in the first filter slot, so each kind's first
    // filter condition is exercised. The result must contain ReturnField, and a database error
    // fails with the lookup's title.
    void everyKindRuns()
    {
        test::TTestVeritabani t(200);
        // Stepping through int assumes the TRehberListType values from rbCari to rbMusteriSiparis
        // are contiguous.
        for (int k = rbCari; k <= rbMusteriSiparis; ++k) {
            const TRehberTanim tanim = RehberTanimi(TRehberListType(k));
            QStringList filtreler;
            filtreler << QStringLiteral("0");
            const TRehberSorgu s = RehberSorgusu(tanim, filtreler);
            try {
                const TSonuc r = t.db().sorgu(s.sql, s.params);
                QVERIFY(r.hasColumn(tanim.ReturnField));
            } catch (const TVeritabaniHata& e) {
                QFAIL(qPrintable(tanim.baslik + QStringLiteral(": ") + e.message()));
            }
        }
    }

    void keysAndChoosing()
    {
        test::TTestVeritabani t(200);
        ornekCariler(t.db());
        TBaseRehberForm f(t.db());
        f.kur(RehberTanimi(rbCari), {});
        // The title comes from the customer lookup's definition.
        QCOMPARE(f.windowTitle(), QStringLiteral("Cari Rehber"));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* isim = f.findChild<QLineEdit*>(QStringLiteral("cari_isim"));
        // After showing, focus starts in the name filter box.
        QCOMPARE(QApplication::focusWidget(), isim);

        // "Tamam" before a search keeps the dialog open.
        f.findChild<QPushButton*>(QStringLiteral("btnTamam"))->click();
        // Tamam with an empty grid has nothing to choose, so the dialog stays visible.
        QVERIFY(f.isVisible());

        // Enter in a filter box searches, Enter in the grid chooses.
        isim->setText(QStringLiteral("ığdır"));
        QTest::keyClick(isim, Qt::Key_Return);
        auto* grid = f.findChild<QTableView*>(QStringLiteral("grdRehber"));
        QCOMPARE(grid->model()->rowCount(), 1);
        // A search started by Enter moves focus into the grid once rows arrive, so the next Enter
        // goes to the grid and chooses.
        QVERIFY(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(!f.isVisible());
        // ReturnValue holds the chosen row's ReturnField, here the customer code.
        QCOMPARE(f.ReturnValue, QStringLiteral("T.002"));
    }

    // A product lookup with empty filters over a catalogue larger than the limit lists the
    // first rows and says so, instead of loading every product.
    void largeResultIsCappedWithANotice()
    {
        // The check below makes sure vw_liste really holds more rows than kRehberSatirSiniri, so
        // the cap is actually reached.
        test::TTestVeritabani t(1500);
        // Collects the notices raised, so their count and kind can be checked.
        test::TScriptedNotices n;
        QVERIFY(t.db().sorgu(QStringLiteral("select count(*) as n from vw_liste")).integer(QStringLiteral("n")) >
                kRehberSatirSiniri);
        TBaseRehberForm f(t.db());
        f.kur(RehberTanimi(rbStok), {});
        f.show();
        f.Bul();
        auto* grid = f.findChild<QTableView*>(QStringLiteral("grdRehber"));
        // The grid holds exactly the limit, and exactly one mtDikkat notice tells the user the
        // list was cut.
        QCOMPARE(grid->model()->rowCount(), kRehberSatirSiniri);
        QCOMPARE(n.notices.size(), 1);
        QCOMPARE(n.notices.last().kind, int(mtDikkat));
        // Tab leaves the grid for the next control; arrows stay inside it.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        // Down from row 0 lands on row 1, showing that the grid keeps arrow keys.
        QCOMPARE(grid->currentIndex().row(), 1);
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(!grid->hasFocus());
    }

    void emptyResultCannotBeChosenAndCancelReturnsNothing()
    {
        test::TTestVeritabani t(200);
        // The hook runs on the form RehberCreate opens. The zero-delay single shot defers the
        // steps until the modal loop is running, so the dialog is driven from inside it.
        TRehber::setAcilisKancasi([](TBaseRehberForm& f) {
            QTimer::singleShot(0, &f, [&f] {
                f.findChild<QLineEdit*>(QStringLiteral("cari_kod"))->setText(QStringLiteral("YOK-BOYLE-BIR-KOD"));
                f.Bul();
                // Sec fails on an empty grid because there is no row to choose.
                QVERIFY(!f.Sec());
                f.findChild<QPushButton*>(QStringLiteral("btnIptal"))->click();
            });
        });
        // Cancelling makes RehberCreate return an empty string.
        QCOMPARE(TRehber::RehberCreate(t.db(), rbCari, true), QString());
        // Clearing the hook keeps it away from later tests that open lookups.
        TRehber::setAcilisKancasi({});
    }
};

QTEST_MAIN(TstRehber)
#include "tst_rehber.moc"
