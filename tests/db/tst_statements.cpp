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
#include "db/SqlServerMotoru.h"
#include "messages/MesajSql.h"
#include "orders/SiparisSql.h"
#include "account/HesapSql.h"
#include "products/ListeSql.h"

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
    out += MesajSql::metinler();
    out += SiparisSql::metinler();
    out += HesapSql::metinler();
    out += ListeSql::metinler();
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

    // Procedure calls pass every argument by name, so that the order of a call's text can
    // never hand a value to the wrong parameter; their SQL Server batch can be built.
    void procedureCallsNameTheirArguments()
    {
        int cagrilar = 0;
        for (const TSqlMetni& m : tumMetinler()) {
            const std::optional<TExecCagrisi> c = TSqlDialect::execCagrisi(m.sql);
            if (!c)
                continue;
            ++cagrilar;
            for (const TExecArgumani& a : c->argumanlar)
                QVERIFY2(!a.ad.isEmpty(), qPrintable(m.ad + QStringLiteral(": an argument passed by position")));
            try {
                TSqlServerMotoru::cagri(*c, nullptr, m.sql);
            } catch (const TVeritabaniHata& e) {
                QFAIL(qPrintable(m.ad + QStringLiteral(": ") + e.message()));
            }
        }
        QVERIFY(cagrilar > 0);
    }
};

QTEST_GUILESS_MAIN(TstStatements)
#include "tst_statements.moc"
