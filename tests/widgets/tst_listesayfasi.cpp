// The shared list page and the spreadsheet export.
#include "TestSupport.h"
#include "widgets/ExcelAktarim.h"
#include "widgets/ListeSayfasi.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using namespace kv;

namespace {

// Four rows: an amount that needs thousands grouping and rounding, a negative amount, a null date,
// a formula-like name, and names that start with I, ı and İ for the Turkish sort.
TSonuc ornekSonuc()
{
    return TSonuc({QStringLiteral("KOD"), QStringLiteral("ADI"), QStringLiteral("TUTAR"), QStringLiteral("TARIH")},
                  {{QStringLiteral("A1"), QStringLiteral("ışık"), 1250.755, QStringLiteral("2026-03-01 00:00:00")},
                   {QStringLiteral("A2"), QStringLiteral("=1+1"), -0.5, QVariant()},
                   {QStringLiteral("A3"), QStringLiteral("İnce"), 3.0, QStringLiteral("2026-01-15 10:30:00")},
                   {QStringLiteral("A4"), QStringLiteral("Iğdır"), 0.0, QStringLiteral("2025-12-31 00:00:00")}});
}

QList<TListeKolonu> ornekKolonlar()
{
    // Five columns; the last is not shown and names a field that ornekSonuc does not have, so the
    // model lists it as missing.
    return {{QStringLiteral("KOD"), QStringLiteral("Kod"), TBicim::Metin, 0, 80, true},
            {QStringLiteral("ADI"), QStringLiteral("Adı"), TBicim::Metin, 0, 160, true},
            {QStringLiteral("TUTAR"), QStringLiteral("Tutar"), TBicim::Ondalik, 2, 90, true},
            {QStringLiteral("TARIH"), QStringLiteral("Tarih"), TBicim::Tarih, 0, 90, true},
            {QStringLiteral("YOK"), QStringLiteral("Gizli"), TBicim::Metin, 0, 50, false}};
}

// Reads the first sheet's XML straight out of the xlsx archive with python3, so tests can check
// cell types and values as written; the result is empty if python3 is missing or fails.
QString sayfaXml(const QString& dosya)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import zipfile,sys; sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read('xl/worksheets/sheet1.xml').decode())"),
             dosya});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TstListeSayfasi : public QObject
{
    Q_OBJECT
private slots:
    void formatsAndSortsInTurkish()
    {
        TListeSayfasi s(QStringLiteral("grdOrnek"), ornekKolonlar());
        s.yukle(ornekSonuc());
        const TListeModel& m = *s.model();
        QCOMPARE(m.eksikAlanlar(), QStringList{QStringLiteral("YOK")});
        // Two decimals in Turkish style: 1250.755 shows as 1.250,76, with a dot for thousands and
        // a comma before the decimals.
        QCOMPARE(m.data(m.index(0, 2)).toString(), QStringLiteral("1.250,76"));
        QCOMPARE(m.data(m.index(1, 2)).toString(), QStringLiteral("-0,50"));
        // The stored timestamp shows as day.month.year, without the time.
        QCOMPARE(m.data(m.index(0, 3)).toString(), QStringLiteral("01.03.2026"));
        QVERIFY(s.grid()->isColumnHidden(4));

        // The Turkish alphabet: ı before i, I and İ as their capitals.
        s.grid()->sortByColumn(1, Qt::AscendingOrder);
        QStringList adlar;
        for (int r = 0; r < m.rowCount(); ++r)
            adlar << m.metin(r, QStringLiteral("ADI"));
        // Iğdır and ışık both start with the dotless letter; ğ comes before ş, so Iğdır is first,
        // and both come before İnce with the dotted letter.
        QCOMPARE(adlar, (QStringList{QStringLiteral("=1+1"), QStringLiteral("Iğdır"), QStringLiteral("ışık"),
                                     QStringLiteral("İnce")}));
        s.grid()->sortByColumn(2, Qt::DescendingOrder);
        // The sort uses the numeric value, so A1 with 1250.755 comes first.
        QCOMPARE(m.metin(0, QStringLiteral("KOD")), QStringLiteral("A1"));
        // Summed from the stored values, not the rounded text; A4's 0.0 adds nothing.
        QCOMPARE(m.toplam(QStringLiteral("TUTAR")), 1250.755 - 0.5 + 3.0);
    }

    // A column shown as a mark keeps its value for the hint, sorting and export.
    void markColumnKeepsItsValue()
    {
        TListeSayfasi s(QStringLiteral("grdOrnek"), ornekKolonlar());
        s.yukle(ornekSonuc());
        TListeModel& m = *s.model();
        QImage isaret(4, 4, QImage::Format_ARGB32);
        isaret.fill(Qt::red);
        // Only the cell whose value is A2 gets the image; every other row returns an invalid
        // variant and keeps its plain text.
        m.setIsaret(0, [isaret](const QVariant& v) { return v.toString() == QLatin1String("A2") ? QVariant(isaret) : QVariant(); });
        QCOMPARE(m.data(m.index(1, 0), Qt::DecorationRole).value<QImage>(), isaret);
        QVERIFY(!m.data(m.index(0, 0), Qt::DecorationRole).isValid());
        // A marked cell has a blank display, while the tooltip and edit roles still give its
        // value.
        QVERIFY(m.data(m.index(1, 0), Qt::DisplayRole).toString().isEmpty());
        QCOMPARE(m.data(m.index(1, 0), Qt::ToolTipRole).toString(), QStringLiteral("A2"));
        QCOMPARE(m.data(m.index(1, 0), Qt::EditRole).toString(), QStringLiteral("A2"));
        QCOMPARE(m.data(m.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("=1+1")); // other columns as before
    }

    void keyboardActsOnTheRowAndTabLeaves()
    {
        QWidget w;
        auto* d = new QVBoxLayout(&w);
        // Owned by w through the parent, so it is deleted with w.
        auto* s = new TListeSayfasi(QStringLiteral("grdOrnek"), ornekKolonlar(), &w);
        auto* sonraki = new QLineEdit(&w);
        d->addWidget(s);
        d->addWidget(sonraki);
        w.show();
        s->yukle(ornekSonuc());
        QSignalSpy secilen(s, &TListeSayfasi::satirSecildi);
        s->grid()->setFocus();
        // Starting on row 0 makes Down land on row 1, which Return then reports.
        s->setCariSatir(0);
        QTest::keyClick(s->grid(), Qt::Key_Down);
        QTest::keyClick(s->grid(), Qt::Key_Return);
        QCOMPARE(secilen.size(), 1);
        // The signal's first argument is the row: 1 after one Down from row 0.
        QCOMPARE(secilen.at(0).at(0).toInt(), 1);
        QTest::keyClick(s->grid(), Qt::Key_Tab);
        // QTRY_ waits because the focus change is delivered through the event loop.
        QTRY_VERIFY(sonraki->hasFocus());
    }

    void exportWritesNumbersDatesAndLiteralText()
    {
        TListeSayfasi s(QStringLiteral("grdOrnek"), ornekKolonlar());
        s.yukle(ornekSonuc());
        QTemporaryDir dir;
        const QString dosya = dir.filePath(QStringLiteral("liste.xlsx"));
        QString hata;
        // Columns are exported in the order given, here Adı before Kod; YOK is not listed, so it
        // is not written.
        QVERIFY2(SaveToExcel(*s.model(), {1, 0, 2, 3}, dosya, {}, &hata), qPrintable(hata));
        const QString xml = sayfaXml(dosya);
        QVERIFY2(xml.contains(QStringLiteral("Adı")), qPrintable(xml.left(400)));
        QVERIFY(xml.contains(QStringLiteral("<v>1250.755</v>")));   // a number, not the shown text
        QVERIFY(xml.contains(QStringLiteral("<v>-0.5</v>")));
        QVERIFY(!xml.contains(QStringLiteral("<f>")));             // no formula anywhere
        QVERIFY(xml.contains(QStringLiteral("=1+1")));             // the text as written
        QVERIFY(xml.contains(QStringLiteral("<v>46082</v>")));     // 2026-03-01 as a date serial
        // Captions appear in the requested order, so Adı comes before Kod in the sheet.
        QVERIFY(xml.indexOf(QStringLiteral("Adı")) < xml.indexOf(QStringLiteral(">Kod<")));

        // Cancelled: no file, and an existing file of that name is left as it was.
        QFile eski(dosya);
        QVERIFY(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
        eski.close();
        // A callback that returns false cancels the export, and the call then returns false.
        QVERIFY(!SaveToExcel(*s.model(), {0}, dosya, [](int, int) { return false; }, &hata));
        QVERIFY(eski.open(QIODevice::ReadOnly));
        QCOMPARE(eski.readAll(), QByteArray("eski"));
        // No .yaziliyor file may remain next to the target after a cancel.
        QVERIFY(!QFile::exists(dosya + QStringLiteral(".yaziliyor")));
    }

    void formulaLikeTextStaysText()
    {
        TListeSayfasi s(QStringLiteral("grdOrnek"), ornekKolonlar());
        // Each value starts with +, -, @ or =, which a spreadsheet could read as a number or a
        // formula.
        s.yukle(TSonuc({QStringLiteral("KOD"), QStringLiteral("ADI")},
                       {{QStringLiteral("+90 212"), QStringLiteral("-5 adet")}, {QStringLiteral("@SUM(A1)"), QStringLiteral("=HYPERLINK(\"x\")")}}));
        QTemporaryDir dir;
        const QString dosya = dir.filePath(QStringLiteral("metin.xlsx"));
        QVERIFY(SaveToExcel(*s.model(), {0, 1}, dosya));
        const QString xml = sayfaXml(dosya);
        QVERIFY(!xml.contains(QStringLiteral("<f>")));
        // "-5 adet" must not be stored as the number -5.
        QVERIFY(!xml.contains(QStringLiteral("<v>-5")));
        QCOMPARE(xml.count(QStringLiteral("t=\"inlineStr\"")), 2 + 4); // captions and the four texts are string cells
    }

    void fileDialogAddsTheExtensionAndAsksBeforeOverwriting()
    {
        QTemporaryDir dir;
        QFile mevcut(dir.filePath(QStringLiteral("liste.xlsx")));
        QVERIFY(mevcut.open(QIODevice::WriteOnly));
        mevcut.close();
        QStringList sorular;
        // The file dialog is modal, so this script is queued before excelDosyasiSor blocks; it
        // runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            QCOMPARE(d->nameFilters(), QStringList{QStringLiteral("Excel (*.xlsx)")});
            d->setDirectory(dir.path());
            d->selectFile(QStringLiteral("liste")); // typed without the extension
            // First answer No: the dialog stays; then Yes.
            for (auto cevap : {QMessageBox::No, QMessageBox::Yes}) {
                // Queued before accept, because accept blocks in the overwrite question's own loop
                // until this answer clicks a button.
                QTimer::singleShot(0, [&, cevap] {
                    auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    QVERIFY(m);
                    sorular << m->text();
                    m->button(cevap)->click();
                });
                // DirectConnection runs accept right here; the first No keeps the dialog open, so
                // the second accept asks again.
                QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
            }
        });
        const QString dosya = excelDosyasiSor(nullptr, QStringLiteral("x"));
        // Two questions, one refused and one accepted, both naming the file after .xlsx was added.
        QCOMPARE(sorular.size(), 2);
        QVERIFY(sorular.first().contains(QStringLiteral("liste.xlsx")));
        QCOMPARE(QFileInfo(dosya).fileName(), QStringLiteral("liste.xlsx"));
    }
};

// QTEST_MAIN gives main a QApplication, which these widget tests need.
QTEST_MAIN(TstListeSayfasi)
#include "tst_listesayfasi.moc"
