/*
 * Paints the program's pictures with QPainter into square transparent pixmaps and keeps each in a
 * process-wide cache keyed by picture and size, so a picture is drawn only the first time that
 * pair is asked for. Every coordinate, pen width and font size scales with the size.
 */
#include "widgets/Resimler.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace kv {

namespace {
QPixmap ciz(TResim resim, int boyut)
{
    QPixmap pm(boyut, boyut);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Shapes fill this rect inset by 2 px, 44×44 at size 48, so antialiased edges are not clipped.
    const QRectF r(2, 2, boyut - 4, boyut - 4);
    QFont f = p.font();
    f.setBold(true);
    // The glyph font is 60% of the size, 28 px at 48; the Logo case shrinks it to 30%.
    f.setPixelSize(int(boyut * 0.6));
    p.setFont(f);

    switch (resim) {
    case TResim::Olumlu: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(46, 160, 67));
        p.drawEllipse(r);
        // The pen is a ninth of the size, about 5.3 px at 48, so the tick keeps its weight at any
        // size.
        QPen kalem(Qt::white, boyut / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(kalem);
        QPainterPath tik;
        tik.moveTo(boyut * 0.28, boyut * 0.52);
        tik.lineTo(boyut * 0.44, boyut * 0.68);
        tik.lineTo(boyut * 0.73, boyut * 0.34);
        // The brush is cleared so the open tick path is only stroked, not filled.
        p.setBrush(Qt::NoBrush);
        p.drawPath(tik);
        break;
    }
    case TResim::Dikkat: {
        QPainterPath ucgen;
        // Apex at the top centre, base 4 px above the bottom; at 48 the corners are (24,3),
        // (45,44) and (3,44).
        ucgen.moveTo(boyut / 2.0, 3);
        ucgen.lineTo(boyut - 3, boyut - 4);
        ucgen.lineTo(3, boyut - 4);
        ucgen.closeSubpath();
        p.setPen(QPen(QColor(150, 110, 0), 1.5));
        p.setBrush(QColor(255, 196, 0));
        p.drawPath(ucgen);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, boyut * 0.18, boyut, boyut * 0.8), Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    case TResim::Uyari: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(204, 35, 35));
        p.drawEllipse(r);
        QPen kalem(Qt::white, boyut / 9.0, Qt::SolidLine, Qt::RoundCap);
        p.setPen(kalem);
        p.drawLine(QPointF(boyut * 0.33, boyut * 0.33), QPointF(boyut * 0.67, boyut * 0.67));
        p.drawLine(QPointF(boyut * 0.67, boyut * 0.33), QPointF(boyut * 0.33, boyut * 0.67));
        break;
    }
    case TResim::Sepet: {
        QPen kalem(QColor(40, 40, 40), boyut / 14.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(kalem);
        p.setBrush(QColor(255, 186, 82));
        QPainterPath govde;
        govde.moveTo(boyut * 0.05, boyut * 0.15);
        govde.lineTo(boyut * 0.2, boyut * 0.15);
        govde.lineTo(boyut * 0.32, boyut * 0.65);
        govde.lineTo(boyut * 0.82, boyut * 0.65);
        govde.lineTo(boyut * 0.92, boyut * 0.3);
        govde.lineTo(boyut * 0.24, boyut * 0.3);
        // The path is left open; the brush still fills the basket body between its first and last
        // points.
        p.drawPath(govde);
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QPointF(boyut * 0.38, boyut * 0.82), boyut * 0.07, boyut * 0.07);
        p.drawEllipse(QPointF(boyut * 0.76, boyut * 0.82), boyut * 0.07, boyut * 0.07);
        break;
    }
    case TResim::Soru: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(37, 99, 199));
        p.drawEllipse(r);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case TResim::Logo: {
        // The maker's mark: its initials on a rounded square.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(22, 63, 122));
        p.drawRoundedRect(r, boyut * 0.18, boyut * 0.18);
        f.setPixelSize(int(boyut * 0.3));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("DOD"));
        break;
    }
    }
    return pm;
}
} // namespace

QPixmap ProgramResmi(TResim resim, int boyut)
{
    static QHash<quint64, QPixmap> onbellek;
    // Picture in the high 32 bits, size in the low 32: Dikkat (1) at 48 gives 1<<32 | 48.
    const quint64 anahtar = (quint64(resim) << 32) | quint32(boyut);
    auto it = onbellek.find(anahtar);
    if (it == onbellek.end())
        it = onbellek.insert(anahtar, ciz(resim, boyut));
    // Returned by value; QPixmap is implicitly shared, so the cached image data is not duplicated.
    return *it;
}

} // namespace kv
