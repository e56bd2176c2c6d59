#include "db/MesgulBekleme.h"

#include "core/Notices.h"

#include <QCoreApplication>
#include <QThread>

namespace kv {

namespace {

// Shorter waits pass unnoticed; a window flashing on every small wait would only distract.
constexpr qint64 kGostermeSiniriMs = 400;

thread_local int t_derinlik = 0;
thread_local bool t_gosterildi = false;

bool pencereIsParcacigi()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

void mesgulBekleniyor(qint64 gecenMs)
{
    if (t_gosterildi || gecenMs < kGostermeSiniriMs || !pencereIsParcacigi())
        return;
    t_gosterildi = true;
    noticeService().beklemeGoster();
}

TMesgulKapsami::TMesgulKapsami() : m_dis(t_derinlik == 0) { ++t_derinlik; }

TMesgulKapsami::~TMesgulKapsami()
{
    --t_derinlik;
    if (!m_dis || !t_gosterildi)
        return;
    t_gosterildi = false;
    noticeService().beklemeGizle();
}

} // namespace kv
