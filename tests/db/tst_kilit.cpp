// Another terminal holding the write lock: the statement waits with the please-wait window (a
// second try within the same wait time), and then says in Turkish what happened; the engine's
// text goes to the log.
#include "TestSupport.h"
#include "catalog/KatalogArama.h"
#include "core/HataGunlugu.h"
#include "core/ProgramUser.h"
#include "db/SirketBaglanti.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <chrono>
#include <sqlite3.h>
#include <thread>

using namespace kv;

namespace {

// A second connection on the same file that takes the write lock, as another terminal's
// transaction would, and lets it go after a while (or when destroyed).
class TKilitTutan
{
public:
    TKilitTutan(const QString& dosya, int birakmaMs = -1)
    {
        sqlite3_open_v2(dosya.toUtf8().constData(), &m_h, SQLITE_OPEN_READWRITE, nullptr);
        if (sqlite3_exec(m_h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("could not take the lock");
        if (birakmaMs >= 0)
            m_is = std::thread([this, birakmaMs] {
                std::this_thread::sleep_for(std::chrono::milliseconds(birakmaMs));
                birak();
            });
    }
    ~TKilitTutan()
    {
        if (m_is.joinable())
            m_is.join();
        birak();
        sqlite3_close(m_h);
    }

private:
    void birak()
    {
        if (!m_birakildi.exchange(true))
            sqlite3_exec(m_h, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3* m_h = nullptr;
    std::thread m_is;
    std::atomic<bool> m_birakildi{false};
};

struct TGunluk
{
    QStringList satirlar;
    TGunluk()
    {
        setHataGunlugu([this](const QString& m, const QString& s) { satirlar << s + QStringLiteral(": ") + m; });
    }
    ~TGunluk() { setHataGunlugu({}); }
};

void beklemeSuresi(TSirketBaglanti& db, int ms)
{
    TBaglantiAyari a = db.ayar();
    a.mesgulBeklemeMs = ms;
    db.setAyar(a);
    db.ac();
    db.calistir(QStringLiteral("create table if not exists kilit_deneme (k text)"));
}

int satirSayisi(TSirketBaglanti& db)
{
    return db.sorgu(QStringLiteral("select count(*) as n from kilit_deneme")).integer(QStringLiteral("n"));
}

// A window that tells when it is drawn.
class TBoyanan : public QWidget
{
public:
    std::function<void()> boyandi;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (boyandi)
            boyandi();
    }
};

const QString kEkle = QStringLiteral("insert into kilit_deneme (k) values (:k)");

} // namespace

class TstKilit : public QObject
{
    Q_OBJECT
private slots:
    void lockHeldPastTheWait()
    {
        test::TTestVeritabani t(200);
        beklemeSuresi(t.db(), 1500);
        test::TScriptedNotices n;
        TGunluk g;
        const int once = satirSayisi(t.db());
        {
            TKilitTutan kilit(t.dosya());
            bool mesgul = false;
            QElapsedTimer sure;
            sure.start();
            try {
                t.db().calistir(kEkle, {{QStringLiteral("k"), QStringLiteral("a")}});
            } catch (const TVeritabaniMesgul& e) {
                mesgul = true;
                QCOMPARE(e.message(), TVeritabaniMesgul::kullaniciMetni());
                QVERIFY(e.motorMetni().contains(QLatin1String("locked")));
            }
            QVERIFY(mesgul);
            // The setting's wait in all, not once per try.
            QVERIFY2(sure.elapsed() >= 1500 && sure.elapsed() < 2500, qPrintable(QString::number(sure.elapsed())));
            // Tried twice, the first failure logged with the engine's words.
            QCOMPARE(g.satirlar.size(), 1);
            QVERIFY2(g.satirlar.first().contains(QLatin1String("database is locked")), qPrintable(g.satirlar.first()));
            // The please-wait window came while waiting and went with the statement.
            QCOMPARE(n.beklemeGosterilen, 1);
            QCOMPARE(n.beklemeGizlenen, 1);

            // A transaction that cannot start writes nothing.
            bool yazildi = false;
            QVERIFY_THROWS_EXCEPTION(TVeritabaniMesgul, t.db().islem([&] {
                yazildi = true;
                t.db().calistir(kEkle, {{QStringLiteral("k"), QStringLiteral("b")}});
            }));
            QVERIFY(!yazildi);
        }
        QCOMPARE(satirSayisi(t.db()), once);
    }

    void lockLetGoWithinTheWait()
    {
        test::TTestVeritabani t(200);
        beklemeSuresi(t.db(), 1500);
        test::TScriptedNotices n;
        TGunluk g;
        const int once = satirSayisi(t.db());
        {
            TKilitTutan kilit(t.dosya(), 600);
            t.db().islem([&] { t.db().calistir(kEkle, {{QStringLiteral("k"), QStringLiteral("c")}}); });
        }
        QCOMPARE(satirSayisi(t.db()), once + 1);
        QVERIFY(g.satirlar.isEmpty());
        QVERIFY(n.notices.isEmpty());
    }

    // While the wait goes on the windows are drawn (a window asked to draw itself before the
    // statement is drawn before it ends); timers wait for the statement, and a call posted
    // before it that would run a statement inside the waiting one is refused as busy.
    void windowsDrawnWhileWaiting()
    {
        test::TTestVeritabani t(200);
        beklemeSuresi(t.db(), 3000);
        test::TScriptedNotices n;
        TBoyanan w;
        w.resize(200, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QElapsedTimer saat;
        saat.start();
        qint64 boyandi = -1, zamanlayici = -1, bitti = -1;
        w.boyandi = [&] {
            if (boyandi < 0)
                boyandi = saat.elapsed();
        };
        QTimer::singleShot(10, &w, [&] { zamanlayici = saat.elapsed(); });
        QString icerde;
        QMetaObject::invokeMethod(
            &w,
            [&] {
                try {
                    t.db().sorgu(QStringLiteral("select 1 as n"));
                    icerde = QStringLiteral("ran");
                } catch (const TVeritabaniMesgul&) {
                    icerde = QStringLiteral("refused");
                }
            },
            Qt::QueuedConnection);
        w.update();
        {
            TKilitTutan kilit(t.dosya(), 1500);
            t.db().calistir(kEkle, {{QStringLiteral("k"), QStringLiteral("d")}});
            bitti = saat.elapsed();
        }
        QVERIFY2(boyandi >= 0 && boyandi < bitti, qPrintable(QStringLiteral("%1 %2").arg(boyandi).arg(bitti)));
        QCOMPARE(n.beklemeGosterilen, 1);
        QCOMPARE(icerde, QStringLiteral("refused"));
        QTRY_VERIFY(zamanlayici >= 0);
        QVERIFY2(zamanlayici >= bitti, qPrintable(QStringLiteral("%1 %2").arg(zamanlayici).arg(bitti)));
    }

    void searchWorksWhenItsLogCannotBeWritten()
    {
        test::TTestVeritabani t(200);
        beklemeSuresi(t.db(), 200);
        test::TScriptedNotices n;
        TGunluk g;
        TProgramUser u;
        u.CariKodu = QStringLiteral("120.01.001");
        const auto loglar = [&] {
            return t.db().sorgu(QStringLiteral("select count(*) as n from TB_ARAMA")).integer(QStringLiteral("n"));
        };
        const int once = loglar();
        TKatalogArama arama(t.db(), u);
        TAramaKriteri k;
        k.metin = QStringLiteral("FILTRE");
        int gosterilen = -1;
        {
            TKilitTutan kilit(t.dosya());
            QVERIFY(arama.ara(k, [&](TSonuc&& r) { gosterilen = r.rowCount(); }));
        }
        QVERIFY(gosterilen > 0);
        QVERIFY(!g.satirlar.isEmpty());
        QCOMPARE(loglar(), once);
    }
};

QTEST_MAIN(TstKilit)
#include "tst_kilit.moc"
