#pragma once

#include "orders/SiparisTakip.h"

#include <QWidget>

class QPushButton;

namespace kv {

class TListeSayfasi;
class TYerlesimDeposu;

// A customer's orders of one state: the headers, and under them the lines ("Stok Bilgileri")
// of the current header, sorted by product name.
class TSiparisListesi : public QWidget
{
    Q_OBJECT
public:
    // ad: "Onaylanmamis" or "Onaylanmis" (grids grd<ad>, grd<ad>Detay, button btnTekrarSiparis<ad>).
    TSiparisListesi(const QString& ad, bool onayli, TYerlesimDeposu* yerlesim, QWidget* parent = nullptr);

    void goster(TSiparisTakip::TSiparisler siparisler);
    int cariSiparisNo() const;
    TListeSayfasi* basliklar() const { return m_basliklar; }
    TListeSayfasi* satirlar() const { return m_satirlar; }
    QPushButton* btnTekrarSiparis() const { return m_tekrar; }

private:
    void satirlariGoster();

    TListeSayfasi* m_basliklar;
    TListeSayfasi* m_satirlar;
    QPushButton* m_tekrar;
    TSonuc m_tumSatirlar;
};

} // namespace kv
