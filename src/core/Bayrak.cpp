/*
 * Reads yes/no flags from database values: evetMi accepts letters, boolean words, numbers and
 * bools, while harfEvet and harfHayir compare the raw text with one exact letter.
 */
#include "core/Bayrak.h"

namespace kv {

bool evetMi(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar: {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0 ||
            s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        // Numeric text such as "-1" or "0.5" is yes; "0" parses to zero, and "H" or empty text
        // fail to parse, so both are no.
        bool sayi = false;
        const double d = s.toDouble(&sayi);
        return sayi && d != 0.0;
    }
    case QMetaType::Bool:
        return v.toBool();
    default:
        return v.toDouble() != 0.0;
    }
}

bool harfEvet(const QVariant& v) { return v.isValid() && !v.isNull() && v.toString() == QLatin1String("E"); }

bool harfHayir(const QVariant& v) { return v.isValid() && !v.isNull() && v.toString() == QLatin1String("H"); }

} // namespace kv
