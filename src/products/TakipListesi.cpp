/*
 * Keeps a customer's watch rows in tb_stoktakiplistesi through the ListeSql texts and turns the
 * rows that are available again into TTakipGelen values. The dialog toggles onay on those values.
 * sepeteAktar then hands each approved one to the caller's basket function, deletes its watch row
 * once the basket accepts it, and drops it from the caller's list.
 */
#include "products/TakipListesi.h"

#include "products/ListeSql.h"

namespace kv {

bool TTakipListesi::ekle(const QString& cariKodu, const QString& stokKodu, double miktar)
{
    // Written as !(miktar > 0) so that NaN is refused as well as 0 and negatives.
    if (!(miktar > 0))
        return false;
    m_db.calistir(ListeSql::takipEkle(), {{QStringLiteral("CARI_KODU"), cariKodu},
                                          {QStringLiteral("STOK_KODU"), stokKodu},
                                          {QStringLiteral("MIKTAR"), miktar}});
    return true;
}

TSonuc TTakipListesi::liste(const QString& cariKodu)
{
    return m_db.sorgu(ListeSql::takipListesi(), {{QStringLiteral("CARIKOD"), cariKodu}});
}

TSonuc TTakipListesi::tumu(const QString& kosulKodu, const QString& kosulRaporKodu)
{
    return m_db.sorgu(ListeSql::takipListesiTum(), {{QStringLiteral("KOSULKODU"), kosulKodu},
                                                    {QStringLiteral("KOSULRAPORKODU"), kosulRaporKodu}});
}

void TTakipListesi::sil(int key) { m_db.calistir(ListeSql::takipSil(), {{QStringLiteral("KEY"), key}}); }

QList<TTakipGelen> TTakipListesi::gelenler(const QString& cariKodu)
{
    // Columns are read by name, in the lower case the query selects them.
    const TSonuc s = m_db.sorgu(ListeSql::takipGelenler(), {{QStringLiteral("cari_kodu"), cariKodu}});
    QList<TTakipGelen> out;
    for (int r = 0; r < s.rowCount(); ++r) {
        TTakipGelen g;
        g.key = s.integer(r, QStringLiteral("inckeyno"));
        g.stokKodu = s.text(r, QStringLiteral("stok_kodu"));
        g.stokAdi = s.text(r, QStringLiteral("stok_adi"));
        g.miktar = s.real(r, QStringLiteral("miktar"));
        g.stokDurum = s.text(r, QStringLiteral("stok_durum"));
        g.onay = s.integer(r, QStringLiteral("onay"));
        out << g;
    }
    return out;
}

bool TTakipListesi::onayliVar(const QList<TTakipGelen>& gelenler)
{
    for (const TTakipGelen& g : gelenler)
        if (g.onay == 1)
            return true;
    return false;
}

TTakipAktarim TTakipListesi::sepeteAktar(QList<TTakipGelen>& gelenler, const TSepeteEkle& sepeteEkle)
{
    TTakipAktarim sonuc;
    // i advances only when a row stays; after removeAt the next row has moved into index i.
    for (int i = 0; i < gelenler.size();) {
        // Copied by value because removeAt below would leave a reference dangling.
        const TTakipGelen g = gelenler.at(i);
        if (g.onay != 1) {
            ++i;
            continue;
        }
        QString red;
        // The basket write and the watch-row delete run inside one islem call, and the delete
        // happens only when the basket returned no reason.
        m_db.islem([&] {
            red = sepeteEkle(g.stokKodu, g.miktar);
            if (red.isEmpty())
                sil(g.key);
        });
        if (red.isEmpty()) {
            ++sonuc.eklenen;
            gelenler.removeAt(i);
        } else {
            // For example, with two approved rows and the second refused: eklenen is 1, reddedilen
            // holds the second code with its reason, and gelenler still contains that row.
            sonuc.reddedilen << qMakePair(g.stokKodu, red);
            ++i;
        }
    }
    return sonuc;
}

} // namespace kv
