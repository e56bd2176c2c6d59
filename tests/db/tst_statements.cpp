// Prepares every statement text of the terminal against a fresh embedded company database:
// a table, column or procedure the terminal names but the database lacks fails here.
// Each feature adds its statement list below.
#include "TestSupport.h"
#include "shell/FrameSql.h"
#include "signin/Rehber.h"
#include "signin/SigninSql.h"
#include "catalog/CatalogSql.h"
#include "db/SqlMetni.h"
#include "basket/BasketSql.h"
#include "account/HesapSql.h"

#include <QtTest>

using namespace kv;

namespace {
TSqlMetinleri tumMetinler()
{
    TSqlMetinleri out;
    out += frameSqlMetinleri();
    out += SigninSql::metinler();
    out += RehberMetinleri();
    out += katalogsql::metinler();
    out += BasketSql::metinler();
    out += HesapSql::metinler();
    return out;
}
} // namespace

class TstStatements : public QObject
{
    Q_OBJECT
private slots:
    void everyStatementPrepares()
    {
        test::TTestVeritabani t(200);
        for (const TSqlMetni& m : tumMetinler()) {
            try {
                t.db().hazirla(m.sql);
            } catch (const TVeritabaniHata& e) {
                QFAIL(qPrintable(m.ad + QStringLiteral(": ") + e.message()));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TstStatements)
#include "tst_statements.moc"
