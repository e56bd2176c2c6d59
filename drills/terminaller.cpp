// Many terminals on one embedded database file: each process adds, changes and sends basket
// lines of its customer for a while; optionally the controller kills terminals with SIGKILL and
// starts them again. At the end every line a terminal saw written and every order it was told
// was saved must be in the file exactly once. Exits non-zero on any loss.
//
//   terminaller [--musteri N] [--ayni M] [--sure S] [--oldur] [--dosya F]
//   N terminals on N customers (default 8) plus M more on the first customer (default 2),
//   S seconds (default 30); --oldur kills a random terminal about every two seconds.
#include "basket/BasketSql.h"
#include "basket/Sepet.h"
#include "basket/UrunBilgisi.h"
#include "core/ProgramUser.h"
#include "db/SirketBaglanti.h"
#include "db/SirketVeritabani.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <csignal>
#include <memory>
#include <vector>
#include <sys/types.h>
#include <unistd.h>

using namespace kv;

namespace {

// Report stream on standard output, written once at the end of yonet and flushed before the exit
// code is chosen.
QTextStream cikti(stdout);

// The customer code serves as both customer and user code. The condition code is read from that
// customer's row in tb_carisabit.
TProgramUser kullanici(TSirketBaglanti& db, const QString& cari, int terminal)
{
    TProgramUser u;
    u.CariKodu = cari;
    u.KullaniciKodu = cari;
    u.TerninalNo = terminal;
    u.KosulKodu = db.sorgu(QStringLiteral("select kosul_kodu from tb_carisabit where cari_kod=:c"),
                           {{QStringLiteral("c"), cari}})
                      .text(QStringLiteral("kosul_kodu"));
    return u;
}

// Products the customer can order in ones at a price.
QStringList siparisEdilebilir(TSirketBaglanti& db, const TProgramUser& u)
{
    QStringList out;
    // Scans at most the first 300 products by code and keeps up to 60 that have a price above zero
    // and an order multiple of 1. The random quantities isci picks are therefore whole multiples.
    const TSonuc r = db.sorgu(QStringLiteral("select stok_kodu from tb_stoksabit order by stok_kodu limit 300"));
    for (int i = 0; i < r.rowCount() && out.size() < 60; ++i) {
        const QString kod = r.text(i, QStringLiteral("stok_kodu"));
        const TUrunBilgisi b = urunBilgisi(db, kod, u);
        if (b.FiyatVar && b.ListeFiat > 0 && b.siparisKati() == 1)
            out << kod;
    }
    return out;
}

// ---- one terminal ----

int isci(const QString& dosya, const QString& cari, int terminal, int saniye, const QString& gunluk)
{
    // Restarts reuse the same journal path for a terminal number, and append keeps what a killed
    // run already wrote. So one file holds every run of that terminal.
    QFile g(gunluk);
    // Written straight through: what is in the journal, the terminal was told.
    if (!g.open(QIODevice::Append | QIODevice::Unbuffered))
        return 3;
    // One record per line with space-separated fields: A (added), D (changed), S (sent), M (busy),
    // H (other error). yonet parses them by first field and field count.
    const auto yaz = [&g](const QString& satir) { g.write((satir + QLatin1Char('\n')).toUtf8()); };

    TSirketBaglanti db(QStringLiteral("isci"));
    TBaglantiAyari a;
    a.dosya = dosya;
    db.setAyar(a);
    db.ac();
    const TProgramUser u = kullanici(db, cari, terminal);
    const QStringList urunler = siparisEdilebilir(db, u);
    // Exit code 4 is a normal exit with a non-zero code, which yonet counts as a broken terminal.
    if (urunler.isEmpty())
        return 4;
    // Terminal number and pid make each note unique across processes and restarts. For example,
    // terminal 3 with pid 4711 writes T3-4711-1, T3-4711-2. The leading T is what the checker's
    // like 'T%' selects.
    const QString onEk = QStringLiteral("T%1-%2-").arg(terminal).arg(getpid());
    // Seeded with the pid so that concurrent terminals make different choices.
    QRandomGenerator rnd{quint32(getpid())};
    int sira = 0;
    QElapsedTimer toplam;
    toplam.start();
    while (toplam.elapsed() < qint64(saniye) * 1000) {
        // Values 0..7, eight in ten, write a basket line; 8 and 9 send the basket.
        const int secim = rnd.bounded(10);
        QElapsedTimer t;
        // Timed per operation; the elapsed milliseconds go into the journal for the percentiles.
        t.start();
        try {
            if (secim < 8) {
                // Add, or change the line that is there, as the quantity dialog does.
                TSepetSatiri s = TSepetSatiri::kullanicidan(u);
                s.stokKodu = urunler.at(rnd.bounded(urunler.size()));
                s.miktar = 1 + rnd.bounded(5);
                s.spNot = onEk + QString::number(++sira);
                // Record number 0 asks for a new line. When the result is not Eklendi, the
                // customer's existing line for this product is looked up and rewritten by its
                // record number.
                TSepet::TYazim y = TSepet::satirYaz(db, s, 0);
                if (y == TSepet::TYazim::Eklendi) {
                    // Journalled only after satirYaz returned. Every identity written here must
                    // later be found exactly once in an order or a basket.
                    yaz(QStringLiteral("A %1 %2").arg(s.spNot).arg(t.elapsed()));
                } else if (const auto m = TSepet::mevcutSatir(db, cari, s.stokKodu)) {
                    s.spNot = m->spNot; // the line keeps its identity
                    if (TSepet::satirYaz(db, s, m->kayitNumarasi) == TSepet::TYazim::Guncellendi)
                        yaz(QStringLiteral("D %1 %2").arg(s.spNot).arg(t.elapsed()));
                }
            } else {
                const QString bos = QStringLiteral(""); // the empty text, never NULL
                // Named parameters of the send statement for the terminal's own customer. The
                // customer code also fills GONDERENID.
                TParams p{
                    {QStringLiteral("CARIKOD"), cari},         {QStringLiteral("PLASIYERMI"), QStringLiteral("H")},
                    {QStringLiteral("PLASIYERKODU"), bos}, {QStringLiteral("TERMINALNO"), terminal},
                    {QStringLiteral("TUMU"), 1},               {QStringLiteral("SIPARISNOT"), bos},
                    {QStringLiteral("SEVKTIPI"), bos},   {QStringLiteral("SEVKFIRMA"), bos},
                    {QStringLiteral("GONDERENID"), cari},      {QStringLiteral("NAKLIYE"), bos},
                    {QStringLiteral("SUBEKODU"), bos},   {QStringLiteral("DEPOKODU"), bos},
                };
                TSonuc r;
                // The order number is read from the result only after islem has returned.
                db.islem([&] { r = db.sorgu(BasketSql::siparisKaydet(), p); });
                const int no = r.integer(QStringLiteral("SIPARIS_NO"));
                // The line count is read back after the send and journalled with the order. The
                // checker compares the count in the file at the end against it.
                const int satir = db.sorgu(BasketSql::kaydedilenSiparis(), {{QStringLiteral("siparis_no"), no}})
                                      .integer(QStringLiteral("satir_sayisi"));
                yaz(QStringLiteral("S %1 %2 %3").arg(no).arg(satir).arg(t.elapsed()));
            }
        } catch (const TVeritabaniMesgul&) {
            yaz(QStringLiteral("M %1").arg(t.elapsed())); // waited out; refused, nothing written
        } catch (const TKervanHata& e) {
            // An empty basket refuses the send; anything else is a finding.
            if (!e.message().contains(QLatin1String("onaylı satır yok")) &&
                !e.message().contains(QLatin1String("CHECK constraint")))
                yaz(QStringLiteral("H %1").arg(QString(e.message()).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        }
    }
    return 0;
}

// ---- the controller ----

struct TTerminal
{
    // surec is replaced on each restart, and the unique_ptr destroys the previous QProcess.
    QString cari;
    int no = 0;
    std::unique_ptr<QProcess> surec;
};

// Nearest-rank percentile over a sorted copy. With 200 values and p 0.99 the index is min(199,
// 198) = 198. An empty list gives 0.
double yuzdelik(QList<qint64> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return double(v.at(std::min<qsizetype>(v.size() - 1, qsizetype(p * double(v.size())))));
}

int yonet(int musteri, int ayni, int saniye, bool oldur, QString dosya)
{
    // The temporary folder holds the journals and, when no file is given, the database. Both are
    // deleted when yonet returns.
    QTemporaryDir klasor;
    if (dosya.isEmpty())
        dosya = klasor.filePath(QStringLiteral("terminaller.db"));
    // The database is built fresh with 400 products and a fixed date for today.
    TDemoAyar ayar;
    ayar.urunSayisi = 400;
    ayar.bugun = QDate(2026, 12, 1);
    TDemoVeri::hazirla(dosya, ayar);

    QStringList cariler;
    int ilkNo = 0; // orders above it are the drill's
    {
        TSirketBaglanti db(QStringLiteral("yonetici"));
        TBaglantiAyari a;
        a.dosya = dosya;
        db.setAyar(a);
        db.ac();
        const TSonuc r = db.sorgu(QStringLiteral("select cari_kod from tb_carisabit where cari_kod like '120.01.%' "
                                                 "order by cari_kod"));
        for (int i = 0; i < r.rowCount(); ++i)
            cariler << r.text(i, QStringLiteral("cari_kod"));
        // Baskets are emptied, so every line found in tb_sepet at the end was written during this
        // run.
        db.calistir(QStringLiteral("delete from tb_sepet"));
        // The highest order number before the drill; the final counts only look at orders above
        // it.
        ilkNo = db.sorgu(QStringLiteral("select ifnull(max(siparis_no),0) as n from tb_siparis")).integer(QStringLiteral("n"));
    }
    if (cariler.isEmpty())
        return 5;

    std::vector<TTerminal> terminaller;
    for (int i = 0; i < musteri + ayni; ++i) {
        TTerminal t;
        t.no = i + 1;
        // The first musteri terminals take customers in turn and wrap when there are fewer
        // customers. The ayni extra terminals share the first customer. For example, 3 customers
        // with musteri 4 and ayni 2 give c1, c2, c3, c1, c1, c1.
        t.cari = i < musteri ? cariler.at(i % cariler.size()) : cariler.first();
        terminaller.push_back(std::move(t));
    }
    const QString gunlukKlasoru = klasor.path();
    QElapsedTimer gecen;
    gecen.start();
    const auto baslat = [&](TTerminal& t) {
        // A started or restarted terminal is given only the whole seconds left, at least 1. For
        // example, at 27.4 s of 30 it gets 30 - 27 = 3.
        const int kalan = std::max(1, int(saniye - gecen.elapsed() / 1000));
        t.surec = std::make_unique<QProcess>();
        t.surec->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The program runs itself again with --isci and six arguments, which main sends to isci.
        t.surec->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--isci"), dosya, t.cari, QString::number(t.no), QString::number(kalan),
                        QDir(gunlukKlasoru).filePath(QStringLiteral("t%1.log").arg(t.no))});
        t.surec->waitForStarted();
    };
    for (TTerminal& t : terminaller)
        baslat(t);

    int olduruldu = 0;
    QRandomGenerator rnd(20261213);
    while (gecen.elapsed() < qint64(saniye) * 1000) {
        // With killing on, the pause is 1500 to 2499 ms; otherwise 500 ms.
        QThread::msleep(oldur ? 1500 + rnd.bounded(1000) : 500);
        // No kills or restarts in the last two seconds; the loop just waits until time is up.
        if (!oldur || gecen.elapsed() > qint64(saniye - 2) * 1000)
            continue;
        // The chosen terminal is started again even if it was not running, for example because it
        // had already finished its time.
        TTerminal& t = terminaller[size_t(rnd.bounded(int(terminaller.size())))];
        if (t.surec->state() == QProcess::Running) {
            ::kill(pid_t(t.surec->processId()), SIGKILL);
            // The killed process is waited for before a new one is started on the same journal.
            t.surec->waitForFinished(5000);
            ++olduruldu;
        }
        baslat(t);
    }
    int bozuk = 0;
    for (TTerminal& t : terminaller) {
        t.surec->waitForFinished(60000);
        // Only a normal exit with a non-zero code counts as broken. Processes ended by SIGKILL
        // have a crash exit status and are not counted here.
        if (t.surec->exitStatus() == QProcess::NormalExit && t.surec->exitCode() != 0)
            ++bozuk;
    }

    // What the terminals were told.
    QSet<QString> eklenen;
    QHash<int, int> gonderilen; // order -> lines it was saved with
    QList<qint64> ekleme, gonderme;
    int mesgul = 0;
    QStringList hatalar;
    for (const TTerminal& t : terminaller) {
        QFile g(QDir(gunlukKlasoru).filePath(QStringLiteral("t%1.log").arg(t.no)));
        if (!g.open(QIODevice::ReadOnly))
            continue;
        for (const QString& satir : QString::fromUtf8(g.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList p = satir.split(QLatin1Char(' '));
            // D lines only add timing, since a changed line keeps the identity its A line
            // journalled.
            if (p.first() == QLatin1String("A") && p.size() == 3) {
                eklenen.insert(p.at(1));
                ekleme << p.at(2).toLongLong();
            } else if (p.first() == QLatin1String("D") && p.size() == 3) {
                ekleme << p.at(2).toLongLong();
            } else if (p.first() == QLatin1String("S") && p.size() == 4) {
                // A repeated order number overwrites the earlier entry.
                gonderilen.insert(p.at(1).toInt(), p.at(2).toInt());
                gonderme << p.at(3).toLongLong();
            } else if (p.first() == QLatin1String("M")) {
                ++mesgul;
            } else if (p.first() == QLatin1String("H")) {
                // mid(2) drops the "H " marker.
                hatalar << satir.mid(2);
            }
        }
    }

    // What the file holds.
    TSirketBaglanti db(QStringLiteral("denetci"));
    TBaglantiAyari a;
    a.dosya = dosya;
    db.setAyar(a);
    db.ac();
    // The first row of the integrity check reads "ok" when the file is sound.
    const QString butunluk = db.sorgu(QStringLiteral("PRAGMA integrity_check")).rowValues(0).value(0).toString();
    QHash<QString, int> bulunan; // line identity -> times found in orders and baskets
    int siparisSatiri = 0, sepetSatiri = 0;
    for (const char* tablo : {"tb_siparisdetay", "tb_sepet"}) {
        // Both tables are counted into one map, so a line found both in an order and in a basket
        // shows up as duplicated.
        const TSonuc r = db.sorgu(QStringLiteral("select sp_not from %1 where sp_not like 'T%'").arg(QLatin1String(tablo)));
        for (int i = 0; i < r.rowCount(); ++i)
            ++bulunan[r.text(i, QStringLiteral("sp_not"))];
        (QLatin1String(tablo) == QLatin1String("tb_sepet") ? sepetSatiri : siparisSatiri) = r.rowCount();
    }
    int kayip = 0, cift = 0;
    // An identity journalled as added but found in neither table counts as lost.
    for (const QString& k : std::as_const(eklenen))
        if (!bulunan.contains(k))
            ++kayip;
    for (auto it = bulunan.cbegin(); it != bulunan.cend(); ++it)
        if (it.value() > 1)
            ++cift;
    int kayipSiparis = 0;
    // Every order a terminal was told was saved must still have exactly the line count journalled
    // with it.
    for (auto it = gonderilen.cbegin(); it != gonderilen.cend(); ++it) {
        const int satir = db.sorgu(BasketSql::kaydedilenSiparis(), {{QStringLiteral("siparis_no"), it.key()}})
                              .integer(QStringLiteral("satir_sayisi"));
        if (satir != it.value())
            ++kayipSiparis;
    }
    const TParams ilk{{QStringLiteral("ilk"), ilkNo}};
    const int siparis =
        db.sorgu(QStringLiteral("select count(*) as n from tb_siparis where siparis_no > :ilk"), ilk).integer(QStringLiteral("n"));
    // Headers of this run that have no detail rows at all.
    const int satirsiz = db.sorgu(QStringLiteral("select count(*) as n from tb_siparis s where siparis_no > :ilk and not exists "
                                                 "(select 1 from tb_siparisdetay d where d.siparis_no = s.siparis_no)"),
                                  ilk)
                             .integer(QStringLiteral("n"));

    cikti << "terminals " << terminaller.size() << " (" << ayni << " more on " << cariler.first() << "), "
          << saniye << " s, killed " << olduruldu << "\n"
          << "orders " << siparis << " (told saved " << gonderilen.size() << ")\n"
          << "lines added " << eklenen.size() << ", ordered " << siparisSatiri << ", still in baskets " << sepetSatiri
          << "\n"
          << "lost lines " << kayip << ", lost or changed orders " << kayipSiparis << ", duplicated lines " << cift
          << ", headers without lines " << satirsiz << "\n"
          << "add p99 " << yuzdelik(ekleme, 0.99) << " ms, send p99 " << yuzdelik(gonderme, 0.99) << " ms, "
          << "busy refusals " << mesgul << "\n"
          << "integrity " << butunluk << "\n";
    hatalar.removeDuplicates();
    for (const QString& h : hatalar.mid(0, 10))
        cikti << "error: " << h << "\n";
    cikti.flush();
    // A clean run needs no loss, no duplicate, no empty header, integrity "ok", no broken terminal
    // and no error line. It also needs at least one add and one send, so an idle run cannot pass.
    const bool temiz = kayip == 0 && kayipSiparis == 0 && cift == 0 && satirsiz == 0 && butunluk == QLatin1String("ok") &&
                       bozuk == 0 && hatalar.isEmpty() && !eklenen.isEmpty() && !gonderilen.isEmpty();
    return temiz ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Worker mode is chosen only with exactly six arguments after the program name, as baslat
    // passes them.
    if (args.size() == 7 && args.at(1) == QLatin1String("--isci"))
        return isci(args.at(2), args.at(3), args.at(4).toInt(), args.at(5).toInt(), args.at(6));

    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({QStringLiteral("musteri"), QStringLiteral("terminals on their own customers"), QStringLiteral("N"),
                 QStringLiteral("8")});
    p.addOption({QStringLiteral("ayni"), QStringLiteral("more terminals on the first customer"), QStringLiteral("M"),
                 QStringLiteral("2")});
    p.addOption({QStringLiteral("sure"), QStringLiteral("seconds"), QStringLiteral("S"), QStringLiteral("30")});
    p.addOption({QStringLiteral("oldur"), QStringLiteral("kill terminals with SIGKILL while they work")});
    // Without this option the database goes into the temporary folder.
    p.addOption({QStringLiteral("dosya"), QStringLiteral("database file (made fresh)"), QStringLiteral("F")});
    p.process(app);
    return yonet(p.value(QStringLiteral("musteri")).toInt(), p.value(QStringLiteral("ayni")).toInt(),
                 p.value(QStringLiteral("sure")).toInt(), p.isSet(QStringLiteral("oldur")),
                 p.value(QStringLiteral("dosya")));
}
