/*
 * A parentless, frameless, always-on-top alert that TMasaustuUyariServisi makes for each message.
 * baslat() places it and starts a single timer. adim() then drives the fade through a step counter
 * and changes the timer's interval between phases. The window deletes itself when closed, whether
 * by the timer or by a click.
 */
#include "widgets/frmMasaustuUyari.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace kv {

namespace {
constexpr int kGirisAdimi = 25;
constexpr int kCikisAdimi = 50;
constexpr int kBekleme = 3000;
} // namespace

TfrmMasaustuUyari::TfrmMasaustuUyari(const QString& metin, int sayi, std::function<void()> tiklaninca)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_tiklaninca(std::move(tiklaninca))
{
    setObjectName(QStringLiteral("frmMasaustuUyari"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Shown without taking focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* d = new QVBoxLayout(this);
    auto* baslik = new QLabel(QStringLiteral("%1 (%2)").arg(tr("Uyari")).arg(sayi), this);
    baslik->setObjectName(QStringLiteral("lblUyariBaslik"));
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    auto* govde = new QLabel(metin, this);
    govde->setObjectName(QStringLiteral("lblUyariMetin"));
    govde->setTextFormat(Qt::PlainText);
    govde->setWordWrap(true);
    d->addWidget(baslik);
    d->addWidget(govde);
    setFixedWidth(300);
    setStyleSheet(QStringLiteral("background:#FFFFE1; border:1px solid #808080;"));
    m_zamanlayici = new QTimer(this);
    connect(m_zamanlayici, &QTimer::timeout, this, &TfrmMasaustuUyari::adim);
}

void TfrmMasaustuUyari::baslat()
{
    // Sized first so the corner position uses the wrapped text's height; with a right edge of 1919
    // the 300 px window sits at x 1611.
    adjustSize();
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect r = ekran->availableGeometry();
        move(r.right() - width() - 8, r.bottom() - height() - 8);
    }
    setWindowOpacity(0);
    show();
    m_adim = 0;
    m_zamanlayici->start(kGirisAdimi);
}

// Steps 1-10 fade in, 11 waits, 12-21 fade out, then the window goes.
void TfrmMasaustuUyari::adim()
{
    ++m_adim;
    if (m_adim <= 10) {
        setWindowOpacity(m_adim / 10.0);
        if (m_adim == 10)
            m_zamanlayici->start(kBekleme);
    } else if (m_adim == 11) {
        // Only switches to the fade-out interval; opacity falls from step 12 (0.9) to 0 at step
        // 21.
        m_zamanlayici->start(kCikisAdimi);
    } else if (m_adim <= 21) {
        setWindowOpacity((21 - m_adim) / 10.0);
    } else {
        m_zamanlayici->stop();
        close();
    }
}

void TfrmMasaustuUyari::mousePressEvent(QMouseEvent*)
{
    // Copied before close(), which schedules this widget's deletion.
    const auto is = m_tiklaninca;
    close();
    if (is)
        is();
}

void TMasaustuUyariServisi::PopupMessage(const QString& metin, int sayi, std::function<void()> tiklaninca)
{
    auto* u = new TfrmMasaustuUyari(metin, sayi, std::move(tiklaninca)); // frees itself when closed
    u->baslat();
}

} // namespace kv
