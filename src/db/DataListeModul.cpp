#include "db/DataListeModul.h"

#include "core/Notices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kv {

TDataListeModul::TDataListeModul(const QString& baglantiAdi, QObject* parent)
    : QObject(parent), m_dbSirket(baglantiAdi)
{
    setObjectName(QStringLiteral("DataListeModul"));
    m_tcpClient.setObjectName(QStringLiteral("TCPClient"));
    m_tmrKontrol.setObjectName(QStringLiteral("tmrKontrol"));
    m_tmrKontrol.setInterval(kKontrolAraligi);
    connect(&m_tmrKontrol, &QTimer::timeout, this, &TDataListeModul::tmrKontrolTimer);
    m_tmrKontrol.start();
}

TDataListeModul::~TDataListeModul() { kapat(); }

QString TDataListeModul::baglantiKoptuMesaji()
{
    return tr("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz");
}

bool TDataListeModul::BaglantiKontrol()
{
    if (m_bitiyor)
        return false;
    try {
        m_dbSirket.kapat();
        m_dbSirket.ac();
        return true;
    } catch (const std::exception&) {
        // Falls through to the notice below: the program cannot go on without its database.
    }
    m_bitiyor = true;
    // The embedded engine's file: the user (or whoever helps) needs its name, not a network word.
    const TBaglantiAyari& a = m_dbSirket.ayar();
    if (a.motor == TMotor::Sqlite && !QFileInfo::exists(a.dosya))
        MesajGoster(tr("Şirket veritabanı dosyası bulunamadı: %1\nProgram kapanacak.").arg(QDir::toNativeSeparators(a.dosya)),
                    mtDikkat);
    else
        MesajGoster(baglantiKoptuMesaji(), mtDikkat);
    if (m_sonlandir)
        m_sonlandir();
    else if (QCoreApplication* app = QCoreApplication::instance())
        // Queued, so that it also ends a program whose event loop has not started yet.
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
    return false;
}

bool TDataListeModul::PortKontrol(const QString& host, int port, int zamanAsimiMs)
{
    if (host.trimmed().isEmpty() || port <= 0 || port > 65535)
        return false;
    QTcpSocket socket;
    socket.connectToHost(host.trimmed(), quint16(port));
    const bool ok = socket.waitForConnected(zamanAsimiMs);
    socket.abort();
    return ok;
}

void TDataListeModul::tmrKontrolTimer()
{
    try {
        if (m_tcpClient.state() == QAbstractSocket::ConnectedState) {
            if (m_tcpClient.write("PNG\r\n") < 0)
                m_tcpClient.abort();
        } else {
            AppUserKontrol();
        }
    } catch (...) {
        // Presence is best effort: a failed tick only drops the presence connection.
        m_tcpClient.abort();
    }
}

void TDataListeModul::AppUserKontrol()
{
    if (m_appUserKontrol)
        m_appUserKontrol();
}

void TDataListeModul::kapat()
{
    m_tmrKontrol.stop();
    if (m_tcpClient.state() != QAbstractSocket::UnconnectedState)
        m_tcpClient.abort();
    m_dbSirket.kapat();
}

} // namespace kv
