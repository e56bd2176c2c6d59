// Two terminal processes of one customer on one embedded database file add and change the
// same basket lines at the same time: every product ends with exactly one line, no change is
// lost, and no statement fails (a failure would reach the user as "database is locked").
#include "TestSupport.h"
#include "core/ProgramUser.h"
#include "basket/Sepet.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>
#include <cstdio>

using namespace kv;

namespace {
const QString kBayi = QStringLiteral("120.01.001");
const QStringList kUrunler{QStringLiteral("BRF.100001"), QStringLiteral("DRM.100002"), QStringLiteral("ATF.100004"),
                           QStringLiteral("HSA.100005"), QStringLiteral("KRK.100006"), QStringLiteral("GCD.100010"),
                           QStringLiteral("FRR.100011"), QStringLiteral("CLK.100012")};
const int kTur = 6;

// One terminal: for every product, read the line as the add-to-basket flow does, then write
// it; reload the basket between rounds. The quantity tells who wrote it in which round.
int terminal(const QString& dosya, int no)
{
    TSirketBaglanti db(QStringLiteral("terminal"));
    TBaglantiAyari a;
    a.dosya = dosya;
    db.setAyar(a);
    try {
        db.ac();
        TProgramUser u;
        u.CariKodu = kBayi;
        u.KullaniciKodu = kBayi;
        u.TerninalNo = no;
        TSepet sepet(db, u);
        for (int tur = 1; tur <= kTur; ++tur) {
            for (const QString& kod : kUrunler) {
                const std::optional<TMevcutSatir> mevcut = TSepet::mevcutSatir(db, kBayi, kod);
                TSepetSatiri s = TSepetSatiri::kullanicidan(u);
                s.stokKodu = kod;
                s.miktar = no * 100 + tur;
                // A line the other terminal added meanwhile is replaced, as a user answering
                // yes to the question would.
                if (TSepet::satirYaz(db, s, mevcut ? mevcut->kayitNumarasi : 0) == TSepet::TYazim::ArayaGirdi)
                    TSepet::satirYaz(db, s, TSepet::mevcutSatir(db, kBayi, kod)->kayitNumarasi);
            }
            sepet.setKapsam(TSepetKapsami::Tumu);
            sepet.yukle();
        }
    } catch (const TKervanHata& e) {
        std::fprintf(stderr, "HATA: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
} // namespace

class TstEszamanli : public QObject
{
    Q_OBJECT
private slots:
    void ikiTerminal()
    {
        test::TTestVeritabani t;
        t.db().kapat();
        QList<QProcess*> terminaller;
        for (int no : {1, 2}) {
            auto* p = new QProcess(this);
            p->setProcessChannelMode(QProcess::ForwardedOutputChannel);
            p->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--terminal"), t.dosya(), QString::number(no)});
            terminaller << p;
        }
        for (QProcess* p : terminaller) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        t.db().ac();
        const TSonuc r = t.db().sorgu(QStringLiteral("select stok_kodu, count(*) as adet, max(miktar) as miktar "
                                                     "from tb_sepet where cari_kodu=:c group by stok_kodu"),
                                      {{QStringLiteral("c"), kBayi}});
        QCOMPARE(r.rowCount(), kUrunler.size());
        for (int i = 0; i < r.rowCount(); ++i) {
            QCOMPARE(r.integer(i, "adet"), 1);
            // The last write of either terminal, never an older one.
            const int m = r.integer(i, "miktar");
            QVERIFY2(m == 100 + kTur || m == 200 + kTur, qPrintable(QString::number(m)));
        }
    }
};

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--terminal") == 0) {
        QCoreApplication app(argc, argv);
        return terminal(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    QCoreApplication app(argc, argv);
    TstEszamanli t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_eszamanli.moc"
