/*
 * Builds the fixed-size notice window: a strip with the picture for the message kind, the bold
 * message with a copy button above it, and a white bottom panel holding Tamam. The text is kept in
 * m_metin, so kopyala copies it whole even when the fixed label cuts it.
 */
#include "widgets/frmUyari.h"

#include "core/Notices.h"
#include "widgets/Resimler.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

TfrmUyari::TfrmUyari(const QString& metin, int tur, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_metin(metin)
{
    setObjectName(QStringLiteral("frmUyari"));
    setWindowTitle(tr("Uyarı"));
    setFixedSize(360, 257);

    auto* kok = new QVBoxLayout(this);
    // Zero margins and spacing let the picture strip and the white bottom panel reach the window
    // edges.
    kok->setContentsMargins(0, 0, 0, 0);
    kok->setSpacing(0);

    auto* ust = new QHBoxLayout;
    ust->setContentsMargins(0, 0, 0, 0);
    ust->setSpacing(0);
    kok->addLayout(ust, 1);

    auto* serit = new QWidget(this);
    serit->setObjectName(QStringLiteral("pnlResim"));
    serit->setFixedWidth(72);
    auto* seritDuzen = new QVBoxLayout(serit);
    seritDuzen->setContentsMargins(12, 12, 12, 12);
    // All three pictures are created, and only the one whose kind equals tur is shown. A tur
    // matching none of mtOlumlu, mtDikkat and mtUyari shows no picture.
    const struct
    {
        const char* ad;
        TResim resim;
        int tur;
    } resimler[] = {{"imgOlumlu", TResim::Olumlu, mtOlumlu},
                    {"imgDikkat", TResim::Dikkat, mtDikkat},
                    {"imgUyari", TResim::Uyari, mtUyari}};
    for (const auto& r : resimler) {
        auto* img = new QLabel(serit);
        img->setObjectName(QLatin1String(r.ad));
        img->setPixmap(ProgramResmi(r.resim));
        img->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        img->setVisible(r.tur == tur);
        seritDuzen->addWidget(img);
    }
    seritDuzen->addStretch();
    ust->addWidget(serit);

    auto* sag = new QVBoxLayout;
    sag->setContentsMargins(4, 2, 4, 4);
    auto* btnCopy = new QToolButton(this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnCopy->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnCopy->setToolTip(tr("Kopyala"));
    btnCopy->setAutoRaise(true);
    // NoFocus keeps keyboard focus on Tamam, so Enter still closes the window after the copy
    // button is clicked.
    btnCopy->setFocusPolicy(Qt::NoFocus);
    connect(btnCopy, &QToolButton::clicked, this, &TfrmUyari::kopyala);
    sag->addWidget(btnCopy, 0, Qt::AlignRight);

    m_lblMesaj = new QLabel(metin, this);
    m_lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    m_lblMesaj->setTextFormat(Qt::PlainText);
    m_lblMesaj->setWordWrap(true);
    m_lblMesaj->setAlignment(Qt::AlignCenter);
    m_lblMesaj->setFixedSize(270, 170); // fixed: a very long text is cut at the edge
    QFont f = m_lblMesaj->font();
    f.setBold(true);
    m_lblMesaj->setFont(f);
    sag->addWidget(m_lblMesaj, 1, Qt::AlignCenter);
    ust->addLayout(sag, 1);

    auto* alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("pnlAlt"));
    alt->setAutoFillBackground(true);
    QPalette pal = alt->palette();
    pal.setColor(QPalette::Window, Qt::white);
    alt->setPalette(pal);
    auto* altDuzen = new QHBoxLayout(alt);
    altDuzen->addStretch();
    auto* btnTamam = new QPushButton(tr("Tamam"), alt);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    // Default and focused, so Enter accepts the notice.
    btnTamam->setDefault(true);
    btnTamam->setAutoDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    altDuzen->addWidget(btnTamam);
    altDuzen->addStretch();
    kok->addWidget(alt);
    btnTamam->setFocus();
}

void TfrmUyari::kopyala()
{
    // Does nothing when the application has no clipboard.
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(m_metin);
}

} // namespace kv
