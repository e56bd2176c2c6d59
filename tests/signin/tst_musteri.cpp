// Loading the served customer, the representative card, the customer choice and switch.
#include "TestSupport.h"
#include "core/Kurulum.h"
#include "core/Oturum.h"
#include "signin/MusteriBaglami.h"
#include "signin/ui/frmMusteriBilgi.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace kv;

namespace {
// A login context whose announcements are recorded.
struct TKayitGorunum
{
    // TOturum gets a TKurulum on this empty folder, so tests never read a real installation.
    QTemporaryDir dir;
    TOturum oturum{std::make_unique<TKurulum>(dir.path())};
    // Bound after oturum is built, since members initialise in declaration order. Changes through
    // u are the session's own user.
    TProgramUser& u = oturum.user();
    // Signal names in emission order. Customer changes record the code held in u at the moment of
    // emission.
    QStringList olaylar;
    QString temsilci;
    TKayitGorunum()
    {
        QObject::connect(&oturum, &TOturum::musteriDegisti,
                         [this] { olaylar << QStringLiteral("musteri:") + u.CariKodu; });
        QObject::connect(&oturum, &TOturum::kosulDegisti, [this](const QString& k) { olaylar << QStringLiteral("kosul:") + k; });
        // Only the representative's name is kept; the other two arguments are ignored.
        QObject::connect(&oturum, &TOturum::temsilciDegisti, [this](const QString& ad, const QString&, const QString&) {
            temsilci = ad;
            olaylar << QStringLiteral("temsilci");
        });
        QObject::connect(&oturum, &TOturum::cariSecimiBitti, [this] { olaylar << QStringLiteral("grid"); });
    }
};

// A lookup that answers with a fixed code and remembers how it was asked.
struct TSahteSecici
{
    // Returned only for customer lookups; any other lookup type gets an empty string, which reads
    // as nothing chosen.
    QString cevap;
    // Counts lookups, so a test can prove none was made.
    int cagri = 0;
    bool zorunlu = false;
    QStringList kisit;
    TRehberSecici fn()
    {
        // Each call overwrites zorunlu and kisit, so they describe only the last lookup.
        return [this](TRehberListType tur, bool z, const TRehberKisit& k) {
            ++cagri;
            zorunlu = z;
            kisit = k.satirlar;
            return tur == rbCari ? cevap : QString();
        };
    }
};

// Two customers: one whose condition has a general-discount row, one whose has none.
void kosulluCariler(TSirketBaglanti& db)
{
    // K.001 has an empty S_YEDEK3, a lowercase "e" in S_YEDEK4 and representative PLS01. K.002 has
    // "H", "E", PESINCARI "E" and a representative code with no card.
    db.calistir(QStringLiteral("insert into tb_carisabit (cari_kod, cari_isim, kosul_kodu, plasiyer_kodu, S_YEDEK3, S_YEDEK4) "
                               "values ('K.001', 'KOŞULLU OTO', 'KTEST1', 'PLS01', '', 'e')"));
    db.calistir(QStringLiteral("insert into tb_carisabit (cari_kod, cari_isim, kosul_kodu, plasiyer_kodu, S_YEDEK3, S_YEDEK4, "
                               "PESINCARI) values ('K.002', 'KOŞULSUZ OTO', 'KYOK', 'YOKPLS', 'H', 'E', 'E')"));
    // Only KTEST1 gets tb_kosul and tb_kosulgenel rows; KYOK has neither.
    db.calistir(QStringLiteral("insert into tb_kosul (kosul_kodu, kosul_raporkodu) values ('KTEST1', 'RAPOR1')"));
    db.calistir(QStringLiteral("insert into tb_kosulgenel (kosul_kodu, genel1, genel2, genel3) values ('KTEST1', 10, 5, 2.5)"));
}
} // namespace

class TstMusteri : public QObject
{
    Q_OBJECT
private slots:
    void loadsTheCustomerAndShowsIt()
    {
        test::TTestVeritabani t(200);
        kosulluCariler(t.db());
        TKayitGorunum g;
        TProgramUser& u = g.u;
        // A non-default terminal number is set before loading.
        u.TerninalNo = 2;
        TMusteriBaglami m(t.db(), g.oturum);
        m.MusteriYukle(QStringLiteral("K.001"));
        QCOMPARE(u.CariKodu, QStringLiteral("K.001"));
        QCOMPARE(u.Cariisim, QStringLiteral("KOŞULLU OTO"));
        QVERIFY(u.CariIsEkIskonto);    // S_YEDEK3 empty
        QVERIFY(!u.OdemeyeYonlendir);  // S_YEDEK4 "e" is not "E"
        QVERIFY(!u.PesinCari);         // PESINCARI left to its default "H"
        QCOMPARE(u.Genel1, 10.0);
        QCOMPARE(u.Genel3, 2.5);
        QVERIFY(g.olaylar.contains(QStringLiteral("temsilci")));
        // One load emits musteriDegisti once, after CariKodu is already the new code.
        QCOMPARE(g.olaylar.filter(QStringLiteral("musteri:")), QStringList{QStringLiteral("musteri:K.001")});

        m.MusteriYukle(QStringLiteral("K.002"));
        QVERIFY(!u.CariIsEkIskonto);
        QVERIFY(u.OdemeyeYonlendir);
        QVERIFY(u.PesinCari);
    }

    // Loading K.002 after K.001 keeps K.001's general discounts and report code, because KYOK has
    // no rows. kosulDegisti is still emitted with the new code.
    void customerWithoutConditionRowKeepsThePreviousDiscounts()
    {
        test::TTestVeritabani t(200);
        kosulluCariler(t.db());
        TKayitGorunum g;
        TProgramUser& u = g.u;
        TMusteriBaglami m(t.db(), g.oturum);
        m.MusteriYukle(QStringLiteral("K.001"));
        const QString rapor = u.KosulRaporKodu;
        g.olaylar.clear();
        g.temsilci = QStringLiteral("önceki");
        m.MusteriYukle(QStringLiteral("K.002"));
        QCOMPARE(u.KosulKodu, QStringLiteral("KYOK"));
        QCOMPARE(u.Genel1, 10.0);
        QCOMPARE(u.Genel2, 5.0);
        QCOMPARE(u.KosulRaporKodu, rapor);
        QVERIFY(g.olaylar.contains(QStringLiteral("kosul:KYOK")));
        // A representative without a card leaves the box as it was.
        QCOMPARE(g.temsilci, QStringLiteral("önceki"));
    }

    // An unknown code still becomes the current code. The name is cleared, and the extra discount
    // flag comes out true, as with an empty S_YEDEK3.
    void unknownCodeLoadsAnEmptyCustomer()
    {
        test::TTestVeritabani t(200);
        TKayitGorunum g;
        TProgramUser& u = g.u;
        u.Cariisim = QStringLiteral("eski");
        TMusteriBaglami m(t.db(), g.oturum);
        m.MusteriYukle(QStringLiteral("YOK.000"));
        QCOMPARE(u.CariKodu, QStringLiteral("YOK.000"));
        QVERIFY(u.Cariisim.isEmpty());
        QVERIFY(u.CariIsEkIskonto);
    }

    // At start an empty answer returns false. The lookup is mandatory and restricted by the user's
    // representative rows; a chosen code is then loaded in full.
    void choiceAtStart()
    {
        test::TTestVeritabani t(200);
        TKayitGorunum g;
        TProgramUser& u = g.u;
        u.Plasiyermi = QStringLiteral("E");
        u.PlasiyerCariKisit = QStringList{QStringLiteral(" and plasiyer_kodu='PLS01'")};
        TMusteriBaglami m(t.db(), g.oturum);
        TSahteSecici s;
        QVERIFY(!m.CariSecimBaslangic(s.fn())); // nothing chosen: the program ends
        QVERIFY(s.zorunlu);
        QCOMPARE(s.kisit, u.PlasiyerCariKisit);
        s.cevap = QStringLiteral("120.01.001");
        QVERIFY(m.CariSecimBaslangic(s.fn()));
        QCOMPARE(u.CariKodu, QStringLiteral("120.01.001"));
        QVERIFY(!u.Cariisim.isEmpty());
    }

    void switchOfCustomer()
    {
        test::TTestVeritabani t(200);
        kosulluCariler(t.db());
        TKayitGorunum g;
        TProgramUser& u = g.u;
        u.Plasiyermi = QStringLiteral("E");
        TMusteriBaglami m(t.db(), g.oturum);
        m.MusteriYukle(QStringLiteral("K.001"));
        g.olaylar.clear();

        // Cancelled: the customer stays, the account grid is emptied all the same.
        TSahteSecici vazgec;
        int baglanti = 0;
        auto kontrol = [&] { ++baglanti; return true; };
        m.ackCariSecimExecute(kontrol, vazgec.fn());
        QCOMPARE(u.CariKodu, QStringLiteral("K.001"));
        QCOMPARE(g.olaylar, QStringList{QStringLiteral("grid")});
        // A switch during the session is not mandatory, unlike the choice at start.
        QVERIFY(!vazgec.zorunlu);

        TSahteSecici sec;
        sec.cevap = QStringLiteral("K.002");
        m.ackCariSecimExecute(kontrol, sec.fn());
        QCOMPARE(u.CariKodu, QStringLiteral("K.002"));
        QCOMPARE(g.olaylar.last(), QStringLiteral("grid"));
        QCOMPARE(baglanti, 2);

        // A lost connection stops the switch before the lookup.
        TSahteSecici hic;
        // With a failed connection check the lookup is never called.
        m.ackCariSecimExecute([] { return false; }, hic.fn());
        QCOMPARE(hic.cagri, 0);
    }

    // A dealer switch only checks the connection: no lookup and no signal.
    void dealerSwitchOnlyChecksTheConnection()
    {
        test::TTestVeritabani t(200);
        TKayitGorunum g; // Plasiyermi "H"
        TMusteriBaglami m(t.db(), g.oturum);
        TSahteSecici s;
        int baglanti = 0;
        m.ackCariSecimExecute([&] { ++baglanti; return true; }, s.fn());
        QCOMPARE(baglanti, 1);
        QCOMPARE(s.cagri, 0);
        QVERIFY(g.olaylar.isEmpty());
    }

    void customerInformationDialog()
    {
        TProgramUser u;
        u.Cariisim = QStringLiteral("ŞAHİN OTO");
        u.CariAdres = QStringLiteral("Sanayi Sitesi 3. Blok");
        u.CariIl = QStringLiteral("İZMİR");
        u.CariIlce = QStringLiteral("BORNOVA");
        u.CariTel = QStringLiteral("0232 000 00 00");
        TfrmMusteriBilgi d(u);
        QCOMPARE(d.windowTitle(), QStringLiteral("Müşteri Bilgileri"));
        // İl and ilçe are joined with " / " into one box.
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("edtIlIlce"))->text(), QStringLiteral("İZMİR / BORNOVA"));
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("edtUnvan"))->text(), u.Cariisim);
        QVERIFY(d.findChild<QLineEdit*>(QStringLiteral("edtAdres"))->isReadOnly());
    }
};

QTEST_MAIN(TstMusteri)
#include "tst_musteri.moc"
