#pragma once

#include "db/SirketBaglanti.h"

#include <QDialog>

namespace kv {

class TListeSayfasi;

// "Stok Hareket": the served customer's movements of one product, newest first.
class TfrmStokHareket : public QDialog
{
    Q_OBJECT
public:
    TfrmStokHareket(TSirketBaglanti& db, const QString& cariKodu, const QString& cariAdi, const QString& stokKodu,
                    const QString& stokAdi, QWidget* parent = nullptr);
    TListeSayfasi* liste() const { return m_liste; }
    // The detail window of the movement at a row.
    void detayGoster(int satir);

private:
    TSirketBaglanti& m_db;
    QString m_cariKodu;
    QString m_stokKodu;
    TListeSayfasi* m_liste;
};

// "Stok Hareket Detay": the ERP line behind one movement.
class TFrmStokHareketDetay : public QDialog
{
    Q_OBJECT
public:
    TFrmStokHareketDetay(const TSonuc& satir, QWidget* parent = nullptr);
};

} // namespace kv
