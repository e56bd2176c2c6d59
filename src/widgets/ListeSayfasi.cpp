/*
 * Page widget holding a read-only, row-selecting QTableView over a TListeModel, with an optional
 * Excel export in the context menu and a totals line under the grid. yukle loads a new result,
 * keeps the user's sort by sorting again by the header's indicator, restores the current row and
 * refreshes the totals. satirSecildi reports a chosen row on double click or Enter, and
 * cariSatirDegisti reports moves of the current row. Column widths can be read from and saved to a
 * TYerlesimDeposu under the grid's name.
 */
#include "widgets/ListeSayfasi.h"

#include "core/TurkceSayi.h"
#include "core/YerlesimDeposu.h"
#include "widgets/ExcelAktarim.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

namespace kv {

TListeSayfasi::TListeSayfasi(const QString& gridAdi, QList<TListeKolonu> kolonlar, QWidget* parent)
    : QWidget(parent), m_gridAdi(gridAdi)
{
    setObjectName(gridAdi + QStringLiteral("Sayfa"));
    auto* d = new QVBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(2);
    // The model is a child of the page and lives as long as the page does.
    m_model = new TListeModel(std::move(kolonlar), this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(gridAdi);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows keep the order the server gave until the user sorts.
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the current indicator; with -1 set above,
    // TListeModel::sort returns early on the negative column.
    m_grid->setSortingEnabled(true);
    m_grid->setAlternatingRowColors(true);
    m_grid->setTabKeyNavigation(false); // Tab leaves the grid
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    // The descriptors' widths and visibility are only defaults; setYerlesim may override the
    // widths later.
    for (int c = 0; c < m_model->kolonlar().size(); ++c) {
        const TListeKolonu& k = m_model->kolonlar().at(c);
        m_grid->setColumnWidth(c, k.genislik);
        m_grid->setColumnHidden(c, !k.gorunur);
    }
    m_grid->installEventFilter(this);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_menu = new QMenu(this);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_menu->popup(m_grid->viewport()->mapToGlobal(p)); });
    connect(m_grid, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit satirSecildi(i.row()); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { emit cariSatirDegisti(i.isValid() ? i.row() : -1); });
    d->addWidget(m_grid, 1);
}

bool TListeSayfasi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == m_grid && olay->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(olay);
        // Enter is consumed only when there is a current row; otherwise the key goes on to the
        // view.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && cariSatir() >= 0) {
            emit satirSecildi(cariSatir());
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void TListeSayfasi::yukle(TSonuc sonuc)
{
    const int onceki = cariSatir();
    m_model->setSonuc(std::move(sonuc));
    const QHeaderView* h = m_grid->horizontalHeader();
    // setSonuc resets rows to server order, so the header's sort is applied again to keep the
    // user's sort across a reload.
    if (h->sortIndicatorSection() >= 0 && h->sortIndicatorSection() < m_model->columnCount())
        m_model->sort(h->sortIndicatorSection(), h->sortIndicatorOrder());
    if (m_model->rowCount() > 0)
        setCariSatir(qBound(0, onceki, m_model->rowCount() - 1));
    toplamlariGoster();
}

void TListeSayfasi::temizle()
{
    m_model->temizle();
    toplamlariGoster();
}

int TListeSayfasi::cariSatir() const
{
    const QModelIndex i = m_grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TListeSayfasi::setCariSatir(int satir)
{
    int kolon = 0;
    // Places the current index in the first visible column. When every column is hidden, kolon
    // reaches columnCount and the index is invalid.
    while (kolon < m_model->columnCount() && m_grid->isColumnHidden(kolon))
        ++kolon;
    m_grid->setCurrentIndex(m_model->index(satir, kolon));
}

void TListeSayfasi::setYerlesim(TYerlesimDeposu* depo)
{
    m_yerlesim = depo;
    if (!depo)
        return;
    const QList<int> g = depo->genislikler(m_gridAdi + QStringLiteral("/genislikler"));
    // Saved widths are applied only for positive entries and only up to the model's column count,
    // so a saved list of a different length still loads.
    for (int c = 0; c < g.size() && c < m_model->columnCount(); ++c)
        if (g.at(c) > 0)
            m_grid->setColumnWidth(c, g.at(c));
}

void TListeSayfasi::genislikleriKaydet() const
{
    if (!m_yerlesim)
        return;
    QList<int> g;
    // QHeaderView reports hidden sections with size 0, and setYerlesim skips such entries when
    // restoring.
    for (int c = 0; c < m_model->columnCount(); ++c)
        g << m_grid->columnWidth(c);
    m_yerlesim->setGenislikler(m_gridAdi + QStringLiteral("/genislikler"), g);
}

void TListeSayfasi::setExcelAktarim(const QString& varsayilanAd)
{
    // Each call adds another menu entry. The entry exports the grid's visible columns in their
    // shown order.
    auto* a = m_menu->addAction(tr("Excel'e Aktar"));
    a->setObjectName(m_gridAdi + QStringLiteral("ExcelAktar"));
    connect(a, &QAction::triggered, this, [this, varsayilanAd] { gridiExceleAktar(m_grid, varsayilanAd); });
}

void TListeSayfasi::setToplamAlanlari(const QStringList& alanlar)
{
    m_toplamAlanlari = alanlar;
    // The label is created once and added to the layout under the grid; later calls only replace
    // the field list.
    if (!m_toplamlar) {
        m_toplamlar = new QLabel(this);
        m_toplamlar->setObjectName(m_gridAdi + QStringLiteral("Toplamlar"));
        m_toplamlar->setTextFormat(Qt::PlainText);
        layout()->addWidget(m_toplamlar);
    }
    toplamlariGoster();
}

void TListeSayfasi::toplamlariGoster()
{
    if (!m_toplamlar)
        return;
    QStringList parcalar;
    for (const QString& alan : std::as_const(m_toplamAlanlari)) {
        QString baslik = alan;
        int ondalik = 2;
        // The last descriptor matching the field, compared case-insensitively, gives the caption
        // and the decimals, with Tamsayi showing 0 decimals. A field without a descriptor uses its
        // own name and 2 decimals.
        for (const TListeKolonu& k : m_model->kolonlar())
            if (k.alan.compare(alan, Qt::CaseInsensitive) == 0) {
                baslik = k.baslik;
                ondalik = k.bicim == TBicim::Tamsayi ? 0 : k.ondalik;
            }
        parcalar << QStringLiteral("%1: %2").arg(baslik, sayiMetni(m_model->toplam(alan), ondalik));
    }
    // Parts are joined with three spaces after a "Toplam" prefix. With no fields set, the label
    // shows only the prefix.
    m_toplamlar->setText(tr("Toplam  ") + parcalar.join(QStringLiteral("   ")));
}

} // namespace kv
