#pragma once

#include "widgets/Kabuk.h"

#include <QObject>

namespace kv {

// Announcements and requests as a feature of the shell: the request and message buttons, the
// shortcut list, the scrolling-text strip and the footer under the work area, and the timers
// of the announcements, banners, footer and scrolling text.
class TMesajModulu : public QObject, public IModul
{
    Q_OBJECT
public:
    void kur(IKabuk& kabuk) override;

    // Steps of the banner and footer rotation so far.
    int bannerAdimi() const { return m_bannerAdimi; }
    int footerAdimi() const { return m_footerAdimi; }

private:
    void bannerTik();
    void footerTik();

    int m_bannerAdimi = 0;
    int m_footerAdimi = 0;
};

} // namespace kv
