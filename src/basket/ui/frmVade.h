#pragma once

#include "basket/VadeHesap.h"

#include <QDialog>

class QDateEdit;
class QDoubleSpinBox;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QPushButton;

namespace kv {

// "Vade Tarihi Hesaplama": amounts with due dates in, running total, average days and
// average due date out. Nothing is stored; the entries live while the window is open.
class TFrmVade : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmVade(QWidget* parent = nullptr);

    const TVadeHesap& hesap() const { return m_hesap; }

    // Handlers, also called by the focus-leave events of their boxes.
    void numTutarExit();
    void btnAdatDegistirClick();
    void dtBAZExit();
    void SatrSil1Click();
    void btnTemizleClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void tabloyuGoster();
    void kutulariGoster();

    TVadeHesap m_hesap;
    bool m_bazDegisiyor = false;
    QDateEdit* dtBAZ;
    QDateEdit* dtVade;
    QDoubleSpinBox* numTutar;
    QSpinBox* numOrtGun;
    QDateEdit* dtOrtVade;
    QDoubleSpinBox* numToplam;
    QTableView* grdVade;
    QStandardItemModel* qryVade;
};

} // namespace kv
