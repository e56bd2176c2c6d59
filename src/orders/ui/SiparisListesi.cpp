/*
 * Shows one order state of a customer as two linked grids: order headers on top of a vertical
 * splitter, and below them, inside "Stok Bilgileri", the lines of whichever header is current.
 * goster receives the headers together with the lines of all of those orders. It keeps the lines
 * whole in m_tumSatirlar and rebuilds the lower grid from them each time the current header
 * changes, matching on siparis_no. The approved variant adds integration, approver, transfer and
 * reply columns to the headers, and recording and sending users to the lines.
 */
#include "orders/ui/SiparisListesi.h"

#include "widgets/ListeSayfasi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace kv {

namespace {

// Column order is number, date, the four approved-only columns, total, message, then the
// approved-only reply, so the header grid has 4 columns when not approved and 9 when approved.
QList<TListeKolonu> baslikKolonlari(bool onayli)
{
    using B = TBicim;
    QList<TListeKolonu> k{{QStringLiteral("siparis_no"), QObject::tr("Sipariş No"), B::Metin, 0, 80, true},
                          {QStringLiteral("tarih"), QObject::tr("Tarih"), B::TarihSaat, 0, 120, true}};
    if (onayli)
        k.append({{QStringLiteral("entegre_no"), QObject::tr("Entegre No"), B::Metin, 0, 100, true},
                  {QStringLiteral("onaylayan"), QObject::tr("Onaylayan"), B::Metin, 0, 80, true},
                  {QStringLiteral("AKTARAN"), QObject::tr("Aktaran"), B::Metin, 0, 80, true},
                  {QStringLiteral("onay_tarih"), QObject::tr("Aktarım Zamanı"), B::TarihSaat, 0, 120, true}});
    k.append({{QStringLiteral("genel_toplam"), QObject::tr("Genel Toplam"), B::Ondalik, 2, 100, true},
              {QStringLiteral("siparis_not"), QObject::tr("Mesaj"), B::Metin, 0, 220, true}});
    if (onayli)
        k.append({QStringLiteral("siparis_yanit"), QObject::tr("Cevap"), B::Metin, 0, 240, true});
    return k;
}

// Columns 0 and 1 are always product code and name; satirlariGoster sorts on index 1 and relies on
// this order.
QList<TListeKolonu> satirKolonlari(bool onayli)
{
    using B = TBicim;
    QList<TListeKolonu> k{{QStringLiteral("stok_kodu"), QObject::tr("Stok Kodu"), B::Metin, 0, 110, true},
                          {QStringLiteral("stok_adi"), QObject::tr("Stok Adı"), B::Metin, 0, 260, true},
                          {QStringLiteral("miktar"), QObject::tr("Miktar"), B::Tamsayi, 0, 60, true},
                          {QStringLiteral("net_fiat"), QObject::tr("Net Fiyat"), B::Ondalik, 2, 90, true},
                          {QStringLiteral("nettutar"), QObject::tr("Net Tutar"), B::Ondalik, 2, 90, true},
                          {QStringLiteral("kdvnettutar"), QObject::tr("KDV'li Tutar"), B::Ondalik, 2, 90, true}};
    if (onayli)
        k.append({{QStringLiteral("KAYIT_ID"), QObject::tr("Kaydeden"), B::Metin, 0, 80, true},
                  {QStringLiteral("GONDEREN_ID"), QObject::tr("Gönderen"), B::Metin, 0, 80, true}});
    return k;
}

} // namespace

TSiparisListesi::TSiparisListesi(const QString& ad, bool onayli, TYerlesimDeposu* yerlesim, QWidget* parent)
    : QWidget(parent)
{
    // All object names are built from ad so that the two lists on one page, and their grids and
    // buttons, never share a name.
    setObjectName(QStringLiteral("pnl") + ad);
    auto* d = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    m_tekrar = new QPushButton(tr("Tekrar Sipariş Ver"), this);
    m_tekrar->setObjectName(QStringLiteral("btnTekrarSiparis") + ad);
    m_tekrar->setToolTip(tr("Seçili siparişin satırlarını sepete ekler"));
    ust->addWidget(m_tekrar);
    ust->addStretch();
    d->addLayout(ust);
    auto* bolucu = new QSplitter(Qt::Vertical, this);
    m_basliklar = new TListeSayfasi(QStringLiteral("grd") + ad, baslikKolonlari(onayli), bolucu);
    auto* kutu = new QGroupBox(tr("Stok Bilgileri"), bolucu);
    auto* kd = new QVBoxLayout(kutu);
    m_satirlar = new TListeSayfasi(QStringLiteral("grd") + ad + QStringLiteral("Detay"), satirKolonlari(onayli), kutu);
    kd->addWidget(m_satirlar);
    bolucu->addWidget(m_basliklar);
    bolucu->addWidget(kutu);
    d->addWidget(bolucu, 1);
    // Both grids receive the layout store only after they are built and placed in the splitter.
    m_basliklar->setYerlesim(yerlesim);
    m_satirlar->setYerlesim(yerlesim);
    // Each change of current header refilters the lines, so the lower grid always matches the
    // selected order.
    connect(m_basliklar, &TListeSayfasi::cariSatirDegisti, this, [this] { satirlariGoster(); });
}

void TSiparisListesi::goster(TSiparisTakip::TSiparisler s)
{
    // Without headers the line statement did not run: the lines shown stay as they were,
    // but no header points at them any more.
    if (s.satirlarOkundu)
        m_tumSatirlar = std::move(s.satirlar);
    // Headers are loaded before the filter runs, so that cariSiparisNo reads the new list's
    // current row rather than the old one.
    m_basliklar->yukle(std::move(s.basliklar));
    satirlariGoster();
}

int TSiparisListesi::cariSiparisNo() const
{
    const int r = m_basliklar->cariSatir();
    // With no current row the method returns 0, and a non-numeric number also converts to 0;
    // satirlariGoster treats 0 as "show no lines".
    return r < 0 ? 0 : m_basliklar->model()->deger(r, QStringLiteral("siparis_no")).toInt();
}

void TSiparisListesi::satirlariGoster()
{
    const int no = cariSiparisNo();
    QVector<QVector<QVariant>> satirlar;
    // The column is looked up by name; if it is absent (k = −1), no line can be matched.
    const int k = m_tumSatirlar.columnIndex(QStringLiteral("siparis_no"));
    // Example: if header 1024 is current and m_tumSatirlar holds lines of orders 1024 and 1030,
    // only the 1024 lines are kept.
    if (no > 0 && k >= 0)
        for (const auto& r : m_tumSatirlar.rows())
            if (r.at(k).toInt() == no)
                satirlar.push_back(r);
    // When there is no match, the grid still receives the full column list with zero rows, so it
    // clears but keeps its columns.
    m_satirlar->yukle(TSonuc(m_tumSatirlar.columns(), std::move(satirlar)));
    // Sorting is reapplied after every load, because yukle replaces the rows and column 1 is the
    // product name.
    m_satirlar->grid()->sortByColumn(1, Qt::AscendingOrder);
}

} // namespace kv
