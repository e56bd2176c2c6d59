/*
 * Two display widgets: a strip that moves one text leftwards on a timer and repaints it, and a
 * picture that scales to fit, draws a focus frame and turns double clicks and keys into signals.
 */
#include "messages/ui/KayanYazi.h"

#include "core/DuzMetin.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kv {

TKayanYazi::TKayanYazi(QWidget* parent) : QWidget(parent)
{
    m_adim.setObjectName(QStringLiteral("tmrKayanYazi"));
    // The text width is measured at every step. With a 100-pixel text the reset comes once x first
    // goes below -100, when the text has fully left, and the text re-enters at the right edge.
    connect(&m_adim, &QTimer::timeout, this, [this] {
        const int genislik = fontMetrics().horizontalAdvance(m_metin);
        m_x -= 2;
        if (m_x < -genislik)
            m_x = width();
        update();
    });
    setAutoFillBackground(true);
}

void TKayanYazi::setMetin(const QString& metin)
{
    m_metin = metin;
    // A new text always enters from the right edge; the timer keeps running or stays stopped as it
    // was.
    m_x = width();
    setToolTip(duzMetinIpucu(metin));
    update();
}

void TKayanYazi::setGecikme(int ms) { m_adim.setInterval(qMax(1, ms)); }

void TKayanYazi::baslat()
{
    // An empty text never starts the timer.
    if (!m_metin.isEmpty())
        m_adim.start();
}

void TKayanYazi::durdur() { m_adim.stop(); }

QSize TKayanYazi::sizeHint() const { return {200, fontMetrics().height() + 6}; }

void TKayanYazi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(m_x, 0, fontMetrics().horizontalAdvance(m_metin) + 2, height()), Qt::AlignVCenter, m_metin);
}

TBannerResmi::TBannerResmi(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab only, so a click on the picture does not take the focus from the search.
    setFocusPolicy(Qt::TabFocus);
}

void TBannerResmi::setResim(const QByteArray& veri)
{
    // A picture that cannot be decoded leaves the area empty.
    if (!m_resim.loadFromData(veri))
        m_resim = QPixmap();
    update();
}

void TBannerResmi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_resim.isNull()) {
        // Keeps the aspect ratio and centres the picture: a 200x200 picture in a 400x100 area is
        // drawn at 100x100 from x = 150.
        const QPixmap r = m_resim.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawPixmap((width() - r.width()) / 2, (height() - r.height()) / 2, r);
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TBannerResmi::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit ciftTiklandi();
        break;
    case Qt::Key_Left:
        emit geri();
        break;
    case Qt::Key_Right:
        emit ileri();
        break;
    default:
        // Keys it does not use go to the base class, which passes them on to the parent.
        QWidget::keyPressEvent(e);
    }
}

void TBannerResmi::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit ciftTiklandi();
}

} // namespace kv
