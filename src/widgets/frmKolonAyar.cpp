/*
 * Builds the column settings dialog from the kolonAyarSatirlari table and fills it from
 * TKolonAyarDeposu on first show. On Kaydet it writes ayar() back through the same store, runs the
 * saved callback and closes. Each row is a tristate checkbox whose objectName is its row name and
 * whose "bayrak" property is its store key; half-checked stands for 2.
 */
#include "widgets/frmKolonAyar.h"

#include "core/ProgramUser.h"
#include "core/Properties.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kv {

TfrmKolonAyar::TfrmKolonAyar(TSirketBaglanti& db, const TProgramUser& user, const TProperties& properties,
                             QWidget* parent)
    : QDialog(parent, Qt::Tool), m_db(db), m_user(user)
{
    setObjectName(QStringLiteral("frmKolonAyar"));
    setWindowTitle(tr("Ayarlar"));
    auto* ana = new QVBoxLayout(this);

    auto* grp = new QGroupBox(tr("Sizin Fiyatınız"), this);
    auto* form = new QFormLayout(grp);
    m_edtBaslik = new QLineEdit(grp);
    m_edtBaslik->setObjectName(QStringLiteral("edtBaslik"));
    m_numCarpan = new QDoubleSpinBox(grp);
    m_numCarpan->setObjectName(QStringLiteral("numCarpan"));
    m_numCarpan->setDecimals(2);
    // The multiplier runs from 0 to 1e9 with two decimals, shown with Turkish separators.
    m_numCarpan->setRange(0, 1e9);
    m_numCarpan->setGroupSeparatorShown(true);
    m_numCarpan->setLocale(QLocale(QLocale::Turkish));
    form->addRow(tr("Başlık Adı"), m_edtBaslik);
    form->addRow(tr("Çarpan"), m_numCarpan);
    ana->addWidget(grp);

    const QString* isk[6] = {&properties.IskKolon1, &properties.IskKolon2, &properties.IskKolon3,
                             &properties.IskKolon4, &properties.IskKolon5, &properties.IskKolon6};
    auto* liste = new QWidget(this);
    auto* l = new QVBoxLayout(liste);
    int iskNo = 0;
    for (const TKolonAyarSatiri& s : kolonAyarSatirlari) {
        // Rows with an empty caption take the six IskKolon captions in order, so the table may
        // hold at most six such rows.
        const QString baslik = *s.baslik ? tr(s.baslik) : *isk[iskNo++];
        auto* c = new QCheckBox(baslik, liste);
        c->setObjectName(QString::fromLatin1(s.ad));
        c->setProperty("bayrak", QString::fromLatin1(s.bayrak));
        // Half-checked until yukle() reads a value; ayar() saves that state as 2.
        c->setCheckState(Qt::PartiallyChecked);
        // Once the user touches a row it is shown or hidden, never "not offered".
        connect(c, &QCheckBox::clicked, c, [c](bool on) {
            c->setTristate(false);
            c->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        });
        l->addWidget(c);
        m_satirlar << c;
    }
    auto* kaydir = new QScrollArea(this);
    kaydir->setWidget(liste);
    kaydir->setWidgetResizable(true);
    ana->addWidget(kaydir, 1);

    auto* tuslar = new QHBoxLayout;
    auto* kaydet = new QPushButton(tr("Kaydet"), this);
    kaydet->setObjectName(QStringLiteral("btnKaydet"));
    kaydet->setDefault(true);
    auto* iptal = new QPushButton(tr("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    tuslar->addStretch(1);
    tuslar->addWidget(kaydet);
    tuslar->addWidget(iptal);
    ana->addLayout(tuslar);
    connect(kaydet, &QPushButton::clicked, this, [this] { btnSepeteEkleClick(); });
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    resize(320, 620);
}

void TfrmKolonAyar::showEvent(QShowEvent* e)
{
    // Loads only on the first show; the flag is set before reading, so a failed read is not
    // retried.
    if (!m_yuklendi)
        yukle();
    QDialog::showEvent(e);
}

void TfrmKolonAyar::yukle()
{
    m_yuklendi = true;
    TKolonAyari a;
    if (!TKolonAyarDeposu::dialogIcinOku(m_db, m_user, a))
        return;
    m_edtBaslik->setText(a.baslik);
    m_numCarpan->setValue(a.carpan);
    for (QCheckBox* c : m_satirlar) {
        switch (a.deger(c->property("bayrak").toString())) {
        case 1:
            c->setTristate(false);
            c->setCheckState(Qt::Checked);
            break;
        case 0:
            c->setTristate(false);
            c->setCheckState(Qt::Unchecked);
            break;
        case 2:
            // A hidden row stays half-checked, so ayar() writes 2 back for it.
            c->hide();
            break;
        // Any other value leaves the row half-checked.
        default:
            break;
        }
    }
}

int TfrmKolonAyar::satirDegeri(const QString& satirAdi) const
{
    for (const QCheckBox* c : m_satirlar)
        if (c->objectName() == satirAdi)
            return c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::Unchecked ? 0 : 2;
    // An unknown row name counts as 2; with duplicate names the first row wins.
    return 2;
}

TKolonAyari TfrmKolonAyar::ayar() const
{
    TKolonAyari a;
    a.baslik = m_edtBaslik->text();
    a.carpan = m_numCarpan->value();
    for (const QCheckBox* c : m_satirlar)
        a.bayrak.insert(c->property("bayrak").toString(), satirDegeri(c->objectName()));
    return a;
}

void TfrmKolonAyar::btnSepeteEkleClick()
{
    TKolonAyarDeposu::kaydet(m_db, m_user, ayar());
    // The callback runs after the save and before the dialog closes.
    if (m_kaydedildi)
        m_kaydedildi();
    accept();
}

} // namespace kv
