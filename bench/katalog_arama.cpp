// Catalogue search speed on a large demo database. For each kind of quick search: the bare
// indexed look-up that finds the same candidates (no procedure, no prices, two columns), the
// search procedure alone, and the procedure with the grid model filled; p50 and p95 of each,
// and the ratio of the procedure's p95 to the bare query's. Then the grid sorting 100 000 rows
// by a text column.
// Usage: bench_katalog_arama [database file] [product count] [page cache MB] [mmap MB]
// The file is created with the demo data when missing (500 000 products by default); make it
// once with bench_demo_olustur and keep it outside the source tree.
// To look at one case under a profiler: BENCH_DURUM="vehicle brand + model" runs only that case
// and skips the grid sort; BENCH_TUR=2 runs two rounds instead of six (the first is not counted).
#include "BenchOrtak.h"
#include "core/ProgramUser.h"
#include "catalog/AramaKolonlari.h"
#include "catalog/AramaKriteri.h"
#include "catalog/AramaModel.h"
#include "catalog/CatalogSql.h"
#include "db/SirketBaglanti.h"
#include "db/SirketVeritabani.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>
#include <functional>

using namespace kv;

namespace {

struct TOlcum
{
    QVector<double> ms;
    double yuzdelik(int y) const
    {
        QVector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s.isEmpty() ? 0 : s.at(qMin(int(s.size()) - 1, int(s.size()) * y / 100));
    }
};

double sure(const std::function<void()>& fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return double(t.nsecsElapsed()) / 1e6;
}

// The candidates the procedure's drivers find, straight from the indexes: the part-number
// look-up (three characters or more) and the name look-up, each with the vehicle filter the
// procedure applies to them, or the vehicle links when there is no text. The index drives
// (CROSS JOIN): with the query text computed in the statement the planner would otherwise walk
// the product table.
void tabanSorgu(TSirketBaglanti& db, const TAramaKriteri& k)
{
    // Empty filters are bound as empty texts, as the terminal binds them: a NULL would make
    // every vehicle condition unknown and the look-up walk all its matches.
    const auto metin = [](const QString& s) { return s.isNull() ? QString(QLatin1String("")) : s; };
    const TParams p{{QStringLiteral("m"), metin(k.metin)}, {QStringLiteral("b"), metin(k.aracMarka)},
                    {QStringLiteral("o"), metin(k.aracModel)}};
    const char* aracKosulu =
        " AND (:b = '' OR EXISTS (SELECT 1 FROM tb_stokarac sa JOIN TB_ARACLISTE a ON a.ID = sa.arac_id"
        " WHERE sa.stok_kodu = s.stok_kodu AND a.MARKA = :b) OR s.arac_marka = :b)";
    if (k.metin.isEmpty()) {
        db.sorgu(QStringLiteral("SELECT s.stok_kodu, s.stok_adi FROM TB_ARACLISTE a JOIN tb_stokarac sa ON sa.arac_id = a.ID "
                                "JOIN tb_stoksabit s ON s.stok_kodu = sa.stok_kodu WHERE a.MARKA = :b AND a.MODEL = :o "
                                "LIMIT 500"),
                 p);
        return;
    }
    db.sorgu(QStringLiteral("SELECT s.stok_kodu, s.stok_adi FROM kv_stokkod CROSS JOIN tb_stoksabit s ON s.rowid = kv_stokkod.rowid "
                            "WHERE length(KV_PARCANO(:m)) >= 3 AND kv_stokkod MATCH '\"' || KV_PARCANO(:m) || '\"'") +
                 QString::fromLatin1(aracKosulu) + QStringLiteral(" LIMIT 500"),
             p);
    const QString ifade =
        db.sorgu(QStringLiteral("SELECT KV_AD_IFADESI(:m, :b) AS q"), p).text(QStringLiteral("q"));
    if (ifade.isEmpty())
        return;
    db.sorgu(QStringLiteral("SELECT s.stok_kodu, s.stok_adi FROM kv_stokad CROSS JOIN tb_stoksabit s ON s.rowid = kv_stokad.rowid "
                            "WHERE kv_stokad MATCH :q") +
                 QString::fromLatin1(aracKosulu) + QStringLiteral(" LIMIT 500"),
             {{QStringLiteral("q"), ifade}, {QStringLiteral("b"), metin(k.aracMarka)}});
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // the grid model draws its marks with QtGui
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const QString dosya = args.value(1, QStringLiteral("/tmp/kervan_bench_500k.db"));
    TDemoAyar ayar;
    ayar.urunSayisi = args.value(2, QStringLiteral("500000")).toInt();
    if (!QFileInfo::exists(dosya)) {
        out << "building " << ayar.urunSayisi << " products into " << dosya << " ..." << Qt::endl;
        const double ms = sure([&] { TDemoVeri::hazirla(dosya, ayar); });
        out << "built in " << ms / 1000.0 << " s" << Qt::endl;
    } else {
        TDemoVeri::hazirla(dosya, ayar); // upgrades the schema only
    }

    TSirketBaglanti db(QStringLiteral("bench"));
    TBaglantiAyari b;
    if (args.size() > 3)
        b.sayfaOnbellegiMb = args.at(3).toInt();
    if (args.size() > 4)
        b.bellekEslemeMb = args.at(4).toInt();
    benchAc(db, dosya, b);
    out << "products: " << db.sorgu(QStringLiteral("SELECT count(*) AS n FROM tb_stoksabit")).integer("n")
        << ", page cache " << b.sayfaOnbellegiMb << " MB, mmap " << b.bellekEslemeMb << " MB" << Qt::endl;

    TProgramUser user;
    user.CariKodu = db.sorgu(QStringLiteral("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod LIMIT 1")).text("cari_kod");

    // Typical texts taken from the data itself, spread over the file (the same ones as ever,
    // so that figures of different versions compare).
    const int adet = 20;
    QList<QPair<QString, TAramaKriteri>> durumlar;
    const TSonuc ornek = db.sorgu(QStringLiteral(
        "SELECT stok_kodu, stok_adi, uretici_kodu FROM tb_stoksabit WHERE rowid % 24989 = 7 AND uretici_kodu LIKE '% %' "
        "LIMIT 20"));
    const TSonuc araclar =
        db.sorgu(QStringLiteral("SELECT MARKA, MODEL FROM TB_ARACLISTE WHERE ID % 3 = 0 ORDER BY ID LIMIT 20"));
    for (int i = 0; i < adet && i < ornek.rowCount(); ++i) {
        const QString kod = ornek.text(i, "stok_kodu");
        TAramaKriteri parca;
        parca.metin = kod.mid(qMax(0, int(kod.size()) / 2 - 2), 4); // a fragment from the middle
        durumlar.append({QStringLiteral("code fragment"), parca});
        TAramaKriteri uretici;
        uretici.metin = ornek.text(i, "uretici_kodu").replace(QLatin1Char(' '), QLatin1Char('-')).toLower();
        durumlar.append({QStringLiteral("part number with dashes"), uretici});
        TAramaKriteri ad;
        ad.metin = ornek.text(i, "stok_adi").section(QLatin1Char(' '), 0, 0);
        durumlar.append({QStringLiteral("name word"), ad});
    }
    for (int i = 0; i < araclar.rowCount(); ++i) {
        TAramaKriteri arac;
        arac.aracMarka = araclar.text(i, "MARKA");
        arac.aracModel = araclar.text(i, "MODEL");
        durumlar.append({QStringLiteral("vehicle brand + model"), arac});
        TAramaKriteri ad;
        ad.metin = ornek.text(i % qMax(1, ornek.rowCount()), "stok_adi").section(QLatin1Char(' '), 0, 0);
        ad.aracMarka = araclar.text(i, "MARKA");
        durumlar.append({QStringLiteral("name word + vehicle brand"), ad});
    }

    TAramaModel model;
    QMap<QString, TOlcum> tabanOlcum, prosedurOlcum, gridOlcum;
    QMap<QString, QVector<int>> satirlar;
    const QString exec = katalogsql::aramaExec(QStringLiteral("ap_Liste"));
    const QString yalniz = qEnvironmentVariable("BENCH_DURUM");
    bool turOk = false;
    const int turlar = qMax(2, qEnvironmentVariableIntValue("BENCH_TUR", &turOk));
    for (int tur = 0; tur < (turOk ? turlar : 6); ++tur) { // the first round warms the page cache and is not counted
        for (const auto& [ad, k] : durumlar) {
            if (!yalniz.isEmpty() && ad != yalniz)
                continue;
            const TParams p = k.parametreler(user);
            const double t0 = sure([&] { tabanSorgu(db, k); });
            TSonuc r;
            const double t1 = sure([&] { r = db.sorgu(exec, p); });
            const double t2 = sure([&] {
                TSonuc r2 = db.sorgu(exec, p);
                model.setSonuc(std::move(r2), 1.0);
                // What the view asks for the first screen of rows.
                for (int s = 0; s < qMin(40, model.rowCount()); ++s)
                    for (int c = 0; c < model.columnCount(); ++c) {
                        model.data(model.index(s, c), Qt::DisplayRole);
                        model.data(model.index(s, c), Qt::BackgroundRole);
                    }
            });
            if (tur == 0)
                continue;
            tabanOlcum[ad].ms << t0;
            prosedurOlcum[ad].ms << t1;
            gridOlcum[ad].ms << t2;
            satirlar[ad] << r.rowCount();
        }
    }
    out << Qt::endl
        << qSetFieldWidth(26) << Qt::left << "case" << qSetFieldWidth(0)
        << "  rows   bare p50/p95 ms   proc p50/p95 ms   proc+grid p50/p95 ms   p95 ratio proc/bare, +grid/bare"
        << Qt::endl;
    for (auto it = gridOlcum.constBegin(); it != gridOlcum.constEnd(); ++it) {
        const QString& ad = it.key();
        double toplam = 0;
        for (int n : satirlar[ad])
            toplam += n;
        const double taban95 = qMax(0.001, tabanOlcum[ad].yuzdelik(95));
        out << qSetFieldWidth(26) << Qt::left << ad << qSetFieldWidth(0)
            << QString::asprintf("  %4.0f  %6.2f / %6.2f   %6.2f / %6.2f   %6.2f / %6.2f        %5.2f  %5.2f",
                                 toplam / satirlar[ad].size(), tabanOlcum[ad].yuzdelik(50), tabanOlcum[ad].yuzdelik(95),
                                 prosedurOlcum[ad].yuzdelik(50), prosedurOlcum[ad].yuzdelik(95), it->yuzdelik(50),
                                 it->yuzdelik(95), prosedurOlcum[ad].yuzdelik(95) / taban95, it->yuzdelik(95) / taban95)
            << Qt::endl;
    }

    if (!yalniz.isEmpty())
        return 0;

    // Sorting the grid by a text column: 100 000 rows of real names and codes, each sort the
    // first after a new result (the model keeps a column's ranks until the result changes).
    const TSonuc adlar = db.sorgu(QStringLiteral("SELECT stok_kodu, stok_adi, uretici_kodu FROM tb_stoksabit "
                                                 "ORDER BY rowid LIMIT 100000"));
    TAramaModel buyuk;
    buyuk.setSonuc(adlar, 1.0);
    for (const auto& [kolon, ad] : {std::pair{int(akStokAdi), "name"}, std::pair{int(akUreticiKodu), "original code"}}) {
        TOlcum siralama;
        for (int i = 0; i < 6; ++i) {
            buyuk.setSonuc(adlar, 1.0);
            const double ms = sure([&, kolon = kolon] {
                buyuk.sort(kolon, i % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
            });
            if (i > 0)
                siralama.ms << ms;
        }
        out << "grid sort of " << buyuk.rowCount() << " rows by " << ad
            << QString::asprintf(": p50 %.1f ms, max %.1f ms", siralama.yuzdelik(50), siralama.yuzdelik(100)) << Qt::endl;
    }
    return 0;
}
