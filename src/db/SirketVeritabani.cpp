#include "db/SirketVeritabani.h"

#include "db/SirketBaglanti.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <sqlite3.h>

#include <map>

namespace kv {

namespace {

QString g_semaKlasoru = QStringLiteral(":/companydb/sqlite/schema");
QString g_gorunumKlasoru = QStringLiteral(":/companydb/sqlite/views");

QString hamHata(sqlite3* h) { return QString::fromUtf8(sqlite3_errmsg(h)); }

void calistirHam(sqlite3* h, const QString& sql, const QString& nerede = {})
{
    char* err = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_exec(h, utf8.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        QString text = err ? QString::fromUtf8(err) : hamHata(h);
        sqlite3_free(err);
        if (!nerede.isEmpty())
            text = nerede + QStringLiteral(": ") + text;
        throw TVeritabaniHata(text, sql);
    }
}

bool tabloVar(sqlite3* h, const char* ad)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "select 1 from sqlite_master where type='table' and name=?", -1, &st, nullptr) != SQLITE_OK)
        throw TVeritabaniHata(hamHata(h));
    sqlite3_bind_text(st, 1, ad, -1, SQLITE_STATIC);
    const bool var = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return var;
}

QString dosyaOku(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        throw TVeritabaniHata(QStringLiteral("Cannot read %1").arg(yol));
    return QString::fromUtf8(f.readAll());
}

// Schema scripts by number: "0003_stok.sql" -> 3.
std::map<int, QString> semaBetikleri()
{
    static const QRegularExpression ad(QStringLiteral("^(\\d{4})_[^/]*\\.sql$"));
    std::map<int, QString> out;
    const QDir dir(TSirketVeritabani::semaKlasoru());
    for (const QString& f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        const auto m = ad.match(f);
        if (!m.hasMatch())
            continue;
        const int no = m.captured(1).toInt();
        if (out.count(no))
            throw TVeritabaniHata(QStringLiteral("Two schema scripts numbered %1").arg(no));
        out[no] = dir.filePath(f);
    }
    return out;
}

sqlite3* tutamak(TSirketBaglanti& db)
{
    const QVariant v = db.database().driver() ? db.database().driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

void semaTablosu(sqlite3* h)
{
    calistirHam(h, QStringLiteral("CREATE TABLE IF NOT EXISTS kv_sema ("
                                  " surum INTEGER PRIMARY KEY,"
                                  " betik TEXT NOT NULL,"
                                  " uygulama TEXT NOT NULL DEFAULT (datetime('now','localtime')))"));
}

QString tekDeger(sqlite3* h, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK)
        throw TVeritabaniHata(hamHata(h), QString::fromUtf8(sql));
    QString v;
    if (sqlite3_step(st) == SQLITE_ROW)
        v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return v;
}

struct TGorunumler
{
    QStringList dosyalar; // in name order
    QHash<QString, QString> metinler;
    QString ozet;         // of the texts and the schema scripts they were made for
};

// The numbers of the scripts a file has had, "1,2,...". A script numbered below the highest
// one (another feature's range) may change a table a view reads, so the views follow the
// whole list, not only the highest number.
QByteArray uygulananBetikler(sqlite3* h)
{
    if (!tabloVar(h, "kv_sema"))
        return {};
    return tekDeger(h, "select group_concat(surum, ',') from (select surum from kv_sema order by surum)").toLatin1();
}

TGorunumler gorunumleriOku(const QByteArray& betikler)
{
    TGorunumler g;
    const QDir dir(TSirketVeritabani::gorunumKlasoru());
    QCryptographicHash ozet(QCryptographicHash::Sha1);
    ozet.addData(betikler);
    for (const QString& f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        g.dosyalar << f;
        g.metinler.insert(f, dosyaOku(dir.filePath(f)));
        ozet.addData(f.toUtf8() + '\0' + g.metinler.value(f).toUtf8() + '\0');
    }
    g.ozet = QString::fromLatin1(ozet.result().toHex());
    return g;
}

QString kayitliGorunumOzeti(sqlite3* h)
{
    return tabloVar(h, "kv_sema_gorunum") ? tekDeger(h, "select ozet from kv_sema_gorunum") : QString();
}

// Drops the views built in and creates them again in name order. A view that reads a
// view later in the order is retried once the others exist.
void gorunumleriYenile(sqlite3* h, const TGorunumler& g)
{
    for (const QString& f : g.dosyalar)
        calistirHam(h, QStringLiteral("DROP VIEW IF EXISTS \"%1\"").arg(f.chopped(4)));
    QStringList kalan = g.dosyalar;
    while (!kalan.isEmpty()) {
        QStringList sonraya;
        QString sonHata;
        for (const QString& f : kalan) {
            calistirHam(h, QStringLiteral("SAVEPOINT kv_gorunum"));
            try {
                calistirHam(h, g.metinler.value(f), f);
                calistirHam(h, QStringLiteral("RELEASE kv_gorunum"));
            } catch (const TVeritabaniHata& e) {
                calistirHam(h, QStringLiteral("ROLLBACK TO kv_gorunum; RELEASE kv_gorunum"));
                sonraya << f;
                sonHata = e.message();
            }
        }
        if (sonraya.size() == kalan.size())
            throw TVeritabaniHata(sonHata);
        kalan = sonraya;
    }
    calistirHam(h, QStringLiteral("CREATE TABLE IF NOT EXISTS kv_sema_gorunum (ozet TEXT NOT NULL)"));
    calistirHam(h, QStringLiteral("DELETE FROM kv_sema_gorunum"));
    calistirHam(h, QStringLiteral("INSERT INTO kv_sema_gorunum (ozet) VALUES ('%1')").arg(g.ozet));
}

} // namespace

QString TSirketVeritabani::semaKlasoru() { return g_semaKlasoru; }
QString TSirketVeritabani::gorunumKlasoru() { return g_gorunumKlasoru; }
void TSirketVeritabani::setKlasorler(const QString& sema, const QString& gorunum)
{
    g_semaKlasoru = sema;
    g_gorunumKlasoru = gorunum;
}

int TSirketVeritabani::sonSurum()
{
    const auto b = semaBetikleri();
    return b.empty() ? 0 : b.rbegin()->first;
}

int TSirketVeritabani::surum(sqlite3* h)
{
    if (!tabloVar(h, "kv_sema"))
        return 0;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "select coalesce(max(surum),0) from kv_sema", -1, &st, nullptr) != SQLITE_OK)
        throw TVeritabaniHata(hamHata(h));
    int v = 0;
    if (sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return v;
}

int TSirketVeritabani::surum(TSirketBaglanti& db)
{
    sqlite3* h = tutamak(db);
    return h ? surum(h) : 0;
}

namespace {
// Runs fn inside one write transaction; BEGIN IMMEDIATE so that a second terminal opening
// the same file waits here instead of failing half-way.
template <typename F>
void islemde(sqlite3* h, F&& fn)
{
    calistirHam(h, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        fn();
        calistirHam(h, QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
// Whether the script of that number ran on this file. Scripts are matched one by one, not
// against the highest number: a feature's script numbered below one already applied (each
// feature has its own range) must still run on a file made before it.
bool uygulandi(sqlite3* h, int no)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "select 1 from kv_sema where surum = ?", -1, &st, nullptr) != SQLITE_OK)
        throw TVeritabaniHata(hamHata(h));
    sqlite3_bind_int(st, 1, no);
    const bool var = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return var;
}
} // namespace

void TSirketVeritabani::kur(sqlite3* h)
{
    // Several terminals may start on one file: each step reads first and takes the write
    // lock only when it has something to do, then checks again under the lock.
    if (!tabloVar(h, "kv_sema"))
        islemde(h, [&] { semaTablosu(h); });
    for (const auto& [no, yol] : semaBetikleri()) {
        if (uygulandi(h, no))
            continue;
        islemde(h, [&, no = no, yol = yol] {
            if (uygulandi(h, no))
                return;
            const QString ad = QFileInfo(yol).fileName();
            calistirHam(h, dosyaOku(yol), ad);
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(h, "insert into kv_sema(surum, betik) values (?, ?)", -1, &st, nullptr) != SQLITE_OK)
                throw TVeritabaniHata(hamHata(h));
            const QByteArray adUtf8 = ad.toUtf8();
            sqlite3_bind_int(st, 1, no);
            sqlite3_bind_text(st, 2, adUtf8.constData(), -1, SQLITE_TRANSIENT);
            const int rc = sqlite3_step(st);
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE)
                throw TVeritabaniHata(hamHata(h));
        });
    }
    const TGorunumler g = gorunumleriOku(uygulananBetikler(h));
    if (kayitliGorunumOzeti(h) != g.ozet)
        islemde(h, [&] {
            if (kayitliGorunumOzeti(h) != g.ozet)
                gorunumleriYenile(h, g);
        });
}

void TSirketVeritabani::kur(TSirketBaglanti& db)
{
    sqlite3* h = tutamak(db);
    if (!h)
        return; // the server keeps its own schema
    kur(h);
}

} // namespace kv
