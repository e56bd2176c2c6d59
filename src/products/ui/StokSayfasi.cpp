/*
 * Builds the stock area as a tab widget of lists, each filled from m_listeler by one load method
 * per tab. Day-count tabs load on their "Getir" button or on Enter in the count box. The
 * top-seller tab and the two shipment tabs reload each time they are shown. The four product lists
 * come from urunListesi. A chosen row there goes to the picture window when it is in the picture
 * column, and to the basket otherwise, through the sepeteEkle and resimGoster callbacks the owner
 * sets. kullaniciyaGore decides which tabs are visible and must run again whenever the login
 * changes.
 */
#include "products/ui/StokSayfasi.h"

#include "core/Notices.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "widgets/ListeSayfasi.h"
#include "widgets/OlayIzleyici.h"
#include "widgets/SayiKutusu.h"
#include "catalog/StokIsaretleri.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace kv {

namespace {

using B = TBicim;

// Adds a named page with an empty vertical layout to the tab widget; ustSatir and the list code
// rely on that layout already existing when they add to it.
QWidget* sekme(QTabWidget* pc, const char* ad, const QString& yazi)
{
    auto* w = new QWidget(pc);
    w->setObjectName(QLatin1String(ad));
    new QVBoxLayout(w);
    pc->addTab(w, yazi);
    return w;
}

// A row above a list: a day count with its caption and a button.
QPushButton* ustSatir(QWidget* sekme, const QString& etiket, TSayiKutusu* gun, const char* buton, const QString& yazi)
{
    auto* satir = new QHBoxLayout;
    // Without a day box (the critical stock tab passes nullptr) the row holds only the button, and
    // no Enter connection is made.
    if (gun) {
        auto* l = new QLabel(etiket, sekme);
        l->setBuddy(gun);
        satir->addWidget(l);
        gun->setMaximumWidth(70);
        satir->addWidget(gun);
    }
    auto* b = new QPushButton(yazi, sekme);
    b->setObjectName(QLatin1String(buton));
    satir->addWidget(b);
    // The stretch keeps caption, box and button packed to the left edge.
    satir->addStretch();
    // The cast holds only for pages made by sekme, whose layout is always a QVBoxLayout.
    static_cast<QVBoxLayout*>(sekme->layout())->addLayout(satir);
    // Enter in the day count loads the list.
    if (gun)
        QObject::connect(gun, &QLineEdit::returnPressed, b, &QPushButton::click);
    // The button is returned so the caller can connect it to that tab's load method.
    return b;
}

// A readable whole day count, or the refusal shown by the box.
std::optional<int> gunOku(TSayiKutusu* kutu)
{
    // An empty result from the box means it could not read a number; this function then adds no
    // message of its own.
    const std::optional<double> d = kutu->oku();
    if (!d)
        return std::nullopt;
    // Fractions are refused: 2.5 fails because floor(2.5) is 2, while 3.0 passes and becomes 3.
    if (std::floor(*d) != *d) {
        MesajGoster(QObject::tr("Gün sayısı tam sayı olmalıdır."), mtDikkat);
        // Focus and selection put the user straight back into the box to retype the count.
        kutu->setFocus();
        kutu->selectAll();
        return std::nullopt;
    }
    return int(*d);
}

} // namespace

TStokSayfasi::TStokSayfasi(TSirketBaglanti& db, TOturum& oturum, TYerlesimDeposu& yerlesim, QWidget* parent)
    : QWidget(parent), m_db(db), m_oturum(oturum), m_yerlesim(yerlesim), m_listeler(db, oturum.user())
{
    // Object names here and on the tabs and grids are also the keys that setYerlesim and the other
    // modules' findChild lookups use.
    setObjectName(QStringLiteral("StokSayfasi"));
    auto* d = new QVBoxLayout(this);
    // Zero margins let the tab widget fill the page that hosts it.
    d->setContentsMargins(0, 0, 0, 0);
    m_pcStok = new QTabWidget(this);
    m_pcStok->setObjectName(QStringLiteral("pcStok"));
    d->addWidget(m_pcStok);

    QWidget* bugun = sekme(m_pcStok, "tsBugunGiren", tr("Bugün Giren Ürünler"));
    m_edtGun = new TSayiKutusu(0, 0, 9999, bugun);
    m_edtGun->setObjectName(QStringLiteral("edtGun"));
    // Starting counts: 1 day for arrivals, 10 for price changes, 30 for slow movers.
    m_edtGun->setDeger(1);
    connect(ustSatir(bugun, tr("Gün"), m_edtGun, "btnBugunGetir", tr("Getir")), &QPushButton::clicked, this,
            &TStokSayfasi::bugunGirenYukle);
    // urunListesi also records the list in m_urunListeleri, which the Enter handling depends on.
    m_bugun = urunListesi(bugun, "grdBugun");

    QWidget* cokSatan = sekme(m_pcStok, "tsEnCokSatan", tr("En Çok Satan Ürünler"));
    m_cokSatan = urunListesi(cokSatan, "grdEnCokSatan");
    // Top sellers take no day count, so this list reloads on every showing of its tab instead of
    // on a button.
    new TOlayIzleyici(cokSatan, {QEvent::Show}, [this] { cokSatanYukle(); });

    QWidget* fiyat = sekme(m_pcStok, "tsFiyatDegisen", tr("Fiyatı Değişen Ürünler"));
    m_edtFiyatGun = new TSayiKutusu(0, 0, 9999, fiyat);
    m_edtFiyatGun->setObjectName(QStringLiteral("edtFiyatGun"));
    m_edtFiyatGun->setDeger(10);
    connect(ustSatir(fiyat, tr("Belirtilen Gün içinde Fiyatı değişenler"), m_edtFiyatGun, "btnDegisenGetir", tr("Getir")),
            &QPushButton::clicked, this, &TStokSayfasi::fiyatiDegisenYukle);
    m_fiyatDegisen = urunListesi(fiyat, "grdFiyatDegisen");
    m_fiyatDegisen->setExcelAktarim(QStringLiteral("FiyatiDegisenUrunler"));

    m_tsHareketsiz = sekme(m_pcStok, "tsHareketsizStok", tr("Hareketsiz Stok"));
    m_edtHareketsizGun = new TSayiKutusu(0, 0, 9999, m_tsHareketsiz);
    m_edtHareketsizGun->setObjectName(QStringLiteral("edtHareketsizGun"));
    m_edtHareketsizGun->setDeger(30);
    connect(ustSatir(m_tsHareketsiz, tr("Belirtilen gün içinde hareketsiz stok"), m_edtHareketsizGun, "btnHareketsiz",
                     tr("Getir")),
            &QPushButton::clicked, this, &TStokSayfasi::hareketsizYukle);
    m_hareketsiz = urunListesi(m_tsHareketsiz, "grdHareketsizStok");

    m_tsKritik = sekme(m_pcStok, "tsKritikStok", tr("Kritik Stok Raporu"));
    connect(ustSatir(m_tsKritik, {}, nullptr, "btnKritikStok", tr("Yenile")), &QPushButton::clicked, this,
            &TStokSayfasi::kritikStokYukle);
    // A plain list with no picture column; it is not in m_urunListeleri, so Enter and double
    // clicks here never reach the basket.
    m_kritik = new TListeSayfasi(QStringLiteral("grdKritikStok"),
                                 {{QStringLiteral("stok_kodu"), tr("Stok Kodu"), B::Metin, 0, 110, true},
                                  {QStringLiteral("stok_adi"), tr("Stok Adı"), B::Metin, 0, 240, true},
                                  {QStringLiteral("marka"), tr("Marka"), B::Metin, 0, 90, true},
                                  {QStringLiteral("KOD_2"), tr("Kod 2"), B::Metin, 0, 60, true},
                                  {QStringLiteral("KOD_3"), tr("Kod 3"), B::Metin, 0, 60, true},
                                  {QStringLiteral("GIRIS_MIK"), tr("Giriş Mik."), B::Tamsayi, 0, 70, true},
                                  {QStringLiteral("CIKIS_MIK"), tr("Çıkış Mik."), B::Tamsayi, 0, 70, true},
                                  {QStringLiteral("STOK_BAKIYE"), tr("Stok Bakiye"), B::Tamsayi, 0, 70, true},
                                  {QStringLiteral("asgari_stok"), tr("Asgari Miktar"), B::Tamsayi, 0, 70, true},
                                  {QStringLiteral("AZAMI_STOK"), tr("Azami Miktar"), B::Tamsayi, 0, 70, true},
                                  {QStringLiteral("STOK_MUSSIPMIK"), tr("Müşteri Sipariş"), B::Tamsayi, 0, 70, true},
                                  {QStringLiteral("stok_satsipmik"), tr("Satıcı Sipariş"), B::Tamsayi, 0, 70, true},
                                  {QStringLiteral("SATIS_FIAT1"), tr("Liste Fiyatı"), B::Ondalik, 2, 80, true},
                                  {QStringLiteral("SATIS_FIAT2"), tr("Kampanya Fiyat"), B::Ondalik, 2, 80, true},
                                  {QStringLiteral("ALIS_FIAT1"), tr("Alış Fiyatı 1"), B::Ondalik, 2, 80, true},
                                  {QStringLiteral("ALIS_FIAT2"), tr("Alış Fiyatı 2"), B::Ondalik, 2, 80, true}},
                                 m_tsKritik);
    m_kritik->setYerlesim(&m_yerlesim);
    m_kritik->setExcelAktarim(QStringLiteral("KritikStokRaporu"));
    m_tsKritik->layout()->addWidget(m_kritik);

    // Both shipment tabs share these eleven leading columns; only the order-number caption is
    // passed in, and each tab then appends its own quantity columns.
    const auto sevkKolonlari = [this](const QString& siparisNo) {
        return QList<TListeKolonu>{{QStringLiteral("kod1"), tr("Bölge"), B::Metin, 0, 80, true},
                                   {QStringLiteral("PLASIYER_KODU"), tr("Plasiyer Kodu"), B::Metin, 0, 70, true},
                                   {QStringLiteral("cari_isim"), tr("Cari İsim"), B::Metin, 0, 200, true},
                                   {QStringLiteral("fisno"), siparisNo, B::Metin, 0, 110, true},
                                   {QStringLiteral("tarih"), tr("Tarih"), B::Tarih, 0, 80, true},
                                   {QStringLiteral("stok_kodu"), tr("Stok Kodu"), B::Metin, 0, 110, true},
                                   {QStringLiteral("stok_adi"), tr("Stok Adı"), B::Metin, 0, 220, true},
                                   {QStringLiteral("GRUP_KODU"), tr("Grup Kodu"), B::Metin, 0, 60, true},
                                   {QStringLiteral("KOD_1"), tr("Kod 1"), B::Metin, 0, 50, true},
                                   {QStringLiteral("KOD_2"), tr("Kod 2"), B::Metin, 0, 50, true},
                                   {QStringLiteral("KOD_3"), tr("Kod 3"), B::Metin, 0, 50, true}};
    };
    m_tsSevkHazir = sekme(m_pcStok, "tsSevkHazir", tr("Sevke Hazır"));
    QList<TListeKolonu> hazir = sevkKolonlari(tr("Siparis No"));
    hazir << TListeKolonu{QStringLiteral("durumu"), tr("Durumu"), B::Metin, 0, 60, true}
          << TListeKolonu{QStringLiteral("miktar"), tr("Sipariş Miktarı"), B::Tamsayi, 0, 70, true}
          << TListeKolonu{QStringLiteral("TESLIMMIK"), tr("Sevk Edilen"), B::Tamsayi, 0, 70, true}
          << TListeKolonu{QStringLiteral("KALANMIK"), tr("Kalan Miktar"), B::Tamsayi, 0, 70, true}
          << TListeKolonu{QStringLiteral("kalantutar"), tr("Kalan Tutar"), B::Ondalik, 2, 90, true};
    m_sevkHazir = new TListeSayfasi(QStringLiteral("grdSevkHazir"), hazir, m_tsSevkHazir);
    m_sevkHazir->setYerlesim(&m_yerlesim);
    m_sevkHazir->setExcelAktarim(QStringLiteral("SevkeHazir"));
    // Only these four quantity and amount columns are totalled.
    m_sevkHazir->setToplamAlanlari({QStringLiteral("miktar"), QStringLiteral("TESLIMMIK"), QStringLiteral("KALANMIK"),
                                    QStringLiteral("kalantutar")});
    m_tsSevkHazir->layout()->addWidget(m_sevkHazir);
    // Shown again means loaded again; loading still needs a login.
    new TOlayIzleyici(m_tsSevkHazir, {QEvent::Show}, [this] { sevkeHazirYukle(); });

    m_tsSevkEdilemeyen = sekme(m_pcStok, "tsSevkEdilemeyen", tr("Sevk Edilemeyen"));
    QList<TListeKolonu> edilemeyen = sevkKolonlari(tr("Sipariş No"));
    edilemeyen << TListeKolonu{QStringLiteral("miktar"), tr("Sipariş Miktarı"), B::Tamsayi, 0, 70, true}
               << TListeKolonu{QStringLiteral("TESLIMMIK"), tr("Sevk Edilen"), B::Tamsayi, 0, 70, true}
               << TListeKolonu{QStringLiteral("KALANMIK"), tr("Kalan Miktar"), B::Tamsayi, 0, 70, true}
               << TListeKolonu{QStringLiteral("stok_satsipmik"), tr("Satıcı Siparişi"), B::Tamsayi, 0, 70, true}
               << TListeKolonu{QStringLiteral("kalantutar"), tr("Kalan Sip. Tutarı"), B::Ondalik, 2, 90, true};
    m_sevkEdilemeyen = new TListeSayfasi(QStringLiteral("grdSevkEdilemeyen"), edilemeyen, m_tsSevkEdilemeyen);
    m_sevkEdilemeyen->setYerlesim(&m_yerlesim);
    m_sevkEdilemeyen->setExcelAktarim(QStringLiteral("SevkEdilemeyen"));
    m_tsSevkEdilemeyen->layout()->addWidget(m_sevkEdilemeyen);
    new TOlayIzleyici(m_tsSevkEdilemeyen, {QEvent::Show}, [this] { sevkEdilemeyenYukle(); });

    // Sets the first visibility of the restricted tabs; after a later login it has to be called
    // again.
    kullaniciyaGore();
}

TListeSayfasi* TStokSayfasi::urunListesi(QWidget* sekme, const char* grid)
{
    // The picture column IMG sits at index 0 and stok_durum at index 3; the setIsaret calls below
    // and the column-0 test use these positions, so reordering columns must update them.
    auto* l = new TListeSayfasi(QLatin1String(grid),
                                {{QStringLiteral("IMG"), tr("Resim"), B::Tamsayi, 0, 44, true},
                                 {QStringLiteral("stok_kodu"), tr("Stok Kodu"), B::Metin, 0, 110, true},
                                 {QStringLiteral("stok_adi"), tr("Ürün Adı"), B::Metin, 0, 280, true},
                                 {QStringLiteral("stok_durum"), tr("Stok Durum"), B::Metin, 0, 70, true},
                                 {QStringLiteral("marka"), tr("Marka"), B::Metin, 0, 90, true},
                                 {QStringLiteral("arac_marka"), tr("Araç"), B::Metin, 0, 90, true},
                                 {QStringLiteral("LISTE_FIAT"), tr("Liste Fiyatı "), B::Ondalik, 2, 90, true}},
                                sekme);
    l->setYerlesim(&m_yerlesim);
    // An IMG cell holding "1" shows the picture mark; any other value shows nothing.
    l->model()->setIsaret(0, [](const QVariant& v) { return v.toString() == QLatin1String("1") ? QVariant(resimVarIsareti()) : QVariant(); });
    // A stock-state cell shows the mark for its code; a code whose image is null shows no mark.
    l->model()->setIsaret(3, [](const QVariant& v) {
        const QImage& i = stokDurumIsareti(v.toString());
        return i.isNull() ? QVariant() : QVariant(i);
    });
    sekme->layout()->addWidget(l);
    // Enter puts the focused product into the basket whatever column is focused; the list page
    // reports only double clicks then.
    l->grid()->installEventFilter(this);
    // eventFilter finds the source of a key by comparing against these grids, so every list built
    // here is listed.
    m_urunListeleri << l;
    // A row reported by the list opens pictures when the focused cell is in column 0, and adds to
    // the basket otherwise.
    connect(l, &TListeSayfasi::satirSecildi, this, [this, l](int satir) {
        urunSatiri(l, satir, l->grid()->currentIndex().column() == 0);
    });
    return l;
}

void TStokSayfasi::urunSatiri(TListeSayfasi* liste, int satir, bool resimKolonu)
{
    TListeModel* m = liste->model();
    // Guards against -1 (no current row) and rows beyond the model.
    if (satir < 0 || satir >= m->rowCount())
        return;
    if (resimKolonu) {
        // A row without a picture, or an unset resimGoster, does nothing; it never falls through
        // to the basket.
        if (m->metin(satir, QStringLiteral("IMG")) != QLatin1String("1") || !resimGoster)
            return;
        QList<QPair<QString, QString>> urunler;
        // The whole list is passed, not just the row, so the window can step through it.
        for (int r = 0; r < m->rowCount(); ++r)
            urunler << qMakePair(m->metin(r, QStringLiteral("stok_kodu")), m->metin(r, QStringLiteral("stok_adi")));
        const int son = resimGoster(urunler, satir);
        // Only a returned row inside the list becomes current. For example, with 5 rows a result
        // of 4 selects the last row, while -1 or 5 leaves the selection unchanged.
        if (son >= 0 && son < m->rowCount())
            liste->setCariSatir(son);
        return;
    }
    // With no sepeteEkle set, the row is silently ignored.
    if (sepeteEkle)
        sepeteEkle(m->metin(satir, QStringLiteral("stok_kodu")));
}

bool TStokSayfasi::eventFilter(QObject* nesne, QEvent* olay)
{
    // Only Return or Enter on one of the product grids is consumed; every other event or object
    // goes on to the base class.
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter)
            for (TListeSayfasi* l : std::as_const(m_urunListeleri))
                if (nesne == l->grid()) {
                    // Enter always takes the basket path with the current row, even when the
                    // picture column is focused, unlike a double click there.
                    urunSatiri(l, l->cariSatir(), false);
                    // Returning true keeps the grid from also acting on the key.
                    return true;
                }
    }
    return QWidget::eventFilter(nesne, olay);
}

bool TStokSayfasi::girisYapildi() const { return m_oturum.girisYapildi(); }

void TStokSayfasi::bugunGirenYukle()
{
    // Checked in two steps: gunOku for a whole number, then the ceiling
    // TUrunListeleri::enFazlaGun, which only this tab applies.
    const std::optional<int> gun = gunOku(m_edtGun);
    if (!gun)
        return;
    if (*gun > TUrunListeleri::enFazlaGun) {
        MesajGoster(TUrunListeleri::gunSiniriMesaji(), mtDikkat);
        return;
    }
    // Cleared before the query, so when bugunGiren gives no result the list is left empty rather
    // than showing the previous rows.
    m_bugun->temizle();
    if (std::optional<TSonuc> s = m_listeler.bugunGiren(*gun, bugun()))
        m_bugun->yukle(std::move(*s));
}

void TStokSayfasi::cokSatanYukle()
{
    // Without a login the list keeps whatever it showed before.
    if (!girisYapildi())
        return;
    m_cokSatan->temizle();
    m_cokSatan->yukle(m_listeler.cokSatan());
}

void TStokSayfasi::fiyatiDegisenYukle()
{
    const std::optional<int> gun = gunOku(m_edtFiyatGun);
    if (!gun)
        return;
    // Unlike the other day-count tabs, this one applies neither a login check nor the day ceiling
    // before querying.
    m_fiyatDegisen->temizle();
    m_fiyatDegisen->yukle(m_listeler.fiyatiDegisen(*gun));
}

void TStokSayfasi::hareketsizYukle()
{
    // The login is checked before the box is read, so without one no day-count message appears
    // either.
    if (!girisYapildi())
        return;
    const std::optional<int> gun = gunOku(m_edtHareketsizGun);
    if (!gun)
        return;
    m_hareketsiz->temizle();
    m_hareketsiz->yukle(m_listeler.hareketsizStok(*gun));
}

void TStokSayfasi::kritikStokYukle()
{
    // Reloads fully on every "Yenile"; whether the tab can be reached at all depends on
    // kullaniciyaGore.
    m_kritik->temizle();
    m_kritik->yukle(m_listeler.kritikStok());
}

void TStokSayfasi::sevkeHazirYukle()
{
    if (!girisYapildi())
        return;
    // Runs on every showing of the tab, so the shipment list is always freshly queried.
    m_sevkHazir->temizle();
    m_sevkHazir->yukle(m_listeler.sevkeHazir());
}

void TStokSayfasi::sevkEdilemeyenYukle()
{
    if (!girisYapildi())
        return;
    m_sevkEdilemeyen->temizle();
    m_sevkEdilemeyen->yukle(m_listeler.sevkEdilemeyen());
}

void TStokSayfasi::kullaniciyaGore()
{
    // Slow movers are shown only to logged-in representatives; the critical stock tab and the two
    // shipment tabs only to logged-in users whose KullaniciTipi is 2.
    const TProgramUser& u = m_oturum.user();
    const bool giris = m_oturum.girisYapildi();
    // setTabVisible keeps each tab in place, so indexOf still finds it and a later call can show
    // it again.
    m_pcStok->setTabVisible(m_pcStok->indexOf(m_tsHareketsiz), giris && u.plasiyerMi());
    for (QWidget* w : {m_tsKritik, m_tsSevkHazir, m_tsSevkEdilemeyen})
        m_pcStok->setTabVisible(m_pcStok->indexOf(w), giris && u.KullaniciTipi == 2);
}

} // namespace kv
