#pragma once

#include "core/Servisler.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace kv {

class TSirketBaglanti;

// A product a quick-order line found, with the served customer's facts.
struct THizliUrun
{
    QString stokKodu;
    QString stokAdi;
    QString ureticiKodu;
    QString marka;
    QString birim;
    QString stokDurum; // "1VAR" ... "5YOK"
    double stokBakiye = 0;
    double listeFiat = 0;
    double netFiat = 0; // the customer's net price, VAT excluded
    int minSiparis = 0;
    int koliAdedi = 0;
    bool listeDisi = false; // off-list ("LD"): asked for by an offer, not ordered
    bool fiyatVar = false;  // the customer has a price row
    bool sepette = false;   // the customer's basket has a line of it
    double sepetMiktari = 0;
    std::vector<THizliUrun> muadiller; // equivalents in stock of an out-of-stock product

    bool stoksuz() const { return stokDurum == QLatin1String("5YOK"); }
};

enum class THizliSonuc {
    Bekliyor,        // not matched yet
    Hazir,
    MiktarOkunamadi, // refused as typed, never rewritten
    MiktarFazla,     // above the installation's limit of one line
    KatDegil,        // not a multiple of the minimum: the nearest valid quantity is offered
    Bulunamadi,
    BirdenFazla,     // several products: the user picks one
    ListeDisi,       // off-list: an offer instead
    FiyatSifir,
    Stoksuz,         // out of stock: equivalents in stock offered
    Eklendi,         // put into the basket
};

// One line of the quick order as the user gave it and what the catalogue says about it.
struct THizliSatir
{
    int kaynakSatir = 0;
    QString kod;
    QString miktarMetni;

    bool eslesti = false;               // matched with the code as it stands
    std::vector<THizliUrun> adaylar;    // what the code found
    std::optional<THizliUrun> urun;     // the product of the line: the only one, or the one picked
    bool stoksuzKabul = false;          // the user keeps an out-of-stock product

    THizliSonuc sonuc = THizliSonuc::Bekliyor;
    QString aciklama;
    double onerilenMiktar = 0;          // KatDegil: the nearest valid quantity

    std::optional<double> miktar() const;
    bool hazir() const { return sonuc == THizliSonuc::Hazir; }
};

// Decides a line's result from its product and quantity (no database); enFazlaMiktar is the
// installation's limit of one line's quantity.
void hizliSiniflandir(THizliSatir& satir, double enFazlaMiktar);
// The result kind as the grid shows it.
QString hizliSonucAdi(THizliSonuc s);

// Matches lines against the catalogue for the served customer, a chunk of lines (one code a
// parameter) per procedure call, so that a window can show progress and stop between chunks.
class THizliEslestirici
{
public:
    static constexpr int parcaBoyu = 50;
    // Longer than any product or manufacturer's code the catalogue holds.
    static constexpr int kEnUzunKod = 200;

    THizliEslestirici(TSirketBaglanti& db, const QString& cariKodu, double enFazlaMiktar);
    // The lines [bas, bas + adet), at most parcaBoyu, get their candidates and are classified.
    void eslestir(QList<THizliSatir>& satirlar, int bas, int adet);
    void hepsiniEslestir(QList<THizliSatir>& satirlar);

private:
    TSirketBaglanti& m_db;
    QString m_cariKodu;
    double m_enFazlaMiktar;
};

// The ready lines into the basket through the basket's own add, all in one transaction. Lines of
// the same product are put in as one line with their quantities added up. On success the
// lines become Eklendi and tell what happened to the basket; on failure nothing changes but
// the returned message (which names the failing line).
struct THizliEklemeSonucu
{
    bool yazildi = false;
    int eklenen = 0;       // basket lines written
    int guncellenen = 0;   // of them, lines that were in the basket already
    int kalan = 0;         // lines left to fix
    QString mesaj;
};
THizliEklemeSonucu hizliSepeteEkle(QList<THizliSatir>& satirlar, ISepetServisi& sepet);

} // namespace kv
