// Equivalents and complementary groups, the equivalents' prices, the documents of a product,
// the messaging address and the stock movements, on the demo database.
#include "TestSupport.h"
#include "core/Servisler.h"
#include "products/IliskiSql.h"
#include "products/MuadilSiparis.h"
#include "products/UrunBelgeleri.h"
#include "products/UrunGrubu.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace kv;
using namespace kv::test;

namespace {

// A list held in memory for urunListesindeAdim. cari holds the current row, and each name is the
// code followed by " ADI".
struct TDiziListesi : IUrunListesi
{
    QStringList kodlar;
    int cari = 0;
    int satirSayisi() const override { return int(kodlar.size()); }
    int cariSatir() const override { return cari; }
    void setCariSatir(int s) override { cari = s; }
    QString stokKodu(int s) const override { return kodlar.at(s); }
    QString stokAdi(int s) const override { return kodlar.at(s) + QStringLiteral(" ADI"); }
};

QVariant tekDeger(TSirketBaglanti& db, const QString& sql, const TParams& p = {})
{
    const TSonuc r = db.sorgu(sql, p);
    // An empty result gives a null QVariant. Otherwise the value is the first column of the first
    // row, which may itself be null.
    return r.isEmpty() ? QVariant() : r.rowValues(0).value(0);
}

} // namespace

class TstUrunGrubu : public QObject
{
    Q_OBJECT

private slots:
    void miktarKurali_data()
    {
        QTest::addColumn<int>("miktar");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<bool>("uygun");
        // A quantity must be positive and a multiple of the minimum: 10 of 5 passes, 7 of 5 fails,
        // and 0 or a negative number always fails.
        QTest::newRow("10 of 5") << 10 << 5 << true;
        QTest::newRow("7 of 5") << 7 << 5 << false;
        QTest::newRow("0 of 5") << 0 << 5 << false;
        QTest::newRow("negative") << -5 << 5 << false;
        // A minimum of 0 or below sets no step, so any positive quantity is accepted.
        QTest::newRow("minimum 0 takes any positive") << 3 << 0 << true;
        QTest::newRow("minimum 0, quantity 0") << 0 << 0 << false;
        QTest::newRow("minimum below 0") << 4 << -2 << true;
    }
    void miktarKurali()
    {
        QFETCH(int, miktar);
        QFETCH(int, minimum);
        QFETCH(bool, uygun);
        QCOMPARE(muadilMiktarUygun(miktar, minimum), uygun);
    }

    void tamamlayiciFiltresiTirnaklari()
    {
        // The list begins with a space and sits in parentheses. Each code is in single quotes, and
        // an inner quote is doubled, so O'NEIL-1 becomes 'O''NEIL-1'.
        QCOMPARE(tamamlayiciFiltresi({QStringLiteral("ATF.100004"), QStringLiteral("O'NEIL-1")}),
                 QStringLiteral(" ('ATF.100004','O''NEIL-1')"));
    }

    // Maintenance refusals and writes, for both kinds; the search follows the member rows.
    void grupBakimi()
    {
        TTestVeritabani t(60);
        // The same steps run for equivalents and for complementary groups. Only equivalents also
        // write muadil_grup on the stock record.
        for (TGrupTuru tur : {TGrupTuru::Muadil, TGrupTuru::Tamamlayici}) {
            TUrunGrubu g(t.db(), tur);
            // A name of blanks only is refused with id 0. Saving under an existing id renames the
            // group and returns that same id.
            QCOMPARE(g.grupKaydet(0, QStringLiteral("  ")), qint64(0));
            const qint64 id = g.grupKaydet(0, QStringLiteral("TEST GRUBU"));
            QVERIFY(id > 0);
            QCOMPARE(g.grupKaydet(id, QStringLiteral("TEST GRUBU 2")), id);
            using S = TUrunGrubu::TUyeSonucu;
            // The checks come in this order: group 0 gives GrupYok, an empty code gives KodBos,
            // and an unknown code gives KodYok. The lowercase krk.100006 is accepted, so codes are
            // matched regardless of case.
            QCOMPARE(g.uyeKaydet(0, 0, QStringLiteral("KRK.100006")), S::GrupYok);
            QCOMPARE(g.uyeKaydet(id, 0, QString()), S::KodBos);
            QCOMPARE(g.uyeKaydet(id, 0, QStringLiteral("YOK.999999")), S::KodYok);
            QCOMPARE(g.uyeKaydet(id, 0, QStringLiteral("krk.100006")), S::Kaydedildi);
            QCOMPARE(g.uyeKaydet(id, 0, QStringLiteral("IPE.100009")), S::Kaydedildi);
            const TSonuc adlar = g.uyeAdlari(id);
            QCOMPARE(adlar.rowCount(), 2);
            // uyeAdi looks up the name in the result by the code as typed. A code that is not a
            // member gives an empty string.
            QVERIFY(TUrunGrubu::uyeAdi(adlar, QStringLiteral("krk.100006")).startsWith(QStringLiteral("V KAYIŞI")));
            QCOMPARE(TUrunGrubu::uyeAdi(adlar, QStringLiteral("BRF.100001")), QString());
            QCOMPARE(g.uyeler(id).rowCount(), 2);
            if (tur == TGrupTuru::Muadil)
                QCOMPARE(tekDeger(t.db(), QStringLiteral("select muadil_grup from tb_stoksabit where stok_kodu='KRK.100006'"))
                             .toLongLong(),
                         id);
            // A member is removed by the inckeyno of its row.
            g.uyeSil(g.uyeler(id).value(1, QStringLiteral("inckeyno")).toLongLong());
            QCOMPARE(g.uyeler(id).rowCount(), 1);
            // Deleting the group removes its members as well, and clears muadil_grup back to null
            // for equivalents.
            g.grupSil(id);
            QCOMPARE(g.uyeler(id).rowCount(), 0); // the members went with their group
            if (tur == TGrupTuru::Muadil)
                QVERIFY(tekDeger(t.db(), QStringLiteral("select muadil_grup from tb_stoksabit where stok_kodu='KRK.100006'"))
                            .isNull());
        }
    }

    void muadilFiyatlari()
    {
        TTestVeritabani t(60);
        // Group "1" for the demo dealer holds three products. BRF.100001 comes first with a
        // picture (IMG 1), and the third has stock state "5YOK".
        const TSonuc r = muadilStok(t.db(), QStringLiteral("120.01.001"), QStringLiteral("1"));
        QCOMPARE(r.rowCount(), 3);
        QCOMPARE(r.text(0, QStringLiteral("STOK_KODU")), QStringLiteral("BRF.100001"));
        QCOMPARE(r.integer(0, QStringLiteral("IMG")), 1);
        QCOMPARE(r.text(2, QStringLiteral("STOK_DURUM")), QStringLiteral("5YOK"));
        // The basket's own price of the same product for the same customer.
        t.db().calistir(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                       "terminal_no, cep_isk, kayit_id, sp_not) values ('120.01.001', 'DRM.100002', 1, "
                                       "'H', '', 1, 0, '120.01.001', '')"));
        const double sepet = tekDeger(t.db(), QStringLiteral("select NETMALIYET from vw_sepet_fiyat where "
                                                            "cari_kodu='120.01.001' and stok_kodu='DRM.100002'"))
                                 .toDouble();
        // NETMALIYET is the basket view's price for the same customer and product, rounded to
        // kuruş. Its VAT price is net x 120 / 100, also rounded to kuruş.
        QCOMPARE(r.real(1, QStringLiteral("NETMALIYET")), std::round(sepet * 100) / 100);
        QVERIFY(r.real(1, QStringLiteral("NETMALIYET")) < 162.0);
        QCOMPARE(r.real(1, QStringLiteral("KDVNETMALIYET")), std::round(r.real(1, QStringLiteral("NETMALIYET")) * 120) / 100);
        // An unknown group gives no rows.
        QCOMPARE(muadilStok(t.db(), QStringLiteral("120.01.001"), QStringLiteral("999999")).rowCount(), 0);
    }

    // The showcase oil filter: its own picture, two stored pictures and a PDF.
    void belgeler()
    {
        TTestVeritabani t(60);
        // BRF.100001 has four documents: its own picture, two stored pictures and the PDF. The
        // pictures come first and the PDF last.
        const QList<TUrunBelgesi> b = urunBelgeleri(t.db(), QStringLiteral("BRF.100001"));
        QCOMPARE(b.size(), 4);
        QVERIFY(b.at(0).resim && b.at(1).resim && b.at(2).resim);
        QCOMPARE(b.at(1).uzanti, QStringLiteral("png"));
        QVERIFY(!b.at(3).resim);
        QCOMPARE(b.at(3).uzanti, QStringLiteral("pdf"));
        QVERIFY(b.at(3).veri.startsWith("%PDF-"));
        // A product with no documents gives an empty list.
        QVERIFY(urunBelgeleri(t.db(), QStringLiteral("KRK.100006")).isEmpty());

        QString yol;
        {
            // TGeciciBelge writes the bytes to a temporary file named kervan-belge-… with the
            // document's extension. The inner block ends its life so the removal can be checked.
            TGeciciBelge g(b.at(3).veri, b.at(3).uzanti);
            yol = g.dosya();
            const QFileInfo fi(yol);
            QVERIFY(fi.fileName().startsWith(QStringLiteral("kervan-belge-")));
            QCOMPARE(fi.suffix(), QStringLiteral("pdf"));
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), b.at(3).veri);
        }
        QVERIFY(!QFile::exists(yol)); // removed when the window lets it go
    }

    void uzantilar_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("uzanti");
        // The extension is the last part after the dot, in lower case.
        QTest::newRow("pdf") << "montaj.PDF" << "pdf";
        QTest::newRow("last part") << "a.tar.gz" << "gz";
        QTest::newRow("none") << "README" << "";
        // A name with a path separator, a blank, an over-long part or a trailing dot gives an
        // empty extension.
        QTest::newRow("path in it") << "x.pdf/../../evil" << "";
        QTest::newRow("blank") << "x.p df" << "";
        QTest::newRow("too long") << "x.abcdefghij" << "";
        QTest::newRow("trailing dot") << "x." << "";
    }
    void uzantilar()
    {
        QFETCH(QString, ad);
        QFETCH(QString, uzanti);
        QCOMPARE(guvenliUzanti(ad), uzanti);
    }

    void mesajAdresleri_data()
    {
        QTest::addColumn<QString>("taban");
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("adres");
        // Blanks are removed and 9 is put in front: 0532 111 22 33 becomes 905321112233. The
        // number is added as a phone query item.
        QTest::newRow("blanks removed") << "https://mesaj.example/send" << "0532 111 22 33"
                                        << "https://mesaj.example/send?phone=905321112233";
        // An existing query is kept. Characters such as +, & and # in the number are
        // percent-encoded.
        QTest::newRow("query kept, number encoded") << "http://mesaj.example/s?lang=tr" << "+90 5&3#"
                                                    << "http://mesaj.example/s?lang=tr&phone=9%2B905%263%23";
        // Only an absolute web address is used. A javascript: scheme, a relative path or an empty
        // base gives no address, and so does a number of blanks only.
        QTest::newRow("not a web address") << "javascript:alert(1)" << "0532" << "";
        QTest::newRow("relative") << "send" << "0532" << "";
        QTest::newRow("no address") << "" << "0532" << "";
        QTest::newRow("no number") << "https://mesaj.example/send" << "  " << "";
    }
    void mesajAdresleri()
    {
        QFETCH(QString, taban);
        QFETCH(QString, cep);
        QFETCH(QString, adres);
        const std::optional<QUrl> u = mesajAdresi(taban, cep);
        QCOMPARE(u ? u->toString(QUrl::FullyEncoded) : QString(), adres);
    }

    void listedeAdim()
    {
        TDiziListesi l;
        l.kodlar = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        // The step moves the current row, stays inside the list at both ends and returns the new
        // row. An empty list returns -1.
        QCOMPARE(urunListesindeAdim(l, -1), 0); // the first row stays
        QCOMPARE(urunListesindeAdim(l, +1), 1);
        QCOMPARE(urunListesindeAdim(l, +1), 2);
        QCOMPARE(urunListesindeAdim(l, +1), 2); // the last row stays
        QCOMPARE(urunListesindeAdim(l, -1), 1);
        TDiziListesi bos;
        QCOMPARE(urunListesindeAdim(bos, +1), -1);
    }

    void stokHareketleri()
    {
        TTestVeritabani t(60);
        // SKOD is the product code and CKOD the customer code, bound by name in the movement
        // statement.
        const TParams p{{QStringLiteral("SKOD"), QStringLiteral("BRF.100001")}, {QStringLiteral("CKOD"), QStringLiteral("120.01.001")}};
        const TSonuc r = t.db().sorgu(IliskiSql::stokHareketleri(), p);
        QVERIFY(r.rowCount() >= 4);
        // The rows come newest first by FAT_TARIHI, so each date is at or before the one above it.
        for (int i = 1; i < r.rowCount(); ++i)
            QVERIFY(r.dateTime(i - 1, QStringLiteral("FAT_TARIHI")) >= r.dateTime(i, QStringLiteral("FAT_TARIHI")));
        // The code is a LIKE pattern: "_" matches any one letter.
        const TSonuc desen = t.db().sorgu(IliskiSql::stokHareketleri(),
                                          {{QStringLiteral("SKOD"), QStringLiteral("BRF_100001")},
                                           {QStringLiteral("CKOD"), QStringLiteral("120.01.001")}});
        QCOMPARE(desen.rowCount(), r.rowCount());
        // Every invoice line of the ERP is a movement.
        QCOMPARE(tekDeger(t.db(), QStringLiteral("select count(*) from TBLSTHAR where FISNO like 'F%'")).toInt(),
                 tekDeger(t.db(), QStringLiteral("select count(*) from TBLFATUTRA t join tb_stoksabit s on "
                                                 "s.stok_kodu = t.STOK_KODU join TBLFATUIRS f on f.FIS_KEY = t.FIS_KEY "
                                                 "where f.FIS_NO like 'F%'"))
                     .toInt());
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication and runs every private slot, each _data slot
// feeding its test.
QTEST_GUILESS_MAIN(TstUrunGrubu)
#include "tst_urungrubu.moc"
