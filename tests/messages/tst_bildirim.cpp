// The announcement window's size follows its picture; a text is shown read-only.
#include "TestSupport.h"

#include "messages/ui/frmBildirim.h"

#include <QBuffer>
#include <QImage>
#include <QTextEdit>
#include <QtTest>

using namespace kv;

namespace {
// Encodes a solid-colour image of the given size as JPG bytes in memory, to serve as an
// announcement picture.
QByteArray jpeg(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG");
    return out;
}
} // namespace

class TstBildirim : public QObject
{
    Q_OBJECT
private slots:
    void boyut_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QByteArray>("resim");
        QTest::addColumn<QSize>("boyut");
        // A 500×320 picture gives a 508×391 window (8 wider, 71 taller); an undecodable picture
        // falls back to the same 408×371 size as a text.
        QTest::newRow("picture") << "R" << jpeg(500, 320) << QSize(508, 391);
        QTest::newRow("undecodable picture") << "R" << QByteArray("bozuk") << QSize(408, 371);
        QTest::newRow("text") << "M" << QByteArray() << QSize(408, 371);
    }
    void boyut()
    {
        QFETCH(QString, tip);
        QFETCH(QByteArray, resim);
        QFETCH(QSize, boyut);
        TDuyuru d;
        d.tip = tip;
        d.resim = resim;
        d.aciklama = QStringLiteral("Sipariş kesim saati 16:00");
        TfrmBildirim w(d, QStringLiteral("KERVAN"));
        // The window is shown before its size is compared.
        w.show();
        QCOMPARE(w.size(), boyut);
        QCOMPARE(w.windowTitle(), QStringLiteral("KERVAN"));
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The read-only text box is checked only when the window has one.
        if (auto* m = w.findChild<QTextEdit*>(QStringLiteral("mmBildirim"))) {
            QVERIFY(m->isReadOnly());
            QCOMPARE(m->toPlainText(), d.aciklama);
        }
    }
};

QTEST_MAIN(TstBildirim)
#include "tst_bildirim.moc"
