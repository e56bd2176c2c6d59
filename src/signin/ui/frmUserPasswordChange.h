/*
 * Declares the password-change dialog, which keeps references to the company connection and the
 * user, so both must outlive it.
 */
#pragma once

#include "core/ProgramUser.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kv {

class TSirketBaglanti;

// "Şifre Değiştirme": obliged after a login with the initial password, optional from the toolbar.
class TfrmUserPasswordChange : public QDialog
{
    Q_OBJECT
public:
    TfrmUserPasswordChange(TSirketBaglanti& db, const TProgramUser& user, bool zorunlu, QWidget* parent = nullptr);

    // False from the start when the change is optional; a successful change clears it.
    bool Zorunlu() const { return m_zorunlu; }
    void btnOkClick();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Shared by done() and closeEvent(), so both closing paths follow the same rule.
    bool kapanabilir();

    TSirketBaglanti& m_db;
    const TProgramUser& m_user;
    bool m_zorunlu;
    QLineEdit* edtOldPassword;
    QLineEdit* edtNewPassword;
    QLineEdit* edtConfirmPassword;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

} // namespace kv
