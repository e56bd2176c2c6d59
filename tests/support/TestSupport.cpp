/*
 * Test helpers: a notice service that records notices and answers questions from a script, a
 * per-test copy of a demo company database, and PDF text taken with the pdftotext tool.
 * TScriptedNotices installs itself as the notice service when built and puts back the one it
 * replaced when destroyed, so instances must end in reverse order of creation. TTestVeritabani
 * builds each demo database once per product count through sablonDosya. It then copies it into its
 * own temporary folder and opens an SQLite connection on the copy.
 */
#include "TestSupport.h"

#include "db/SirketVeritabani.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QUuid>

namespace kv::test {

// The service that setNoticeService hands back is kept so the destructor can reinstall it.
TScriptedNotices::TScriptedNotices() : m_previous(setNoticeService(this)) {}

TScriptedNotices::~TScriptedNotices() { setNoticeService(m_previous); }

void TScriptedNotices::mesajGoster(const QString& text, int kind) { notices.push_back({text, kind}); }

bool TScriptedNotices::onayAl(const QString& text)
{
    questions << text;
    // Answers are used in queue order: answers {true, false} with defaultAnswer false give true,
    // then false, then false for every later question.
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

namespace {
// One demo database per size and test process; every test gets a copy of it.
QString sablonDosya(int urunSayisi)
{
    // Function statics: the folder and the size-to-file map last until the process exits, so later
    // tests reuse a template built for the same size.
    static QTemporaryDir dir;
    static QHash<int, QString> hazir;
    auto it = hazir.constFind(urunSayisi);
    if (it != hazir.constEnd())
        return *it;
    const QString dosya = dir.filePath(QStringLiteral("sablon_%1.db").arg(urunSayisi));
    TDemoAyar ayar;
    ayar.urunSayisi = urunSayisi;
    // Built only the first time this size is asked for; later calls return the stored path at the
    // early return above.
    TDemoVeri::hazirla(dosya, ayar);
    hazir.insert(urunSayisi, dosya);
    return dosya;
}
} // namespace

TTestVeritabani::TTestVeritabani(int urunSayisi)
{
    m_dosya = m_dir.filePath(QStringLiteral("kervan.db"));
    // QFile::copy does not overwrite an existing target, and fails if the template cannot be read.
    if (!QFile::copy(sablonDosya(urunSayisi), m_dosya))
        throw TVeritabaniHata(QStringLiteral("Cannot copy the demo database to %1").arg(m_dosya));
    // Owner read and write are set here so the connection can write to the copy, whatever
    // permissions came along from the template.
    QFile(m_dosya).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // A fresh UUID in the connection name keeps several live TTestVeritabani objects from sharing
    // one named connection.
    m_db = std::make_unique<TSirketBaglanti>(QStringLiteral("test_") +
                                             QUuid::createUuid().toString(QUuid::Id128));
    TBaglantiAyari b;
    b.motor = TMotor::Sqlite;
    b.dosya = m_dosya;
    m_db->setAyar(b);
    m_db->ac();
}

TTestVeritabani::~TTestVeritabani() = default;

QString pdfMetni(const QString& dosya, int ilkSayfa, int sonSayfa)
{
    QStringList args{QStringLiteral("-layout")};
    // Zero or negative page numbers leave that end of the range open, so pdftotext starts at the
    // first page or runs to the last.
    if (ilkSayfa > 0)
        args << QStringLiteral("-f") << QString::number(ilkSayfa);
    if (sonSayfa > 0)
        args << QStringLiteral("-l") << QString::number(sonSayfa);
    // The trailing "-" makes pdftotext write to standard output, which is read below.
    args << dosya << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    // A process that cannot start or runs past 30 seconds gives an empty string, which callers
    // cannot tell apart from an empty PDF.
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace kv::test
