// The statement's procedures on the embedded company database and the demo accounts behind
// them: the late payer owes, the dealer in credit does not, invoices stand behind movements.
#include "TestSupport.h"
#include "account/HesapSql.h"
#include "account/HesapToplam.h"
#include "account/PosMakbuz.h"

#include <QtTest>

using namespace kv;

namespace {
// Demo customer codes: the first owes on late invoices and the second is in credit. The tests
// below expect demo data for both.
const QString kGecikmeli = QStringLiteral("120.01.006");
const QString kAlacakli = QStringLiteral("120.01.005");

// Parameter set for the procedures keyed on one customer code.
TParams cari(const QString& kod) { return {{QStringLiteral("CARIKOD"), kod}}; }
} // namespace

// One demo database, built once in initTestCase, is shared by every slot. Rows written by one test
// remain for the slots QtTest runs after it in declaration order.
class TstHesapProsedurleri : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::TTestVeritabani> m_t;
    TSirketBaglanti& db() { return m_t->db(); }

private slots:
    void initTestCase() { m_t = std::make_unique<test::TTestVeritabani>(300); }

    // Columns, order, running balance; the last balance is the totals' balance.
    void cariHareketVeToplamlar_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("borclu");
        QTest::newRow("late payer owes") << kGecikmeli << true;
        QTest::newRow("dealer in credit") << kAlacakli << false;
    }
    // Walks the rows adding debit minus credit and requires each BAKIYE to match within half a
    // cent. Example: a 100 debit row then a 30 credit row must show BAKIYE 100, then 70. Dates
    // must not go backwards, and each movement type must be one character.
    void cariHareketVeToplamlar()
    {
        QFETCH(QString, kod);
        QFETCH(bool, borclu);
        const TSonuc s = db().sorgu(HesapSql::cariHareket(), cari(kod));
        QVERIFY(s.rowCount() > 20);
        for (const char* k : {"TARIH", "BELGE_NO", "ACIKLAMA", "VADE_TARIHI", "PROJE_KODU", "BORC", "ALACAK", "BAKIYE",
                              "HAREKET_TURU"})
            QVERIFY2(s.columnIndex(QString::fromLatin1(k)) >= 0, k);
        double bakiye = 0;
        for (int i = 0; i < s.rowCount(); ++i) {
            bakiye += s.real(i, QStringLiteral("BORC")) - s.real(i, QStringLiteral("ALACAK"));
            QVERIFY(qAbs(s.real(i, QStringLiteral("BAKIYE")) - bakiye) < 0.005);
            if (i > 0)
                QVERIFY(s.dateTime(i - 1, QStringLiteral("TARIH")) <= s.dateTime(i, QStringLiteral("TARIH")));
            QCOMPARE(s.text(i, QStringLiteral("HAREKET_TURU")).size(), 1);
        }
        const TCariToplam t = cariToplamOku(db(), kod);
        // The totals helper must agree with the last running balance, which ties the grid's final
        // row to the balance labels.
        QVERIFY(qAbs(t.acikBorc() - bakiye) < 0.005);
        QCOMPARE(t.borcluMu, borclu);
        QCOMPARE(t.bakiyeBasligi(), borclu ? QStringLiteral("Borç Bakiye") : QStringLiteral("Alacak Bakiye"));
        // The credit balance is stored as a positive amount; the title carries the side.
        if (!borclu)
            QCOMPARE(t.bakiye, 2500.0);
    }

    void bakiyeBasligi_data()
    {
        QTest::addColumn<double>("borc");
        QTest::addColumn<double>("alacak");
        QTest::addColumn<double>("bakiye");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("owes") << 300.0 << 100.0 << 200.0 << QStringLiteral("Borç Bakiye");
        QTest::newRow("in credit") << 100.0 << 300.0 << 200.0 << QStringLiteral("Alacak Bakiye");
        QTest::newRow("zero") << 100.0 << 100.0 << 0.0 << QStringLiteral("Alacak Bakiye");
    }
    // bakiye is always the magnitude: 100 debit and 300 credit give 200, not -200, and the signbit
    // check also rejects a negative zero. An even account counts as credit.
    void bakiyeBasligi()
    {
        QFETCH(double, borc);
        QFETCH(double, alacak);
        QFETCH(double, bakiye);
        QFETCH(QString, baslik);
        const TCariToplam t = cariToplamHesapla(borc, alacak);
        QCOMPARE(t.bakiye, bakiye);
        QCOMPARE(t.bakiyeBasligi(), baslik);
        QVERIFY(!std::signbit(t.bakiye));
    }

    // Every movement the previous-year procedure returns must be dated in the calendar year before
    // today's.
    void oncekiSene()
    {
        const TSonuc s = db().sorgu(HesapSql::oncekiSeneCariHareket(), cari(kGecikmeli));
        QVERIFY(s.rowCount() > 0);
        const int yil = QDate::currentDate().year() - 1;
        for (int i = 0; i < s.rowCount(); ++i)
            QCOMPARE(s.dateTime(i, QStringLiteral("TARIH")).date().year(), yil);
    }

    // Pending documents must all fall due today or later.
    void bekleyenEvrak()
    {
        const TSonuc s = db().sorgu(HesapSql::cekSenet(), cari(kGecikmeli));
        QVERIFY(s.rowCount() >= 1);
        for (const char* k : {"EVRAK_TIPI", "EVRAKNO", "VADETARIH", "ASIL_BORCLU", "TUTAR", "EVRAK_BILGI", "SERINO"})
            QVERIFY2(s.columnIndex(QString::fromLatin1(k)) >= 0, k);
        for (int i = 0; i < s.rowCount(); ++i)
            QVERIFY(s.dateTime(i, QStringLiteral("VADETARIH")).date() >= QDate::currentDate());
    }

    // Every invoice movement of the demo dealer has its invoice, whose lines add up to it.
    void faturaHareketinArkasinda()
    {
        const TSonuc h = db().sorgu(HesapSql::cariHareket(), cari(kGecikmeli));
        int bakilan = 0;
        // Walks back from the newest movement and checks the first five invoice movements of type
        // B. The final count requires the dealer to have at least five.
        for (int i = h.rowCount() - 1; i >= 0 && bakilan < 5; --i) {
            if (h.text(i, QStringLiteral("HAREKET_TURU")) != QLatin1String("B"))
                continue;
            ++bakilan;
            // Exactly one invoice must match the customer and document number, with a recorded
            // amount equal to the movement's debit. Its lines, found by FIS_KEY, must sum
            // VAT-inclusive to the same amount.
            const TSonuc f = db().sorgu(HesapSql::getFatura(), {{QStringLiteral("KOD"), kGecikmeli},
                                                                {QStringLiteral("NO"), h.text(i, QStringLiteral("BELGE_NO"))}});
            QCOMPARE(f.rowCount(), 1);
            QCOMPARE(f.real(QStringLiteral("FAT_CARIYE_KAYIT_TUTARI")), h.real(i, QStringLiteral("BORC")));
            const TSonuc d = db().sorgu(HesapSql::getFaturaDetay(), {{QStringLiteral("NO"), f.text(QStringLiteral("FIS_KEY"))},
                                                                     {QStringLiteral("KOD"), kGecikmeli}});
            QVERIFY(d.rowCount() >= 1);
            double toplam = 0;
            for (int j = 0; j < d.rowCount(); ++j)
                toplam += d.real(j, QStringLiteral("KDVLITUTAR"));
            QVERIFY(qAbs(toplam - h.real(i, QStringLiteral("BORC"))) < 0.005);
        }
        QCOMPARE(bakilan, 5);
    }

    // Key 12 brings only its own lines: not those of 112, not another customer's.
    void faturaSatirlariTamAnahtarla()
    {
        // Clears both keys first, so the result does not depend on demo rows. Key 112 contains 12
        // as text, and the third row shares key 12 with another customer. Only an exact key match
        // filtered by customer returns the single BU line.
        db().calistir(QStringLiteral("delete from TBLFATUTRA where FIS_KEY in (12, 112)"));
        const QString ins = QStringLiteral("insert into TBLFATUTRA (FIS_KEY, CARI_KOD, STOK_KODU, STOK_ADI, MIKTAR) "
                                           "values (:k, :c, :s, 'X', 1)");
        db().calistir(ins, {{QStringLiteral("k"), 12}, {QStringLiteral("c"), kGecikmeli}, {QStringLiteral("s"), QStringLiteral("BU")}});
        db().calistir(ins, {{QStringLiteral("k"), 112}, {QStringLiteral("c"), kGecikmeli}, {QStringLiteral("s"), QStringLiteral("YUZONIKI")}});
        db().calistir(ins, {{QStringLiteral("k"), 12}, {QStringLiteral("c"), kAlacakli}, {QStringLiteral("s"), QStringLiteral("BASKA")}});
        const TSonuc d = db().sorgu(HesapSql::getFaturaDetay(), {{QStringLiteral("NO"), QStringLiteral("12")},
                                                                 {QStringLiteral("KOD"), kGecikmeli}});
        QCOMPARE(d.rowCount(), 1);
        QCOMPARE(d.text(QStringLiteral("STOK_KODU")), QStringLiteral("BU"));
    }

    // The demo dealer has two card receipts, and there are three bank accounts. The column checks
    // fix the names that the finance page reads.
    void makbuzVeBankaHesaplari()
    {
        const TSonuc m = db().sorgu(HesapSql::bankaMakbuz(), {{QStringLiteral("KOD"), kGecikmeli}});
        QCOMPARE(m.rowCount(), 2);
        for (const char* k : {"CARI_KOD", "CARI_ISIM", "ISLEMTARIHI", "BANKAADI", "TAKSITSAYISI", "KARTUZERINDEKIISIM",
                              "KARTNO", "ONAYKODU", "IPADRES", "TUTAR", "ISLEMNO", "KOMISYONLUTUTAR"})
            QVERIFY2(m.columnIndex(QString::fromLatin1(k)) >= 0, k);
        QVERIFY(!m.text(QStringLiteral("CARI_ISIM")).isEmpty());
        const TSonuc b = db().sorgu(HesapSql::bankaBilgileri());
        QCOMPARE(b.rowCount(), 3);
        for (const char* k : {"banka_adi", "subesi", "hesap_no", "iban_no", "aciklama"})
            QVERIFY2(b.columnIndex(QString::fromLatin1(k)) >= 0, k);
    }

    // Blanks are dropped, then the first six and last four digits are kept and the rest become
    // stars. An already masked number passes unchanged, and nine digits give five stars plus the
    // last four.
    void kartNumarasi_data()
    {
        QTest::addColumn<QString>("kart");
        QTest::addColumn<QString>("basilan");
        QTest::newRow("whole number") << "4543601234567890" << "454360******7890";
        QTest::newRow("with blanks") << "4090 7012 3456 7812" << "409070******7812";
        QTest::newRow("already masked") << "554960******1234" << "554960******1234";
        QTest::newRow("short number keeps the last four") << "123456789" << "*****6789";
        QTest::newRow("empty") << "" << "";
    }
    void kartNumarasi()
    {
        QFETCH(QString, kart);
        QFETCH(QString, basilan);
        QCOMPARE(kartNoMaskele(kart), basilan);
    }

    // An unknown document number yields no rows but still the full column set, so callers can look
    // up columns on an empty result.
    void bilinmeyenFatura()
    {
        const TSonuc f = db().sorgu(HesapSql::getFatura(), {{QStringLiteral("KOD"), kGecikmeli},
                                                            {QStringLiteral("NO"), QStringLiteral("YOK-0001")}});
        QVERIFY(f.isEmpty());
        QVERIFY(f.columnIndex(QStringLiteral("FIS_KEY")) >= 0);
    }
};

QTEST_GUILESS_MAIN(TstHesapProsedurleri)
#include "tst_hesapprosedurleri.moc"
