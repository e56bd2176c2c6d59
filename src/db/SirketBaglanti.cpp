#include "db/SirketBaglanti.h"

#include "db/OdbcBaglantiMetni.h"
#include "db/SorguAraclari.h"
#include "db/sqlite/ProsedurMotoru.h"
#include "db/sqlite/SqlDialect.h"
#include "db/sqlite/SqlTokenizer.h"
#include "db/sqlite/SqliteFonksiyonlari.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>

namespace kv {

QString sqlSatirlar(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out.join(QLatin1Char('\n'));
}

// ---- TSonuc ----

TSonuc::TSonuc(QStringList columns, QVector<QVector<QVariant>> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns.at(i).toUpper();
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

int TSonuc::columnIndex(const QString& name) const { return m_index.value(name.toUpper(), -1); }

QVariant TSonuc::value(int row, const QString& column) const
{
    const int c = columnIndex(column);
    if (c < 0)
        throw TVeritabaniHata(QStringLiteral("Field '%1' not found").arg(column));
    if (row < 0 || row >= m_rows.size())
        throw TVeritabaniHata(QStringLiteral("No row %1 for field '%2'").arg(row).arg(column));
    return m_rows.at(row).at(c);
}

QString TSonuc::text(int row, const QString& column) const
{
    const QVariant v = value(row, column);
    return v.isNull() ? QString() : v.toString();
}

int TSonuc::integer(int row, const QString& column) const
{
    const QVariant v = value(row, column);
    return v.isNull() ? 0 : int(qRound64(v.toDouble()));
}

double TSonuc::real(int row, const QString& column) const
{
    const QVariant v = value(row, column);
    return v.isNull() ? 0.0 : v.toDouble();
}

bool TSonuc::yesno(int row, const QString& column) const
{
    const QVariant v = value(row, column);
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               s == QLatin1String("-1");
    }
    return v.toDouble() != 0.0;
}

QDateTime TSonuc::dateTime(int row, const QString& column) const
{
    const QVariant v = value(row, column);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    QDateTime dt = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(v.toString().left(10), Qt::ISODate), QTime(0, 0));
    return dt;
}

// ---- TSirketBaglanti ----

namespace {

sqlite3* sqliteTutamagi(const QSqlDatabase& db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

const QVariant* degerBul(const TParams& params, const QString& ad)
{
    for (const auto& p : params)
        if (p.first.compare(ad, Qt::CaseInsensitive) == 0)
            return &p.second;
    return nullptr;
}

// Binds the values of the parameters the text names, by name, regardless of case.
void bagla(QSqlQuery& q, const QString& metin, const TParams& params, bool sqlite)
{
    for (const QString& ad : TSqlTokenizer::parametreler(metin)) {
        const QVariant* v = degerBul(params, ad);
        if (!v)
            throw TVeritabaniHata(QStringLiteral("No value given for parameter :%1").arg(ad), metin);
        q.bindValue(QLatin1Char(':') + ad, sqlite ? sqliteDegeri(*v) : *v);
    }
}

} // namespace

TSirketBaglanti::TSirketBaglanti(const QString& connectionName) : m_name(connectionName) {}

TSirketBaglanti::~TSirketBaglanti()
{
    kapat();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

void TSirketBaglanti::setAyar(const TBaglantiAyari& ayar) { m_ayar = ayar; }

void TSirketBaglanti::ac()
{
    kapat();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
    m_islemDerinligi = 0;
    if (m_ayar.motor == TMotor::SqlServer) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
        db.setDatabaseName(TOdbcBaglantiMetni::olustur(m_ayar));
        // Without a login time-out a server that accepts the connection and never answers
        // would hold the open forever.
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%2")
                                 .arg(m_ayar.loginTimeoutSeconds)
                                 .arg(m_ayar.baglantiTimeoutSeconds));
        if (!db.open())
            veritabaniHatasi(db, db.lastError());
        return;
    }
    // The driver would make an empty database where the file has gone; a terminal must not
    // go on with one.
    if (!m_ayar.olustur && !QFileInfo::exists(m_ayar.dosya))
        throw TBaglantiKoptu(QStringLiteral("unable to open database file: %1").arg(m_ayar.dosya));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(m_ayar.dosya);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_ayar.mesgulBeklemeMs));
    if (!db.open())
        veritabaniHatasi(db, db.lastError());
    sqlite3* h = sqliteTutamagi(db);
    if (!h) {
        db.close();
        throw TVeritabaniHata(QStringLiteral("The embedded database driver gives no handle"));
    }
    try {
        sqlite3_busy_timeout(h, m_ayar.mesgulBeklemeMs);
        registerSqliteFonksiyonlari(h);
        // Several terminal processes share one file: readers never wait for the writer.
        calistirBasit(db, QStringLiteral("PRAGMA journal_mode=WAL"));
        calistirBasit(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
        calistirBasit(db, QStringLiteral("PRAGMA foreign_keys=ON"));
    } catch (...) {
        db.close();
        throw;
    }
}

void TSirketBaglanti::kapat()
{
    m_islemDerinligi = 0;
    if (!QSqlDatabase::contains(m_name))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.isOpen())
        db.close();
}

void TSirketBaglanti::baglantiDenetle() const
{
    if (!bagliMi())
        throw TBaglantiKoptu(QStringLiteral("The connection to the database is not open"));
    if (m_ayar.motor != TMotor::Sqlite)
        return;
    // An open file that was removed or replaced still answers from the old copy: writes
    // would be lost with it.
    int tasindi = 0;
    sqlite3* h = sqliteTutamagi(database());
    if (h && sqlite3_file_control(h, "main", SQLITE_FCNTL_HAS_MOVED, &tasindi) == SQLITE_OK && tasindi)
        throw TBaglantiKoptu(QStringLiteral("The database file has been moved or removed: %1").arg(m_ayar.dosya));
}

bool TSirketBaglanti::bagliMi() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase TSirketBaglanti::database() const { return QSqlDatabase::database(m_name, false); }

namespace {

QString motorMetni(TMotor motor, const QString& sql)
{
    return motor == TMotor::Sqlite ? TSqlDialect::sqliteIcin(sql) : TSqlDialect::sqlServerIcin(sql);
}

// Values of an EXEC text's arguments by the procedure's parameter names.
// Checking only (no params) leaves the :parameters' values out.
QHash<QString, QVariant> execDegerleri(const TProsedurTanimi& tanim, const TExecCagrisi& c, const TParams& params,
                                       const QString& sql, bool yalnizDenetim = false)
{
    if (c.argumanlar.size() > tanim.parametreler.size())
        throw TVeritabaniHata(
            QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(c.prosedur), sql);
    QHash<QString, QVariant> degerler;
    for (int i = 0; i < c.argumanlar.size(); ++i) {
        const TExecArgumani& a = c.argumanlar.at(i);
        int sira = i;
        if (!a.ad.isEmpty()) {
            sira = tanim.sira(a.ad);
            if (sira < 0)
                throw TVeritabaniHata(
                    QStringLiteral("@%1 is not a parameter for procedure %2.").arg(a.ad, c.prosedur), sql);
        }
        QVariant v = a.deger;
        if (!a.parametre.isEmpty()) {
            const QVariant* p = degerBul(params, a.parametre);
            if (!p && yalnizDenetim)
                continue;
            if (!p)
                throw TVeritabaniHata(QStringLiteral("No value given for parameter :%1").arg(a.parametre), sql);
            v = *p;
        }
        degerler.insert(tanim.parametreler.at(sira).toUpper(), v);
    }
    return degerler;
}

} // namespace

TProsedurSonuc TSirketBaglanti::execCalistir(const QString& sql, const TParams& params)
{
    const std::optional<TExecCagrisi> c = TSqlDialect::execCagrisi(sql);
    const auto tanim = TProsedurMotoru::tanim(c->prosedur);
    return TProsedurMotoru::calistir(database(), *tanim, execDegerleri(*tanim, *c, params, sql), islemdeMi());
}

bool TSirketBaglanti::gomuluExecMi(const QString& sql) const
{
    if (m_ayar.motor != TMotor::Sqlite)
        return false;
    // Cheap look first: most texts are no procedure call.
    if (!sql.contains(QLatin1String("EXEC"), Qt::CaseInsensitive))
        return false;
    return TSqlDialect::execCagrisi(sql).has_value();
}

TSonuc TSirketBaglanti::sorgu(const QString& sql, const TParams& params)
{
    baglantiDenetle();
    if (gomuluExecMi(sql))
        return execCalistir(sql, params).rows;
    const QString metin = motorMetni(m_ayar.motor, sql);
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(metin))
        veritabaniHatasi(q, sql);
    bagla(q, metin, params, m_ayar.motor == TMotor::Sqlite);
    if (!q.exec())
        veritabaniHatasi(q, sql);
    return satirlariOku(q, sql);
}

int TSirketBaglanti::calistir(const QString& sql, const TParams& params)
{
    baglantiDenetle();
    if (gomuluExecMi(sql))
        return execCalistir(sql, params).etkilenen;
    const QString metin = motorMetni(m_ayar.motor, sql);
    QSqlQuery q(database());
    if (!q.prepare(metin))
        veritabaniHatasi(q, sql);
    bagla(q, metin, params, m_ayar.motor == TMotor::Sqlite);
    if (!q.exec())
        veritabaniHatasi(q, sql);
    return q.numRowsAffected();
}

TProsedurSonuc TSirketBaglanti::prosedur(const QString& name, const QList<TProsedurParam>& params)
{
    baglantiDenetle();
    if (m_ayar.motor == TMotor::Sqlite) {
        const auto tanim = TProsedurMotoru::tanim(name);
        QHash<QString, QVariant> degerler;
        for (const TProsedurParam& p : params) {
            if (tanim->sira(p.name) < 0)
                throw TVeritabaniHata(QStringLiteral("@%1 is not a parameter for procedure %2.").arg(p.name, name));
            degerler.insert(p.name.toUpper(), p.value);
        }
        return TProsedurMotoru::calistir(database(), *tanim, degerler, islemdeMi());
    }
    QStringList yerler;
    for (int i = 0; i < params.size(); ++i)
        yerler << QStringLiteral("?");
    const QString sql = QStringLiteral("{CALL %1(%2)}").arg(name, yerler.join(QLatin1Char(',')));
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        veritabaniHatasi(q, sql);
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i).value, params.at(i).output ? QSql::InOut : QSql::In);
    if (!q.exec())
        veritabaniHatasi(q, sql);
    TProsedurSonuc sonuc;
    if (q.isSelect())
        sonuc.rows = satirlariOku(q, sql);
    // Output values arrive after the rows.
    while (q.nextResult()) {
    }
    for (int i = 0; i < params.size(); ++i)
        if (params.at(i).output)
            sonuc.outputs.insert(params.at(i).name.toUpper(), q.boundValue(i));
    return sonuc;
}

void TSirketBaglanti::islem(const std::function<void()>& fn)
{
    QSqlDatabase db = database();
    const bool sqlite = m_ayar.motor == TMotor::Sqlite;
    const int derinlik = m_islemDerinligi;
    const QString kayit = QStringLiteral("kv_islem_%1").arg(derinlik);
    if (derinlik == 0) {
        baglantiDenetle();
        if (sqlite)
            calistirBasit(db, QStringLiteral("BEGIN IMMEDIATE"));
        else if (!db.transaction())
            veritabaniHatasi(db, db.lastError());
    } else {
        calistirBasit(db, (sqlite ? QStringLiteral("SAVEPOINT ") : QStringLiteral("SAVE TRANSACTION ")) + kayit);
    }
    m_islemDerinligi = derinlik + 1;

    auto geriAl = [&] {
        // A failing rollback (connection gone) must not hide the error that caused it.
        m_islemDerinligi = derinlik;
        QSqlQuery q(db);
        if (derinlik == 0) {
            if (sqlite)
                q.exec(QStringLiteral("ROLLBACK"));
            else
                db.rollback();
        } else if (sqlite) {
            q.exec(QStringLiteral("ROLLBACK TO ") + kayit);
            q.exec(QStringLiteral("RELEASE ") + kayit);
        } else {
            q.exec(QStringLiteral("ROLLBACK TRANSACTION ") + kayit);
        }
    };
    try {
        fn();
    } catch (...) {
        geriAl();
        throw;
    }
    m_islemDerinligi = derinlik;
    try {
        if (derinlik == 0) {
            if (sqlite)
                calistirBasit(db, QStringLiteral("COMMIT"));
            else if (!db.commit())
                veritabaniHatasi(db, db.lastError());
        } else if (sqlite) {
            calistirBasit(db, QStringLiteral("RELEASE ") + kayit);
        }
    } catch (...) {
        geriAl();
        throw;
    }
}

void TSirketBaglanti::hazirla(const QString& sql)
{
    baglantiDenetle();
    if (gomuluExecMi(sql)) {
        const std::optional<TExecCagrisi> c = TSqlDialect::execCagrisi(sql);
        const auto tanim = TProsedurMotoru::tanim(c->prosedur);
        execDegerleri(*tanim, *c, {}, sql, true);
        TProsedurMotoru::denetle(database(), *tanim);
        return;
    }
    const QString metin = motorMetni(m_ayar.motor, sql);
    QSqlQuery q(database());
    if (!q.prepare(metin))
        veritabaniHatasi(q, sql);
}

} // namespace kv
