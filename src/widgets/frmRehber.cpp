/*
 * Builds and runs the generic lookup dialog. kur takes a definition and, through TextEditCreate,
 * adds one filter box on the left and one grid column for each listed column, so the boxes, the
 * model columns and m_kolonlar share the same index. Bul turns the box texts into a query, keeps
 * the full result in m_sonuc and copies at most kRehberSatirSiniri rows into the grid. Sec reads
 * ReturnField from m_sonuc at the grid's current row and accepts. TRehber::RehberCreate runs these
 * around a dialog on the stack, with a shared colour and an optional test hook held in
 * function-local statics.
 */
#include "widgets/frmRehber.h"

#include "core/Notices.h"
#include "core/TurkceSayi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace kv {

namespace {
// Function-local static, so every dialog that reads formRengi shares one colour, which
// setFormRengi can replace before a dialog is built.
QColor& renkRef()
{
    static QColor renk = QColor(241, 245, 247); // 15857143 as red, green, blue
    return renk;
}
// Empty until setAcilisKancasi stores one; RehberCreate tests it before calling, so an unset hook
// is skipped.
std::function<void(TBaseRehberForm&)>& kancaRef()
{
    static std::function<void(TBaseRehberForm&)> kanca;
    return kanca;
}
} // namespace

TBaseRehberForm::TBaseRehberForm(TSirketBaglanti& db, QWidget* parent) : QDialog(parent), m_db(db)
{
    setObjectName(QStringLiteral("TBaseRehberForm"));
    QPalette p = palette();
    // The colour is read once here, so a later setFormRengi affects only dialogs built after it.
    p.setColor(QPalette::Window, TRehber::formRengi());
    setPalette(p);
    setAutoFillBackground(true);

    m_solPanel = new QWidget(this);
    m_solPanel->setObjectName(QStringLiteral("pnlFiltre"));
    // The fixed width matches the 173 to 175 pixel filter boxes and labels that TextEditCreate
    // places by absolute geometry.
    m_solPanel->setFixedWidth(185);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grdRehber"));
    m_model = new QStandardItemModel(this);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->setTabKeyNavigation(false); // Tab leaves the grid; arrows move inside it
    // The filter catches Enter in the grid so that Enter picks the row instead of firing the
    // default button.
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableView::doubleClicked, this, [this] { Sec(); });

    m_btnBul = new QPushButton(tr("Bul"), this);
    m_btnBul->setObjectName(QStringLiteral("btnBul"));
    m_btnTamam = new QPushButton(tr("Tamam"), this);
    m_btnTamam->setObjectName(QStringLiteral("btnTamam"));
    m_btnIptal = new QPushButton(tr("İptal"), this);
    m_btnIptal->setObjectName(QStringLiteral("btnIptal"));
    // Only Bul is default, so Enter anywhere the event filter does not watch runs a search, not an
    // accept.
    m_btnBul->setDefault(true);
    m_btnTamam->setAutoDefault(false);
    m_btnIptal->setAutoDefault(false);
    connect(m_btnBul, &QPushButton::clicked, this, &TBaseRehberForm::Bul);
    connect(m_btnTamam, &QPushButton::clicked, this, [this] { Sec(); });
    connect(m_btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    auto* ust = new QHBoxLayout;
    ust->addWidget(m_solPanel);
    ust->addWidget(m_grid, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(m_btnTamam);
    alt->addWidget(m_btnIptal);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust, 1);
    ana->addLayout(alt);
    resize(700, 480);
}

// Call it once, before the dialog is shown: each column raises fPos, and the button position and
// heights come from the final count. With three columns fPos is 3, so the button sits at y 190,
// the panel needs 232 pixels and the window at least 272.
void TBaseRehberForm::kur(const TRehberTanim& tanim, const TRehberKisit& kisit)
{
    setWindowTitle(tanim.baslik);
    TableName = tanim.TableName;
    ReturnField = tanim.ReturnField;
    SortField = tanim.SortField;
    FocusControlName = tanim.FocusControlName;
    m_kisit = kisit;
    for (const TRehberKolon& k : tanim.kolonlar)
        TextEditCreate(k.ad, k.baslik, k.genislik);
    // The button has no layout; it is placed by geometry in the slot a further filter box would
    // take.
    m_btnBul->setParent(m_solPanel);
    m_btnBul->setGeometry(0, 58 + 44 * fPos, 173, 28);
    m_solPanel->setMinimumHeight(100 + 44 * fPos);
    resize(tanim.pencereGenisligi, qMax(height(), 140 + 44 * fPos));
}

// Each call takes the next 44-pixel band of the panel, label above box, and appends the matching
// grid column. Filter i, model column i and m_kolonlar[i] therefore always name the same field.
void TBaseRehberForm::TextEditCreate(const QString& fieldName, const QString& fieldCaption, int fieldWidth)
{
    auto* etiket = new QLabel(QStringLiteral("  ") + fieldCaption, m_solPanel);
    etiket->setGeometry(0, 40 + 44 * fPos, 175, 22);
    etiket->setAutoFillBackground(true);
    QPalette p = etiket->palette();
    p.setColor(QPalette::Window, Qt::gray);
    p.setColor(QPalette::WindowText, Qt::white);
    etiket->setPalette(p);

    auto* kutu = new QLineEdit(m_solPanel);
    // The field name becomes the object name, which showEvent compares with FocusControlName.
    kutu->setObjectName(fieldName);
    kutu->setGeometry(0, 58 + 44 * fPos, 173, 25);
    kutu->installEventFilter(this);
    m_filtreler << kutu;

    const int sutun = m_model->columnCount();
    m_model->setColumnCount(sutun + 1);
    m_model->setHeaderData(sutun, Qt::Horizontal, fieldCaption);
    m_grid->setColumnWidth(sutun, fieldWidth);
    m_kolonlar << TRehberKolon{fieldName, fieldCaption, fieldWidth};
    ++fPos;
}

// Focus goes to the box whose name equals FocusControlName; if none matches, this code sets no
// focus.
void TBaseRehberForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    for (QLineEdit* k : std::as_const(m_filtreler))
        if (k->objectName() == FocusControlName)
            k->setFocus();
}

// Enter is consumed here so it does not also reach the default button: in the grid it chooses, in
// a filter box it searches. Other keys pass on.
bool TBaseRehberForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == m_grid)
                Sec();
            else
                Bul();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Filter texts go in m_filtreler order, which matches m_kolonlar, so RehberSorgusu can pair each
// text with its column.
void TBaseRehberForm::Bul()
{
    TRehberTanim t;
    t.TableName = TableName;
    t.SortField = SortField;
    t.kolonlar = m_kolonlar;
    QStringList filtreler;
    for (QLineEdit* k : std::as_const(m_filtreler))
        filtreler << k->text();
    const TRehberSorgu s = RehberSorgusu(t, filtreler, m_kisit);
    m_sonuc = m_db.sorgu(s.sql, s.params);
    m_acik = true;

    // The whole result stays in m_sonuc, and the grid gets only its first rows in the same order.
    // Grid row r is therefore m_sonuc row r, which Sec relies on. If the result is one row over
    // the limit, the grid shows the limit and the warning follows.
    m_model->removeRows(0, m_model->rowCount());
    const bool fazla = m_sonuc.rowCount() > kRehberSatirSiniri;
    for (int r = 0; r < qMin(m_sonuc.rowCount(), kRehberSatirSiniri); ++r) {
        QList<QStandardItem*> satir;
        for (const TRehberKolon& k : std::as_const(m_kolonlar))
            satir << new QStandardItem(m_sonuc.text(r, k.ad));
        m_model->appendRow(satir);
    }
    if (m_model->rowCount() > 0)
        m_grid->selectRow(0);
    m_grid->setFocus();
    if (fazla)
        MesajGoster(tr("İlk %1 kayıt listelendi. Aradığınızı bulmak için süzgeçleri daraltınız.")
                        .arg(sayiMetni(kRehberSatirSiniri, 0)),
                    mtDikkat);
}

// Records that the dialog has closed, by accept, reject or a hook, so RehberCreate can skip exec.
void TBaseRehberForm::done(int r)
{
    m_bitti = true;
    QDialog::done(r);
}

bool TBaseRehberForm::sonucVar() const { return m_acik && !m_sonuc.isEmpty(); }

// Returns false and leaves the dialog open before any search or after an empty one. With no
// current index it takes the first row.
bool TBaseRehberForm::Sec()
{
    if (!sonucVar())
        return false;
    const QModelIndex i = m_grid->currentIndex();
    const int satir = i.isValid() ? i.row() : 0;
    ReturnValue = m_sonuc.text(satir, ReturnField);
    accept();
    return true;
}

// The dialog is destroyed on return. The hook runs after kur and before exec; if the hook has
// already closed the dialog, exec is skipped. ReturnValue stays empty when the user cancels.
QString TRehber::RehberCreate(TSirketBaglanti& db, TRehberListType xRehber, bool /*bZorunlu*/,
                              const TRehberKisit& kisit, QWidget* parent)
{
    TBaseRehberForm form(db, parent);
    form.kur(RehberTanimi(xRehber), kisit);
    if (kancaRef())
        kancaRef()(form);
    if (form.bitti())
        return form.ReturnValue;
    form.exec();
    return form.ReturnValue;
}

void TRehber::setFormRengi(const QColor& renk) { renkRef() = renk; }
QColor TRehber::formRengi() { return renkRef(); }
void TRehber::setAcilisKancasi(std::function<void(TBaseRehberForm&)> kanca) { kancaRef() = std::move(kanca); }

} // namespace kv
