#pragma once

#include "db/SirketBaglanti.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

namespace kv {

// The data module: owns the company connection every statement runs on, the presence
// client and its heartbeat. Created once at program start and kept for the whole run.
class TDataListeModul : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kPresencePort = 10255;
    static constexpr int kKontrolAraligi = 60000;
    // The presence check and the port probe must never hang the user-interface thread.
    static constexpr int kPortZamanAsimi = 3000;

    explicit TDataListeModul(const QString& baglantiAdi = QStringLiteral("dbSirket"),
                             QObject* parent = nullptr);
    ~TDataListeModul() override;

    TSirketBaglanti& dbSirket() { return m_dbSirket; }
    QTcpSocket& TCPClient() { return m_tcpClient; }
    QTimer& tmrKontrol() { return m_tmrKontrol; }

    // Closes and re-opens dbSirket. When it cannot be re-opened the user is told (once: what
    // else fails while the program ends says nothing more), the program is asked to end, and
    // the answer is false.
    bool BaglantiKontrol();

    // True when a TCP connection to host:port can be made within the time-out.
    static bool PortKontrol(const QString& host, int port, int zamanAsimiMs = kPortZamanAsimi);

    // Heartbeat tick: "PNG" to a connected presence service, else the connecting step.
    void tmrKontrolTimer();

    // Close-down: heartbeat off, presence disconnected, company connection closed.
    void kapat();

    // The connecting step of the presence service; the main window may set it. Empty by default.
    void setAppUserKontrol(std::function<void()> fn) { m_appUserKontrol = std::move(fn); }
    // How the program is asked to end; by default the application's event loop is told to quit.
    void setSonlandir(std::function<void()> fn) { m_sonlandir = std::move(fn); }

    static QString baglantiKoptuMesaji();

private:
    void AppUserKontrol();

    TSirketBaglanti m_dbSirket;
    QTcpSocket m_tcpClient;
    QTimer m_tmrKontrol;
    std::function<void()> m_appUserKontrol;
    std::function<void()> m_sonlandir;
    bool m_bitiyor = false;
};

} // namespace kv
