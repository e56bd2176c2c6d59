/*
 * Keeps one replaceable notice service; the free functions forward to whichever INoticeService is
 * installed. The fallback is a silent service that shows nothing and declines every confirmation,
 * so g_service is never null.
 */
#include "core/Notices.h"

namespace kv {

namespace {
class TSessizNotice final : public INoticeService
{
public:
    void mesajGoster(const QString&, int) override {}
    bool onayAl(const QString&) override { return false; }
};

TSessizNotice g_sessiz;
INoticeService* g_service = &g_sessiz;
} // namespace

INoticeService* setNoticeService(INoticeService* service)
{
    INoticeService* previous = g_service;
    // Passing nullptr puts the silent service back.
    g_service = service ? service : &g_sessiz;
    return previous;
}

INoticeService& noticeService() { return *g_service; }

void MesajGoster(const QString& text, int kind) { g_service->mesajGoster(text, kind); }

bool OnayAl(const QString& text) { return g_service->onayAl(text); }

} // namespace kv
