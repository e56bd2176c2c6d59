/*
 * Shows one announcement as a dialog that stays on top, either centred read-only text or a decoded
 * picture, with a default "Tamam" button that accepts it. The window is sized to the content and
 * centred on the primary screen before it is ever shown.
 */
#include "messages/ui/frmBildirim.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kv {

TfrmBildirim::TfrmBildirim(const TDuyuru& duyuru, const QString& baslik, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBildirim"));
    setWindowTitle(baslik);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* d = new QVBoxLayout(this);
    d->setContentsMargins(4, 4, 4, 4);
    // Default size for text, for an unknown type, and for a picture that fails to decode.
    QSize boyut(408, 371);
    if (duyuru.tip == QLatin1String("M")) {
        auto* metin = new QTextEdit(this);
        metin->setObjectName(QStringLiteral("mmBildirim"));
        metin->setReadOnly(true);
        metin->setPlainText(duyuru.aciklama);
        metin->setAlignment(Qt::AlignCenter);
        // setAlignment acts only on the cursor's paragraph, so selecting everything first centres
        // every line of a multi-line text; the selection is then cleared so nothing shows
        // highlighted.
        metin->selectAll();
        metin->setAlignment(Qt::AlignCenter);
        QTextCursor c = metin->textCursor();
        c.clearSelection();
        metin->setTextCursor(c);
        metin->setStyleSheet(QStringLiteral("QTextEdit { background: black; color: #00ff00; font-size: 12pt; }"));
        d->addWidget(metin, 1);
    } else if (duyuru.tip == QLatin1String("R")) {
        auto* resim = new QLabel(this);
        resim->setObjectName(QStringLiteral("imgBildirim"));
        resim->setAlignment(Qt::AlignCenter);
        QPixmap p;
        if (p.loadFromData(duyuru.resim)) {
            resim->setPixmap(p);
            // The window fits the picture: 8 for the two 4-pixel side margins and 71 for the
            // button and vertical margins, so a 300×200 picture gives a 308×271 window.
            boyut = QSize(p.width() + 8, p.height() + 71);
        }
        d->addWidget(resim, 1);
    } else {
        // Any type other than "M" or "R" shows only the button.
        d->addStretch(1);
    }
    auto* tamam = new QPushButton(tr("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    d->addWidget(tamam, 0, Qt::AlignHCenter);
    resize(boyut);
    if (QScreen* ekran = QGuiApplication::primaryScreen()) {
        // Centred from the computed size rather than the widget geometry, so this works before the
        // dialog has been shown.
        QRect r(QPoint(), boyut);
        r.moveCenter(ekran->availableGeometry().center());
        move(r.topLeft());
    }
    tamam->setFocus();
}

} // namespace kv
