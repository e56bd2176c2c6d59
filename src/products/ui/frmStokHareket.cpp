/*
 * Shows one product's movements for one customer account and, on request, the detail behind one of
 * them. The list dialog keeps both codes and queries the movements with them. Choosing a row runs
 * a second query with the codes plus that row's document number, type, quantity and unit price,
 * then opens a modal detail dialog on the result. The detail dialog reads only the first result
 * row into read-only fields, or leaves every field blank when there is none. Both dialogs take the
 * parent window's background colour.
 */
#include "products/ui/frmStokHareket.h"

#include "core/TurkceSayi.h"
#include "products/IliskiSql.h"
#include "widgets/ListeSayfasi.h"
#include "widgets/SaltOkunurAlan.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kv {

namespace {

// The main window's background (the dialogs are not children that inherit it).
void anaRenk(QWidget* w, QWidget* parent)
{
    // Without a parent the dialog keeps the style's own background.
    if (!parent)
        return;
    QPalette p = w->palette();
    // window() reaches the top-level window, so a dialog opened from a nested widget still takes
    // the main window's colour.
    p.setColor(QPalette::Window, parent->window()->palette().color(QPalette::Window));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

TfrmStokHareket::TfrmStokHareket(TSirketBaglanti& db, const QString& cariKodu, const QString& cariAdi,
                                 const QString& stokKodu, const QString& stokAdi, QWidget* parent)
    : QDialog(parent), m_db(db), m_cariKodu(cariKodu), m_stokKodu(stokKodu)
{
    setObjectName(QStringLiteral("TfrmStokHareket"));
    setWindowTitle(tr("Stok Hareket"));
    resize(900, 480);
    anaRenk(this, parent);
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QGridLayout;
    ust->addWidget(new QLabel(tr("Cari Kodu"), this), 0, 0);
    ust->addWidget(saltOkunurAlan(this, "edtHareketCariKodu", cariKodu), 0, 1);
    ust->addWidget(new QLabel(tr("Cari Adı"), this), 0, 2);
    ust->addWidget(saltOkunurAlan(this, "edtHareketCariAdi", cariAdi), 0, 3);
    ust->addWidget(new QLabel(tr("Stok Kodu"), this), 1, 0);
    ust->addWidget(saltOkunurAlan(this, "edtHareketStokKodu", stokKodu), 1, 1);
    ust->addWidget(new QLabel(tr("Stok Adı"), this), 1, 2);
    ust->addWidget(saltOkunurAlan(this, "edtHareketStokAdi", stokAdi), 1, 3);
    // Only the name column stretches, so the two name fields take the extra width and the code
    // fields keep their size.
    ust->setColumnStretch(3, 1);
    ana->addLayout(ust);

    using B = TBicim;
    m_liste = new TListeSayfasi(QStringLiteral("grdStokHareket"),
                                {{QStringLiteral("FAT_TARIHI"), tr("Tarih"), B::Tarih, 0, 85, true},
                                 {QStringLiteral("FIS_NO"), tr("Belge No"), B::Metin, 0, 120, true},
                                 {QStringLiteral("FIS_TURU"), tr("Tip"), B::Metin, 0, 120, true},
                                 {QStringLiteral("BIRIM_FIYATI"), tr("Fiyat"), B::Ondalik, 2, 85, true},
                                 {QStringLiteral("MIKTAR"), tr("Giriş Miktarı"), B::Ondalik, 2, 80, true},
                                 {QStringLiteral("ISKONTO_ORANI_1"), tr("İsk 1"), B::Ondalik, 2, 55, true},
                                 {QStringLiteral("ISKONTO_ORANI_2"), tr("İsk 2"), B::Ondalik, 2, 55, true},
                                 {QStringLiteral("ISKONTO_ORANI_3"), tr("İsk 3"), B::Ondalik, 2, 55, true},
                                 {QStringLiteral("ISKONTO_ORANI_4"), tr("İsk 4"), B::Ondalik, 2, 55, true}},
                                this);
    ana->addWidget(m_liste, 1);
    auto* kutu = new QDialogButtonBox(this);
    // The single button has the reject role, so both it and Escape close the dialog through
    // reject().
    QPushButton* tamam = kutu->addButton(tr("Tamam"), QDialogButtonBox::RejectRole);
    tamam->setObjectName(QStringLiteral("btnHareketTamam"));
    // Not auto-default, so it does not become a default button that Enter would press.
    tamam->setAutoDefault(false);
    ana->addWidget(kutu);
    connect(kutu, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_liste, &TListeSayfasi::satirSecildi, this, [this](int satir) { detayGoster(satir); });

    // The code is compared with LIKE as it stands, without wildcards of our own.
    m_liste->yukle(m_db.sorgu(IliskiSql::stokHareketleri(),
                              {{QStringLiteral("SKOD"), stokKodu}, {QStringLiteral("CKOD"), cariKodu}}));
    // Focus starts in the grid so the movements can be browsed from the keyboard at once.
    m_liste->grid()->setFocus();
}

void TfrmStokHareket::detayGoster(int satir)
{
    // A row outside the model, such as -1 with nothing selected, opens nothing.
    if (satir < 0 || satir >= m_liste->model()->rowCount())
        return;
    const TListeModel* m = m_liste->model();
    // Quantity and price go to the query as numbers read from the row's values, together with the
    // codes and the row's document number and type.
    const TSonuc r = m_db.sorgu(IliskiSql::stokHareketDetay(),
                                {{QStringLiteral("SKOD"), m_stokKodu},
                                 {QStringLiteral("CKOD"), m_cariKodu},
                                 {QStringLiteral("FIS_NO"), m->metin(satir, QStringLiteral("FIS_NO"))},
                                 {QStringLiteral("FIS_TURU"), m->metin(satir, QStringLiteral("FIS_TURU"))},
                                 {QStringLiteral("MIKTAR"), m->deger(satir, QStringLiteral("MIKTAR")).toDouble()},
                                 {QStringLiteral("BIRIM_FIYATI"), m->deger(satir, QStringLiteral("BIRIM_FIYATI")).toDouble()}});
    // The detail dialog lives on the stack and runs modally; it is gone when this method returns.
    TFrmStokHareketDetay d(r, this);
    d.exec();
}

TFrmStokHareketDetay::TFrmStokHareketDetay(const TSonuc& r, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmStokHareketDetay"));
    setWindowTitle(tr("Stok Hareket Detay"));
    anaRenk(this, parent);
    auto* ana = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // With no result row every lambda returns an empty string, so the dialog still opens, with all
    // fields blank.
    const bool var = !r.isEmpty();
    auto metin = [&](const char* alan) { return var ? r.text(0, QLatin1String(alan)) : QString(); };
    // Numbers are formatted by sayiMetni with the given decimals: two for prices, rates and
    // discounts, and none for the payment day.
    auto sayi = [&](const char* alan, int ondalik) { return var ? sayiMetni(r.real(0, QLatin1String(alan)), ondalik) : QString(); };
    auto tarih = [&](const char* alan) {
        // Only the date part is shown, as day.month.year.
        return var ? r.dateTime(0, QLatin1String(alan)).date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    };
    // Each entry pairs a label, the field's object name and its text. QT_TR_NOOP only marks the
    // label for translation; tr() in the loop translates it.
    const struct
    {
        const char* baslik;
        const char* ad;
        QString deger;
    } alanlar[] = {
        {QT_TR_NOOP("Net Fiyat"), "edtSTHAR_NF", sayi("STHAR_NF", 2)},
        {QT_TR_NOOP("Brüt Fiyat"), "edtSTHAR_BF", sayi("STHAR_BF", 2)},
        {QT_TR_NOOP("KDV Oranı"), "edtSTHAR_KDV", sayi("STHAR_KDV", 2)},
        {QT_TR_NOOP("Plasiyer Kodu"), "edtPLASIYER_KODU", metin("PLASIYER_KODU")},
        {QT_TR_NOOP("Har.Açıklama"), "edtSTHAR_ACIKLAMA", metin("STHAR_ACIKLAMA")},
        {QT_TR_NOOP("Har.Tipi"), "edtSTHAR_HTUR", metin("STHAR_HTUR")},
        {QT_TR_NOOP("Fiş No"), "edtFISNO", metin("FISNO")},
        {QT_TR_NOOP("İrsaliye No"), "edtIRSALIYE_NO", metin("IRSALIYE_NO")},
        {QT_TR_NOOP("İrsaliye Tarihi"), "edtIRSALIYE_TARIH", tarih("IRSALIYE_TARIH")},
        {QT_TR_NOOP("Sat. İsk.1 "), "edtSTHAR_SATISK1", sayi("STHAR_SATISK1", 2)},
        {QT_TR_NOOP("Sat. İsk.2"), "edtSTHAR_SATISK2", sayi("STHAR_SATISK2", 2)},
        {QT_TR_NOOP("Sat. İsk.3"), "edtSTRA_SATISK3", sayi("STRA_SATISK3", 2)},
        {QT_TR_NOOP("Sat. İsk.4"), "edtSTRA_SATISK4", sayi("STRA_SATISK4", 2)},
        {QT_TR_NOOP("Sat. İsk.5"), "edtSTRA_SATISK5", sayi("STRA_SATISK5", 2)},
        {QT_TR_NOOP("Sat. İsk.6"), "edtSTRA_SATISK6", sayi("STRA_SATISK6", 2)},
        {QT_TR_NOOP("Mal Fazlası İsk."), "edtSTHAR_MALFISK", sayi("STHAR_MALFISK", 2)},
        {QT_TR_NOOP("Ödeme Günü"), "edtSTHAR_ODEGUN", sayi("STHAR_ODEGUN", 0)},
    };
    // The fields appear in the table's order.
    for (const auto& a : alanlar)
        form->addRow(tr(a.baslik), saltOkunurAlan(this, a.ad, a.deger));
    ana->addLayout(form);
    auto* kutu = new QDialogButtonBox(this);
    QPushButton* tamam = kutu->addButton(tr("Tamam"), QDialogButtonBox::RejectRole);
    tamam->setObjectName(QStringLiteral("btnDetayTamam"));
    ana->addWidget(kutu);
    connect(kutu, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // With focus on Tamam, Enter or Space closes the window at once.
    tamam->setFocus();
}

} // namespace kv
