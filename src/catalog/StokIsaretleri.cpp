/*
 * Draws the small round marks of the product grids and hands out references to images built once.
 * Each known stock code maps to one of five function-local static images made on the first call;
 * any other code gets a null image.
 */
#include "catalog/StokIsaretleri.h"

#include <QColor>
#include <QPainter>

namespace kv {

QImage yuvarlakIsaret(const QColor& renk)
{
    // A transparent premultiplied image, so only the circle shows over the cell; its outline is a
    // darker shade of the fill.
    QImage img(12, 12, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(renk.darker(140));
    p.setBrush(renk);
    p.drawEllipse(1, 1, 10, 10);
    return img;
}

const QImage& stokDurumIsareti(const QString& kod)
{
    // The statics live for the whole run, so the returned references stay valid; bos is a
    // default-constructed, null QImage.
    static const QImage var = yuvarlakIsaret(QColor(0x2E, 0xA0, 0x43)),
                        kritik = yuvarlakIsaret(QColor(0xF0, 0xB4, 0x29)),
                        yolda = yuvarlakIsaret(QColor(0x2F, 0x80, 0xED)),
                        siparis = yuvarlakIsaret(QColor(0x9B, 0x59, 0xB6)),
                        yok = yuvarlakIsaret(QColor(0xD0, 0x3A, 0x30)), bos;
    if (kod == QLatin1String("1VAR"))
        return var;
    if (kod == QLatin1String("2KRT"))
        return kritik;
    if (kod == QLatin1String("3YOL"))
        return yolda;
    if (kod == QLatin1String("4SU"))
        return siparis;
    if (kod == QLatin1String("5YOK"))
        return yok;
    return bos;
}

const QImage& resimVarIsareti()
{
    static const QImage img = yuvarlakIsaret(QColor(0x2F, 0x80, 0xED));
    return img;
}

} // namespace kv
