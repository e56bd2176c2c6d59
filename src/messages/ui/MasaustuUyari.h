#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

namespace kv {

// The desktop alert: a small window in the bottom-right corner of the screen that fades in
// (10 x 25 ms), stays 3000 ms, fades out (10 x 50 ms) and deletes itself.
class TMasaustuUyari : public QWidget
{
    Q_OBJECT
public:
    TMasaustuUyari(const QString& metin, int sayi, std::function<void()> tiklaninca, QWidget* parent = nullptr);
    void baslat();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    enum class TEvre { Giris, Bekle, Cikis };
    void adim();
    std::function<void()> m_tiklaninca;
    QTimer m_zaman;
    TEvre m_evre = TEvre::Giris;
    int m_adim = 0;
};

} // namespace kv
