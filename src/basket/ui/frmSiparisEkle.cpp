#include "basket/ui/frmSiparisEkle.h"

#include "core/ProgramUser.h"
#include "basket/SepetOrtami.h"
#include "widgets/SaltOkunurAlan.h"
#include "basket/SepetToplam.h"
#include "basket/ui/frmTeklifEkle.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

namespace kv {

namespace {

QString tl(double v) { return paraMetni(v) + QStringLiteral(" TL"); }

} // namespace

TfrmSiparisEkle::TfrmSiparisEkle(const TSiparisEkleBilgisi& bilgi, TSepeteEkleme::TOnaylayici onayla, QWidget* parent)
    : QDialog(parent), m_onayla(std::move(onayla))
{
    setObjectName(QStringLiteral("frmSiparisEkle"));
    setWindowTitle(tr("Sipariş Ekle"));
    const TUrunBilgisi& urun = bilgi.urun;

    auto* grpUrun = new QGroupBox(tr("Ürün Bilgileri"), this);
    grpUrun->setObjectName(QStringLiteral("grpUrun"));
    auto* uf = new QFormLayout(grpUrun);
    uf->addRow(tr("Stok Kodu"), saltOkunurAlan(this, "edtStokKodu", urun.StokKodu));
    uf->addRow(tr("Ürün Adı"), saltOkunurAlan(this, "edtStokAdi", urun.StokAdi));
    uf->addRow(tr("Liste Fiyatı"), saltOkunurAlan(this, "edtListeFiat", tl(urun.ListeFiat)));
    uf->addRow(tr("Net Fiyatı"), saltOkunurAlan(this, "edtNetFiat", tl(urun.NetFiat)));
    uf->addRow(tr("KDV'li Net Fiyatı"), saltOkunurAlan(this, "edtKdvliNetFiat", tl(urun.KdvliNetFiyat)));
    // The stock-state code as the grids show it; out of stock drawn red with white text.
    auto* edtStokDurum = saltOkunurAlan(this, "edtStokDurum", urun.StokDurum);
    uf->addRow(tr("Stok Durumu"), edtStokDurum);
    uf->addRow(tr("Min.Sip. Adedi"), saltOkunurAlan(this, "edtMinSiparis", QString::number(urun.MinSiparis)));

    auto* giris = new QGroupBox(this);
    auto* gf = new QFormLayout(giris);
    numMiktar = new QSpinBox(this);
    numMiktar->setObjectName(QStringLiteral("numMiktar"));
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
    numCepIsk->setRange(0, 100);
    cf->addRow(tr("Cep İskonto"), numCepIsk);
    gf->addRow(pnlCepIsk);

    auto* btnSepeteEkle = new QPushButton(tr("Sepete Ekle"), this);
    btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    btnSepeteEkle->setDefault(true);
    auto* btnIptal = new QPushButton(tr("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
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
    connect(btnTeklifVer, &QPushButton::clicked, this, [this] { done(TeklifVer); });

    numCepIsk->setValue(bilgi.cepIsk);
    edtNot->setText(bilgi.satirNot);
    numMiktar->setSingleStep(bilgi.miktarAdimi);
    numMiktar->setValue(int(bilgi.miktar));
    btnTeklifVer->setVisible(urun.TeklifAcik);
    if (urun.StokDurum == QLatin1String("5YOK"))
        edtStokDurum->setStyleSheet(QStringLiteral("QLineEdit { background: red; color: white; }"));
    if (!bilgi.yeni) {
        setWindowTitle(tr("Siparişi Güncelle"));
        btnSepeteEkle->setText(tr("Sepeti Güncelle"));
        numMiktar->setStyleSheet(QStringLiteral("QSpinBox, QSpinBox:focus { background: red; color: white; }"));
    }
    const bool cep = bilgi.cepIskontoGorunur;
    pnlCepIsk->setVisible(cep);
    if (cep)
        grpUrun->setTitle(tr("Ürün Bilgileri (") + QString::number(urun.IskontoKisit) + QStringLiteral(")"));
    numMiktar->setFocus();
}

void TfrmSiparisEkle::btnSepeteEkleClick()
{
    numMiktar->interpretText();
    numCepIsk->interpretText();
    switch (m_onayla(numMiktar->value(), numCepIsk->value(), edtNot->text())) {
    case TSepeteEkleme::TOnay::Yazildi:
        accept();
        return;
    case TSepeteEkleme::TOnay::MiktarGecersiz:
    case TSepeteEkleme::TOnay::KatDegil:
        numMiktar->setFocus();
        return;
    case TSepeteEkleme::TOnay::IskontoAsimi:
        return;
    }
}

bool SepeteUrunEkle(TSepetOrtami& ortam, const QString& stokKodu, const QString& gonderimYeri, QWidget* parent)
{
    TSepeteEkleme::TPencereler pencereler;
    pencereler.siparisEkle = [parent](const TSiparisEkleBilgisi& bilgi, const TSepeteEkleme::TOnaylayici& onayla) {
        TfrmSiparisEkle dlg(bilgi, onayla, parent);
        return dlg.exec() == TfrmSiparisEkle::TeklifVer ? TSepeteEkleme::TPencereSonucu::TeklifVer
                                                         : TSepeteEkleme::TPencereSonucu::Kapandi;
    };
    pencereler.teklifEkle = [&ortam, parent](const TUrunBilgisi& urun) {
        TfrmTeklifEkle dlg(*ortam.db, *ortam.kullanici, urun, parent);
        dlg.exec();
    };
    TSepeteEkleme akis(*ortam.db, *ortam.kullanici, *ortam.ayar);
    return akis.calistir(stokKodu, gonderimYeri, pencereler);
}

} // namespace kv
