/*
 * Maintains product groups of one kind, chosen by TGrupTuru, and the stock codes that belong to
 * the focused group, in a two-table dialog. Groups load into the left table. Whenever the current
 * group row changes, that group's members load into the right table. Each row's database key rides
 * in its first-column item under kKimlik, and 0 marks a row not yet saved. Editing a first-column
 * cell saves that row through TUrunGrubu and then reloads the table on a queued call, while the
 * m_yukleniyor flag mutes the itemChanged handlers whenever the code itself fills or inserts rows,
 * so only user edits reach the database.
 */
#include "products/ui/frmGrupTanim.h"

#include "core/Notices.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// Role under which every first-column item keeps its row's database key; 0 means a new, unsaved
// row, which is how grupEkle, uyeEkle and the delete methods tell new rows apart.
constexpr int kKimlik = Qt::UserRole;

// Creates a named button in a button row and returns it. autoDefault is off so that a focused
// button does not become the dialog's default and catch Enter meant for a cell editor. The object
// name is how the constructor finds the button again with findChild.
QPushButton* buton(QWidget* ust, QHBoxLayout* satir, const QString& ad, const QString& yazi)
{
    auto* b = new QPushButton(yazi, ust);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    satir->addWidget(b);
    return b;
}

// Table with one column per header, single-row selection and no row numbers. Editing starts on
// double click, the edit key or any typed key, and Tab leaves the table rather than moving between
// cells.
QTableWidget* liste(QWidget* ust, const QString& ad, const QStringList& basliklar)
{
    auto* g = new QTableWidget(0, int(basliklar.size()), ust);
    g->setObjectName(ad);
    g->setHorizontalHeaderLabels(basliklar);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    g->setTabKeyNavigation(false);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

} // namespace

TfrmGrupTanim::TfrmGrupTanim(TSirketBaglanti& db, TGrupTuru tur, QWidget* parent)
    : QDialog(parent), m_veri(db, tur)
{
    // The kind decides only the object name, the title and the texts here; the data work goes
    // through m_veri, which was built with the same kind.
    const bool muadil = tur == TGrupTuru::Muadil;
    setObjectName(muadil ? QStringLiteral("TfrmMuadil") : QStringLiteral("TfrmTamamlayici"));
    setWindowTitle(muadil ? tr("Muadil Stok Tanımlama") : tr("Tamamlayıcı Grup Stok Tanımlama"));
    resize(1000, 600);
    auto* ana = new QHBoxLayout(this);

    auto* sol = new QVBoxLayout;
    m_grup = liste(this, QStringLiteral("grdGrup"), {muadil ? tr("Muadil Ürün Grubu") : tr("Tamamlayıcı Ürün Grubu")});
    sol->addWidget(m_grup, 1);
    auto* solButon = new QHBoxLayout;
    buton(this, solButon, QStringLiteral("btnGrupEkle"), tr("Ekle"))->setToolTip(tr("Yeni Kayıt Ekleyiniz.."));
    buton(this, solButon, QStringLiteral("btnGrupSil"), tr("Sil"));
    buton(this, solButon, QStringLiteral("btnGrupVazgec"), tr("Vazgeç"));
    solButon->addStretch();
    sol->addLayout(solButon);
    ana->addLayout(sol, 1);

    auto* sag = new QVBoxLayout;
    m_uye = liste(this, QStringLiteral("grdUye"), {tr("Stok Kodu"), tr("Stok Adi")});
    m_uye->setColumnWidth(0, 160);
    sag->addWidget(m_uye, 1);
    auto* sagButon = new QHBoxLayout;
    buton(this, sagButon, QStringLiteral("btnUyeEkle"), tr("Ekle"))->setToolTip(tr("Yeni Kayıt Ekleyiniz..."));
    buton(this, sagButon, QStringLiteral("btnUyeSil"), tr("Sil"));
    buton(this, sagButon, QStringLiteral("btnStokRehber"), tr("Stok Rehberi (F4)"));
    buton(this, sagButon, QStringLiteral("btnUyeVazgec"), tr("Vazgeç"));
    sagButon->addStretch();
    sag->addLayout(sagButon);
    ana->addLayout(sag, 2);

    connect(findChild<QPushButton*>(QStringLiteral("btnGrupEkle")), &QPushButton::clicked, this, [this] { grupEkle(); });
    connect(findChild<QPushButton*>(QStringLiteral("btnGrupSil")), &QPushButton::clicked, this, [this] { grupSil(); });
    connect(findChild<QPushButton*>(QStringLiteral("btnGrupVazgec")), &QPushButton::clicked, this, [this] { vazgec(); });
    connect(findChild<QPushButton*>(QStringLiteral("btnUyeEkle")), &QPushButton::clicked, this, [this] { uyeEkle(); });
    connect(findChild<QPushButton*>(QStringLiteral("btnUyeSil")), &QPushButton::clicked, this, [this] { uyeSil(); });
    connect(findChild<QPushButton*>(QStringLiteral("btnStokRehber")), &QPushButton::clicked, this,
            [this] { btnStokRehberClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("btnUyeVazgec")), &QPushButton::clicked, this, [this] { vazgec(); });
    // itemChanged also fires for items the code itself sets, so both handlers return early while
    // m_yukleniyor is set.
    connect(m_grup, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) { grupDegisti(i); });
    connect(m_uye, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) { uyeDegisti(i); });
    // Reloads members only when the current group differs from the one shown (m_uyeGrubu) and
    // never during a fill; gruplariYukle loads the members itself once the flag is cleared.
    connect(m_grup, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_yukleniyor && seciliGrup() != m_uyeGrubu)
            uyeleriYukle(0);
    });
    // Insert, Delete and F4 on either table reach eventFilter through these filters.
    m_grup->installEventFilter(this);
    m_uye->installEventFilter(this);

    gruplariYukle(0);
    m_grup->setFocus();
}

// Returns 0 both when no row is current and when the current row is an unsaved new group, so
// callers treat 0 as "no saved group".
qint64 TfrmGrupTanim::seciliGrup() const
{
    const int s = m_grup->currentRow();
    if (s < 0 || !m_grup->item(s, 0))
        return 0;
    return m_grup->item(s, 0)->data(kKimlik).toLongLong();
}

// Refills the groups and makes current the row whose key equals secili, falling back to the first
// row, or to none when empty; e.g. secili 0 with three groups selects row 0. The key column's name
// comes from idAlani because it depends on the group kind. The flag stays set through the fill so
// neither handler reacts, and the members are loaded once at the end.
void TfrmGrupTanim::gruplariYukle(qint64 secili)
{
    m_yukleniyor = true;
    const TSonuc r = m_veri.gruplar();
    const QString id = m_veri.idAlani();
    m_grup->setRowCount(r.rowCount());
    int hedef = r.rowCount() > 0 ? 0 : -1;
    for (int s = 0; s < r.rowCount(); ++s) {
        auto* i = new QTableWidgetItem(r.text(s, QStringLiteral("aciklama")));
        const qint64 k = r.value(s, id).toLongLong();
        i->setData(kKimlik, k);
        m_grup->setItem(s, 0, i);
        if (k == secili)
            hedef = s;
    }
    if (hedef >= 0)
        m_grup->setCurrentCell(hedef, 0);
    m_yukleniyor = false;
    uyeleriYukle(0);
}

// Storing the group in m_uyeGrubu before filling lets the currentCellChanged handler skip a reload
// of the same group. With no saved group (0) both result sets are empty and the table is cleared.
// Row choice follows seciliKey exactly as gruplariYukle does with its key.
void TfrmGrupTanim::uyeleriYukle(qint64 seciliKey)
{
    const qint64 grup = seciliGrup();
    m_uyeGrubu = grup;
    m_yukleniyor = true;
    // The names first, so that the member rows find theirs.
    m_adlar = grup > 0 ? m_veri.uyeAdlari(grup) : TSonuc();
    const TSonuc r = grup > 0 ? m_veri.uyeler(grup) : TSonuc();
    m_uye->setRowCount(r.rowCount());
    int hedef = r.rowCount() > 0 ? 0 : -1;
    for (int s = 0; s < r.rowCount(); ++s) {
        const QString kod = r.text(s, QStringLiteral("stok_kodu"));
        auto* k = new QTableWidgetItem(kod);
        const qint64 key = r.value(s, QStringLiteral("inckeyno")).toLongLong();
        k->setData(kKimlik, key);
        m_uye->setItem(s, 0, k);
        auto* ad = new QTableWidgetItem(TUrunGrubu::uyeAdi(m_adlar, kod));
        // Names come from m_adlar and are never typed, so only the code column can raise a save.
        ad->setFlags(ad->flags() & ~Qt::ItemIsEditable);
        m_uye->setItem(s, 1, ad);
        if (key == seciliKey)
            hedef = s;
    }
    if (hedef >= 0)
        m_uye->setCurrentCell(hedef, 0);
    m_yukleniyor = false;
}

// Keeps at most one unsaved group row: if a row keyed 0 exists, editing resumes there. The new row
// is inserted with the flag set so its empty item causes no save. Making it current after clearing
// the flag lets the currentCellChanged handler empty the member table whenever a saved group was
// shown, since the new key 0 differs.
void TfrmGrupTanim::grupEkle()
{
    for (int s = 0; s < m_grup->rowCount(); ++s)
        if (m_grup->item(s, 0)->data(kKimlik).toLongLong() == 0) {
            m_grup->setCurrentCell(s, 0);
            m_grup->editItem(m_grup->item(s, 0));
            return;
        }
    m_yukleniyor = true;
    const int s = m_grup->rowCount();
    m_grup->insertRow(s);
    auto* i = new QTableWidgetItem;
    i->setData(kKimlik, qint64(0));
    m_grup->setItem(s, 0, i);
    m_yukleniyor = false;
    m_grup->setCurrentCell(s, 0);
    m_grup->setFocus();
    m_grup->editItem(i);
}

// Passes the row's key (0 for a new row) and the typed text to grupKaydet, which returns the saved
// group's key. The queued reload then selects that key, so a newly saved group stays current.
void TfrmGrupTanim::grupDegisti(QTableWidgetItem* item)
{
    if (m_yukleniyor || item->column() != 0)
        return;
    const qint64 id = m_veri.grupKaydet(item->data(kKimlik).toLongLong(), item->text());
    if (id == 0)
        return; // no description: the row stays as typed, unsaved
    // Read again once the cell's change is over: the reload replaces the item being changed.
    QMetaObject::invokeMethod(this, [this, id] { gruplariYukle(id); }, Qt::QueuedConnection);
}

// An unsaved row (key 0) needs no database call; the reload simply drops it and selects the first
// group.
void TfrmGrupTanim::grupSil()
{
    const int s = m_grup->currentRow();
    if (s < 0)
        return;
    if (!OnayAl(tr("Kayıt silinecek eminmisiniz....")))
        return;
    const qint64 id = seciliGrup();
    if (id > 0)
        m_veri.grupSil(id);
    gruplariYukle(0);
}

// Members need a saved group, so a new group must be saved before any member is added. Otherwise
// it follows the same one-unsaved-row rule as grupEkle and adds a read-only, empty name cell.
void TfrmGrupTanim::uyeEkle()
{
    const qint64 grup = seciliGrup();
    if (grup <= 0) {
        MesajGoster(m_veri.tur() == TGrupTuru::Muadil ? tr("Muadil Grubunu tanımlamalısınız...")
                                                      : tr("Tamamlayıcı Grubunu tanımlamalısınız..."),
                    mtDikkat);
        return;
    }
    for (int s = 0; s < m_uye->rowCount(); ++s)
        if (m_uye->item(s, 0)->data(kKimlik).toLongLong() == 0) {
            m_uye->setCurrentCell(s, 0);
            m_uye->editItem(m_uye->item(s, 0));
            return;
        }
    m_yukleniyor = true;
    const int s = m_uye->rowCount();
    m_uye->insertRow(s);
    auto* k = new QTableWidgetItem;
    k->setData(kKimlik, qint64(0));
    m_uye->setItem(s, 0, k);
    auto* ad = new QTableWidgetItem;
    ad->setFlags(ad->flags() & ~Qt::ItemIsEditable);
    m_uye->setItem(s, 1, ad);
    m_yukleniyor = false;
    m_uye->setCurrentCell(s, 0);
    m_uye->setFocus();
    m_uye->editItem(k);
}

// Saves the code typed into the member row under the current group. key 0 asks for a new member,
// and any result other than Kaydedildi leaves the row as typed.
void TfrmGrupTanim::uyeDegisti(QTableWidgetItem* item)
{
    if (m_yukleniyor || item->column() != 0)
        return;
    const qint64 key = item->data(kKimlik).toLongLong();
    const TUrunGrubu::TUyeSonucu s = m_veri.uyeKaydet(seciliGrup(), key, item->text());
    if (s != TUrunGrubu::TUyeSonucu::Kaydedildi)
        return; // refused without a message: the row keeps what was typed
    // Read again (the names first) once the cell's change is over; a new row is found again
    // by its code.
    const QString kod = item->text();
    QMetaObject::invokeMethod(
        this,
        [this, key, kod] {
            uyeleriYukle(key);
            // uyeleriYukle(0) has selected the first row, so a new member is found again by its
            // code, ignoring case. Typed "abc" matches a stored "ABC", and with no break the last
            // match wins.
            if (key == 0)
                for (int r = 0; r < m_uye->rowCount(); ++r)
                    if (m_uye->item(r, 0)->text().compare(kod, Qt::CaseInsensitive) == 0)
                        m_uye->setCurrentCell(r, 0);
        },
        Qt::QueuedConnection);
}

// As in grupSil, an unsaved member row is only dropped by the reload.
void TfrmGrupTanim::uyeSil()
{
    const int s = m_uye->currentRow();
    if (s < 0)
        return;
    if (!OnayAl(tr("Kayıt silinecek eminmisiniz....")))
        return;
    const qint64 key = m_uye->item(s, 0)->data(kKimlik).toLongLong();
    if (key > 0)
        m_veri.uyeSil(key);
    uyeleriYukle(0);
}

// Drops unsaved typing in both tables by reading again from the database. The current group stays
// selected when it is saved; otherwise the first group is selected.
void TfrmGrupTanim::vazgec()
{
    gruplariYukle(seciliGrup());
}

// With no current member row it first tries uyeEkle, which stops with a message when there is no
// saved group, and then returns here if still no row is current. The chosen code is written into
// the code cell, whose itemChanged saves it. An unset stokSec yields an empty code, handled the
// same way.
void TfrmGrupTanim::btnStokRehberClick()
{
    if (m_uye->rowCount() == 0 || m_uye->currentRow() < 0) {
        uyeEkle();
        if (m_uye->currentRow() < 0)
            return;
    }
    m_uye->closePersistentEditor(m_uye->currentItem());
    const QString kod = stokSec ? stokSec() : QString();
    QTableWidgetItem* i = m_uye->item(m_uye->currentRow(), 0);
    if (i->text() == kod)
        uyeDegisti(i); // the same text raises no change, but the row is saved all the same
    else
        i->setText(kod);
}

// Handled keys are consumed, so the table does not also act on them. F4 applies only to the member
// table.
bool TfrmGrupTanim::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress && (nesne == m_grup || nesne == m_uye)) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        const bool grup = nesne == m_grup;
        if (tus == Qt::Key_Insert) {
            grup ? grupEkle() : uyeEkle();
            return true;
        }
        if (tus == Qt::Key_Delete) {
            grup ? grupSil() : uyeSil();
            return true;
        }
        if (tus == Qt::Key_F4 && !grup) {
            btnStokRehberClick();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

// Each subclass only fixes the group kind.
TfrmMuadil::TfrmMuadil(TSirketBaglanti& db, QWidget* parent) : TfrmGrupTanim(db, TGrupTuru::Muadil, parent) {}

TfrmTamamlayici::TfrmTamamlayici(TSirketBaglanti& db, QWidget* parent)
    : TfrmGrupTanim(db, TGrupTuru::Tamamlayici, parent)
{
}

} // namespace kv
