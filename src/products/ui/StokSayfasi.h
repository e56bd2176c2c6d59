#pragma once

#include "products/UrunListeleri.h"

#include <QWidget>
#include <functional>

class QTabWidget;

namespace kv {

class TListeSayfasi;
class TOturum;
class TSayiKutusu;
class TYerlesimDeposu;

// The stock area ("Stok"): today's arrivals, top sellers, price changes, slow movers for
// representatives, and the sales-support desk's critical stock and shipment lists.
class TStokSayfasi : public QWidget
{
    Q_OBJECT
public:
    TStokSayfasi(TSirketBaglanti& db, TOturum& oturum, TYerlesimDeposu& yerlesim, QWidget* parent = nullptr);

    // The add-to-basket flow with the origin "liste", and the picture window of a product list.
    std::function<void(const QString& stokKodu)> sepeteEkle;
    std::function<int(const QList<QPair<QString, QString>>& liste, int satir)> resimGoster;
    // Today's date of the lists (tests fix it).
    std::function<QDate()> bugun = [] { return QDate::currentDate(); };

    QTabWidget* sekmeler() const { return m_pcStok; }

    void bugunGirenYukle();  // "Getir" of "Bugün Giren Ürünler"
    void cokSatanYukle();
    void fiyatiDegisenYukle();
    void hareketsizYukle();
    void kritikStokYukle();
    void sevkeHazirYukle();
    void sevkEdilemeyenYukle();
    // The tabs this user sees (after a login).
    void kullaniciyaGore();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    TListeSayfasi* urunListesi(QWidget* sekme, const char* grid);
    void urunSatiri(TListeSayfasi* liste, int satir, bool resimKolonu);
    bool girisYapildi() const;

    TSirketBaglanti& m_db;
    TOturum& m_oturum;
    TYerlesimDeposu& m_yerlesim;
    TUrunListeleri m_listeler;
    QTabWidget* m_pcStok;
    TSayiKutusu* m_edtGun;
    TSayiKutusu* m_edtFiyatGun;
    TSayiKutusu* m_edtHareketsizGun;
    QList<TListeSayfasi*> m_urunListeleri;
    TListeSayfasi* m_bugun;
    TListeSayfasi* m_cokSatan;
    TListeSayfasi* m_fiyatDegisen;
    TListeSayfasi* m_hareketsiz;
    TListeSayfasi* m_kritik;
    TListeSayfasi* m_sevkHazir;
    TListeSayfasi* m_sevkEdilemeyen;
    QWidget* m_tsHareketsiz;
    QWidget* m_tsKritik;
    QWidget* m_tsSevkHazir;
    QWidget* m_tsSevkEdilemeyen;
};

} // namespace kv
