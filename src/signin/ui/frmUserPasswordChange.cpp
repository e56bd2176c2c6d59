/*
 * Runs the password-change dialog: the three masked boxes feed TSifreDegistir, which reports
 * success or the box to return to. When the change is obliged, every way of closing goes through
 * kapanabilir(), which refuses with a notice until a change has succeeded. That covers Tamam,
 * İptal, Esc and the close box. btnOkClick clears the flag before accepting, so that its own
 * accept can get through.
 */
#include "signin/ui/frmUserPasswordChange.h"

#include "core/Notices.h"
#include "signin/SifreDegistir.h"
#include "widgets/frmRehber.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TfrmUserPasswordChange::TfrmUserPasswordChange(TSirketBaglanti& db, const TProgramUser& user, bool zorunlu,
                                               QWidget* parent)
    : QDialog(parent), m_db(db), m_user(user), m_zorunlu(zorunlu)
{
    setObjectName(QStringLiteral("TfrmUserPasswordChange"));
    setWindowTitle(tr("Şifre Değiştirme"));
    setWindowFlag(Qt::Tool);
    QPalette p = palette();
    p.setColor(QPalette::Window, TRehber::formRengi());
    setPalette(p);
    setAutoFillBackground(true);

    auto kutu = [this](const char* ad) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(ad));
        // All three are masked: the old password is as secret as the new one.
        e->setEchoMode(QLineEdit::Password);
        // Each box sends its key presses through eventFilter, where Enter is handled.
        e->installEventFilter(this);
        return e;
    };
    edtOldPassword = kutu("edtOldPassword");
    edtNewPassword = kutu("edtNewPassword");
    edtConfirmPassword = kutu("edtConfirmPassword");

    btnOk = new QPushButton(tr("Tamam"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(tr("İptal"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // With neither button auto-default, Enter does not press Tamam on its own.
    btnOk->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, &TfrmUserPasswordChange::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Eski Şifre"), edtOldPassword);
    form->addRow(tr("Yeni Şifre"), edtNewPassword);
    form->addRow(tr("Şifre Tekrarı"), edtConfirmPassword);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(btnOk);
    dugmeler->addWidget(btnCancel);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(form);
    ana->addLayout(dugmeler);
}

void TfrmUserPasswordChange::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Every showing starts at the old password box.
    edtOldPassword->setFocus();
}

bool TfrmUserPasswordChange::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (auto* w = qobject_cast<QWidget*>(o))
                w->nextInFocusChain()->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmUserPasswordChange::btnOkClick()
{
    TSifreDegistir degistir(m_db, m_user);
    TSifreOdak odak = TSifreOdak::Yok;
    // odak starts at Yok; on failure degistir sets it to the box whose value was rejected.
    if (degistir.degistir(edtOldPassword->text(), edtNewPassword->text(), edtConfirmPassword->text(), &odak)) {
        // Cleared before accept(), since done() would otherwise refuse this closing as well.
        m_zorunlu = false;
        accept();
        return;
    }
    switch (odak) {
    case TSifreOdak::Eski: edtOldPassword->setFocus(); break;
    case TSifreOdak::Yeni: edtNewPassword->setFocus(); break;
    case TSifreOdak::Tekrar: edtConfirmPassword->setFocus(); break;
    // Yok leaves the focus where it is.
    case TSifreOdak::Yok: break;
    }
}

bool TfrmUserPasswordChange::kapanabilir()
{
    if (!m_zorunlu)
        return true;
    // While the change is obliged, the dialog only closes after a successful change, and the
    // notice says so.
    MesajGoster(SifreMetin::zorunlu(), mtDikkat);
    return false;
}

void TfrmUserPasswordChange::done(int r)
{
    // "İptal", Esc and accept() all come through here.
    if (!kapanabilir())
        return;
    QDialog::done(r);
}

void TfrmUserPasswordChange::closeEvent(QCloseEvent* e)
{
    if (!kapanabilir()) {
        e->ignore();
        return;
    }
    // QDialog::closeEvent turns the close into reject(), which reaches done() and passes the same
    // check again.
    QDialog::closeEvent(e);
}

} // namespace kv
