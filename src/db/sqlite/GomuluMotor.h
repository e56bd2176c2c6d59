#pragma once

#include "db/VeritabaniMotoru.h"

namespace kv {

// The embedded company database (SQLite): T-SQL texts run through the dialect layer,
// procedure calls run the bodies kept for this engine.
class TGomuluMotor : public IVeritabaniMotoru
{
public:
    QSqlDatabase ac(const QString& baglantiAdi, const TBaglantiAyari& ayar) const override;
    void denetle(const QSqlDatabase& db, const TBaglantiAyari& ayar, bool yazim) const override;
    quint64 yazimIzi() const override;
    QString metin(const QString& tsql) const override;
    QVariant deger(const QVariant& v) const override;
    TProsedurSonuc prosedur(const QSqlDatabase& db, const TExecCagrisi& cagri, const TParams& degerler,
                            bool islemIcinde, const QString& sql, int sureSaniye) const override;
    void prosedurHazirla(const QSqlDatabase& db, const TExecCagrisi& cagri, const QString& sql) const override;
    const TIslemMetinleri& islemMetinleri() const override;
};

} // namespace kv
