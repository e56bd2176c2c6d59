#pragma once

#include "orders/BakiyeIslemleri.h"

#include <QDialog>

class QTableWidget;

namespace kv {

// "Sipariş Bakiye İşlemleri": the customer asks, line by line, that the rest of an open ERP
// order line be shipped or cancelled. One "Kaydet" writes all its requests or none.
class TfrmSiparisBakiyeIslem : public QDialog
{
    Q_OBJECT
public:
    TfrmSiparisBakiyeIslem(TBakiyeIslemleri& islemler, const QString& cariKodu, const TSonuc& bakiyeler,
                           QWidget* parent = nullptr);
    void Kaydet();

private:
    TBakiyeIslemleri& m_islemler;
    QString m_cariKodu;
    QTableWidget* m_grid;
};

} // namespace kv
