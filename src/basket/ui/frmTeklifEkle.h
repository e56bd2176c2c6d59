#pragma once

#include "basket/UrunBilgisi.h"

#include <QDialog>

namespace kv {

class TSayiKutusu;

class TSirketBaglanti;
class TProgramUser;

// "Teklif Ekle": a price request for an off-list product, written to tb_teklif.
class TfrmTeklifEkle : public QDialog
{
    Q_OBJECT
public:
    // enFazlaMiktar: the installation's limit of one line's quantity.
    TfrmTeklifEkle(TSirketBaglanti& db, const TProgramUser& kullanici, const TUrunBilgisi& urun,
                   double enFazlaMiktar, QWidget* parent = nullptr);

    // "Teklife Ekle": checks the quantity, writes the request and closes.
    void btnTeklifEkleClick();

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_kullanici;
    TUrunBilgisi m_urun;
    double m_enFazlaMiktar;
    TSayiKutusu* numMiktar;
    TSayiKutusu* numFiyat;
};

} // namespace kv
