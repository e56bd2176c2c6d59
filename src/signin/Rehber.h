#pragma once

#include "db/SirketBaglanti.h"
#include "db/SqlMetni.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

enum TRehberListType {
    rbCari,
    rbStok,
    rbPlsAcikSepet,
    rbTumAcikSepet,
    rbMusteriAcikSepet,
    rbBekleyenSip,
    rbMusteriSiparis
};

struct TRehberKolon
{
    QString ad;      // column name, also the name of its filter box
    QString baslik;  // caption
    int genislik = 80;
};

// What one lookup kind shows: the table, its columns, what it returns.
struct TRehberTanim
{
    QString baslik;       // window caption
    QString TableName;    // FROM part, always ending in " where 1=1"
    QList<TRehberKolon> kolonlar;
    QString ReturnField;
    QString SortField;
    QString FocusControlName;
    int pencereGenisligi = 700;
};

TRehberTanim RehberTanimi(TRehberListType tur);

// Restriction appended to a lookup statement: condition lines and the values they bind.
// A representative's own restriction comes from the server as SQL text; conditions built
// here bind their values.
struct TRehberKisit
{
    QStringList satirlar;
    TParams params;

    static TRehberKisit metin(const QStringList& satirlar) { return {satirlar, {}}; }
    // "and plasiyer_kodu=" + the representative's code, with the code bound.
    static TRehberKisit plasiyerKodu(const QString& kod);
};

// Turkish letters the lookup filters carry in their Western European stand-ins.
QString HarfCevir(const QString& metin);

// The lookup statement for the filter texts (one per column, in column order; empty = no
// filter). The texts are bound as :f1, :f2... in column order.
// A lookup lists at most this many rows (the query asks for one more, to know there are more):
// a product lookup with empty filters must not load the whole catalogue.
inline constexpr int kRehberSatirSiniri = 1000;

struct TRehberSorgu
{
    QString sql;
    TParams params;
};
TRehberSorgu RehberSorgusu(const TRehberTanim& tanim, const QStringList& filtreler,
                           const TRehberKisit& kisit = {});

// Lookup statements for the preparation test.
TSqlMetinleri RehberMetinleri();

} // namespace kv
