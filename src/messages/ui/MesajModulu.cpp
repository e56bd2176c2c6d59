#include "messages/ui/MesajModulu.h"

#include "core/Oturum.h"
#include "core/Properties.h"

#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <climits>

namespace kv {

void TMesajModulu::kur(IKabuk& kabuk)
{
    TOturum& o = kabuk.oturum();
    QStyle* stil = kabuk.pencere()->style();

    TButonTanimi istek;
    istek.ad = QStringLiteral("btnIstekSikayet");
    istek.yazi = tr("İstek Öneri");
    istek.simge = stil->standardIcon(QStyle::SP_MessageBoxQuestion);
    istek.yer = TButonTanimi::AnaCubuk;
    istek.sira = 70;
    kabuk.butonEkle(istek);

    TButonTanimi tuslar;
    tuslar.ad = QStringLiteral("RzToolButton1");
    tuslar.ipucu = tr("Kısayol Tuşları");
    tuslar.simge = stil->standardIcon(QStyle::SP_TitleBarContextHelpButton);
    tuslar.sira = 10;
    kabuk.butonEkle(tuslar);

    TButonTanimi mesajlar;
    mesajlar.ad = QStringLiteral("btnTumMesajlar");
    mesajlar.ipucu = tr("Tüm Mesajları Göster");
    mesajlar.simge = stil->standardIcon(QStyle::SP_MessageBoxWarning);
    mesajlar.sira = 30;
    kabuk.butonEkle(mesajlar);

    // The scrolling-text strip and the footer under the work area, shown by the server switches.
    auto* ledHaber = new QLabel;
    ledHaber->setObjectName(QStringLiteral("ledHaber"));
    ledHaber->setMinimumHeight(22);
    ledHaber->hide();
    kabuk.altSeritEkle(ledHaber);
    auto* pnlFooter = new QWidget;
    pnlFooter->setObjectName(QStringLiteral("pnlFooter"));
    pnlFooter->setFixedHeight(o.properties().FooterHeight);
    new QVBoxLayout(pnlFooter);
    pnlFooter->hide();
    kabuk.altSeritEkle(pnlFooter);

    const auto zamanlayici = [&kabuk](const char* ad, int aralik, bool acilista = false) {
        TZamanlayiciTanimi t;
        t.ad = QLatin1String(ad);
        t.aralik = aralik;
        t.acilistaBasla = acilista;
        return t;
    };
    kabuk.zamanlayiciEkle(zamanlayici("tmrYuruyenYazi", 30000, true));
    kabuk.zamanlayiciEkle(zamanlayici("tmrReklam", 302000, true));
    TZamanlayiciTanimi reklam2 = zamanlayici("tmrReklam2", 300000, true);
    // Minutes from the server; kept within what a timer can hold.
    reklam2.acilisAraligi = [&o] {
        return int(qBound<qint64>(0, qint64(o.ayar().MessageTime) * 60000 + 30000, qint64(INT_MAX)));
    };
    kabuk.zamanlayiciEkle(reklam2);
    TZamanlayiciTanimi banner = zamanlayici("tmrBanner", 18000);
    banner.tik = [this] { bannerTik(); };
    QTimer* tmrBanner = kabuk.zamanlayiciEkle(banner);
    TZamanlayiciTanimi footer = zamanlayici("tmrFooter", 18000);
    footer.tik = [this] { footerTik(); };
    QTimer* tmrFooter = kabuk.zamanlayiciEkle(footer);

    connect(&o, &TOturum::ayarlarYuklendi, this,
            [this, &o, ledHaber, pnlFooter, tmrBanner, tmrFooter](const TSunucuAyarlari& s) {
                ledHaber->setVisible(s.yuruyenYaziGoster);
                pnlFooter->setVisible(s.footerGoster);
                if (o.kapaniyorMu())
                    return;
                // Both start with a tick of their own, then follow the server's period.
                if (s.footerGoster) {
                    tmrFooter->setInterval(s.bannerAraligi);
                    tmrFooter->start();
                    footerTik();
                }
                if (s.bannerBaslat) {
                    tmrBanner->setInterval(s.bannerAraligi);
                    tmrBanner->start();
                    bannerTik();
                }
            });
}

void TMesajModulu::bannerTik()
{
    ++m_bannerAdimi;
}

void TMesajModulu::footerTik()
{
    ++m_footerAdimi;
}

} // namespace kv
