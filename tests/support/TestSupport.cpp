#include "TestSupport.h"

#include "db/SirketVeritabani.h"

#include <QFile>
#include <QUuid>

namespace kv::test {

TScriptedNotices::TScriptedNotices() : m_previous(setNoticeService(this)) {}

TScriptedNotices::~TScriptedNotices() { setNoticeService(m_previous); }

void TScriptedNotices::mesajGoster(const QString& text, int kind) { notices.push_back({text, kind}); }

bool TScriptedNotices::onayAl(const QString& text)
{
    questions << text;
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

TTestVeritabani::TTestVeritabani(int urunSayisi)
{
    m_dosya = m_dir.filePath(QStringLiteral("kervan.db"));
    TDemoAyar ayar;
    ayar.urunSayisi = urunSayisi;
    TDemoVeri::hazirla(m_dosya, ayar);
    m_db = std::make_unique<TSirketBaglanti>(QStringLiteral("test_") +
                                             QUuid::createUuid().toString(QUuid::Id128));
    TBaglantiAyari b;
    b.motor = TMotor::Sqlite;
    b.dosya = m_dosya;
    m_db->setAyar(b);
    m_db->ac();
}

TTestVeritabani::~TTestVeritabani() = default;

} // namespace kv::test
