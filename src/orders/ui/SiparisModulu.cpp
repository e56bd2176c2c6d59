/*
 * Plugs two pages into the shell. The order page has tabs for pending and approved orders, order
 * balances and offer results. The sales-support page has tabs for order approval, the offer list,
 * balances by sales rep and order closing. kur must run first: it stores the shell and session,
 * registers the module as the session's order service, creates the order tracker and builds both
 * pages, and the destructor withdraws the registration. Each tab reloads its data whenever it is
 * shown, and the front order tab also reloads when the session's customer changes. Loaders return
 * without querying when nobody is logged in. Offer decisions, repeat orders, balance operations
 * and re-opening run through modal dialogs; re-opening is allowed for user type 2 only.
 */
#include "orders/ui/SiparisModulu.h"

#include "core/Kurulum.h"
#include "core/Notices.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "orders/BakiyeIslemleri.h"
#include "orders/SiparisSql.h"
#include "orders/SiparisTakip.h"
#include "orders/TeklifKarari.h"
#include "orders/ui/SiparisListesi.h"
#include "orders/ui/SiparisOnaySayfasi.h"
#include "orders/ui/frmSiparisBakiyeIslem.h"
#include "orders/ui/frmSiparisDetay.h"
#include "orders/ui/frmSiparisKapatma.h"
#include "orders/ui/frmTeklifKarar.h"
#include "orders/ui/frmTekrarSiparis.h"
#include "widgets/ListeSayfasi.h"
#include "widgets/OlayIzleyici.h"
#include "widgets/frmRehber.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// Each tab page gets a QVBoxLayout here, and the page builders rely on that when they static_cast
// tab->layout() to add a button row.
QWidget* sekmeEkle(QTabWidget* pc, const char* ad, const QString& yazi)
{
    auto* w = new QWidget(pc);
    w->setObjectName(QLatin1String(ad));
    new QVBoxLayout(w);
    pc->addTab(w, yazi);
    return w;
}

QPushButton* butonEkle(QWidget* ust, QHBoxLayout* satir, const char* ad, const QString& yazi)
{
    auto* b = new QPushButton(yazi, ust);
    b->setObjectName(QLatin1String(ad));
    satir->addWidget(b);
    return b;
}

// A result with the shown word of a one-letter state beside its raw column.
TSonuc durumKelimeli(const TSonuc& s, const QString& alan, const QString& yeni, const QHash<QString, QString>& kelimeler)
{
    // The new column is appended after every existing one, so the original one-letter column stays
    // available and each row grows by exactly one value.
    QStringList kolonlar = s.columns();
    kolonlar << yeni;
    QVector<QVector<QVariant>> satirlar;
    for (int r = 0; r < s.rowCount(); ++r) {
        QVector<QVariant> x = s.rowValues(r);
        const QString v = s.text(r, alan);
        // An unknown letter shows as itself: "X" stays "X", while "K" becomes the accepted word.
        x << kelimeler.value(v, v);
        satirlar << x;
    }
    return TSonuc(kolonlar, satirlar);
}

// The sales-support desk: approves, re-opens and sees every customer's orders.
bool satisDestekMi(const TProgramUser& u) { return u.KullaniciTipi == 2; }

// The row as the grid shows it (the list may be sorted), as a result of one row.
TSonuc gosterilenSatir(const TListeModel& m, int satir)
{
    // The columns come from the model's whole result, so the one-row result also carries columns
    // the grid does not show; TTeklif::satirdan reads it at row 0.
    const QStringList kolonlar = m.sonuc().columns();
    QVector<QVariant> v;
    // Values are read through the model at the grid's row, so a sorted list still yields the offer
    // the user chose.
    for (const QString& k : kolonlar)
        v << m.deger(satir, k);
    return TSonuc(kolonlar, {v});
}

} // namespace

TSiparisModulu::TSiparisModulu() = default;
// The services this module offered are withdrawn with it.
TSiparisModulu::~TSiparisModulu()
{
    // If kur never ran, nothing was registered and there is nothing to withdraw.
    if (!m_oturum)
        return;
    TServisler& s = m_oturum->servisler();
    // The registration is cleared only while it still points at this module, so another module
    // registered later keeps its own.
    if (s.siparis == this)
        s.siparis = nullptr;
}

// This is false before kur has run, because m_kabuk is still null.
bool TSiparisModulu::girisYapildi() const { return m_kabuk && m_kabuk->oturum().girisYapildi(); }

void TSiparisModulu::kur(IKabuk& kabuk)
{
    // The shell must be stored before the pages are built, since every builder and handler reaches
    // the database, session and window through m_kabuk.
    m_kabuk = &kabuk;
    TOturum& o = kabuk.oturum();
    m_oturum = &o;
    o.servisler().siparis = this;
    // The tracker exists before the pages are built, because their Show handlers call it.
    m_takip = std::make_unique<TSiparisTakip>(kabuk.db());
    QStyle* stil = kabuk.pencere()->style();

    TSayfaTanimi siparis;
    siparis.buton = QStringLiteral("btnSiparis");
    siparis.sayfa = QStringLiteral("tabSiparis");
    siparis.yazi = tr("Sipariş");
    siparis.simge = stil->standardIcon(QStyle::SP_FileDialogDetailedView);
    siparis.sira = 30;
    siparisSayfasiKur(kabuk.sayfaEkle(siparis));

    TSayfaTanimi destek;
    destek.buton = QStringLiteral("btnSatisDestek");
    destek.sayfa = QStringLiteral("tabSatisDestek");
    destek.yazi = tr("Satış \nDestek");
    destek.simge = stil->standardIcon(QStyle::SP_DialogApplyButton);
    destek.sira = 90;
    // The support page is visible only for user type 2, decided per user through this predicate.
    destek.gorunur = satisDestekMi;
    destekSayfasiKur(kabuk.sayfaEkle(destek));

    TZamanlayiciTanimi onay;
    onay.ad = QStringLiteral("tmrSiparisOnay");
    // The timer ticks every 40 s. The tick reaches m_onay, which destekSayfasiKur below creates,
    // and the timer only starts later, on ayarlarYuklendi.
    onay.aralik = 40000;
    onay.tik = [this] { m_onay->tmrSiparisOnayTimer(); };
    QTimer* tmrSiparisOnay = kabuk.zamanlayiciEkle(onay);
    // The pending-order alert runs for the sales-support desk only.
    connect(&o, &TOturum::ayarlarYuklendi, tmrSiparisOnay, [&o, tmrSiparisOnay] {
        // This is re-evaluated on every settings load, so a change of user starts or stops the
        // alert. It also stays off while the session is closing.
        if (satisDestekMi(o.user()) && !o.kapaniyorMu())
            tmrSiparisOnay->start();
        else
            tmrSiparisOnay->stop();
    });
    // Another customer: the order list in front shows that customer's orders.
    connect(&o, &TOturum::musteriDegisti, this, [this] {
        // A hidden order page loads nothing now; the tab's own Show handler loads it when it next
        // appears.
        if (!m_pcSiparis->isVisible())
            return;
        // The front tab is identified by the object name sekmeEkle gave it: "H" loads the
        // unapproved list and "E" the approved one.
        const QString sekme = m_pcSiparis->currentWidget()->objectName();
        if (sekme == QLatin1String("tsOnaylanmamis"))
            siparisleriYukle(m_onaylanmamis, QStringLiteral("H"));
        else if (sekme == QLatin1String("tsOnaylanmis"))
            siparisleriYukle(m_onaylanmis, QStringLiteral("E"));
        else if (sekme == QLatin1String("tsSiparisBakiye"))
            bakiyeleriYukle();
        else if (sekme == QLatin1String("tsTeklifSonuc"))
            teklifSonuclariniYukle();
    });
}

void TSiparisModulu::siparisSayfasiKur(QWidget* tab)
{
    TOturum& o = m_kabuk->oturum();
    m_pcSiparis = new QTabWidget(tab);
    m_pcSiparis->setObjectName(QStringLiteral("pcSiparis"));
    tab->layout()->addWidget(m_pcSiparis);

    QWidget* bekleyen = sekmeEkle(m_pcSiparis, "tsOnaylanmamis", tr("Onaylanmamış Siparişler"));
    m_onaylanmamis = new TSiparisListesi(QStringLiteral("Onaylanmamis"), false, &m_kabuk->yerlesim(), bekleyen);
    bekleyen->layout()->addWidget(m_onaylanmamis);
    // This reloads on every Show, so returning to the tab always queries again, not only the first
    // time.
    new TOlayIzleyici(bekleyen, {QEvent::Show}, [this] { siparisleriYukle(m_onaylanmamis, QStringLiteral("H")); });

    QWidget* onayli = sekmeEkle(m_pcSiparis, "tsOnaylanmis", tr("Onaylanmış Siparişler"));
    m_onaylanmis = new TSiparisListesi(QStringLiteral("Onaylanmis"), true, &m_kabuk->yerlesim(), onayli);
    onayli->layout()->addWidget(m_onaylanmis);
    new TOlayIzleyici(onayli, {QEvent::Show}, [this] { siparisleriYukle(m_onaylanmis, QStringLiteral("E")); });
    // l is captured by value so each button repeats the order current in its own list.
    for (TSiparisListesi* l : {m_onaylanmamis, m_onaylanmis})
        connect(l->btnTekrarSiparis(), &QPushButton::clicked, this, [this, l] { tekrarSiparis(l); });

    using B = TBicim;
    QWidget* bakiye = sekmeEkle(m_pcSiparis, "tsSiparisBakiye", tr("Sipariş Bakiyeleri"));
    auto* bakiyeUst = new QHBoxLayout;
    connect(butonEkle(bakiye, bakiyeUst, "btnGetir", tr("Getir")), &QPushButton::clicked, this,
            &TSiparisModulu::bakiyeleriYukle);
    // Offering the requests to customers is the installation's choice.
    auto* islemler = butonEkle(bakiye, bakiyeUst, "btnSiparisIslemleri", tr("Sipariş İşlemleri"));
    // If the installation setting is absent, the button stays hidden.
    islemler->setVisible(o.kurulum().evetHayir(QStringLiteral("SiparisIslemleri"), false));
    connect(islemler, &QPushButton::clicked, this, &TSiparisModulu::siparisIslemleri);
    bakiyeUst->addStretch();
    // The static_cast holds because sekmeEkle gave the page a QVBoxLayout.
    static_cast<QVBoxLayout*>(bakiye->layout())->addLayout(bakiyeUst);
    m_bakiyeler = new TListeSayfasi(QStringLiteral("grdSiparisBakiye"),
                                    {{QStringLiteral("FISNO"), tr("Sipariş No"), B::Metin, 0, 120, true},
                                     {QStringLiteral("sthar_tarih"), tr("Tarih"), B::Tarih, 0, 85, true},
                                     {QStringLiteral("stok_kodu"), tr("Stok Kodu"), B::Metin, 0, 110, true},
                                     {QStringLiteral("stok_Adi"), tr("Stok Adı"), B::Metin, 0, 260, true},
                                     {QStringLiteral("STOK_DURUM"), tr("Durumu"), B::Metin, 0, 60, true},
                                     {QStringLiteral("STHAR_GCMIK"), tr("Sipariş Miktarı"), B::Tamsayi, 0, 80, true},
                                     {QStringLiteral("TESLIMMIK"), tr("Teslim Miktarı"), B::Tamsayi, 0, 80, true},
                                     {QStringLiteral("KALANMIK"), tr("Kalan Miktar"), B::Tamsayi, 0, 80, true}},
                                    bakiye);
    m_bakiyeler->setYerlesim(&m_kabuk->yerlesim());
    m_bakiyeler->setExcelAktarim(QStringLiteral("SiparisBakiyeleri"));
    bakiye->layout()->addWidget(m_bakiyeler);
    // Choosing a balance row adds its product to the basket named "sepet". If no basket service is
    // registered, nothing happens.
    connect(m_bakiyeler, &TListeSayfasi::satirSecildi, this, [this, &o](int r) {
        if (ISepetServisi* s = o.servisler().sepet)
            s->SepeteUrunEkle(m_bakiyeler->model()->metin(r, QStringLiteral("stok_kodu")), QStringLiteral("sepet"));
    });
    new TOlayIzleyici(bakiye, {QEvent::Show}, [this] { bakiyeleriYukle(); });

    QWidget* teklif = sekmeEkle(m_pcSiparis, "tsTeklifSonuc", tr("Teklif Sonuçları"));
    m_teklifSonuc = new TListeSayfasi(QStringLiteral("grdTeklifSonuc"),
                                      {{QStringLiteral("stok_kodu"), tr("Stok Kodu"), B::Metin, 0, 110, true},
                                       {QStringLiteral("stok_Adi"), tr("Stok Adı"), B::Metin, 0, 240, true},
                                       {QStringLiteral("miktar"), tr("Miktar"), B::Tamsayi, 0, 60, true},
                                       {QStringLiteral("Fiyat"), tr("Fiyat"), B::Ondalik, 2, 80, true},
                                       {QStringLiteral("iskonto"), tr("İstenen İskonto"), B::Tamsayi, 0, 80, true},
                                       {QStringLiteral("DURUM_METIN"), tr("Durumu"), B::Metin, 0, 80, true},
                                       {QStringLiteral("Cevap"), tr("Cevap"), B::Metin, 0, 280, true}},
                                      teklif);
    m_teklifSonuc->setYerlesim(&m_kabuk->yerlesim());
    teklif->layout()->addWidget(m_teklifSonuc);
    new TOlayIzleyici(teklif, {QEvent::Show}, [this] { teklifSonuclariniYukle(); });
}

void TSiparisModulu::destekSayfasiKur(QWidget* tab)
{
    using B = TBicim;
    m_pcSatisDestek = new QTabWidget(tab);
    m_pcSatisDestek->setObjectName(QStringLiteral("pcSatisDestek"));
    tab->layout()->addWidget(m_pcSatisDestek);

    QWidget* onay = sekmeEkle(m_pcSatisDestek, "tsSiparisOnay", tr("Sipariş Onay"));
    m_onay = new TSiparisOnaySayfasi(*m_kabuk, onay);
    onay->layout()->addWidget(m_onay);
    // The approval page hands an order number back here, and the detail dialog takes it as text.
    m_onay->detayGoster = [this](int no) { siparisDetayGoster(QString::number(no)); };
    // This is true only while the support page is active, the approval tab is in front and the
    // application is active.
    m_onay->bakiliyor = [this, onay] {
        return m_kabuk->aktifSayfa() == QLatin1String("tabSatisDestek") && m_pcSatisDestek->currentWidget() == onay &&
               QGuiApplication::applicationState() == Qt::ApplicationActive;
    };
    // This brings the approval list to the user: it switches page and tab, raises and activates
    // the window, and focuses the grid.
    m_onay->listeyeGec = [this, onay] {
        m_kabuk->sayfaGoster(QStringLiteral("tabSatisDestek"));
        m_pcSatisDestek->setCurrentWidget(onay);
        m_kabuk->pencere()->raise();
        m_kabuk->pencere()->activateWindow();
        m_onay->liste()->grid()->setFocus();
    };

    QWidget* teklif = sekmeEkle(m_pcSatisDestek, "tsTeklifListesi", tr("Teklif Listesi"));
    auto* teklifUst = new QHBoxLayout;
    connect(butonEkle(teklif, teklifUst, "btnTeklifYenile", tr("Yenile")), &QPushButton::clicked, this,
            &TSiparisModulu::teklifListesiniYukle);
    teklifUst->addStretch();
    static_cast<QVBoxLayout*>(teklif->layout())->addLayout(teklifUst);
    m_teklifListesi = new TListeSayfasi(QStringLiteral("grdTeklifListesi"),
                                        {{QStringLiteral("cari_kod"), tr("Cari Kod"), B::Metin, 0, 85, true},
                                         {QStringLiteral("cari_isim"), tr("Cari İsim"), B::Metin, 0, 200, true},
                                         {QStringLiteral("stok_kodu"), tr("Stok Kodu"), B::Metin, 0, 110, true},
                                         {QStringLiteral("stok_adi"), tr("Stok Adı"), B::Metin, 0, 220, true},
                                         {QStringLiteral("STOK_BAKIYE"), tr("Stok Bakiye"), B::Tamsayi, 0, 70, true},
                                         {QStringLiteral("LISTE_FIAT"), tr("Liste Fiyatı"), B::Ondalik, 2, 80, true},
                                         {QStringLiteral("fiyat"), tr("Teklif Fiyatı"), B::Ondalik, 2, 80, true},
                                         {QStringLiteral("miktar"), tr("Teklif Miktar"), B::Tamsayi, 0, 70, true},
                                         {QStringLiteral("iskonto"), tr("Teklif Iskonto"), B::Tamsayi, 0, 70, true}},
                                        teklif);
    m_teklifListesi->setYerlesim(&m_kabuk->yerlesim());
    teklif->layout()->addWidget(m_teklifListesi);
    // Choosing an offer row opens the decision dialog; see teklifKarari.
    connect(m_teklifListesi, &TListeSayfasi::satirSecildi, this, &TSiparisModulu::teklifKarari);
    new TOlayIzleyici(teklif, {QEvent::Show}, [this] { teklifListesiniYukle(); });

    QWidget* bakiye = sekmeEkle(m_pcSatisDestek, "tsPlasiyerBakiye", tr("Sipariş Bakiyeleri"));
    auto* bakiyeUst = new QHBoxLayout;
    // Empty: every customer's balances.
    bakiyeUst->addWidget(new QLabel(tr("Cari Kodu"), bakiye));
    m_bakiyeCari = new QLineEdit(bakiye);
    m_bakiyeCari->setObjectName(QStringLiteral("edtBakiyeCariKodu"));
    m_bakiyeCari->setClearButtonEnabled(true);
    bakiyeUst->addWidget(m_bakiyeCari);
    connect(m_bakiyeCari, &QLineEdit::returnPressed, this, &TSiparisModulu::plasiyerBakiyeleriniYukle);
    auto* cariRehber = new QToolButton(bakiye);
    cariRehber->setObjectName(QStringLiteral("btnBakiyeCariRehber"));
    cariRehber->setText(QStringLiteral("..."));
    bakiyeUst->addWidget(cariRehber);
    connect(cariRehber, &QToolButton::clicked, this, [this] {
        // A cancelled lookup returns an empty code and leaves both the field and the list
        // unchanged.
        const QString secilen = TRehber::RehberCreate(m_kabuk->db(), rbCari, false, {}, m_kabuk->pencere());
        if (secilen.isEmpty())
            return;
        m_bakiyeCari->setText(secilen);
        // Choosing a customer reloads immediately, just like pressing Enter in the field.
        plasiyerBakiyeleriniYukle();
    });
    connect(butonEkle(bakiye, bakiyeUst, "btnBakiyeYenile", tr("Yenile")), &QPushButton::clicked, this,
            &TSiparisModulu::plasiyerBakiyeleriniYukle);
    bakiyeUst->addStretch();
    static_cast<QVBoxLayout*>(bakiye->layout())->addLayout(bakiyeUst);
    m_plasiyerBakiye = new TListeSayfasi(QStringLiteral("grdPlasiyerBakiye"),
                                         {{QStringLiteral("cari_kod"), tr("Cari Kod"), B::Metin, 0, 85, true},
                                          {QStringLiteral("cari_isim"), tr("Cari İsim"), B::Metin, 0, 200, true},
                                          {QStringLiteral("TARIH"), tr("Tarih"), B::Tarih, 0, 85, true},
                                          {QStringLiteral("stok_kodu"), tr("Stok Kodu"), B::Metin, 0, 110, true},
                                          {QStringLiteral("stok_adi"), tr("Stok Adı"), B::Metin, 0, 220, true},
                                          {QStringLiteral("FISNO"), tr("Sipariş No"), B::Metin, 0, 120, true},
                                          {QStringLiteral("KALANMIK"), tr("Kalan Miktar"), B::Tamsayi, 0, 70, true}},
                                         bakiye);
    m_plasiyerBakiye->setYerlesim(&m_kabuk->yerlesim());
    m_plasiyerBakiye->setExcelAktarim(QStringLiteral("SiparisBakiyeIslem"));
    bakiye->layout()->addWidget(m_plasiyerBakiye);

    QWidget* islemler = sekmeEkle(m_pcSatisDestek, "tsIslemler", tr("İşlemler"));
    auto* islemSatiri = new QHBoxLayout;
    connect(butonEkle(islemler, islemSatiri, "btnSiparisKapatma", tr("Sipariş Kapatma")), &QPushButton::clicked, this,
            [this] {
                // Both buttons open the same dialog; only the boolean differs, true for closing
                // here and false for the waybill button below.
                TfrmSiparisKapatma d(m_kabuk->db(), true, m_kabuk->pencere());
                d.exec();
            });
    connect(butonEkle(islemler, islemSatiri, "btnSiparisIrsaliye", tr("Sipariş İrsaliyeleştirme")),
            &QPushButton::clicked, this, [this] {
                TfrmSiparisKapatma d(m_kabuk->db(), false, m_kabuk->pencere());
                d.exec();
            });
    islemSatiri->addStretch();
    static_cast<QVBoxLayout*>(islemler->layout())->addLayout(islemSatiri);
    static_cast<QVBoxLayout*>(islemler->layout())->addStretch();
}

void TSiparisModulu::siparisleriYukle(TSiparisListesi* liste, const QString& onay)
{
    if (!girisYapildi())
        return;
    // The customer code of the logged-in user limits the list; the flag picks the state.
    liste->goster(m_takip->siparisler(m_kabuk->oturum().user().CariKodu, onay));
}

void TSiparisModulu::bakiyeleriYukle()
{
    if (!girisYapildi())
        return;
    // Today's date is passed on every load, so balances are reloaded against the current day.
    m_bakiyeler->yukle(m_takip->bakiyeler(m_kabuk->oturum().user().CariKodu, QDate::currentDate()));
}

void TSiparisModulu::teklifSonuclariniYukle()
{
    if (!girisYapildi())
        return;
    const TSonuc s = m_kabuk->db().sorgu(SiparisSql::teklifSonuclari(),
                                         {{QStringLiteral("CARIKOD"), m_kabuk->oturum().user().CariKodu}});
    // The query's one-letter durumu column is kept, and the grid shows the added DURUM_METIN word
    // instead.
    m_teklifSonuc->yukle(durumKelimeli(s, QStringLiteral("durumu"), QStringLiteral("DURUM_METIN"),
                                       {{QStringLiteral("A"), tr("Beklemede")},
                                        {QStringLiteral("K"), tr("Kabul")},
                                        {QStringLiteral("R"), tr("Red")}}));
}

void TSiparisModulu::teklifListesiniYukle()
{
    if (!girisYapildi())
        return;
    const TProgramUser& u = m_kabuk->oturum().user();
    // The offer list is filtered by the user's condition and condition-report codes, not by
    // customer.
    m_teklifListesi->yukle(m_kabuk->db().sorgu(SiparisSql::teklifListesi(),
                                               {{QStringLiteral("KOSULKODU"), u.KosulKodu},
                                                {QStringLiteral("KOSULRAPORKODU"), u.KosulRaporKodu}}));
}

void TSiparisModulu::teklifKarari()
{
    const int r = m_teklifListesi->cariSatir();
    // A decision needs a current row in a non-empty list; otherwise no dialog opens.
    if (r >= 0 && m_teklifListesi->model()->rowCount() > 0) {
        TTeklifKarari karar(m_kabuk->db(), m_kabuk->oturum().user());
        // The offer is built from the row as displayed, so sorting cannot make the dialog decide a
        // different offer.
        TfrmTeklifKarar d(karar, TTeklif::satirdan(gosterilenSatir(*m_teklifListesi->model(), r), 0), m_kabuk->pencere());
        d.exec();
    }
    // The list is reloaded in every case, so an offer decided here, or one that came up stale,
    // shows its current state.
    teklifListesiniYukle();
}

void TSiparisModulu::plasiyerBakiyeleriniYukle()
{
    if (!girisYapildi())
        return;
    TBakiyeIslemleri b(m_kabuk->db());
    const TProgramUser& u = m_kabuk->oturum().user();
    // The desk has no customers of its own: its code would find none, so it sees everyone's.
    const QString plasiyer = satisDestekMi(u) ? QString() : u.CariPlasiyerKodu;
    // The code is trimmed, and an empty field asks for every customer's balances.
    m_plasiyerBakiye->yukle(b.plasiyerBakiyeleri(plasiyer, m_bakiyeCari->text().trimmed()));
}

void TSiparisModulu::siparisIslemleri()
{
    // On an empty balance list there is nothing to process, and the dialog is not opened.
    if (m_bakiyeler->model()->rowCount() == 0)
        return;
    TBakiyeIslemleri b(m_kabuk->db());
    // The dialog receives the whole loaded result, not just a selection.
    TfrmSiparisBakiyeIslem d(b, m_kabuk->oturum().user().CariKodu, m_bakiyeler->model()->sonuc(), m_kabuk->pencere());
    d.exec();
}

void TSiparisModulu::tekrarSiparis(TSiparisListesi* liste)
{
    ISepetServisi* sepet = m_kabuk->oturum().servisler().sepet;
    const int no = liste->cariSiparisNo();
    // Nothing happens without a basket service or a current order. A run already in progress,
    // possibly from the other list, also blocks a second one while its dialog's event loop is
    // running.
    if (m_tekrarCalisiyor || !sepet || no <= 0)
        return;
    m_tekrarCalisiyor = true;
    liste->btnTekrarSiparis()->setEnabled(false);
    // The scope guard clears the flag and re-enables the button on every exit, after the result
    // dialog closes.
    const auto bitir = qScopeGuard([this, liste] {
        m_tekrarCalisiyor = false;
        liste->btnTekrarSiparis()->setEnabled(true);
    });
    const auto sonuc = m_takip->tekrarSiparis(m_kabuk->oturum().user().CariKodu, no,
                                              [sepet](const QString& kod, double miktar) { return sepet->sepeteSatirEkle(kod, miktar); });
    // The basket is refreshed once after all lines instead of after each one.
    sepet->sepetiYenile();
    TfrmTekrarSiparis d(sonuc, m_kabuk->pencere());
    d.exec();
}

void TSiparisModulu::siparisDetayGoster(const QString& siparisNo)
{
    TFrmSiparisDetay d(*m_kabuk, siparisNo.toInt(), m_kabuk->pencere());
    // The detail dialog opens maximized and is modal.
    d.setWindowState(d.windowState() | Qt::WindowMaximized);
    d.exec();
}

bool TSiparisModulu::siparisAc(const QString& siparisNo)
{
    // Re-opening undoes the desk's decision: the desk's alone, whoever calls.
    if (!m_kabuk || !satisDestekMi(m_kabuk->oturum().user()) || siparisNo.isEmpty())
        return false;
    // Declining the confirmation returns false without touching the order.
    if (!OnayAl(tr("Sipariş tekrar onaya açılsın mı?")))
        return false;
    using S = TSiparisTakip::TAcmaSonucu;
    // Each tracker outcome maps to its own message; only Acildi returns true, and every refusal
    // falls through to false.
    switch (m_takip->siparisAc(siparisNo)) {
    case S::Acildi:
        MesajGoster(tr("Sipariş Açıldı."), mtOlumlu);
        return true;
    case S::Bulunamadi:
        MesajGoster(tr("Sipariş bulunamadı."), mtDikkat);
        break;
    case S::Silinmis:
        MesajGoster(tr("Silinmiş sipariş tekrar açılamaz."), mtDikkat);
        break;
    case S::Bekliyor:
        MesajGoster(tr("Sipariş zaten onay bekliyor."), mtDikkat);
        break;
    case S::ErpNumarali:
        MesajGoster(tr("ERP'ye aktarılmış sipariş tekrar açılamaz."), mtDikkat);
        break;
    }
    return false;
}

} // namespace kv
