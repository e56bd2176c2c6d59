#pragma once

#include "basket/SiparisGonder.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace kv {

// "Sipariş Bilgi": carrier, shipping manner, balance tracking and (for representatives) the
// payment received. Only "Tamam" confirms; any other close cancels the send.
class TfrmSiparisBilgi : public QDialog
{
    Q_OBJECT
public:
    TfrmSiparisBilgi(const QList<TSevkTipi>& sevkTipleri, bool plasiyer, QWidget* parent = nullptr);

    TSiparisBilgi bilgi() const;

private:
    QComboBox* cmbSevkSekli;
    QComboBox* cmbSevkiyat;
    QComboBox* cmbBakiyeTakibi;
    QLineEdit* edtAlinanOdeme;
};

} // namespace kv
