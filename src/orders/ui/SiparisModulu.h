#pragma once

#include "core/Servisler.h"
#include "widgets/Kabuk.h"

#include <QObject>
#include <memory>

class QLineEdit;
class QTabWidget;

namespace kv {

class TListeSayfasi;
class TOturum;
class TSiparisListesi;
class TSiparisOnaySayfasi;
class TSiparisTakip;

// Order follow-up as a feature of the shell: the order page (pending and approved orders,
// open balances, offer results), the sales-support page (approval list, offer list, the
// representatives' balances, the balance windows) and the pending-order timer.
class TSiparisModulu : public QObject, public IModul, public ISiparisServisi
{
    Q_OBJECT
public:
    TSiparisModulu();
    ~TSiparisModulu() override;
    void kur(IKabuk& kabuk) override;

    // ISiparisServisi
    void siparisDetayGoster(const QString& siparisNo) override;
    bool siparisAc(const QString& siparisNo) override;

private:
    void siparisSayfasiKur(QWidget* tab);
    void destekSayfasiKur(QWidget* tab);
    void siparisleriYukle(TSiparisListesi* liste, const QString& onay);
    void bakiyeleriYukle();
    void teklifSonuclariniYukle();
    void teklifListesiniYukle();
    void teklifKarari();
    void plasiyerBakiyeleriniYukle();
    void siparisIslemleri();
    void tekrarSiparis(TSiparisListesi* liste);
    bool girisYapildi() const;

    IKabuk* m_kabuk = nullptr;
    TOturum* m_oturum = nullptr;
    std::unique_ptr<TSiparisTakip> m_takip;
    QTabWidget* m_pcSiparis = nullptr;
    QTabWidget* m_pcSatisDestek = nullptr;
    TSiparisListesi* m_onaylanmamis = nullptr;
    TSiparisListesi* m_onaylanmis = nullptr;
    TListeSayfasi* m_bakiyeler = nullptr;
    TListeSayfasi* m_teklifSonuc = nullptr;
    TListeSayfasi* m_teklifListesi = nullptr;
    TListeSayfasi* m_plasiyerBakiye = nullptr;
    QLineEdit* m_bakiyeCari = nullptr;
    TSiparisOnaySayfasi* m_onay = nullptr;
    bool m_tekrarCalisiyor = false;
};

} // namespace kv
