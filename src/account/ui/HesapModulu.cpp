#include "account/ui/HesapModulu.h"

#include "account/ui/CariMarkaSayfasi.h"
#include "account/ui/DestekMarkaSayfasi.h"
#include "account/ui/FinansSayfasi.h"
#include "account/ui/HesapServisi.h"
#include "account/ui/PlasiyerSayfasi.h"
#include "account/ui/SanalPosSayfasi.h"

#include "core/Kurulum.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"

#include <QLayout>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>

namespace kv {

THesapModulu::THesapModulu() = default;
THesapModulu::~THesapModulu() = default;

void THesapModulu::kur(IKabuk& kabuk)
{
    TOturum& o = kabuk.oturum();
    m_servis = std::make_unique<THesapServisi>(kabuk.db(), [&kabuk] { return kabuk.pencere(); });
    o.servisler().hesap = m_servis.get();
    QStyle* stil = kabuk.pencere()->style();

    TSayfaTanimi finans;
    finans.buton = QStringLiteral("btnFinans");
    finans.sayfa = QStringLiteral("tabFinans");
    finans.yazi = tr("Finans");
    finans.simge = stil->standardIcon(QStyle::SP_FileDialogInfoView);
    finans.sira = 50;
    // A dealer confirms the password before the account and the payment tabs are shown.
    auto finansOnayi = [&o] {
        if (o.user().plasiyerMi())
            return true;
        IMusteriServisi* m = o.servisler().musteri;
        return !m || m->finansSifreOnayi();
    };
    finans.acilabilir = finansOnayi;
    QWidget* finansTab = kabuk.sayfaEkle(finans);
    auto* sayfa = new TFinansSayfasi(kabuk.db(), o.user(), *m_servis, finansTab);
    finansTab->layout()->addWidget(sayfa);
    const TKurulum& kurulum = o.kurulum();
    // The distributor's lines on the receipt: the installation's title and telephone, and its address.
    sayfa->setFirmaBilgisi({kurulum.deger(QStringLiteral("FirmaUnvani"), QStringLiteral("Divozodo Ziviravo - B2B")),
                            kurulum.deger(QStringLiteral("FirmaAdresi")), o.properties().CompanyPhone()});
    // No figure of the previous customer stays under the new name.
    connect(&o, &TOturum::musteriDegisti, sayfa, &TFinansSayfasi::temizle);

    TSayfaTanimi plasiyer;
    plasiyer.buton = QStringLiteral("btnPlasiyer");
    plasiyer.sayfa = QStringLiteral("tabPlasiyer");
    plasiyer.yazi = tr("Plasiyer");
    plasiyer.simge = stil->standardIcon(QStyle::SP_DirHomeIcon);
    plasiyer.sira = 80;
    plasiyer.gorunur = [](const TProgramUser& u) { return u.plasiyerMi(); };
    QWidget* plsTab = kabuk.sayfaEkle(plasiyer);
    auto* plsSayfa = new TPlasiyerSayfasi(kabuk.db(), o.user(), plsTab);
    plsSayfa->girisYapildi = [&o] { return o.girisYapildi(); };
    // The order module may register after this one; its service is looked up on use.
    plsSayfa->siparisServisi = [&o] { return o.servisler().siparis; };
    plsSayfa->sirket = [&o] { return o.properties().CompanyBr(); };
    plsTab->layout()->addWidget(plsSayfa);

    // The sales-support page belongs to the order module; its brand analysis is ours.
    if (QWidget* destekTab = kabuk.sayfa(QStringLiteral("tabSatisDestek")))
        if (auto* pc = destekTab->findChild<QTabWidget*>(QStringLiteral("pcSatisDestek"))) {
            auto* destekMarka = new TDestekMarkaSayfasi(kabuk.db(), pc);
            destekMarka->setObjectName(QStringLiteral("tsDestekMarkaAnaliz"));
            pc->addTab(destekMarka, tr("Marka Satiş Analizi"));
        }

    // The product-lists page has no tabs of its own yet: the first module to add one makes them.
    if (QWidget* katalogTab = kabuk.sayfa(QStringLiteral("tabKatalog"))) {
        auto* pc = katalogTab->findChild<QTabWidget*>(QStringLiteral("pcKatalog"));
        if (!pc && katalogTab->layout()) {
            pc = new QTabWidget(katalogTab);
            pc->setObjectName(QStringLiteral("pcKatalog"));
            katalogTab->layout()->addWidget(pc);
        }
        if (pc) {
            auto* cariMarka = new TCariMarkaSayfasi(kabuk.db(), o.user(), pc);
            cariMarka->setObjectName(QStringLiteral("tsCariMarkaAnaliz"));
            pc->addTab(cariMarka, tr("Marka Satış Analizi"));
            connect(&o, &TOturum::musteriDegisti, cariMarka, &TCariMarkaSayfasi::temizle);
        }
    }

    TSayfaTanimi pos;
    pos.buton = QStringLiteral("btnSanalPos");
    pos.sayfa = QStringLiteral("tabSanalPos");
    pos.yazi = tr("Sanal Pos");
    pos.simge = stil->standardIcon(QStyle::SP_DriveNetIcon);
    pos.sira = 100;
    pos.gorunur = [&o](const TProgramUser&) { return o.properties().SanalPos; };
    pos.acilabilir = finansOnayi;
    QWidget* posTab = kabuk.sayfaEkle(pos);
    m_pos = new TSanalPosSayfasi(kabuk.db(), o, posTab);
    posTab->layout()->addWidget(m_pos);
    m_kabuk = &kabuk;
    o.servisler().odeme = this;
}

void THesapModulu::siparisOdemesiAc(const QUrl& adres, int)
{
    if (!m_pos || !m_kabuk)
        return;
    // The mark first: showing the page must not make a request of its own.
    if (m_pos->siparisOdemesi(adres))
        m_kabuk->sayfaGoster(QStringLiteral("tabSanalPos"));
}

} // namespace kv
