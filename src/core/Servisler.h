#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>

class QAbstractItemModel;

namespace kv {

// One line of a list put into the basket at once (the quick order).
struct TSepetTopluSatir
{
    QString stokKodu;
    double miktar = 0;
};

struct TSepetTopluSonuc
{
    bool yazildi = false; // every line written, in one transaction
    QString hata;         // otherwise why nothing was written, naming the line
    int hataliSatir = -1; // the index of that line, -1 when the list as a whole was refused
    struct TSatir
    {
        bool guncellendi = false; // the customer's line of the product was there and now holds miktar
        double oncekiMiktar = 0;
    };
    QList<TSatir> satirlar; // one per given line when written
};

// Services that features offer each other. A feature puts its implementation into TServisler
// when the shell sets it up; the others call it through these interfaces and never include
// the feature that provides it. A service not set (feature not installed) is nullptr.

class ISepetServisi
{
public:
    virtual ~ISepetServisi() = default;
    // The add-to-basket flow for a product: facts, checks, quantity dialog, the line written.
    // yer: "liste" when started from a list, "sepet" from the basket.
    virtual void SepeteUrunEkle(const QString& stokKodu, const QString& yer) = 0;
    // Reloads the basket lines and totals.
    virtual void sepetiYenile() = 0;
    // Puts a product into the served customer's basket without dialogs, by the basket's own
    // rules (price, off-list, minimum multiples, blocked account); a product already in the
    // basket is left as it is. Empty when a line was written, else why it was refused.
    virtual QString sepeteSatirEkle(const QString& stokKodu, double miktar) = 0;
    // Puts every line into the served customer's basket in one transaction, by the rules and
    // writes of the basket's own add: a product already in the basket has its line updated to
    // the given quantity (the line passes to this user), others get a new line. When any line is
    // refused or fails, nothing is written.
    virtual TSepetTopluSonuc sepeteSatirlarEkle(const QList<TSepetTopluSatir>& satirlar)
    {
        (void)satirlar;
        TSepetTopluSonuc s;
        s.hata = QStringLiteral("Sepet kullanılamıyor.");
        return s;
    }
    // The offer request of a product (off-list products are asked for, not ordered).
    virtual void teklifIste(const QString& stokKodu) { (void)stokKodu; }
    // The user's grid settings switch the six discount columns of the basket with those of the
    // search grid (kl_isk1 ... kl_isk6, in that order).
    virtual void iskontoKolonlari(const QList<bool>& gorunur) { (void)gorunur; }
};

class IUrunServisi
{
public:
    virtual ~IUrunServisi() = default;
    // Shows the product on the search page (searches for its code).
    virtual void urunGoster(const QString& stokKodu) = 0;
    // Runs the search over the members of an equivalents group (the MUADIL filter) or over a
    // list of quoted product codes (the TAMAMLAYICI filter), every other filter cleared; the
    // filter is emptied again after the search.
    virtual void muadilAra(const QString& muadilKod) { (void)muadilKod; }
    virtual void tamamlayiciAra(const QString& kodListesi) { (void)kodListesi; }
};

// A list of products that a window steps through (the picture window's "Geri"/"İleri"). It is
// the caller's own list: moving the current row here moves the caller's current row.
class IUrunListesi
{
public:
    virtual ~IUrunListesi() = default;
    virtual int satirSayisi() const = 0;
    virtual int cariSatir() const = 0; // -1 when none
    virtual void setCariSatir(int satir) = 0;
    virtual QString stokKodu(int satir) const = 0;
    virtual QString stokAdi(int satir) const = 0;
};

// Equivalents, complements, pictures and stock movements of a product.
class IUrunIliskiServisi
{
public:
    virtual ~IUrunIliskiServisi() = default;
    // The equivalents ordering window of a group; the switches say whether the caller's grid
    // shows its stock-state and balance columns.
    virtual void muadilSiparis(const QString& muadilKod, bool stokDurumGorunur, bool bakiyeGorunur) = 0;
    // The complementary groups of a product; choosing one searches its members.
    virtual void tamamlayiciUrunler(const QString& stokKodu) = 0;
    // The picture window of a product; liste (may be null) is stepped through by "Geri"/"İleri".
    virtual void resimleriGoster(const QString& stokKodu, const QString& stokAdi, IUrunListesi* liste) = 0;
    // The served customer's movements of a product (representatives).
    virtual void stokHareketleri(const QString& stokKodu, const QString& stokAdi) = 0;
};

class IGridAktarimServisi
{
public:
    virtual ~IGridAktarimServisi() = default;
    // "Excel'e Aktar": the model's rows into a spreadsheet file the user names; the given
    // columns in that order (the grid's visible ones), every column when none are given.
    virtual void excelAktar(const QAbstractItemModel& model, const QString& varsayilanAd,
                            const QList<int>& kolonlar = {}) = 0;
};

class IMusteriServisi
{
public:
    virtual ~IMusteriServisi() = default;
    // Makes the customer the served one (a representative taking over a customer's basket).
    virtual void musteriYukle(const QString& cariKodu) = 0;
    // A dealer confirms the password before the finance pages; true when confirmed.
    virtual bool finansSifreOnayi() = 0;
};

class IMasaustuUyariServisi
{
public:
    virtual ~IMasaustuUyariServisi() = default;
    // The small fading desktop alert in the bottom-right corner ("Uyari" with the count in its
    // header); tiklaninca runs when the user clicks it.
    virtual void PopupMessage(const QString& metin, int sayi, std::function<void()> tiklaninca = {}) = 0;
};

class ISiparisServisi
{
public:
    virtual ~ISiparisServisi() = default;
    // The order detail window of an order (sales support).
    virtual void siparisDetayGoster(const QString& siparisNo) = 0;
    // "Sipariş Aç" of the sales-support desk: after the user's yes, an order the desk closed
    // waits for approval again; a refusal is told with its reason. Nothing for other users.
    // True only when a row changed.
    virtual bool siparisAc(const QString& siparisNo) = 0;
};

class IHesapServisi
{
public:
    virtual ~IHesapServisi() = default;
    // The ageing report of a customer's debt in a print preview.
    virtual void yaslandirmaRaporuGoster(const QString& cariKodu) = 0;
};

class IOdemeServisi
{
public:
    virtual ~IOdemeServisi() = default;
    // The virtual-POS page for the payment request an order made.
    virtual void siparisOdemesiAc(const QUrl& adres, int odemeNo) = 0;
};

class ITakipListesiServisi
{
public:
    virtual ~ITakipListesiServisi() = default;
    // "Takip Listesine Ekle": the customer's watch list gets the product with the quantity the
    // user enters.
    virtual void takipListesineEkle(const QString& stokKodu, const QString& stokAdi) = 0;
};

class IResimServisi
{
public:
    virtual ~IResimServisi() = default;
    // The picture window of the product at `satir` of a list of (code, name) pairs; "Geri" and
    // "İleri" step through the list. Returns the row shown last, for the caller to follow.
    virtual int resimleriGoster(const QList<QPair<QString, QString>>& liste, int satir) = 0;
};

struct TServisler
{
    IMusteriServisi* musteri = nullptr;
    ISepetServisi* sepet = nullptr;
    IUrunServisi* urun = nullptr;
    IGridAktarimServisi* aktarim = nullptr;
    IMasaustuUyariServisi* uyari = nullptr;
    ISiparisServisi* siparis = nullptr;
    IHesapServisi* hesap = nullptr;
    IOdemeServisi* odeme = nullptr;
    IUrunIliskiServisi* urunIliski = nullptr;
    ITakipListesiServisi* takip = nullptr;
    IResimServisi* resim = nullptr;
};

} // namespace kv
