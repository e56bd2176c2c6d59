#pragma once

#include "core/Servisler.h"
#include "messages/BannerDongusu.h"
#include "messages/YuruyenYazi.h"
#include "widgets/Kabuk.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QTimer;
class QToolButton;
class QWidget;

namespace kv {

class TBannerResmi;
class TDuyuruKaynagi;
class TKayanYazi;
struct TDuyuru;
enum class TDuyuruModu;

// Announcements and requests as a feature of the shell: the login announcement and the
// periodic popups, the banners of the search page and the footer, the scrolling-text strip,
// "Tüm Mesajlar", the request dialog, the shortcut list, the calculator, and the desktop
// alert that other features call.
class TMesajModulu : public QObject, public IModul, public IMasaustuUyariServisi
{
    Q_OBJECT
public:
    TMesajModulu();
    ~TMesajModulu() override;
    void kur(IKabuk& kabuk) override;

    void PopupMessage(const QString& metin, int sayi, std::function<void()> tiklaninca = {}) override;

    // Opens an address from a banner or the footer; the system's browser by default.
    std::function<void(const QUrl&)> adresAc;

    // The timer ticks and the banner buttons, also for the tests.
    void girisDuyurusuGoster();
    void tmrReklamTimer();
    void tmrReklam2Timer();
    void tmrYuruyenYaziTimer();
    void bannerTik();
    void footerTik();
    void btnNextClick();
    void btnPriorClick();
    void btnFooterNextClick();
    void btnFooterPriorClick();
    void bannerCiftTik(const TBannerDongusu& d, bool footer);
    const TBannerDongusu& solBanner() const { return m_sol; }
    const TBannerDongusu& sagBanner() const { return m_sag; }
    const TBannerDongusu& footerDongusu() const { return m_footer; }
    // Steps of the banner and footer rotation so far.
    int bannerAdimi() const { return m_bannerAdimi; }
    int footerAdimi() const { return m_footerAdimi; }

private:
    void duyuruGoster(const TDuyuru& d, TDuyuruModu mod);
    // Shows the first decodable announcement next() gives; an undecodable picture is recorded
    // as seen (so it leaves the queue) and the next one is tried.
    void siradakiniGoster(const std::function<std::optional<TDuyuru>()>& sonraki, TDuyuruModu mod);
    void bannerleriGoster();
    void footerGoster();
    void okTuslariniYerlestir();
    void tusBilgisi();
    void hesapMakinesi();
    void tumMesajlar();
    void istekSikayet();

    IKabuk* m_kabuk = nullptr;
    std::unique_ptr<TDuyuruKaynagi> m_duyurular;
    TBannerDongusu m_sol, m_sag, m_footer;
    TYuruyenYaziDongusu m_yazilar;
    QTimer* m_tmrReklam = nullptr;
    QTimer* m_tmrReklam2 = nullptr;
    QTimer* m_tmrYuruyenYazi = nullptr;
    QTimer* m_tmrBanner = nullptr;
    QTimer* m_tmrFooter = nullptr;
    QWidget* m_pnlBanner = nullptr;
    TBannerResmi* m_imgLeft = nullptr;
    TBannerResmi* m_imgRight = nullptr;
    TBannerResmi* m_imgFooter = nullptr;
    QToolButton* m_btnNext = nullptr;
    QToolButton* m_btnPrior = nullptr;
    QToolButton* m_btnFooterNext = nullptr;
    QToolButton* m_btnFooterPrior = nullptr;
    TKayanYazi* m_ledHaber = nullptr;
    int m_bannerAdimi = 0;
    int m_footerAdimi = 0;
};

} // namespace kv
