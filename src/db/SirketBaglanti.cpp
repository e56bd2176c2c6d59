/*
 * Runs the terminal's statements through one named QSqlDatabase connection, leaving
 * engine-specific work to an IVeritabaniMotoru made for the settings' kind: opening, rewriting the
 * text, procedure calls, transaction texts and file checks. sorgu, calistir, prosedur and islem
 * each open a TMesgulKapsami wait scope, check the connection and note the engine's write trace
 * before running. After the run they check again when that trace moved outside a transaction.
 * TSonuc keeps a result read fully into memory with column lookup that ignores case. ac must run
 * before any statement, and kapat resets the transaction depth.
 */
#include "db/SirketBaglanti.h"

#include "core/Bayrak.h"
#include "db/MesgulBekleme.h"
#include "db/SorguAraclari.h"
#include "db/VeritabaniMotoru.h"
#include "db/sqlite/ProsedurMotoru.h"
#include "db/sqlite/SqlTokenizer.h"

#include <QSqlError>
#include <QSqlQuery>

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
    // When two columns upper-case to the same name, the first one wins: with "Ad" and "AD", "ad"
    // finds column 0.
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
    // The value goes through double and is rounded, so 2.5 reads as 3 and the text "1.6" reads as
    // 2.
    return v.isNull() ? 0 : int(qRound64(v.toDouble()));
}

double TSonuc::real(int row, const QString& column) const
{
    const QVariant v = value(row, column);
    return v.isNull() ? 0.0 : v.toDouble();
}

bool TSonuc::yesno(int row, const QString& column) const
{
    return evetMi(value(row, column));
}

QDateTime TSonuc::dateTime(int row, const QString& column) const
{
    const QVariant v = value(row, column);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    // The formats are tried in turn: ISO with milliseconds, then space-separated with and without
    // milliseconds, then only the first ten characters as a date at midnight. If none parses, the
    // result is an invalid QDateTime.
    QDateTime dt = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(v.toString().left(10), Qt::ISODate), QTime(0, 0));
    return dt;
}

QVariant baglanacakDeger(const QVariant& v)
{
    // The drivers bind a null QString as NULL; a procedure testing @X = '' would miss it.
    if (v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isNull())
        return QVariant(QString(QLatin1String("")));
    return v;
}

// ---- TSirketBaglanti ----

namespace {

// Binds the values of the parameters the text names, by name, regardless of case.
void bagla(QSqlQuery& q, const QString& metin, const TParams& params, const IVeritabaniMotoru& motor)
{
    // Only the names found in the text are bound; params the text does not name are never looked
    // at.
    for (const QString& ad : TSqlTokenizer::parametreler(metin)) {
        const QVariant* v = parametreDegeri(params, ad);
        if (!v)
            throw TVeritabaniHata(QStringLiteral("No value given for parameter :%1").arg(ad), metin);
        // baglanacakDeger turns a null QString into empty text first, and the engine then converts
        // the value for its driver.
        q.bindValue(QLatin1Char(':') + ad, motor.deger(baglanacakDeger(*v)));
    }
}

TParams baglanacakDegerler(const TParams& params)
{
    // Works on a copy, so the caller's list is left as it was.
    TParams out = params;
    for (auto& p : out)
        p.second = baglanacakDeger(p.second);
    return out;
}

std::optional<TExecCagrisi> execCagrisi(const QString& sql)
{
    // Cheap look first: most texts are no procedure call.
    if (!sql.contains(QLatin1String("EXEC"), Qt::CaseInsensitive))
        return std::nullopt;
    // The EXEC test is only a pre-filter; TSqlDialect decides whether the text really is a call.
    return TSqlDialect::execCagrisi(sql);
}

bool ciktiIstenir(const TExecCagrisi& c, const QString& ad)
{
    // An argument counts when it is marked OUTPUT and either its own name or its :parameter name
    // matches.
    for (const TExecArgumani& a : c.argumanlar)
        if (a.cikti && (a.ad.compare(ad, Qt::CaseInsensitive) == 0 || a.parametre.compare(ad, Qt::CaseInsensitive) == 0))
            return true;
    return false;
}

} // namespace

// m_ayar is declared before m_motor, so it is already built here and the first engine is made for
// the default kind.
TSirketBaglanti::TSirketBaglanti(const QString& connectionName)
    : m_name(connectionName), m_motor(veritabaniMotoru(m_ayar.motor))
{
}

TSirketBaglanti::~TSirketBaglanti()
{
    // The connection is closed before it is removed from Qt's registry of named connections.
    kapat();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

void TSirketBaglanti::setAyar(const TBaglantiAyari& ayar)
{
    // A connection never runs on the other engine's rules.
    if (ayar.motor != m_ayar.motor)
        kapat();
    m_ayar = ayar;
    // The producer's engine is used when there is a producer and it returns one; otherwise the
    // program's own engine for that kind is used.
    m_motor = m_uretici ? m_uretici(ayar.motor) : nullptr;
    if (!m_motor)
        m_motor = veritabaniMotoru(ayar.motor);
}

void TSirketBaglanti::setMotorUretici(TMotorUretici uretici)
{
    // Closes first so that no open connection stays on the old engine, then rebuilds m_motor
    // through the new producer.
    kapat();
    m_uretici = std::move(uretici);
    setAyar(m_ayar);
}

void TSirketBaglanti::ac()
{
    kapat();
    // The name is removed so that the engine's ac can register the connection afresh under the
    // same name.
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
    m_islemDerinligi = 0;
    m_motor->ac(m_name, m_ayar);
}

void TSirketBaglanti::kapat()
{
    m_islemDerinligi = 0;
    if (!QSqlDatabase::contains(m_name))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    // birak is called on every close, even when the connection is not open.
    TProsedurMotoru::birak(db);
    if (db.isOpen())
        db.close();
}

void TSirketBaglanti::baglantiDenetle(bool yazim)
{
    if (!bagliMi())
        throw TBaglantiKoptu(QStringLiteral("The connection to the database is not open"));
    try {
        m_motor->denetle(database(), m_ayar, yazim);
    } catch (const TDosyaDegisti&) {
        // Nothing more may go into files that are no longer the database.
        kapat();
        // The connection is closed before the exception is passed on, so later calls fail at
        // bagliMi.
        throw;
    }
}

void TSirketBaglanti::yazimDenetle(quint64 oncekiIz)
{
    // Inside a transaction this is skipped; islem checks once after the outermost commit instead.
    if (!islemdeMi() && m_motor->yazimIzi() != oncekiIz)
        baglantiDenetle(true);
}

bool TSirketBaglanti::bagliMi() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase TSirketBaglanti::database() const { return QSqlDatabase::database(m_name, false); }

TSonuc TSirketBaglanti::sorgu(const QString& sql, const TParams& params)
{
    // The scope is made first, so a please-wait window shown during the call is hidden when it
    // ends, even by an exception.
    const TMesgulKapsami bekleme;
    baglantiDenetle();
    // The write trace is taken before the run so that yazimDenetle can tell whether this call
    // wrote or waited.
    const quint64 iz = m_motor->yazimIzi();
    if (const auto c = execCagrisi(sql)) {
        // Procedure calls go straight to the engine without mesgulseTekrarla; the engine is told
        // whether a transaction is open.
        TSonuc r = m_motor->prosedur(database(), *c, baglanacakDegerler(params), islemdeMi(), sql, komutSuresi()).rows;
        yazimDenetle(iz);
        return r;
    }
    const QString metin = m_motor->metin(sql);
    const auto calis = [&] {
        QSqlQuery q(database());
        q.setForwardOnly(true);
        if (!q.prepare(metin))
            veritabaniHatasi(q, sql);
        m_motor->sureVer(q, komutSuresi());
        bagla(q, metin, params, *m_motor);
        if (!q.exec())
            veritabaniHatasi(q, sql);
        // All rows are read while q is still alive, before the lambda returns.
        return satirlariOku(q, sql);
    };
    // Outside a transaction a statement that found the lock taken changed nothing.
    TSonuc r = islemdeMi() ? calis() : mesgulseTekrarla(calis);
    yazimDenetle(iz);
    return r;
}

int TSirketBaglanti::calistir(const QString& sql, const TParams& params)
{
    const TMesgulKapsami bekleme;
    // Outside a transaction this is a write of its own.
    baglantiDenetle(!islemdeMi());
    const quint64 iz = m_motor->yazimIzi();
    if (const auto c = execCagrisi(sql)) {
        const int n =
            m_motor->prosedur(database(), *c, baglanacakDegerler(params), islemdeMi(), sql, komutSuresi()).etkilenen;
        yazimDenetle(iz);
        return n;
    }
    const QString metin = m_motor->metin(sql);
    const auto calis = [&] {
        QSqlQuery q(database());
        if (!q.prepare(metin))
            veritabaniHatasi(q, sql);
        m_motor->sureVer(q, komutSuresi());
        bagla(q, metin, params, *m_motor);
        if (!q.exec())
            veritabaniHatasi(q, sql);
        // This count is the driver's numRowsAffected for the statement.
        return q.numRowsAffected();
    };
    const int n = islemdeMi() ? calis() : mesgulseTekrarla(calis);
    yazimDenetle(iz);
    return n;
}

TProsedurSonuc TSirketBaglanti::prosedur(const QString& cagri, const QList<TProsedurParam>& params)
{
    const TMesgulKapsami bekleme;
    baglantiDenetle();
    const quint64 iz = m_motor->yazimIzi();
    TParams degerler;
    for (const TProsedurParam& p : params)
        degerler.push_back({p.name, baglanacakDeger(p.value)});
    std::optional<TExecCagrisi> c = execCagrisi(cagri);
    // With a bare name, each param becomes an argument with its own name as both the procedure
    // parameter and the :parameter, keeping its output flag; "sp_X" with an output A gets the
    // argument (A, A, output).
    if (!c) {
        // A bare procedure name: every value goes to the parameter of its name.
        c = TExecCagrisi{cagri.trimmed(), {}};
        for (const TProsedurParam& p : params)
            c->argumanlar.push_back({p.name, p.name, QVariant(), p.output});
    }
    // Checked before anything runs: an output param whose argument the call does not mark OUTPUT
    // is refused.
    for (const TProsedurParam& p : params)
        if (p.output && !ciktiIstenir(*c, p.name))
            throw TVeritabaniHata(
                QStringLiteral("%1 is read back, but the call does not mark it OUTPUT").arg(p.name), cagri);
    TProsedurSonuc r = m_motor->prosedur(database(), *c, degerler, islemdeMi(), cagri, komutSuresi());
    yazimDenetle(iz);
    return r;
}

void TSirketBaglanti::islem(const std::function<void()>& fn)
{
    const TMesgulKapsami bekleme;
    const TIslemMetinleri& m = m_motor->islemMetinleri();
    // Depth 0 begins the real transaction; a call nested once sees depth 1 and uses the savepoint
    // "kv_islem_1".
    const int derinlik = m_islemDerinligi;
    if (derinlik == 0)
        baglantiDenetle(true);
    // A nested call is a savepoint of the enclosing transaction.
    const QString kayit = QStringLiteral("kv_islem_%1").arg(derinlik);
    QStringList onay, geri;
    if (derinlik == 0) {
        onay << m.onayla;
        geri << m.geriAl;
    } else {
        for (const QString& s : m.kayitOnayla)
            onay << s.arg(kayit);
        for (const QString& s : m.kayitGeriAl)
            geri << s.arg(kayit);
    }
    // Restores the depth on every exit, including when fn or the commit throws.
    struct TDerinlik
    {
        int& d;
        int eski;
        ~TDerinlik() { d = eski; }
    } derinlikGeri{m_islemDerinligi, derinlik};
    m_islemDerinligi = derinlik + 1;
    // kapsamda gets the begin or savepoint text, the commit and rollback lists and fn.
    kapsamda(database(), derinlik == 0 ? m.basla : m.kayit.arg(kayit), onay, geri, fn);
    if (derinlik == 0) {
        // Committed: saved only if it went into the files at their paths.
        m_islemDerinligi = 0;
        // Checked with the write flag after the outermost transaction, because yazimDenetle
        // skipped every statement inside it.
        baglantiDenetle(true);
    }
}

void TSirketBaglanti::hazirla(const QString& sql)
{
    // Unlike the running calls, this uses no wait scope and no write check; it only prepares.
    baglantiDenetle();
    if (const auto c = execCagrisi(sql)) {
        // The engine prepares the procedure call itself; the text is not prepared as a plain
        // statement.
        m_motor->prosedurHazirla(database(), *c, sql);
        return;
    }
    const QString metin = m_motor->metin(sql);
    QSqlQuery q(database());
    if (!q.prepare(metin))
        veritabaniHatasi(q, sql);
}

} // namespace kv
