#include "db/SirketBaglanti.h"

#include "db/SqlDialect.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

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
        dt = QDateTime(QDate::fromString(v.toString().left(10), Qt::ISODate), QTime(0, 0));
    return dt;
}

// ---- TSirketBaglanti ----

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
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(m_ayar.dosya);
    if (!db.open())
        throw TVeritabaniHata(db.lastError().text());
}

void TSirketBaglanti::kapat()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.isOpen())
        db.close();
}

bool TSirketBaglanti::bagliMi() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase TSirketBaglanti::database() const { return QSqlDatabase::database(m_name, false); }

namespace {
void bind(QSqlQuery& q, const TParams& params)
{
    for (const auto& [name, value] : params)
        q.bindValue(QLatin1Char(':') + name, value);
}

TVeritabaniHata hataOf(const QSqlQuery& q, const QString& sql)
{
    const QSqlError e = q.lastError();
    QString text = e.databaseText();
    if (text.isEmpty())
        text = e.text();
    return TVeritabaniHata(text, sql);
}
} // namespace

TSonuc TSirketBaglanti::sorgu(const QString& sql, const TParams& params)
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(TSqlDialect::sqliteIcin(sql)))
        throw hataOf(q, sql);
    bind(q, params);
    if (!q.exec())
        throw hataOf(q, sql);
    const QSqlRecord rec = q.record();
    QStringList cols;
    for (int i = 0; i < rec.count(); ++i)
        cols << rec.fieldName(i);
    QVector<QVector<QVariant>> rows;
    while (q.next()) {
        QVector<QVariant> r(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            r[i] = q.value(i);
        rows.push_back(std::move(r));
    }
    return TSonuc(cols, rows);
}

int TSirketBaglanti::calistir(const QString& sql, const TParams& params)
{
    QSqlQuery q(database());
    if (!q.prepare(TSqlDialect::sqliteIcin(sql)))
        throw hataOf(q, sql);
    bind(q, params);
    if (!q.exec())
        throw hataOf(q, sql);
    return q.numRowsAffected();
}

TProsedurSonuc TSirketBaglanti::prosedur(const QString& name, const QList<TProsedurParam>&)
{
    throw TVeritabaniHata(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
}

void TSirketBaglanti::islem(const std::function<void()>& fn)
{
    QSqlDatabase db = database();
    if (!db.transaction())
        throw TVeritabaniHata(db.lastError().text());
    try {
        fn();
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const QString err = db.lastError().text();
        db.rollback();
        throw TVeritabaniHata(err);
    }
}

void TSirketBaglanti::hazirla(const QString& sql)
{
    QSqlQuery q(database());
    if (!q.prepare(TSqlDialect::sqliteIcin(sql)))
        throw hataOf(q, sql);
}

} // namespace kv
