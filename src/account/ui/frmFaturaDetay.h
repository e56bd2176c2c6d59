#pragma once

#include <QDialog>

class QLineEdit;

namespace kv {

class TCariHesap;
class TListeSayfasi;

// "Fatura Detay": the ERP invoice behind a movement, read-only.
class TfrmFaturaDetay : public QDialog
{
    Q_OBJECT
public:
    TfrmFaturaDetay(TCariHesap& hesap, const QString& cariKodu, const QString& cariIsim, const QString& belgeNo,
                    QWidget* parent = nullptr);
};

} // namespace kv
