#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace kv {

class TSirketBaglanti;
class TSonuc;

// One entry of a banner or the footer.
struct TBannerGirisi
{
    int inckeyno = 0;
    QByteArray resim;
    QString aramaText;
    QString marka;
    QString link;
    QString isLink; // "A" searches the catalogue, "W" opens the link
};

QList<TBannerGirisi> bannerGirisleri(const TSonuc& r);

// The rotation of one banner: its entries in INCKEYNO order, the cursor, and the steps since
// the list was last read. The last entry stays for two steps: the first step from it only
// marks the cursor as past the end.
class TBannerDongusu
{
public:
    using TOkuyucu = std::function<QList<TBannerGirisi>()>;

    bool okundu() const { return m_okundu; }
    int sayac() const { return m_sayac; }
    int sira() const { return m_i; }
    const TBannerGirisi* gecerli() const;
    const QList<TBannerGirisi>& girisler() const { return m_girisler; }

    void yukle(QList<TBannerGirisi> girisler);
    // A timer step: the first reads the list; later ones advance, and the list is read again
    // when the counter reaches tekrar.
    void tik(const TOkuyucu& oku, int tekrar);
    void ileri();
    void geri(); // stops at the first entry

private:
    QList<TBannerGirisi> m_girisler;
    int m_i = 0;
    bool m_sonda = false;
    bool m_okundu = false;
    int m_sayac = 0;
};

// What a double click on an entry does.
struct TBannerIsi
{
    bool ara = false;
    QString aramaText;
    QString marka;
    std::optional<QUrl> adres; // only an absolute http/https address
};
TBannerIsi bannerIsi(const TBannerGirisi& g);

// A link from the database is opened only as an absolute http/https address, and only when it
// is shorter than 300 characters (the address buffer of the original terminal).
std::optional<QUrl> guvenliAdres(const QString& link);

} // namespace kv
