// Links clicked inside a page of the embedded browser, served from a loopback server: only web
// addresses are followed, and no other scheme ever reaches the system's opener. Skipped with
// its reason where the platform cannot run the web engine.
#include "WebTesti.h"
#include "widgets/WebGorunumu.h"

#include <QApplication>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineView>
#include <QtTest>

using namespace kv;

namespace {

// Serves sayfa at "/" and a plain page at any other path, one answer per connection.
class TSayfaSunucusu
{
public:
    explicit TSayfaSunucusu(QByteArray sayfa) : m_sayfa(std::move(sayfa))
    {
        m_sunucu.listen(QHostAddress::LocalHost);
        QObject::connect(&m_sunucu, &QTcpServer::newConnection, &m_sunucu, [this] {
            while (QTcpSocket* s = m_sunucu.nextPendingConnection()) {
                s->setParent(&m_sunucu);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { cevapla(*s); });
            }
        });
    }
    QUrl adres() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_sunucu.serverPort())); }

private:
    void cevapla(QTcpSocket& s)
    {
        QByteArray& istek = m_istekler[&s];
        istek += s.readAll();
        if (!istek.contains("\r\n\r\n"))
            return;
        const QByteArray yol = istek.split(' ').value(1);
        const QByteArray govde = yol == "/" ? m_sayfa : QByteArray("<html><body>ikinci</body></html>");
        s.write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: "
                "close\r\nContent-Length: " +
                QByteArray::number(govde.size()) + "\r\n\r\n" + govde);
        s.disconnectFromHost();
        m_istekler.remove(&s);
    }

    QByteArray m_sayfa;
    QTcpServer m_sunucu;
    QHash<QTcpSocket*, QByteArray> m_istekler;
};

} // namespace

class TstWebGorunumu : public QObject
{
    Q_OBJECT
public slots:
    // Stands for the system's opener of these schemes.
    void sistemAcar(const QUrl& adres) { m_sisteme << adres; }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("KERVAN_WEBENGINE_YOK"))
            QSKIP("KERVAN_WEBENGINE_YOK is set: this machine cannot run the web engine");
        for (const char* sema : {"kvtest", "mailto", "tel"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(sema), this, "sistemAcar");
    }
    void cleanupTestCase()
    {
        for (const char* sema : {"kvtest", "mailto", "tel"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(sema));
    }

    // The link covers the whole page, so a click in the middle of the view follows it.
    void sayfadakiBaglanti_data()
    {
        QTest::addColumn<QString>("baglanti");
        QTest::addColumn<QString>("gidilen"); // the page's path afterwards
        QTest::addColumn<QString>("disarida"); // the path opened in the system's browser
        const QString kalir = QStringLiteral("/");
        QTest::newRow("custom scheme") << QStringLiteral("href=\"kvtest://x\"") << kalir << QString();
        QTest::newRow("mailto") << QStringLiteral("href=\"mailto:satis@kervan.example\"") << kalir << QString();
        QTest::newRow("tel") << QStringLiteral("href=\"tel:+902120000000\"") << kalir << QString();
        QTest::newRow("script to custom scheme")
            << QStringLiteral("href=\"javascript:location='kvtest://x'\"") << kalir << QString();
        QTest::newRow("new window, custom scheme")
            << QStringLiteral("href=\"kvtest://x\" target=\"_blank\"") << kalir << QString();
        QTest::newRow("script opens custom scheme")
            << QStringLiteral("href=\"javascript:void window.open('kvtest://x')\"") << kalir << QString();
        QTest::newRow("web page") << QStringLiteral("href=\"/ikinci\"") << QStringLiteral("/ikinci") << QString();
        QTest::newRow("script to web page")
            << QStringLiteral("href=\"javascript:location='/ikinci'\"") << QStringLiteral("/ikinci") << QString();
        QTest::newRow("new window, web page")
            << QStringLiteral("href=\"/ikinci\" target=\"_blank\"") << kalir << QStringLiteral("/ikinci");
    }
    void sayfadakiBaglanti()
    {
        QFETCH(QString, baglanti);
        QFETCH(QString, gidilen);
        QFETCH(QString, disarida);
        m_sisteme.clear();
        TSayfaSunucusu sunucu(
            QStringLiteral("<html><body style=\"margin:0\"><a onclick=\"document.title='tiklandi'\" "
                           "%1 style=\"position:fixed;left:0;top:0;right:0;bottom:0\">bağlantı</a>"
                           "</body></html>")
                .arg(baglanti)
                .toUtf8());
        TWebGorunumu w(QStringLiteral("wbDeneme"));
        QList<QUrl> disari;
        w.disAc = [&](const QUrl& u) { disari << u; };
        w.engel = [] { return QString(); };
        w.resize(640, 480);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.yukle(sunucu.adres());
        auto* v = w.findChild<QWebEngineView*>(QStringLiteral("wbDeneme"));
        QVERIFY(v);
        QSignalSpy yuklendi(v, &QWebEngineView::loadFinished);
        QVERIFY(yuklendi.wait(20000));
        QCOMPARE(yuklendi.first().first().toBool(), true);
        QTRY_VERIFY(v->focusProxy());

        // Clicks on a fresh page may come before it takes input: click until it has seen one.
        bool tiklandi = false;
        connect(v, &QWebEngineView::titleChanged, v,
                [&](const QString& t) { tiklandi = tiklandi || t == QLatin1String("tiklandi"); });
        for (int i = 0; i < 20 && !tiklandi; ++i) {
            QTest::mouseClick(v->focusProxy(), Qt::LeftButton, {}, v->rect().center());
            (void)QTest::qWaitFor([&] { return tiklandi; }, 500);
        }
        QVERIFY(tiklandi);
        if (!disarida.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(disari.size(), 1, 10000);
        else if (gidilen == QLatin1String("/"))
            QTest::qWait(1500); // a hand-over comes within a few tenths of a second of the click
        else
            QTRY_COMPARE_WITH_TIMEOUT(v->url().path(), gidilen, 10000);
        // Nothing reached the system, not even through the program's own opener.
        QCOMPARE(QUrl::toStringList(m_sisteme).join(QLatin1Char(' ')), QString());
        QCOMPARE(v->url().path(), gidilen);
        QCOMPARE(disari.isEmpty() ? QString() : disari.first().path(), disarida);
    }

private:
    QList<QUrl> m_sisteme;
};

int main(int argc, char** argv) { return kv::test::webTestiCalistir<TstWebGorunumu>(argc, argv); }
#include "tst_webgorunumu.moc"
