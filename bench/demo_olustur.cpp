// Builds a demo company database and prints how long it took:
//   bench_demo_olustur [file] [products]   (defaults: kervan-bench.db, 500000)
// An existing file is replaced.
#include "core/KervanError.h"
#include "db/SirketVeritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

// Without arguments the demo goes to kervan-bench.db with 500 000 products.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString dosya = args.size() > 1 ? args.at(1) : QStringLiteral("kervan-bench.db");
    kv::TDemoAyar ayar;
    // A product count that is not a number gives 0 through toInt.
    ayar.urunSayisi = args.size() > 2 ? args.at(2).toInt() : 500000;
    // The database and its -wal, -shm and -journal side files are removed first, so the build
    // starts from an empty file.
    for (const char* ek : {"", "-wal", "-shm", "-journal"})
        QFile::remove(dosya + QLatin1String(ek));
    QElapsedTimer t;
    t.start();
    try {
        kv::TDemoVeri::hazirla(dosya, ayar);
    } catch (const kv::TKervanHata& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    // The milliseconds become seconds, e.g. 83 400 ms prints as 83.4 s. The size is read after the
    // build, in MB of 1 048 576 bytes.
    const double sn = double(t.elapsed()) / 1000.0;
    std::printf("%d products: %.1f s, %.1f MB (%s)\n", ayar.urunSayisi, sn,
                double(QFileInfo(dosya).size()) / (1024.0 * 1024.0), qPrintable(dosya));
    return 0;
}
