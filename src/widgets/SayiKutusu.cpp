/*
 * A line edit for Turkish-formatted numbers that checks on demand. deger() tests the text
 * silently, and oku() repeats the tests to pick the message it shows. Up and Down step a valid
 * value within the range.
 */
#include "widgets/SayiKutusu.h"

#include "core/Notices.h"
#include "core/TurkceSayi.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace kv {

TSayiKutusu::TSayiKutusu(int ondalik, double enAz, double enCok, QWidget* parent)
    : QLineEdit(parent), m_ondalik(ondalik), m_enAz(enAz), m_enCok(enCok)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDeger(0);
}

void TSayiKutusu::setDeger(double deger)
{
    setText(sayiMetni(deger, m_ondalik));
}

std::optional<double> TSayiKutusu::deger() const
{
    const std::optional<double> d = sayiOku(text());
    // Bounds are inclusive; with no decimals a fraction such as "2,5" (2.5 ≠ floor 2) is refused.
    if (!d || !std::isfinite(*d) || *d < m_enAz || *d > m_enCok || (m_ondalik == 0 && *d != std::floor(*d)))
        return std::nullopt;
    return d;
}

std::optional<double> TSayiKutusu::oku()
{
    if (const std::optional<double> d = deger())
        return d;
    // Parsed again to tell which test failed, in the same order deger() applies them.
    const std::optional<double> d = sayiOku(text());
    if (!d || !std::isfinite(*d))
        MesajGoster(tr("\"%1\" sayı olarak okunamadı. Örnek: 1.250,75").arg(text().trimmed()), mtDikkat);
    else if (m_ondalik == 0 && *d != std::floor(*d))
        MesajGoster(tr("\"%1\" tam sayı olmalı.").arg(text().trimmed()), mtDikkat);
    else
        MesajGoster(tr("Değer %1 ile %2 arasında olmalı.")
                        .arg(sayiMetni(m_enAz, m_ondalik), sayiMetni(m_enCok, m_ondalik)),
                    mtDikkat);
    // Focus and selection return so the user can retype at once.
    setFocus();
    selectAll();
    return std::nullopt;
}

void TSayiKutusu::keyPressEvent(QKeyEvent* e)
{
    const bool yukari = e->key() == Qt::Key_Up, asagi = e->key() == Qt::Key_Down;
    if (m_adim > 0 && (yukari || asagi) && e->modifiers() == Qt::NoModifier) {
        if (const std::optional<double> d = deger()) {
            // Clamped: at 9,5 with step 1 and an upper bound of 10, Up gives 10.
            setDeger(std::clamp(*d + (yukari ? m_adim : -m_adim), m_enAz, m_enCok));
            selectAll();
        }
        // Arrows are consumed even when the text is unreadable, leaving it unchanged.
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

} // namespace kv
