/*
 * Builds the representative's tabbed analysis page: orders with their lines, brand sales,
 * collections, region ageing, search queries and online customers. Each tab's Getir or Yenile
 * button asks TPlasiyerAnaliz for rows and loads them into that tab's TListeSayfasi grid. Most
 * queries are narrowed to the user through plasiyerFiltresi. Sales-support users (KullaniciTipi 2)
 * see every order and may re-open one. The owner sets girisYapildi, siparisServisi and sirket
 * after construction, and each of them is checked before it is called. m_siparisDetay is the one
 * piece of state shared between methods: siparisGetir fills it and siparisSatirlariniGoster reads
 * it.
 */
#include "account/ui/PlasiyerSayfasi.h"

#include "account/ui/AnalizSekmesi.h"
#include "account/ui/GridGrafigi.h"
#include "core/Notices.h"
#include "core/ProgramUser.h"
#include "core/Servisler.h"
#include "widgets/ListeModel.h"
#include "widgets/ListeSayfasi.h"
#include "catalog/StokIsaretleri.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <iterator>

namespace kv {


// m_kullanici is a reference, so the user object must outlive the page; every method reads it
// afresh rather than copying it.
TPlasiyerSayfasi::TPlasiyerSayfasi(TSirketBaglanti& db, const TProgramUser& kullanici, QWidget* parent)
    : QWidget(parent), m_analiz(db), m_kullanici(kullanici)
{
    setObjectName(QStringLiteral("PlasiyerSayfasi"));
    auto* kok = new QVBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 0);
    auto* sekmeler = new QTabWidget(this);
    sekmeler->setObjectName(QStringLiteral("pcPlasiyer"));
    kok->addWidget(sekmeler);

    // Both ends of every date range start at today's date, so a first Getir asks only for today.
    auto tarihKutusu = [](const QString& ad, QWidget* ust) {
        auto* d = new QDateEdit(QDate::currentDate(), ust);
        d->setObjectName(ad);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        return d;
    };

    // "Plasiyer Sipariş Analiz": the orders above, the lines of the current order below.
    auto* siparis = new QWidget(sekmeler);
    auto* siparisDuzen = new QVBoxLayout(siparis);
    auto* siparisUst = new QHBoxLayout;
    m_siparisBas = tarihKutusu(QStringLiteral("dtSiparisBaslangic"), siparis);
    m_siparisBit = tarihKutusu(QStringLiteral("dtSiparisBitis"), siparis);
    auto* siparisGetirBtn = new QPushButton(tr("Getir"), siparis);
    siparisGetirBtn->setObjectName(QStringLiteral("btnSiparisGetir"));
    m_siparisAdet = new QLabel(siparis);
    m_siparisAdet->setObjectName(QStringLiteral("lblSiparisAdet"));
    siparisUst->addWidget(new QLabel(tr("Başlangıç"), siparis));
    siparisUst->addWidget(m_siparisBas);
    siparisUst->addWidget(new QLabel(tr("Bitiş"), siparis));
    siparisUst->addWidget(m_siparisBit);
    siparisUst->addWidget(siparisGetirBtn);
    siparisUst->addStretch();
    siparisUst->addWidget(m_siparisAdet);
    siparisDuzen->addLayout(siparisUst);
    auto* siparisBolme = new QSplitter(Qt::Vertical, siparis);
    m_siparis = new TListeSayfasi(QStringLiteral("grdSiparisAnaliz"),
                                  {{QStringLiteral("KOD1"), tr("Bölge"), TBicim::Metin, 0, 90},
                                   {QStringLiteral("siparis_no"), tr("Siparis No"), TBicim::Metin, 0, 70},
                                   {QStringLiteral("cari_kod"), tr("Cari Kod"), TBicim::Metin, 0, 90},
                                   {QStringLiteral("cari_isim"), tr("Cari İsim"), TBicim::Metin, 0, 200},
                                   {QStringLiteral("tarih"), tr("Tarih"), TBicim::TarihSaat, 0, 120},
                                   {QStringLiteral("SEVKTIPI"), tr("Sevk Tipi"), TBicim::Metin, 0, 90},
                                   {QStringLiteral("SEVKFIRMA"), tr("Sevk Firma"), TBicim::Metin, 0, 110},
                                   {QStringLiteral("entegre_no"), tr("Entegre No"), TBicim::Metin, 0, 80},
                                   {QStringLiteral("onaylanmis"), tr("Onaylanmışmı?"), TBicim::Metin, 0, 80},
                                   {QStringLiteral("plasiyermi"), tr("Plasiyermi?"), TBicim::Metin, 0, 70},
                                   {QStringLiteral("plasiyer_kodu"), tr("Plasiyer Kodu"), TBicim::Metin, 0, 80},
                                   {QStringLiteral("genel_toplam"), tr("Genel Toplam"), TBicim::Ondalik, 2, 100},
                                   {QStringLiteral("siparis_not"), tr("Mesaj"), TBicim::Metin, 0, 160},
                                   {QStringLiteral("siparis_yanit"), tr("Yanıt"), TBicim::Metin, 0, 160}},
                                  siparisBolme);
    // Only genel_toplam is named as a total field; the other order columns are text or dates.
    m_siparis->setToplamAlanlari({QStringLiteral("genel_toplam")});
    m_siparis->setExcelAktarim(tr("Plasiyer Sipariş Analiz"));
    // The action sits in the grid's own menu, and whether it is visible is decided again each time
    // that menu opens.
    m_siparisAc = m_siparis->menu()->addAction(tr("Sipariş Aç"));
    m_siparisAc->setObjectName(QStringLiteral("actSiparisAc"));
    connect(m_siparisAc, &QAction::triggered, this, &TPlasiyerSayfasi::siparisAc);
    // The user is held by reference and its type can change after the page is built, so visibility
    // is checked when the menu opens and when the page is shown, not only once here.
    connect(m_siparis->menu(), &QMenu::aboutToShow, this, &TPlasiyerSayfasi::yetkileriGoster);
    // Sets the starting state before the menu first opens.
    yetkileriGoster();
    siparisBolme->addWidget(m_siparis);
    auto* satirKutusu = new QWidget(siparisBolme);
    auto* satirDuzen = new QVBoxLayout(satirKutusu);
    satirDuzen->setContentsMargins(0, 0, 0, 0);
    satirDuzen->addWidget(new QLabel(tr("Stok Bilgileri"), satirKutusu));
    m_siparisSatir = new TListeSayfasi(QStringLiteral("grdSiparisAnalizDetay"),
                                       {{QStringLiteral("stok_kodu"), tr("Stok Kodu"), TBicim::Metin, 0, 110},
                                        {QStringLiteral("stok_adi"), tr("Stok Adı"), TBicim::Metin, 0, 220},
                                        {QStringLiteral("miktar"), tr("Miktar"), TBicim::Tamsayi, 0, 60},
                                        {QStringLiteral("STOK_DURUM"), tr("Stok Durumu"), TBicim::Metin, 0, 80},
                                        {QStringLiteral("net_fiat"), tr("Net Fiyat"), TBicim::Ondalik, 2, 90},
                                        {QStringLiteral("nettutar"), tr("Net Tutar"), TBicim::Ondalik, 2, 90},
                                        {QStringLiteral("kdvnettutar"), tr("Kdv Dahil Net Tutar"), TBicim::Ondalik, 2, 110}},
                                       satirKutusu);
    // The stock state as the search grid shows it: its mark, the code as the hint.
    m_siparisSatir->model()->setIsaret(3, [](const QVariant& v) {
        const QImage& i = stokDurumIsareti(v.toString());
        // A code with no image gets an empty value, so the cell shows no mark instead of a blank
        // picture.
        return i.isNull() ? QVariant() : QVariant(i);
    });
    satirDuzen->addWidget(m_siparisSatir, 1);
    siparisBolme->addWidget(satirKutusu);
    siparisDuzen->addWidget(siparisBolme, 1);
    sekmeler->addTab(siparis, tr("Plasiyer Sipariş Analiz"));
    connect(siparisGetirBtn, &QPushButton::clicked, this, &TPlasiyerSayfasi::siparisGetir);
    // Moving to another order row shows that order's lines from the detail already fetched,
    // without another query.
    connect(m_siparis, &TListeSayfasi::cariSatirDegisti, this, &TPlasiyerSayfasi::siparisSatirlariniGoster);

    m_marka = markaListesi(QStringLiteral("grdMarkaAnaliz"), this);
    m_tahsilat = new TListeSayfasi(QStringLiteral("grdTahsilat"),
                                   {{QStringLiteral("ISLEM"), tr("Tahsilat Tipi"), TBicim::Metin, 0, 160},
                                    {QStringLiteral("MIKTAR"), tr("Tutar"), TBicim::Ondalik, 2, 130}},
                                   this);
    m_tahsilat->setExcelAktarim(tr("Tahsilat"));

    // The brand tab is built by analizSekmesi from the grid with "marka" as the category field and
    // "satis_tutari" as the value field; the tab's range widgets and button are returned in the
    // struct.
    const TAnalizSekmesi markaSekme =
        analizSekmesi(QStringLiteral("Marka"), m_marka, QStringLiteral("marka"), QStringLiteral("satis_tutari"), sekmeler);
    // These range widgets are read later through currentData().toInt(), not as dates.
    m_markaBas = markaSekme.bas;
    m_markaBit = markaSekme.bit;
    sekmeler->addTab(markaSekme.sayfa, tr("Marka Satış Analizi"));
    const TAnalizSekmesi tahSekme =
        analizSekmesi(QStringLiteral("Tahsilat"), m_tahsilat, QStringLiteral("ISLEM"), QStringLiteral("MIKTAR"), sekmeler);
    m_tahBas = tahSekme.bas;
    m_tahBit = tahSekme.bit;
    sekmeler->addTab(tahSekme.sayfa, tr("Tahsilat"));
    // "Bölge Yaşlandırma Listesi"
    auto* bolge = new QWidget(sekmeler);
    auto* bolgeDuzen = new QVBoxLayout(bolge);
    auto* yenile = new QPushButton(tr("Yenile"), bolge);
    yenile->setObjectName(QStringLiteral("btnBolgeYenile"));
    bolgeDuzen->addWidget(yenile, 0, Qt::AlignLeft);
    QList<TListeKolonu> kolonlar{{QStringLiteral("KOD_ACIKLAMA"), tr("Bölge"), TBicim::Metin, 0, 110},
                                 {QStringLiteral("PLASIYER_KODU"), tr("Plasiyer Kodu"), TBicim::Metin, 0, 80},
                                 {QStringLiteral("IL"), tr("İl"), TBicim::Metin, 0, 90},
                                 {QStringLiteral("ILCE"), tr("İlçe"), TBicim::Metin, 0, 90},
                                 {QStringLiteral("CARI_KOD"), tr("Cari Kod"), TBicim::Metin, 0, 90},
                                 {QStringLiteral("CARI_ISIM"), tr("Cari İsim"), TBicim::Metin, 0, 200},
                                 {QStringLiteral("VADE"), tr("Vade"), TBicim::Ondalik, 0, 50},
                                 {QStringLiteral("BAKIYE"), tr("Bakiye"), TBicim::Ondalik, 2, 100}};
    // S0 to S7 by days past due; the two ends hold what lies beyond the ranges, so every
    // open debit is under a caption that names its age.
    const char* kovalar[] = {"[..-61]", "[-60..0]", "[1..15]", "[16..30]", "[31..45]", "[46..90]", "[91..360]", "[361..]"};
    // The totals are BAKIYE plus every bucket column, so each age column gets its own sum.
    QStringList toplamlar{QStringLiteral("BAKIYE")};
    // std::size gives 8 here, so i runs 0..7: i = 0 adds field "S0" captioned "[..-61]" and i = 7
    // adds "S7" captioned "[361..]". The region grid ends up with 8 fixed and 8 bucket columns.
    for (int i = 0; i < int(std::size(kovalar)); ++i) {
        const QString alan = QStringLiteral("S%1").arg(i);
        kolonlar.append({alan, QString::fromLatin1(kovalar[i]), TBicim::Ondalik, 2, 90});
        toplamlar << alan;
    }
    m_bolge = new TListeSayfasi(QStringLiteral("grdBolgeYaslandirma"), kolonlar, bolge);
    m_bolge->setToplamAlanlari(toplamlar);
    m_bolge->setExcelAktarim(tr("Bölge Yaşlandırma Listesi"));
    bolgeDuzen->addWidget(m_bolge, 1);
    sekmeler->addTab(bolge, tr("Bölge Yaşlandırma Listesi"));
    connect(yenile, &QPushButton::clicked, this, &TPlasiyerSayfasi::bolgeGetir);
    // Switching to the region tab reloads it each time; the lambda holds raw pointers to child
    // widgets of this page, and this page is also the connection's context.
    connect(sekmeler, &QTabWidget::currentChanged, this, [this, sekmeler, bolge](int i) {
        if (sekmeler->widget(i) == bolge)
            bolgeGetir();
    });

    // "Arama Sorgulama"
    auto* arama = new QWidget(sekmeler);
    auto* aramaDuzen = new QVBoxLayout(arama);
    auto* aramaUst = new QHBoxLayout;
    m_aramaBas = tarihKutusu(QStringLiteral("dtAramaBaslangic"), arama);
    m_aramaBit = tarihKutusu(QStringLiteral("dtAramaBitis"), arama);
    auto* aramaGetirBtn = new QPushButton(tr("Getir"), arama);
    aramaGetirBtn->setObjectName(QStringLiteral("btnAramaGetir"));
    aramaUst->addWidget(new QLabel(tr("Başlangıç"), arama));
    aramaUst->addWidget(m_aramaBas);
    aramaUst->addWidget(new QLabel(tr("Bitiş"), arama));
    aramaUst->addWidget(m_aramaBit);
    aramaUst->addWidget(aramaGetirBtn);
    aramaUst->addStretch();
    aramaDuzen->addLayout(aramaUst);
    m_arama = new TListeSayfasi(QStringLiteral("grdAramaSorgulama"),
                                {{QStringLiteral("KULLID"), tr("Cari Kodu"), TBicim::Metin, 0, 90},
                                 {QStringLiteral("CARI_ISIM"), tr("Cari İsim"), TBicim::Metin, 0, 200},
                                 {QStringLiteral("ZAMANI"), tr("Arama Zamanı"), TBicim::TarihSaat, 0, 130},
                                 {QStringLiteral("KISIT1"), tr("Arama Kısıtı"), TBicim::Metin, 0, 160},
                                 {QStringLiteral("SONUC"), tr("Sonuç"), TBicim::Tamsayi, 0, 60}},
                                arama);
    m_arama->setExcelAktarim(tr("Arama Sorgulama"));
    aramaDuzen->addWidget(m_arama, 1);
    sekmeler->addTab(arama, tr("Arama Sorgulama"));
    connect(aramaGetirBtn, &QPushButton::clicked, this, &TPlasiyerSayfasi::aramaGetir);

    // "Online Müşteri"
    auto* online = new QWidget(sekmeler);
    auto* onlineDuzen = new QVBoxLayout(online);
    auto* onlineUst = new QHBoxLayout;
    auto* onlineYenile = new QPushButton(tr("Yenile"), online);
    onlineYenile->setObjectName(QStringLiteral("btnOnlineYenile"));
    m_onlineAdet = new QLabel(online);
    m_onlineAdet->setObjectName(QStringLiteral("lblOnlineAdet"));
    onlineUst->addWidget(onlineYenile);
    onlineUst->addStretch();
    onlineUst->addWidget(m_onlineAdet);
    onlineDuzen->addLayout(onlineUst);
    m_online = new TListeSayfasi(QStringLiteral("grdOnlineMusteri"),
                                 {{QStringLiteral("cari_kod"), tr("Cari Kodu"), TBicim::Metin, 0, 90},
                                  {QStringLiteral("cari_isim"), tr("Cari Adı"), TBicim::Metin, 0, 200},
                                  {QStringLiteral("UIP"), tr("İp Adresi"), TBicim::Metin, 0, 100},
                                  {QStringLiteral("UTERM"), tr("Terminal"), TBicim::Metin, 0, 100},
                                  {QStringLiteral("UVERSIYON"), tr("Versiyon"), TBicim::Metin, 0, 70},
                                  {QStringLiteral("SORGU_SAYISI"), tr("Sorgu Adedi"), TBicim::Tamsayi, 0, 70},
                                  {QStringLiteral("AKTIF_SURE"), tr("Aktif Sure (dk)"), TBicim::Tamsayi, 0, 80},
                                  {QStringLiteral("UTIME"), tr("Bağlantı Başlangıcı"), TBicim::TarihSaat, 0, 130},
                                  {QStringLiteral("PERIOD"), tr("Süre"), TBicim::Metin, 0, 60}},
                                 online);
    m_online->setExcelAktarim(tr("Online Müşteri"));
    onlineDuzen->addWidget(m_online, 1);
    sekmeler->addTab(online, tr("Online Müşteri"));
    connect(onlineYenile, &QPushButton::clicked, this, &TPlasiyerSayfasi::onlineGetir);

    connect(markaSekme.getir, &QPushButton::clicked, this, &TPlasiyerSayfasi::markaGetir);
    connect(tahSekme.getir, &QPushButton::clicked, this, &TPlasiyerSayfasi::tahsilatGetir);
}

// Type 2 is the sales desk, the only user type that reads all orders and may re-open one.
bool TPlasiyerSayfasi::satisDestek() const { return m_kullanici.KullaniciTipi == 2; }

// Re-opening an order undoes the desk's decision, so only the desk is offered it.
void TPlasiyerSayfasi::yetkileriGoster() { m_siparisAc->setVisible(satisDestek()); }

// Visibility is refreshed before the base class shows the page.
void TPlasiyerSayfasi::showEvent(QShowEvent* e)
{
    yetkileriGoster();
    QWidget::showEvent(e);
}

void TPlasiyerSayfasi::siparisGetir()
{
    // The desk has no customers of its own: its code would find none.
    const QVariant pls = satisDestek() ? QVariant() : plasiyerFiltresi(m_kullanici);
    m_siparis->yukle(m_analiz.siparisAnaliz(pls, m_siparisBas->date(), m_siparisBit->date()));
    const int adet = m_siparis->model()->rowCount();
    // %n picks the singular or plural form of the word from adet.
    m_siparisAdet->setText(tr("%n Sipariş", nullptr, adet));
    // An empty result keeps the last lines, shown under no order.
    if (adet > 0)
        m_siparisDetay = m_analiz.siparisAnalizDetay(pls, m_siparisBas->date(), m_siparisBit->date());
    // Called even if the current row stayed the same, because the detail behind it may have been
    // replaced.
    siparisSatirlariniGoster();
}

void TPlasiyerSayfasi::siparisSatirlariniGoster()
{
    // With no current row, the order number is empty.
    const int r = m_siparis->cariSatir();
    const QString no = r < 0 ? QString() : m_siparis->model()->deger(r, QStringLiteral("siparis_no")).toString();
    m_siparisSatir->yukle(TPlasiyerAnaliz::siparisSatirlari(m_siparisDetay, no));
}

bool TPlasiyerSayfasi::siparisAc()
{
    const int r = m_siparis->cariSatir();
    // The order service is looked up on each call, since its module may have registered after this
    // page was built.
    ISiparisServisi* servis = siparisServisi ? siparisServisi() : nullptr;
    // Returns false for any refusal: no current row, no order service yet, or a user who is not
    // the desk. The desk check is repeated here even though the action is already hidden for other
    // users.
    if (r < 0 || !servis || !satisDestek())
        return false;
    const QString no = m_siparis->model()->deger(r, QStringLiteral("siparis_no")).toString();
    if (!servis->siparisAc(no))
        return false;
    // The grid shows the order waiting for approval again.
    siparisGetir();
    // After the reload, the selection goes back to the same row position the user acted on.
    m_siparis->setCariSatir(r);
    return true;
}

void TPlasiyerSayfasi::markaGetir()
{
    // Only the brand query runs with the wait indicator, which lives until this function returns.
    TBeklemeGosterici bekle;
    // The two range values are the item data of the tab's range widgets, turned into integers.
    m_marka->yukle(m_analiz.markaSatis(plasiyerFiltresi(m_kullanici), m_markaBas->currentData().toInt(),
                                       m_markaBit->currentData().toInt()));
}

void TPlasiyerSayfasi::bolgeGetir()
{
    // Also reached when the region tab is opened, so before login this does nothing; if the owner
    // never set the callback, the query runs.
    if (girisYapildi && !girisYapildi())
        return;
    m_bolge->yukle(m_analiz.bolgeYaslandirma(plasiyerFiltresi(m_kullanici)));
}

// The search list is narrowed by dates only, with no representative filter.
void TPlasiyerSayfasi::aramaGetir() { m_arama->yukle(m_analiz.aramalar(m_aramaBas->date(), m_aramaBit->date())); }

void TPlasiyerSayfasi::onlineGetir()
{
    // Without a sirket callback, an empty company string is passed.
    m_online->yukle(m_analiz.onlineMusteriler(plasiyerFiltresi(m_kullanici), sirket ? sirket() : QString()));
    // The count is the number of rows loaded, e.g. "12 Adet".
    m_onlineAdet->setText(tr("%1 Adet").arg(m_online->model()->rowCount()));
}

void TPlasiyerSayfasi::tahsilatGetir()
{
    // Same range reading as the brand tab, but without a wait indicator.
    m_tahsilat->yukle(m_analiz.tahsilat(plasiyerFiltresi(m_kullanici), m_tahBas->currentData().toInt(),
                                        m_tahBit->currentData().toInt()));
}

} // namespace kv
