#pragma once

#include "account/CariHesap.h"
#include "account/PosMakbuz.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;

namespace kv {

class THesapServisi;
class TListeSayfasi;
class TProgramUser;

// The finance page: the served customer's movements with totals, the ageing report, last
// year's statement, the pending cheques and notes, the invoice behind a movement.
class TFinansSayfasi : public QWidget
{
    Q_OBJECT
public:
    TFinansSayfasi(TSirketBaglanti& db, const TProgramUser& kullanici, THesapServisi& servis, QWidget* parent = nullptr);

    void cariHesapGetir();
    void yaslandirmaHesapla();
    void oncekiSene();
    void evrakGetir();
    void makbuzGetir();
    void bankaGetir();
    // "Kredi Kartı Makbuzu" of the current receipt in its preview.
    void makbuzGoster(int satir);
    // The distributor's lines printed on receipts.
    void setFirmaBilgisi(const TFirmaBilgisi& firma) { m_firma = firma; }
    // Another customer: nothing of the previous one stays on the page.
    void temizle();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void hareketSecildi(int satir);
    void toplamGoster(const TCariToplam& t);

    TSirketBaglanti& m_db;
    const TProgramUser& m_kullanici;
    THesapServisi& m_servis;
    TCariHesap m_hesap;
    TCariToplam m_toplam;
    QTabWidget* m_sekmeler;
    TListeSayfasi* m_hareketler;
    TListeSayfasi* m_evraklar;
    TListeSayfasi* m_makbuzlar;
    TListeSayfasi* m_bankalar;
    TFirmaBilgisi m_firma;
    QLabel* m_borc;
    QLabel* m_alacak;
    QLabel* m_bakiyeBaslik;
    QLabel* m_bakiye;
    QList<QPushButton*> m_dugmeler;
};

} // namespace kv
