/*
 * Lists the members of one equivalents group, fetched by muadilStok for the user's customer code
 * and fMuadilID, in a read-only grid with a quantity spin box and an add button per row. The
 * public fields must be set before yukle, which applies the column visibility flags and builds the
 * rows. Adding checks the quantity against the minimum order kept in the kMinSip item and hands
 * code and quantity to sepeteEkle. It closes the dialog with accept only when sepeteEkle returns
 * no reason. Pictures open through resimleriGoster for rows flagged as having them, with this
 * dialog passed as the IUrunListesi to step through.
 */
#include "products/ui/frmMuadilSiparis.h"

#include "core/DuzMetin.h"
#include "core/Notices.h"
#include "core/ProgramUser.h"
#include "core/TurkceSayi.h"
#include "products/MuadilSiparis.h"
#include "catalog/StokIsaretleri.h"

#include <QIcon>
#include <QPixmap>

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv {

TfrmMuadilSiparis::TfrmMuadilSiparis(TSirketBaglanti& db, const TProgramUser& user, QWidget* parent)
    : QDialog(parent), m_db(db), m_user(user)
{
    setObjectName(QStringLiteral("TfrmMuadilSiparis"));
    setWindowTitle(tr("Muadil"));
    resize(1050, 360);
    auto* ana = new QVBoxLayout(this);
    m_grid = new QTableWidget(0, kKolonSayisi, this);
    m_grid->setObjectName(QStringLiteral("grdMuadil"));
    m_grid->setHorizontalHeaderLabels({tr("Resim"), tr("Stok Kodu"), tr("Stok Adı"), tr("Marka"), tr("Üretici Kodu"),
                                       tr("Min Sip"), tr("Stok Durum"), tr("Bakiye"), tr("Net Maliyet"),
                                       tr("KDV'li Net Maliyet"), tr("Miktar"), QString()});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false);
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(kResim, 45);
    m_grid->setColumnWidth(kStokAdi, 260);
    m_grid->setColumnWidth(kMinSip, 55);
    m_grid->setColumnWidth(kStokDurum, 70);
    m_grid->setColumnWidth(kMiktar, 80);
    ana->addWidget(m_grid);
    // Only the picture column reacts to a double click; the other cells cannot be edited.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int satir, int kolon) {
        if (kolon == kResim)
            resimAc(satir);
    });
    // Ctrl+R: the focused row's pictures, as on the search page.
    auto* resim = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(resim, &QShortcut::activated, this, [this] {
        if (m_grid->currentRow() >= 0)
            resimAc(m_grid->currentRow());
    });
}

// Opens only rows whose picture cell holds 1, the IMG flag stored by yukle. Making the code cell
// current first lets cariSatir report this row to the picture window.
void TfrmMuadilSiparis::resimAc(int satir)
{
    QTableWidgetItem* r = m_grid->item(satir, kResim);
    if (!resimleriGoster || !r || r->data(Qt::UserRole).toInt() != 1)
        return;
    m_grid->setCurrentCell(satir, kStokKodu);
    resimleriGoster(stokKodu(satir), stokAdi(satir), this);
}

// Each call rebuilds every row and its cell widgets from a fresh query. Numbers are right-aligned:
// minimum order and balance with 0 decimals, and both costs with 2.
void TfrmMuadilSiparis::yukle()
{
    m_grid->setColumnHidden(kStokDurum, !fStokDurumVisible);
    m_grid->setColumnHidden(kBakiye, !fStokBakiyeVisible);
    const TSonuc r = muadilStok(m_db, m_user.CariKodu, fMuadilID);
    m_grid->setRowCount(r.rowCount());
    auto hucre = [this](int satir, int kolon, const QString& metin, bool sag = false) {
        auto* i = new QTableWidgetItem(metin);
        if (sag)
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(satir, kolon, i);
        return i;
    };
    for (int s = 0; s < r.rowCount(); ++s) {
        const int img = r.integer(s, QStringLiteral("IMG"));
        QTableWidgetItem* resim = hucre(s, kResim, QString());
        resim->setData(Qt::UserRole, img);
        if (img == 1)
            resim->setIcon(QIcon(QPixmap::fromImage(resimVarIsareti())));
        hucre(s, kStokKodu, r.text(s, QStringLiteral("STOK_KODU")));
        hucre(s, kStokAdi, r.text(s, QStringLiteral("STOK_ADI")));
        hucre(s, kMarka, r.text(s, QStringLiteral("MARKA")));
        hucre(s, kUreticiKodu, r.text(s, QStringLiteral("URETICI_KODU")));
        // The raw minimum order is also kept as data, so satirEkle checks against the number
        // rather than the formatted text.
        hucre(s, kMinSip, sayiMetni(r.integer(s, QStringLiteral("br1_payda")), 0), true)
            ->setData(Qt::UserRole, r.integer(s, QStringLiteral("br1_payda")));
        const QString durum = r.text(s, QStringLiteral("STOK_DURUM"));
        QTableWidgetItem* d = hucre(s, kStokDurum, QString());
        if (const QImage& i = stokDurumIsareti(durum); !i.isNull())
            d->setIcon(QIcon(QPixmap::fromImage(i)));
        d->setToolTip(duzMetinIpucu(durum));
        hucre(s, kBakiye, sayiMetni(r.real(s, QStringLiteral("STOK_BAKIYE")), 0), true);
        hucre(s, kNetMaliyet, sayiMetni(r.real(s, QStringLiteral("NETMALIYET")), 2), true);
        hucre(s, kKdvNetMaliyet, sayiMetni(r.real(s, QStringLiteral("KDVNETMALIYET")), 2), true);

        // Quantity starts at 0 within 0..999999. The filter lets Enter in the box add the row.
        auto* miktar = new QSpinBox(m_grid);
        miktar->setObjectName(QStringLiteral("spnMuadilMiktar%1").arg(s + 1));
        miktar->setRange(0, 999999);
        miktar->setValue(0);
        miktar->setLocale(turkceYerel());
        miktar->installEventFilter(this);
        m_grid->setCellWidget(s, kMiktar, miktar);
        auto* ekle = new QPushButton(tr("Sepete Ekle"), m_grid);
        ekle->setObjectName(QStringLiteral("btnMuadilEkle%1").arg(s + 1));
        ekle->setAutoDefault(false);
        m_grid->setCellWidget(s, kEkle, ekle);
        // The row is found at click time by matching this button among the kEkle cell widgets, so
        // the lambda holds no row index.
        connect(ekle, &QPushButton::clicked, this, [this, ekle] {
            for (int i = 0; i < m_grid->rowCount(); ++i)
                if (m_grid->cellWidget(i, kEkle) == ekle)
                    satirEkle(i);
        });
    }
    // Focuses the first quantity with its text selected, so typing replaces the 0.
    if (r.rowCount() > 0)
        miktaraOdaklan(0);
}

void TfrmMuadilSiparis::miktaraOdaklan(int satir)
{
    m_grid->setCurrentCell(satir, kMiktar);
    if (auto* m = qobject_cast<QSpinBox*>(m_grid->cellWidget(satir, kMiktar))) {
        m->setFocus();
        m->selectAll();
    }
}

// interpretText commits digits typed but not yet parsed, so typing 12 and clicking at once still
// adds 12. When muadilMiktarUygun refuses the quantity, focus returns to it with no message here.
// Without sepeteEkle nothing happens. A non-empty reason is shown, and only an empty one closes
// the dialog.
void TfrmMuadilSiparis::satirEkle(int satir)
{
    auto* m = qobject_cast<QSpinBox*>(m_grid->cellWidget(satir, kMiktar));
    if (!m)
        return;
    m->interpretText();
    const int miktar = m->value();
    const int minSip = m_grid->item(satir, kMinSip)->data(Qt::UserRole).toInt();
    if (!muadilMiktarUygun(miktar, minSip)) {
        miktaraOdaklan(satir);
        return;
    }
    if (!sepeteEkle)
        return;
    const QString neden = sepeteEkle(stokKodu(satir), miktar);
    if (!neden.isEmpty()) {
        MesajGoster(neden, mtDikkat);
        miktaraOdaklan(satir);
        return;
    }
    accept();
}

// Only the quantity spin boxes have this filter, and a handled Enter is consumed.
bool TfrmMuadilSiparis::eventFilter(QObject* nesne, QEvent* olay)
{
    // Enter in a quantity adds that row, as its button would.
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            for (int i = 0; i < m_grid->rowCount(); ++i)
                if (m_grid->cellWidget(i, kMiktar) == nesne) {
                    satirEkle(i);
                    return true;
                }
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

// The IUrunListesi view the picture window uses: rows and current row come from the grid, and code
// and name from the item texts.
int TfrmMuadilSiparis::satirSayisi() const { return m_grid->rowCount(); }
int TfrmMuadilSiparis::cariSatir() const { return m_grid->currentRow(); }
void TfrmMuadilSiparis::setCariSatir(int satir) { m_grid->setCurrentCell(satir, kStokKodu); }
QString TfrmMuadilSiparis::stokKodu(int satir) const { return m_grid->item(satir, kStokKodu)->text(); }
QString TfrmMuadilSiparis::stokAdi(int satir) const { return m_grid->item(satir, kStokAdi)->text(); }

} // namespace kv
