#include "basket/Teklif.h"

#include "basket/BasketSql.h"
#include "basket/Sepet.h"
#include "db/SirketBaglanti.h"

#include <cmath>

namespace kv {

int teklifIskontosu(double netFiyat, double istenenFiyat)
{
    // Millionths keep the server's unrounded net price and remove the binary drift of the
    // doubles; 100 x (net - wanted) / net is then an exact rational.
    const qint64 net = std::llround(netFiyat * 1e6);
    const qint64 istenen = std::llround(istenenFiyat * 1e6);
    if (net <= 0)
        return 0;
    const qint64 pay = 100 * (net - istenen);
    qint64 q = pay / net; // truncation is the ceiling for negative values
    if (pay % net != 0 && pay > 0)
        q += 1;
    return int(q);
}

void teklifKaydet(TSirketBaglanti& db, const TTeklifIstegi& istek)
{
    db.calistir(BasketSql::teklifInsert(), {
                                               {QStringLiteral("cari_kodu"), istek.cariKodu},
                                               {QStringLiteral("stok_kodu"), istek.stokKodu},
                                               {QStringLiteral("miktar"), istek.miktar},
                                               {QStringLiteral("fiyat"), istek.fiyat},
                                               {QStringLiteral("iskonto"), istek.iskonto},
                                               {QStringLiteral("liste_fiat"), istek.listeFiat},
                                           });
}

} // namespace kv
