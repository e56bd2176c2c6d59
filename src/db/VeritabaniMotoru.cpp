/*
 * Chooses the engine for a TMotor setting and finds a call value by its parameter name.
 */
#include "db/VeritabaniMotoru.h"

#include "db/SqlServerMotoru.h"
#include "db/sqlite/GomuluMotor.h"

namespace kv {

std::unique_ptr<IVeritabaniMotoru> veritabaniMotoru(TMotor motor)
{
    if (motor == TMotor::SqlServer)
        return std::make_unique<TSqlServerMotoru>();
    // Every setting other than SqlServer gets the embedded engine.
    return std::make_unique<TGomuluMotor>();
}

const QVariant* parametreDegeri(const TParams& params, const QString& ad)
{
    // The first match wins; the pointer stays valid only while params lives.
    for (const auto& p : params)
        if (p.first.compare(ad, Qt::CaseInsensitive) == 0)
            return &p.second;
    return nullptr;
}

} // namespace kv
