/*
 * Runs the --verify-database check. It builds the login connection settings from the installation
 * and opens a connection of its own, then compares what the statement texts need with the
 * catalogue of the connected engine and writes each missing item to out. A failure to connect or
 * to check returns 2 with a message on err.
 */
#include "shell/VeritabaniDogrula.h"

#include "core/KervanError.h"
#include "core/Kurulum.h"
#include "core/Properties.h"
#include "db/SirketBaglanti.h"
#include "db/VeritabaniDogrulama.h"
#include "shell/TumMetinler.h"
#include "signin/LoginKontrol.h"

#include <QDir>

namespace kv {

int VeritabaniDogrula(const TKurulum& kurulum, QTextStream& out, QTextStream& err)
{
    TSirketBaglanti db(QStringLiteral("dbDogrulama"));
    QString nerede;
    try {
        const TProperties properties(&kurulum);
        const TBaglantiAyari ayar = LoginBaglantisi(properties, kurulum, QStringLiteral("kurulum"), 0).baglanti;
        // nerede names the database in every message: server/database for SQL Server, the native
        // file path otherwise.
        nerede = ayar.motor == TMotor::SqlServer ? ayar.server + QLatin1Char('/') + ayar.database
                                                 : QDir::toNativeSeparators(ayar.dosya);
        db.setAyar(ayar);
        db.ac();
    } catch (const TKervanHata& e) {
        err << "Veritabanına bağlanılamadı: " << e.message() << '\n';
        return 2;
    }
    try {
        const TSqlMetinleri metinler = tumSqlMetinleri();
        std::unique_ptr<IVeritabaniKatalogu> katalog;
        // The catalogue follows the engine the opened connection reports, so SQL Server and the
        // embedded file are each read their own way.
        if (db.motor() == TMotor::SqlServer)
            katalog = std::make_unique<TSqlServerKatalogu>(db);
        else
            katalog = std::make_unique<TGomuluKatalog>(db);
        const QStringList eksik = TVeritabaniDogrulama::eksikler(TGereksinimler::cikar(metinler), *katalog, metinler);
        if (!eksik.isEmpty()) {
            for (const QString& s : eksik)
                out << s << '\n';
            err << nerede << ": terminalin gerek duyduğu " << eksik.size() << " şey eksik.\n";
            return 1;
        }
        out << nerede << ": terminalin gerek duyduğu her nesne, parametre ve kolon var.\n";
    } catch (const TKervanHata& e) {
        err << "Veritabanı denetlenemedi: " << e.message() << '\n';
        return 2;
    }
    return 0;
}

} // namespace kv
