/*
 * Asks for the whole quantity to watch for one product, which is shown read-only by code and name.
 * Takibe Ekle reads the quantity box and refuses a fraction with a warning; otherwise it stores
 * the value and accepts. After an accepted exec, miktar() holds that whole number; until then it
 * stays 0.
 */
#include "products/ui/frmTakipListesiEkle.h"

#include "core/Notices.h"
#include "widgets/SaltOkunurAlan.h"
#include "widgets/SayiKutusu.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

namespace kv {

TfrmTakipListesiEkle::TfrmTakipListesiEkle(const QString& stokKodu, const QString& stokAdi, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmTakipListesiEkle"));
    setWindowTitle(tr("Takip Listesine Ekle"));
    auto* d = new QVBoxLayout(this);

    auto* urun = new QGroupBox(tr("Ürün Bilgileri"), this);
    auto* uf = new QFormLayout(urun);
    uf->addRow(tr("Stok Kodu"), saltOkunurAlan(urun, "edtStokKodu", stokKodu));
    auto* ad = saltOkunurAlan(urun, "edtStokAdi", stokAdi);
    ad->setMinimumWidth(320);
    uf->addRow(tr("Ürün Adı"), ad);
    d->addWidget(urun);

    auto* siparis = new QGroupBox(tr("Sipariş Miktarı"), this);
    auto* sf = new QFormLayout(siparis);
    m_edtMiktar = new TSayiKutusu(0, 0, 999999, siparis);
    m_edtMiktar->setObjectName(QStringLiteral("edtMiktar"));
    sf->addRow(tr("Miktar"), m_edtMiktar);
    d->addWidget(siparis);

    auto* butonlar = new QHBoxLayout;
    butonlar->addStretch();
    auto* ekle = new QPushButton(tr("Takibe Ekle"), this);
    ekle->setObjectName(QStringLiteral("btnTakibeEkle"));
    // As the default button, Takibe Ekle is pressed by Enter in the quantity box.
    ekle->setDefault(true);
    auto* iptal = new QPushButton(tr("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    butonlar->addWidget(ekle);
    butonlar->addWidget(iptal);
    d->addLayout(butonlar);
    connect(ekle, &QPushButton::clicked, this, &TfrmTakipListesiEkle::takibeEkle);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmTakipListesiEkle::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // The quantity selected: the typed one replaces it.
    m_edtMiktar->setFocus();
    m_edtMiktar->selectAll();
}

void TfrmTakipListesiEkle::takibeEkle()
{
    const std::optional<double> m = m_edtMiktar->oku();
    // An unreadable entry leaves the dialog open, with no message from this method.
    if (!m)
        return;
    // Whole pieces only: a fraction is refused, never rounded away.
    if (std::floor(*m) != *m) {
        MesajGoster(tr("Miktar tam sayı olmalıdır."), mtDikkat);
        m_edtMiktar->setFocus();
        // The quantity is selected again so the corrected value is typed over it.
        m_edtMiktar->selectAll();
        return;
    }
    m_miktar = *m;
    accept();
}

} // namespace kv
