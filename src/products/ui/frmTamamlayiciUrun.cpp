/*
 * Lists the complementary groups of one stock code and turns the chosen group into a product
 * filter. The constructor fills a two-column grid from one query and keeps each group's id in a
 * hidden column. A double click, or Enter on the grid, calls grupSec. grupSec fetches the group's
 * member codes with a second query, builds the filter from them and accepts the dialog, so
 * filtre() is meaningful only after an accepted close.
 */
#include "products/ui/frmTamamlayiciUrun.h"

#include "products/IliskiSql.h"
#include "products/UrunGrubu.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv {

TfrmTamamlayiciUrun::TfrmTamamlayiciUrun(TSirketBaglanti& db, const QString& stokKodu, QWidget* parent)
    : QDialog(parent), m_db(db)
{
    setObjectName(QStringLiteral("TfrmTamamlayiciUrun"));
    setWindowTitle(tr("Tamamlayıcı Ürün"));
    resize(420, 300);
    auto* ana = new QVBoxLayout(this);
    m_grid = new QTableWidget(0, 2, this);
    m_grid->setObjectName(QStringLiteral("grdTamamlayiciUrun"));
    m_grid->setHorizontalHeaderLabels({tr("Tamamlayıcı Ürün"), QStringLiteral("tamamlayici_id")});
    // Column 1 still holds the id that grupSec reads back with toLongLong; it is only hidden from
    // view.
    m_grid->setColumnHidden(1, true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The filter catches Enter before the table handles it, so Enter chooses a group instead of
    // moving the current cell.
    m_grid->installEventFilter(this);
    ana->addWidget(m_grid);

    const TSonuc r = m_db.sorgu(IliskiSql::tamamlayiciGruplari(), {{QStringLiteral("stok_kodu"), stokKodu}});
    m_grid->setRowCount(r.rowCount());
    for (int s = 0; s < r.rowCount(); ++s) {
        m_grid->setItem(s, 0, new QTableWidgetItem(r.text(s, QStringLiteral("aciklama"))));
        m_grid->setItem(s, 1, new QTableWidgetItem(r.text(s, QStringLiteral("tamamlayici_id"))));
    }
    // Selecting the first row lets Enter choose at once; with no rows currentRow stays negative
    // and grupSec returns early.
    if (r.rowCount() > 0)
        m_grid->setCurrentCell(0, 0);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { grupSec(); });
}

void TfrmTamamlayiciUrun::grupSec()
{
    const int satir = m_grid->currentRow();
    if (m_grid->rowCount() == 0 || satir < 0)
        return;
    const TSonuc r = m_db.sorgu(IliskiSql::tamamlayiciKodlari(),
                                {{QStringLiteral("id"), m_grid->item(satir, 1)->text().toLongLong()}});
    // A group with no member codes leaves the dialog open and m_filtre unchanged.
    if (r.isEmpty())
        return;
    QStringList kodlar;
    for (int i = 0; i < r.rowCount(); ++i)
        kodlar << r.text(i, QStringLiteral("stok_kodu"));
    m_filtre = tamamlayiciFiltresi(kodlar);
    accept();
}

bool TfrmTamamlayiciUrun::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == m_grid && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            grupSec();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

} // namespace kv
