#pragma once

#include <QLineEdit>
#include <QString>

namespace kv {

// A read-only value box of the basket dialogs, found by tests through its objectName.
inline QLineEdit* saltOkunurAlan(QWidget* parent, const char* ad, const QString& deger)
{
    auto* e = new QLineEdit(deger, parent);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(true);
    return e;
}

} // namespace kv
