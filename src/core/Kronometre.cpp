/*
 * Adds up active time over any number of start/stop pairs. durdur adds the running timer's elapsed
 * milliseconds to the total and invalidates the timer, which makes a repeated baslat or durdur a
 * no-op. milisaniye adds the part still running.
 */
#include "core/Kronometre.h"

namespace kv {

void TKronometre::baslat()
{
    if (!m_saat.isValid())
        m_saat.start();
}

void TKronometre::durdur()
{
    if (m_saat.isValid()) {
        m_birikmis += m_saat.elapsed();
        m_saat.invalidate();
    }
}

qint64 TKronometre::milisaniye() const
{
    return m_birikmis + (m_saat.isValid() ? m_saat.elapsed() : 0);
}

QString TKronometre::metin() const
{
    return metin(milisaniye());
}

QString TKronometre::metin(qint64 ms)
{
    // Example: 3723500 ms gives 3723 s, shown as "01:02:03". Hours do not wrap at 24 and widen
    // beyond two digits.
    const qint64 sn = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(sn / 3600, 2, 10, QLatin1Char('0'))
        .arg((sn / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(sn % 60, 2, 10, QLatin1Char('0'));
}

} // namespace kv
