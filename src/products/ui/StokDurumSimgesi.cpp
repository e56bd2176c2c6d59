/*
 * Draws the small round marks used as list icons: each known stock-state code gets its own fill
 * colour, any other code gets a null icon, and the picture mark is drawn the same way.
 */
#include "products/ui/StokDurumSimgesi.h"

#include <QPainter>
#include <QPixmap>

namespace kv {

namespace {

// Paints a 12×12 pixmap on a transparent background: a filled circle inset by one pixel, edged in
// a darker shade of the same colour.
QIcon isaret(const QColor& renk)
{
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter boya(&p);
    boya.setRenderHint(QPainter::Antialiasing);
    boya.setPen(renk.darker(140));
    boya.setBrush(renk);
    boya.drawEllipse(1, 1, 10, 10);
    return QIcon(p);
}

} // namespace

QIcon stokDurumSimgesi(const QString& kod)
{
    if (kod == QLatin1String("1VAR"))
        return isaret(QColor(0x2E, 0xA0, 0x43));
    if (kod == QLatin1String("2KRT"))
        return isaret(QColor(0xF0, 0xB4, 0x29));
    if (kod == QLatin1String("3YOL"))
        return isaret(QColor(0x2F, 0x80, 0xED));
    if (kod == QLatin1String("4SU"))
        return isaret(QColor(0x9B, 0x59, 0xB6));
    if (kod == QLatin1String("5YOK"))
        return isaret(QColor(0xD0, 0x3A, 0x30));
    // An unknown or empty code gives a null QIcon rather than a default mark.
    return {};
}

QIcon resimVarSimgesi() { return isaret(QColor(0x2F, 0x80, 0xED)); }

} // namespace kv
