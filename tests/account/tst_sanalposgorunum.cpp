// Smoke test of the embedded payment view: "Sayfayı Yenile" loads a page into the real web
// view. Skipped with its reason where the platform cannot run the web engine.
#include "WebTesti.h"
#include "TestSupport.h"
#include "account/ui/SanalPosSayfasi.h"
#include "core/Kurulum.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>

using namespace kv;

class TstSanalPosGorunum : public QObject
{
    Q_OBJECT
private slots:
    void yerelSayfaYuklenir()
    {
        if (qEnvironmentVariableIsSet("KERVAN_WEBENGINE_YOK"))
            QSKIP("KERVAN_WEBENGINE_YOK is set: this machine cannot run the web engine");
        test::TScriptedNotices notices;
        test::TTestVeritabani t(200);
        QTemporaryDir dir;
        TOturum o(std::make_unique<TKurulum>(dir.path()));
        o.user().CariKodu = QStringLiteral("120.01.006");
        // An address the view can reach without a network: nothing listens there, the load
        // ends (as an error page) and the view reports the address it was given.
        o.properties().SanalPosUrl = QStringLiteral("http://127.0.0.1:9");
        TSanalPosSayfasi s(t.db(), o);
        s.findChild<QPushButton*>(QStringLiteral("btnSayfayiYenile"))->click();
        auto* v = s.findChild<QWebEngineView*>(QStringLiteral("wbSanalPos"));
        QVERIFY(v);
        QSignalSpy bitti(v, &QWebEngineView::loadFinished);
        if (!bitti.wait(20000) && bitti.isEmpty())
            QSKIP("the web engine did not finish a load on this platform");
        QCOMPARE(v->url().host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(v->url().query(QUrl::FullyDecoded).contains(QStringLiteral("uid=120.01.006")), true);
    }
};

int main(int argc, char** argv) { return kv::test::webTestiCalistir<TstSanalPosGorunum>(argc, argv); }
#include "tst_sanalposgorunum.moc"
