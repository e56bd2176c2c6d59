#include "DemoUrunListe.h"

#include "HamSqlite.h"

#include <QDateTime>
#include <QString>

namespace kv::demo {

namespace {

QString zaman(const QDate& gun, int saat, int dakika = 0)
{
    return QDateTime(gun, QTime(saat, dakika)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

void urunListeleri(sqlite3* h, const QDate& bugun)
{
    // Watch list of the demo dealer: DRM.100002 (in stock) and FRR.100011 (critical) come up on
    // the first check; CLK.100003 (out of stock) and GCD.100010 (on the way) stay waiting.
    TSqliteKomut takip(h, "insert into tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR, KAYIT_ZAMANI) "
                          "select ?, stok_kodu, ?, ? from tb_stoksabit where stok_kodu = ?");
    const struct
    {
        const char* cari;
        const char* stok;
        double miktar;
        int gunOnce;
    } takipler[] = {{"120.01.001", "DRM.100002", 5, 12}, {"120.01.001", "CLK.100003", 3, 9},
                    {"120.01.001", "FRR.100011", 2, 6},  {"120.01.001", "GCD.100010", 1, 2},
                    {"120.01.002", "CLK.100012", 4, 20}, {"120.02.003", "CLK.100003", 10, 15},
                    {"120.03.002", "GCD.100010", 2, 4}};
    for (const auto& t : takipler)
        takip.bag(1, t.cari).bag(2, t.miktar).bag(3, zaman(bugun.addDays(-t.gunOnce), 11, 20)).bag(4, t.stok).adim();

    // The two watched products that arrived came in today; the showcase filter's price changed
    // two days ago.
    TSqliteKomut giris(h, "update tb_stoksabit set son_giris_tarihi = ? where stok_kodu = ?");
    for (const char* kod : {"DRM.100002", "FRR.100011"})
        giris.bag(1, zaman(bugun, 8, 30)).bag(2, kod).adim();
    TSqliteKomut fiyat(h, "update tb_stoksabit set fiyat_degisim_tarihi = ? where stok_kodu = ?");
    fiyat.bag(1, zaman(bugun.addDays(-2), 10)).bag(2, "BRF.100001").adim();

    // Stock levels: products at the critical state sit below their minimum; what is on the way
    // or on order only has a supplier order.
    hamCalistir(h, "update tb_stoksabit set asgari_stok = br2_payda * 2, azami_stok = br2_payda * 10, "
                   "alis_fiat2 = round(alis_fiat1 * 1.04, 2), kod_3 = substr(grup_kodu, 1, 2) || '-' || kod_2");
    hamCalistir(h, "update tb_stoksabit set asgari_stok = max(asgari_stok, stok_bakiye + 5) where stok_durum = '2KRT'");
    hamCalistir(h, "update tb_stoksabit set satici_siparis = br2_payda * 4 where stok_durum in ('2KRT', '3YOL', '4SU')");

    // Search-word corrections: wrong spellings users type, with the word they mean.
    TSqliteKomut robot(h, "insert into tb_robot (d_kelime, y_kelime) values (?, ?)");
    const char* const kelimeler[][2] = {{"FİLTRE", "FLİTRE FİLİTRE FILTERE"},
                                        {"AMORTİSÖR", "AMORTİZÖR AMURTİSÖR"},
                                        {"BALATA", "BALATE BLATA"},
                                        {"DEBRİYAJ", "DEBRİYAC DEBRAYAJ"},
                                        {"RULMAN", "RULMANI RULMAM"}};
    for (const auto& k : kelimeler)
        robot.bag(1, k[0]).bag(2, k[1]).adim();

    // Catalogue addresses of the suppliers.
    TSqliteKomut katalog(h, "insert into tb_katalog (katalogisim, katalogadres, sira) values (?, ?, ?)");
    const char* const kataloglar[][2] = {
        {"FİLTRE KATALOĞU 2026", "https://katalog.kervan.example/filtre/2026"},
        {"FREN SİSTEMLERİ KATALOĞU", "https://katalog.kervan.example/fren"},
        {"AMORTİSÖR VE SÜSPANSİYON", "https://katalog.kervan.example/suspansiyon"},
        {"AYDINLATMA ÜRÜNLERİ", "https://katalog.kervan.example/aydinlatma"}};
    int sira = 0;
    for (const auto& k : kataloglar)
        katalog.bag(1, k[0]).bag(2, k[1]).bag(3, ++sira).adim();
}

} // namespace kv::demo
