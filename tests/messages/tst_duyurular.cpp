// Announcements, scrolling texts and requests on the embedded company database: who sees what
// and when, the record of the periodic popups, and what a request stores.
#include "TestSupport.h"

#include "core/ProgramUser.h"
#include "messages/Duyurular.h"
#include "messages/IstekSikayet.h"
#include "messages/YuruyenYazi.h"

#include <QDateTime>
#include <QtTest>

using namespace kv;

namespace {

// The three kinds of viewer used in the audience checks.
enum TKim { Bayi, Plasiyer1, Destek };

// Every viewer shares the customer code 120.01.001 and condition K01; a dealer's user code is the
// customer code, a representative is type 1 with PLS01, and sales support is type 2 with DESTEK.
TProgramUser kullanici(TKim kim, int terminal = 1)
{
    TProgramUser u;
    u.TerninalNo = terminal;
    u.CariKodu = QStringLiteral("120.01.001");
    u.KosulKodu = QStringLiteral("K01");
    if (kim != Bayi) {
        u.Plasiyermi = QStringLiteral("E");
        u.KullaniciTipi = kim == Plasiyer1 ? 1 : 2;
        u.PlasiyerKodu = kim == Plasiyer1 ? QStringLiteral("PLS01") : QStringLiteral("DESTEK");
        u.KullaniciKodu = u.PlasiyerKodu;
    } else {
        u.KullaniciTipi = 1;
        u.KullaniciKodu = u.CariKodu;
    }
    return u;
}

// Midnight of today plus fark days, written as text in the database's date-time form.
QString gun(int fark) { return QDate::currentDate().addDays(fark).startOfDay().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Inserts one announcement with the text "Duyuru <place> <group>", which tumMesajlar compares
// against, and returns the new row's key.
int duyuruEkle(TSirketBaglanti& db, const QString& yeri, const QString& grup, const QString& kisit, const QString& bas,
               const QString& son, const QString& tip = QStringLiteral("M"), const QByteArray& resim = {})
{
    db.calistir(QStringLiteral("insert into tb_reklam (yeri, tip, aciklama, resim, gosterilecek_grup, KISIT, BASLAMA_ZAMANI, "
                               "BITIS_ZAMANI) values (:yeri, :tip, :aciklama, :resim, :grup, :kisit, :bas, :son)"),
                {{"yeri", yeri}, {"tip", tip}, {"aciklama", QStringLiteral("Duyuru %1 %2").arg(yeri, grup)},
                 {"resim", resim}, {"grup", grup}, {"kisit", kisit}, {"bas", bas}, {"son", son}});
    // The new row is taken to be the one with the highest INCKEYNO.
    return db.sorgu(QStringLiteral("select max(INCKEYNO) as N from tb_reklam")).integer(QStringLiteral("N"));
}

// Counts the display records; a shown periodic announcement leaves one of these rows.
int detaySayisi(TSirketBaglanti& db)
{
    return db.sorgu(QStringLiteral("select count(*) as N from tb_reklamdetay")).integer(QStringLiteral("N"));
}

} // namespace

class TstDuyurular : public QObject
{
    Q_OBJECT
private slots:
    // Audience and live window, for the login announcement and the periodic popups alike.
    void kitleVeZaman_data()
    {
        // Place A is the login announcement and place P the periodic popup; group G reaches
        // everyone, K reaches only dealers whose condition matches regardless of case, and P
        // reaches representatives, where type 2 sees it only at login.
        QTest::addColumn<QString>("grup");
        QTest::addColumn<QString>("kisit");
        QTest::addColumn<int>("kim");
        QTest::addColumn<int>("bas"); // days from today
        QTest::addColumn<int>("son");
        QTest::addColumn<bool>("giriste");
        QTest::addColumn<bool>("periyodik");
        QTest::newRow("G dealer") << "G" << "" << int(Bayi) << -3 << 3 << true << true;
        QTest::newRow("G representative") << "G" << "" << int(Plasiyer1) << -3 << 3 << true << true;
        QTest::newRow("G sales support") << "G" << "" << int(Destek) << -3 << 3 << true << true;
        QTest::newRow("K own condition") << "K" << "K01" << int(Bayi) << -3 << 3 << true << true;
        QTest::newRow("K own condition, other case") << "K" << "k01" << int(Bayi) << -3 << 3 << true << true;
        QTest::newRow("K other condition") << "K" << "K02" << int(Bayi) << -3 << 3 << false << false;
        QTest::newRow("K never to a representative") << "K" << "K01" << int(Plasiyer1) << -3 << 3 << false << false;
        QTest::newRow("P never to a dealer") << "P" << "" << int(Bayi) << -3 << 3 << false << false;
        QTest::newRow("P representative type 1") << "P" << "" << int(Plasiyer1) << -3 << 3 << true << true;
        QTest::newRow("P type 2 only at login") << "P" << "" << int(Destek) << -3 << 3 << true << false;
        QTest::newRow("before its start") << "G" << "" << int(Bayi) << 1 << 3 << false << false;
        // Bounds are midnights, so an announcement whose end is today's midnight is still shown
        // today, and one that ended yesterday is not.
        QTest::newRow("on its end day") << "G" << "" << int(Bayi) << -3 << 0 << true << true;
        QTest::newRow("the day after") << "G" << "" << int(Bayi) << -3 << -1 << false << false;
    }
    void kitleVeZaman()
    {
        QFETCH(QString, grup);
        QFETCH(QString, kisit);
        QFETCH(int, kim);
        QFETCH(int, bas);
        QFETCH(int, son);
        QFETCH(bool, giriste);
        QFETCH(bool, periyodik);
        // The database is static and shared by all rows, so both tables are emptied before each
        // row.
        static test::TTestVeritabani t(100);
        TSirketBaglanti& db = t.db();
        db.calistir(QStringLiteral("delete from tb_reklam"));
        db.calistir(QStringLiteral("delete from tb_reklamdetay"));
        // One row for each place with the same audience and window, so each query's result can be
        // matched to its own key.
        const int a = duyuruEkle(db, QStringLiteral("A"), grup, kisit, gun(bas), gun(son));
        const int p = duyuruEkle(db, QStringLiteral("P"), grup, kisit, gun(bas), gun(son));
        const TProgramUser u = kullanici(TKim(kim));
        TDuyuruKaynagi k(db, u);
        const auto g = k.girisDuyurusu();
        QCOMPARE(bool(g), giriste);
        if (g)
            QCOMPARE(g->inckeyno, a);
        const auto y = k.yeniDuyuru();
        QCOMPARE(bool(y), periyodik);
        if (y)
            QCOMPARE(y->inckeyno, p);
    }

    // A periodic announcement: shown once as new, then only as a repeat once the interval has
    // passed; one record per workstation and viewer.
    void periyodikGosterim()
    {
        test::TTestVeritabani t(100);
        TSirketBaglanti& db = t.db();
        db.calistir(QStringLiteral("delete from tb_reklam"));
        const int id = duyuruEkle(db, QStringLiteral("P"), QStringLiteral("G"), QStringLiteral(""), gun(-1), gun(5));
        const TProgramUser u = kullanici(Bayi);
        TDuyuruKaynagi k(db, u);

        auto d = k.yeniDuyuru();
        QVERIFY(d);
        // Closing a first showing writes one display record.
        k.kapandi(*d, TDuyuruModu::Ilk);
        QCOMPARE(detaySayisi(db), 1);
        QVERIFY(!k.yeniDuyuru());
        // Just after the first showing, the 10-minute interval has not yet passed.
        QVERIFY2(!k.tekrarDuyuru(10), "just shown: not yet repeated");

        // Moving the display time 11 minutes back makes the 10-minute interval pass.
        db.calistir(QStringLiteral("update tb_reklamdetay set GOSTERIM_ZAMANI = :z"),
                    {{"z", QDateTime::currentDateTime().addSecs(-11 * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
        d = k.tekrarDuyuru(10);
        QVERIFY(d);
        QCOMPARE(d->inckeyno, id);
        k.kapandi(*d, TDuyuruModu::Tekrar);
        // A repeat updates the existing record rather than adding one.
        QCOMPARE(detaySayisi(db), 1);
        // The repeat reset the display time, so the interval must pass again.
        QVERIFY(!k.tekrarDuyuru(10));
        // With no interval, a row shown up to now is taken again.
        QVERIFY(k.tekrarDuyuru(0));

        // Another workstation and another viewer see it as new, each with a row of its own.
        const TProgramUser baskaTerminal = kullanici(Bayi, 2);
        TDuyuruKaynagi k2(db, baskaTerminal);
        QVERIFY(k2.yeniDuyuru());
        // yeniDuyuru is called a second time here and its result is closed at once, so it must
        // still return the announcement.
        k2.kapandi(*k2.yeniDuyuru(), TDuyuruModu::Ilk);
        const TProgramUser plasiyer = kullanici(Plasiyer1);
        TDuyuruKaynagi k3(db, plasiyer);
        k3.kapandi(*k3.yeniDuyuru(), TDuyuruModu::Ilk);
        // Ordered by terminal then viewer: (1, 120.01.001), (1, PLS01), (2, 120.01.001).
        const TSonuc r = db.sorgu(QStringLiteral("select terminal_no, musteri_id from tb_reklamdetay order by terminal_no, musteri_id"));
        QCOMPARE(r.rowCount(), 3);
        QCOMPARE(r.text(0, QStringLiteral("musteri_id")), QStringLiteral("120.01.001"));
        QCOMPARE(r.text(1, QStringLiteral("musteri_id")), QStringLiteral("PLS01"));
        QCOMPARE(r.integer(2, QStringLiteral("terminal_no")), 2);
    }

    void girisDuyurusuKaydedilmez()
    {
        test::TTestVeritabani t(100);
        TSirketBaglanti& db = t.db();
        db.calistir(QStringLiteral("delete from tb_reklam"));
        duyuruEkle(db, QStringLiteral("A"), QStringLiteral("G"), QStringLiteral(""), gun(-1), gun(1));
        const TProgramUser u = kullanici(Bayi);
        TDuyuruKaynagi k(db, u);
        const auto d = k.girisDuyurusu();
        QVERIFY(d);
        // Closing a login announcement leaves no record, so it is shown again at the next login.
        k.kapandi(*d, TDuyuruModu::Giris);
        QCOMPARE(detaySayisi(db), 0);
        QVERIFY(k.girisDuyurusu()); // again at the next login
    }

    void resimCozulemezse()
    {
        TDuyuru d;
        d.tip = QStringLiteral("R");
        d.resim = QByteArray("not a picture");
        // A picture announcement whose bytes cannot be decoded is not shown; with kind M the same
        // bytes are ignored.
        QVERIFY(!TDuyuruKaynagi::gosterilebilir(d));
        d.tip = QStringLiteral("M");
        QVERIFY(TDuyuruKaynagi::gosterilebilir(d));
    }

    // The strip: each text once per cycle, in the database's order; read again after the last;
    // an empty list leaves the strip alone.
    void yuruyenYaziDongusu()
    {
        // Each line holds a text and its duration.
        QList<TYuruyenYaziSatiri> liste{{QStringLiteral("bir"), 5}, {QStringLiteral("iki"), 7}};
        int okuma = 0;
        const auto oku = [&] { return ++okuma, liste; };
        TYuruyenYaziDongusu d;
        QStringList gorulen;
        for (int i = 0; i < 5; ++i)
            gorulen << d.tik(oku)->yazi;
        // Five ticks need three reads: the list is read again each time the texts in hand run out,
        // at ticks 1, 3 and 5.
        QCOMPARE(gorulen, (QStringList{"bir", "iki", "bir", "iki", "bir"}));
        QCOMPARE(okuma, 3);
        liste.clear();
        QCOMPARE(d.tik(oku)->yazi, QStringLiteral("iki")); // the list in hand runs out first
        // Once the list is empty, each tick reads again, finds nothing, and returns no line.
        QVERIFY(!d.tik(oku));
        QVERIFY(!d.tik(oku));
        QCOMPARE(okuma, 5); // an empty list is tried again at every step
    }

    void yuruyenYaziKitlesi_data()
    {
        QTest::addColumn<int>("kim");
        QTest::addColumn<QStringList>("yazilar");
        QTest::newRow("dealer") << int(Bayi) << QStringList{"herkes", "K01"};
        QTest::newRow("representative type 1") << int(Plasiyer1) << QStringList{"herkes", "plasiyer"};
        QTest::newRow("sales support") << int(Destek) << QStringList{"herkes"};
    }
    void yuruyenYaziKitlesi()
    {
        QFETCH(int, kim);
        QFETCH(QStringList, yazilar);
        static test::TTestVeritabani t(100);
        TSirketBaglanti& db = t.db();
        db.calistir(QStringLiteral("delete from tb_YuruyenYazi"));
        // Four texts: one for everyone, one for each condition code, and one for representatives.
        for (const auto& [yazi, grup, kisit] : {std::tuple{"herkes", "G", ""}, {"K01", "K", "K01"}, {"K02", "K", "K02"},
                                                {"plasiyer", "P", ""}})
            db.calistir(QStringLiteral("insert into tb_YuruyenYazi (yazi, sure, gosterilecek_grup, KISIT) values (:y, 5, :g, :k)"),
                        {{"y", yazi}, {"g", grup}, {"k", kisit}});
        const TProgramUser u = kullanici(TKim(kim));
        QStringList gorulen;
        for (const auto& s : yuruyenYazilariOku(db, u))
            gorulen << s.yazi;
        // Both lists are sorted because the order of the texts is not part of this check.
        gorulen.sort();
        yazilar.sort();
        QCOMPARE(gorulen, yazilar);
    }

    // "Tüm Mesajlar" ignores the time window and the place, but not the audience.
    void tumMesajlar()
    {
        test::TTestVeritabani t(100);
        TSirketBaglanti& db = t.db();
        db.calistir(QStringLiteral("delete from tb_reklam"));
        db.calistir(QStringLiteral("delete from tb_YuruyenYazi"));
        duyuruEkle(db, QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("K01"), gun(-30), gun(-20));
        duyuruEkle(db, QStringLiteral("P"), QStringLiteral("P"), QStringLiteral(""), gun(-1), gun(1));
        duyuruEkle(db, QStringLiteral("P"), QStringLiteral("G"), QStringLiteral(""), gun(-1), gun(1), QStringLiteral("R"));
        db.calistir(QStringLiteral("insert into tb_YuruyenYazi (yazi, gosterilecek_grup) values ('kayan', 'G')"));
        const TProgramUser bayi = kullanici(Bayi);
        // The dealer gets the expired K01 announcement but not the P one; the G announcement of
        // kind R is not listed either, while the G scrolling text is.
        QCOMPARE(tumMesajlariOku(db, bayi), (QStringList{"Duyuru A K", "kayan"}));
        const TProgramUser destek = kullanici(Destek);
        // Sales support gets the P announcement (the periodic-only limit does not apply here) and
        // not the dealers' K one.
        QCOMPARE(tumMesajlariOku(db, destek), (QStringList{"Duyuru P P", "kayan"}));
    }

    void istek_data()
    {
        QTest::addColumn<int>("kim");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("gider");
        QTest::addColumn<QString>("kayitId");
        // An empty message is refused and stores nothing, but blanks count as a message; the text
        // is stored exactly, and KAYITID holds the writer's user code while CARI_KOD holds the
        // customer code.
        QTest::newRow("empty refused") << int(Bayi) << "" << false << "";
        QTest::newRow("blanks are a message") << int(Bayi) << "   " << true << "120.01.001";
        QTest::newRow("Turkish text exactly") << int(Bayi) << "Şubat ayı İĞDIR ığdır çöğüş; 'tırnak' --" << true
                                              << "120.01.001";
        QTest::newRow("representative writes") << int(Plasiyer1) << "Katalog güncellensin" << true << "PLS01";
    }
    void istek()
    {
        QFETCH(int, kim);
        QFETCH(QString, mesaj);
        QFETCH(bool, gider);
        QFETCH(QString, kayitId);
        // Shared by all rows, so the table is emptied before each row.
        static test::TTestVeritabani t(100);
        TSirketBaglanti& db = t.db();
        db.calistir(QStringLiteral("delete from TB_ISTEKSIKAYET"));
        const TProgramUser u = kullanici(TKim(kim));
        TIstekSikayet is(db, u);
        QCOMPARE(is.gonder(mesaj), gider);
        const TSonuc r = db.sorgu(QStringLiteral("select CARI_KOD, KAYITID, MESSAGE from TB_ISTEKSIKAYET"));
        QCOMPARE(r.rowCount(), gider ? 1 : 0);
        if (gider) {
            QCOMPARE(r.text(QStringLiteral("CARI_KOD")), QStringLiteral("120.01.001"));
            QCOMPARE(r.text(QStringLiteral("KAYITID")), kayitId);
            QCOMPARE(r.text(QStringLiteral("MESSAGE")), mesaj);
        }
    }
};

QTEST_GUILESS_MAIN(TstDuyurular)
#include "tst_duyurular.moc"
