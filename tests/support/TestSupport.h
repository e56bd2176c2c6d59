#pragma once

#include "core/Notices.h"
#include "db/SirketBaglanti.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace kv::test {

// Replaces the notice windows while alive: records every notice and answers questions
// from a queue (default answer when the queue is empty).
class TScriptedNotices : public INoticeService
{
public:
    TScriptedNotices();
    ~TScriptedNotices() override;

    struct Notice
    {
        QString text;
        int kind;
    };
    QList<Notice> notices;
    QStringList questions;
    QList<bool> answers;
    bool defaultAnswer = false;

    int beklemeGosterilen = 0;
    int beklemeGizlenen = 0;

    void mesajGoster(const QString& text, int kind) override;
    bool onayAl(const QString& text) override;
    void beklemeGoster() override { ++beklemeGosterilen; }
    void beklemeGizle() override { ++beklemeGizlenen; }
    QString lastText() const { return notices.isEmpty() ? QString() : notices.last().text; }

private:
    INoticeService* m_previous;
};

// A fresh embedded company database (schema + small demo data) in a temporary folder,
// with an open connection on it.
class TTestVeritabani
{
public:
    explicit TTestVeritabani(int urunSayisi = 1500);
    ~TTestVeritabani();
    TSirketBaglanti& db() { return *m_db; }
    QString dosya() const { return m_dosya; }
    QString klasor() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_dosya;
    std::unique_ptr<TSirketBaglanti> m_db;
};

// The text of a PDF as pdftotext lays it out (page from..to when given); empty when it cannot
// be read within 30 seconds.
QString pdfMetni(const QString& dosya, int ilkSayfa = 0, int sonSayfa = 0);

} // namespace kv::test
