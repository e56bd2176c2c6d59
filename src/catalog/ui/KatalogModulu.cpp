/*
 * Wires the catalog search into the application shell and publishes this module as the session's
 * product service. kur registers the search page with its Ctrl+F shortcut, three always-hidden
 * toolbar buttons and a customer-name bar, then builds a TAramaSayfasi and fills its hooks with
 * lambdas that look up session services each time they run. It also adds opening steps, a
 * reconnect step, popup-menu and shortcut actions, and column-width persistence. urunGoster,
 * muadilAra and tamamlayiciAra drive the page through its named child edits, so they need kur to
 * have run first, since they use m_kabuk and m_sayfa.
 */
#include "catalog/ui/KatalogModulu.h"

#include "catalog/AramaKolonlari.h"
#include "catalog/ui/AramaUrunListesi.h"
#include "catalog/AramaModel.h"
#include "catalog/ui/AramaSayfasi.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/YerlesimDeposu.h"
#include "widgets/OlayIzleyici.h"
#include "widgets/ExcelAktarim.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace kv {

namespace {

// Layout-store key for the search grid's column widths; read once in kur and written when the
// session closes.
const QString genislikAnahtari = QStringLiteral("grdArama/genislikler");

} // namespace

void TKatalogModulu::kur(IKabuk& kabuk)
{
    m_kabuk = &kabuk;
    TOturum& o = kabuk.oturum();
    // From here other modules reach urunGoster, muadilAra and tamamlayiciAra through the session's
    // service table.
    o.servisler().urun = this;
    QStyle* stil = kabuk.pencere()->style();

    TSayfaTanimi tanim;
    tanim.buton = QStringLiteral("btnArama");
    tanim.sayfa = QStringLiteral("tabArama");
    tanim.yazi = tr("Arama");
    tanim.simge = stil->standardIcon(QStyle::SP_FileDialogContentsView);
    tanim.sira = 10;
    // Ctrl+F (ackHizliArama): the page, its button pressed, the quick-search box selected.
    tanim.kisayol = QKeySequence(Qt::CTRL | Qt::Key_F);
    tanim.kisayolAdi = QStringLiteral("ackHizliArama");
    // m_sayfa is read when the shortcut fires, not now, so it may still be unset at this point; it
    // is assigned further down.
    tanim.kisayolIsi = [this] { m_sayfa->hizliAramayaOdaklan(); };
    QWidget* tab = kabuk.sayfaEkle(tanim);

    // Buttons of the toolbar that this installation never shows.
    const struct
    {
        const char* ad;
        const char* yazi;
        int sira;
    } gizliler[] = {{"btnKampanya", QT_TR_NOOP("Kampanya"), 110},
                    {"btnRepxpert", QT_TR_NOOP("Repxpert"), 120},
                    {"btnOemFiyatlar", QT_TR_NOOP("Oem Fiyatlar"), 130}};
    // Each entry gets a visibility predicate that is false for every user, so the buttons exist
    // under their names at positions 110, 120 and 130 but never show.
    for (const auto& g : gizliler) {
        TButonTanimi b;
        b.ad = QLatin1String(g.ad);
        b.yazi = tr(g.yazi);
        b.simge = stil->standardIcon(QStyle::SP_FileIcon);
        b.yer = TButonTanimi::AnaCubuk;
        b.sira = g.sira;
        b.gorunur = [](const TProgramUser&) { return false; };
        kabuk.butonEkle(b);
    }

    // The customer-name bar heads the search page.
    auto* pnlMusteriAdi = new QWidget(tab);
    pnlMusteriAdi->setObjectName(QStringLiteral("pnlMusteriAdi"));
    // Without this attribute a plain QWidget does not paint a stylesheet background.
    pnlMusteriAdi->setAttribute(Qt::WA_StyledBackground);
    auto* d = new QHBoxLayout(pnlMusteriAdi);
    d->setContentsMargins(8, 3, 8, 3);
    auto* lblMusteriAdi = new QLabel(pnlMusteriAdi);
    lblMusteriAdi->setObjectName(QStringLiteral("lblMusteriAdi"));
    // Plain text, so markup characters in a customer name are shown literally.
    lblMusteriAdi->setTextFormat(Qt::PlainText);
    d->addWidget(lblMusteriAdi);
    // Stays hidden until the server settings arrive with musteriAdiGoster set.
    pnlMusteriAdi->hide();
    tab->layout()->addWidget(pnlMusteriAdi);

    // Created without a parent; adding it to the tab's layout reparents it into the tab.
    m_sayfa = new TAramaSayfasi(kabuk.db(), o.user(), o.properties());
    tab->layout()->addWidget(m_sayfa);
    m_sayfa->SayfayiEtkinlestir = [this] { m_kabuk->sayfaGoster(QStringLiteral("tabArama")); };
    m_sayfa->SayfaEtkinMi = [this] { return m_kabuk->aktifSayfa() == QLatin1String("tabArama"); };
    m_sayfa->setAktifSaniye([this] { return m_kabuk->aktifSaniye(); });
    // The service is looked up on every call, so a basket service registered after kur is still
    // found; when none exists, the call does nothing.
    m_sayfa->SepeteUrunEkle = [&o](const QString& kod, const QString& yer) {
        if (ISepetServisi* sepet = o.servisler().sepet)
            sepet->SepeteUrunEkle(kod, yer);
    };
    m_sayfa->ExceleAktar = [&o](QTableView* grid) {
        if (IGridAktarimServisi* a = o.servisler().aktarim)
            a->excelAktar(*grid->model(), QStringLiteral("Arama"), gorunurKolonlar(grid));
    };
    // Must run after m_sayfa exists, because iliskiKomutlari captures that pointer.
    iliskiKomutlari();
    // "Takip Listesine Ekle": the focused product into the customer's watch list.
    QAction* takip = m_sayfa->popupMenu()->addAction(tr("Takip Listesine Ekle"));
    takip->setObjectName(QStringLiteral("akipListesineEkle1"));
    connect(takip, &QAction::triggered, this, [this, &o] {
        const QModelIndex i = m_sayfa->grid()->currentIndex();
        ITakipListesiServisi* s = o.servisler().takip;
        // Needs a watch-list service, an open result and a focused row; otherwise nothing is
        // added.
        if (!s || !m_sayfa->sonucAcik() || !i.isValid())
            return;
        s->takipListesineEkle(m_sayfa->model()->deger(i.row(), QStringLiteral("stok_kodu")).toString(),
                              m_sayfa->model()->deger(i.row(), QStringLiteral("stok_adi")).toString());
    });
    // F3 and F12 work from every page.
    for (QAction* a : {m_sayfa->actTemizle(), m_sayfa->ackIskonto()})
        kabuk.kisayolEkle(a);
    // tabAramaShow: the quick-search box takes the focus.
    new TOlayIzleyici(tab, {QEvent::Show}, [this] { m_sayfa->hizliAramayaOdaklan(); });

    // Fills the supplier and brand lists during startup; the step always reports true.
    kabuk.acilisAdimiEkle(TAcilisAdimi::Markalar, [this] {
        m_sayfa->actTedarikciLoad();
        m_sayfa->actMarkaLoad();
        return true;
    });
    kabuk.acilisAdimiEkle(TAcilisAdimi::KolonAyarlari, [this] {
        m_sayfa->GetGridValues();
        // The login and the start dialogs had the focus: what the user types next is a search.
        if (m_kabuk->aktifSayfa() == QLatin1String("tabArama"))
            m_sayfa->hizliAramayaOdaklan();
        return true;
    });
    // Returns what aramayiTekrarla reports: true only when a search that was showing was repeated.
    kabuk.yenidenBaglanincaEkle([this] { return m_sayfa->aramayiTekrarla(); });
    // The discount columns of the basket follow the user's grid settings.
    connect(m_sayfa, &TAramaSayfasi::kolonAyariUygulandi, this, [&o](const TKolonAyari& ayar) {
        if (ISepetServisi* sepet = o.servisler().sepet) {
            QList<bool> gorunur;
            // Builds six flags in the order kl_isk1 to kl_isk6; with only kl_isk1 and kl_isk3
            // visible, the list is true, false, true, false, false, false.
            for (int i = 1; i <= 6; ++i)
                gorunur << ayar.gorunur(QStringLiteral("kl_isk%1").arg(i));
            sepet->iskontoKolonlari(gorunur);
        }
    });

    connect(&o, &TOturum::musteriDegisti, this, [this, &o, lblMusteriAdi] {
        lblMusteriAdi->setText(o.user().Cariisim);
        m_sayfa->musteriDegisti();
    });
    connect(&o, &TOturum::ayarlarYuklendi, this, [this, pnlMusteriAdi](const TSunucuAyarlari& s) {
        pnlMusteriAdi->setVisible(s.musteriAdiGoster);
        m_sayfa->setFiyatPaneliGorunur(s.fiyatSekmesiGoster);
        // The band is only ever narrowed to 64 here; with the flag off, its height is left as it
        // is.
        if (s.aramaPaneliDaralt)
            m_sayfa->setUstPanelYuksekligi(64);
    });

    // Column widths of the search grid live in the per-user layout store.
    const QList<int> genislik = kabuk.yerlesim().genislikler(genislikAnahtari);
    // Bounded by both the stored list and the column count, and widths of zero or less are
    // skipped; stored widths of 120, 0 and 80 set only columns 0 and 2.
    for (int i = 0; i < genislik.size() && i < akKolonSayisi; ++i)
        if (genislik.at(i) > 0)
            m_sayfa->grid()->setColumnWidth(i, genislik.at(i));
    connect(&o, &TOturum::kapaniyor, this, [this] {
        QList<int> g;
        // Saves every column; a zero width saved here is ignored on the next load.
        for (int i = 0; i < akKolonSayisi; ++i)
            g << m_sayfa->grid()->columnWidth(i);
        m_kabuk->yerlesim().setGenislikler(genislikAnahtari, g);
    });
}

// Switches to the search page and searches for the code by clicking the find button through
// invokeMethod, so the button's own click handling runs. Without the edit nothing happens; without
// the button the text is set but no search starts.
void TKatalogModulu::urunGoster(const QString& stokKodu)
{
    m_kabuk->sayfaGoster(QStringLiteral("tabArama"));
    if (auto* e = m_sayfa->findChild<QLineEdit*>(QStringLiteral("edtHizliArama"))) {
        e->setText(stokKodu);
        if (auto* bul = m_sayfa->findChild<QWidget*>(QStringLiteral("btnBul")))
            QMetaObject::invokeMethod(bul, "click");
    }
}

// Clears all filters first so only the given value constrains the search. The edit is emptied
// afterwards so the value does not carry into the next search, while the results stay. An unknown
// edit name returns before anything is cleared.
void TKatalogModulu::filtreIleAra(const char* alan, const QString& deger)
{
    auto* e = m_sayfa->findChild<QLineEdit*>(QLatin1String(alan));
    if (!e)
        return;
    m_sayfa->actTemizleExecute();
    e->setText(deger);
    m_sayfa->actBulExecute();
    e->clear();
}

// The argument is the object name of the filter edit the code is typed into.
void TKatalogModulu::muadilAra(const QString& muadilKod) { filtreIleAra("edtMuadil", muadilKod); }

void TKatalogModulu::tamamlayiciAra(const QString& kodListesi) { filtreIleAra("edtTamamlayici", kodListesi); }

void TKatalogModulu::iliskiKomutlari()
{
    TOturum& o = m_kabuk->oturum();
    TAramaSayfasi* s = m_sayfa;
    // liste is a local, so the grid-backed list it hands over exists only for the duration of
    // resimleriGoster.
    s->ResimleriGoster = [s, &o](const QString& kod, const QString& ad) {
        if (IUrunIliskiServisi* i = o.servisler().urunIliski) {
            TAramaUrunListesi liste(s->grid(), s->model());
            i->resimleriGoster(kod, ad, &liste);
        }
    };
    s->MuadilleriGoster = [&o](const QString& kod, bool durum, bool bakiye) {
        if (IUrunIliskiServisi* i = o.servisler().urunIliski)
            i->muadilSiparis(kod, durum, bakiye);
    };
    s->TamamlayicilariGoster = [&o](const QString& kod) {
        if (IUrunIliskiServisi* i = o.servisler().urunIliski)
            i->tamamlayiciUrunler(kod);
    };
    // Focused row of an open result, or -1 when no result is showing or no cell is current.
    auto odak = [s]() -> int {
        const QModelIndex i = s->grid()->currentIndex();
        return s->sonucAcik() && i.isValid() ? i.row() : -1;
    };
    auto deger = [s](int satir, const char* alan) { return s->model()->deger(satir, QLatin1String(alan)); };

    // Ctrl+R (ackResim): the focused product's pictures, on the search page only.
    auto* ackResim = new QAction(tr("Resim Göster"), s);
    ackResim->setObjectName(QStringLiteral("ackResim"));
    ackResim->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(ackResim, &QAction::triggered, this, [s, odak, deger] {
        const int r = odak();
        // Fires only when the search page is active, its hook is set and the row's IMG column
        // reads exactly "1".
        if (r < 0 || !s->SayfaEtkinMi || !s->SayfaEtkinMi() || deger(r, "IMG").toString() != QLatin1String("1"))
            return;
        s->ResimleriGoster(s->model()->stokKodu(r), deger(r, "stok_adi").toString());
    });
    m_kabuk->kisayolEkle(ackResim);

    // "Muadillerini Göster" (Ctrl+D): a search over the focused product's equivalents group when
    // some member is in stock.
    auto muadiller = [this, odak, deger] {
        const int r = odak();
        if (r >= 0 && deger(r, "muadil").toInt() == 1)
            muadilAra(deger(r, "muadil_kod").toString());
    };
    auto* ackMuadil = new QAction(tr("Muadil Stoklar"), s);
    ackMuadil->setObjectName(QStringLiteral("ackMuadilleriGoster"));
    ackMuadil->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(ackMuadil, &QAction::triggered, this, muadiller);
    m_kabuk->kisayolEkle(ackMuadil);

    QMenu* menu = s->popupMenu();
    QAction* muadilMenu = menu->addAction(tr("Muadillerini Göster"));
    muadilMenu->setObjectName(QStringLiteral("MuadilleriniGster1"));
    // Both relation entries are created hidden; nothing in this method makes them visible.
    muadilMenu->setVisible(false);
    connect(muadilMenu, &QAction::triggered, this, muadiller);
    QAction* tamamlayici = menu->addAction(tr("Tamamlayıcı Ürünleri Göster"));
    tamamlayici->setObjectName(QStringLiteral("amamlaycrnleriGster1"));
    tamamlayici->setVisible(false);
    connect(tamamlayici, &QAction::triggered, this, [s, odak, deger] {
        const int r = odak();
        // Also requires the hook to be set, because calling an empty std::function would throw.
        if (r >= 0 && deger(r, "tamamlayici").toInt() == 1 && s->TamamlayicilariGoster)
            s->TamamlayicilariGoster(s->model()->stokKodu(r));
    });
    QAction* hareket = menu->addAction(tr("Cari Bazda Stok Hareket"));
    hareket->setObjectName(QStringLiteral("mnItemArama_StokHareket"));
    connect(hareket, &QAction::triggered, this, [s, &o, odak, deger] {
        const int r = odak();
        if (r < 0)
            return;
        if (IUrunIliskiServisi* i = o.servisler().urunIliski)
            i->stokHareketleri(s->model()->stokKodu(r), deger(r, "stok_adi").toString());
    });
    // Shown to representatives only.
    connect(menu, &QMenu::aboutToShow, this, [hareket, &o] { hareket->setVisible(o.user().plasiyerMi()); });
}

} // namespace kv
