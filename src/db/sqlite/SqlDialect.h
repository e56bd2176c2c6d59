#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

namespace kv {

// One argument of an "EXEC name ..." text: a :parameter bound from the call's values,
// or a literal written in the text.
struct TExecArgumani
{
    QString ad;        // "@NAME = ..." form, else empty (positional)
    QString parametre; // ":NAME" argument, without the colon
    QVariant deger;    // literal argument (text, number or NULL)
    bool cikti = false; // marked OUTPUT
};

struct TExecCagrisi
{
    QString prosedur; // without schema prefix or brackets
    QVector<TExecArgumani> argumanlar;
};

// Rewrites a T-SQL statement text so that it runs on the embedded engine.
// Values never pass through here: they stay bound parameters.
class TSqlDialect
{
public:
    // The text for the embedded engine: the explicit variant when the text carries one,
    // else the T-SQL rewritten token by token. Raises TVeritabaniHata on a text that
    // cannot be tokenized (unterminated string or comment).
    static QString sqliteIcin(const QString& tsql);
    // The text for SQL Server: the T-SQL part only.
    static QString sqlServerIcin(const QString& sql);

    // A statement whose embedded form cannot be derived by the general rules: the T-SQL
    // text with the native SQLite text kept beside it. Pass the result anywhere a
    // statement text goes.
    static QString ikiMotorlu(const QString& tsql, const QString& sqlite);

    // "EXEC name :a,:b" / "EXECUTE dbo.name 'x', @P = :p OUTPUT": the call, or nothing
    // when the text is not a procedure call. Raises TVeritabaniHata on a call it cannot read.
    static std::optional<TExecCagrisi> execCagrisi(const QString& sql);
};

} // namespace kv
