/*
 * Concatenates every feature's statement texts, frame first, into one TSqlMetinleri for code that
 * needs all of them at once, such as the database verification.
 */
#include "shell/TumMetinler.h"

#include "account/HesapSql.h"
#include "basket/BasketSql.h"
#include "catalog/CatalogSql.h"
#include "messages/MesajSql.h"
#include "orders/SiparisSql.h"
#include "products/IliskiSql.h"
#include "products/ListeSql.h"
#include "quickorder/HizliSiparisSql.h"
#include "shell/FrameSql.h"
#include "signin/Rehber.h"
#include "signin/SigninSql.h"

namespace kv {

TSqlMetinleri tumSqlMetinleri()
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
    out += HizliSiparisSql::metinler();
    out += IliskiSql::metinler();
    out += ListeSql::metinler();
    return out;
}

} // namespace kv
