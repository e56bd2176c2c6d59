#pragma once

#include <QString>

namespace kv {

// Kinds of MesajGoster.
enum TMesajTuru : int { mtOlumlu = 0, mtDikkat = 1, mtUyari = 2 };

// How logic code talks to the user. The program installs the window-backed service;
// tests install a scripted one that answers questions and records notices.
class INoticeService
{
public:
    virtual ~INoticeService() = default;
    virtual void mesajGoster(const QString& text, int kind) = 0;
    virtual bool onayAl(const QString& text) = 0;
    // The please-wait window; shown around long statements, hidden by the error handler.
    virtual void beklemeGoster() {}
    virtual void beklemeGizle() {}
};

// Installs the service (not owned); returns the previous one. nullptr restores the default,
// which records nothing and answers no.
INoticeService* setNoticeService(INoticeService* service);
INoticeService& noticeService();

void MesajGoster(const QString& text, int kind);
bool OnayAl(const QString& text);

// Shows the please-wait window for the lifetime of the object.
class TBeklemeGosterici
{
public:
    TBeklemeGosterici() { noticeService().beklemeGoster(); }
    ~TBeklemeGosterici() { noticeService().beklemeGizle(); }
    TBeklemeGosterici(const TBeklemeGosterici&) = delete;
    TBeklemeGosterici& operator=(const TBeklemeGosterici&) = delete;
};

} // namespace kv
