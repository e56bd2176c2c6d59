#pragma once

#include "account/PlasiyerAnaliz.h"

#include <QWidget>

namespace kv {

class TListeSayfasi;
class TProgramUser;

// The served customer's purchases by brand, with the products of the current brand below.
class TCariMarkaSayfasi : public QWidget
{
    Q_OBJECT
public:
    TCariMarkaSayfasi(TSirketBaglanti& db, const TProgramUser& kullanici, QWidget* parent = nullptr);

    void markaGetir();
    // Another customer: no figure of the previous one stays.
    void temizle();

private:
    void urunleriGoster();

    TPlasiyerAnaliz m_analiz;
    const TProgramUser& m_kullanici;
    TListeSayfasi* m_marka;
    TListeSayfasi* m_urun;
    TSonuc m_detay;
};

} // namespace kv
