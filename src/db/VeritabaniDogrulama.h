#pragma once

#include "db/SqlMetni.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace kv {

class TSirketBaglanti;
struct TProsedurTanimi;

// What the terminal needs from its company database, read from its statement texts:
// tables and views named in plain statements (with the columns written against them in
// insert lists, SET targets and alias.column references), procedures named in EXEC calls
// with their named arguments, and scalar functions called as dbo.name(...).
// Keys are upper-cased names; values keep the spelling of the first text and the
// statement names that use it, for the report.
struct TGereksinimler
{
    struct TNesne
    {
        QString ad;
        QStringList kolonlar;    // as first written, one per name regardless of case
        QStringList parametreler; // procedures: named arguments without '@'
        QStringList kullananlar; // statement names
    };
    QMap<QString, TNesne> tablolar;    // tables and views
    QMap<QString, TNesne> prosedurler;
    QMap<QString, TNesne> fonksiyonlar;

    static TGereksinimler cikar(const TSqlMetinleri& metinler);
};

// A database's own description of its objects.
class IVeritabaniKatalogu
{
public:
    virtual ~IVeritabaniKatalogu() = default;
    // Columns of a table or view; nothing when there is no such table or view.
    virtual std::optional<QStringList> kolonlar(const QString& tablo) = 0;
    // Parameters of a procedure without '@'; nothing when there is no such procedure.
    virtual std::optional<QStringList> parametreler(const QString& prosedur) = 0;
    virtual bool fonksiyonVar(const QString& ad) = 0;
    // Why the procedure's result cannot be described (an object its body uses is gone); empty when it can.
    virtual QString prosedurHatasi(const QString& prosedur) = 0;
    // Why a plain statement does not compile against the database; empty when it does or
    // when the catalogue cannot tell without running it.
    virtual QString ifadeHatasi(const QString& sql) = 0;
};

// The embedded engine: sqlite_master and table_info of the open file, the procedure bodies
// of the program (TProsedurMotoru), each prepared against the file.
class TGomuluKatalog : public IVeritabaniKatalogu
{
public:
    using TProsedurBul = std::function<std::shared_ptr<const TProsedurTanimi>(const QString&)>;
    // prosedurBul: a procedure's definition, nullptr when there is none; the program's own by default.
    explicit TGomuluKatalog(TSirketBaglanti& db, TProsedurBul prosedurBul = {});
    std::optional<QStringList> kolonlar(const QString& tablo) override;
    std::optional<QStringList> parametreler(const QString& prosedur) override;
    bool fonksiyonVar(const QString& ad) override;
    QString prosedurHatasi(const QString& prosedur) override;
    QString ifadeHatasi(const QString& sql) override;

private:
    TSirketBaglanti& m_db;
    TProsedurBul m_bul;
};

// SQL Server: sys.objects, sys.columns, sys.parameters, and the description of a
// procedure's or a query's first result set (sp_describe_first_result_set's table forms).
class TSqlServerKatalogu : public IVeritabaniKatalogu
{
public:
    explicit TSqlServerKatalogu(TSirketBaglanti& db);
    std::optional<QStringList> kolonlar(const QString& tablo) override;
    std::optional<QStringList> parametreler(const QString& prosedur) override;
    bool fonksiyonVar(const QString& ad) override;
    QString prosedurHatasi(const QString& prosedur) override;
    QString ifadeHatasi(const QString& sql) override;

    // The catalogue queries, for the T-SQL check.
    static TSqlMetinleri metinler();

private:
    void yukle();
    TSirketBaglanti& m_db;
    bool m_yuklendi = false;
    QMap<QString, QString> m_turler;           // upper name -> sys.objects type
    QMap<QString, QStringList> m_kolonlar;     // upper table -> columns
    QMap<QString, QStringList> m_parametreler; // upper procedure -> parameters without '@'
};

// Compares what the terminal needs with what the catalogue has: one Turkish line per
// missing table, view, column, procedure, parameter or function, sorted; empty when
// nothing is missing.
class TVeritabaniDogrulama
{
public:
    static QStringList eksikler(const TGereksinimler& gerekli, IVeritabaniKatalogu& katalog,
                                const TSqlMetinleri& metinler = {});
};

} // namespace kv
