#pragma once

#include "core/KervanError.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <memory>

namespace kv {

// Named parameters of a statement, names without the leading colon.
using TParams = QList<QPair<QString, QVariant>>;

// The value as it is bound: a null QString becomes the empty text (empty text is never bound
// as NULL; a NULL is asked for with an invalid QVariant).
QVariant baglanacakDeger(const QVariant& v);

// Joins statement lines the way the texts are written: one line each, joined by line breaks.
QString sqlSatirlar(std::initializer_list<const char*> lines);

// A result set read completely into memory. Columns are found by name without regard to
// case; NULL reads as empty text, 0 or no.
class TSonuc
{
public:
    TSonuc() = default;
    TSonuc(QStringList columns, QVector<QVector<QVariant>> rows);

    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const QStringList& columns() const { return m_columns; }
    int columnIndex(const QString& name) const; // -1 when missing
    bool hasColumn(const QString& name) const { return columnIndex(name) >= 0; }

    // Raise TVeritabaniHata for a missing column or row, as the database client would.
    QVariant value(int row, const QString& column) const;
    QString text(int row, const QString& column) const;
    int integer(int row, const QString& column) const;
    double real(int row, const QString& column) const;
    bool yesno(int row, const QString& column) const;
    QDateTime dateTime(int row, const QString& column) const;

    // First-row shorthands.
    QString text(const QString& column) const { return text(0, column); }
    int integer(const QString& column) const { return integer(0, column); }
    double real(const QString& column) const { return real(0, column); }

    const QVector<QVariant>& rowValues(int row) const { return m_rows.at(row); }
    const QVector<QVector<QVariant>>& rows() const { return m_rows; }

private:
    QStringList m_columns;
    QHash<QString, int> m_index; // upper-cased name -> column
    QVector<QVector<QVariant>> m_rows;
};

struct TProsedurParam
{
    QString name; // without '@' or ':'
    QVariant value;
    bool output = false;
};

struct TProsedurSonuc
{
    TSonuc rows;                      // the last result set of the procedure
    QHash<QString, QVariant> outputs; // upper-cased name -> value
    int etkilenen = 0;                // rows changed by the procedure's statements (embedded engine)
    QVariant output(const QString& name) const { return outputs.value(name.toUpper()); }
};

enum class TMotor { SqlServer, Sqlite };

class IVeritabaniMotoru;

struct TBaglantiAyari
{
    TMotor motor = TMotor::Sqlite;
    QString dosya; // embedded database file
    bool olustur = false; // a missing file is made (building a new database), else refused
    // SQL Server over ODBC
    QString odbcDriver = QStringLiteral("FreeTDS");
    QString server;
    int port = 1433;
    QString database;
    QString user;
    QString password;
    QString applicationName;
    // FreeTDS: a fixed protocol version; with "auto" the driver retries other versions after
    // a login time-out and a silent server holds the open for minutes.
    QString tdsSurumu = QStringLiteral("7.4");
    // The link to the server is encrypted, or nothing is sent: without it the login and every
    // statement would cross the network in clear. Off only by an explicit installation setting.
    bool sifreliBaglanti = true;
    int loginTimeoutSeconds = 5;
    // Longest wait for any one request once connected, so that a server gone silent
    // cannot hang the terminal; above the longest command time-out (the basket totals' 90 s).
    int baglantiTimeoutSeconds = 120;
    // Server road: how long one statement may run before the driver cancels it, unless the
    // caller names another time-out (TSirketBaglanti::TKomutSuresi).
    int komutTimeoutSeconds = 5;
    // Embedded engine: how long a statement waits for another terminal's write lock.
    int mesgulBeklemeMs = 10000;
    // Embedded engine: the connection's page cache and memory-mapped reads, in MiB (0: none).
    // A search reads the name and part-number indexes all over a file of some hundred MB; the
    // driver's own 2 MB cache re-reads them from the file on every search. The defaults were
    // measured with bench/katalog_arama on the 500 000-product file.
    int sayfaOnbellegiMb = 64;
    int bellekEslemeMb = 512;
};

// The company connection (dbSirket): every statement of the terminal runs through it.
// Statement texts are T-SQL; on the embedded engine they are rewritten by the dialect layer.
class TSirketBaglanti
{
public:
    explicit TSirketBaglanti(const QString& connectionName = QStringLiteral("dbSirket"));
    ~TSirketBaglanti();
    TSirketBaglanti(const TSirketBaglanti&) = delete;
    TSirketBaglanti& operator=(const TSirketBaglanti&) = delete;

    void setAyar(const TBaglantiAyari& ayar);
    // Makes the engine for the settings' kind; empty: the program's own engines. Tests give
    // another (the server's connection code over another ODBC driver).
    using TMotorUretici = std::function<std::unique_ptr<IVeritabaniMotoru>(TMotor)>;
    void setMotorUretici(TMotorUretici uretici);
    const TBaglantiAyari& ayar() const { return m_ayar; }
    TMotor motor() const { return m_ayar.motor; }

    void ac();    // throws TVeritabaniHata when the connection cannot be opened
    void kapat(); // safe when not open
    bool bagliMi() const;

    // Parameters are bound by name without regard to case; a parameter of the text without a
    // value raises TVeritabaniHata, values not named in the text are ignored.
    // Opens rows ("select ..." or "EXEC name @P = :p, ..." returning rows).
    TSonuc sorgu(const QString& sql, const TParams& params = {});
    // Executes a statement that returns no rows; the number of rows it changed.
    int calistir(const QString& sql, const TParams& params = {});
    // Calls a procedure: cagri is the call's text from the statement registry
    // ("EXEC name @A = :A, @B = :B OUTPUT"), each argument given to the procedure by name,
    // with the values by :parameter name; outputs are read back for the arguments marked
    // OUTPUT. A bare procedure name passes every value to the parameter of its name.
    // The order of params never matters.
    TProsedurSonuc prosedur(const QString& cagri, const QList<TProsedurParam>& params);
    // Runs fn inside one transaction: committed when fn returns, rolled back when it throws.
    // A nested call becomes a savepoint of the enclosing transaction. On the embedded engine
    // the transaction takes the write lock at its start (BEGIN IMMEDIATE).
    void islem(const std::function<void()>& fn);
    bool islemdeMi() const { return m_islemDerinligi > 0; }
    // Prepares a statement without running it (raises on an unknown table or column). For a
    // procedure call on the embedded engine: the procedure exists, takes that many arguments
    // and every statement of its body prepares.
    void hazirla(const QString& sql);

    QSqlDatabase database() const;
    const QString& connectionName() const { return m_name; }

    // The time-out of the statements run while it lives (the search 50 s, the basket totals
    // 90 s); nested scopes restore the outer one.
    class TKomutSuresi
    {
    public:
        TKomutSuresi(TSirketBaglanti& db, int saniye) : m_db(db), m_eski(db.m_komutSuresi) { db.m_komutSuresi = saniye; }
        ~TKomutSuresi() { m_db.m_komutSuresi = m_eski; }
        TKomutSuresi(const TKomutSuresi&) = delete;
        TKomutSuresi& operator=(const TKomutSuresi&) = delete;

    private:
        TSirketBaglanti& m_db;
        int m_eski;
    };
    // The time-out in seconds a statement run now gets.
    int komutSuresi() const { return m_komutSuresi > 0 ? m_komutSuresi : m_ayar.komutTimeoutSeconds; }

private:
    // Raises TBaglantiKoptu when the connection is closed or its file has gone; a connection
    // whose files are no longer the ones at their paths is closed first. yazim: before a write
    // or after one, where the engine looks harder.
    void baglantiDenetle(bool yazim = false);
    // After a statement run outside a transaction: when it wrote or waited for a lock, its
    // work counts only if the files are still ours.
    void yazimDenetle(quint64 oncekiIz);

    QString m_name;
    TBaglantiAyari m_ayar;
    TMotorUretici m_uretici;
    std::unique_ptr<IVeritabaniMotoru> m_motor; // made from m_ayar.motor
    int m_islemDerinligi = 0;
    int m_komutSuresi = 0; // 0: the setting's
};

} // namespace kv
