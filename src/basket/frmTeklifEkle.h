#pragma once

#include <QDialog>

class QDoubleSpinBox;
class QSpinBox;

namespace kv {

class TSirketBaglanti;
class TProgramUser;
class TStok;

// "Teklif Ekle": a price request for an off-list product, written to tb_teklif.
class TfrmTeklifEkle : public QDialog
{
    Q_OBJECT
public:
    TfrmTeklifEkle(TSirketBaglanti& db, const TProgramUser& kullanici, const TStok& stok,
                   QWidget* parent = nullptr);

    // "Teklife Ekle": checks the quantity, writes the request and closes.
    void btnTeklifEkleClick();

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_kullanici;
    const TStok& m_stok;
    QSpinBox* numMiktar;
    QDoubleSpinBox* numFiyat;
};

} // namespace kv
