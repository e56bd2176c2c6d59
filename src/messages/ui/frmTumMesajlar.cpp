/*
 * Lists the given messages in a single-column, read-only table, one row each, with wrapped text
 * and rows as tall as their content, plus a "Tamam" button that accepts the dialog.
 */
#include "messages/ui/frmTumMesajlar.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace kv {

TfrmTumMesajlar::TfrmTumMesajlar(const QStringList& mesajlar, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTumMesajlar"));
    setWindowTitle(tr("Tüm Mesajlar"));
    auto* d = new QVBoxLayout(this);
    // One column and no rows at first; each message is appended as its own row.
    auto* model = new QStandardItemModel(0, 1, this);
    model->setHorizontalHeaderLabels({tr("Mesajlar")});
    for (const QString& m : mesajlar) {
        auto* item = new QStandardItem(m);
        item->setEditable(false);
        model->appendRow(item);
    }
    auto* grd = new QTableView(this);
    grd->setObjectName(QStringLiteral("grdMesajlar"));
    grd->setModel(model);
    grd->setWordWrap(true);
    // Editing is off on both the items and the view, so no key or click opens an editor.
    grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd->setSelectionBehavior(QAbstractItemView::SelectRows);
    grd->setTabKeyNavigation(false);
    grd->verticalHeader()->hide();
    grd->horizontalHeader()->setStretchLastSection(true);
    // Row heights follow the wrapped text, so long messages show in full within the stretched
    // column.
    grd->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    d->addWidget(grd, 1);
    auto* tamam = new QPushButton(tr("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    d->addWidget(tamam, 0, Qt::AlignRight);
    resize(560, 420);
    // Focus starts on the table so the arrow keys scroll straight away, while Enter still reaches
    // the default button.
    grd->setFocus();
}

} // namespace kv
