/*
 * A frameless, always-on-top alert window that one timer drives through three phases: fade in,
 * wait, fade out. baslat must be called to place it and start the timer, and the close at the end
 * deletes it.
 */
#include "messages/ui/MasaustuUyari.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace kv {

TMasaustuUyari::TMasaustuUyari(const QString& metin, int sayi, std::function<void()> tiklaninca, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_tiklaninca(std::move(tiklaninca))
{
    setObjectName(QStringLiteral("frmPopupMessage"));
    // The close() at the end of the fade-out frees the window.
    setAttribute(Qt::WA_DeleteOnClose);
    // Showing it leaves the keyboard focus in the user's window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#frmPopupMessage { background: #fffbe6; border: 1px solid #b08a00; }"));
    auto* d = new QVBoxLayout(this);
    auto* baslik = new QLabel(QStringLiteral("%1 (%2)").arg(QStringLiteral("Uyari")).arg(sayi), this);
    baslik->setObjectName(QStringLiteral("lblBaslik"));
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    auto* govde = new QLabel(metin, this);
    govde->setObjectName(QStringLiteral("lblMetin"));
    govde->setTextFormat(Qt::PlainText);
    govde->setWordWrap(true);
    d->addWidget(baslik);
    d->addWidget(govde);
    setFixedWidth(260);
    // The width is fixed first so that adjustSize computes the wrapped height, which baslat then
    // uses for placement.
    adjustSize();
    connect(&m_zaman, &QTimer::timeout, this, &TMasaustuUyari::adim);
}

void TMasaustuUyari::baslat()
{
    if (QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect r = ekran->availableGeometry();
        move(r.right() - width() - 8, r.bottom() - height() - 8);
    }
    // Starting at zero opacity keeps the window from flashing at full strength.
    setWindowOpacity(0);
    show();
    m_evre = TEvre::Giris;
    m_adim = 0;
    m_zaman.start(25);
}

void TMasaustuUyari::adim()
{
    switch (m_evre) {
    case TEvre::Giris:
        // Opacity goes 0.1, 0.2 ... 1.0 over ten 25 ms ticks, then one 3000 ms tick moves to the
        // fade-out.
        setWindowOpacity(++m_adim / 10.0);
        if (m_adim == 10) {
            m_evre = TEvre::Bekle;
            m_zaman.start(3000);
        }
        break;
    case TEvre::Bekle:
        m_evre = TEvre::Cikis;
        m_adim = 10;
        m_zaman.start(50);
        break;
    case TEvre::Cikis:
        // The fade-out starts at 0.9 and reaches 0 on the tenth 50 ms tick, where the window
        // closes.
        setWindowOpacity(--m_adim / 10.0);
        if (m_adim == 0) {
            m_zaman.stop();
            close();
        }
        break;
    }
}

void TMasaustuUyari::mousePressEvent(QMouseEvent* e)
{
    // Only a left press runs the callback, and only when one was given.
    if (e->button() == Qt::LeftButton && m_tiklaninca)
        m_tiklaninca();
    QWidget::mousePressEvent(e);
}

} // namespace kv
