/*
 * A fixed 179×42 frameless, stay-on-top tool window holding a bold "Lütfen Bekleyin..." label on a
 * coloured background. goster() centres it on the primary screen each time it is shown.
 */
#include "widgets/frmPreloader.h"

#include "core/Properties.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

namespace kv {

TfrmPreloader::TfrmPreloader(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmPreloader"));
    setFixedSize(179, 42);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(RenkRgb(6997503)));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    auto* duzen = new QHBoxLayout(this);
    auto* lbl = new QLabel(tr("Lütfen Bekleyin..."), this);
    lbl->setObjectName(QStringLiteral("lblBekleyin"));
    lbl->setAlignment(Qt::AlignCenter);
    QFont f = lbl->font();
    f.setBold(true);
    lbl->setFont(f);
    duzen->addWidget(lbl);
}

void TfrmPreloader::goster()
{
    if (QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    show();
    raise();
    // Painted at once, so the label appears even if the caller then blocks the event loop.
    repaint();
}

} // namespace kv
