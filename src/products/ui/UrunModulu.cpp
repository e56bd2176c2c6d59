/*
 * Installs the products module into the shell. kur stores the shell and session and registers the
 * module as the watch-list service. It then adds the Stok and Kataloglar pages, the watch-list
 * tabs in the orders and sales-support pages, a toolbar button and a repeating timer, and finally
 * creates the relation service. Watch-list rows come from m_takip and are loaded on tab show, on
 * customer change and after checks or edits. takipDenetle guards itself against re-entry and
 * restarts the timer itself. m_kabuk and m_oturum are set only by kur, which must run before the
 * other methods.
 */
#include "products/ui/UrunModulu.h"

#include "products/ui/UrunIliskiServisi.h"

#include "core/Kurulum.h"
#include "core/Notices.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "products/TakipListesi.h"
#include "products/ui/KatalogSayfasi.h"
#include "products/ui/StokSayfasi.h"
#include "products/ui/frmRobot.h"
#include "products/ui/frmTakipListesi.h"
#include "products/ui/frmTakipListesiEkle.h"
#include "widgets/ListeSayfasi.h"
#include "widgets/OlayIzleyici.h"
#include "catalog/StokIsaretleri.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace kv {

TUrunModulu::TUrunModulu() = default;
// The services this module offered are withdrawn with it.
TUrunModulu::~TUrunModulu()
{
    // The slot is cleared only while it still points to this module, so a service registered later
    // is left alone.
    if (m_oturum && m_oturum->servisler().takip == this)
        m_oturum->servisler().takip = nullptr;
}

// Before kur, m_oturum is null and this counts as not logged in.
bool TUrunModulu::girisYapildi() const { return m_oturum && m_oturum->girisYapildi(); }

void TUrunModulu::kur(IKabuk& kabuk)
{
    m_kabuk = &kabuk;
    TOturum& o = kabuk.oturum();
    m_oturum = &o;
    // Registered before any page is built, so the slot is already filled while the rest of kur
    // runs.
    o.servisler().takip = this;
    m_takip = std::make_unique<TTakipListesi>(kabuk.db());
    QStyle* stil = kabuk.pencere()->style();

    TSayfaTanimi stok;
    stok.buton = QStringLiteral("btnStok");
    stok.sayfa = QStringLiteral("tabStok");
    stok.yazi = tr("Stok");
    stok.simge = stil->standardIcon(QStyle::SP_DirIcon);
    // The sira values 40 and 60 set where the two pages fall among the shell's pages.
    stok.sira = 40;
    QWidget* stokTab = kabuk.sayfaEkle(stok);
    m_stok = new TStokSayfasi(kabuk.db(), o, kabuk.yerlesim(), stokTab);
    stokTab->layout()->addWidget(m_stok);
    // The basket is looked up at call time, so a basket registered after kur is still used;
    // without one, the request is dropped.
    m_stok->sepeteEkle = [&o](const QString& kod) {
        if (ISepetServisi* s = o.servisler().sepet)
            s->SepeteUrunEkle(kod, QStringLiteral("liste"));
    };
    // The picture window belongs to another part of the module; until it is offered, nothing opens.
    m_stok->resimGoster = [&o](const QList<QPair<QString, QString>>& liste, int satir) {
        IResimServisi* r = o.servisler().resim;
        // Without a picture service the row comes back unchanged, so urunSatiri keeps the same row
        // current.
        return r ? r->resimleriGoster(liste, satir) : satir;
    };
    // tabStokShow: every showing of the area loads today's arrivals with the current day count.
    new TOlayIzleyici(stokTab, {QEvent::Show}, [this] {
        if (girisYapildi())
            m_stok->bugunGirenYukle();
    });
    // Each load of the session's settings re-runs the tab visibility rules for the current user.
    connect(&o, &TOturum::ayarlarYuklendi, m_stok, &TStokSayfasi::kullaniciyaGore);

    TSayfaTanimi katalog;
    katalog.buton = QStringLiteral("btnKatalog");
    katalog.sayfa = QStringLiteral("tabKatalog");
    katalog.yazi = tr("Kataloglar");
    katalog.simge = stil->standardIcon(QStyle::SP_FileDialogListView);
    katalog.sira = 60;
    QWidget* katalogTab = kabuk.sayfaEkle(katalog);
    // The page's tabs are shared: whichever module comes first makes them.
    auto* pcKatalog = katalogTab->findChild<QTabWidget*>(QStringLiteral("pcKatalog"));
    if (!pcKatalog) {
        pcKatalog = new QTabWidget(katalogTab);
        pcKatalog->setObjectName(QStringLiteral("pcKatalog"));
        katalogTab->layout()->addWidget(pcKatalog);
    }
    // The KatalogTarayicida setting chooses the system browser; it defaults to false, the
    // in-program view.
    m_katalog = new TKatalogSayfasi(kabuk.db(), o.kurulum().evetHayir(QStringLiteral("KatalogTarayicida"), false), pcKatalog);
    m_katalog->setObjectName(QStringLiteral("tsKataloglar"));
    // Inserted at index 0 and made current, so the catalogues come first whichever module created
    // the tab widget.
    pcKatalog->insertTab(0, m_katalog, tr("Kataloglar"));
    pcKatalog->setCurrentIndex(0);
    new TOlayIzleyici(m_katalog, {QEvent::Show}, [this] {
        if (girisYapildi())
            m_katalog->yukle();
    });

    // Both look up pages made by other modules and return silently when those pages are missing.
    takipSayfasiKur();
    destekSayfasiKur();

    TButonTanimi denetle;
    denetle.ad = QStringLiteral("btnTakipDenetle");
    denetle.ipucu = tr("Takip Listesi Denetle");
    denetle.simge = stil->standardIcon(QStyle::SP_BrowserReload);
    denetle.yer = TButonTanimi::YardimCubugu;
    denetle.sira = 40;
    denetle.is = [this] {
        if (girisYapildi())
            takipDenetle();
    };
    kabuk.butonEkle(denetle);

    TZamanlayiciTanimi takip;
    takip.ad = QStringLiteral("tmrTakipListesi");
    takip.aralik = 3600000;
    // acilistaBasla asks for the timer to start at once rather than waiting for a later start.
    takip.acilistaBasla = true;
    takip.tik = [this] { takipDenetle(); };
    m_tmrTakipListesi = kabuk.zamanlayiciEkle(takip);

    // Equivalents, complements, pictures and stock movements.
    (new TUrunIliskiServisi(kabuk, this))->kur();

    // Another customer: the watch list in front shows that customer's rows.
    connect(&o, &TOturum::musteriDegisti, this, [this] {
        // Only a visible list reloads; a hidden one is reloaded by its show handler when next
        // opened.
        if (m_takipListesi && m_takipListesi->isVisible())
            takipListesiniYukle();
    });
}

void TUrunModulu::takipSayfasiKur()
{
    QWidget* siparisTab = m_kabuk->sayfa(QStringLiteral("tabSiparis"));
    auto* pc = siparisTab ? siparisTab->findChild<QTabWidget*>(QStringLiteral("pcSiparis")) : nullptr;
    // Without the orders page the watch-list tab is not built.
    if (!pc)
        return;
    auto* tab = new QWidget(pc);
    tab->setObjectName(QStringLiteral("tsTakipListesi"));
    auto* d = new QVBoxLayout(tab);
    m_takipListesi = new TListeSayfasi(QStringLiteral("grdTakipListesi"),
                                       {{QStringLiteral("stok_kodu"), tr("Stok Kodu"), TBicim::Metin, 0, 120, true},
                                        {QStringLiteral("stok_Adi"), tr("Stok Adı"), TBicim::Metin, 0, 300, true},
                                        {QStringLiteral("miktar"), tr("Miktar"), TBicim::Ondalik, 2, 80, true},
                                        {QStringLiteral("stok_durum"), tr("Stok Durumu"), TBicim::Metin, 0, 80, true}},
                                       tab);
    m_takipListesi->setYerlesim(&m_kabuk->yerlesim());
    // Column 3 is stok_durum, which shows its stock-state mark instead of text.
    m_takipListesi->model()->setIsaret(3, [](const QVariant& v) {
        const QImage& i = stokDurumIsareti(v.toString());
        return i.isNull() ? QVariant() : QVariant(i);
    });
    QAction* sil = m_takipListesi->menu()->addAction(tr("Satır Sil"));
    sil->setObjectName(QStringLiteral("mnTakipSatirSil"));
    // Delete on the list does the same, so the row can go without the mouse.
    sil->setShortcut(QKeySequence::Delete);
    // WidgetShortcut makes Delete act only while the grid itself has focus, so Delete in other
    // widgets is unaffected.
    sil->setShortcutContext(Qt::WidgetShortcut);
    m_takipListesi->grid()->addAction(sil);
    connect(sil, &QAction::triggered, this, &TUrunModulu::takipSatirSil);
    d->addWidget(m_takipListesi);
    pc->addTab(tab, tr("Takip Edilecek Stok Listesi"));
    // Each showing reloads the current customer's rows.
    new TOlayIzleyici(tab, {QEvent::Show}, [this] { takipListesiniYukle(); });
}

void TUrunModulu::destekSayfasiKur()
{
    QWidget* destekTab = m_kabuk->sayfa(QStringLiteral("tabSatisDestek"));
    auto* pc = destekTab ? destekTab->findChild<QTabWidget*>(QStringLiteral("pcSatisDestek")) : nullptr;
    if (!pc)
        return;
    auto* tab = new QWidget(pc);
    tab->setObjectName(QStringLiteral("tsTakipListesiKontrol"));
    auto* d = new QVBoxLayout(tab);
    auto* ust = new QHBoxLayout;
    auto* yenile = new QPushButton(tr("Yenile"), tab);
    yenile->setObjectName(QStringLiteral("btnTakipListesiKontrol"));
    ust->addWidget(yenile);
    ust->addStretch();
    d->addLayout(ust);
    using B = TBicim;
    m_takipListesiTum = new TListeSayfasi(QStringLiteral("grdTakipListesiTum"),
                                          {{QStringLiteral("cari_kod"), tr("Cari Kod"), B::Metin, 0, 85, true},
                                           {QStringLiteral("cari_isim"), tr("Cari İsim"), B::Metin, 0, 200, true},
                                           {QStringLiteral("stok_kodu"), tr("Stok Kodu"), B::Metin, 0, 110, true},
                                           {QStringLiteral("stok_adi"), tr("Stok Adı"), B::Metin, 0, 220, true},
                                           {QStringLiteral("KAYIT_ZAMANI"), tr("Kayıt Zamanı"), B::TarihSaat, 0, 110, true},
                                           {QStringLiteral("marka"), tr("Marka"), B::Metin, 0, 90, true},
                                           {QStringLiteral("STOK_BAKIYE"), tr("Stok Bakiye"), B::Tamsayi, 0, 70, true},
                                           {QStringLiteral("LISTE_FIAT"), tr("Liste Fiyatı"), B::Ondalik, 2, 80, true},
                                           {QStringLiteral("miktar"), tr("Miktar"), B::Tamsayi, 0, 60, true}},
                                          tab);
    m_takipListesiTum->setYerlesim(&m_kabuk->yerlesim());
    m_takipListesiTum->setExcelAktarim(QStringLiteral("TakipListesi"));
    d->addWidget(m_takipListesiTum);
    connect(yenile, &QPushButton::clicked, this, &TUrunModulu::takipListesiTumYukle);
    pc->addTab(tab, tr("Takip Listesi Kontrol"));

    // "Robot Kelime Kayıtları" among the desk's operations.
    if (QWidget* islemler = pc->findChild<QWidget*>(QStringLiteral("tsIslemler"))) {
        // The first horizontal child layout serves as the button row when the page has one.
        QHBoxLayout* satir = islemler->layout() ? islemler->layout()->findChild<QHBoxLayout*>() : nullptr;
        auto* robot = new QPushButton(tr("Robot Kelime Kayıtları"), islemler);
        robot->setObjectName(QStringLiteral("btnRobot"));
        if (satir)
            satir->insertWidget(qMax(0, satir->count() - 1), robot);
        else
            islemler->layout()->addWidget(robot);
        connect(robot, &QPushButton::clicked, this, [this] {
            TfrmRobot f(m_kabuk->db(), m_kabuk->pencere());
            // Maximized is added to the current window state rather than replacing it.
            f.setWindowState(f.windowState() | Qt::WindowMaximized);
            f.exec();
        });
    }
}

void TUrunModulu::takipListesiniYukle()
{
    if (!girisYapildi())
        return;
    // Rows are those of the session user's account code.
    m_takipListesi->yukle(m_takip->liste(m_oturum->user().CariKodu));
}

void TUrunModulu::takipSatirSil()
{
    const int r = m_takipListesi->cariSatir();
    // Nothing happens without a current row or with an empty list.
    if (r < 0 || m_takipListesi->model()->rowCount() == 0)
        return;
    if (!OnayAl(tr("Satır silinecek eminmisiniz...")))
        return;
    // The row's INCKEYNO identifies the record to delete; the list is then reloaded to show the
    // result.
    m_takip->sil(m_takipListesi->model()->deger(r, QStringLiteral("INCKEYNO")).toInt());
    takipListesiniYukle();
}

void TUrunModulu::takipListesiTumYukle()
{
    if (!girisYapildi())
        return;
    const TProgramUser& u = m_oturum->user();
    // The desk view is filtered by the user's KosulKodu and KosulRaporKodu.
    m_takipListesiTum->yukle(m_takip->tumu(u.KosulKodu, u.KosulRaporKodu));
}

void TUrunModulu::takipListesineEkle(const QString& stokKodu, const QString& stokAdi)
{
    TfrmTakipListesiEkle d(stokKodu, stokAdi, m_kabuk->pencere());
    if (d.exec() != QDialog::Accepted)
        return;
    // The visible list reloads only when ekle reports success.
    if (m_takip->ekle(m_oturum->user().CariKodu, stokKodu, d.miktar()) && m_takipListesi && m_takipListesi->isVisible())
        takipListesiniYukle();
}

void TUrunModulu::takipDenetle()
{
    // The dialog's exec runs an event loop in which the toolbar button could call this again; the
    // flag turns such a call away.
    if (m_denetleniyor)
        return;
    m_denetleniyor = true;
    // Stopped so that no tick arrives while the check or its dialog is still open.
    m_tmrTakipListesi->stop();
    // The next check follows one full interval after this one, also after a failed one.
    const auto yeniden = qScopeGuard([this] {
        m_denetleniyor = false;
        // The timer restarts only if the user is still logged in and the session is not closing;
        // otherwise it stays stopped.
        if (girisYapildi() && !m_oturum->kapaniyorMu())
            m_tmrTakipListesi->start();
    });
    QList<TTakipGelen> gelenler;
    try {
        gelenler = m_takip->gelenler(m_oturum->user().CariKodu);
    } catch (const TKervanHata&) {
        return; // a background check never interrupts the user
    }
    // With nothing new for the customer, no dialog appears.
    if (gelenler.isEmpty())
        return;
    TOturum& o = *m_oturum;
    TfrmTakipListesi d(*m_takip, gelenler,
                       [&o](const QString& kod, double miktar) {
                           ISepetServisi* s = o.servisler().sepet;
                           // With no basket service, the dialog gets this message instead of the
                           // basket's answer.
                           return s ? s->sepeteSatirEkle(kod, miktar) : tr("Sepet kullanılamıyor.");
                       },
                       m_kabuk->pencere());
    // Lets the basket refresh its view after the dialog has changed it.
    d.sepetDegisti = [&o] {
        if (ISepetServisi* s = o.servisler().sepet)
            s->sepetiYenile();
    };
    d.exec();
    // The watch list may have changed through the dialog, so a visible list is reloaded.
    if (m_takipListesi && m_takipListesi->isVisible())
        takipListesiniYukle();
}

} // namespace kv
