#pragma once

#include "app/ProgramUser.h"
#include "app/Rehber.h"

#include <QString>
#include <functional>

namespace kv {

class TSirketBaglanti;

// What the main window shows of the served customer. Implemented by the main window;
// every method has a do-nothing default so that a feature not built yet costs nothing.
class IMusteriGorunum
{
public:
    virtual ~IMusteriGorunum() = default;
    // Customer-name bar and the first three status panels.
    virtual void musteriGoster(const TProgramUser&) {}
    // Fourth status panel: "K1 : " + condition code.
    virtual void kosulGoster(const QString&) {}
    // Representative box in the top bar.
    virtual void temsilciGoster(const QString& /*ad*/, const QString& /*cep*/, const QString& /*mail*/) {}
    // The account statement of the previous customer must not stay on screen.
    virtual void hesapEkstresiKapat() {}
    // The account grid of the finance page emptied, its three totals set to 0.
    virtual void hesapGridBosalt() {}
    // Run the search again for the new customer, or clear the search page.
    virtual void aramaYenile() {}
};

// Chooses a code through a lookup dialog: kind, mandatory, restriction → code or empty.
using TRehberSecici = std::function<QString(TRehberListType, bool, const TRehberKisit&)>;

// Loads the served customer into TProgramUser and shows it.
class TMusteriBaglami
{
public:
    TMusteriBaglami(TSirketBaglanti& db, TProgramUser& user, IMusteriGorunum* gorunum = nullptr);

    void setGorunum(IMusteriGorunum* gorunum) { m_gorunum = gorunum; }

    // The terminal number argument is kept for the callers' sake; the one shown is the user's.
    void MusteriYukle(const QString& cariKod, int terminalNo = 1);
    void MusteriKosulYukle(const QString& kosulKodu);
    // False when the representative has no card (nothing shown changes).
    bool PlasyerBilgiGetir(const QString& kod);

    // Customer choice of a representative after login. False when none was chosen: the
    // program then ends. Dealers pass straight through.
    bool CariSecimBaslangic(const TRehberSecici& secici);

    // The customer switch (Ctrl+1). baglantiKontrol re-opens the connection; false = stop.
    void ackCariSecimExecute(const std::function<bool()>& baglantiKontrol, const TRehberSecici& secici);

private:
    IMusteriGorunum& gorunum();

    TSirketBaglanti& m_db;
    TProgramUser& m_user;
    IMusteriGorunum* m_gorunum;
};

} // namespace kv
