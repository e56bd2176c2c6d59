/*
 * Builds the quantity dialog for adding or updating one product's basket line, and the free
 * function that runs the add-to-basket flow with it. The dialog shows read-only product facts and
 * takes quantity, note and pocket discount. It hands them to the onayla callback, whose TOnay
 * result decides whether the dialog accepts, puts the user back on the quantity, stays open or
 * rejects. SepeteUrunEkle wraps this dialog and the offer dialog as TSepeteEkleme window
 * callbacks. The flow then decides when each opens, and its result is returned.
 */
#include "basket/ui/frmSiparisEkle.h"

#include "core/DuzMetin.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "basket/SepetOrtami.h"
#include "widgets/SaltOkunurAlan.h"
#include "widgets/SayiKutusu.h"
#include "core/TurkceSayi.h"
#include "basket/SepetModel.h"
#include "basket/ui/frmTeklifEkle.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>
#include <utility>

namespace kv {

namespace {

// Two decimals from paraMetni followed by " TL"; used for the three price fields.
QString tl(double v) { return paraMetni(v, 2) + QStringLiteral(" TL"); }

} // namespace

TfrmSiparisEkle::TfrmSiparisEkle(const TSiparisEkleBilgisi& bilgi, TSepeteEkleme::TOnaylayici onayla, QWidget* parent)
    : QDialog(parent), m_onayla(std::move(onayla)), m_satirCepIsk(bilgi.cepIsk)
{
    setObjectName(QStringLiteral("frmSiparisEkle"));
    setWindowTitle(tr("Sipariş Ekle"));
    const TUrunBilgisi& urun = bilgi.urun;

    auto* grpUrun = new QGroupBox(tr("Ürün Bilgileri"), this);
    grpUrun->setObjectName(QStringLiteral("grpUrun"));
    auto* uf = new QFormLayout(grpUrun);
    uf->addRow(tr("Stok Kodu"), saltOkunurAlan(this, "edtStokKodu", urun.StokKodu));
    // The whole name readable, from its beginning.
    edtStokAdi = saltOkunurAlan(this, "edtStokAdi", urun.StokAdi);
    // The width is the name's pixel length plus 24 for frame and padding, capped at 640: a
    // 300-pixel name gets 324, an 800-pixel one stops at 640 instead of widening the dialog.
    edtStokAdi->setMinimumWidth(qMin(edtStokAdi->fontMetrics().horizontalAdvance(urun.StokAdi) + 24, 640));
    edtStokAdi->setToolTip(duzMetinIpucu(urun.StokAdi));
    uf->addRow(tr("Ürün Adı"), edtStokAdi);
    uf->addRow(tr("Liste Fiyatı"), saltOkunurAlan(this, "edtListeFiat", tl(urun.ListeFiat)));
    uf->addRow(tr("Net Fiyatı"), saltOkunurAlan(this, "edtNetFiat", tl(urun.NetFiat)));
    uf->addRow(tr("KDV'li Net Fiyatı"), saltOkunurAlan(this, "edtKdvliNetFiat", tl(urun.KdvliNetFiyat)));
    // The stock-state code as the grids show it; out of stock drawn red with white text.
    auto* edtStokDurum = saltOkunurAlan(this, "edtStokDurum", urun.StokDurum);
    {
        // The same mark as the basket grid's stock-state column.
        QPixmap isaret(14, 14);
        // A new QPixmap holds undefined pixels, so it is cleared to transparent first; otherwise
        // the corners outside the circle would show noise.
        isaret.fill(Qt::transparent);
        QPainter boya(&isaret);
        boya.setRenderHint(QPainter::Antialiasing);
        const QColor renk = stokDurumRengi(urun.StokDurum);
        boya.setPen(renk.darker(140));
        boya.setBrush(renk);
        // A 12-pixel circle inset by 1 in the 14-pixel map leaves room for the antialiased
        // outline, which is drawn in a darker shade of the fill.
        boya.drawEllipse(1, 1, 12, 12);
        // The painter is ended before the pixmap is turned into an icon, so the drawing is
        // complete when QIcon takes it.
        boya.end();
        // LeadingPosition puts the mark before the text; the object name lets the action be found
        // by name.
        edtStokDurum->addAction(QIcon(isaret), QLineEdit::LeadingPosition)->setObjectName(QStringLiteral("actStokDurum"));
    }
    uf->addRow(tr("Stok Durumu"), edtStokDurum);
    uf->addRow(tr("Min.Sip. Adedi"), saltOkunurAlan(this, "edtMinSiparis", QString::number(urun.MinSiparis)));

    auto* giris = new QGroupBox(this);
    auto* gf = new QFormLayout(giris);
    // Any whole number is read as typed; the basket's rules say why zero, a negative or a too
    // large one cannot be ordered.
    numMiktar = new TSayiKutusu(0, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), this);
    numMiktar->setObjectName(QStringLiteral("numMiktar"));
    edtNot = new QLineEdit(this);
    edtNot->setObjectName(QStringLiteral("edtNot"));
    // The line note is capped at 35 characters.
    edtNot->setMaxLength(35);
    gf->addRow(tr("Miktar"), numMiktar);
    gf->addRow(tr("Not"), edtNot);

    auto* pnlCepIsk = new QWidget(this);
    pnlCepIsk->setObjectName(QStringLiteral("pnlCepIsk"));
    auto* cf = new QFormLayout(pnlCepIsk);
    cf->setContentsMargins(0, 0, 0, 0);
    // A percentage with two decimals, bounded 0 to 100.
    numCepIsk = new TSayiKutusu(2, 0, 100, this);
    numCepIsk->setObjectName(QStringLiteral("numCepIsk"));
    cf->addRow(tr("Cep İskonto"), numCepIsk);
    // The pocket-discount row lives in its own panel so one setVisible call hides label and box
    // together.
    gf->addRow(pnlCepIsk);

    auto* btnSepeteEkle = new QPushButton(tr("Sepete Ekle"), this);
    btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    btnSepeteEkle->setDefault(true);
    auto* btnIptal = new QPushButton(tr("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    // With auto-default off, a focused "İptal" or "Teklif ver" does not take over Enter; Enter
    // keeps pressing "Sepete Ekle".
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
    // done(TeklifVer) closes with result 2, apart from Accepted (1) and Rejected (0);
    // SepeteUrunEkle maps it to TPencereSonucu::TeklifVer.
    connect(btnTeklifVer, &QPushButton::clicked, this, [this] { done(TeklifVer); });

    numCepIsk->setDeger(bilgi.cepIsk);
    edtNot->setText(bilgi.satirNot);
    numMiktar->setAdim(bilgi.miktarAdimi);
    numMiktar->setDeger(bilgi.miktar);
    btnTeklifVer->setVisible(urun.TeklifAcik);
    if (urun.StokDurum == QLatin1String("5YOK"))
        edtStokDurum->setStyleSheet(QStringLiteral("QLineEdit { background: red; color: white; }"));
    // For an existing line the title and button switch to update wording, and the quantity box
    // turns red even while focused.
    if (!bilgi.yeni) {
        setWindowTitle(tr("Siparişi Güncelle"));
        btnSepeteEkle->setText(tr("Sepeti Güncelle"));
        numMiktar->setStyleSheet(QStringLiteral("QLineEdit, QLineEdit:focus { background: red; color: white; }"));
    }
    const bool cep = bilgi.cepIskontoGorunur;
    pnlCepIsk->setVisible(cep);
    // With the pocket discount shown, the group title carries the product's IskontoKisit: for 15
    // it reads "Ürün Bilgileri (15)".
    if (cep)
        grpUrun->setTitle(tr("Ürün Bilgileri (") + QString::number(urun.IskontoKisit) + QStringLiteral(")"));
    numMiktar->setFocus();
}

void TfrmSiparisEkle::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Runs after the base show so a long name starts from its first character rather than where
    // setText left the cursor.
    edtStokAdi->setCursorPosition(0);
    // The quantity selected: the typed one replaces it.
    numMiktar->setFocus();
    numMiktar->selectAll();
}

void TfrmSiparisEkle::btnSepeteEkleClick()
{
    // oku() gives no value for text it cannot read; the click then ends here and the dialog stays
    // open without calling onayla.
    const std::optional<double> miktar = numMiktar->oku();
    if (!miktar)
        return;
    // Hidden from the user, the box keeps the line's own value.
    const std::optional<double> cepIsk = numCepIsk->isVisibleTo(this) ? numCepIsk->oku() : m_satirCepIsk;
    if (!cepIsk)
        return;
    // Yazildi accepts; a bad or non-multiple quantity puts the user back on the selected quantity;
    // IskontoAsimi leaves the dialog as it is; Yazilmadi rejects.
    switch (m_onayla(*miktar, *cepIsk, edtNot->text())) {
    case TSepeteEkleme::TOnay::Yazildi:
        accept();
        return;
    case TSepeteEkleme::TOnay::MiktarGecersiz:
    case TSepeteEkleme::TOnay::KatDegil:
        numMiktar->setFocus();
        numMiktar->selectAll();
        return;
    case TSepeteEkleme::TOnay::IskontoAsimi:
        return;
    case TSepeteEkleme::TOnay::Yazilmadi:
        reject();
        return;
    }
}

// The callbacks hold ortam by reference and parent by value; they run only inside calistir, while
// ortam is still alive. Any dialog result other than TeklifVer reports Kapandi; whether a line was
// written reaches the flow through onayla.
bool SepeteUrunEkle(TSepetOrtami& ortam, const QString& stokKodu, const QString& gonderimYeri, QWidget* parent)
{
    TSepeteEkleme::TPencereler pencereler;
    pencereler.siparisEkle = [parent](const TSiparisEkleBilgisi& bilgi, const TSepeteEkleme::TOnaylayici& onayla) {
        TfrmSiparisEkle dlg(bilgi, onayla, parent);
        return dlg.exec() == TfrmSiparisEkle::TeklifVer ? TSepeteEkleme::TPencereSonucu::TeklifVer
                                                         : TSepeteEkleme::TPencereSonucu::Kapandi;
    };
    pencereler.teklifEkle = [&ortam, parent](const TUrunBilgisi& urun) {
        // The offer dialog gets the installation's EnFazlaMiktar as its quantity limit; its own
        // result is not passed back to the flow.
        TfrmTeklifEkle dlg(*ortam.db, *ortam.kullanici, urun, ortam.ayar->EnFazlaMiktar, parent);
        dlg.exec();
    };
    TSepeteEkleme akis(*ortam.db, *ortam.kullanici, *ortam.ayar);
    return akis.calistir(stokKodu, gonderimYeri, pencereler);
}

} // namespace kv
