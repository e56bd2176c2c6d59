/*
 * Runs the terminal's work on SQL Server through QODBC. The connection opens with login and
 * connection time-outs, and each statement gets its own time-out on the ODBC handle. cagri turns a
 * procedure call into one parameterised batch and gives its values in '?' order. prosedur executes
 * that batch, collects the result sets, reads OUTPUT values from the trailing SELECT and returns
 * the last remaining set as rows.
 */
#include "db/SqlServerMotoru.h"

#include "db/OdbcBaglantiMetni.h"
#include "db/SorguAraclari.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <sql.h>
#include <sqlext.h>

namespace kv {

namespace {

// The type of the variable that carries an OUTPUT argument: the one its starting value has.
QString degiskenTuru(const QVariant& v)
{
    // A starting value of any other type, including an invalid QVariant, falls to nvarchar(4000);
    // every integer type widens to bigint.
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QStringLiteral("float");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return QStringLiteral("bigint");
    case QMetaType::Bool:
        return QStringLiteral("bit");
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return QStringLiteral("datetime");
    case QMetaType::QByteArray:
        return QStringLiteral("varbinary(max)");
    default:
        return QStringLiteral("nvarchar(4000)");
    }
}

// Closing brackets are doubled so the name stays one bracketed identifier: a]b becomes [a]]b].
QString koseli(const QString& ad) { return QLatin1Char('[') + QString(ad).replace(QLatin1Char(']'), QLatin1String("]]")) + QLatin1Char(']'); }

} // namespace

TSqlServerCagrisi TSqlServerMotoru::cagri(const TExecCagrisi& c, const TParams* degerler, const QString& sql)
{
    TSqlServerCagrisi out;
    QStringList bildirim, argumanlar, okuma;
    QVariantList argumanDegerleri;
    for (const TExecArgumani& a : c.argumanlar) {
        QVariant v = a.deger;
        if (!a.parametre.isEmpty() && degerler) {
            const QVariant* p = parametreDegeri(*degerler, a.parametre);
            if (!p)
                throw TVeritabaniHata(QStringLiteral("No value given for parameter :%1").arg(a.parametre), sql);
            v = *p;
        }
        QString yer = QStringLiteral("?");
        if (a.cikti) {
            if (a.ad.isEmpty())
                throw TVeritabaniHata(
                    QStringLiteral("An OUTPUT argument of %1 is passed by position; name it.").arg(c.prosedur), sql);
            // Output variables are numbered from 1 in argument order. For P with x bound to :a and
            // an OUTPUT argument y whose starting value is an int, the text reads DECLARE
            // @kv_cikti1 bigint = ?; EXEC [P] @x = ?, @y = @kv_cikti1 OUTPUT; SELECT @kv_cikti1 AS
            // [y].
            const QString degisken = QStringLiteral("@kv_cikti%1").arg(out.ciktilar.size() + 1);
            bildirim << QStringLiteral("DECLARE %1 %2 = ?;").arg(degisken, degiskenTuru(v));
            out.degerler << v;
            yer = degisken + QStringLiteral(" OUTPUT");
            okuma << degisken + QStringLiteral(" AS ") + koseli(a.ad);
            out.ciktilar << a.ad;
        } else {
            argumanDegerleri << v;
        }
        argumanlar << (a.ad.isEmpty() ? yer : QLatin1Char('@') + a.ad + QStringLiteral(" = ") + yer);
    }
    // The DECLARE marks stand before the EXEC's own marks in the text, so the output starting
    // values are bound first.
    out.degerler += argumanDegerleri;
    QString metin = bildirim.join(QLatin1Char('\n'));
    if (!metin.isEmpty())
        metin += QLatin1Char('\n');
    metin += QStringLiteral("EXEC ") + koseli(c.prosedur);
    if (!argumanlar.isEmpty())
        metin += QLatin1Char(' ') + argumanlar.join(QStringLiteral(", "));
    if (!okuma.isEmpty())
        metin += QStringLiteral(";\nSELECT ") + okuma.join(QStringLiteral(", "));
    out.metin = metin;
    return out;
}

QSqlDatabase TSqlServerMotoru::ac(const QString& baglantiAdi, const TBaglantiAyari& ayar) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), baglantiAdi);
    db.setDatabaseName(baglantiMetni(ayar));
    // Without a login time-out a server that accepts the connection and never answers
    // would hold the open forever.
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%2")
                             .arg(ayar.loginTimeoutSeconds)
                             .arg(ayar.baglantiTimeoutSeconds));
    // veritabaniHatasi raises and never returns, so only an open connection is handed back.
    if (!db.open())
        veritabaniHatasi(db, db.lastError());
    return db;
}

QString TSqlServerMotoru::baglantiMetni(const TBaglantiAyari& ayar) const { return TOdbcBaglantiMetni::olustur(ayar); }

void TSqlServerMotoru::sureVer(QSqlQuery& q, int saniye) const
{
    // QODBC keeps the statement handle of a prepared query and executes on it.
    const QVariant h = q.driver() && q.result() ? q.result()->handle() : QVariant();
    // The handle's type is a typedef of void*; only QODBC hands one out here.
    if (!h.isValid() || (qstrcmp(h.typeName(), "SQLHANDLE") != 0 && qstrcmp(h.typeName(), "void*") != 0))
        return;
    SQLHANDLE stmt = *static_cast<const SQLHANDLE*>(h.constData());
    // Negative seconds are clamped to 0, which ODBC reads as no time-out.
    if (stmt)
        SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(qMax(0, saniye))), 0);
}

QString TSqlServerMotoru::metin(const QString& tsql) const { return TSqlDialect::sqlServerIcin(tsql); }

TProsedurSonuc TSqlServerMotoru::prosedur(const QSqlDatabase& db, const TExecCagrisi& c, const TParams& degerler,
                                          bool, const QString& sql, int sureSaniye) const
{
    const TSqlServerCagrisi cg = cagri(c, &degerler, sql);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(cg.metin))
        veritabaniHatasi(q, sql);
    sureVer(q, sureSaniye);
    // Values bind by position, in the '?' order cagri produced.
    for (int i = 0; i < cg.degerler.size(); ++i)
        q.bindValue(i, cg.degerler.at(i));
    if (!q.exec())
        veritabaniHatasi(q, sql);
    QList<TSonuc> kumeler;
    TProsedurSonuc sonuc;
    // Every result set is visited: SELECT sets are kept in order, and the changed-row counts of
    // the other statements are summed.
    do {
        if (q.isSelect())
            kumeler << satirlariOku(q, sql);
        else if (q.numRowsAffected() > 0)
            sonuc.etkilenen += q.numRowsAffected();
    } while (q.nextResult());
    // nextResult returns false both after the last set and on an error, so the error is checked
    // here.
    if (q.lastError().isValid())
        veritabaniHatasi(q, sql);
    if (!cg.ciktilar.isEmpty()) {
        // The batch's trailing SELECT gives the last set, which must hold exactly one row. It is
        // taken off so that it is not returned as rows, and its values are stored under
        // upper-cased parameter names.
        if (kumeler.isEmpty() || kumeler.last().rowCount() != 1)
            throw TVeritabaniHata(QStringLiteral("%1 gave no output values").arg(c.prosedur), sql);
        const TSonuc ciktilar = kumeler.takeLast();
        for (const QString& ad : cg.ciktilar)
            sonuc.outputs.insert(ad.toUpper(), ciktilar.value(0, ad));
    }
    if (!kumeler.isEmpty())
        sonuc.rows = kumeler.last();
    return sonuc;
}

void TSqlServerMotoru::prosedurHazirla(const QSqlDatabase& db, const TExecCagrisi& c, const QString& sql) const
{
    QSqlQuery q(db);
    // The batch is prepared but never executed, which checks the call's text.
    if (!q.prepare(cagri(c, nullptr, sql).metin))
        veritabaniHatasi(q, sql);
}

const TIslemMetinleri& TSqlServerMotoru::islemMetinleri() const
{
    // The rollback text tests @@TRANCOUNT, so it does nothing when no transaction is open; %1 in
    // the savepoint texts takes the savepoint name.
    static const TIslemMetinleri m{
        QStringLiteral("BEGIN TRANSACTION"),
        QStringLiteral("COMMIT TRANSACTION"),
        QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"),
        QStringLiteral("SAVE TRANSACTION %1"),
        {},
        {QStringLiteral("ROLLBACK TRANSACTION %1")},
    };
    return m;
}

} // namespace kv
