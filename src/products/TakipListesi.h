#pragma once

#include "db/SirketBaglanti.h"

#include <QList>
#include <QString>
#include <functional>

namespace kv {

// One watched product that is available again, as the arrivals dialog shows and edits it.
struct TTakipGelen
{
    int key = 0; // INCKEYNO of the watch row
    QString stokKodu;
    QString stokAdi;
    double miktar = 0;
    QString stokDurum;
    int onay = 0;
};

// What moving the approved arrivals into the basket did.
struct TTakipAktarim
{
    int eklenen = 0;
    // Products the basket refused, with its reason; their watch rows stay.
    QList<QPair<QString, QString>> reddedilen;
};

// The customer's watch list (tb_stoktakiplistesi): adding, listing, deleting, and the check for
// watched products that are available again.
class TTakipListesi
{
public:
    explicit TTakipListesi(TSirketBaglanti& db) : m_db(db) {}

    // Records the product with the wanted quantity; a quantity of 0 or less records nothing.
    // A product already watched gets a second row. True when a row was written.
    bool ekle(const QString& cariKodu, const QString& stokKodu, double miktar);
    TSonuc liste(const QString& cariKodu);
    TSonuc tumu(const QString& kosulKodu, const QString& kosulRaporKodu);
    void sil(int key);
    // Watched products of the customer whose stock state is no longer out of stock, on the way
    // or on order only.
    QList<TTakipGelen> gelenler(const QString& cariKodu);

    // The approved rows into the basket, first to last. Each product's basket line and the
    // removal of its watch row are one transaction: an error rolls back that pair only, the
    // rows moved before it stay moved (and leave `gelenler`), and the error is raised again.
    // sepeteEkle writes the basket line by the basket's rules and returns why it refused one
    // (nothing written), or empty text.
    using TSepeteEkle = std::function<QString(const QString& stokKodu, double miktar)>;
    TTakipAktarim sepeteAktar(QList<TTakipGelen>& gelenler, const TSepeteEkle& sepeteEkle);

    // A click on "Onay": 1 becomes 0, anything else 1.
    static void onayDegistir(TTakipGelen& g) { g.onay = g.onay == 1 ? 0 : 1; }
    static bool onayliVar(const QList<TTakipGelen>& gelenler);

private:
    TSirketBaglanti& m_db;
};

} // namespace kv
