// The SQL Server road's own code (QODBC, its binding, the connection string, statement
// time-outs, reading rows and errors) run through a real ODBC driver: the SQLite ODBC driver on
// a demo company file. Procedure bodies and transactions are the embedded engine's, sent
// statement by statement through the driver; the T-SQL batch of a server procedure call is not
// run here (there is no SQL Server).
#include "OdbcGomuluMotor.h"
#include "TestSupport.h"
#include "basket/OdemeYonlendirme.h"
#include "basket/Sepet.h"
#include "basket/SiparisGonder.h"
#include "catalog/AramaKriteri.h"
#include "catalog/KatalogArama.h"
#include "core/Kurulum.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "signin/LoginKontrol.h"
#include "signin/MusteriBaglami.h"

#include <QtTest>

using namespace kv;

namespace {

const QString kBayi = QStringLiteral("120.01.001");

class TOdemeYok : public IOdemeYonlendirme
{
public:
    void siparisOdemesiAc(const QUrl&) override { QFAIL("the demo dealer does not pay first"); }
};

// A value as the program reads it, whatever type the driver handed over: the server drivers
// give dates and numbers typed, the embedded driver gives some of them as texts; NULL reads as
// the empty text (through QODBC this driver hands an empty text back as NULL).
QString okunan(const QVariant& v, bool nullAyri = false)
{
    if (v.isNull())
        return nullAyri ? QStringLiteral("<NULL>") : QString();
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

QStringList satirlar(const TSonuc& r, const QStringList& atla = {}, bool nullAyri = false)
{
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) {
        QStringList s;
        for (int c = 0; c < r.columns().size(); ++c)
            if (!atla.contains(r.columns().at(c), Qt::CaseInsensitive))
                s << r.columns().at(c).toLower() + QLatin1Char('=') + okunan(r.rowValues(i).at(c), nullAyri);
        out << s.join(QLatin1Char('|'));
    }
    return out;
}

// What a dealer's day leaves behind: the login's user, a search's rows, the basket's totals and
// the order written.
struct TGun
{
    TProgramUser user;
    int giris = -1;
    QStringList arama;
    QStringList aramaLogu;
    TSepetToplamlari toplamlar;
    TSiparisGonderici::TGonderim gonderim{};
    QStringList siparis;
    QStringList detay;
    QDateTime siparisTarihi;
};

TGun gun(TSirketBaglanti& db, const TBaglantiAyari& ayar)
{
    TGun g;
    QTemporaryDir klasor;
    TOturum oturum{std::make_unique<TKurulum>(klasor.path())};
    TProgramUser& u = oturum.user();
    u.TerninalNo = 1;
    TLoginKontrol login(db, u);
    TLoginBaglanti hedef;
    hedef.baglanti = ayar;
    g.giris = login.KullaniciGirisTest(hedef, kBayi, QStringLiteral("1234"), false, gsBayi);
    if (g.giris != 0)
        return g;
    // After a dealer's login the sign-in loads its own account.
    TMusteriBaglami(db, oturum).MusteriYukle(kBayi, u.TerninalNo);
    g.user = u;

    TKatalogArama arama(db, g.user);
    TAramaKriteri k;
    k.metin = QStringLiteral("filtre");
    arama.ara(k, [&](TSonuc&& r) { g.arama = satirlar(r); });
    g.aramaLogu = satirlar(db.sorgu(QStringLiteral("select top 1 * from TB_ARAMA order by 1 desc")),
                           {QStringLiteral("ZAMANI")});

    for (const auto& [stok, miktar] : {std::pair{QStringLiteral("HSA.100005"), 2.0},
                                       std::pair{QStringLiteral("KRK.100006"), 8.0},
                                       std::pair{QStringLiteral("BRF.100001"), 1.0}}) {
        TSepetSatiri s = TSepetSatiri::kullanicidan(g.user);
        s.stokKodu = stok;
        s.miktar = miktar;
        TSepet::satirYaz(db, s);
    }
    TSepet sepet(db, g.user);
    sepet.yukle();
    g.toplamlar = sepet.toplamlar();

    TProperties ayarlar;
    ayarlar.Vade_AltLimit = 1000;
    TSiparisGonderici gonderici(db, g.user, ayarlar, sepet);
    TSiparisGonderici::TArayuz a;
    a.bekleyenOnaylariYaz = [] {};
    a.sepetiYenile = [&] { sepet.yukle(); };
    a.bilgiSor = [](const QList<TSevkTipi>&) {
        return std::optional<TSiparisBilgi>(TSiparisBilgi{QStringLiteral("YURTİÇİ KARGO"), QStringLiteral("A"),
                                                          QStringLiteral("YOK"), QStringLiteral("nakit 500")});
    };
    a.notuBosalt = [] {};
    TOdemeYok odeme;
    g.gonderim = gonderici.gonder(QStringLiteral("Cuma teslim; 'tırnak' ve ŞĞÜİ"), a, odeme);

    const TSonuc h = db.sorgu(QStringLiteral("select top 1 * from tb_siparis order by siparis_no desc"));
    const QStringList zaman{QStringLiteral("tarih"), QStringLiteral("onay_tarih"), QStringLiteral("kayit_zamani")};
    g.siparis = satirlar(h, zaman);
    if (h.hasColumn(QStringLiteral("tarih")))
        g.siparisTarihi = h.dateTime(0, QStringLiteral("tarih"));
    g.detay = satirlar(db.sorgu(QStringLiteral("select * from tb_siparisdetay where siparis_no = :n order by inckeyno"),
                                {{QStringLiteral("n"), h.value(0, QStringLiteral("siparis_no"))}}),
                       zaman);
    return g;
}

} // namespace

class TstOdbcYolu : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::TTestVeritabani> m_t;
    std::unique_ptr<TSirketBaglanti> m_odbc;

private slots:
    void initTestCase()
    {
        m_t = std::make_unique<test::TTestVeritabani>(200);
        m_t->db().calistir(QStringLiteral("create table kv_odbc (kod text, bos text, yok text, sayi real, adet integer, "
                                          "tarih datetime)"));
        m_odbc = test::odbcBaglantisi(m_t->dosya());
        QCOMPARE(m_odbc->motor(), TMotor::SqlServer);
    }
    void cleanupTestCase()
    {
        m_odbc.reset();
        m_t.reset();
    }

    // Named values, one of them twice in the statement; the empty text stays the empty text
    // and NULL stays NULL; numbers keep their value.
    void bindsByNameThroughTheDriver()
    {
        const int n = m_odbc->calistir(
            QStringLiteral("insert into kv_odbc (kod, bos, yok, sayi, adet) values (:kod, :bos, :yok, :sayi, :adet)"),
            {{QStringLiteral("ADET"), 3},
             {QStringLiteral("kod"), QStringLiteral("ŞÇ-1")},
             {QStringLiteral("bos"), QString()},
             {QStringLiteral("yok"), QVariant()},
             {QStringLiteral("sayi"), 2.5}});
        QCOMPARE(n, 1);
        const TSonuc r = m_odbc->sorgu(
            QStringLiteral("select kod, sayi * :carpan as iki, adet + :carpan as bes from kv_odbc "
                           "where (kod = :kod or :kod = '') and bos = '' and yok is null"),
            {{QStringLiteral("kod"), QStringLiteral("ŞÇ-1")}, {QStringLiteral("carpan"), 2}});
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.text(0, QStringLiteral("KOD")), QStringLiteral("ŞÇ-1"));
        QCOMPARE(r.real(0, QStringLiteral("iki")), 5.0);
        QCOMPARE(r.integer(0, QStringLiteral("bes")), 5);
        // The native road sees the same row.
        QCOMPARE(m_t->db().sorgu(QStringLiteral("select count(*) as n from kv_odbc where bos = '' and yok is null"))
                     .integer(QStringLiteral("n")),
                 1);
    }

    // A date goes in as the engine stores it and comes back as the same moment on both roads;
    // T-SQL date functions run through the driver too.
    void datesThroughTheDriver()
    {
        const QDateTime an(QDate(2026, 2, 28), QTime(23, 59, 58));
        m_odbc->calistir(QStringLiteral("insert into kv_odbc (kod, tarih) values ('tarih', :t)"), {{"t", an}});
        const QString sql = QStringLiteral(
            "select tarih, DATEADD(day, 1, tarih) as ertesi, DATEDIFF(day, :bas, tarih) as gun from kv_odbc where kod = 'tarih' "
            "and tarih >= :bas");
        const TParams p{{QStringLiteral("bas"), QDateTime(QDate(2026, 2, 1), QTime(0, 0))}};
        const TSonuc odbc = m_odbc->sorgu(sql, p);
        const TSonuc yerel = m_t->db().sorgu(sql, p);
        QCOMPARE(odbc.rowCount(), 1);
        QCOMPARE(odbc.dateTime(0, QStringLiteral("tarih")), an);
        QCOMPARE(odbc.dateTime(0, QStringLiteral("ertesi")), QDateTime(QDate(2026, 3, 1), QTime(23, 59, 58)));
        QCOMPARE(odbc.integer(0, QStringLiteral("gun")), 27);
        QCOMPARE(satirlar(odbc), satirlar(yerel));
    }

    // A transaction through the driver: a failure inside undoes everything of it; a nested one
    // that fails undoes only its own part.
    void transactionsThroughTheDriver()
    {
        const auto say = [&] {
            return m_t->db()
                .sorgu(QStringLiteral("select count(*) as n from kv_odbc where kod like 'islem%'"))
                .integer(QStringLiteral("n"));
        };
        const auto yaz = [&](const char* kod) {
            m_odbc->calistir(QStringLiteral("insert into kv_odbc (kod) values (:k)"), {{"k", QString::fromLatin1(kod)}});
        };
        QVERIFY_THROWS_EXCEPTION(TVeritabaniHata, m_odbc->islem([&] {
            yaz("islem1");
            QCOMPARE(m_odbc->sorgu(QStringLiteral("select count(*) as n from kv_odbc where kod = 'islem1'"))
                         .integer(QStringLiteral("n")),
                     1);
            throw TVeritabaniHata(QStringLiteral("vazgeç"));
        }));
        QCOMPARE(say(), 0);
        m_odbc->islem([&] {
            yaz("islem2");
            try {
                m_odbc->islem([&] {
                    yaz("islem3");
                    throw TVeritabaniHata(QStringLiteral("iç vazgeç"));
                });
            } catch (const TVeritabaniHata&) {
            }
        });
        QCOMPARE(say(), 1);
        QVERIFY(!m_odbc->islemdeMi());
    }

    // The demo data read through the driver: the login's customer and the server switches.
    void readsTheDemoData()
    {
        const QString sql = QStringLiteral("select cari_kod, cari_isim from tb_carisabit where cari_kod = :cari_kod");
        const TParams p{{QStringLiteral("cari_kod"), kBayi}};
        const TSonuc odbc = m_odbc->sorgu(sql, p);
        const TSonuc yerel = m_t->db().sorgu(sql, p);
        QCOMPARE(odbc.rowCount(), 1);
        QCOMPARE(odbc.text(0, QStringLiteral("cari_isim")), yerel.text(0, QStringLiteral("cari_isim")));
        QCOMPARE(m_odbc->sorgu(QStringLiteral("select count(*) as n from tb_ayarlar")).integer(QStringLiteral("n")),
                 m_t->db().sorgu(QStringLiteral("select count(*) as n from tb_ayarlar")).integer(QStringLiteral("n")));
    }

    // The dealer's road through the driver — login, search (and its log), basket, order — ends
    // with the same rows as on the native driver, on two copies of the same demo file.
    void dealersDayEndsTheSame()
    {
        test::TScriptedNotices n;
        test::TTestVeritabani yerelDosya(200), odbcDosya(200);

        TBaglantiAyari yerelAyar;
        yerelAyar.dosya = yerelDosya.dosya();
        const TGun yerel = gun(yerelDosya.db(), yerelAyar);

        yerelDosya.db().kapat();
        odbcDosya.db().kapat();
        TSirketBaglanti odbc(QStringLiteral("odbc_gun"));
        odbc.setMotorUretici(test::odbcMotoru);
        const TGun uzak = gun(odbc, test::TOdbcGomuluMotor::ayar(odbcDosya.dosya()));
        QCOMPARE(odbc.motor(), TMotor::SqlServer);

        QCOMPARE(yerel.giris, 0);
        QCOMPARE(uzak.giris, 0);
        QCOMPARE(yerel.user.CariKodu, kBayi);
        QCOMPARE(uzak.user.CariKodu, yerel.user.CariKodu);
        QCOMPARE(uzak.user.KullaniciKodu, yerel.user.KullaniciKodu);
        QCOMPARE(uzak.user.CariPlasiyerKodu, yerel.user.CariPlasiyerKodu);
        QCOMPARE(uzak.user.Durumu, yerel.user.Durumu);
        QVERIFY(!yerel.arama.isEmpty());
        QCOMPARE(uzak.arama, yerel.arama);
        QCOMPARE(uzak.aramaLogu, yerel.aramaLogu);
        QVERIFY(yerel.toplamlar.genelToplam > 0);
        QCOMPARE(uzak.toplamlar.brutTutar, yerel.toplamlar.brutTutar);
        QCOMPARE(uzak.toplamlar.genelToplam, yerel.toplamlar.genelToplam);
        QCOMPARE(uzak.toplamlar.kdv, yerel.toplamlar.kdv);
        QCOMPARE(yerel.gonderim, TSiparisGonderici::TGonderim::SiparisKaydedildi);
        QCOMPARE(uzak.gonderim, yerel.gonderim);
        QCOMPARE(uzak.siparis.size(), 1);
        QCOMPARE(uzak.siparis, yerel.siparis);
        QCOMPARE(uzak.detay.size(), 3);
        QCOMPARE(uzak.detay, yerel.detay);
        QCOMPARE(uzak.siparisTarihi.date(), yerel.siparisTarihi.date());
        QCOMPARE(odbc.database().driverName(), QStringLiteral("QODBC"));

        // Read back natively, where an empty text and NULL differ: the rows the two roads wrote
        // (the search log's unchosen filters are "", not NULL).
        odbc.kapat();
        yerelDosya.db().ac();
        odbcDosya.db().ac();
        const QStringList zaman{QStringLiteral("ZAMANI"), QStringLiteral("tarih"), QStringLiteral("onay_tarih"),
                                QStringLiteral("kayit_zamani")};
        for (const char* sql : {"select * from TB_ARAMA order by ID", "select * from tb_siparis order by siparis_no",
                                "select * from tb_siparisdetay order by inckeyno",
                                "select * from tb_sepet order by inckeyno"}) {
            const QString metin = QString::fromLatin1(sql);
            QCOMPARE(satirlar(odbcDosya.db().sorgu(metin), zaman, true), satirlar(yerelDosya.db().sorgu(metin), zaman, true));
        }
        QCOMPARE(odbcDosya.db()
                     .sorgu(QStringLiteral("select count(*) as n from TB_ARAMA where KISIT12 = '' and KISIT13 = '' "
                                           "and KISIT14 = ''"))
                     .integer(QStringLiteral("n")),
                 1);
    }
};

QTEST_GUILESS_MAIN(TstOdbcYolu)
#include "tst_odbcyolu.moc"
