// The due-date window driven through its boxes: entries by leaving "Tutar", the base-date
// change, row removal and clearing.
#include "basket/ui/frmVade.h"

#include <QAction>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

using namespace kv;

class TstFrmVade : public QObject
{
    Q_OBJECT

    template <class T> static T* w(QWidget& f, const char* ad)
    {
        T* x = f.findChild<T*>(QLatin1String(ad));
        if (!x)
            qFatal("missing widget %s", ad);
        return x;
    }

    static void gir(TFrmVade& f, const QDate& vade, double tutar)
    {
        w<QDateEdit>(f, "dtVade")->setDate(vade);
        auto* t = w<QDoubleSpinBox>(f, "numTutar");
        t->setFocus();
        QCoreApplication::processEvents();
        t->setValue(tutar);
        w<QDateEdit>(f, "dtVade")->setFocus(); // leaving the amount box enters the row
        QCoreApplication::processEvents();
    }

private slots:
    void girisVeOrnek()
    {
        TFrmVade f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* baz = w<QDateEdit>(f, "dtBAZ");
        QCOMPARE(baz->date(), QDate::currentDate());
        const QDate b(2026, 3, 1);
        baz->setDate(b);

        gir(f, QDate(2026, 3, 31), 1000);
        QVERIFY(!baz->isEnabled()); // fixed from the first entry on
        QCOMPARE(w<QDoubleSpinBox>(f, "numTutar")->value(), 0.0);
        QCOMPARE(w<QDateEdit>(f, "dtVade")->date(), QDate::currentDate());
        gir(f, QDate(2026, 4, 30), 3000);
        QCOMPARE(w<QDoubleSpinBox>(f, "numToplam")->value(), 4000.0);
        QCOMPARE(w<QSpinBox>(f, "numOrtGun")->value(), 52);
        QCOMPARE(w<QDateEdit>(f, "dtOrtVade")->date(), QDate(2026, 4, 22));
        auto* grid = w<QTableView>(f, "grdVade");
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->index(1, 2).data().toString(), QStringLiteral("4.000,00"));
        QCOMPARE(grid->model()->index(1, 4).data().toString(), QStringLiteral("22.04.2026"));

        // An amount of 0 enters nothing.
        gir(f, QDate(2026, 5, 1), 0);
        QCOMPARE(grid->model()->rowCount(), 2);

        // New base date: every row recomputed, amounts kept.
        f.btnAdatDegistirClick();
        QVERIFY(baz->isEnabled());
        baz->setDate(QDate(2026, 3, 11));
        w<QDateEdit>(f, "dtVade")->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(!baz->isEnabled());
        QCOMPARE(grid->model()->index(0, 3).data().toString(), QStringLiteral("20"));
        QCOMPARE(w<QSpinBox>(f, "numOrtGun")->value(), 42);
        QCOMPARE(w<QDoubleSpinBox>(f, "numToplam")->value(), 4000.0);

        // Removing the first row leaves the second alone with its own values.
        grid->setCurrentIndex(grid->model()->index(0, 0));
        grid->findChild<QAction*>(QStringLiteral("SatrSil1"))->trigger();
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(w<QDoubleSpinBox>(f, "numToplam")->value(), 3000.0);
        QCOMPARE(w<QSpinBox>(f, "numOrtGun")->value(), 50);
        // ... and removing the last one keeps what the boxes show.
        grid->setCurrentIndex(grid->model()->index(0, 0));
        f.SatrSil1Click();
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(w<QDoubleSpinBox>(f, "numToplam")->value(), 3000.0);
        f.SatrSil1Click(); // nothing left to delete: no effect

        w<QPushButton>(f, "btnTemizle")->click();
        QCOMPARE(w<QDoubleSpinBox>(f, "numToplam")->value(), 0.0);
        QCOMPARE(w<QSpinBox>(f, "numOrtGun")->value(), 0);
        QVERIFY(baz->isEnabled());
    }

    void enterTabGibi()
    {
        TFrmVade f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        w<QDateEdit>(f, "dtVade")->setFocus();
        QCoreApplication::processEvents();
        QWidget* once = QApplication::focusWidget();
        QTest::keyClick(once, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != once);
        QVERIFY(f.isVisible()); // Enter does not close the window
    }
};

QTEST_MAIN(TstFrmVade)
#include "tst_frmvade.moc"
