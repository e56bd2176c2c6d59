#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace kv {

class IOdemeYonlendirme;
class TProgramUser;
class TProperties;
class TSepet;
class TSirketBaglanti;

struct TSevkTipi
{
    QString kod;
    QString aciklama;
};

// What the order-information dialog gives back.
struct TSiparisBilgi
{
    QString sevkFirma;                          // carrier text
    QString sevkTipi = QStringLiteral("N");     // "N" normal, "A" urgent
    QString bakiyeTakibi = QStringLiteral("VAR");
    QString alinanOdeme;                        // representatives only
};

// "Sipariş Gönder": the checks, the order road (ap_SiparisKaydetDepo) and the payment road
// (ap_OdemeIstekKaydet and the virtual-POS page), and the overdue-debt warning.
class TSiparisGonderici
{
public:
    TSiparisGonderici(TSirketBaglanti& db, const TProgramUser& kullanici, const TProperties& ayarlar,
                      TSepet& sepet);

    // The overdue-debt check: yes, with the overdue amount, when it exceeds the lower limit.
    bool vadeKontrolu(double* s1 = nullptr) const;
    // The warning after login and at each send, when the warning system is on.
    void VadeKontrol() const;
    // Whether the send must go the payment road, and the amount to pay.
    bool OdeAlMi(const QString& cariKodu, double& tutar) const;
    QList<TSevkTipi> sevkTipleri() const;

    struct TArayuz
    {
        std::function<void()> bekleyenOnaylariYaz;  // post the pending approval edits
        std::function<void()> sepetiYenile;         // the basket reload of the page
        std::function<std::optional<TSiparisBilgi>(const QList<TSevkTipi>&)> bilgiSor;
        std::function<void()> notuBosalt;
    };

    // BaskaTerminalGonderdi: the save found no approved line left, another terminal sent them.
    enum class TGonderim {
        Reddedildi,
        Durduruldu,
        SiparisKaydedildi,
        SiparisKaydedilemedi,
        BaskaTerminalGonderdi,
        OdemeYonlendirildi
    };
    // actHemenSiparisExecute. A failure of the reload after a saved order is not reported as a
    // failed save: it propagates to the program-wide handler.
    TGonderim gonder(const QString& siparisNot, const TArayuz& arayuz, IOdemeYonlendirme& odeme);

    int sonOdemeNo() const { return m_sonOdemeNo; }
    int sonSiparisNo() const { return m_sonSiparisNo; }

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_kullanici;
    const TProperties& m_ayarlar;
    TSepet& m_sepet;
    int m_sonOdemeNo = 0;
    int m_sonSiparisNo = 0;
};

} // namespace kv
