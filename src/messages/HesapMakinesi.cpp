/*
 * Keeps a calculator's state as display text plus an accumulator, the pending operator and two
 * flags. Key methods edit m_ekran, while islem and esittir fold the display into m_birikim through
 * uygula, which parses the text with deger and writes the result back with goster. m_yeniSayi
 * marks that the next digit starts a new number. m_hata blocks operators until a digit, comma or
 * clear resets everything.
 */
#include "messages/HesapMakinesi.h"

#include <cmath>

namespace kv {

// The display is the calculator's own text (digits, one comma, a sign), never user input.
double THesapMakinesi::deger() const { return QString(m_ekran).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

void THesapMakinesi::goster(double v)
{
    // NaN from a division by zero and infinities from overflow both show "Hata".
    if (!std::isfinite(v)) {
        m_ekran = QStringLiteral("Hata");
        m_hata = true;
        return;
    }
    // Up to 12 significant digits, without trailing zeros, comma decimal, no grouping.
    QString s = QString::number(v == 0 ? 0.0 : v, 'g', 12);
    m_ekran = s.replace(QLatin1Char('.'), QLatin1Char(','));
}

void THesapMakinesi::rakam(int r)
{
    if (m_hata)
        temizle();
    // A new number or a lone zero is replaced instead of extended.
    if (m_yeniSayi || m_ekran == QLatin1String("0"))
        m_ekran.clear();
    // Typing stops at 15 characters, counting the sign and comma.
    if (m_ekran.size() < 15)
        m_ekran += QChar(u'0' + r);
    m_yeniSayi = false;
}

void THesapMakinesi::virgul()
{
    if (m_hata)
        temizle();
    if (m_yeniSayi) {
        m_ekran = QStringLiteral("0");
        m_yeniSayi = false;
    }
    if (!m_ekran.contains(QLatin1Char(',')))
        m_ekran += QLatin1Char(',');
}

void THesapMakinesi::uygula()
{
    const double b = deger();
    double s = b;
    // With no pending operator the result is the display itself.
    if (m_islem == QLatin1Char('+'))
        s = m_birikim + b;
    else if (m_islem == QLatin1Char('-'))
        s = m_birikim - b;
    else if (m_islem == QLatin1Char('*'))
        s = m_birikim * b;
    else if (m_islem == QLatin1Char('/'))
        s = b == 0 ? NAN : m_birikim / b;
    goster(s);
    m_birikim = s;
}

void THesapMakinesi::islem(QChar op)
{
    if (m_hata)
        return;
    // Entering 2 + 3 * folds 2+3 into the accumulator before * is stored, which gives
    // left-to-right order. A second operator pressed straight after another takes the else branch
    // and only replaces the pending one.
    if (!m_islem.isNull() && !m_yeniSayi)
        uygula();
    else
        m_birikim = deger();
    m_islem = op;
    m_yeniSayi = true;
}

void THesapMakinesi::esittir()
{
    if (m_hata || m_islem.isNull())
        return;
    uygula();
    // With the operator cleared, pressing equals again does nothing.
    m_islem = QChar();
    m_yeniSayi = true;
}

void THesapMakinesi::temizle()
{
    m_ekran = QStringLiteral("0");
    m_birikim = 0;
    m_islem = QChar();
    m_yeniSayi = true;
    m_hata = false;
}

void THesapMakinesi::geriSil()
{
    // Backspace does nothing on a shown result or on a number not yet started.
    if (m_hata || m_yeniSayi)
        return;
    m_ekran.chop(1);
    // Deleting the digit of "-5" leaves "0", not a bare minus sign.
    if (m_ekran.isEmpty() || m_ekran == QLatin1String("-"))
        m_ekran = QStringLiteral("0");
}

void THesapMakinesi::isaretDegistir()
{
    if (m_hata || m_ekran == QLatin1String("0"))
        return;
    if (m_ekran.startsWith(QLatin1Char('-')))
        m_ekran.remove(0, 1);
    else
        m_ekran.prepend(QLatin1Char('-'));
}

} // namespace kv
