#pragma once

#include <QList>
#include <QString>

namespace kv {

// A statement text of the terminal with a name for reports. Each feature keeps its texts
// together and lists them in a function returning QList<TSqlMetni>, so that one test can
// prepare every text against the embedded company database.
struct TSqlMetni
{
    QString ad;
    QString sql;
};

using TSqlMetinleri = QList<TSqlMetni>;

} // namespace kv
