#pragma once

#include "orders/BakiyeIslemleri.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace kv {

class TListeSayfasi;

// The open lines of one ERP order or one customer: "Sipariş Kapatma" (TfrmSiparisKapatma,
// with the lines' state and the cancel requests) or "Sipariş İrsaliyeleştirme"
// (TfrmSiparisBirlestirme, with the deliverable quantity and the ship requests). Creating the
// delivery note and closing orders in the ERP are not part of the terminal: their buttons stay off.
class TfrmSiparisKapatma : public QDialog
{
    Q_OBJECT
public:
    TfrmSiparisKapatma(TSirketBaglanti& db, bool kapatma, QWidget* parent = nullptr);

    void StoklariGetir();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void siparisNoBitti();
    void cariKoduBitti();

    TSirketBaglanti& m_db;
    TBakiyeIslemleri m_islemler;
    bool m_kapatma;
    QLineEdit* m_siparisNo;
    QLineEdit* m_cariKodu;
    QCheckBox* m_istekteki;
    TListeSayfasi* m_satirlar;
};

} // namespace kv
