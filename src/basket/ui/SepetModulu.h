#pragma once

#include "core/Servisler.h"
#include "widgets/Kabuk.h"

#include <QObject>
#include <memory>

namespace kv {

class IOdemeYonlendirme;
class TSepetSayfasi;

// The basket as a feature of the shell: the page in tabSepet, the close question while lines
// are waiting, the overdue warning of the first showing, the due-date calculator button, the
// basket shortcuts, and the add-to-basket service for the other pages.
class TSepetModulu : public QObject, public IModul, public ISepetServisi
{
    Q_OBJECT
public:
    TSepetModulu();
    ~TSepetModulu() override;
    void kur(IKabuk& kabuk) override;
    TSepetSayfasi* sayfa() const { return m_sayfa; }

    // ISepetServisi
    void SepeteUrunEkle(const QString& stokKodu, const QString& yer) override;
    void sepetiYenile() override;
    QString sepeteSatirEkle(const QString& stokKodu, double miktar) override;
    TSepetTopluSonuc sepeteSatirlarEkle(const QList<TSepetTopluSatir>& satirlar) override;
    void teklifIste(const QString& stokKodu) override;
    void iskontoKolonlari(const QList<bool>& gorunur) override;

private:
    IKabuk* m_kabuk = nullptr;
    TSepetSayfasi* m_sayfa = nullptr;
    std::unique_ptr<IOdemeYonlendirme> m_odeme;
};

} // namespace kv
