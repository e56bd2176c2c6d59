#pragma once

#include "core/Servisler.h"
#include "widgets/Kabuk.h"

#include <QObject>
#include <memory>

class QTimer;

namespace kv {

class TKatalogSayfasi;
class TListeSayfasi;
class TOturum;
class TStokSayfasi;
class TTakipListesi;

// Product relations and lists as a feature of the shell: the stock page, the catalogue page,
// the watch-list check button and its hourly timer.
class TUrunModulu : public QObject, public IModul, public ITakipListesiServisi
{
    Q_OBJECT
public:
    TUrunModulu();
    ~TUrunModulu() override;
    void kur(IKabuk& kabuk) override;

    // ITakipListesiServisi
    void takipListesineEkle(const QString& stokKodu, const QString& stokAdi) override;

    // The arrivals check of the timer and of "Takip Listesi Denetle".
    void takipDenetle();

private:
    void takipSayfasiKur();
    void destekSayfasiKur();
    void takipListesiniYukle();
    void takipSatirSil();
    void takipListesiTumYukle();
    bool girisYapildi() const;

    IKabuk* m_kabuk = nullptr;
    TOturum* m_oturum = nullptr;
    std::unique_ptr<TTakipListesi> m_takip;
    QTimer* m_tmrTakipListesi = nullptr;
    TStokSayfasi* m_stok = nullptr;
    TKatalogSayfasi* m_katalog = nullptr;
    TListeSayfasi* m_takipListesi = nullptr;
    TListeSayfasi* m_takipListesiTum = nullptr;
    bool m_denetleniyor = false;
};

} // namespace kv
