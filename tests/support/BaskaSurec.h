#pragma once

// What another program reads from a database file: python's sqlite3 opens it, runs one
// statement and closes it, as a second terminal or the sqlite3 shell would. Closing it as the
// file's only user also checkpoints the WAL and removes it.

#include <QProcess>
#include <QString>

namespace kv::test {

// The statement's first value as a number; -1 when the other program failed.
inline int baskaSurecteSay(const QString& dosya, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sqlite3,sys\nc=sqlite3.connect(sys.argv[1])\n"
                            "print(c.execute(sys.argv[2]).fetchone()[0])\nc.close()"),
             dosya, sql});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    bool tamam = false;
    const int n = p.readAllStandardOutput().trimmed().toInt(&tamam);
    return tamam ? n : -1;
}

} // namespace kv::test
