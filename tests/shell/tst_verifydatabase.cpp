// "kervan --verify-database": every object, parameter and column the terminal's statements
// need is looked up in the database's own catalogue, and each missing one is named.
#include "TestSupport.h"
#include "core/IniDosya.h"
#include "db/VeritabaniDogrulama.h"
#include "db/TsqlDenetimi.h"
#include "db/sqlite/ProsedurMotoru.h"
#include "shell/TumMetinler.h"

#include <QProcess>
#include <QtTest>

using namespace kv;

namespace {

// Takes the full set of statement texts and wraps the connection in a TGomuluKatalog, handing over
// bul as it is. It derives the needs from the texts and returns one line for each item the
// catalogue lacks.
QStringList eksikler(TSirketBaglanti& db, TGomuluKatalog::TProsedurBul bul = {})
{
    const TSqlMetinleri metinler = tumSqlMetinleri();
    TGomuluKatalog katalog(db, std::move(bul));
    return TVeritabaniDogrulama::eksikler(TGereksinimler::cikar(metinler), katalog, metinler);
}

// Matches by prefix, so a check can ignore whatever follows the name on a reported line.
bool satirVar(const QStringList& liste, const QString& bas)
{
    for (const QString& s : liste)
        if (s.startsWith(bas))
            return true;
    return false;
}

} // namespace

// Two cases build needs from statement texts and compare them with an embedded demo database.
// Another runs the built program against a database it has damaged, and the last checks the server
// catalogue queries.
class TstVerifyDatabase : public QObject
{
    Q_OBJECT
private slots:
    // The needs read from the texts: the search log's insert list, the search's named
    // arguments, the discount limit function, a table behind an alias.
    void needsComeFromTheStatements()
    {
        const TGereksinimler g = TGereksinimler::cikar(tumSqlMetinleri());
        QVERIFY(g.tablolar.contains(QStringLiteral("TB_ARAMA")));
        QVERIFY(g.tablolar.value(QStringLiteral("TB_ARAMA")).kolonlar.contains(QStringLiteral("KISIT1"), Qt::CaseInsensitive));
        QVERIFY(g.tablolar.contains(QStringLiteral("TB_SEPET")));
        QVERIFY(g.prosedurler.contains(QStringLiteral("AP_LISTE")));
        QVERIFY(g.prosedurler.value(QStringLiteral("AP_LISTE")).parametreler.size() >= 15);
        QVERIFY(g.prosedurler.contains(QStringLiteral("AP_SIPARISKAYDETDEPO")));
        // Temporary tables (#) and table variables (@) live only inside a statement, so they must
        // never be reported as needed tables.
        for (const QString& ad : g.tablolar.keys())
            QVERIFY2(!ad.startsWith(QLatin1Char('#')) && !ad.startsWith(QLatin1Char('@')), qPrintable(ad));

        // Statement a reaches the tables through the schema prefix dbo, the hint with (nolock) and
        // the aliases s and t. Statement b has the common table expression x and the name tb_yok
        // hidden inside a string literal. Neither x nor tb_yok may appear in the result.
        const TGereksinimler k = TGereksinimler::cikar(
            {{QStringLiteral("a"), QStringLiteral("update s set s.miktar = :m, onay = 1 from dbo.tb_sepet s with (nolock) "
                                                  "inner join tb_stok t on t.kod = s.stok_kodu where s.id = :id")},
             {QStringLiteral("b"), QStringLiteral("with x as (select kod from tb_stok) select kod from x, tb_cari c "
                                                  "where c.ad = 'from tb_yok'")}});
        QCOMPARE(k.tablolar.keys(), QStringList({"TB_CARI", "TB_SEPET", "TB_STOK"}));
        // The columns follow their first appearance: miktar and the unqualified onay from the set
        // list, stok_kodu from the join, id from the where clause. t.kod belongs to TB_STOK, not
        // TB_SEPET.
        QCOMPARE(k.tablolar.value(QStringLiteral("TB_SEPET")).kolonlar, QStringList({"miktar", "onay", "stok_kodu", "id"}));
        QCOMPARE(k.tablolar.value(QStringLiteral("TB_SEPET")).kullananlar, QStringList({"a"}));
    }

    void demoDatabaseHasEverything()
    {
        // On failure the message lists every missing line.
        test::TTestVeritabani t(200);
        const QStringList e = eksikler(t.db());
        QVERIFY2(e.isEmpty(), qPrintable(e.join(QLatin1Char('\n'))));
    }

    void missingTableProcedureAndColumnAreNamed()
    {
        test::TTestVeritabani t(200);
        t.db().calistir(QStringLiteral("DROP TABLE TB_ARAMA"));
        t.db().calistir(QStringLiteral("ALTER TABLE TB_SEPETLOG DROP COLUMN SEPET_KULLID"));
        // The lookup hides ap_TeklifListesi and returns nullptr for any name the engine doesn't
        // know. Every other name gets the engine's definition, so that procedure is reported
        // alongside the dropped table and column.
        const QStringList e = eksikler(t.db(), [](const QString& ad) -> std::shared_ptr<const TProsedurTanimi> {
            if (ad.compare(QLatin1String("ap_TeklifListesi"), Qt::CaseInsensitive) == 0 || !TProsedurMotoru::varMi(ad))
                return nullptr;
            return TProsedurMotoru::tanim(ad);
        });
        QVERIFY2(satirVar(e, QStringLiteral("Eksik tablo veya görünüm: TB_ARAMA")), qPrintable(e.join(QLatin1Char('\n'))));
        QVERIFY2(satirVar(e, QStringLiteral("Eksik prosedür: ap_TeklifListesi")), qPrintable(e.join(QLatin1Char('\n'))));
        QVERIFY2(satirVar(e, QStringLiteral("Eksik kolon: TB_SEPETLOG.SEPET_KULLID")), qPrintable(e.join(QLatin1Char('\n'))));
    }

    // The program itself, in an installation folder of its own with the demo file.
    void commandLine()
    {
        test::TTestVeritabani t(200);
        QTemporaryDir kurulum;
        const QString program = kurulum.filePath(QStringLiteral("kervan"));
        // Closing the connection first lets the database file be copied whole. Ayarlar.ini names
        // the file relative to the installation folder.
        QVERIFY(QFile::copy(QStringLiteral(KERVAN_BINARY_DIR "/kervan"), program));
        t.db().kapat();
        QVERIFY(QFile::copy(t.dosya(), kurulum.filePath(QStringLiteral("sirket.db"))));
        IniYaz(kurulum.filePath(QStringLiteral("Ayarlar.ini")), QStringLiteral("Kurulum"),
               QStringLiteral("VeritabaniDosyasi"), QStringLiteral("sirket.db"));

        QProcess p;
        p.start(program, {QStringLiteral("--verify-database")});
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardOutput() + p.readAllStandardError());

        {
            // The inner block closes this connection before the program opens the file again.
            TSirketBaglanti db(QStringLiteral("dogrulamaTesti"));
            TBaglantiAyari a;
            a.dosya = kurulum.filePath(QStringLiteral("sirket.db"));
            db.setAyar(a);
            db.ac();
            db.calistir(QStringLiteral("DROP TABLE TB_ARAMA"));
        }
        p.start(program, {QStringLiteral("--verify-database")});
        QVERIFY(p.waitForFinished(120000));
        const QString cikti = QString::fromUtf8(p.readAllStandardOutput());
        // Exit code 1 means missing items were found, and code 2 means the configured file is
        // absent.
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(cikti.contains(QStringLiteral("Eksik tablo veya görünüm: TB_ARAMA")), qPrintable(cikti));

        // A configured file that is not there is neither made nor taken for an empty database.
        QVERIFY(QFile::remove(kurulum.filePath(QStringLiteral("sirket.db"))));
        p.start(program, {QStringLiteral("--verify-database")});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(!QFile::exists(kurulum.filePath(QStringLiteral("sirket.db"))));
    }

    // The catalogue queries of the server road are T-SQL too.
    void serverCatalogueQueriesAreTsql()
    {
        // Each server catalogue query must produce no T-SQL findings. The failure message names
        // the query that did.
        for (const TSqlMetni& m : TSqlServerKatalogu::metinler())
            QVERIFY2(TTsqlDenetimi::bulgular(m.sql).isEmpty(), qPrintable(m.ad));
    }
};

QTEST_GUILESS_MAIN(TstVerifyDatabase)
#include "tst_verifydatabase.moc"
