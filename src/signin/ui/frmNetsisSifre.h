#pragma once

#include "core/ProgramUser.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kv {

class TSirketBaglanti;

// "Şifrenizi giriniz..": a dealer confirms the password before the finance page.
class TfrmNetsisSifre : public QDialog
{
    Q_OBJECT
public:
    TfrmNetsisSifre(TSirketBaglanti& db, const TProgramUser& user, QWidget* parent = nullptr);
    void btnTamamClick();

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_user;
    QLineEdit* edtKullaniciAdi;
    QLineEdit* edtSifre;
    QPushButton* btnTamam;
};

} // namespace kv
