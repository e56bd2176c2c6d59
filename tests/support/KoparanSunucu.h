#pragma once

#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <thread>

namespace kv::test {

// A loopback server that accepts every connection and drops it at once, as a server that
// went away mid-conversation does. Runs on its own thread so that a blocking client call
// in the test's thread meets it.
class TKoparanSunucu
{
public:
    TKoparanSunucu()
    {
        QSemaphore hazir;
        m_is = std::thread([this, &hazir] {
            QTcpServer sunucu;
            sunucu.listen(QHostAddress::LocalHost);
            m_port = sunucu.serverPort();
            hazir.release();
            while (!m_dur) {
                if (!sunucu.waitForNewConnection(20))
                    continue;
                while (QTcpSocket* s = sunucu.nextPendingConnection()) {
                    ++m_kabul;
                    s->close();
                    delete s;
                }
            }
        });
        hazir.acquire();
    }
    ~TKoparanSunucu()
    {
        m_dur = true;
        m_is.join();
    }
    TKoparanSunucu(const TKoparanSunucu&) = delete;
    TKoparanSunucu& operator=(const TKoparanSunucu&) = delete;

    quint16 port() const { return m_port; }
    int kabulEdilen() const { return m_kabul; }

private:
    std::thread m_is;
    std::atomic<bool> m_dur{false};
    std::atomic<int> m_kabul{0};
    quint16 m_port = 0;
};

} // namespace kv::test
