#pragma once

#include "basket/SepeteEkle.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kv {

struct TSepetOrtami;
class TSayiKutusu;

// "Sipariş Ekle" / "Siparişi Güncelle": the quantity, note and pocket discount of one
// product's basket line.
class TfrmSiparisEkle : public QDialog
{
    Q_OBJECT
public:
    // Result when "Teklif ver" closed the dialog.
    static constexpr int TeklifVer = 2;

    // onayla checks and writes the line; the dialog closes once it is written.
    TfrmSiparisEkle(const TSiparisEkleBilgisi& bilgi, TSepeteEkleme::TOnaylayici onayla, QWidget* parent = nullptr);

    // "Sepete Ekle" / "Sepeti Güncelle".
    void btnSepeteEkleClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TSepeteEkleme::TOnaylayici m_onayla;
    TSayiKutusu* numMiktar;
    QLineEdit* edtNot;
    QLineEdit* edtStokAdi;
    TSayiKutusu* numCepIsk;
    double m_satirCepIsk; // the line's value, kept when the box is hidden
};

// The add-to-basket flow (SepeteUrunEkle) with its windows: the quantity dialog and, from it,
// the offer request. True when a basket line was written.
bool SepeteUrunEkle(TSepetOrtami& ortam, const QString& stokKodu, const QString& gonderimYeri,
                    QWidget* parent = nullptr);

} // namespace kv
