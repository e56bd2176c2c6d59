/*
 * Builds a read-only, two-tab dialog for one invoice of a customer: header fields, the line grid
 * and a totals bar on the first tab, and the totals breakdown on the second. The header row comes
 * from TCariHesap::fatura by customer code and document number, and the lines come from
 * faturaSatirlari with that row's FIS_KEY. When no invoice is found, only the customer name is
 * filled.
 */
#include "account/ui/frmFaturaDetay.h"

#include "account/CariHesap.h"
#include "core/Bayrak.h"
#include "core/TurkceSayi.h"
#include "widgets/ListeSayfasi.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// Makes a read-only line edit with the given object name, parented to ust; every value field of
// the dialog is one of these.
QLineEdit* alan(const QString& ad, QWidget* ust)
{
    auto* e = new QLineEdit(ust);
    e->setObjectName(ad);
    e->setReadOnly(true);
    return e;
}

// Reads column k of row 0 as a date; an invalid or missing date gives empty text rather than a
// formatted string.
QString tarih(const TSonuc& s, const char* k)
{
    const QDateTime t = s.dateTime(0, QString::fromLatin1(k));
    return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The general number format: no grouping, as many decimals as the value needs.
QString genelSayi(double v) { return turkceYerel().toString(v, 'g', 15); }

} // namespace

TfrmFaturaDetay::TfrmFaturaDetay(TCariHesap& hesap, const QString& cariKodu, const QString& cariIsim,
                                 const QString& belgeNo, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFaturaDetay"));
    setWindowTitle(tr("Fatura Detay"));
    resize(1000, 600);
    auto* kok = new QVBoxLayout(this);
    auto* sekmeler = new QTabWidget(this);
    kok->addWidget(sekmeler);

    auto* ust = new QWidget(sekmeler);
    auto* ustDuzen = new QVBoxLayout(ust);
    auto* form = new QFormLayout;
    auto* numara = alan(QStringLiteral("edtNumara"), ust);
    auto* fTarih = alan(QStringLiteral("edtTarih"), ust);
    auto* cariKod = alan(QStringLiteral("edtCariKod"), ust);
    auto* isim = alan(QStringLiteral("edtCariIsim"), ust);
    auto* kdvDahil = new QCheckBox(ust);
    kdvDahil->setObjectName(QStringLiteral("chkKdvDahil"));
    // Ignoring the mouse and taking no focus leaves the check box showing the invoice flag without
    // letting the user change it.
    kdvDahil->setAttribute(Qt::WA_TransparentForMouseEvents);
    kdvDahil->setFocusPolicy(Qt::NoFocus);
    auto* vade = alan(QStringLiteral("edtVade"), ust);
    auto* aciklama = alan(QStringLiteral("edtAciklama"), ust);
    form->addRow(tr("Numara"), numara);
    form->addRow(tr("Tarih"), fTarih);
    form->addRow(tr("Cari Kod"), cariKod);
    form->addRow(tr("Cari İsim"), isim);
    form->addRow(tr("KDV Dahil"), kdvDahil);
    form->addRow(tr("Vade"), vade);
    form->addRow(tr("Açıklama"), aciklama);
    ustDuzen->addLayout(form);
    // Column list of the line grid; its rows are loaded only at the end of the constructor, after
    // the header has been found.
    auto* satirlar = new TListeSayfasi(
        QStringLiteral("grdFaturaDetay"),
        {{QStringLiteral("STOK_KODU"), tr("Stok Kodu"), TBicim::Metin, 0, 110},
         {QStringLiteral("STOK_ADI"), tr("Stok Adı"), TBicim::Metin, 0, 220},
         {QStringLiteral("MIKTAR"), tr("Miktar"), TBicim::Ondalik, 2, 70},
         {QStringLiteral("BIRIM_FIYATI"), tr("Birim Fiyat"), TBicim::Ondalik, 2, 90},
         {QStringLiteral("ISKONTO_ORANI_1"), tr("1.İsk."), TBicim::Ondalik, 2, 55},
         {QStringLiteral("ISKONTO_ORANI_2"), tr("2.İsk."), TBicim::Ondalik, 2, 55},
         {QStringLiteral("ISKONTO_ORANI_3"), tr("3.İsk."), TBicim::Ondalik, 2, 55},
         {QStringLiteral("ISKONTO_ORANI_4"), tr("İsk 4"), TBicim::Ondalik, 2, 55},
         {QStringLiteral("ISKONTO_ORANI_5"), tr("İsk 5"), TBicim::Ondalik, 2, 55},
         {QStringLiteral("NETFIYAT"), tr("Net Fiyat"), TBicim::Ondalik, 2, 90},
         {QStringLiteral("NETTUTAR"), tr("Net Tutar"), TBicim::Ondalik, 2, 90},
         {QStringLiteral("KDVLITUTAR"), tr("KDV'li Tutar"), TBicim::Ondalik, 2, 90}},
        ust);
    ustDuzen->addWidget(satirlar, 1);
    auto* bar = new QHBoxLayout;
    auto* topMik = alan(QStringLiteral("edtTopMik"), ust);
    auto* toplamTutar = alan(QStringLiteral("edtToplamTutar"), ust);
    auto* genelToplam1 = alan(QStringLiteral("edtGenelToplam1"), ust);
    bar->addWidget(new QLabel(tr("Top.Mik."), ust));
    bar->addWidget(topMik);
    bar->addWidget(new QLabel(tr("Toplam Tutar"), ust));
    bar->addWidget(toplamTutar);
    bar->addWidget(new QLabel(tr("Genel Toplam"), ust));
    bar->addWidget(genelToplam1);
    ustDuzen->addLayout(bar);
    sekmeler->addTab(ust, tr("Üst Bilgiler / Kalem Bilgileri"));

    auto* top = new QWidget(sekmeler);
    auto* topForm = new QFormLayout(top);
    auto* brut = alan(QStringLiteral("edtBrutToplam"), top);
    auto* satirIsk = alan(QStringLiteral("edtSatirIsk"), top);
    auto* genelIsk = alan(QStringLiteral("edtGenelIsk"), top);
    auto* araToplam = alan(QStringLiteral("edtAraToplam"), top);
    auto* kdv = alan(QStringLiteral("edtToplamKdv"), top);
    auto* genelToplam = alan(QStringLiteral("edtGenelToplam"), top);
    topForm->addRow(tr("Brüt Toplam"), brut);
    topForm->addRow(tr("Satır İsk. %"), satirIsk);
    topForm->addRow(tr("Genel İsk"), genelIsk);
    topForm->addRow(tr("Ara Toplam"), araToplam);
    topForm->addRow(tr("Toplam KDV"), kdv);
    topForm->addRow(tr("Genel Toplam"), genelToplam);
    sekmeler->addTab(top, tr("Toplam Bilgileri"));

    auto* dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    dugmeler->button(QDialogButtonBox::Ok)->setText(tr("Tamam"));
    dugmeler->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnTamam"));
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    kok->addWidget(dugmeler);

    // The name is set before the lookup, so it still shows when the invoice is missing and the
    // constructor returns early.
    isim->setText(cariIsim);
    const TSonuc f = hesap.fatura(cariKodu, belgeNo);
    // No invoice: every other field stays blank and the grid is never loaded.
    if (f.isEmpty())
        return;
    // Formats a money column of row 0 with two decimals, after converting it through
    // TCariHesap::sayi.
    auto para = [&f](const char* k) { return sayiMetni(TCariHesap::sayi(f.value(0, QString::fromLatin1(k))), 2); };
    numara->setText(f.text(QStringLiteral("FIS_NO")));
    fTarih->setText(tarih(f, "FAT_TARIHI"));
    cariKod->setText(f.text(QStringLiteral("FAT_CARIKOD")));
    // The KDV_DAHILMI value decides the check box state through harfEvet.
    kdvDahil->setChecked(harfEvet(f.value(0, QStringLiteral("KDV_DAHILMI"))));
    vade->setText(tarih(f, "FAT_VALOR_TARIHI"));
    aciklama->setText(f.text(QStringLiteral("ACIKLAMA")));
    // The item count uses the general format, so 12 shows as "12" rather than with two decimals.
    topMik->setText(genelSayi(TCariHesap::sayi(f.value(0, QStringLiteral("FAT_KALEM_SAYISI")))));
    // FAT_YEKUNU fills both "Toplam Tutar" here and "Brüt Toplam" on the second tab;
    // FAT_CARIYE_KAYIT_TUTARI likewise fills both "Genel Toplam" fields.
    toplamTutar->setText(para("FAT_YEKUNU"));
    genelToplam1->setText(para("FAT_CARIYE_KAYIT_TUTARI"));
    brut->setText(para("FAT_YEKUNU"));
    satirIsk->setText(para("FAT_SATIR_ISKONTO_TUTARI"));
    genelIsk->setText(para("FAT_ALT_ISKONTO_TUTARI"));
    kdv->setText(para("FAT_TOPLAM_KDV_TUTARI"));
    genelToplam->setText(para("FAT_CARIYE_KAYIT_TUTARI"));
    // The subtotal is derived, not read: FAT_YEKUNU minus total VAT, e.g. 1180 − 180 = 1000, and
    // it is shown in the general format, not with two decimals.
    araToplam->setText(genelSayi(TCariHesap::sayi(f.value(0, QStringLiteral("FAT_YEKUNU")))
                                 - TCariHesap::sayi(f.value(0, QStringLiteral("FAT_TOPLAM_KDV_TUTARI")))));
    // The lines are read with the header's FIS_KEY and the customer code, so they load only once
    // the header row exists.
    satirlar->yukle(hesap.faturaSatirlari(f.text(QStringLiteral("FIS_KEY")), cariKodu));
}

} // namespace kv
