#pragma once

#include <QString>

namespace kv {

class TProgramUser;
class TSirketBaglanti;

// A request, suggestion or complaint for the distributor (TB_ISTEKSIKAYET).
class TIstekSikayet
{
public:
    TIstekSikayet(TSirketBaglanti& db, const TProgramUser& user) : m_db(db), m_user(user) {}
    // False for an empty text (nothing written). Blanks alone are a text. Database errors are
    // not caught here.
    bool gonder(const QString& mesaj);

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_user;
};

} // namespace kv
