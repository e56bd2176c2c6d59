#pragma once

#include "db/SqlServerMotoru.h"
#include "db/sqlite/GomuluMotor.h"

#include <memory>

namespace kv::test {

// The server road's connection code (QODBC: the connection string, opening with its time-outs,
// binding, statement time-outs, reading rows and errors) on the SQLite ODBC driver over an
// embedded company file. What only SQLite understands comes from the embedded engine: the
// statement dialect, the procedure bodies (every statement of a body goes through QODBC) and
// the transaction texts. The driver loads the engine's functions from libkervansqlite.
class TOdbcGomuluMotor : public TSqlServerMotoru
{
public:
    QSqlDatabase ac(const QString& baglantiAdi, const TBaglantiAyari& ayar) const override;
    QString metin(const QString& tsql) const override { return m_gomulu.metin(tsql); }
    QVariant deger(const QVariant& v) const override { return m_gomulu.deger(v); }
    TProsedurSonuc prosedur(const QSqlDatabase& db, const TExecCagrisi& cagri, const TParams& degerler,
                            bool islemIcinde, const QString& sql, int sureSaniye) const override
    {
        return m_gomulu.prosedur(db, cagri, degerler, islemIcinde, sql, sureSaniye);
    }
    void prosedurHazirla(const QSqlDatabase& db, const TExecCagrisi& cagri, const QString& sql) const override
    {
        m_gomulu.prosedurHazirla(db, cagri, sql);
    }
    const TIslemMetinleri& islemMetinleri() const override { return m_gomulu.islemMetinleri(); }

    // Settings that open the file through the driver.
    static TBaglantiAyari ayar(const QString& dosya);

protected:
    QString baglantiMetni(const TBaglantiAyari& ayar) const override;

private:
    TGomuluMotor m_gomulu;
};

// Makes that engine where the settings name the server (for TSirketBaglanti::setMotorUretici).
std::unique_ptr<IVeritabaniMotoru> odbcMotoru(TMotor motor);

// A company connection on the file through that road, open.
std::unique_ptr<TSirketBaglanti> odbcBaglantisi(const QString& dosya, const QString& ad = QStringLiteral("odbc_yolu"));

} // namespace kv::test
