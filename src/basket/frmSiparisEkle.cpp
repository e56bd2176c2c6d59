/*
 * Shows the order dialog for one product of a TSepeteEkleme flow and hands the entered quantity,
 * pocket discount and note back to that flow. The constructor builds read-only product fields and
 * calls sepetKontrol on the flow before it fills the fields that come from the flow's TStok. For
 * an existing line it switches titles and colours. btnSepeteEkleClick closes the dialog only when
 * the flow reports the line written. SepeteUrunEkle runs the whole sequence: basla, this dialog,
 * then the offer dialog when the user chose Teklif ver.
 */
#include "basket/frmSiparisEkle.h"

#include "app/ProgramUser.h"
#include "basket/SepetOrtami.h"
#include "basket/SaltOkunurAlan.h"
#include "basket/SepetToplam.h"
#include "basket/frmTeklifEkle.h"
#include "catalog/Stok.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

namespace kv {

namespace {

// Price fields show paraMetni's text with " TL" appended.
QString tl(double v) { return paraMetni(v) + QStringLiteral(" TL"); }

} // namespace

TfrmSiparisEkle::TfrmSiparisEkle(TSepeteEkleme& akis, QWidget* parent) : QDialog(parent), m_akis(akis)
{
    setObjectName(QStringLiteral("frmSiparisEkle"));
    setWindowTitle(tr("Sipariş Ekle"));
    // This is a reference into the flow, so the fields filled after sepetKontrol show the flow's
    // state as it is at that point.
    TStok& stok = akis.stok();

    auto* grpUrun = new QGroupBox(tr("Ürün Bilgileri"), this);
    grpUrun->setObjectName(QStringLiteral("grpUrun"));
    auto* uf = new QFormLayout(grpUrun);
    uf->addRow(tr("Stok Kodu"), saltOkunurAlan(this, "edtStokKodu", stok.StokKodu));
    auto* edtStokAdi = saltOkunurAlan(this, "edtStokAdi", QString());
    uf->addRow(tr("Ürün Adı"), edtStokAdi);
    uf->addRow(tr("Liste Fiyatı"), saltOkunurAlan(this, "edtListeFiat", tl(stok.ListeFiat)));
    uf->addRow(tr("Net Fiyatı"), saltOkunurAlan(this, "edtNetFiat", tl(stok.NetFiat)));
    uf->addRow(tr("KDV'li Net Fiyatı"), saltOkunurAlan(this, "edtKdvliNetFiat", tl(stok.KdvliNetFiyat)));
    // The stock-state code as the grids show it; out of stock drawn red with white text.
    auto* edtStokDurum = saltOkunurAlan(this, "edtStokDurum", stok.StokDurum);
    uf->addRow(tr("Stok Durumu"), edtStokDurum);
    auto* edtMinSiparis = saltOkunurAlan(this, "edtMinSiparis", QString());
    uf->addRow(tr("Min.Sip. Adedi"), edtMinSiparis);

    auto* giris = new QGroupBox(this);
    auto* gf = new QFormLayout(giris);
    numMiktar = new QSpinBox(this);
    numMiktar->setObjectName(QStringLiteral("numMiktar"));
    // The box accepts zero. Whether a quantity is acceptable is decided by onayla, which answers
    // MiktarGecersiz or KatDegil.
    numMiktar->setRange(0, 1000000000);
    edtNot = new QLineEdit(this);
    edtNot->setObjectName(QStringLiteral("edtNot"));
    edtNot->setMaxLength(35);
    gf->addRow(tr("Miktar"), numMiktar);
    gf->addRow(tr("Not"), edtNot);

    auto* pnlCepIsk = new QWidget(this);
    pnlCepIsk->setObjectName(QStringLiteral("pnlCepIsk"));
    auto* cf = new QFormLayout(pnlCepIsk);
    cf->setContentsMargins(0, 0, 0, 0);
    numCepIsk = new QDoubleSpinBox(this);
    numCepIsk->setObjectName(QStringLiteral("numCepIsk"));
    numCepIsk->setDecimals(2);
    // The pocket discount is a percentage from 0 to 100 with two decimals.
    numCepIsk->setRange(0, 100);
    cf->addRow(tr("Cep İskonto"), numCepIsk);
    gf->addRow(pnlCepIsk);

    auto* btnSepeteEkle = new QPushButton(tr("Sepete Ekle"), this);
    btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    btnSepeteEkle->setDefault(true);
    auto* btnIptal = new QPushButton(tr("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    // Only Sepete Ekle is the default, so Enter in a field presses it and not Cancel or Teklif
    // ver.
    btnIptal->setAutoDefault(false);
    auto* btnTeklifVer = new QPushButton(tr("Teklif ver"), this);
    btnTeklifVer->setObjectName(QStringLiteral("btnTeklifVer"));
    btnTeklifVer->setAutoDefault(false);
    auto* butonlar = new QHBoxLayout;
    butonlar->addWidget(btnTeklifVer);
    butonlar->addStretch();
    butonlar->addWidget(btnSepeteEkle);
    butonlar->addWidget(btnIptal);

    auto* kok = new QVBoxLayout(this);
    kok->addWidget(grpUrun);
    kok->addWidget(giris);
    kok->addLayout(butonlar);

    connect(btnSepeteEkle, &QPushButton::clicked, this, &TfrmSiparisEkle::btnSepeteEkleClick);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    // This closes with the custom result TeklifVer, which SepeteUrunEkle checks to open the offer
    // dialog.
    connect(btnTeklifVer, &QPushButton::clicked, this, [this] { done(TeklifVer); });

    // Showing: the existing line first (it may tell who added it), then the fields.
    akis.sepetKontrol();
    numCepIsk->setValue(stok.CepIsk);
    edtStokAdi->setText(stok.StokAdi);
    edtNot->setText(stok.SatirNot);
    edtMinSiparis->setText(QString::number(stok.MinSiparis));
    numMiktar->setSingleStep(akis.miktarAdimi());
    // The int cast truncates a fractional starting quantity.
    numMiktar->setValue(int(akis.baslangicMiktari()));
    btnTeklifVer->setVisible(stok.TeklifAcik);
    if (stok.StokDurum == QLatin1String("5YOK"))
        edtStokDurum->setStyleSheet(QStringLiteral("QLineEdit { background: red; color: white; }"));
    // An existing basket line (Yeni false) gets update wording and a red quantity box, so the user
    // sees that the quantity will be replaced.
    if (!stok.Yeni) {
        setWindowTitle(tr("Siparişi Güncelle"));
        btnSepeteEkle->setText(tr("Sepeti Güncelle"));
        numMiktar->setStyleSheet(QStringLiteral("QSpinBox, QSpinBox:focus { background: red; color: white; }"));
    }
    const bool cep = akis.cepIskontoGorunur();
    pnlCepIsk->setVisible(cep);
    // The pocket discount panel and the IskontoKisit value in the group title appear together.
    if (cep)
        grpUrun->setTitle(tr("Ürün Bilgileri (") + QString::number(stok.IskontoKisit) + QStringLiteral(")"));
    numMiktar->setFocus();
}

void TfrmSiparisEkle::btnSepeteEkleClick()
{
    // interpretText commits digits that were typed but not yet accepted, so a click right after
    // typing uses them.
    numMiktar->interpretText();
    numCepIsk->interpretText();
    switch (m_akis.onayla(numMiktar->value(), numCepIsk->value(), edtNot->text())) {
    case TSepeteEkleme::TOnay::Yazildi:
        accept();
        return;
    case TSepeteEkleme::TOnay::MiktarGecersiz:
    case TSepeteEkleme::TOnay::KatDegil:
        numMiktar->setFocus();
        return;
    // A discount over the limit leaves the dialog open without moving the focus.
    case TSepeteEkleme::TOnay::IskontoAsimi:
        return;
    }
}

bool SepeteUrunEkle(TSepetOrtami& ortam, const QString& stokKodu, const QString& gonderimYeri, QWidget* parent)
{
    // Every pointer used here in ortam must be set, because each one is dereferenced without a
    // check.
    TSepeteEkleme akis(*ortam.db, *ortam.kullanici, *ortam.ayar, *ortam.stok);
    // When basla fails, no dialog is shown and the caller gets false.
    if (!akis.basla(stokKodu, gonderimYeri))
        return false;
    int sonuc = QDialog::Rejected;
    {
        // Freed when it closes, also after an error.
        auto dlg = std::make_unique<TfrmSiparisEkle>(akis, parent);
        // exec returns Accepted, Rejected or TeklifVer. The inner scope destroys the dialog before
        // the offer dialog is created.
        sonuc = dlg->exec();
    }
    if (sonuc == TfrmSiparisEkle::TeklifVer) {
        auto teklif = std::make_unique<TfrmTeklifEkle>(*ortam.db, *ortam.kullanici, *ortam.stok, parent);
        teklif->exec();
        // The offer path reports false whatever the offer dialog does, because no basket line was
        // written.
        return false;
    }
    return sonuc == QDialog::Accepted;
}

} // namespace kv
