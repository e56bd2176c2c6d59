/*
 * Reports the outcome of a repeated order. A summary line counts the lines added to the basket and
 * those refused. A read-only table lists each line with its stock code, name, quantity, and
 * "Eklendi" or the reason it was refused.
 */
#include "orders/ui/frmTekrarSiparis.h"

#include "core/TurkceSayi.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv {

TfrmTekrarSiparis::TfrmTekrarSiparis(const QList<TSiparisTakip::TTekrarSatiri>& satirlar, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTekrarSiparis"));
    setWindowTitle(tr("Tekrar Sipariş"));
    auto* d = new QVBoxLayout(this);
    // Counts lines whose eklendi() is true; the rest are the refused ones. For example, 5 lines
    // with 3 added gives "3 … eklendi, 2 … eklenemedi".
    int eklenen = 0;
    for (const auto& s : satirlar)
        eklenen += s.eklendi() ? 1 : 0;
    auto* ozet = new QLabel(tr("%1 ürün sepete eklendi, %2 ürün eklenemedi.").arg(eklenen).arg(satirlar.size() - eklenen), this);
    ozet->setObjectName(QStringLiteral("lblTekrarOzet"));
    d->addWidget(ozet);
    // One table row per input line, in the same order, with four columns.
    auto* g = new QTableWidget(int(satirlar.size()), 4, this);
    g->setObjectName(QStringLiteral("grdTekrarSiparis"));
    g->setHorizontalHeaderLabels({tr("Stok Kodu"), tr("Stok Adı"), tr("Miktar"), tr("Sonuç")});
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of walking its cells, since nothing in it can be edited.
    g->setTabKeyNavigation(false);
    for (int r = 0; r < satirlar.size(); ++r) {
        const auto& s = satirlar.at(r);
        g->setItem(r, 0, new QTableWidgetItem(s.stokKodu));
        g->setItem(r, 1, new QTableWidgetItem(s.stokAdi));
        auto* m = new QTableWidgetItem(sayiMetni(s.miktar, 0));
        m->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->setItem(r, 2, m);
        // Refused lines show their reason in dark red instead of "Eklendi".
        auto* sonuc = new QTableWidgetItem(s.eklendi() ? tr("Eklendi") : s.neden);
        if (!s.eklendi())
            sonuc->setForeground(QColor(180, 0, 0));
        g->setItem(r, 3, sonuc);
    }
    g->resizeColumnsToContents();
    d->addWidget(g, 1);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    b->button(QDialogButtonBox::Ok)->setText(tr("Tamam"));
    b->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnTamam"));
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
    d->addWidget(b);
    resize(720, 360);
}

} // namespace kv
