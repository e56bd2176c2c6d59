/*
 * Builds the modal yes/no question: a question picture beside the bold message, with Evet and
 * Hayır centred below. Evet is the default and takes focus, so Enter answers yes; the two buttons
 * map to accept and reject.
 */
#include "widgets/frmSorgu.h"

#include "widgets/Resimler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TfrmSorgu::TfrmSorgu(const QString& metin, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSorgu"));
    setWindowTitle(tr("Onay"));
    setFixedSize(326, 220);

    auto* kok = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    kok->addLayout(ust, 1);

    auto* img = new QLabel(this);
    img->setObjectName(QStringLiteral("imgSoru"));
    img->setPixmap(ProgramResmi(TResim::Soru));
    img->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    img->setFixedWidth(60);
    ust->addWidget(img);

    auto* lbl = new QLabel(metin, this);
    lbl->setObjectName(QStringLiteral("lblMesaj"));
    // Plain text keeps markup characters in the message from being rendered.
    lbl->setTextFormat(Qt::PlainText);
    lbl->setWordWrap(true);
    lbl->setAlignment(Qt::AlignCenter);
    QFont f = lbl->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    lbl->setFont(f);
    ust->addWidget(lbl, 1);

    auto* alt = new QHBoxLayout;
    alt->addStretch();
    auto* btnEvet = new QPushButton(tr("Evet"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnEvet->setDefault(true);
    auto* btnHayir = new QPushButton(tr("Hayır"), this);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    btnHayir->setAutoDefault(false);
    connect(btnEvet, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);
    alt->addWidget(btnEvet);
    alt->addWidget(btnHayir);
    alt->addStretch();
    kok->addLayout(alt);
    btnEvet->setFocus();
}

} // namespace kv
