#include "db/sqlite/GomuluMotor.h"

#include "core/KorunanDosyalar.h"
#include "db/MesgulBekleme.h"
#include "db/SorguAraclari.h"
#include "db/sqlite/DosyaBekcisi.h"
#include "db/sqlite/ProsedurMotoru.h"
#include "db/sqlite/SqliteFonksiyonlari.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <algorithm>
#include <cstdint>
#include <sqlite3.h>

namespace kv {

namespace {

// The lock wait: short pauses until the call's wait time is spent (all its waits together),
// telling the window side how long it has waited. The time limit travels in the handler's
// argument.
int kilitBekle(void* sinir, int sayac)
{
    thread_local QElapsedTimer gecen;
    if (sayac == 0) {
        gecen.start();
        mesgulBeklemeBasladi();
    }
    const qint64 sinirMs = qint64(reinterpret_cast<intptr_t>(sinir));
    const qint64 toplam = mesgulToplamBekleme(gecen.elapsed());
    if (toplam >= sinirMs)
        return 0;
    if (sayac == 0)
        TDosyaBekcisi::beklemeSayildi();
    mesgulBekleniyor(toplam);
    sqlite3_sleep(sayac < 10 ? 5 : 25);
    return 1;
}

sqlite3* tutamak(const QSqlDatabase& db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

// The call's values by the procedure's upper-cased parameter names, and the OUTPUT
// parameters it reads back. Checking only (no values) leaves the :parameters' values out.
void degerleriBagla(const TProsedurTanimi& tanim, const TExecCagrisi& c, const TParams* params, const QString& sql,
                    QHash<QString, QVariant>& degerler, QSet<QString>& ciktilar)
{
    if (c.argumanlar.size() > tanim.parametreler.size())
        throw TVeritabaniHata(
            QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(c.prosedur), sql);
    for (int i = 0; i < c.argumanlar.size(); ++i) {
        const TExecArgumani& a = c.argumanlar.at(i);
        int sira = i;
        if (!a.ad.isEmpty()) {
            sira = tanim.sira(a.ad);
            if (sira < 0)
                throw TVeritabaniHata(
                    QStringLiteral("@%1 is not a parameter for procedure %2.").arg(a.ad, c.prosedur), sql);
        }
        const QString anahtar = tanim.parametreler.at(sira).toUpper();
        if (a.cikti) {
            // As the server: only an OUTPUT parameter can be read back, and only by name.
            if (!tanim.ciktilar.contains(anahtar))
                throw TVeritabaniHata(QStringLiteral("The formal parameter \"@%1\" was not declared as an OUTPUT "
                                                     "parameter, but the actual parameter passed in requested output.")
                                          .arg(tanim.parametreler.at(sira)),
                                      sql);
            if (a.ad.isEmpty())
                throw TVeritabaniHata(
                    QStringLiteral("An OUTPUT argument of %1 is passed by position; name it.").arg(c.prosedur), sql);
            ciktilar.insert(anahtar);
        }
        QVariant v = a.deger;
        if (!a.parametre.isEmpty()) {
            if (!params)
                continue;
            const QVariant* p = parametreDegeri(*params, a.parametre);
            if (!p)
                throw TVeritabaniHata(QStringLiteral("No value given for parameter :%1").arg(a.parametre), sql);
            v = *p;
        }
        degerler.insert(anahtar, v);
    }
}

} // namespace

QSqlDatabase TGomuluMotor::ac(const QString& baglantiAdi, const TBaglantiAyari& ayar) const
{
    // The driver would make an empty database where the file has gone; a terminal must not
    // go on with one.
    if (!ayar.olustur && !QFileInfo::exists(ayar.dosya))
        throw TBaglantiKoptu(QStringLiteral("unable to open database file: %1").arg(ayar.dosya));
    // Before the engine holds a lock on it: from now on nothing else of ours opens the file.
    korunanDosyaEkle(ayar.dosya);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), baglantiAdi);
    db.setDatabaseName(ayar.dosya);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(ayar.mesgulBeklemeMs));
    if (!db.open())
        veritabaniHatasi(db, db.lastError());
    sqlite3* h = tutamak(db);
    if (!h) {
        db.close();
        throw TVeritabaniHata(QStringLiteral("The embedded database driver gives no handle"));
    }
    try {
        sqlite3_busy_handler(h, kilitBekle, reinterpret_cast<void*>(intptr_t(std::max(0, ayar.mesgulBeklemeMs))));
        registerSqliteFonksiyonlari(h);
        // Several terminal processes share one file: readers never wait for the writer.
        calistirBasit(db, QStringLiteral("PRAGMA journal_mode=WAL"));
        calistirBasit(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
        calistirBasit(db, QStringLiteral("PRAGMA foreign_keys=ON"));
        calistirBasit(db, QStringLiteral("PRAGMA cache_size=-%1").arg(qint64(qMax(0, ayar.sayfaOnbellegiMb)) * 1024));
        calistirBasit(db, QStringLiteral("PRAGMA mmap_size=%1").arg(qint64(qMax(0, ayar.bellekEslemeMb)) * 1024 * 1024));
        TDosyaBekcisi::kur(h);
    } catch (...) {
        db.close();
        throw;
    }
    return db;
}

void TGomuluMotor::denetle(const QSqlDatabase& db, const TBaglantiAyari&, bool yazim) const
{
    // An open file that was removed or replaced still answers from the old copy: writes
    // would be lost with it.
    if (sqlite3* h = tutamak(db))
        TDosyaBekcisi::denetle(h, yazim);
}

quint64 TGomuluMotor::yazimIzi() const { return TDosyaBekcisi::yazimSayaci(); }

QString TGomuluMotor::metin(const QString& tsql) const { return TSqlDialect::sqliteIcin(tsql); }

QVariant TGomuluMotor::deger(const QVariant& v) const { return sqliteDegeri(v); }

TProsedurSonuc TGomuluMotor::prosedur(const QSqlDatabase& db, const TExecCagrisi& c, const TParams& params,
                                      bool islemIcinde, const QString& sql, int) const
{
    const auto tanim = TProsedurMotoru::tanim(c.prosedur);
    QHash<QString, QVariant> degerler;
    QSet<QString> ciktilar;
    degerleriBagla(*tanim, c, &params, sql, degerler, ciktilar);
    return TProsedurMotoru::calistir(db, *tanim, degerler, ciktilar, islemIcinde);
}

void TGomuluMotor::prosedurHazirla(const QSqlDatabase& db, const TExecCagrisi& c, const QString& sql) const
{
    const auto tanim = TProsedurMotoru::tanim(c.prosedur);
    QHash<QString, QVariant> degerler;
    QSet<QString> ciktilar;
    degerleriBagla(*tanim, c, nullptr, sql, degerler, ciktilar);
    TProsedurMotoru::denetle(db, *tanim);
}

const TIslemMetinleri& TGomuluMotor::islemMetinleri() const
{
    // The transaction takes the write lock at its start, so that two terminals never meet
    // in a lock upgrade.
    static const TIslemMetinleri m{
        QStringLiteral("BEGIN IMMEDIATE"),
        QStringLiteral("COMMIT"),
        QStringLiteral("ROLLBACK"),
        QStringLiteral("SAVEPOINT %1"),
        {QStringLiteral("RELEASE %1")},
        {QStringLiteral("ROLLBACK TO %1"), QStringLiteral("RELEASE %1")},
    };
    return m;
}

} // namespace kv
