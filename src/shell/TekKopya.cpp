/*
 * Keeps one instance per executable path. The constructor names it from the first 32 hex digits of
 * the SHA-256 of the canonical path, or the absolute path when the canonical one is empty.
 * baskaKopyaVar either takes a lock file of that name in the temp folder and listens on a local
 * socket of the same name, or, finding the lock held, sends "goster" to the owner and reports
 * true.
 */
#include "shell/TekKopya.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace kv {

TTekKopya::TTekKopya(const QString& programYolu, QObject* parent) : QObject(parent)
{
    QFileInfo fi(programYolu);
    const QString yol = fi.canonicalFilePath().isEmpty() ? fi.absoluteFilePath() : fi.canonicalFilePath();
    m_ad = QStringLiteral("kervan-") +
           QString::fromLatin1(
               QCryptographicHash::hash(yol.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

TTekKopya::~TTekKopya()
{
    if (m_sunucu)
        m_sunucu->close();
}

bool TTekKopya::baskaKopyaVar()
{
    m_kilit = std::make_unique<QLockFile>(QDir(QDir::tempPath()).filePath(m_ad + QStringLiteral(".lock")));
    m_kilit->setStaleLockTime(0); // only a dead owner makes the lock stale
    if (!m_kilit->tryLock(0)) {
        m_kilit.reset();
        QLocalSocket soket;
        soket.connectToServer(m_ad);
        // If the owner does not answer within 2 s nothing is sent, yet true is still returned and
        // this start must end.
        if (soket.waitForConnected(2000)) {
            soket.write("goster\n");
            soket.waitForBytesWritten(2000);
            soket.disconnectFromServer();
        }
        return true;
    }
    // We own the lock: a socket left by a crashed instance can go.
    QLocalServer::removeServer(m_ad);
    m_sunucu = new QLocalServer(this);
    m_sunucu->setSocketOptions(QLocalServer::UserAccessOption);
    // The message itself is never read: any connection counts as a second start, and each socket
    // is deleted once its peer disconnects.
    connect(m_sunucu, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_sunucu->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            emit ikinciKopyaBasladi();
        }
    });
    m_sunucu->listen(m_ad);
    return false;
}

} // namespace kv
