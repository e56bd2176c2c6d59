#pragma once

#include "core/Servisler.h"

#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

namespace kv {

// The small desktop alert in the bottom-right corner: "Uyari (n)" over the message. It fades in
// over 10 steps of 25 ms, stays 3 s, fades out over 10 steps of 50 ms and frees itself; a click
// runs the given action.
class TfrmMasaustuUyari : public QWidget
{
    Q_OBJECT
public:
    TfrmMasaustuUyari(const QString& metin, int sayi, std::function<void()> tiklaninca);
    void baslat();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void adim();

    std::function<void()> m_tiklaninca;
    QTimer* m_zamanlayici;
    int m_adim = 0;
};

// The alert as a service, for a program without its own announcement feature.
class TMasaustuUyariServisi : public IMasaustuUyariServisi
{
public:
    void PopupMessage(const QString& metin, int sayi, std::function<void()> tiklaninca = {}) override;
};

} // namespace kv
