// The SQL Server road's own code (QODBC, its binding, the connection string) run through a
// real ODBC driver: the SQLite ODBC driver on a demo company file. Procedure calls are out of
// its reach (the server road sends them as T-SQL batches), so this covers plain statements.
#include "TestSupport.h"

#include <QtTest>

using namespace kv;

namespace {

// The demo file through QODBC, opened by the same engine that opens SQL Server.
std::unique_ptr<TSirketBaglanti> odbcBaglantisi(const QString& dosya)
{
    auto db = std::make_unique<TSirketBaglanti>(QStringLiteral("odbc_yolu"));
    TBaglantiAyari a;
    a.motor = TMotor::SqlServer;
    a.odbcDriver = QStringLiteral("SQLite3");
    a.server = QStringLiteral("localhost");
    a.database = dosya; // the driver's file key
    a.user = QStringLiteral("u");
    a.password = QStringLiteral("p");
    a.applicationName = QStringLiteral("K1.t1.v1");
    db->setAyar(a);
    db->ac();
    return db;
}

} // namespace

class TstOdbcYolu : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::TTestVeritabani> m_t;
    std::unique_ptr<TSirketBaglanti> m_odbc;

private slots:
    void initTestCase()
    {
        m_t = std::make_unique<test::TTestVeritabani>(200);
        m_t->db().calistir(QStringLiteral("create table kv_odbc (kod text, bos text, yok text, sayi real, adet integer, "
                                          "tarih text)"));
        m_odbc = odbcBaglantisi(m_t->dosya());
        QCOMPARE(m_odbc->motor(), TMotor::SqlServer);
    }
    void cleanupTestCase()
    {
        m_odbc.reset();
        m_t.reset();
    }

    // Named values, one of them twice in the statement; the empty text stays the empty text
    // and NULL stays NULL; numbers keep their value.
    void bindsByNameThroughTheDriver()
    {
        const int n = m_odbc->calistir(
            QStringLiteral("insert into kv_odbc (kod, bos, yok, sayi, adet) values (:kod, :bos, :yok, :sayi, :adet)"),
            {{QStringLiteral("ADET"), 3},
             {QStringLiteral("kod"), QStringLiteral("ŞÇ-1")},
             {QStringLiteral("bos"), QString()},
             {QStringLiteral("yok"), QVariant()},
             {QStringLiteral("sayi"), 2.5}});
        QCOMPARE(n, 1);
        const TSonuc r = m_odbc->sorgu(
            QStringLiteral("select kod, sayi * :carpan as iki, adet + :carpan as bes from kv_odbc "
                           "where (kod = :kod or :kod = '') and bos = '' and yok is null"),
            {{QStringLiteral("kod"), QStringLiteral("ŞÇ-1")}, {QStringLiteral("carpan"), 2}});
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.text(0, QStringLiteral("KOD")), QStringLiteral("ŞÇ-1"));
        QCOMPARE(r.real(0, QStringLiteral("iki")), 5.0);
        QCOMPARE(r.integer(0, QStringLiteral("bes")), 5);
        // The native road sees the same row.
        QCOMPARE(m_t->db().sorgu(QStringLiteral("select count(*) as n from kv_odbc where bos = '' and yok is null"))
                     .integer(QStringLiteral("n")),
                 1);
    }

    // The demo data read through the driver: the login's customer and the server switches.
    void readsTheDemoData()
    {
        const QString sql = QStringLiteral("select cari_kod, cari_isim from tb_carisabit where cari_kod = :cari_kod");
        const TParams p{{QStringLiteral("cari_kod"), QStringLiteral("120.01.001")}};
        const TSonuc odbc = m_odbc->sorgu(sql, p);
        const TSonuc yerel = m_t->db().sorgu(sql, p);
        QCOMPARE(odbc.rowCount(), 1);
        QCOMPARE(odbc.text(0, QStringLiteral("cari_isim")), yerel.text(0, QStringLiteral("cari_isim")));
        QCOMPARE(m_odbc->sorgu(QStringLiteral("select count(*) as n from tb_ayarlar")).integer(QStringLiteral("n")),
                 m_t->db().sorgu(QStringLiteral("select count(*) as n from tb_ayarlar")).integer(QStringLiteral("n")));
    }
};

QTEST_GUILESS_MAIN(TstOdbcYolu)
#include "tst_odbcyolu.moc"
