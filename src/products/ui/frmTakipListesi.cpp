/*
 * Lists the given watched items in a read-only table with an approval column and moves the
 * approved ones into the basket. A click on the Onay cell, or the space bar, toggles a row through
 * TTakipListesi::onayDegistir; the check box is then redrawn from the item's onay value. Sepete
 * Ekle refuses to run when nothing is approved. Otherwise it hands the list and the basket
 * callback to sepeteAktar, reports the added and refused items, calls sepetDegisti when something
 * was added, and closes the dialog.
 */
#include "products/ui/frmTakipListesi.h"

#include "core/Notices.h"
#include "core/TurkceSayi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv {

namespace {
// Column indices in display order; kKolonSayisi, one past the last index, is the column count.
enum { kStokKodu, kStokAdi, kMiktar, kStokDurum, kOnay, kKolonSayisi };
}

TfrmTakipListesi::TfrmTakipListesi(TTakipListesi& takip, QList<TTakipGelen> gelenler,
                                   TTakipListesi::TSepeteEkle sepeteEkle, QWidget* parent)
    : QDialog(parent), m_takip(takip), m_gelenler(std::move(gelenler)), m_sepeteEkle(std::move(sepeteEkle))
{
    setObjectName(QStringLiteral("TfrmTakipListesi"));
    setWindowTitle(tr("Takip Listesi Gelenler"));
    resize(760, 380);
    auto* d = new QVBoxLayout(this);
    m_grid = new QTableWidget(0, kKolonSayisi, this);
    m_grid->setObjectName(QStringLiteral("grdTakipGelenler"));
    m_grid->setHorizontalHeaderLabels({tr("Stok Kodu"), tr("Stok Adı"), tr("Miktar"), tr("Stok Durumu"), tr("Onay")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the buttons instead of moving between cells.
    m_grid->setTabKeyNavigation(false);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(kStokAdi, QHeaderView::Stretch);
    m_grid->setColumnWidth(kStokKodu, 120);
    m_grid->installEventFilter(this);
    d->addWidget(m_grid, 1);
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (c == kOnay)
            onayDegistir(r);
    });

    auto* butonlar = new QHBoxLayout;
    butonlar->addStretch();
    auto* ekle = new QPushButton(tr("Sepete Ekle"), this);
    ekle->setObjectName(QStringLiteral("btnSepeteEkle"));
    auto* vazgec = new QPushButton(tr("Vazgeç"), this);
    vazgec->setObjectName(QStringLiteral("btnVazgec"));
    butonlar->addWidget(ekle);
    butonlar->addWidget(vazgec);
    d->addLayout(butonlar);
    connect(ekle, &QPushButton::clicked, this, &TfrmTakipListesi::sepeteEkle);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);

    doldur();
    if (m_grid->rowCount() > 0)
        m_grid->setCurrentCell(0, kOnay);
}

void TfrmTakipListesi::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    m_grid->setFocus();
}

void TfrmTakipListesi::doldur()
{
    // The grid is rebuilt from m_gelenler on each call; setRowCount drops any rows beyond the
    // list's current size.
    m_grid->setRowCount(int(m_gelenler.size()));
    for (int r = 0; r < m_gelenler.size(); ++r) {
        const TTakipGelen& g = m_gelenler.at(r);
        const auto hucre = [this, r](int c, const QString& metin, Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter) {
            auto* i = new QTableWidgetItem(metin);
            i->setTextAlignment(hiza);
            // Items are neither editable nor user-checkable: the check box only shows onay, and
            // toggles go through onayDegistir.
            i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_grid->setItem(r, c, i);
            return i;
        };
        hucre(kStokKodu, g.stokKodu);
        hucre(kStokAdi, g.stokAdi);
        hucre(kMiktar, sayiMetni(g.miktar, 2), Qt::AlignRight | Qt::AlignVCenter);
        hucre(kStokDurum, g.stokDurum);
        QTableWidgetItem* onay = hucre(kOnay, QString(), Qt::AlignCenter);
        // An onay of 1 shows ticked; any other value shows empty.
        onay->setCheckState(g.onay == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

void TfrmTakipListesi::onayDegistir(int satir)
{
    if (satir < 0 || satir >= m_gelenler.size())
        return;
    TTakipListesi::onayDegistir(m_gelenler[satir]);
    // The box is read back from onay instead of being flipped, so it matches whatever
    // TTakipListesi::onayDegistir set.
    m_grid->item(satir, kOnay)->setCheckState(m_gelenler.at(satir).onay == 1 ? Qt::Checked : Qt::Unchecked);
}

bool TfrmTakipListesi::eventFilter(QObject* nesne, QEvent* olay)
{
    // The space bar ticks "Onay" of the focused row, so the dialog works without a mouse.
    if (nesne == m_grid && olay->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Space) {
        onayDegistir(m_grid->currentRow());
        // Space is swallowed even with no current row; onayDegistir then refuses the -1.
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmTakipListesi::sepeteEkle()
{
    // With nothing approved, a warning is shown and the dialog stays open.
    if (!TTakipListesi::onayliVar(m_gelenler)) {
        MesajGoster(tr("Sepete ekleme istediğiniz satırları Onaylamalısınız..."), mtDikkat);
        return;
    }
    // Whatever happens, the dialog shows what is still waiting and the basket what was written.
    const int onceki = int(m_gelenler.size());
    // The guard runs only if sepeteAktar leaves by an exception, because it is dismissed right
    // after a normal return. In that case the grid is rebuilt from what is left in m_gelenler, and
    // sepetDegisti is called if the list's size changed.
    auto guncelle = qScopeGuard([this, onceki] {
        doldur();
        if (int(m_gelenler.size()) != onceki && sepetDegisti)
            sepetDegisti();
    });
    const TTakipAktarim sonuc = m_takip.sepeteAktar(m_gelenler, m_sepeteEkle);
    guncelle.dismiss();
    if (sonuc.eklenen > 0 && sepetDegisti)
        sepetDegisti();
    // Each refused entry is shown as its pair's first and second values. The success line comes
    // first only when at least one item was added.
    if (sonuc.reddedilen.isEmpty()) {
        MesajGoster(tr("Takip listesindeki ürünler sepete eklendi..."), mtOlumlu);
    } else {
        QStringList satirlar;
        for (const auto& r : sonuc.reddedilen)
            satirlar << QStringLiteral("%1: %2").arg(r.first, r.second);
        QString metin;
        if (sonuc.eklenen > 0)
            metin = tr("Takip listesindeki ürünler sepete eklendi...") + QStringLiteral("\n\n");
        metin += tr("Sepete eklenemeyen ürünler takip listesinde kaldı:") + QLatin1Char('\n') + satirlar.join(QLatin1Char('\n'));
        MesajGoster(metin, mtDikkat);
    }
    // The dialog closes after either message.
    accept();
}

} // namespace kv
