/*
 * Builds the due-date calculator. The user types due dates with amounts, and each is confirmed
 * when focus leaves an amount box. A TVadeHesap member keeps the rows, running totals and
 * averages. numTutarExit adds the row and redraws the grid and the result boxes. The base date
 * locks after the first entry and reopens only through "Baz Tarih Değiştir" or "Temizle".
 * tabloyuGoster rebuilds the grid from m_hesap each time, and kutulariGoster copies its shown
 * results into read-only boxes.
 */
#include "basket/ui/frmVade.h"

#include "basket/SepetToplam.h"

#include <QAction>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace kv {

namespace {
// Every date box shares a popup calendar and the dd.MM.yyyy format.
QDateEdit* tarihKutusu(QWidget* parent, const char* ad)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QLatin1String(ad));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return d;
}
} // namespace

TFrmVade::TFrmVade(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmVade"));
    setWindowTitle(tr("Vade Tarihi Hesaplama"));

    dtBAZ = tarihKutusu(this, "dtBAZ");
    dtVade = tarihKutusu(this, "dtVade");
    numTutar = new QDoubleSpinBox(this);
    numTutar->setObjectName(QStringLiteral("numTutar"));
    numTutar->setDecimals(2);
    numTutar->setRange(0, 1e12);
    numTutar->setGroupSeparatorShown(true);
    // The Turkish locale with group separators shows a dot for thousands and a comma for decimals,
    // e.g. 1.234,50.
    numTutar->setLocale(QLocale(QLocale::Turkish));

    numOrtGun = new QSpinBox(this);
    numOrtGun->setObjectName(QStringLiteral("numOrtGun"));
    // A wide signed range so the average day count shows without clamping.
    numOrtGun->setRange(-1000000, 1000000);
    dtOrtVade = tarihKutusu(this, "dtOrtVade");
    numToplam = new QDoubleSpinBox(this);
    numToplam->setObjectName(QStringLiteral("numToplam"));
    numToplam->setDecimals(2);
    numToplam->setRange(-1e15, 1e15);
    numToplam->setGroupSeparatorShown(true);
    numToplam->setLocale(QLocale(QLocale::Turkish));
    // These three only display m_hesap results, so they take no typing and show no arrows.
    for (QAbstractSpinBox* s : {static_cast<QAbstractSpinBox*>(numOrtGun), static_cast<QAbstractSpinBox*>(dtOrtVade),
                                static_cast<QAbstractSpinBox*>(numToplam)}) {
        s->setReadOnly(true);
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }

    auto* btnAdatDegistir = new QPushButton(tr("Baz Tarih Değiştir"), this);
    btnAdatDegistir->setObjectName(QStringLiteral("btnAdatDegistir"));
    btnAdatDegistir->setAutoDefault(false);
    auto* btnTemizle = new QPushButton(tr("Temizle"), this);
    btnTemizle->setObjectName(QStringLiteral("btnTemizle"));
    btnTemizle->setAutoDefault(false);
    auto* btnKapat = new QPushButton(tr("Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    btnKapat->setAutoDefault(false);

    qryVade = new QStandardItemModel(0, 5, this);
    qryVade->setObjectName(QStringLiteral("qryVade"));
    qryVade->setHorizontalHeaderLabels(
        {tr("Vade Tarihi"), tr("Tutar"), tr("Toplam"), tr("Gün"), tr("Adat Tarihi")});
    grdVade = new QTableView(this);
    grdVade->setTabKeyNavigation(false); // Tab leaves the grid; arrows move inside it
    grdVade->setObjectName(QStringLiteral("grdVade"));
    grdVade->setModel(qryVade);
    grdVade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdVade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdVade->setSelectionMode(QAbstractItemView::SingleSelection);
    grdVade->verticalHeader()->hide();
    grdVade->horizontalHeader()->setStretchLastSection(true);
    // ActionsContextMenu makes right-click list the grid's own actions, here only "Satır Sil".
    grdVade->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* SatrSil1 = new QAction(tr("Satır Sil"), grdVade);
    SatrSil1->setObjectName(QStringLiteral("SatrSil1"));
    grdVade->addAction(SatrSil1);

    auto* giris = new QGroupBox(this);
    auto* gf = new QFormLayout(giris);
    gf->addRow(tr("Baz Tarihi"), dtBAZ);
    gf->addRow(tr("Vade Tarihi"), dtVade);
    gf->addRow(tr("Tutar"), numTutar);
    auto* sonuc = new QGroupBox(this);
    auto* sf = new QFormLayout(sonuc);
    sf->addRow(tr("Ort. Gün"), numOrtGun);
    sf->addRow(tr("Ort Vade"), dtOrtVade);
    sf->addRow(tr("Toplam"), numToplam);
    auto* ust = new QHBoxLayout;
    ust->addWidget(giris);
    ust->addWidget(sonuc);
    auto* butonlar = new QHBoxLayout;
    butonlar->addWidget(btnAdatDegistir);
    butonlar->addStretch();
    butonlar->addWidget(btnTemizle);
    butonlar->addWidget(btnKapat);
    auto* kok = new QVBoxLayout(this);
    kok->addLayout(ust);
    kok->addWidget(grdVade, 1);
    kok->addLayout(butonlar);
    resize(560, 420);

    connect(btnAdatDegistir, &QPushButton::clicked, this, &TFrmVade::btnAdatDegistirClick);
    connect(btnTemizle, &QPushButton::clicked, this, &TFrmVade::btnTemizleClick);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::accept);
    connect(SatrSil1, &QAction::triggered, this, &TFrmVade::SatrSil1Click);
    // Leaving any of the three number boxes goes through eventFilter to numTutarExit, and leaving
    // dtBAZ goes to dtBAZExit.
    for (QWidget* w : {static_cast<QWidget*>(numTutar), static_cast<QWidget*>(numOrtGun),
                       static_cast<QWidget*>(numToplam), static_cast<QWidget*>(dtBAZ)})
        w->installEventFilter(this);
}

void TFrmVade::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous shows come from the window system, e.g. restoring a minimized window; only the
    // program's own show resets fields and rows, so entries survive that.
    if (e->spontaneous())
        return;
    const QDate bugun = QDate::currentDate();
    dtBAZ->setDate(bugun);
    dtVade->setDate(bugun);
    numTutar->setValue(0);
    dtOrtVade->setDate(bugun);
    // A fresh TVadeHesap based on today drops any rows from an earlier opening.
    m_hesap = TVadeHesap(bugun);
    tabloyuGoster();
}

bool TFrmVade::eventFilter(QObject* o, QEvent* e)
{
    // Only a move to another box of this window counts as leaving a box, not the window
    // losing activation or a popup opening.
    if (e->type() == QEvent::FocusOut) {
        const Qt::FocusReason neden = static_cast<QFocusEvent*>(e)->reason();
        if (neden == Qt::ActiveWindowFocusReason || neden == Qt::PopupFocusReason)
            return QDialog::eventFilter(o, e);
        if (o == numTutar || o == numOrtGun || o == numToplam)
            numTutarExit();
        else if (o == dtBAZ)
            dtBAZExit();
    }
    return QDialog::eventFilter(o, e);
}

void TFrmVade::keyPressEvent(QKeyEvent* e)
{
    // Enter moves on like Tab: amounts are typed one after another.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Moving on also makes the box lose focus, so Enter in numTutar triggers numTutarExit just
        // as Tab does.
        focusNextChild();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrmVade::numTutarExit()
{
    // interpretText commits the typed text into value(); without it an amount typed but not yet
    // parsed would be read as the old value.
    numTutar->interpretText();
    // Until the first entry the base date may still be edited.
    if (m_hesap.satirlar().isEmpty())
        m_hesap.setBazTarihi(dtBAZ->date());
    // If ekle refuses the row, nothing is redrawn; the fields below are reset either way, so that
    // entry is dropped.
    if (m_hesap.ekle(dtVade->date(), numTutar->value())) {
        tabloyuGoster();
        kutulariGoster();
    }
    // The base date is fixed from the first entry on.
    dtBAZ->setEnabled(false);
    // Today and 0 are set back, and focus goes to the due date ready for the next pair.
    dtVade->setDate(QDate::currentDate());
    numTutar->setValue(0);
    dtVade->setFocus();
}

void TFrmVade::btnAdatDegistirClick()
{
    // The flag lets dtBAZExit act only after this button; otherwise leaving the base box does
    // nothing.
    m_bazDegisiyor = true;
    dtBAZ->setEnabled(true);
    dtBAZ->setFocus();
}

void TFrmVade::dtBAZExit()
{
    if (!m_bazDegisiyor)
        return;
    m_bazDegisiyor = false;
    dtBAZ->setEnabled(false);
    dtVade->setFocus();
    // The new base date is applied and the grid rebuilt; the result boxes are refreshed only when
    // rows exist, so an empty list keeps them as they were.
    m_hesap.setBazTarihi(dtBAZ->date());
    tabloyuGoster();
    if (!m_hesap.satirlar().isEmpty())
        kutulariGoster();
}

void TFrmVade::SatrSil1Click()
{
    // The grid row is also the m_hesap index, because tabloyuGoster writes rows in satirlar()
    // order.
    const QModelIndex i = grdVade->currentIndex();
    // An empty list has nothing to delete; the command then does nothing.
    if (!i.isValid() || !m_hesap.sil(i.row()))
        return;
    tabloyuGoster();
    kutulariGoster();
}

void TFrmVade::btnTemizleClick()
{
    // The rows go, the shown base date is kept as the new base and opened again for editing.
    m_hesap.temizle();
    m_hesap.setBazTarihi(dtBAZ->date());
    tabloyuGoster();
    dtVade->setDate(QDate::currentDate());
    numTutar->setValue(0);
    kutulariGoster();
    dtBAZ->setEnabled(true);
    dtBAZ->setFocus();
}

void TFrmVade::kutulariGoster()
{
    // The boxes take m_hesap's gosterilen values, not recomputed ones.
    numToplam->setValue(m_hesap.gosterilenToplam());
    numOrtGun->setValue(m_hesap.gosterilenGun());
    dtOrtVade->setDate(m_hesap.gosterilenOrtVade());
}

void TFrmVade::tabloyuGoster()
{
    // The current row is noted before setRowCount(0) wipes it, then restored clamped to the new
    // count. With row 4 of 5 selected and a row deleted, row 3 is selected. With no selection
    // (-1), row 0 is selected.
    const int secili = grdVade->currentIndex().row();
    qryVade->setRowCount(0);
    // This local named tr hides QObject::tr inside the method.
    const QLocale tr(QLocale::Turkish);
    for (const TVadeHesap::Satir& s : m_hesap.satirlar()) {
        QList<QStandardItem*> satir{
            new QStandardItem(tr.toString(s.vade, QStringLiteral("dd.MM.yyyy"))),
            new QStandardItem(paraMetni(s.tutar(), 2)),
            new QStandardItem(paraMetni(s.toplam(), 2)),
            new QStandardItem(QString::number(s.gun)),
            new QStandardItem(tr.toString(s.ortVade, QStringLiteral("dd.MM.yyyy"))),
        };
        // Columns 1 to 3 (Tutar, Toplam, Gün) are right-aligned; the two date columns stay left.
        for (int c = 1; c < 4; ++c)
            satir[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        qryVade->appendRow(satir);
    }
    if (qryVade->rowCount() > 0)
        grdVade->setCurrentIndex(qryVade->index(qBound(0, secili, qryVade->rowCount() - 1), 0));
}

} // namespace kv
