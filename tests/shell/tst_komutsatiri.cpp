// The command line: every option the program takes is listed by --help, an unknown one is
// refused with that list and status 2, and neither starts the program or makes a file.
#include "TestSupport.h"
#include "shell/KomutSatiri.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace kv;

// Two kinds of check: TKomutSatiri::oku on argument lists in this process, then the built program
// run as a child for --help, --version and an unknown option.
class TstKomutSatiri : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives an argument list, the expected TIs stored as int, and the option text the
    // parser should report as wrong, empty when every option is accepted.
    void oku_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("is");
        QTest::addColumn<QString>("hatali");
        using I = TKomutSatiri::TIs;
        QTest::newRow("nothing") << QStringList{} << int(I::Calistir) << QString();
        QTest::newRow("representative") << QStringList{"--plasiyer"} << int(I::Calistir) << QString();
        // "--gizli" comes right after "--encipher", and the row expects the whole list accepted,
        // so it is read as that option's value rather than as an unknown option.
        QTest::newRow("installer helper and its value") << QStringList{"--encipher", "--gizli"} << int(I::Calistir)
                                                        << QString();
        // Qt's own options are accepted with a separate value (-platform offscreen), with a joined
        // value (--style=Fusion) and as a bare flag.
        QTest::newRow("Qt's own, both forms") << QStringList{"-platform", "offscreen", "--style=Fusion", "-reverse"}
                                              << int(I::Calistir) << QString();
        // A valid --bayi before --help does not matter: the whole reading becomes Yardim.
        QTest::newRow("help") << QStringList{"--bayi", "--help"} << int(I::Yardim) << QString();
        QTest::newRow("short help") << QStringList{"-h"} << int(I::Yardim) << QString();
        QTest::newRow("version") << QStringList{"--version"} << int(I::Surum) << QString();
        // A near miss of --plasiyer is not corrected; hatali holds the option exactly as typed.
        QTest::newRow("mistyped") << QStringList{"--plasyer"} << int(I::Hatali) << QStringLiteral("--plasyer");
        QTest::newRow("unknown single dash") << QStringList{"-x"} << int(I::Hatali) << QStringLiteral("-x");
    }
    void oku()
    {
        QFETCH(QStringList, args);
        QFETCH(int, is);
        QFETCH(QString, hatali);
        const TKomutSatiri k = TKomutSatiri::oku(args);
        QCOMPARE(int(k.is), is);
        QCOMPARE(k.hatali, hatali);
    }

    // The program itself, in a folder of its own: it answers and leaves the folder as it was.
    void program()
    {
        // The binary is copied into a folder of its own, so any file it left beside itself would
        // show up in the listing compared at the end.
        QTemporaryDir kurulum;
        const QString program = kurulum.filePath(QStringLiteral("kervan"));
        QVERIFY(QFile::copy(QStringLiteral(KERVAN_BINARY_DIR "/kervan"), program));
        // Hidden entries are listed too, so a dot-file made by the program also counts as a
        // change.
        const QStringList once = QDir(kurulum.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QProcess p;
        p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());

        p.start(program, {QStringLiteral("--help")});
        // Each run gets 30 seconds; a run that does not finish fails the check instead of blocking
        // the test.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QString yardim = QString::fromUtf8(p.readAllStandardOutput());
        // Every option must appear in the help text; the option itself is the failure message.
        for (const char* s : {"--bayi", "--plasiyer", "--verify-database", "--encode-key", "--encipher", "--no-sandbox",
                              "--version", "--help"})
            QVERIFY2(yardim.contains(QLatin1String(s)), s);
        QVERIFY(yardim.contains(QStringLiteral("Şirket veritabanını denetler")));

        p.start(program, {QStringLiteral("--version")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        // Trimmed of the line end, the output must be exactly the program name, a space and the
        // version this test was built with.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QStringLiteral("kervan " KERVAN_VERSION_STRING));

        p.start(program, {QStringLiteral("--plasyer")});
        QVERIFY(p.waitForFinished(30000));
        // An unknown option exits with status 2 and writes to standard error, starting with the
        // option and followed by the option list, checked here by one entry.
        QCOMPARE(p.exitCode(), 2);
        const QString hata = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(hata.startsWith(QStringLiteral("kervan: bilinmeyen seçenek: --plasyer\n")), qPrintable(hata));
        QVERIFY(hata.contains(QLatin1String("--verify-database")));

        // After all three runs the folder must list exactly what it held before.
        QCOMPARE(QDir(kurulum.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), once);
    }
};

// No widgets are needed for the parser or QProcess, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstKomutSatiri)
#include "tst_komutsatiri.moc"
