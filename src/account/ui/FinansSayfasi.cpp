/*
 * The customer's finance page, with four tabs: account movements with totals and the ageing and
 * prior-year reports, pending documents, POS receipts and bank accounts. Every read goes through
 * m_hesap with the logged-in user's CariKodu. toplamGoster stores the totals in m_toplam, and
 * yaslandirmaHesapla reads them right after refreshing the movements. The receipts and bank tabs
 * load when chosen. Clicking a receipt opens a printable receipt, and clicking an eligible
 * movement opens its invoice detail.
 */
#include "account/ui/FinansSayfasi.h"

#include "account/HesapRaporlari.h"
#include "account/Yaslandirma.h"
#include "account/ui/HesapServisi.h"
#include "account/ui/frmFaturaDetay.h"
#include "account/ui/frmRaporOnizleme.h"
#include "core/Notices.h"
#include "core/ProgramUser.h"
#include "core/TurkceSayi.h"
#include "widgets/ListeSayfasi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace kv {

namespace {

QPushButton* dugme(const QString& ad, const QString& yazi, QWidget* ust)
{
    auto* b = new QPushButton(yazi, ust);
    b->setObjectName(ad);
    return b;
}

QLabel* tutarEtiketi(const QString& ad, QWidget* ust)
{
    // Starts at zero with two decimals, right aligned and selectable for copying.
    auto* l = new QLabel(sayiMetni(0, 2), ust);
    l->setObjectName(ad);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(120);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Re-enables the buttons however the work ends (an error goes on to the program's handler).
struct TDugmeKilidi
{
    // Holds a reference to the page's list, so the page must outlive the lock; a lock on the stack
    // of a member function meets this.
    QList<QPushButton*>& dugmeler;
    explicit TDugmeKilidi(QList<QPushButton*>& d) : dugmeler(d)
    {
        for (QPushButton* b : dugmeler)
            b->setEnabled(false);
    }
    ~TDugmeKilidi()
    {
        for (QPushButton* b : dugmeler)
            b->setEnabled(true);
    }
};

} // namespace

TFinansSayfasi::TFinansSayfasi(TSirketBaglanti& db, const TProgramUser& kullanici, THesapServisi& servis, QWidget* parent)
    : QWidget(parent), m_db(db), m_kullanici(kullanici), m_servis(servis), m_hesap(db)
{
    setObjectName(QStringLiteral("FinansSayfasi"));
    auto* kok = new QVBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 0);
    m_sekmeler = new QTabWidget(this);
    m_sekmeler->setObjectName(QStringLiteral("pcFinans"));
    kok->addWidget(m_sekmeler);

    // "Cari Hareket"
    auto* cari = new QWidget(m_sekmeler);
    cari->setObjectName(QStringLiteral("tsCariHareket"));
    auto* cariDuzen = new QVBoxLayout(cari);
    auto* ust = new QHBoxLayout;
    auto* getir = dugme(QStringLiteral("btnCariHesapGetir"), tr("Cari Hesap Getir"), cari);
    auto* yas = dugme(QStringLiteral("btnYaslandirma"), tr("Yaşlandırma Hesapla"), cari);
    auto* onceki = dugme(QStringLiteral("btnOncekiSene"), tr("Önceki Sene"), cari);
    ust->addWidget(getir);
    ust->addWidget(yas);
    ust->addWidget(onceki);
    ust->addStretch();
    cariDuzen->addLayout(ust);
    m_hareketler = new TListeSayfasi(
        QStringLiteral("grdCariHareket"),
        {{QStringLiteral("TARIH"), tr("Tarih"), TBicim::Tarih, 0, 90},
         {QStringLiteral("BELGE_NO"), tr("Belge No"), TBicim::Metin, 0, 130},
         {QStringLiteral("ACIKLAMA"), tr("Açıklama"), TBicim::Metin, 0, 220},
         {QStringLiteral("VADE_TARIHI"), tr("Vade Tarihi"), TBicim::Tarih, 0, 90},
         {QStringLiteral("PROJE_KODU"), tr("Proje Kodu"), TBicim::Metin, 0, 90},
         {QStringLiteral("BORC"), tr("Borç"), TBicim::Ondalik, 2, 110},
         {QStringLiteral("ALACAK"), tr("Alacak"), TBicim::Ondalik, 2, 110},
         {QStringLiteral("BAKIYE"), tr("Bakiye"), TBicim::Ondalik, 2, 110}},
        cari);
    m_hareketler->setExcelAktarim(tr("Cari Hareket"));
    cariDuzen->addWidget(m_hareketler, 1);
    auto* alt = new QHBoxLayout;
    m_borc = tutarEtiketi(QStringLiteral("lblBorcToplami"), cari);
    m_alacak = tutarEtiketi(QStringLiteral("lblAlacakToplami"), cari);
    m_bakiye = tutarEtiketi(QStringLiteral("lblBakiye"), cari);
    m_bakiyeBaslik = new QLabel(tr("Alacak Bakiye"), cari);
    m_bakiyeBaslik->setObjectName(QStringLiteral("lblBakiyeBaslik"));
    alt->addStretch();
    alt->addWidget(new QLabel(tr("Borç Toplamı"), cari));
    alt->addWidget(m_borc);
    alt->addWidget(new QLabel(tr("Alacak Toplamı"), cari));
    alt->addWidget(m_alacak);
    alt->addWidget(m_bakiyeBaslik);
    alt->addWidget(m_bakiye);
    cariDuzen->addLayout(alt);
    m_sekmeler->addTab(cari, tr("Cari Hareket"));

    // "Beklemedeki Evrak Listesi"
    auto* evrak = new QWidget(m_sekmeler);
    evrak->setObjectName(QStringLiteral("tsEvrak"));
    auto* evrakDuzen = new QVBoxLayout(evrak);
    auto* evrakGetirBtn = dugme(QStringLiteral("btnEvrakGetir"), tr("Getir"), evrak);
    auto* evrakUst = new QHBoxLayout;
    evrakUst->addWidget(evrakGetirBtn);
    evrakUst->addStretch();
    evrakDuzen->addLayout(evrakUst);
    m_evraklar = new TListeSayfasi(
        QStringLiteral("grdEvrak"),
        {{QStringLiteral("EVRAK_TIPI"), tr("Evrak Tipi"), TBicim::Metin, 0, 80},
         {QStringLiteral("EVRAKNO"), tr("Evrak No"), TBicim::Metin, 0, 110},
         {QStringLiteral("VADETARIH"), tr("Vade Tarihi"), TBicim::Tarih, 0, 90},
         {QStringLiteral("ASIL_BORCLU"), tr("Asıl Borçlu"), TBicim::Metin, 0, 200},
         {QStringLiteral("TUTAR"), tr("Tutar"), TBicim::Ondalik, 2, 110},
         {QStringLiteral("EVRAK_BILGI"), tr("Bankası / Düzenlendiği Yer"), TBicim::Metin, 0, 200},
         {QStringLiteral("SERINO"), tr("Seri No"), TBicim::Metin, 0, 90}},
        evrak);
    // The list's own rows, not the movements.
    m_evraklar->setExcelAktarim(tr("Beklemedeki Evrak Listesi"));
    evrakDuzen->addWidget(m_evraklar, 1);
    m_sekmeler->addTab(evrak, tr("Beklemedeki Evrak Listesi"));

    // "Pos Makbuzları" and "Banka Hesapları": read again on every showing.
    m_makbuzlar = new TListeSayfasi(
        QStringLiteral("grdPosMakbuz"),
        {{QStringLiteral("ISLEMTARIHI"), tr("İşlem Tarihi"), TBicim::TarihSaat, 0, 130},
         {QStringLiteral("BANKAADI"), tr("Banka Adı"), TBicim::Metin, 0, 160},
         {QStringLiteral("TAKSITSAYISI"), tr("Taksit Sayısı"), TBicim::Metin, 0, 80},
         {QStringLiteral("KARTUZERINDEKIISIM"), tr("Kart Sahibi"), TBicim::Metin, 0, 180},
         {QStringLiteral("ONAYKODU"), tr("Provizyon No"), TBicim::Metin, 0, 100},
         {QStringLiteral("ISLEMNO"), tr("İşlem No"), TBicim::Metin, 0, 110},
         {QStringLiteral("KOMISYONLUTUTAR"), tr("Tutar"), TBicim::Ondalik, 2, 110}},
        m_sekmeler);
    // The grids are the tab pages themselves, so the tab object names go on them.
    m_makbuzlar->setObjectName(QStringLiteral("tsPosMakbuz"));
    m_sekmeler->addTab(m_makbuzlar, tr("Pos Makbuzları"));
    m_bankalar = new TListeSayfasi(QStringLiteral("grdBankaHesap"),
                                   {{QStringLiteral("banka_adi"), tr("Banka Adı"), TBicim::Metin, 0, 180},
                                    {QStringLiteral("subesi"), tr("Şubesi"), TBicim::Metin, 0, 140},
                                    {QStringLiteral("hesap_no"), tr("Hesap No"), TBicim::Metin, 0, 120},
                                    {QStringLiteral("iban_no"), tr("IBAN No"), TBicim::Metin, 0, 260},
                                    {QStringLiteral("aciklama"), tr("Açıklama"), TBicim::Metin, 0, 160}},
                                   m_sekmeler);
    m_bankalar->setObjectName(QStringLiteral("tsBankaHesap"));
    m_sekmeler->addTab(m_bankalar, tr("Banka Hesapları"));
    // These two tabs have no button, so choosing the tab is their only refresh.
    connect(m_sekmeler, &QTabWidget::currentChanged, this, [this](int i) {
        if (m_sekmeler->widget(i) == m_makbuzlar)
            makbuzGetir();
        else if (m_sekmeler->widget(i) == m_bankalar)
            bankaGetir();
    });
    connect(m_makbuzlar, &TListeSayfasi::satirSecildi, this, &TFinansSayfasi::makbuzGoster);

    // Only these four buttons are locked during long work; the receipt and bank tabs have none.
    m_dugmeler = {getir, yas, onceki, evrakGetirBtn};
    connect(getir, &QPushButton::clicked, this, &TFinansSayfasi::cariHesapGetir);
    connect(yas, &QPushButton::clicked, this, &TFinansSayfasi::yaslandirmaHesapla);
    connect(onceki, &QPushButton::clicked, this, &TFinansSayfasi::oncekiSene);
    connect(evrakGetirBtn, &QPushButton::clicked, this, &TFinansSayfasi::evrakGetir);
    connect(m_hareketler, &TListeSayfasi::satirSecildi, this, &TFinansSayfasi::hareketSecildi);
}

void TFinansSayfasi::showEvent(QShowEvent* olay)
{
    // Resets to the first tab before the base event; a switch away from the receipts or bank tab
    // signals index 0, which loads nothing.
    m_sekmeler->setCurrentIndex(0);
    QWidget::showEvent(olay);
}

void TFinansSayfasi::toplamGoster(const TCariToplam& t)
{
    m_toplam = t;
    m_borc->setText(sayiMetni(t.borc, 2));
    m_alacak->setText(sayiMetni(t.alacak, 2));
    m_bakiye->setText(sayiMetni(t.bakiye, 2));
    // The heading text comes from TCariToplam.
    m_bakiyeBaslik->setText(t.bakiyeBasligi());
}

void TFinansSayfasi::cariHesapGetir()
{
    TBeklemeGosterici bekle;
    const QString kod = m_kullanici.CariKodu;
    TSonuc s = m_hesap.hareketler(kod);
    // With no movements, the totals become zero too, so a following ageing run finds no debt.
    if (s.isEmpty()) {
        m_hareketler->temizle();
        toplamGoster(cariToplamHesapla(0, 0));
        return;
    }
    // The last index is taken before s is moved into the grid.
    const int son = s.rowCount() - 1;
    // The totals come from their own query, not from summing the loaded rows.
    toplamGoster(m_hesap.toplam(kod));
    m_hareketler->yukle(std::move(s));
    // The newest movement, the last row, becomes current.
    m_hareketler->setCariSatir(son);
}

void TFinansSayfasi::yaslandirmaHesapla()
{
    // Returns quietly while the service is still busy, before any button is locked.
    if (m_servis.calisiyorMu())
        return;
    TDugmeKilidi kilit(m_dugmeler);
    // Reloads first so that m_toplam is current when the debt is computed.
    cariHesapGetir();
    // The debt as the totals show it, to the cent.
    const double borc = kurusaYuvarla(kurusaYuvarla(m_toplam.borc) - kurusaYuvarla(m_toplam.alacak));
    // A zero or credit balance shows a positive message instead of a report.
    if (borc > 0)
        m_servis.yaslandirmaGoster(m_kullanici.CariKodu, borc);
    else
        MesajGoster(tr("Borcunuz bulunmamaktadır.."), mtOlumlu);
}

void TFinansSayfasi::oncekiSene()
{
    TDugmeKilidi kilit(m_dugmeler);
    QString html;
    {
        TBeklemeGosterici bekle;
        // The customer block is read separately from the prior-year movements; both feed the
        // report.
        const TYaslandirmaBasligi cari = cariBlokuOku(m_db, m_kullanici.CariKodu);
        html = oncekiSeneRaporuHtml(cari, m_hesap.oncekiSene(m_kullanici.CariKodu));
    }
    TfrmRaporOnizleme d(tr("Önceki Sene Cari Hareket"), html, this);
    d.exec();
}

void TFinansSayfasi::evrakGetir()
{
    TBeklemeGosterici bekle;
    m_evraklar->yukle(m_hesap.evraklar(m_kullanici.CariKodu));
}

// Runs without a wait indicator, on each choice of the tab.
void TFinansSayfasi::makbuzGetir() { m_makbuzlar->yukle(m_hesap.makbuzlar(m_kullanici.CariKodu)); }

void TFinansSayfasi::bankaGetir() { m_bankalar->yukle(m_hesap.bankaHesaplari()); }

void TFinansSayfasi::makbuzGoster(int satir)
{
    const TListeModel* m = m_makbuzlar->model();
    // Rows outside the model, such as -1 for no row, are ignored.
    if (satir < 0 || satir >= m->rowCount())
        return;
    // The receipt of the row shown, whatever the sort order: one row of the model's result.
    const TSonuc& s = m->sonuc();
    int sonucSatiri = -1;
    const QString islemNo = m->metin(satir, QStringLiteral("ISLEMNO"));
    // The first result row with the same ISLEMNO wins, so two receipts sharing a number both show
    // the first.
    for (int r = 0; r < s.rowCount() && sonucSatiri < 0; ++r)
        if (s.text(r, QStringLiteral("ISLEMNO")) == islemNo)
            sonucSatiri = r;
    if (sonucSatiri < 0)
        return;
    // The receipt prints on an A5 landscape page with the distributor lines in m_firma.
    TfrmRaporOnizleme d(tr("Kredi Kartı Makbuzu"), kartMakbuzuHtml(s, sonucSatiri, m_firma), this,
                        TRaporSayfasi::a5Yatay());
    d.exec();
}

// The bank grid is left as it is; it is read again whenever its tab is chosen.
void TFinansSayfasi::temizle()
{
    m_hareketler->temizle();
    m_evraklar->temizle();
    m_makbuzlar->temizle();
    toplamGoster(cariToplamHesapla(0, 0));
}

void TFinansSayfasi::hareketSecildi(int satir)
{
    const TListeModel* m = m_hareketler->model();
    if (satir < 0 || satir >= m->rowCount())
        return;
    // Only movements whose type and description faturaAcilirMi accepts open the invoice dialog.
    if (!TCariHesap::faturaAcilirMi(m->metin(satir, QStringLiteral("HAREKET_TURU")),
                                    m->metin(satir, QStringLiteral("ACIKLAMA"))))
        return;
    // The dialog gets the account queries, the customer code and name, and the document number of
    // the row.
    TfrmFaturaDetay d(m_hesap, m_kullanici.CariKodu, m_kullanici.Cariisim,
                      m->metin(satir, QStringLiteral("BELGE_NO")), this);
    d.exec();
}

} // namespace kv
