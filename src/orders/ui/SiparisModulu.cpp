#include "orders/ui/SiparisModulu.h"

#include "core/Oturum.h"
#include "core/ProgramUser.h"

#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace kv {

void TSiparisModulu::kur(IKabuk& kabuk)
{
    TOturum& o = kabuk.oturum();
    QStyle* stil = kabuk.pencere()->style();

    TSayfaTanimi siparis;
    siparis.buton = QStringLiteral("btnSiparis");
    siparis.sayfa = QStringLiteral("tabSiparis");
    siparis.yazi = tr("Sipariş");
    siparis.simge = stil->standardIcon(QStyle::SP_FileDialogDetailedView);
    siparis.sira = 30;
    kabuk.sayfaEkle(siparis);

    const auto satisDestekMi = [](const TProgramUser& u) { return u.KullaniciTipi == 2; };
    TSayfaTanimi destek;
    destek.buton = QStringLiteral("btnSatisDestek");
    destek.sayfa = QStringLiteral("tabSatisDestek");
    destek.yazi = tr("Satış \nDestek");
    destek.simge = stil->standardIcon(QStyle::SP_DialogApplyButton);
    destek.sira = 90;
    destek.gorunur = satisDestekMi;
    kabuk.sayfaEkle(destek);

    TZamanlayiciTanimi onay;
    onay.ad = QStringLiteral("tmrSiparisOnay");
    onay.aralik = 40000;
    QTimer* tmrSiparisOnay = kabuk.zamanlayiciEkle(onay);
    // The pending-order alert runs for the sales-support desk only.
    connect(&o, &TOturum::ayarlarYuklendi, tmrSiparisOnay, [&o, tmrSiparisOnay, satisDestekMi] {
        if (satisDestekMi(o.user()) && !o.kapaniyorMu())
            tmrSiparisOnay->start();
        else
            tmrSiparisOnay->stop();
    });
}

} // namespace kv
