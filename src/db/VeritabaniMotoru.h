#pragma once

#include "db/SirketBaglanti.h"
#include "db/sqlite/SqlDialect.h"

#include <QSqlDatabase>
#include <QStringList>
#include <memory>

class QSqlQuery;

namespace kv {

// The texts that open, confirm and undo a transaction and a savepoint (%1: its name).
struct TIslemMetinleri
{
    QString basla;
    QString onayla;
    QString geriAl;
    QString kayit;
    QStringList kayitOnayla; // may be empty: the engine keeps the savepoint until the end
    QStringList kayitGeriAl;
};

// Everything in which the two engines differ. TSirketBaglanti makes one from its settings
// and runs every statement through it.
class IVeritabaniMotoru
{
public:
    virtual ~IVeritabaniMotoru() = default;

    // Opens the connection under the name; raises TBaglantiKoptu when the database cannot
    // be reached, TVeritabaniHata for anything else.
    virtual QSqlDatabase ac(const QString& baglantiAdi, const TBaglantiAyari& ayar) const = 0;
    // Raises TBaglantiKoptu when the open connection is known to have lost its database; yazim:
    // around a write, where the engine may look harder.
    virtual void denetle(const QSqlDatabase& db, const TBaglantiAyari& ayar, bool yazim) const = 0;
    // Changes when something may have been written or waited for a lock: a statement after
    // which it changed is followed by denetle before its work counts as done. An engine whose
    // writes cannot go astray this way keeps it still.
    virtual quint64 yazimIzi() const { return 0; }

    // The statement text as this engine runs it, and a value as this engine binds it.
    virtual QString metin(const QString& tsql) const = 0;
    virtual QVariant deger(const QVariant& v) const = 0;

    // Runs a procedure call. Values are found by the call's :parameter names; the outputs
    // are the arguments the call marks OUTPUT, by the procedure's parameter names.
    virtual TProsedurSonuc prosedur(const QSqlDatabase& db, const TExecCagrisi& cagri, const TParams& degerler,
                                    bool islemIcinde, const QString& sql, int sureSaniye) const = 0;
    // Gives a prepared statement its time-out; an engine without one ignores it.
    virtual void sureVer(QSqlQuery&, int /*saniye*/) const {}
    // Checks a procedure call without running it.
    virtual void prosedurHazirla(const QSqlDatabase& db, const TExecCagrisi& cagri, const QString& sql) const = 0;

    virtual const TIslemMetinleri& islemMetinleri() const = 0;
};

std::unique_ptr<IVeritabaniMotoru> veritabaniMotoru(TMotor motor);

// The value of a :parameter among the call's values, by name without regard to case.
const QVariant* parametreDegeri(const TParams& params, const QString& ad);

} // namespace kv
