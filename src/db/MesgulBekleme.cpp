#include "db/MesgulBekleme.h"

#include "core/KervanError.h"
#include "core/Notices.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace kv {

namespace {

// Shorter waits pass unnoticed; a window flashing on every small wait would only distract.
constexpr qint64 kGostermeSiniriMs = 400;

thread_local int t_derinlik = 0;
thread_local bool t_gosterildi = false;
thread_local qint64 t_biriken = 0; // ended waits of the current call
thread_local qint64 t_bu = 0;      // the wait going on, so far
thread_local bool t_ciziliyor = false; // the windows are being drawn inside a lock wait

bool pencereIsParcacigi()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

void mesgulBekleniyor(qint64 gecenMs)
{
    if (gecenMs < kGostermeSiniriMs || t_ciziliyor || !pencereIsParcacigi())
        return;
    if (!t_gosterildi) {
        t_gosterildi = true;
        noticeService().beklemeGoster();
    }
    // Drawing only: the window system's and the windows' own events. Timers, input and sockets
    // wait for the statement, so no other work starts inside it.
    struct TCizim
    {
        TCizim() { t_ciziliyor = true; }
        ~TCizim() { t_ciziliyor = false; }
    } cizim;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
}

void mesgulBeklemeBasladi()
{
    // Outside any call (a connection used directly) each wait is its own.
    t_biriken = t_derinlik > 0 ? t_biriken + t_bu : 0;
    t_bu = 0;
}

qint64 mesgulToplamBekleme(qint64 buMs)
{
    t_bu = buMs;
    return t_biriken + buMs;
}

TMesgulKapsami::TMesgulKapsami() : m_dis(t_derinlik == 0)
{
    if (t_ciziliyor)
        throw TVeritabaniMesgul(QStringLiteral("a statement started while the windows were drawn in a lock wait"), {});
    if (m_dis)
        t_biriken = t_bu = 0;
    ++t_derinlik;
}

TMesgulKapsami::~TMesgulKapsami()
{
    --t_derinlik;
    if (!m_dis || !t_gosterildi)
        return;
    t_gosterildi = false;
    noticeService().beklemeGizle();
}

} // namespace kv
