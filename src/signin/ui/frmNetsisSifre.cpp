/*
 * Asks a dealer to type the password again before the finance page. The user code is shown
 * read-only, and TFinansSifreKontrol checks the typed password against the company connection. The
 * dialog keeps references to the connection and the user, so both must outlive it.
 */
#include "signin/ui/frmNetsisSifre.h"

#include "signin/SifreDegistir.h"
#include "widgets/frmRehber.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TfrmNetsisSifre::TfrmNetsisSifre(TSirketBaglanti& db, const TProgramUser& user, QWidget* parent)
    : QDialog(parent), m_db(db), m_user(user)
{
    setObjectName(QStringLiteral("TfrmNetsisSifre"));
    setWindowTitle(tr("Şifrenizi giriniz.."));
    QPalette p = palette();
    p.setColor(QPalette::Window, TRehber::formRengi());
    setPalette(p);
    setAutoFillBackground(true);

    edtKullaniciAdi = new QLineEdit(m_user.KullaniciKodu, this);
    edtKullaniciAdi->setObjectName(QStringLiteral("edtKullaniciAdi"));
    edtKullaniciAdi->setReadOnly(true);
    edtSifre = new QLineEdit(this);
    edtSifre->setObjectName(QStringLiteral("edtSifre"));
    edtSifre->setEchoMode(QLineEdit::Password);
    btnTamam = new QPushButton(tr("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &TfrmNetsisSifre::btnTamamClick);

    auto* form = new QFormLayout;
    form->addRow(tr("Kullanıcı Adı"), edtKullaniciAdi);
    form->addRow(tr("Şifre"), edtSifre);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(form);
    ana->addWidget(btnTamam, 0, Qt::AlignRight);
    // Set before the dialog is shown; Qt gives the focus to this box when the window becomes
    // active.
    edtSifre->setFocus();
}

void TfrmNetsisSifre::btnTamamClick()
{
    // A new check is made on every click. Any result but fsDogru leaves the dialog open with the
    // typed password kept, so Tamam closes it only with the right password.
    TFinansSifreKontrol kontrol(m_db, m_user);
    if (kontrol.kontrol(edtSifre->text()) == TFinansSifreKontrol::fsDogru)
        accept();
}

} // namespace kv
