/*
 * A keyboard-and-button front end for a THesapMakinesi: every key press and button click is turned
 * into one key string and passed to bas, which routes it to the matching calculator operation and
 * then copies the calculator's display text into the read-only line edit. The button grid and the
 * keyboard mapping both feed that same path, so the two input styles always agree.
 */
#include "messages/ui/frmCalculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kv {

TfrmCalculator::TfrmCalculator(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalculator"));
    setWindowTitle(tr("Hesap Makinası"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* g = new QGridLayout(this);
    // Starts from the calculator's own display, so the window opens showing its initial state.
    m_ekran = new QLineEdit(m_hesap.ekran(), this);
    m_ekran->setObjectName(QStringLiteral("edtEkran"));
    m_ekran->setReadOnly(true);
    m_ekran->setAlignment(Qt::AlignRight);
    // Buttons and display never take focus, so every key press reaches keyPressEvent and Enter
    // cannot click a focused button.
    m_ekran->setFocusPolicy(Qt::NoFocus);
    QFont f = m_ekran->font();
    f.setPointSize(f.pointSize() + 4);
    m_ekran->setFont(f);
    g->addWidget(m_ekran, 0, 0, 1, 4);
    static const char* const tuslar[5][4] = {
        {"C", "←", "±", "/"}, {"7", "8", "9", "*"}, {"4", "5", "6", "-"}, {"1", "2", "3", "+"}, {"0", ",", "=", ""}};
    static const char* const adlar[5][4] = {
        {"btnC", "btnGeri", "btnIsaret", "btnBol"}, {"btn7", "btn8", "btn9", "btnCarp"},
        {"btn4", "btn5", "btn6", "btnEksi"},        {"btn1", "btn2", "btn3", "btnArti"},
        {"btn0", "btnVirgul", "btnEsit", ""}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            const QString t = QString::fromUtf8(tuslar[r][c]);
            // The empty cell at the end of the last row leaves that grid slot without a button.
            if (t.isEmpty())
                continue;
            auto* b = new QPushButton(t, this);
            b->setObjectName(QLatin1String(adlar[r][c]));
            b->setAutoDefault(false);
            b->setFocusPolicy(Qt::NoFocus);
            b->setMinimumSize(44, 36);
            // The key text is captured by value, so each button passes its own label to bas.
            connect(b, &QPushButton::clicked, this, [this, t] { bas(t); });
            g->addWidget(b, r + 1, c, 1, t == QLatin1String("0") ? 1 : 1);
        }
}

void TfrmCalculator::bas(const QString& t)
{
    // Every caller passes a non-empty string, so at(0) is valid; only the first character decides
    // digits and operators.
    const QChar c = t.at(0);
    if (c.isDigit())
        m_hesap.rakam(c.digitValue());
    else if (t == QLatin1String(","))
        m_hesap.virgul();
    else if (t == QLatin1String("="))
        m_hesap.esittir();
    else if (t == QLatin1String("C"))
        m_hesap.temizle();
    else if (t == QStringLiteral("←"))
        m_hesap.geriSil();
    else if (t == QStringLiteral("±"))
        m_hesap.isaretDegistir();
    else
        m_hesap.islem(c);
    m_ekran->setText(m_hesap.ekran());
}

void TfrmCalculator::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    // Enter and Return evaluate, Backspace deletes one character and Delete clears, matching the
    // "=", "←" and "C" buttons.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        bas(QStringLiteral("="));
        return;
    case Qt::Key_Backspace:
        bas(QStringLiteral("←"));
        return;
    case Qt::Key_Delete:
        bas(QStringLiteral("C"));
        return;
    default:
        break;
    }
    // Typed digits, the four operators, "=" and "," go through unchanged; other text falls to the
    // dialog.
    if (t.size() == 1 && (t.at(0).isDigit() || QStringLiteral("+-*/=,").contains(t.at(0)))) {
        bas(t);
        return;
    }
    // A typed dot is taken as the decimal comma, so both decimal keys work.
    if (t == QLatin1String(".")) {
        bas(QStringLiteral(","));
        return;
    }
    QDialog::keyPressEvent(e); // Esc closes
}

} // namespace kv
