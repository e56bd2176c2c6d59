#pragma once

#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <functional>
#include <thread>

namespace kv::test {

// A loopback server on its own thread (so that a blocking client call in the test's thread
// meets it), handing each connection to konus; konus sees dur turn true when the server ends.
class TYerelSunucu
{
public:
    using TKonus = std::function<void(QTcpSocket&, const std::atomic<bool>& dur)>;

    explicit TYerelSunucu(TKonus konus) : m_konus(std::move(konus))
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
                    m_konus(*s, m_dur);
                    delete s;
                }
            }
        });
        hazir.acquire();
    }
    ~TYerelSunucu()
    {
        m_dur = true;
        m_is.join();
    }
    TYerelSunucu(const TYerelSunucu&) = delete;
    TYerelSunucu& operator=(const TYerelSunucu&) = delete;

    quint16 port() const { return m_port; }

private:
    TKonus m_konus;
    std::thread m_is;
    std::atomic<bool> m_dur{false};
    quint16 m_port = 0;
};

// Accepts every connection and drops it at once, as a server that went away
// mid-conversation does.
class TKoparanSunucu
{
public:
    quint16 port() const { return m_sunucu.port(); }
    int kabulEdilen() const { return m_kabul; }

private:
    std::atomic<int> m_kabul{0};
    TYerelSunucu m_sunucu{[this](QTcpSocket& s, const std::atomic<bool>&) {
        ++m_kabul;
        s.close();
    }};
};

} // namespace kv::test
