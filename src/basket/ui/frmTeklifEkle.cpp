/*
 * Builds the offer-request dialog for one product and writes the request once its quantity and
 * price pass. The constructor shows the product read-only and sets the quantity step to the
 * product's order multiple. btnTeklifEkleClick reads the quantity and checks it against
 * SiparisKurallari and the multiple. It then reads the price, derives the discount from net and
 * offered price, saves through teklifKaydet and accepts.
 */
#include "basket/ui/frmTeklifEkle.h"

#include "core/Notices.h"
#include "core/ProgramUser.h"
#include "widgets/SaltOkunurAlan.h"
#include "core/TurkceSayi.h"
#include "widgets/SayiKutusu.h"
#include "core/SiparisKurallari.h"
#include "basket/Teklif.h"
#include "basket/UrunBilgisi.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace kv {

TfrmTeklifEkle::TfrmTeklifEkle(TSirketBaglanti& db, const TProgramUser& kullanici, const TUrunBilgisi& urun,
                               double enFazlaMiktar, QWidget* parent)
    : QDialog(parent), m_db(db), m_kullanici(kullanici), m_urun(urun), m_enFazlaMiktar(enFazlaMiktar)
{
    setObjectName(QStringLiteral("frmTeklifEkle"));
    setWindowTitle(tr("Teklif Ekle"));

    auto* grpUrun = new QGroupBox(this);
    auto* uf = new QFormLayout(grpUrun);
    uf->addRow(tr("Stok Kodu"), saltOkunurAlan(this, "edtStokKodu", urun.StokKodu));
    uf->addRow(tr("Ürün Adı"), saltOkunurAlan(this, "edtStokAdi", urun.StokAdi));
    uf->addRow(tr("Stok Durumu"), saltOkunurAlan(this, "edtStokDurum", urun.StokDurum));
    uf->addRow(tr("Liste Fiyatı"), saltOkunurAlan(this, "edtListeFiat", paraMetni(urun.ListeFiat, 2)));
    uf->addRow(tr("Net Fiyatı"), saltOkunurAlan(this, "edtNetFiat", paraMetni(urun.NetFiat, 2)));
    uf->addRow(tr("Min.Sip. Adedi"), saltOkunurAlan(this, "edtMinSiparis", QString::number(urun.MinSiparis)));

    auto* teklif = new QGroupBox(tr("Teklif Bilgileri"), this);
    auto* tf = new QFormLayout(teklif);
    numMiktar = new TSayiKutusu(0, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), this);
    numMiktar->setObjectName(QStringLiteral("numMiktar"));
    // The step is the same order multiple that katMi checks on confirm.
    numMiktar->setAdim(urun.siparisKati());
    // The price takes two decimals between 0 and 1e12.
    numFiyat = new TSayiKutusu(2, 0, 1e12, this);
    numFiyat->setObjectName(QStringLiteral("numFiyat"));
    tf->addRow(tr("Miktar"), numMiktar);
    tf->addRow(tr("Net Fiyatı"), numFiyat);

    auto* btnTeklifEkle = new QPushButton(tr("Teklife Ekle"), this);
    btnTeklifEkle->setObjectName(QStringLiteral("btnTeklifEkle"));
    btnTeklifEkle->setDefault(true);
    auto* btnIptal = new QPushButton(tr("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    auto* kutu = new QDialogButtonBox(this);
    kutu->addButton(btnTeklifEkle, QDialogButtonBox::AcceptRole);
    kutu->addButton(btnIptal, QDialogButtonBox::RejectRole);
    // Accept only through the checks below.
    disconnect(kutu, &QDialogButtonBox::accepted, nullptr, nullptr);
    // Only this button's click reaches the checks; the box's accepted signal was cut, so
    // AcceptRole alone closes nothing.
    connect(btnTeklifEkle, &QPushButton::clicked, this, &TfrmTeklifEkle::btnTeklifEkleClick);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    auto* kok = new QVBoxLayout(this);
    kok->addWidget(grpUrun);
    kok->addWidget(teklif);
    kok->addWidget(kutu);
    numMiktar->setFocus();
}

void TfrmTeklifEkle::btnTeklifEkleClick()
{
    // An unreadable quantity ends the click with the dialog open.
    const std::optional<double> okunan = numMiktar->oku();
    if (!okunan)
        return;
    const double miktar = *okunan;
    // An empty message means the quantity passed; otherwise it is shown and the quantity is
    // selected for retyping.
    if (const QString hata = SiparisKurallari::miktarHatasi(miktar, m_enFazlaMiktar); !hata.isEmpty()) {
        MesajGoster(hata, mtDikkat);
        numMiktar->setFocus();
        numMiktar->selectAll();
        return;
    }
    // A quantity that passed the limits but is no multiple of the minimum gets the focus back
    // without selection.
    if (!m_urun.katMi(miktar)) {
        numMiktar->setFocus();
        MesajGoster(tr("Sipariş miktarı minimum adedin katları olmak zorunda"), mtDikkat);
        return;
    }
    const std::optional<double> fiyat = numFiyat->oku();
    if (!fiyat)
        return;
    TTeklifIstegi istek;
    istek.cariKodu = m_kullanici.CariKodu;
    istek.stokKodu = m_urun.StokKodu;
    istek.miktar = miktar;
    istek.fiyat = *fiyat;
    // The discount is computed by teklifIskontosu from the product's net price and the offered
    // price; the list price is sent unchanged alongside it.
    istek.iskonto = teklifIskontosu(m_urun.NetFiat, istek.fiyat);
    istek.listeFiat = m_urun.ListeFiat;
    teklifKaydet(m_db, istek);
    accept();
}

} // namespace kv
