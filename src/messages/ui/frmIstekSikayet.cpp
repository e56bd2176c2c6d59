/*
 * Collects one line of request or suggestion text and hands it to TIstekSikayet::gonder. The
 * "Gönder" button closes the dialog only when gonder accepts the text; "İptal" rejects it. An
 * event filter on the text box swallows Enter, so the text box accepts no line breaks and the
 * dialog has no default button that Enter could trigger.
 */
#include "messages/ui/frmIstekSikayet.h"

#include "core/Notices.h"
#include "messages/IstekSikayet.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TfrmIstekSikayet::TfrmIstekSikayet(TIstekSikayet& istek, QWidget* parent) : QDialog(parent), m_istek(istek)
{
    setObjectName(QStringLiteral("frmIstekSikayet"));
    setWindowTitle(tr("İstek Öneri Bildirimi"));
    auto* d = new QVBoxLayout(this);
    auto* baslik = new QLabel(tr("İstek ve önerinizi bu ekranla bize ulaştırabilirsiniz..."), this);
    baslik->setObjectName(QStringLiteral("lblBaslik"));
    d->addWidget(baslik);
    m_mesaj = new QPlainTextEdit(this);
    m_mesaj->setObjectName(QStringLiteral("mmMesaj"));
    // Tab moves to the buttons instead of inserting a tab character.
    m_mesaj->setTabChangesFocus(true);
    m_mesaj->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The dialog filters the text box's own key presses; see eventFilter.
    m_mesaj->installEventFilter(this);
    d->addWidget(m_mesaj, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    auto* gonder = new QPushButton(tr("Gönder"), this);
    gonder->setObjectName(QStringLiteral("btnSepeteEkle"));
    // Neither button is autoDefault, so Enter cannot send from the keyboard.
    gonder->setAutoDefault(false);
    auto* iptal = new QPushButton(tr("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    iptal->setAutoDefault(false);
    alt->addWidget(gonder);
    alt->addWidget(iptal);
    d->addLayout(alt);
    connect(gonder, &QPushButton::clicked, this, &TfrmIstekSikayet::btnSepeteEkleClick);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 260);
    m_mesaj->setFocus();
}

void TfrmIstekSikayet::btnSepeteEkleClick()
{
    // A database error reaches the program's handler; the dialog stays open with the text.
    if (!m_istek.gonder(m_mesaj->toPlainText())) {
        // A false return is taken as an empty message; the typed text stays and focus returns to
        // it.
        MesajGoster(tr("Mesaj Boş geçilemez"), 1);
        m_mesaj->setFocus();
        return;
    }
    accept();
}

bool TfrmIstekSikayet::eventFilter(QObject* o, QEvent* e)
{
    // The message stays on one line: Enter neither sends nor breaks the line.
    if (o == m_mesaj && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Returning true consumes the key before the text box sees it.
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            return true;
    }
    // All other events and widgets go through the normal filtering.
    return QDialog::eventFilter(o, e);
}

} // namespace kv
