/*
 * Shows the served customer's title, address, province/district and telephone from a TProgramUser
 * in read-only boxes, with a single Tamam button that accepts.
 */
#include "signin/ui/frmMusteriBilgi.h"

#include "widgets/frmRehber.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TfrmMusteriBilgi::TfrmMusteriBilgi(const TProgramUser& user, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmMusteriBilgi"));
    setWindowTitle(tr("Müşteri Bilgileri"));
    QPalette p = palette();
    p.setColor(QPalette::Window, TRehber::formRengi());
    setPalette(p);
    // Auto-fill is needed for the Window colour from TRehber::formRengi to be painted.
    setAutoFillBackground(true);

    // Each field is a read-only box at least 360 pixels wide, named so it can be found by object
    // name.
    auto alan = [this](const char* ad, const QString& deger) {
        auto* e = new QLineEdit(deger, this);
        e->setObjectName(QString::fromLatin1(ad));
        e->setReadOnly(true);
        e->setMinimumWidth(360);
        return e;
    };
    auto* form = new QFormLayout;
    form->addRow(tr("Müşteri Ünvanı"), alan("edtUnvan", user.Cariisim));
    form->addRow(tr("Müşteri Adresi"), alan("edtAdres", user.CariAdres));
    // Province and district are joined with " / ", so the separator shows even when both are
    // empty.
    form->addRow(tr("İl / İlçe"), alan("edtIlIlce", user.CariIl + QStringLiteral(" / ") + user.CariIlce));
    form->addRow(tr("Telefon"), alan("edtTelefon", user.CariTel));
    auto* tamam = new QPushButton(tr("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(form);
    ana->addWidget(tamam, 0, Qt::AlignRight);
}

} // namespace kv
