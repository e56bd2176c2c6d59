#pragma once

#include <QString>

namespace kv {

// A desktop calculator: digits with a comma decimal, the four operations applied left to
// right, equals, clear. Division by zero shows an error until cleared.
class THesapMakinesi
{
public:
    QString ekran() const { return m_ekran; }
    void rakam(int r);
    void virgul();
    void islem(QChar op); // '+', '-', '*', '/'
    void esittir();
    void temizle();
    void geriSil();
    void isaretDegistir();

private:
    double deger() const;
    void goster(double v);
    void uygula();

    QString m_ekran = QStringLiteral("0");
    double m_birikim = 0;
    QChar m_islem;
    bool m_yeniSayi = true;
    bool m_hata = false;
};

} // namespace kv
