#include "db/sqlite/ProsedurMotoru.h"

#include "db/SorguAraclari.h"
#include "db/sqlite/GomuluMotor.h"
#include "db/sqlite/SqlDialect.h"
#include "db/sqlite/SqlTokenizer.h"
#include "db/sqlite/SqliteFonksiyonlari.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlDriver>
#include <QSqlRecord>
#include <QSqlResult>
#include <memory>
#include <sqlite3.h>
#include <unordered_map>

namespace kv {

namespace {

const QString kKlasor = QStringLiteral(":/companydb/sqlite/procedures");

QMutex& kilit()
{
    static QMutex m;
    return m;
}

// upper-cased name -> resource path
const QHash<QString, QString>& dosyalar()
{
    static const QHash<QString, QString> d = [] {
        QHash<QString, QString> out;
        const QFileInfoList liste = QDir(kKlasor).entryInfoList({QStringLiteral("*.sql")}, QDir::Files);
        for (const QFileInfo& f : liste)
            out.insert(f.completeBaseName().toUpper(), f.filePath());
        return out;
    }();
    return d;
}

QHash<QString, std::shared_ptr<const TProsedurTanimi>>& onbellek()
{
    static QHash<QString, std::shared_ptr<const TProsedurTanimi>> h;
    return h;
}

// The statements of procedure bodies, prepared once on a connection and re-bound on every
// call: a search runs some twenty of them, and preparing them again cost more than some of
// them take to run. The holder is a child of the connection's driver, so it goes with the
// connection (a re-opened connection has a new driver and prepares afresh).
// The driver prepares and owns each statement (it finalizes them when the connection
// closes); the runner binds, steps and reads it through the engine's own calls, which saves
// the driver's row cache and its value copies on results of hundreds of rows.
// A kept statement and the upper-cased names of its parameters by position.
struct THazirKomut
{
    sqlite3_stmt* st = nullptr;
    QStringList parametreler;
};

class TKomutOnbellegi : public QObject
{
public:
    // On a connection of another driver (the server road's ODBC code under test) there is no
    // engine statement to reach: the kept statement runs through Qt (komut.st stays null).
    struct TKayit
    {
        std::unique_ptr<QSqlQuery> q; // owns the statement
        THazirKomut komut;
        bool hazirlandi = false;      // another driver: prepared through Qt
    };

    explicit TKomutOnbellegi(QSqlDriver* surucu)
        : QObject(surucu), m_yerel(qstrcmp(surucu->handle().typeName(), "sqlite3*") == 0)
    {
        setObjectName(QStringLiteral("kv_komutlar"));
    }

    static TKomutOnbellegi* varsa(const QSqlDatabase& db)
    {
        QSqlDriver* surucu = db.driver();
        return surucu ? surucu->findChild<TKomutOnbellegi*>(QStringLiteral("kv_komutlar"), Qt::FindDirectChildrenOnly)
                      : nullptr;
    }

    static TKomutOnbellegi& baglantinin(const QSqlDatabase& db)
    {
        QSqlDriver* surucu = db.driver();
        auto* o = surucu->findChild<TKomutOnbellegi*>(QStringLiteral("kv_komutlar"), Qt::FindDirectChildrenOnly);
        return o ? *o : *new TKomutOnbellegi(surucu); // owned by the driver
    }

    // The prepared statement of this text; a text that does not prepare is not kept.
    TKayit& hazir(const QSqlDatabase& db, const QString& komut)
    {
        auto it = m_komutlar.find(komut);
        if (it == m_komutlar.end()) {
            auto q = std::make_unique<QSqlQuery>(db);
            q->setForwardOnly(true);
            it = m_komutlar.emplace(komut, TKayit{std::move(q), {}, false}).first;
        }
        TKayit& k = it->second;
        if (!m_yerel) {
            if (!k.hazirlandi && !k.q->prepare(komut)) {
                const std::unique_ptr<QSqlQuery> hatali = std::move(k.q);
                m_komutlar.erase(it);
                veritabaniHatasi(*hatali, komut);
            }
            k.hazirlandi = true;
            return k;
        }
        // A statement the driver finalized (its connection was closed and opened again) is
        // prepared afresh.
        sqlite3_stmt* st = tutamak(*k.q);
        if (!st) {
            if (!k.q->prepare(komut) || !(st = tutamak(*k.q))) {
                const std::unique_ptr<QSqlQuery> hatali = std::move(k.q);
                m_komutlar.erase(it);
                veritabaniHatasi(*hatali, komut);
            }
        }
        if (st != k.komut.st) {
            k.komut.st = st;
            k.komut.parametreler.clear();
            for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i) {
                const char* ad = sqlite3_bind_parameter_name(st, i);
                k.komut.parametreler << (ad ? QString::fromUtf8(ad + 1).toUpper() : QString());
            }
        }
        return k;
    }

private:
    static sqlite3_stmt* tutamak(const QSqlQuery& q)
    {
        const QVariant v = q.result() ? q.result()->handle() : QVariant();
        if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3_stmt*") != 0)
            return nullptr;
        return *static_cast<sqlite3_stmt* const*>(v.constData());
    }

    bool m_yerel; // the embedded engine's own driver
    std::unordered_map<QString, TKayit> m_komutlar;
};

// Ends a run of a kept statement, also on error: its read snapshot and locks are released
// and the next call starts from a reset statement.
struct TKomutBitir
{
    sqlite3_stmt* st;
    ~TKomutBitir() { sqlite3_reset(st); }
};

// True for the values the driver binds as NULL (a null text among them).
bool nullMu(const QVariant& v)
{
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString*>(v.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(v.constData())->isNull();
    default:
        return false;
    }
}

// Binds a value as the driver binds it (v already in the engine's form, see sqliteDegeri).
int bagla(sqlite3_stmt* st, int i, const QVariant& v)
{
    if (nullMu(v))
        return sqlite3_bind_null(st, i);
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
        return sqlite3_bind_blob(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(st, i, v.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(st, i, v.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(st, i, v.toLongLong());
    default: {
        const QString s = v.toString();
        return sqlite3_bind_text16(st, i, s.utf16(), int(s.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    }
}

[[noreturn]] void komutHatasi(sqlite3_stmt* st, int kod, const QString& komut)
{
    sqliteHatasi(kod, QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(st))), komut);
}

// Binds the call's values to the statement's :parameters (by upper-cased name; a missing one
// is NULL) and runs it. True when it gives rows (a SELECT, also one that found none); then the
// first row is current.
bool baslat(const THazirKomut& k, const QHash<QString, QVariant>& degerler, const QString& komut, int& durum)
{
    sqlite3_stmt* st = k.st;
    sqlite3_reset(st);
    for (int i = 0; i < k.parametreler.size(); ++i) {
        const QString& ad = k.parametreler.at(i);
        const QVariant v = ad.isEmpty() ? QVariant() : sqliteDegeri(degerler.value(ad));
        if (const int kod = bagla(st, i + 1, v); kod != SQLITE_OK)
            komutHatasi(st, kod, komut);
    }
    durum = sqlite3_step(st);
    if (durum != SQLITE_ROW && durum != SQLITE_DONE)
        komutHatasi(st, durum, komut);
    return sqlite3_column_count(st) > 0;
}

// True when the UTF-8 text t of n bytes is the (non-null) ASCII text s.
bool ayniMetin(const QString& s, const char* t, int n)
{
    if (s.isNull() || s.size() != n)
        return false;
    const QChar* u = s.constData();
    for (int i = 0; i < n; ++i)
        if (uchar(t[i]) >= 0x80 || u[i].unicode() != uchar(t[i]))
            return false;
    return true;
}

// The rows of a started statement, each value as the driver gives it: whole numbers as
// 64-bit integers, reals as doubles, texts, blobs as bytes and NULL as a null text. A text
// equal to the one above it in its column shares that copy: brands, units and states repeat
// down a result, and a new copy of each costs an allocation.
TSonuc satirlar(sqlite3_stmt* st, int durum, const QString& komut)
{
    const int n = sqlite3_column_count(st);
    QStringList kolonlar;
    kolonlar.reserve(n);
    for (int i = 0; i < n; ++i)
        kolonlar << QString::fromUtf8(sqlite3_column_name(st, i)).remove(QLatin1Char('"'));
    QVector<QString> onceki(n);
    QVector<QVector<QVariant>> rows;
    for (; durum == SQLITE_ROW; durum = sqlite3_step(st)) {
        QVector<QVariant> r;
        r.reserve(n);
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER:
                r.emplace_back(qint64(sqlite3_column_int64(st, i)));
                break;
            case SQLITE_FLOAT:
                r.emplace_back(sqlite3_column_double(st, i));
                break;
            case SQLITE_NULL:
                r.emplace_back(QMetaType::fromType<QString>());
                break;
            case SQLITE_BLOB:
                r.emplace_back(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)));
                break;
            default: {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                const int boy = sqlite3_column_bytes(st, i);
                if (!ayniMetin(onceki[i], t, boy))
                    onceki[i] = QString::fromUtf8(t, boy);
                r.emplace_back(onceki[i]);
                break;
            }
            }
        }
        rows.push_back(std::move(r));
    }
    if (durum != SQLITE_DONE)
        komutHatasi(st, durum, komut);
    return TSonuc(std::move(kolonlar), std::move(rows));
}

// A kept statement on another driver's connection: values bound by name through Qt. True
// when it gives rows (then in rows); else degisen holds the rows it changed.
bool qtIleCalistir(QSqlQuery& q, const QHash<QString, QVariant>& degerler, const QString& komut, TSonuc& rows,
                   int& degisen)
{
    struct TBitir
    {
        QSqlQuery& q;
        ~TBitir() { q.finish(); }
    } bitir{q};
    for (const QString& ad : TSqlTokenizer::parametreler(komut))
        q.bindValue(QLatin1Char(':') + ad, sqliteDegeri(degerler.value(ad.toUpper())));
    if (!q.exec())
        veritabaniHatasi(q, komut);
    if (q.record().isEmpty()) {
        degisen = q.numRowsAffected();
        return false;
    }
    rows = satirlariOku(q, komut);
    return true;
}

void calistirHazir(const QSqlDatabase& db, const QString& komut)
{
    TKomutOnbellegi::TKayit& k = TKomutOnbellegi::baglantinin(db).hazir(db, komut);
    if (!k.komut.st) {
        TSonuc bos;
        int degisen = 0;
        qtIleCalistir(*k.q, {}, komut, bos, degisen);
        return;
    }
    TKomutBitir b{k.komut.st};
    int durum = 0;
    baslat(k.komut, {}, komut, durum);
}

// A failing statement of a body: the procedure's name in front of the database's text.
[[noreturn]] void govdeHatasi(const TProsedurTanimi& tanim, const QSqlQuery& q, const QString& komut)
{
    try {
        veritabaniHatasi(q, komut);
    } catch (const TBaglantiKoptu&) {
        throw;
    } catch (const TVeritabaniHata& e) {
        throw TVeritabaniHata(tanim.ad + QStringLiteral(": ") + e.message(), komut);
    }
}

// True when the statement changes a table of the company database, not only temp objects.
bool anaYazarMi(const QString& komut)
{
    const TSqlTokenler t = TSqlTokenizer::ayir(komut);
    if (t.isEmpty())
        return false;
    auto geciciHedef = [&](int i) {
        return i + 1 < t.size() && t.at(i).kelimeMi(QLatin1String("temp")) && t.at(i + 1).operatorMu(QLatin1String("."));
    };
    const TSqlToken& ilk = t.first();
    if (ilk.kelimeMi(QLatin1String("CREATE"))) {
        if (t.size() > 1 && (t.at(1).kelimeMi(QLatin1String("TEMP")) || t.at(1).kelimeMi(QLatin1String("TEMPORARY"))))
            return false;
        // An index of a temporary table names its schema: CREATE INDEX temp.ix ON t (...).
        for (int i = 1; i < t.size() && t.at(i).tur == TSqlToken::Kelime && !t.at(i).kelimeMi(QLatin1String("ON")) &&
                        !t.at(i).kelimeMi(QLatin1String("AS"));
             ++i)
            if (geciciHedef(i))
                return false;
        return true;
    }
    if (ilk.kelimeMi(QLatin1String("DROP")) || ilk.kelimeMi(QLatin1String("ALTER"))) {
        for (int i = 1; i < t.size(); ++i)
            if (geciciHedef(i))
                return false;
        return true;
    }
    for (int i = 0; i < t.size(); ++i) {
        const TSqlToken& k = t.at(i);
        if (k.kelimeMi(QLatin1String("INSERT")) || k.kelimeMi(QLatin1String("REPLACE")) ||
            k.kelimeMi(QLatin1String("UPDATE")) || k.kelimeMi(QLatin1String("DELETE"))) {
            if (i > 0 && k.kelimeMi(QLatin1String("REPLACE")) && !t.at(i - 1).kelimeMi(QLatin1String("OR")))
                continue; // the replace() function
            int j = i + 1;
            while (j < t.size() && (t.at(j).kelimeMi(QLatin1String("OR")) || t.at(j).kelimeMi(QLatin1String("INTO")) ||
                                    t.at(j).kelimeMi(QLatin1String("FROM")) || t.at(j).kelimeMi(QLatin1String("REPLACE")) ||
                                    t.at(j).kelimeMi(QLatin1String("IGNORE")) || t.at(j).kelimeMi(QLatin1String("ROLLBACK")) ||
                                    t.at(j).kelimeMi(QLatin1String("ABORT")) || t.at(j).kelimeMi(QLatin1String("FAIL"))))
                ++j;
            if (geciciHedef(j) || (j < t.size() && t.at(j).ad().compare(QLatin1String("kv_cikti"), Qt::CaseInsensitive) == 0))
                continue;
            return true;
        }
    }
    return false;
}

// The statements of a procedure called from another one's body, its :parameters renamed to
// the caller's. With a target, the callee's last SELECT fills temp.<target> instead of
// giving rows.
QStringList icCagri(const QString& cagiran, const TProsedurTanimi& t, const QString& execMetni, const QString& hedef)
{
    thread_local int derinlik = 0;
    if (derinlik > 8)
        throw TVeritabaniHata(QStringLiteral("Procedure %1 calls procedures too deeply.").arg(cagiran));
    struct TDerinlik
    {
        TDerinlik() { ++derinlik; }
        ~TDerinlik() { --derinlik; }
    } d;
    const std::optional<TExecCagrisi> c = TSqlDialect::execCagrisi(execMetni);
    const auto cagrilan = TProsedurMotoru::tanim(c->prosedur);
    if (c->argumanlar.size() > cagrilan->parametreler.size())
        throw TVeritabaniHata(
            QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(c->prosedur), execMetni);
    QHash<QString, QString> adlar; // callee's upper-cased parameter -> caller's parameter
    for (int i = 0; i < c->argumanlar.size(); ++i) {
        const TExecArgumani& a = c->argumanlar.at(i);
        const int sira = a.ad.isEmpty() ? i : cagrilan->sira(a.ad);
        if (sira < 0)
            throw TVeritabaniHata(QStringLiteral("@%1 is not a parameter for procedure %2.").arg(a.ad, c->prosedur),
                                  execMetni);
        if (a.parametre.isEmpty() || t.sira(a.parametre) < 0)
            throw TVeritabaniHata(
                QStringLiteral("Procedure %1 passes %2 something other than its own parameters.").arg(cagiran, c->prosedur),
                execMetni);
        adlar.insert(cagrilan->parametreler.at(sira).toUpper(), a.parametre);
    }
    int sonSatirlar = -1;
    for (int k = 0; k < cagrilan->komutlar.size(); ++k) {
        const TSqlTokenler tok = TSqlTokenizer::ayir(cagrilan->komutlar.at(k));
        if (!tok.isEmpty() && (tok.first().kelimeMi(QLatin1String("SELECT")) || tok.first().kelimeMi(QLatin1String("WITH"))))
            sonSatirlar = k;
    }
    if (!hedef.isEmpty() && sonSatirlar < 0)
        throw TVeritabaniHata(QStringLiteral("Procedure %1 gives no rows for %2.").arg(c->prosedur, hedef), execMetni);
    QStringList out;
    if (!hedef.isEmpty())
        out << QStringLiteral("DROP TABLE IF EXISTS temp.\"%1\"").arg(hedef);
    for (int k = 0; k < cagrilan->komutlar.size(); ++k) {
        TSqlTokenler tok = TSqlTokenizer::ayir(cagrilan->komutlar.at(k));
        for (TSqlToken& p : tok) {
            if (p.tur != TSqlToken::Parametre)
                continue;
            const QString yeni = adlar.value(p.parametreAdi().toUpper());
            if (yeni.isEmpty())
                throw TVeritabaniHata(QStringLiteral("Procedure %1 does not pass @%2 to %3.")
                                          .arg(cagiran, p.parametreAdi(), c->prosedur),
                                      execMetni);
            p.metin = QLatin1Char(':') + yeni;
        }
        QString metin = TSqlTokenizer::yaz(tok).trimmed();
        if (k == sonSatirlar && !hedef.isEmpty())
            metin = QStringLiteral("CREATE TEMP TABLE \"%1\" AS ").arg(hedef) + metin;
        out << metin;
    }
    return out;
}

} // namespace

int TProsedurTanimi::sira(const QString& parametre) const
{
    for (int i = 0; i < parametreler.size(); ++i)
        if (parametreler.at(i).compare(parametre, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant sqliteDegeri(const QVariant& v)
{
    if (v.isNull())
        return v;
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return sqliteTarihMetni(v.toDateTime());
    case QMetaType::QDate:
        return sqliteTarihMetni(QDateTime(v.toDate(), QTime(0, 0)));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return v;
    }
}

TProsedurBasligi TProsedurBasligi::oku(const QString& metin)
{
    TProsedurBasligi b;
    const QLatin1String params("-- params:");
    const QLatin1String columns("-- columns:");
    // The header is the file's leading comment lines; the params line comes first.
    for (const QString& ham : metin.split(QLatin1Char('\n'))) {
        const QString satir = ham.trimmed();
        if (!satir.startsWith(QLatin1String("--")))
            break;
        const bool paramSatiri = satir.startsWith(params, Qt::CaseInsensitive);
        const bool kolonSatiri = satir.startsWith(columns, Qt::CaseInsensitive);
        if (!paramSatiri && !kolonSatiri)
            continue;
        const QString liste = satir.mid(paramSatiri ? params.size() : columns.size());
        for (QString p : liste.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            bool cikti = false;
            for (const QLatin1String ek : {QLatin1String(" OUTPUT"), QLatin1String(" OUT")}) {
                if (paramSatiri && p.endsWith(ek, Qt::CaseInsensitive)) {
                    p.chop(ek.size());
                    cikti = true;
                    break;
                }
            }
            p = p.trimmed();
            while (p.startsWith(QLatin1Char('@')) || p.startsWith(QLatin1Char(':')))
                p.remove(0, 1);
            if (p.isEmpty())
                continue;
            if (kolonSatiri) {
                b.kolonlar << p;
                continue;
            }
            b.parametreler << p;
            if (cikti)
                b.ciktilar.insert(p.toUpper());
        }
        if (kolonSatiri)
            b.kolonlarVar = true;
    }
    return b;
}

void TProsedurMotoru::birak(const QSqlDatabase& db) { delete TKomutOnbellegi::varsa(db); }

bool TProsedurMotoru::varMi(const QString& ad) { return dosyalar().contains(ad.toUpper()); }

TProsedurTanimi TProsedurMotoru::coz(const QString& ad, const QString& metin)
{
    TProsedurTanimi t;
    t.ad = ad;
    const TProsedurBasligi b = TProsedurBasligi::oku(metin);
    t.parametreler = b.parametreler;
    t.ciktilar = b.ciktilar;
    t.kolonlar = b.kolonlar;
    auto ekle = [&](const QString& temiz) {
        const QStringList kullanilan = TSqlTokenizer::parametreler(temiz);
        for (const QString& p : kullanilan)
            if (t.sira(p) < 0)
                throw TVeritabaniHata(
                    QStringLiteral("Procedure %1 uses :%2, which is not among its parameters.").arg(ad, p));
        t.komutlar << temiz;
        t.komutParametreleri << kullanilan;
        t.komutYazar << anaYazarMi(temiz);
        t.yazar = t.yazar || t.komutYazar.last();
    };
    for (const QString& komut : TSqlTokenizer::komutlar(metin)) {
        const TSqlTokenler tok = TSqlTokenizer::ayir(komut);
        if (tok.isEmpty())
            continue;
        // Another procedure's body run here with this call's values: "EXEC name @P = :X, ..."
        // gives its rows; "CREATE TEMP TABLE t AS EXEC name ..." keeps them in temp.t.
        const auto execMi = [](const TSqlToken& k) {
            return k.kelimeMi(QLatin1String("EXEC")) || k.kelimeMi(QLatin1String("EXECUTE"));
        };
        int execBasi = -1;
        QString hedef;
        if (execMi(tok.first())) {
            execBasi = 0;
        } else if (tok.size() > 5 && tok.at(0).kelimeMi(QLatin1String("CREATE")) &&
                   (tok.at(1).kelimeMi(QLatin1String("TEMP")) || tok.at(1).kelimeMi(QLatin1String("TEMPORARY"))) &&
                   tok.at(2).kelimeMi(QLatin1String("TABLE")) && tok.at(4).kelimeMi(QLatin1String("AS")) &&
                   execMi(tok.at(5))) {
            execBasi = 5;
            hedef = tok.at(3).ad();
        }
        if (execBasi < 0) {
            // Written back from tokens so that no comment reaches the driver's placeholder scan.
            ekle(TSqlTokenizer::yaz(tok).trimmed());
            continue;
        }
        for (const QString& k : icCagri(ad, t, TSqlTokenizer::yaz(tok.mid(execBasi)), hedef))
            ekle(k);
    }
    return t;
}

std::shared_ptr<const TProsedurTanimi> TProsedurMotoru::tanim(const QString& ad)
{
    const QString anahtar = ad.toUpper();
    {
        QMutexLocker l(&kilit());
        const auto it = onbellek().constFind(anahtar);
        if (it != onbellek().constEnd())
            return it.value();
    }
    const QString yol = dosyalar().value(anahtar);
    if (yol.isEmpty())
        throw TVeritabaniHata(QStringLiteral("Could not find stored procedure '%1'.").arg(ad));
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        throw TVeritabaniHata(QStringLiteral("Could not read stored procedure '%1'.").arg(ad));
    auto t = std::make_shared<const TProsedurTanimi>(coz(QFileInfo(yol).completeBaseName(), QString::fromUtf8(f.readAll())));
    QMutexLocker l(&kilit());
    onbellek().insert(anahtar, t);
    return t;
}

TProsedurSonuc TProsedurMotoru::calistir(const QSqlDatabase& db, const TProsedurTanimi& tanim,
                                         const QHash<QString, QVariant>& degerler, const QSet<QString>& ciktilar,
                                         bool islemIcinde)
{
    calistirHazir(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS kv_cikti (ad TEXT PRIMARY KEY COLLATE NOCASE, deger)"));
    calistirHazir(db, QStringLiteral("DELETE FROM temp.kv_cikti"));

    // A body that writes takes the write lock at once outside a transaction; inside one, a
    // savepoint undoes only the body.
    const TIslemMetinleri& m = TGomuluMotor().islemMetinleri();
    const QString kayit = QStringLiteral("kv_prosedur");
    const bool ayriIslem = !islemIcinde && tanim.yazar;
    QStringList onay, geri;
    if (ayriIslem) {
        onay << m.onayla;
        geri << m.geriAl;
    } else {
        for (const QString& s : m.kayitOnayla)
            onay << s.arg(kayit);
        for (const QString& s : m.kayitGeriAl)
            geri << s.arg(kayit);
    }
    TProsedurSonuc sonuc;
    TKomutOnbellegi& komutlar = TKomutOnbellegi::baglantinin(db);
    // The transaction's own texts are the same on every call: kept prepared as well.
    const auto hazirCalistir = [&](const QString& sql) { calistirHazir(db, sql); };
    kapsamda(hazirCalistir, ayriIslem ? m.basla : m.kayit.arg(kayit), onay, geri, [&] {
        for (int k = 0; k < tanim.komutlar.size(); ++k) {
            const QString& komut = tanim.komutlar.at(k);
            TKomutOnbellegi::TKayit& kayit = komutlar.hazir(db, komut);
            if (!kayit.komut.st) {
                TSonuc r;
                int degisen = 0;
                if (qtIleCalistir(*kayit.q, degerler, komut, r, degisen))
                    sonuc.rows = std::move(r);
                else if (tanim.komutYazar.at(k) && degisen > 0)
                    sonuc.etkilenen += degisen;
                continue;
            }
            const THazirKomut& hazir = kayit.komut;
            sqlite3_stmt* st = hazir.st;
            TKomutBitir bitir{st};
            int durum = 0;
            if (!baslat(hazir, degerler, komut, durum)) {
                const int degisen = sqlite3_changes(sqlite3_db_handle(st));
                if (tanim.komutYazar.at(k) && degisen > 0)
                    sonuc.etkilenen += degisen;
                continue;
            }
            sonuc.rows = satirlar(st, durum, komut);
        }
        if (ciktilar.isEmpty())
            return;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT ad, deger FROM temp.kv_cikti")))
            veritabaniHatasi(q, q.lastQuery());
        QHash<QString, QVariant> yazilan;
        while (q.next())
            yazilan.insert(q.value(0).toString().toUpper(), q.value(1));
        q.finish();
        for (const QString& p : tanim.parametreler) {
            const QString anahtar = p.toUpper();
            if (ciktilar.contains(anahtar))
                sonuc.outputs.insert(anahtar, yazilan.contains(anahtar) ? yazilan.value(anahtar) : degerler.value(anahtar));
        }
    });
    return sonuc;
}

void TProsedurMotoru::denetle(const QSqlDatabase& db, const TProsedurTanimi& tanim)
{
    calistirBasit(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS kv_cikti (ad TEXT PRIMARY KEY COLLATE NOCASE, deger)"));
    // The body's CREATE and DROP statements run so that later ones see their objects, and
    // everything is undone at the end.
    const TIslemMetinleri& m = TGomuluMotor().islemMetinleri();
    const QString kayit = QStringLiteral("kv_denetim");
    QStringList geri;
    for (const QString& s : m.kayitGeriAl)
        geri << s.arg(kayit);
    kapsamda(db, m.kayit.arg(kayit), geri, geri, [&] {
        for (int k = 0; k < tanim.komutlar.size(); ++k) {
            const QString& komut = tanim.komutlar.at(k);
            QSqlQuery q(db);
            if (!q.prepare(komut))
                govdeHatasi(tanim, q, komut);
            const TSqlTokenler t = TSqlTokenizer::ayir(komut);
            if (t.isEmpty() || !(t.first().kelimeMi(QLatin1String("CREATE")) || t.first().kelimeMi(QLatin1String("DROP"))))
                continue;
            for (const QString& p : tanim.komutParametreleri.at(k))
                q.bindValue(QLatin1Char(':') + p, QVariant());
            if (!q.exec())
                govdeHatasi(tanim, q, komut);
        }
    });
}

} // namespace kv
