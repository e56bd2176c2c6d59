// One instance per executable path. This test binary doubles as the program under test:
// started with "--ornek" it runs the single-instance check the way the terminal does.
#include "shell/TekKopya.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>

using namespace kv;

namespace {
int ornekCalistir(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TTekKopya tek(QCoreApplication::applicationFilePath());
    if (tek.baskaKopyaVar()) {
        std::printf("ikinci\n");
        return 3;
    }
    QObject::connect(&tek, &TTekKopya::ikinciKopyaBasladi, [] {
        std::printf("sinyal\n");
        std::fflush(stdout);
    });
    std::printf("hazir\n");
    std::fflush(stdout);
    QTimer::singleShot(60000, &app, &QCoreApplication::quit); // never outlive the test
    return app.exec();
}

// A copy of this binary in its own folder.
QString kopyala(const QTemporaryDir& dir)
{
    const QString hedef = dir.filePath(QStringLiteral("kervan-ornek"));
    if (!QFile::exists(hedef))
        QFile::copy(QCoreApplication::applicationFilePath(), hedef);
    return hedef;
}

struct TOrnek
{
    std::unique_ptr<QProcess> p = std::make_unique<QProcess>();
    QByteArray cikti;
    explicit TOrnek(const QString& yol)
    {
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(yol, {QStringLiteral("--ornek")});
    }
    ~TOrnek()
    {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    bool bekle(const QByteArray& satir, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (!cikti.contains(satir) && t.elapsed() < ms) {
            p->waitForReadyRead(100);
            cikti += p->readAllStandardOutput();
        }
        return cikti.contains(satir);
    }
};
} // namespace

class TstSingleInstance : public QObject
{
    Q_OBJECT
  private slots:
    void ayniYoldanIkinciKopyaBiter()
    {
        QTemporaryDir a;
        const QString yol = kopyala(a);
        TOrnek ilk(yol);
        QVERIFY(ilk.bekle("hazir"));

        TOrnek ikinci(yol);
        QVERIFY(ikinci.p->waitForFinished(10000));
        QCOMPARE(ikinci.p->exitCode(), 3);
        QVERIFY(ilk.bekle("sinyal")); // the first one was told to come to the front
    }

    void baskaKlasordekiKopyaCalisir()
    {
        QTemporaryDir a, b;
        TOrnek ilk(kopyala(a));
        QVERIFY(ilk.bekle("hazir"));
        TOrnek diger(kopyala(b));
        QVERIFY(diger.bekle("hazir"));
        QCOMPARE(diger.p->state(), QProcess::Running);
    }

    void cokenKopyaYolKapatmaz()
    {
        QTemporaryDir a;
        const QString yol = kopyala(a);
        {
            TOrnek ilk(yol);
            QVERIFY(ilk.bekle("hazir"));
            ilk.p->kill(); // no clean exit: the lock and the socket stay behind
            ilk.p->waitForFinished(5000);
        }
        TOrnek yeni(yol);
        QVERIFY(yeni.bekle("hazir"));
    }
};

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--ornek") == 0)
            return ornekCalistir(argc, argv);
    QCoreApplication app(argc, argv);
    TstSingleInstance t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_singleinstance.moc"
