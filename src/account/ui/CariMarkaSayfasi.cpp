/*
 * Shows the logged-in customer's purchases by brand, with the products of the current brand below.
 * markaGetir reads the brand totals and the full product detail for the user's CariKodu.
 * urunleriGoster filters the cached detail with markaUrunleri by the current brand's name, so
 * moving between brands needs no further read. m_detay is the state the two share, and temizle
 * empties it along with both grids.
 */
#include "account/ui/CariMarkaSayfasi.h"

#include "account/ui/AnalizSekmesi.h"
#include "core/Notices.h"
#include "core/ProgramUser.h"
#include "widgets/ListeSayfasi.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TCariMarkaSayfasi::TCariMarkaSayfasi(TSirketBaglanti& db, const TProgramUser& kullanici, QWidget* parent)
    : QWidget(parent), m_analiz(db), m_kullanici(kullanici)
{
    auto* kok = new QVBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 0);
    m_marka = markaListesi(QStringLiteral("grdCariMarkaAnaliz"), this);
    // Built without months, so s.bas and s.bit stay null; the tab takes three parts of the height
    // and the product grid two.
    const TAnalizSekmesi s = analizSekmesi(QStringLiteral("CariMarka"), m_marka, QStringLiteral("marka"),
                                           QStringLiteral("satis_tutari"), this, false);
    kok->addWidget(s.sayfa, 3);
    kok->addWidget(new QLabel(tr("Stok Bilgileri"), this));
    m_urun = new TListeSayfasi(QStringLiteral("grdCariMarkaAnalizDetay"),
                               {{QStringLiteral("STOK_KODU"), tr("Stok Kodu"), TBicim::Metin, 0, 110},
                                {QStringLiteral("STOK_ADI"), tr("Stok Adı"), TBicim::Metin, 0, 220},
                                {QStringLiteral("MIKTAR"), tr("Toplam Miktar"), TBicim::Tamsayi, 0, 90}},
                               this);
    kok->addWidget(m_urun, 2);
    connect(s.getir, &QPushButton::clicked, this, &TCariMarkaSayfasi::markaGetir);
    // A change of the current brand row only refilters m_detay.
    connect(m_marka, &TListeSayfasi::cariSatirDegisti, this, &TCariMarkaSayfasi::urunleriGoster);
}

void TCariMarkaSayfasi::markaGetir()
{
    TBeklemeGosterici bekle;
    const QString kod = m_kullanici.CariKodu;
    m_marka->yukle(m_analiz.cariMarka(kod));
    // An empty result keeps the last products, shown under no brand.
    if (m_marka->model()->rowCount() > 0)
        m_detay = m_analiz.cariMarkaDetay(kod);
    // Runs even after an empty result, so the lower grid always follows the current brand row.
    urunleriGoster();
}

void TCariMarkaSayfasi::urunleriGoster()
{
    const int r = m_marka->cariSatir();
    // With no current row, an empty brand name goes to markaUrunleri.
    const QString marka = r < 0 ? QString() : m_marka->model()->deger(r, QStringLiteral("marka")).toString();
    m_urun->yukle(TPlasiyerAnaliz::markaUrunleri(m_detay, marka));
}

void TCariMarkaSayfasi::temizle()
{
    // The cached detail is dropped as well, so a later refilter cannot bring back the previous
    // customer's products.
    m_detay = TSonuc();
    m_marka->temizle();
    m_urun->temizle();
}

} // namespace kv
