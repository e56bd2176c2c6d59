/*
 * Builds the shared maintenance dialog: a left column of four buttons and a right-hand layout that
 * subclasses fill through icerik(). The buttons act on the TKayitKumesi passed to setKayit.
 * butonlariAyarla derives their enabled state from the set's state each time the set signals
 * durumDegisti. Each click handler performs its record-set action first and then calls the
 * matching virtual hook, which subclasses override.
 */
#include "products/ui/BaseForm.h"

#include "products/KayitKumesi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TBaseForm::TBaseForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TBaseForm"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* d = new QHBoxLayout(this);
    auto* islemler = new QGroupBox(tr("İşlemler"), this);
    islemler->setObjectName(QStringLiteral("pnlIslemler"));
    auto* b = new QVBoxLayout(islemler);
    // autoDefault is off, so a button does not become the dialog's default when it gets focus.
    const auto buton = [islemler, b](const char* ad, const QString& yazi) {
        auto* x = new QPushButton(yazi, islemler);
        x->setObjectName(QLatin1String(ad));
        x->setAutoDefault(false);
        b->addWidget(x);
        return x;
    };
    m_btnEkle = buton("btnEkle", tr("Kayıt Ekle"));
    m_btnSil = buton("btnSIL", tr("Kayıt Sil"));
    m_btnKaydet = buton("btnKAYDET", tr("Kaydet"));
    m_btnVazgec = buton("btnVAZGEC", tr("Vazgeç"));
    b->addStretch();
    d->addWidget(islemler);
    m_icerik = new QVBoxLayout;
    d->addLayout(m_icerik, 1);
    connect(m_btnEkle, &QPushButton::clicked, this, &TBaseForm::btnEkleClick);
    connect(m_btnSil, &QPushButton::clicked, this, &TBaseForm::btnSILClick);
    connect(m_btnKaydet, &QPushButton::clicked, this, &TBaseForm::btnKAYDETClick);
    connect(m_btnVazgec, &QPushButton::clicked, this, &TBaseForm::btnVAZGECClick);
    // Called here before any record set exists, so all four buttons start disabled.
    butonlariAyarla();
}

void TBaseForm::setKayit(TKayitKumesi* kayit)
{
    m_kayit = kayit;
    connect(kayit, &TKayitKumesi::durumDegisti, this, &TBaseForm::butonlariAyarla);
    // Refreshes the buttons at once so they match the set's current state without waiting for a
    // signal.
    butonlariAyarla();
}

void TBaseForm::butonlariAyarla()
{
    // Without a record set every button is off. An open set being edited enables only Kaydet and
    // Vazgeç.
    const bool acik = m_kayit && m_kayit->durum() != TKayitKumesi::Kapali;
    const bool duzenleniyor = acik && m_kayit->duzenleniyor();
    m_btnKaydet->setEnabled(duzenleniyor);
    m_btnVazgec->setEnabled(duzenleniyor);
    m_btnEkle->setEnabled(acik && !duzenleniyor);
    m_btnSil->setEnabled(acik && !duzenleniyor);
}

void TBaseForm::btnEkleClick()
{
    if (!m_kayit)
        return;
    m_kayit->ekle();
    // eklendi runs whatever ekle did, while silindi and kaydedildi below run only when sil or
    // kaydet returns true.
    eklendi();
}

void TBaseForm::btnSILClick()
{
    if (m_kayit && m_kayit->sil())
        silindi();
}

void TBaseForm::btnKAYDETClick()
{
    if (m_kayit && m_kayit->kaydet())
        kaydedildi();
}

void TBaseForm::btnVAZGECClick()
{
    if (!m_kayit)
        return;
    m_kayit->vazgec();
    vazgecildi();
}

void TBaseForm::keyPressEvent(QKeyEvent* olay)
{
    // Enter moves focus only from a QLineEdit; in any other widget the key goes to QDialog's own
    // handling.
    if ((olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(olay);
}

} // namespace kv
