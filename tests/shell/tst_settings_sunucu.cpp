// The server switches of tb_ayarlar, read from the embedded company database.
#include "TestSupport.h"
#include "shell/FrameSql.h"
#include "core/Properties.h"
#include "shell/AyarlariOku.h"

#include <QtTest>

using namespace kv;

// Each test starts from a tb_ayarlar table with a single row, sets some columns on it through
// ayarla, and reads everything back through oku. The results are checked in three places: the
// TProperties, the TAyar and the returned TSunucuAyarlari.
class TstSettingsSunucu : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::TTestVeritabani> m_t;

    TSirketBaglanti& db() { return m_t->db(); }
    // The column name is pasted into the statement text and only the value is bound as :d, so
    // callers pass literal column names. The update has no where clause and changes every row,
    // which after init is the one row.
    void ayarla(const QString& kolon, const QVariant& deger)
    {
        db().calistir(QStringLiteral("update tb_ayarlar set ") + kolon + QStringLiteral(" = :d"),
                      {{"d", deger}});
    }
    // Runs the kSqlAyarlar query and passes its result to AyarlariOku. AyarlariOku fills p and a
    // in place and returns the server-side switches.
    TSunucuAyarlari oku(TProperties& p, TAyar& a)
    {
        return AyarlariOku(db().sorgu(QString::fromLatin1(kSqlAyarlar)), p, a);
    }

  private slots:
    // One database serves the whole class, so every test sees the changes earlier tests made
    // unless init undoes them.
    void initTestCase() { m_t = std::make_unique<test::TTestVeritabani>(200); }
    // Deleting and reinserting a row with only ID set returns every other column to its default,
    // so settings from the previous test never carry over.
    void init()
    {
        db().calistir(QStringLiteral("delete from tb_ayarlar"));
        db().calistir(QStringLiteral("insert into tb_ayarlar (ID) values (1)"));
    }
    void cleanupTestCase() { m_t.reset(); }

    // Only an exact uppercase "E" turns a switch on. Lowercase "e", "E" followed by a blank, the
    // empty string and "H" all read as off, so the value is neither trimmed nor case-folded.
    void harfAnahtarlari_data()
    {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<bool>("acik");
        QTest::newRow("E") << "E" << true;
        QTest::newRow("e") << "e" << false;
        QTest::newRow("E blank") << "E " << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("H") << "H" << false;
    }
    void harfAnahtarlari()
    {
        QFETCH(QString, deger);
        QFETCH(bool, acik);
        // All ten columns get the same value. This checks the letter rule for each flag, not which
        // column feeds which field.
        for (const char* k :
             {"SERIOTOGELSIN", "MUHASEBEONAY", "YASLANDIRMACIKSIN", "MUSTERIISIM", "YURUYENYAZI", "ALTBANNER",
              "FIYATSEKMESI", "MUADILGELSIN", "SIPARIS_UYARISI", "USTBANNER"})
            ayarla(QLatin1String(k), deger);
        TProperties p;
        TAyar a;
        const TSunucuAyarlari s = oku(p, a);
        // satirVar is true here because init left a row behind.
        QVERIFY(s.satirVar);
        QCOMPARE(a.SeriOtomatik, acik);
        QCOMPARE(a.MuhasebeOnay, acik);
        QCOMPARE(a.Yaslandirma, acik);
        QCOMPARE(s.musteriAdiGoster, acik);
        QCOMPARE(s.yuruyenYaziGoster, acik);
        QCOMPARE(s.footerGoster, acik);
        // The same column switches both the returned footerGoster and the TAyar flag, so both are
        // compared.
        QCOMPARE(a.FooterIsActive, acik);
        QCOMPARE(s.fiyatSekmesiGoster, acik);
        QCOMPARE(p.MuadilGelsin, acik);
        QCOMPARE(a.SiparisUyarisi, acik);
        QCOMPARE(s.bannerBaslat, acik);
    }

    // aramaPaneliDaralt depends on both columns. It is true only when the banner is off and
    // DETAYARAMA is exactly "H". With the banner on, "H" gives false; an empty value, "E" or
    // lowercase "h" also give false.
    void ustBannerVeDetayArama_data()
    {
        QTest::addColumn<QString>("ustBanner");
        QTest::addColumn<QString>("detayArama");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<bool>("daralt");
        QTest::newRow("banner on") << "E"
                                   << "H" << true << false;
        QTest::newRow("no banner, H") << "H"
                                      << "H" << false << true;
        QTest::newRow("no banner, empty") << "H"
                                          << "" << false << false;
        QTest::newRow("no banner, E") << ""
                                      << "E" << false << false;
        QTest::newRow("no banner, h") << "H"
                                      << "h" << false << false;
    }
    void ustBannerVeDetayArama()
    {
        QFETCH(QString, ustBanner);
        QFETCH(QString, detayArama);
        QFETCH(bool, banner);
        QFETCH(bool, daralt);
        ayarla(QStringLiteral("USTBANNER"), ustBanner);
        ayarla(QStringLiteral("DETAYARAMA"), detayArama);
        TProperties p;
        TAyar a;
        const TSunucuAyarlari s = oku(p, a);
        QCOMPARE(s.bannerBaslat, banner);
        QCOMPARE(s.aramaPaneliDaralt, daralt);
    }

    // SANALPOSYENI chooses between the two stored addresses: "E" picks SANALPOS_WEB_ADRESYENI, and
    // "H" picks SANALPOS_WEB_ADRES.
    void sanalPosAdresi_data()
    {
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QString>("adres");
        QTest::newRow("old address") << "H" << "https://pos.ornek/eski";
        QTest::newRow("new address") << "E" << "https://pos.ornek/yeni";
    }
    void sanalPosAdresi()
    {
        QFETCH(QString, yeni);
        QFETCH(QString, adres);
        ayarla(QStringLiteral("SANALPOS_WEB_ADRES"), QStringLiteral("https://pos.ornek/eski"));
        ayarla(QStringLiteral("SANALPOS_WEB_ADRESYENI"), QStringLiteral("https://pos.ornek/yeni"));
        ayarla(QStringLiteral("SANALPOSYENI"), yeni);
        TProperties p;
        TAyar a;
        oku(p, a);
        QCOMPARE(p.SanalPosYeni, yeni == QLatin1String("E"));
        QCOMPARE(p.SanalPosUrl, adres);
    }

    // Text, integer and real values are bound as they are, to check that each column lands in its
    // field with its type intact.
    void degerlerAlanlara()
    {
        const QList<QPair<const char*, QVariant>> degerler = {{"teccat_adres", "https://katalog.ornek"},
                                                              {"vtsunucu_dbase", "AKTARIM"},
                                                              {"WEBADRESI", "https://ornek"},
                                                              {"SERINO", "A-1"},
                                                              {"MESAJ_GOSSIK", 7},
                                                              {"VERSIYON", "1.0.0.3"},
                                                              {"YAZIHIZI", 120},
                                                              {"SUBE_KODU", 3},
                                                              {"DEPO_KODU", 4},
                                                              {"ISK1NAME", "İsk 1"},
                                                              {"ISK6NAME", "Kampanya"},
                                                              {"SANALPOS_ISACTIVE", "E"},
                                                              {"CEPISKNAME", "Cep"},
                                                              {"BANNER_SURE", 12},
                                                              {"BANNER_TEKRAR", 2},
                                                              {"VADE_UYARI", "E"},
                                                              {"VADE_ALTLIMIT", 1500.75},
                                                              {"VADE_GECMISGUN", 30},
                                                              {"VADE_MESAJ", "Ödeme bekleniyor"},
                                                              {"POS_YONLENDIRME_MESAJ", "Ödeme sayfasına"},
                                                              {"SANALPOS_EXTERNAL", "E"}};
        for (const auto& d : degerler)
            ayarla(QLatin1String(d.first), d.second);
        TProperties p;
        TAyar a;
        const TSunucuAyarlari s = oku(p, a);
        QCOMPARE(a.katalogAdresi, QStringLiteral("https://katalog.ornek"));
        QCOMPARE(a.AktarimSirketi, QStringLiteral("AKTARIM"));
        QCOMPARE(a.websiteadresi, QStringLiteral("https://ornek"));
        QCOMPARE(a.SeriNo, QStringLiteral("A-1"));
        QCOMPARE(a.MessageTime, 7);
        QCOMPARE(a.Versiyon, QStringLiteral("1.0.0.3"));
        QCOMPARE(a.YaziHizi, 120);
        QCOMPARE(p.SubeKodu, 3);
        QCOMPARE(p.DepoKodu, 4);
        QCOMPARE(p.IskKolon1, QStringLiteral("İsk 1"));
        QCOMPARE(p.IskKolon6, QStringLiteral("Kampanya"));
        QVERIFY(p.SanalPos);
        QCOMPARE(p.CepIsk, QStringLiteral("Cep"));
        QCOMPARE(a.BannerSure, 12);
        // bannerAraligi is BANNER_SURE turned into milliseconds: 12 seconds times 1000 gives
        // 12000.
        QCOMPARE(s.bannerAraligi, 12000);
        QCOMPARE(a.BannerTekrar, 2);
        QVERIFY(p.Vade_UyariSistemi);
        QCOMPARE(p.Vade_AltLimit, 1500.75);
        QCOMPARE(p.Vade_GecmisGun, 30);
        QCOMPARE(p.Vade_Mesaj, QStringLiteral("Ödeme bekleniyor"));
        QCOMPARE(p.PosYonlendirmeMesaji, QStringLiteral("Ödeme sayfasına"));
        QVERIFY(p.PosExternal);
        // SANALPOS_EXTERNAL "E" sets both p.PosExternal and the returned posTarayiciGizle.
        QVERIFY(s.posTarayiciGizle);
    }

    void bannerSuresiSifirsaZamanlayiciBosDonmez()
    {
        // A zero interval would fire the banner timer without pause.
        ayarla(QStringLiteral("BANNER_SURE"), 0);
        TProperties p;
        TAyar a;
        // The zero is replaced by 18000 instead of being multiplied out to 0.
        QCOMPARE(oku(p, a).bannerAraligi, 18000);
    }

    // With no row the reader leaves the fields it was given unchanged. The preset Versiyon must
    // survive, and SanalPosUrl must stay empty.
    void satirYoksaVarsayilanlar()
    {
        db().calistir(QStringLiteral("delete from tb_ayarlar"));
        TProperties p;
        TAyar a;
        a.Versiyon = QStringLiteral("önceki");
        const TSunucuAyarlari s = oku(p, a);
        QVERIFY(!s.satirVar);
        QVERIFY(!s.musteriAdiGoster && !s.bannerBaslat && !s.aramaPaneliDaralt);
        QCOMPARE(a.Versiyon, QStringLiteral("önceki"));
        QCOMPARE(p.SanalPosUrl, QString());
    }
};

QTEST_GUILESS_MAIN(TstSettingsSunucu)
#include "tst_settings_sunucu.moc"
