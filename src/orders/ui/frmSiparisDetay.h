#pragma once

#include "orders/SiparisDetay.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kv {

class IKabuk;
class TListeSayfasi;

// "Sipariş Detay": one waiting order on the sales-support desk: header, lines, totals, the
// customer's balance and the profitability grade; delete a line, accounting approval, close
// with an answer, delete, print the control sheet, the debt ageing.
class TFrmSiparisDetay : public QDialog
{
    Q_OBJECT
public:
    TFrmSiparisDetay(IKabuk& kabuk, int siparisNo, QWidget* parent = nullptr);

    TSiparisDetay& detay() { return m_detay; }

    void SatirSil();
    void MuhasebeOnay();
    void SiparisiKapat();
    void SiparisiSil();
    void Yaslandirma();
    void Yazdir();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void baslikGoster();
    void satirlariGoster();
    void puanHesapla();
    void degistiBildir();

    IKabuk& m_kabuk;
    TSiparisDetay m_detay;
    TListeSayfasi* m_satirlar;
    QPlainTextEdit* m_cevap;
    QLineEdit* m_puan;
    QPushButton* m_btnYaslandirma;
    QPushButton* m_btnMuhasebeOnay;
    double m_borc = 0;
    double m_alacak = 0;
    bool m_acildi = false;
};

} // namespace kv
