#pragma once

#include "core/ProgramUser.h"
#include "signin/Rehber.h"

#include <QString>
#include <functional>

namespace kv {

class TOturum;
class TSirketBaglanti;

// Chooses a code through a lookup dialog: kind, mandatory, restriction → code or empty.
using TRehberSecici = std::function<QString(TRehberListType, bool, const TRehberKisit&)>;

// Loads the served customer into the user of the login context and announces it there.
class TMusteriBaglami
{
public:
    TMusteriBaglami(TSirketBaglanti& db, TOturum& oturum);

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
    TSirketBaglanti& m_db;
    TOturum& m_oturum;
    TProgramUser& m_user;
};

} // namespace kv
