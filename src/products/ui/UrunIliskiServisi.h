#pragma once

#include "core/Servisler.h"

#include <QObject>
#include <QUrl>
#include <functional>

namespace kv {

class IKabuk;

// Equivalents, complements, pictures and stock movements as a service of the products module:
// the windows the search grid opens, the sales-support buttons of the group maintenance and
// the message icon of the representative box.
class TUrunIliskiServisi : public QObject, public IUrunIliskiServisi, public IResimServisi
{
    Q_OBJECT
public:
    TUrunIliskiServisi(IKabuk& kabuk, QObject* parent = nullptr);

    // Registers with the shell: the service, the "İşlemler" buttons, the message icon.
    void kur();

    void muadilSiparis(const QString& muadilKod, bool stokDurumGorunur, bool bakiyeGorunur) override;
    void tamamlayiciUrunler(const QString& stokKodu) override;
    void resimleriGoster(const QString& stokKodu, const QString& stokAdi, IUrunListesi* liste) override;
    void stokHareketleri(const QString& stokKodu, const QString& stokAdi) override;
    // The picture window over a list of (code, name) pairs (the product lists).
    int resimleriGoster(const QList<QPair<QString, QString>>& liste, int satir) override;

    void btnMuadilClick();
    void btnTamamlayiciClick();
    void cxImage2Click();

    // Opens a web address outside the program (the system browser; tests replace it).
    std::function<void(const QUrl&)> adresAc;

private:
    void islemButonlari();
    void mesajIkonu();

    IKabuk& m_kabuk;
    QString m_temsilciCep;
};

} // namespace kv
