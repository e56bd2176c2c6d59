#pragma once

#include "orders/SiparisTakip.h"

#include <QDialog>

namespace kv {

// What a repeated order put into the basket and what it could not, and why.
class TfrmTekrarSiparis : public QDialog
{
    Q_OBJECT
public:
    TfrmTekrarSiparis(const QList<TSiparisTakip::TTekrarSatiri>& satirlar, QWidget* parent = nullptr);
};

} // namespace kv
