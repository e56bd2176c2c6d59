// Writes the program's own statement texts into a folder, one file each: the seed corpus of
// the dialect's fuzz target.
#include "shell/TumMetinler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    const QDir klasor(app.arguments().at(1));
    if (!klasor.mkpath(QStringLiteral(".")))
        return 3;
    int i = 0;
    for (const kv::TSqlMetni& m : kv::tumSqlMetinleri()) {
        QFile f(klasor.filePath(QStringLiteral("%1.sql").arg(++i, 4, 10, QLatin1Char('0'))));
        if (!f.open(QIODevice::WriteOnly))
            return 4;
        f.write(m.sql.toUtf8());
    }
    return i > 0 ? 0 : 5;
}
