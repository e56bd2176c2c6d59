#pragma once

#include "account/PlasiyerAnaliz.h"

#include <QWidget>
#include <functional>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;

namespace kv {

class TGridGrafigi;
class TListeSayfasi;
class TProgramUser;
class ISiparisServisi;

// The representative page: brand sales and collections of the representative's customers,
// each grid with its chart.
class TPlasiyerSayfasi : public QWidget
{
    Q_OBJECT
public:
    TPlasiyerSayfasi(TSirketBaglanti& db, const TProgramUser& kullanici, QWidget* parent = nullptr);

    // "Getir" of the order analysis: the orders, then their lines when there is an order. The
    // sales-support desk sees every customer's orders.
    void siparisGetir();
    // "Sipariş Aç" on the current order, offered to the sales-support desk only; false without
    // one, for other users or when nothing changed.
    bool siparisAc();
    std::function<ISiparisServisi*()> siparisServisi;

    void markaGetir();
    void tahsilatGetir();
    // Reads again on every showing of its tab, and on "Yenile", once logged in.
    void bolgeGetir();
    void aramaGetir();
    // "Yenile" of "Online Müşteri"; the company is CompanyBr.
    void onlineGetir();
    std::function<QString()> sirket;
    std::function<bool()> girisYapildi;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void siparisSatirlariniGoster();
    bool satisDestek() const;
    // What the logged-in user is offered.
    void yetkileriGoster();

    TPlasiyerAnaliz m_analiz;
    const TProgramUser& m_kullanici;
    QComboBox* m_markaBas;
    QComboBox* m_markaBit;
    QComboBox* m_tahBas;
    QComboBox* m_tahBit;
    TListeSayfasi* m_marka;
    TListeSayfasi* m_tahsilat;
    TListeSayfasi* m_bolge;
    TListeSayfasi* m_arama;
    TListeSayfasi* m_siparis;
    TListeSayfasi* m_siparisSatir;
    QAction* m_siparisAc;
    TSonuc m_siparisDetay;
    QDateEdit* m_siparisBas;
    QDateEdit* m_siparisBit;
    QLabel* m_siparisAdet;
    TListeSayfasi* m_online;
    QLabel* m_onlineAdet;
    QDateEdit* m_aramaBas;
    QDateEdit* m_aramaBit;
};

} // namespace kv
