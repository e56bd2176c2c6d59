// Sorting the grids by a text column: 100 000 rows of real names and original codes from a large
// demo database, in the search grid and in the list grid, each ascending and descending, as the
// first sort after a new result and as a sort again.
// Prints p50 and max of each, wall-clock and this thread's processor time (the machine is
// shared: the second says what the sort costs whatever else runs), and a digest of every order
// so that versions can be checked for the same result.
// Usage: bench_izgara_siralama [database file] [rows] [runs]
// Make the file once with bench_demo_olustur and keep it outside the source tree.
#include "BenchOrtak.h"
#include "catalog/AramaKolonlari.h"
#include "catalog/AramaModel.h"
#include "db/SirketBaglanti.h"
#include "widgets/ListeModel.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTableView>
#include <QTextStream>
#include <algorithm>
#include <ctime>
#include <functional>

using namespace kv;

namespace {

double yuzdelik(QVector<double> ms, int y)
{
    std::sort(ms.begin(), ms.end());
    return ms.isEmpty() ? 0 : ms.at(qMin(int(ms.size()) - 1, int(ms.size()) * y / 100));
}

double islemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Digest of the rows' order as the model shows them, read through the first column.
QByteArray ozet(const QAbstractItemModel& m, int kolon)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int r = 0; r < m.rowCount(); ++r)
        h.addData(m.data(m.index(r, kolon), Qt::DisplayRole).toString().toUtf8() + '\n');
    return h.result().toHex().left(12);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv); // a table view shows what the grid adds to the sort
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const QString dosya = args.value(1, QStringLiteral("/tmp/kervan_bench_500k.db"));
    const int satir = args.value(2, QStringLiteral("100000")).toInt();
    const int tur = qMax(1, args.value(3, QStringLiteral("7")).toInt());
    if (!QFileInfo::exists(dosya)) {
        out << dosya << " is missing: make it with bench_demo_olustur" << Qt::endl;
        return 1;
    }
    TSirketBaglanti db(QStringLiteral("bench"));
    benchAc(db, dosya);
    const TSonuc adlar = db.sorgu(QStringLiteral("SELECT stok_kodu, stok_adi, uretici_kodu FROM tb_stoksabit "
                                                 "ORDER BY rowid LIMIT %1")
                                      .arg(satir));

    TAramaModel arama;
    arama.setSonuc(adlar, 1.0);
    TListeModel liste({{QStringLiteral("stok_kodu"), QStringLiteral("Kod")},
                       {QStringLiteral("stok_adi"), QStringLiteral("Ad")},
                       {QStringLiteral("uretici_kodu"), QStringLiteral("Orijinal kod")}});
    liste.setSonuc(adlar);

    struct TDurum
    {
        const char* ad;
        QAbstractItemModel* model;
        int kolon;
        int kodKolonu;
        std::function<void()> yeniSonuc;
    };
    const auto aramaYeni = [&] { arama.setSonuc(adlar, 1.0); };
    const auto listeYeni = [&] { liste.setSonuc(adlar); };
    const TDurum durumlar[] = {{"search grid by name", &arama, akStokAdi, akStokKodu, aramaYeni},
                               {"search grid by original code", &arama, akUreticiKodu, akStokKodu, aramaYeni},
                               {"list grid by name", &liste, 1, 0, listeYeni},
                               {"list grid by original code", &liste, 2, 0, listeYeni}};
    // The first sort of a column after a new result ranks its texts; sorting it again (the
    // other way round) may use what the model kept.
    for (const bool ilk : {true, false}) {
        out << (ilk ? "first sort of a column after a new result:" : "sorting the same column again:")
            << Qt::endl;
        for (const TDurum& d : durumlar) {
            QVector<double> ms, islemci;
            QByteArray artan, azalan;
            d.yeniSonuc();
            for (int i = 0; i <= tur * 2; ++i) { // the first run is not counted
                const Qt::SortOrder yon = i % 2 ? Qt::DescendingOrder : Qt::AscendingOrder;
                if (ilk)
                    d.yeniSonuc();
                QElapsedTimer t;
                const double i0 = islemciMs();
                t.start();
                d.model->sort(d.kolon, yon);
                const double sure = double(t.nsecsElapsed()) / 1e6;
                const double isl = islemciMs() - i0;
                if (i > 0) {
                    ms << sure;
                    islemci << isl;
                }
                if (i == 1)
                    azalan = ozet(*d.model, d.kodKolonu);
                if (i == 2)
                    artan = ozet(*d.model, d.kodKolonu);
            }
            out << QString::asprintf(
                       "  %-30s %d rows: p50 %6.1f ms, max %6.1f ms; processor p50 %6.1f ms, max %6.1f ms; "
                       "order %s/%s",
                       d.ad, d.model->rowCount(), yuzdelik(ms, 50), yuzdelik(ms, 100), yuzdelik(islemci, 50),
                       yuzdelik(islemci, 100), artan.constData(), azalan.constData())
                << Qt::endl;
        }
    }

    // What a shown table view adds: it answers the layout change and paints the first rows.
    out << "first sort through a table view showing the model:" << Qt::endl;
    QTableView gorunum;
    gorunum.resize(1000, 700);
    gorunum.setModel(&arama);
    gorunum.show();
    QCoreApplication::processEvents();
    for (const int kolon : {int(akStokAdi), int(akUreticiKodu)}) {
        QVector<double> ms;
        for (int i = 0; i <= tur * 2; ++i) {
            aramaYeni();
            QCoreApplication::processEvents();
            QElapsedTimer t;
            t.start();
            gorunum.sortByColumn(kolon, i % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
            gorunum.repaint();
            if (i > 0)
                ms << double(t.nsecsElapsed()) / 1e6;
        }
        out << QString::asprintf("  search grid by %-16s p50 %6.1f ms, max %6.1f ms",
                                 kolon == akStokAdi ? "name" : "original code", yuzdelik(ms, 50),
                                 yuzdelik(ms, 100))
            << Qt::endl;
    }
    return 0;
}
