#pragma once

#include "db/SirketBaglanti.h"

#include <QString>
#include <array>

namespace kv {

class TProgramUser;

// The filters of the search panel, taken exactly as the controls hold them (no trimming).
struct TAramaKriteri
{
    QString metin;        // edtHizliArama
    QString marka;        // cmbMarka (supplier brand)
    QString aracMarka;    // cmbAracMarka
    QString aracModel;    // cmbModel
    int durumIndex = -1;  // cmbDurum item, -1 none
    bool kmp = false;     // chkKmp
    bool yeni = false;    // chkYeni
    bool ld = false;      // chkLDYedek
    QString muadil;       // edtMuadil
    QString tamamlayici;  // edtTamamlayici ("E" while "Sat Bitir" is checked)

    // At least one criterion is set (a single blank counts as text; the blank stock item does not).
    bool kriterVar() const;
    // Value passed for the stock state: "" with no item, " " for the blank item, else "S1".."S7".
    QString durumDegeri() const;
    // The notice for an empty result; empty when no notice is due.
    QString bosSonucMesaji() const;
    // The fifteen parameters of the search procedure.
    TParams parametreler(const TProgramUser& user) const;
};

// Stock-state items of cmbDurum: value and description.
struct TStokDurumSecenegi
{
    const char* deger;
    const char* aciklama;
};
extern const std::array<TStokDurumSecenegi, 8> stokDurumSecenekleri;

// Activity seconds as whole minutes of a time of day (a day or more wraps round).
double TimeToMinute(qint64 saniye);

// Parameters of the search log row.
TParams aramaLogParametreleri(const TAramaKriteri& k, const TProgramUser& user, int sonuc, double aktifSure);

// One remembered search.
struct TArama
{
    QString Hizli;
    int Kmp = 0;
    int Yeni = 0;
    int LD = 0;
    QString AracMarka;
    QString AracModel;
    QString Marka;
    int Durum = 0; // an entry never filled loads the blank stock item

    static TArama kriterden(const TAramaKriteri& k);
};

// The last four searches, entry 3 the newest, and the position of "<".
class TAramaGecmisi
{
public:
    void ekle(const TArama& a); // AramaGecmisineEkle: position unchanged
    const TArama& onceki();     // btnOncekiClick: step back (0 wraps to 3) and return that entry
    int konum() const { return m_konum; }
    const TArama& kayit(int i) const { return m_kayit.at(size_t(i)); }

private:
    std::array<TArama, 4> m_kayit;
    int m_konum = 0;
};

} // namespace kv
