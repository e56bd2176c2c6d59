/*
 * Builds the order-info dialog from the active shipping types and a representative flag, and reads
 * its choices back into a TSiparisBilgi through bilgi(). The constructor fills three combos and
 * the payment box, and wires only "Tamam" to accept. bilgi() is read after the dialog closes. It
 * takes the carrier text, the shipping code held as item data and the balance-tracking text. It
 * takes the payment text only when that row is shown.
 */
#include "basket/ui/frmSiparisBilgi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TfrmSiparisBilgi::TfrmSiparisBilgi(const QList<TSevkTipi>& sevkTipleri, bool plasiyer, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSiparisBilgi"));
    setWindowTitle(tr("Sipariş Bilgi"));

    cmbSevkSekli = new QComboBox(this);
    cmbSevkSekli->setObjectName(QStringLiteral("cmbSevkSekli"));
    // Each item shows the description, or the code when the description is empty, and keeps the
    // code as data; bilgi() reads currentText, so the shown text becomes sevkFirma.
    for (const TSevkTipi& t : sevkTipleri)
        cmbSevkSekli->addItem(t.aciklama.isEmpty() ? t.kod : t.aciklama, t.kod);
    // With no active shipping type the carrier is typed in.
    cmbSevkSekli->setEditable(sevkTipleri.isEmpty());
    if (!sevkTipleri.isEmpty())
        cmbSevkSekli->setCurrentIndex(0);

    cmbSevkiyat = new QComboBox(this);
    cmbSevkiyat->setObjectName(QStringLiteral("cmbSevkiyat"));
    // The item data "N" or "A" is what bilgi() returns as sevkTipi; the captions are never sent.
    cmbSevkiyat->addItem(tr("NORMAL SEVKİYAT"), QStringLiteral("N"));
    cmbSevkiyat->addItem(tr("ACİL SEVKİYAT"), QStringLiteral("A"));
    cmbSevkiyat->setCurrentIndex(0);

    cmbBakiyeTakibi = new QComboBox(this);
    cmbBakiyeTakibi->setObjectName(QStringLiteral("cmbBakiyeTakibi"));
    cmbBakiyeTakibi->addItems({QStringLiteral("VAR"), QStringLiteral("YOK")});
    cmbBakiyeTakibi->setCurrentIndex(0);

    edtAlinanOdeme = new QLineEdit(this);
    edtAlinanOdeme->setObjectName(QStringLiteral("edtAlinanOdeme"));
    edtAlinanOdeme->setMaxLength(100);

    auto* form = new QFormLayout;
    form->addRow(tr("Sevk Edilecek Kargo - Ambar"), cmbSevkSekli);
    form->addRow(tr("Sevkiyat Şekli"), cmbSevkiyat);
    form->addRow(tr("Bakiye Takibi"), cmbBakiyeTakibi);
    form->addRow(tr("Alınan Ödeme"), edtAlinanOdeme);
    // Hiding the row hides edtAlinanOdeme as well, so for a non-representative bilgi() finds it
    // not visible and returns an empty payment.
    form->setRowVisible(edtAlinanOdeme, plasiyer);

    auto* btnTamam = new QPushButton(tr("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto* kok = new QVBoxLayout(this);
    kok->addLayout(form);
    kok->addStretch();
    kok->addWidget(btnTamam, 0, Qt::AlignRight);
    // Taller for representatives to fit the extra payment row.
    resize(420, plasiyer ? 320 : 260);
}

TSiparisBilgi TfrmSiparisBilgi::bilgi() const
{
    TSiparisBilgi b;
    b.sevkFirma = cmbSevkSekli->currentText();
    b.sevkTipi = cmbSevkiyat->currentData().toString();
    b.bakiyeTakibi = cmbBakiyeTakibi->currentText();
    // isVisibleTo(this) asks whether the box would show with the dialog shown, so the answer still
    // holds after exec() has hidden the dialog.
    b.alinanOdeme = edtAlinanOdeme->isVisibleTo(this) ? edtAlinanOdeme->text() : QString();
    return b;
}

} // namespace kv
