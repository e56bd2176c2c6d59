#pragma once

#include "catalog/AramaKriteri.h"
#include "db/SirketBaglanti.h"

#include <functional>

namespace kv {

class TProgramUser;

// Runs a catalogue search the way "Bul" does: the criterion rule, the procedure call, the
// empty-result notice, the log row and the history. Knows no widgets.
class TKatalogArama
{
public:
    TKatalogArama(TSirketBaglanti& db, const TProgramUser& user);

    static QString listeProseduru() { return QStringLiteral("ap_Liste"); }
    static QString katalogProseduru() { return QStringLiteral("ap_ListeNew"); }
    const QString& prosedurAdi() const { return m_prosedur; }
    void setProsedurAdi(const QString& ad) { m_prosedur = ad; }

    // Seconds the program has been the active application (the main window's stopwatch).
    void setAktifSaniye(std::function<qint64()> kaynak) { m_aktifSaniye = std::move(kaynak); }

    // Refuses a search without criterion (notice, nothing sent, nothing logged) and returns false.
    // Otherwise runs it, hands the rows to goster before anything else can fail, tells about an empty
    // result, logs the search and remembers it (not an equivalents search). Database errors pass.
    bool ara(const TAramaKriteri& k, const std::function<void(TSonuc&&)>& goster);

    // The criterion notice, for callers that check the rule themselves (the view toggle).
    static void kriterUyarisi();

    TSonuc sorgula(const TAramaKriteri& k); // the procedure call alone
    void logYaz(const TAramaKriteri& k, int sonuc);

    TAramaGecmisi& gecmis() { return m_gecmis; }

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_user;
    QString m_prosedur = listeProseduru();
    std::function<qint64()> m_aktifSaniye;
    TAramaGecmisi m_gecmis;
};

} // namespace kv
