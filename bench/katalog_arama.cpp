// Catalogue search speed on a large demo database: for typical quick texts, the bare indexed
// look-up (floor), the search procedure alone, and the procedure with the grid model filled.
// Usage: bench_katalog_arama [database file] [product count]
// The file is created with the demo data when missing (500 000 products by default).
#include "core/ProgramUser.h"
#include "catalog/AramaKriteri.h"
#include "catalog/AramaModel.h"
#include "catalog/CatalogSql.h"
#include "db/SirketBaglanti.h"
#include "db/SirketVeritabani.h"

#include <QCoreApplication>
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
    double medyan() const
    {
        QVector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s.isEmpty() ? 0 : s.at(s.size() / 2);
    }
    double p95() const
    {
        QVector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s.isEmpty() ? 0 : s.at(qMin(int(s.size()) - 1, int(s.size() * 95 / 100)));
    }
};

double sure(const std::function<void()>& fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return double(t.nsecsElapsed()) / 1e6;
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
    b.motor = TMotor::Sqlite;
    b.dosya = dosya;
    db.setAyar(b);
    db.ac();
    out << "products: " << db.sorgu(QStringLiteral("SELECT count(*) AS n FROM tb_stoksabit")).integer("n") << Qt::endl;

    TProgramUser user;
    user.CariKodu = db.sorgu(QStringLiteral("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod LIMIT 1")).text("cari_kod");

    // Typical texts taken from the data itself, spread over the file.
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

    // The floor: the indexed look-up alone, no prices, no procedure.
    auto taban = [&](const TAramaKriteri& k) {
        if (!k.metin.isEmpty()) {
            db.sorgu(QStringLiteral("SELECT s.stok_kodu, s.stok_adi FROM kv_stokkod JOIN tb_stoksabit s ON s.rowid = kv_stokkod.rowid "
                                    "WHERE kv_stokkod MATCH '\"' || KV_PARCANO(:m) || '\"' LIMIT 500"),
                     {{QStringLiteral("m"), k.metin}});
            db.sorgu(QStringLiteral("SELECT s.stok_kodu, s.stok_adi FROM kv_stokad JOIN tb_stoksabit s ON s.rowid = kv_stokad.rowid "
                                    "WHERE kv_stokad MATCH '\"' || TR_FOLD(:m) || '\"*' LIMIT 500"),
                     {{QStringLiteral("m"), k.metin}});
        } else {
            db.sorgu(QStringLiteral("SELECT s.stok_kodu, s.stok_adi FROM TB_ARACLISTE a JOIN tb_stokarac sa ON sa.arac_id = a.ID "
                                    "JOIN tb_stoksabit s ON s.stok_kodu = sa.stok_kodu WHERE a.MARKA = :b AND a.MODEL = :m "
                                    "LIMIT 500"),
                     {{QStringLiteral("b"), k.aracMarka}, {QStringLiteral("m"), k.aracModel}});
        }
    };
    TAramaModel model;
    QMap<QString, TOlcum> tabanOlcum, prosedurOlcum, gridOlcum;
    QMap<QString, QVector<int>> satirlar;
    const QString exec = katalogsql::aramaExec(QStringLiteral("ap_Liste"));
    for (int tur = 0; tur < 6; ++tur) { // the first round warms the page cache and is not counted
        for (const auto& [ad, k] : durumlar) {
            const TParams p = k.parametreler(user);
            const double t0 = sure([&] { taban(k); });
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
    out << Qt::endl << qSetFieldWidth(28) << Qt::left << "case" << qSetFieldWidth(0) << "  rows(avg)"
        << "  floor med/p95 ms   proc med/p95 ms   proc+grid med/p95 ms" << Qt::endl;
    for (auto it = gridOlcum.constBegin(); it != gridOlcum.constEnd(); ++it) {
        const QString& ad = it.key();
        double toplam = 0;
        for (int n : satirlar[ad])
            toplam += n;
        out << qSetFieldWidth(28) << Qt::left << ad << qSetFieldWidth(0)
            << QString::asprintf("  %9.0f  %7.2f / %7.2f  %7.2f / %7.2f  %7.2f / %7.2f", toplam / satirlar[ad].size(),
                                 tabanOlcum[ad].medyan(), tabanOlcum[ad].p95(), prosedurOlcum[ad].medyan(),
                                 prosedurOlcum[ad].p95(), it->medyan(), it->p95())
            << Qt::endl;
    }
    return 0;
}
