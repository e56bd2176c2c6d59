// Quick-order matching speed on a large demo database: 500 pasted lines (product codes, the
// manufacturers' part numbers written with dashes in lower case, unknown codes) matched the way
// the window does it, a chunk per procedure call, beside the bare per-line indexed look-up.
// Usage: bench_hizli_siparis [database file] [product count]
// The file is created with the demo data when missing (500 000 products by default).
#include "BenchOrtak.h"
#include "db/SirketBaglanti.h"
#include "db/SirketVeritabani.h"
#include "quickorder/HizliSiparis.h"
#include "basket/TopluEkleme.h"
#include "core/ProgramUser.h"
#include "core/SiparisKurallari.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

using namespace kv;

namespace {

double medyan(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const QString dosya = args.value(1, QStringLiteral("/tmp/kervan_bench_500k.db"));
    TDemoAyar ayar;
    ayar.urunSayisi = args.value(2, QStringLiteral("500000")).toInt();
    if (!QFileInfo::exists(dosya)) {
        out << "building " << ayar.urunSayisi << " products into " << dosya << " ..." << Qt::endl;
        QElapsedTimer t;
        t.start();
        TDemoVeri::hazirla(dosya, ayar);
        out << "built in " << double(t.elapsed()) / 1000.0 << " s" << Qt::endl;
    } else {
        TDemoVeri::hazirla(dosya, ayar); // upgrades the schema only
    }

    TSirketBaglanti db(QStringLiteral("bench"));
    benchAc(db, dosya);
    out << "products: " << db.sorgu(QStringLiteral("SELECT count(*) AS n FROM tb_stoksabit")).integer("n") << Qt::endl;
    const QString cari =
        db.sorgu(QStringLiteral("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod LIMIT 1")).text("cari_kod");

    // 500 lines spread over the file: two in five product codes, two in five part numbers
    // written another way, one in twenty unknown, the rest part numbers as printed.
    const TSonuc ornek = db.sorgu(QStringLiteral(
        "SELECT stok_kodu, uretici_kodu FROM tb_stoksabit WHERE rowid % 983 = 5 ORDER BY rowid LIMIT 500"));
    QList<THizliSatir> satirlar;
    for (int i = 0; i < 500; ++i) {
        const int r = i % qMax(1, ornek.rowCount());
        THizliSatir s;
        s.kaynakSatir = i + 1;
        s.miktarMetni = QString::number(1 + i % 12);
        if (i % 20 == 19)
            s.kod = QStringLiteral("YOK-%1").arg(i);
        else if (i % 5 < 2)
            s.kod = ornek.text(r, "stok_kodu");
        else if (i % 5 < 4)
            s.kod = ornek.text(r, "uretici_kodu").replace(QLatin1Char(' '), QLatin1Char('-')).toLower();
        else
            s.kod = ornek.text(r, "uretici_kodu");
        satirlar.append(s);
    }

    // The floor: one indexed look-up per line (exact code, else either part number), no prices.
    auto taban = [&] {
        for (const THizliSatir& s : satirlar) {
            const TSonuc r = db.sorgu(QStringLiteral("SELECT rowid, stok_kodu FROM tb_stoksabit WHERE stok_kodu = :k"),
                                      {{QStringLiteral("k"), s.kod}});
            if (r.isEmpty())
                db.sorgu(QStringLiteral("SELECT rowid, stok_kodu FROM tb_stoksabit WHERE parca_no = KV_PARCANO(:k) "
                                        "OR uretici_kodu_ara = KV_PARCANO(:k)"),
                         {{QStringLiteral("k"), s.kod}});
        }
    };
    THizliEslestirici eslestirici(db, cari, SiparisKurallari::VarsayilanEnFazlaMiktar);
    QVector<double> tabanMs, eslesmeMs, parcaMs;
    QList<THizliSatir> son;
    for (int tur = 0; tur < 6; ++tur) { // the first round warms the page cache and is not counted
        QElapsedTimer t;
        t.start();
        taban();
        const double t0 = double(t.nsecsElapsed()) / 1e6;
        QList<THizliSatir> l = satirlar;
        double enUzunParca = 0;
        t.restart();
        for (int bas = 0; bas < l.size(); bas += THizliEslestirici::parcaBoyu) {
            QElapsedTimer p;
            p.start();
            eslestirici.eslestir(l, bas, THizliEslestirici::parcaBoyu);
            enUzunParca = qMax(enUzunParca, double(p.nsecsElapsed()) / 1e6);
        }
        const double t1 = double(t.nsecsElapsed()) / 1e6;
        if (tur > 0) {
            tabanMs << t0;
            eslesmeMs << t1;
            parcaMs << enUzunParca;
        }
        son = l;
    }
    QMap<QString, int> sonuclar;
    for (const THizliSatir& s : son)
        ++sonuclar[hizliSonucAdi(s.sonuc)];
    out << "500 lines, median of 5 rounds:" << Qt::endl;
    out << "  bare per-line indexed look-up: " << medyan(tabanMs) << " ms" << Qt::endl;
    out << "  quick-order matching (chunks of " << THizliEslestirici::parcaBoyu << ", prices, basket, equivalents): "
        << medyan(eslesmeMs) << " ms" << Qt::endl;
    out << "  longest chunk (the window's longest pause): " << medyan(parcaMs) << " ms" << Qt::endl;
    out << "results:";
    for (auto it = sonuclar.cbegin(); it != sonuclar.cend(); ++it)
        out << " " << it.key() << "=" << it.value();
    out << Qt::endl;

    // The ready lines into the basket in one transaction, through the basket's own add; the
    // lines are removed again afterwards.
    TProgramUser u;
    u.CariKodu = cari;
    u.TerninalNo = 1;
    struct TServis : ISepetServisi
    {
        TSirketBaglanti& db;
        const TProgramUser& u;
        TServis(TSirketBaglanti& d, const TProgramUser& k) : db(d), u(k) {}
        void SepeteUrunEkle(const QString&, const QString&) override {}
        void sepetiYenile() override {}
        QString sepeteSatirEkle(const QString&, double) override { return {}; }
        TSepetTopluSonuc sepeteSatirlarEkle(const QList<TSepetTopluSatir>& s) override { return sepeteTopluEkle(db, u, s, SiparisKurallari::VarsayilanEnFazlaMiktar); }
    } servis(db, u);
    db.calistir(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :c"), {{QStringLiteral("c"), cari}});
    QElapsedTimer t;
    t.start();
    const THizliEklemeSonucu e = hizliSepeteEkle(son, servis);
    const double eklemeMs = double(t.nsecsElapsed()) / 1e6;
    db.calistir(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :c"), {{QStringLiteral("c"), cari}});
    out << "adding the ready lines (" << e.eklenen << " basket lines, one transaction): " << eklemeMs << " ms"
        << (e.yazildi ? "" : " NOT WRITTEN: ") << (e.yazildi ? QString() : e.mesaj) << Qt::endl;
    return 0;
}
