/*
 * Offers the product-relation and picture services and wires their entry points into other
 * modules' pages. kur registers this object under both service roles in the session. It then adds
 * two buttons to the orders module's "İşlemler" page and a message icon to the representative box;
 * each is found by object name and skipped when absent. Each service method opens a modal window
 * over the shell's main window and returns once it closes. The list form of resimleriGoster wraps
 * plain (code, name) pairs in a local IUrunListesi and reports the row the picture window ended
 * on.
 */
#include "products/ui/UrunIliskiServisi.h"

#include "core/Kurulum.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "products/UrunBelgeleri.h"
#include "products/ui/frmGrupTanim.h"
#include "products/ui/frmMuadilSiparis.h"
#include "products/ui/frmResim.h"
#include "products/ui/frmStokHareket.h"
#include "products/ui/frmTamamlayiciUrun.h"
#include "widgets/Kabuk.h"
#include "widgets/frmRehber.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace kv {

TUrunIliskiServisi::TUrunIliskiServisi(IKabuk& kabuk, QObject* parent) : QObject(parent), m_kabuk(kabuk)
{
    // Default opener; a test or caller can assign another one, or clear it so that nothing opens.
    adresAc = [](const QUrl& u) { QDesktopServices::openUrl(u); };
}

void TUrunIliskiServisi::kur()
{
    // The same object fills both service roles, and other modules reach it only through these
    // slots.
    m_kabuk.oturum().servisler().urunIliski = this;
    m_kabuk.oturum().servisler().resim = this;
    islemButonlari();
    mesajIkonu();
}

// The sales-support desk's "İşlemler" page belongs to the orders module; the group buttons join
// its row of buttons.
void TUrunIliskiServisi::islemButonlari()
{
    // Searched across the whole main window; if the page or its layout does not exist yet, no
    // buttons are added.
    QWidget* islemler = m_kabuk.pencere()->findChild<QWidget*>(QStringLiteral("tsIslemler"));
    if (!islemler || !islemler->layout())
        return;
    QLayout* duzen = islemler->layout();
    // The first item of the page's layout is reused as the button row when it is a horizontal
    // layout; otherwise a new row is inserted at the top.
    QHBoxLayout* satir = duzen->count() > 0 ? qobject_cast<QHBoxLayout*>(duzen->itemAt(0)->layout()) : nullptr;
    if (!satir) {
        satir = new QHBoxLayout;
        // The cast assumes the page's layout is a box layout.
        static_cast<QBoxLayout*>(duzen)->insertLayout(0, satir);
    }
    // Each entry holds the object name, the caption (marked here, translated at creation) and the
    // member function its click calls.
    const struct
    {
        const char* ad;
        const char* yazi;
        void (TUrunIliskiServisi::*is)();
    } butonlar[] = {{"btnMuadil", QT_TR_NOOP("Muadil Ürün Tanımlama"), &TUrunIliskiServisi::btnMuadilClick},
                    {"btnTamamlayici", QT_TR_NOOP("Tamamlayıcı Ürün Tanımlama"), &TUrunIliskiServisi::btnTamamlayiciClick}};
    // Before the row's closing stretch.
    int yer = satir->count();
    // For example, a row [A, B, stretch] has count 3, so yer becomes 2; the two buttons land at 2
    // and 3 and the stretch stays last.
    if (yer > 0 && satir->itemAt(yer - 1)->spacerItem())
        --yer;
    for (const auto& b : butonlar) {
        auto* d = new QPushButton(tr(b.yazi), islemler);
        d->setObjectName(QLatin1String(b.ad));
        satir->insertWidget(yer++, d);
        connect(d, &QPushButton::clicked, this, b.is);
    }
}

void TUrunIliskiServisi::mesajIkonu()
{
    auto* kutu = m_kabuk.pencere()->findChild<QGroupBox*>(QStringLiteral("grpTemsilci"));
    if (!kutu || !kutu->layout())
        return;
    auto* ikon = new QToolButton(kutu);
    ikon->setObjectName(QStringLiteral("cxImage2"));
    ikon->setIcon(kutu->style()->standardIcon(QStyle::SP_MessageBoxInformation));
    ikon->setToolTip(tr("Mesaj Gönder"));
    ikon->setAutoRaise(true);
    kutu->layout()->addWidget(ikon);
    // Hidden until a representative change supplies a number that gives a usable address.
    ikon->hide();
    connect(ikon, &QToolButton::clicked, this, [this] { cxImage2Click(); });
    // On each representative change the cell number is stored for cxImage2Click, and the icon is
    // shown only when mesajAdresi builds an address from the installation's MesajAdresi setting
    // and that number.
    connect(&m_kabuk.oturum(), &TOturum::temsilciDegisti, this,
            [this, ikon](const QString&, const QString& cep, const QString&) {
                m_temsilciCep = cep;
                ikon->setVisible(mesajAdresi(m_kabuk.oturum().kurulum().deger(QStringLiteral("MesajAdresi")), cep)
                                     .has_value());
            });
}

void TUrunIliskiServisi::cxImage2Click()
{
    // The address is the installation's; the number goes in encoded, and only web addresses open.
    const std::optional<QUrl> u =
        mesajAdresi(m_kabuk.oturum().kurulum().deger(QStringLiteral("MesajAdresi")), m_temsilciCep);
    // Nothing opens when no address can be built or adresAc has been cleared.
    if (u && adresAc)
        adresAc(*u);
}

void TUrunIliskiServisi::btnMuadilClick()
{
    // Both maintenance forms open maximized and modal; stokSec lets the form pick a stock through
    // the stock guide, parented to the form.
    TfrmMuadil f(m_kabuk.db(), m_kabuk.pencere());
    // Capturing f by reference is sound because the callback can run only inside f.exec().
    f.stokSec = [this, &f] { return TRehber::RehberCreate(m_kabuk.db(), rbStok, false, {}, &f); };
    f.setWindowState(Qt::WindowMaximized);
    f.exec();
}

void TUrunIliskiServisi::btnTamamlayiciClick()
{
    TfrmTamamlayici f(m_kabuk.db(), m_kabuk.pencere());
    f.stokSec = [this, &f] { return TRehber::RehberCreate(m_kabuk.db(), rbStok, false, {}, &f); };
    f.setWindowState(Qt::WindowMaximized);
    f.exec();
}

void TUrunIliskiServisi::muadilSiparis(const QString& muadilKod, bool stokDurumGorunur, bool bakiyeGorunur)
{
    TOturum& o = m_kabuk.oturum();
    TfrmMuadilSiparis d(m_kabuk.db(), o.user(), m_kabuk.pencere());
    d.fMuadilID = muadilKod;
    d.fStokDurumVisible = stokDurumGorunur;
    d.fStokBakiyeVisible = bakiyeGorunur;
    // The basket is looked up at call time; with no basket service registered, the call returns an
    // empty string.
    d.sepeteEkle = [&o](const QString& kod, double miktar) {
        ISepetServisi* sepet = o.servisler().sepet;
        return sepet ? sepet->sepeteSatirEkle(kod, miktar) : QString();
    };
    // The nested picture window is parented to this dialog, so it opens above it.
    d.resimleriGoster = [this, &d](const QString& kod, const QString& ad, IUrunListesi* liste) {
        TfrmResim r(m_kabuk.db(), kod, ad, liste, &d);
        r.exec();
    };
    // Data is loaded before exec so the dialog opens already filled.
    d.yukle();
    d.exec();
}

void TUrunIliskiServisi::tamamlayiciUrunler(const QString& stokKodu)
{
    TfrmTamamlayiciUrun d(m_kabuk.db(), stokKodu, m_kabuk.pencere());
    // The complementary search starts only from an accepted dialog with a non-empty filter, and
    // only when a product service is registered.
    if (d.exec() == QDialog::Accepted && !d.filtre().isEmpty())
        if (IUrunServisi* urun = m_kabuk.oturum().servisler().urun)
            urun->tamamlayiciAra(d.filtre());
}

void TUrunIliskiServisi::resimleriGoster(const QString& stokKodu, const QString& stokAdi, IUrunListesi* liste)
{
    TfrmResim r(m_kabuk.db(), stokKodu, stokAdi, liste, m_kabuk.pencere());
    r.exec();
}

namespace {

// A list of (code, name) pairs with its own current row.
struct TCiftListesi : IUrunListesi
{
    // Holds a reference, so the pair list must outlive the object; resimleriGoster keeps it on the
    // stack for one modal run only.
    const QList<QPair<QString, QString>>& liste;
    int cari;
    TCiftListesi(const QList<QPair<QString, QString>>& l, int satir) : liste(l), cari(satir) {}
    int satirSayisi() const override { return int(liste.size()); }
    int cariSatir() const override { return cari; }
    void setCariSatir(int satir) override { cari = satir; }
    QString stokKodu(int satir) const override { return liste.at(satir).first; }
    QString stokAdi(int satir) const override { return liste.at(satir).second; }
};

} // namespace

int TUrunIliskiServisi::resimleriGoster(const QList<QPair<QString, QString>>& liste, int satir)
{
    // An out-of-range row, such as -1 or liste.size(), is returned unchanged and nothing opens.
    if (satir < 0 || satir >= liste.size())
        return satir;
    TCiftListesi l(liste, satir);
    resimleriGoster(liste.at(satir).first, liste.at(satir).second, &l);
    // The picture window moves cari as the user steps, so this is the row the user ended on.
    return l.cari;
}

void TUrunIliskiServisi::stokHareketleri(const QString& stokKodu, const QString& stokAdi)
{
    const TProgramUser& u = m_kabuk.oturum().user();
    // The window is scoped to the session user's account code and name.
    TfrmStokHareket d(m_kabuk.db(), u.CariKodu, u.Cariisim, stokKodu, stokAdi, m_kabuk.pencere());
    d.exec();
}

} // namespace kv
