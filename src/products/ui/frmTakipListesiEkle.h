#pragma once

#include <QDialog>

namespace kv {

class TSayiKutusu;

// "Takip Listesine Ekle": the product of the search grid and the quantity to wait for.
// Accepted with "Takibe Ekle" and a readable whole quantity; the caller records it.
class TfrmTakipListesiEkle : public QDialog
{
    Q_OBJECT
public:
    TfrmTakipListesiEkle(const QString& stokKodu, const QString& stokAdi, QWidget* parent = nullptr);
    double miktar() const { return m_miktar; }

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void takibeEkle();

    TSayiKutusu* m_edtMiktar;
    double m_miktar = 0;
};

} // namespace kv
