/*
 * Shows the shortcut list in a group box: one column of general keys and, when plasiyer is true, a
 * second column of the representatives' keys. Each column is a grid of bold key names against
 * their meanings, and the window width is fixed by how many columns there are.
 */
#include "messages/ui/frmTusBilgi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// Builds one column: the key in bold in the first cell, ": " and its meaning in the second, one
// row per shortcut.
QWidget* sutun(const QList<TKisayolSatiri>& satirlar, const QString& ad, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(ad);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    int r = 0;
    for (const TKisayolSatiri& s : satirlar) {
        auto* tus = new QLabel(s.tus, w);
        QFont f = tus->font();
        f.setBold(true);
        tus->setFont(f);
        g->addWidget(tus, r, 0, Qt::AlignTop);
        g->addWidget(new QLabel(QStringLiteral(": ") + s.anlam, w), r, 1, Qt::AlignTop);
        ++r;
    }
    // The extra stretching row below the last shortcut keeps the rows at the top when the other
    // column is taller.
    g->setRowStretch(r, 1);
    return w;
}

} // namespace

TfrmTusBilgi::TfrmTusBilgi(const TKisayolListesi& liste, bool plasiyer, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTusBilgi"));
    setWindowTitle(tr("Tuş Bilgisi"));
    auto* d = new QVBoxLayout(this);
    auto* grup = new QGroupBox(tr("Kısa Yollar"), this);
    grup->setObjectName(QStringLiteral("grpKisaYollar"));
    auto* s = new QHBoxLayout(grup);
    s->addWidget(sutun(liste.genel, QStringLiteral("pnlGenel"), grup));
    if (plasiyer)
        s->addWidget(sutun(liste.plasiyer, QStringLiteral("pnlPlasiyer"), grup));
    d->addWidget(grup, 1);
    auto* tamam = new QPushButton(tr("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    d->addWidget(tamam, 0, Qt::AlignHCenter);
    // The width is chosen for one or two columns, 235 or 541; the height comes from the laid-out
    // content.
    resize(plasiyer ? 541 : 235, sizeHint().height());
    tamam->setFocus();
}

} // namespace kv
