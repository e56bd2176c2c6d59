/*
 * Runs the SQL Server connection path over the SQLite ODBC driver on a company file. ayar names
 * the file and driver, and baglantiMetni adds the driver's lock wait and the extension library. ac
 * opens through the server code, turns on per-connection foreign keys and checks that an extension
 * function answers. odbcMotoru and odbcBaglantisi plug this engine into a TSirketBaglanti and open
 * it.
 */
#include "OdbcGomuluMotor.h"

#include "db/OdbcBaglantiMetni.h"
#include "db/SorguAraclari.h"

namespace kv::test {

TBaglantiAyari TOdbcGomuluMotor::ayar(const QString& dosya)
{
    TBaglantiAyari a;
    a.motor = TMotor::SqlServer;
    a.odbcDriver = QStringLiteral("SQLite3");
    a.server = QStringLiteral("localhost");
    a.database = dosya; // the driver's file key
    a.user = QStringLiteral("u");
    a.password = QStringLiteral("p");
    a.applicationName = QStringLiteral("K1.t1.v1");
    return a;
}

QString TOdbcGomuluMotor::baglantiMetni(const TBaglantiAyari& a) const
{
    // Timeout: how long the driver waits for another connection's write lock, in ms.
    return TSqlServerMotoru::baglantiMetni(a) + QStringLiteral(";Timeout=10000;LoadExt=") +
           TOdbcBaglantiMetni::deger(QStringLiteral(KERVAN_BINARY_DIR "/libkervansqlite.so"));
}

QSqlDatabase TOdbcGomuluMotor::ac(const QString& baglantiAdi, const TBaglantiAyari& a) const
{
    QSqlDatabase db = TSqlServerMotoru::ac(baglantiAdi, a);
    // If either statement fails, the connection is closed before rethrowing, so no half-prepared
    // connection is returned.
    try {
        calistirBasit(db, QStringLiteral("PRAGMA foreign_keys=ON"));
        // The extension did load: an engine function answers.
        calistirBasit(db, QStringLiteral("SELECT TR_UPPER('i')"));
    } catch (...) {
        db.close();
        throw;
    }
    return db;
}

std::unique_ptr<IVeritabaniMotoru> odbcMotoru(TMotor motor)
{
    if (motor == TMotor::SqlServer)
        return std::make_unique<TOdbcGomuluMotor>();
    // Any other engine kind gets no engine from this factory.
    return nullptr;
}

std::unique_ptr<TSirketBaglanti> odbcBaglantisi(const QString& dosya, const QString& ad)
{
    auto db = std::make_unique<TSirketBaglanti>(ad);
    db->setMotorUretici(odbcMotoru);
    db->setAyar(TOdbcGomuluMotor::ayar(dosya));
    db->ac();
    return db;
}

} // namespace kv::test
