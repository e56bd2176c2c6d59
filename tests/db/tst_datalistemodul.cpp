/*
 * These tests cover the data module that owns the company connection, a heartbeat timer and a TCP
 * client for a presence service. When the client is connected, each heartbeat sends "PNG\r\n";
 * otherwise it calls the connecting step that was set. BaglantiKontrol reopens a closed
 * connection. If the database file is gone, it shows one warning and calls the end-program
 * callback.
 */
#include "TestSupport.h"

#include "db/DataListeModul.h"

#include <QDir>
#include <QTcpServer>
#include <QtTest>

using namespace kv;

namespace {
// A data module on the test database's file, with its own connection name.
std::unique_ptr<TDataListeModul> modulOn(test::TTestVeritabani& t)
{
    // The connection name comes from the test database's address, so modules on different test
    // databases never share a name.
    auto dm = std::make_unique<TDataListeModul>(QStringLiteral("dm_") + QString::number(quintptr(&t)));
    dm->dbSirket().setAyar(t.db().ayar());
    dm->dbSirket().ac();
    return dm;
}
} // namespace

class TstDataListeModul : public QObject
{
    Q_OBJECT
private slots:
    void heartbeatWithoutPresenceOnlyCallsTheConnectingStep()
    {
        TDataListeModul dm(QStringLiteral("dm_hb"));
        // The module starts its one-minute timer in the constructor.
        QVERIFY(dm.tmrKontrol().isActive());
        QCOMPARE(dm.tmrKontrol().interval(), 60000);
        int cagri = 0;
        dm.setAppUserKontrol([&] { ++cagri; });
        // Heartbeats are called directly instead of waiting for the timer, and each one with no
        // presence link calls the connecting step once.
        dm.tmrKontrolTimer();
        dm.tmrKontrolTimer();
        QCOMPARE(cagri, 2);
        QCOMPARE(dm.TCPClient().state(), QAbstractSocket::UnconnectedState);
    }

    void heartbeatSendsPngToAConnectedPresenceService()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        TDataListeModul dm(QStringLiteral("dm_png"));
        int cagri = 0;
        dm.setAppUserKontrol([&] { ++cagri; });
        dm.TCPClient().connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(dm.TCPClient().waitForConnected(3000));
        QVERIFY(server.waitForNewConnection(3000));
        QTcpSocket* peer = server.nextPendingConnection();
        // A heartbeat on a connected client writes exactly five bytes and does not call the
        // connecting step.
        dm.tmrKontrolTimer();
        QVERIFY(dm.TCPClient().waitForBytesWritten(3000));
        QTRY_COMPARE(peer->bytesAvailable(), qint64(5));
        QCOMPARE(peer->readAll(), QByteArray("PNG\r\n"));
        QCOMPARE(cagri, 0);

        // kapat stops the timer and drops the presence link.
        dm.kapat();
        QVERIFY(!dm.tmrKontrol().isActive());
        QCOMPARE(dm.TCPClient().state(), QAbstractSocket::UnconnectedState);
    }

    void portKontrol()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QVERIFY(TDataListeModul::PortKontrol(QStringLiteral("127.0.0.1"), server.serverPort()));
        const quint16 port = server.serverPort();
        // Once the listener is closed, the same port reads as unreachable, as do an unresolvable
        // host, an empty host and a number too large for a TCP port.
        server.close();
        QVERIFY(!TDataListeModul::PortKontrol(QStringLiteral("127.0.0.1"), port));
        QVERIFY(!TDataListeModul::PortKontrol(QStringLiteral("bu-makina-yok.invalid"), 10255));
        QVERIFY(!TDataListeModul::PortKontrol(QString(), server.serverPort()));
        QVERIFY(!TDataListeModul::PortKontrol(QStringLiteral("127.0.0.1"), 70000));
    }

    void baglantiKontrolReopensAClosedConnection()
    {
        test::TTestVeritabani t;
        test::TScriptedNotices notices;
        auto dm = modulOn(t);
        bool sonlandi = false;
        dm->setSonlandir([&] { sonlandi = true; });
        dm->dbSirket().kapat();
        QVERIFY(!dm->dbSirket().bagliMi());
        // Reopening succeeds quietly, with no notice and no call to end the program.
        QVERIFY(dm->BaglantiKontrol());
        QVERIFY(dm->dbSirket().bagliMi());
        QCOMPARE(dm->dbSirket().sorgu(QStringLiteral("select 1 as bir")).integer(QStringLiteral("bir")), 1);
        QVERIFY(notices.notices.isEmpty());
        QVERIFY(!sonlandi);
    }

    void baglantiKontrolFailureTellsTheUserAndEndsTheProgram()
    {
        test::TTestVeritabani t;
        test::TScriptedNotices notices;
        auto dm = modulOn(t);
        bool sonlandi = false;
        dm->setSonlandir([&] { sonlandi = true; });

        // The database folder goes away under the open connection.
        QDir ust(t.klasor());
        // Renaming the parent's child folder moves the database file away from the path that the
        // open connection uses.
        ust.cdUp();
        const QString tasindi = t.klasor() + QStringLiteral("_tasindi");
        QVERIFY(ust.rename(t.klasor(), tasindi));
        const bool sonuc = dm->BaglantiKontrol();
        // Whatever else fails while the program ends tells nothing more.
        QVERIFY(!dm->BaglantiKontrol());
        // The folder is put back before the checks, so a failing check cannot leave it moved.
        QVERIFY(ust.rename(tasindi, t.klasor()));

        QVERIFY(!sonuc);
        QVERIFY(sonlandi);
        QCOMPARE(notices.notices.size(), 1);
        // The message names the missing file with the platform's native separators.
        QCOMPARE(notices.lastText(), QStringLiteral("Şirket veritabanı dosyası bulunamadı: %1\nProgram kapanacak.")
                                         .arg(QDir::toNativeSeparators(t.dosya())));
        QCOMPARE(notices.notices.last().kind, 1);
    }
};

QTEST_GUILESS_MAIN(TstDataListeModul)
#include "tst_datalistemodul.moc"
