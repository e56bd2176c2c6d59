#pragma once

#include "db/VeritabaniMotoru.h"

namespace kv {

// A procedure call as one SQL Server batch: every argument is a '?' bound in order and
// handed to the procedure by name; OUTPUT arguments pass through variables that the
// batch's last SELECT reads back.
struct TSqlServerCagrisi
{
    QString metin;
    QVariantList degerler;   // in the order of the '?' marks
    QStringList ciktilar;    // the procedure's parameter names read back, in SELECT order
};

// SQL Server through ODBC.
class TSqlServerMotoru : public IVeritabaniMotoru
{
public:
    QSqlDatabase ac(const QString& baglantiAdi, const TBaglantiAyari& ayar) const override;
    void denetle(const QSqlDatabase&, const TBaglantiAyari&, bool) const override {}
    QString metin(const QString& tsql) const override;
    QVariant deger(const QVariant& v) const override { return v; }
    TProsedurSonuc prosedur(const QSqlDatabase& db, const TExecCagrisi& cagri, const TParams& degerler,
                            bool islemIcinde, const QString& sql, int sureSaniye) const override;
    void sureVer(QSqlQuery& q, int saniye) const override;
    void prosedurHazirla(const QSqlDatabase& db, const TExecCagrisi& cagri, const QString& sql) const override;
    const TIslemMetinleri& islemMetinleri() const override;

    // Raises TVeritabaniHata for a missing value or an OUTPUT argument passed by position.
    // Without values (checking only) every argument is bound as NULL.
    static TSqlServerCagrisi cagri(const TExecCagrisi& c, const TParams* degerler, const QString& sql);

protected:
    // The driver's connection string for these settings.
    virtual QString baglantiMetni(const TBaglantiAyari& ayar) const;
};

} // namespace kv
