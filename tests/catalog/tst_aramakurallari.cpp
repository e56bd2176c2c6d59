// Rules of the search panel that need no database: the criterion rule, the procedure's
// parameters, the empty-result notice, the history and the log row, the computed price columns.
#include "core/ProgramUser.h"
#include "catalog/AramaKriteri.h"
#include "catalog/AramaKolonlari.h"
#include "catalog/AramaModel.h"
#include "catalog/FiyatHesabi.h"
#include "core/TurkceSayi.h"
#include "core/TurkceSiralama.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QtTest>

using namespace kv;

namespace {
// The grid's ranks agree with the collator as the grids used it before: in rank order each
// text equals the one before it when their ranks are equal and sorts after it otherwise.
void collatorIleAyni(const QStringList& metinler)
{
    // Reference order: Turkish collator, ignoring case, comparing digit runs by value.
    QCollator c(QLocale(QLocale::Turkish, QLocale::Turkey));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(true);
    // Views over metinler, which outlives them for the whole check.
    const QVector<QStringView> gorunum(metinler.cbegin(), metinler.cend());
    const QVector<int> derece = turkceDereceler(gorunum);
    QCOMPARE(derece.size(), metinler.size());
    // true gives row indices in ascending rank, with equal ranks in their original order
    // (turkceDereceSatirlardan shows false giving the descending order).
    const QVector<int> sira = dereceSirasi(derece, true);
    // Every neighbouring pair in rank order must be equal to the collator when the ranks match,
    // and strictly smaller when they don't.
    for (int k = 1; k < sira.size(); ++k) {
        const QString& a = metinler.at(sira.at(k - 1));
        const QString& b = metinler.at(sira.at(k));
        const int cmp = c.compare(a, b);
        const bool esit = derece.at(sira.at(k - 1)) == derece.at(sira.at(k));
        QVERIFY2(esit ? cmp == 0 : cmp < 0,
                 qPrintable(QStringLiteral("\"%1\" %2 \"%3\", the collator says %4")
                                .arg(a, esit ? QStringLiteral("==") : QStringLiteral("<"), b)
                                .arg(cmp)));
    }
}

// Finds a parameter by name in the ordered pair list. A missing name gives the text "<yok>", so it
// fails the comparison instead of passing as an empty value.
QVariant param(const TParams& p, const QString& ad)
{
    for (const auto& kv : p)
        if (kv.first == ad)
            return kv.second;
    return QVariant(QStringLiteral("<yok>"));
}
} // namespace

class TstAramaKurallari : public QObject
{
    Q_OBJECT
private slots:
    // Each row sets one field alone. Stock state index 0 is not enough but index 1 is, and a
    // one-space text counts as text.
    void kriterKurali_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<bool>("izin");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("blank stock item alone") << "durum0" << false;
        QTest::newRow("stock item S1") << "durum1" << true;
        QTest::newRow("quick text") << "metin" << true;
        QTest::newRow("single blank text counts") << "bosluk" << true;
        QTest::newRow("supplier brand") << "marka" << true;
        QTest::newRow("vehicle brand") << "aracMarka" << true;
        QTest::newRow("vehicle model") << "aracModel" << true;
        QTest::newRow("equivalents group") << "muadil" << true;
        QTest::newRow("Sat Bitir") << "tamamlayici" << true;
        QTest::newRow("campaign") << "kmp" << true;
        QTest::newRow("new product") << "yeni" << true;
        QTest::newRow("daily campaign") << "ld" << true;
    }
    void kriterKurali()
    {
        QFETCH(QString, alan);
        QFETCH(bool, izin);
        TAramaKriteri k;
        if (alan == "durum0") k.durumIndex = 0;
        if (alan == "durum1") k.durumIndex = 1;
        if (alan == "metin") k.metin = "W 75/3";
        if (alan == "bosluk") k.metin = " ";
        if (alan == "marka") k.marka = "BOSCH";
        if (alan == "aracMarka") k.aracMarka = "FIAT";
        if (alan == "aracModel") k.aracModel = "DOBLO";
        if (alan == "muadil") k.muadil = "12";
        if (alan == "tamamlayici") k.tamamlayici = "E";
        if (alan == "kmp") k.kmp = true;
        if (alan == "yeni") k.yeni = true;
        if (alan == "ld") k.ld = true;
        QCOMPARE(k.kriterVar(), izin);
    }

    // Fifteen parameters in a fixed order. Stock state comes out as "" when unchosen, " " for
    // index 0 and "S7" for index 7, and ISPLASIYER follows Plasiyermi "E".
    void parametreler()
    {
        TProgramUser u;
        u.CariKodu = "120.01.001";
        TAramaKriteri k;
        k.tamamlayici = "E"; // "Sat Bitir" alone
        TParams p = k.parametreler(u);
        QCOMPARE(p.size(), 15);
        const char* sira[] = {"METIN", "MARKA", "CARIKOD", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA", "ARACMODEL",
                              "MUADIL", "TAMAMLAYICI", "STOKDURUM", "KMP", "YENI", "LD", "ISPLASIYER"};
        for (int i = 0; i < 15; ++i)
            QCOMPARE(p[i].first, QString::fromLatin1(sira[i]));
        QCOMPARE(param(p, "TAMAMLAYICI").toString(), QString("E"));
        QCOMPARE(param(p, "CARIKOD").toString(), QString("120.01.001"));
        QCOMPARE(param(p, "STOKDURUM").toString(), QString(""));
        QCOMPARE(param(p, "ISPLASIYER").toBool(), false);
        // Unchosen filters are empty texts, never NULL (a null QString binds as NULL).
        for (const auto& [ad, v] : TAramaKriteri().parametreler(TProgramUser()))
            if (v.typeId() == QMetaType::QString)
                QVERIFY2(!v.toString().isNull(), qPrintable(ad));
        k.durumIndex = 0;
        QCOMPARE(param(k.parametreler(u), "STOKDURUM").toString(), QString(" "));
        k.durumIndex = 7;
        QCOMPARE(param(k.parametreler(u), "STOKDURUM").toString(), QString("S7"));
        u.Plasiyermi = "E";
        QCOMPARE(param(k.parametreler(u), "ISPLASIYER").toBool(), true);
    }

    // The notice joins pieces in the order brand, campaign, new, text, then the "not found"
    // ending; with no piece set it is empty.
    void bosSonucMesaji_data()
    {
        QTest::addColumn<QString>("marka");
        QTest::addColumn<bool>("kmp");
        QTest::addColumn<bool>("yeni");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("nothing that speaks") << "" << false << false << "" << "";
        QTest::newRow("brand") << "BOSCH" << false << false << "" << "BOSCH Markalı  ürün bulunamadı.. ";
        QTest::newRow("campaign") << "" << true << false << "" << " Kampanyalı  ürün bulunamadı.. ";
        QTest::newRow("all pieces") << "BOSCH" << true << true << "W753"
                                    << "BOSCH Markalı  Kampanyalı  Yeni  W753 aramalı  ürün bulunamadı.. ";
        QTest::newRow("text only") << "" << false << false << "ABC" << " ABC aramalı  ürün bulunamadı.. ";
    }
    void bosSonucMesaji()
    {
        QFETCH(QString, marka);
        QFETCH(bool, kmp);
        QFETCH(bool, yeni);
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        TAramaKriteri k;
        k.marka = marka;
        k.kmp = kmp;
        k.yeni = yeni;
        k.metin = metin;
        // ld is set in every row, yet no row's expected text has a piece for it.
        k.ld = true; // the daily campaign has no piece of its own
        QCOMPARE(k.bosSonucMesaji(), beklenen);
    }

    // Five searches with text i, Kmp i%2 and Durum i. Walking back five times gives 5, 4, 3, 2 and
    // then 5 again, never reaching the first search; kayit(3) holds the fifth (Kmp 1, Durum 5).
    void gecmisBesAramaBesGeri()
    {
        TAramaGecmisi g;
        for (int i = 1; i <= 5; ++i) {
            TAramaKriteri k;
            k.metin = QString::number(i);
            k.kmp = i % 2;
            k.durumIndex = i;
            g.ekle(TArama::kriterden(k));
        }
        QStringList yuklenen;
        for (int i = 0; i < 5; ++i)
            yuklenen << g.onceki().Hizli;
        QCOMPARE(yuklenen, QStringList({"5", "4", "3", "2", "5"}));
        QCOMPARE(g.kayit(3).Kmp, 1);
        QCOMPARE(g.kayit(3).Durum, 5);
    }

    // onceki on an empty history returns an entry with empty text and zero fields.
    void bosGecmisBosYukler()
    {
        TAramaGecmisi g;
        const TArama& a = g.onceki();
        QCOMPARE(a.Hizli, QString());
        QCOMPARE(a.Durum, 0);
        QCOMPARE(a.Kmp, 0);
    }

    // The log row cuts the 250-character text to 200 and the 60-character model to 50, while METIN
    // to the procedure keeps all 250. KULLID is the customer code, or the plasiyer code when
    // Plasiyermi is "E".
    void logSatiri()
    {
        TProgramUser u;
        u.CariKodu = "120.01.001";
        u.PlasiyerKodu = "PLS01";
        u.TerninalNo = 3;
        TAramaKriteri k;
        k.metin = QString(250, QLatin1Char('A'));
        k.aracModel = QString(60, QLatin1Char('M'));
        k.aracMarka = "FIAT";
        k.marka = "BOSCH";
        k.kmp = true;
        TParams p = aramaLogParametreleri(k, u, 7, 12.0);
        QCOMPARE(param(p, "KISIT1").toString().size(), 200);
        QCOMPARE(param(p, "KISIT13").toString().size(), 50);
        QCOMPARE(param(p, "KISIT12").toString(), QString("FIAT"));
        QCOMPARE(param(p, "KISIT14").toString(), QString("BOSCH"));
        QCOMPARE(param(p, "KISIT2").toString(), QString("E"));
        QCOMPARE(param(p, "KISIT3").toString(), QString("H"));
        QCOMPARE(param(p, "KISIT8").toString(), QString(""));
        // Even with everything unset, no text parameter is a null QString.
        for (const auto& [ad, v] : aramaLogParametreleri(TAramaKriteri(), TProgramUser(), 0, 0))
            if (v.typeId() == QMetaType::QString)
                QVERIFY2(!v.toString().isNull(), qPrintable(ad));
        QCOMPARE(param(p, "KULLID").toString(), QString("120.01.001"));
        QCOMPARE(param(p, "TERMINALNO").toInt(), 3);
        QCOMPARE(param(p, "SONUC").toInt(), 7);
        u.Plasiyermi = "E";
        QCOMPARE(param(aramaLogParametreleri(k, u, 0, 0), "KULLID").toString(), QString("PLS01"));
        // The procedure still receives the whole text.
        QCOMPARE(param(k.parametreler(u), "METIN").toString().size(), 250);
    }

    // Whole minutes within one day: 119 s gives 1, 7559 s gives 125, and 86460 s wraps past a day
    // to 1.
    void timeToMinute_data()
    {
        QTest::addColumn<qint64>("saniye");
        QTest::addColumn<double>("dakika");
        QTest::newRow("zero") << qint64(0) << 0.0;
        QTest::newRow("seconds dropped") << qint64(119) << 1.0;
        QTest::newRow("hours") << qint64(2 * 3600 + 5 * 60 + 59) << 125.0;
        QTest::newRow("a day wraps") << qint64(86400 + 60) << 1.0;
    }
    void timeToMinute()
    {
        QFETCH(qint64, saniye);
        QFETCH(double, dakika);
        QCOMPARE(TimeToMinute(saniye), dakika);
    }

    // Chain 10/5 gives 0.9 × 0.95 = 0.855, so the net of list 100 is 85.5; with 18% VAT that is
    // 100.89, and × 1.3 makes 131.157. A spot price of 25 replaces list 40 with campaign 1, and a
    // 10% campaign gives 0.9 × 40 = 36 with campaign 2.
    void hesapliKolonlar_data()
    {
        QTest::addColumn<double>("oran1");
        QTest::addColumn<double>("oran2");
        QTest::addColumn<double>("kmp");
        QTest::addColumn<double>("spot");
        QTest::addColumn<double>("liste");
        QTest::addColumn<double>("kdv");
        QTest::addColumn<double>("carpan");
        QTest::addColumn<double>("faktor");
        QTest::addColumn<double>("kampanya");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("kdvli");
        QTest::addColumn<double>("sizin");
        QTest::newRow("chain 10/5, VAT 18, x1.3") << 10.0 << 5.0 << 0.0 << 0.0 << 100.0 << 18.0 << 1.3 << 0.855 << 0.0
                                                  << 85.5 << 100.89 << 131.157;
        QTest::newRow("spot over list") << 0.0 << 0.0 << 0.0 << 25.0 << 40.0 << 0.0 << 1.0 << 1.0 << 1.0 << 25.0
                                        << 25.0 << 25.0;
        QTest::newRow("percentage campaign") << 0.0 << 0.0 << 10.0 << 0.0 << 40.0 << 0.0 << 1.0 << 0.9 << 2.0
                                             << 36.0 << 36.0 << 36.0;
    }
    void hesapliKolonlar()
    {
        QFETCH(double, oran1);
        QFETCH(double, oran2);
        QFETCH(double, kmp);
        QFETCH(double, spot);
        QFETCH(double, liste);
        QFETCH(double, kdv);
        QFETCH(double, carpan);
        TFiyatGirdisi g;
        g.oran[0] = oran1;
        g.oran[1] = oran2;
        g.kmpOrani = kmp;
        g.spotFiat = spot;
        g.listeFiat = liste;
        g.kdvOrani = kdv;
        const TFiyatSonucu s = fiyatHesapla(g, carpan);
        QFETCH(double, faktor);
        QFETCH(double, kampanya);
        QFETCH(double, net);
        QFETCH(double, kdvli);
        QFETCH(double, sizin);
        // The prices are products like 0.9 × 0.95 that binary doubles don't hold exactly, so they
        // are compared within 1e-9; the campaign code is compared exactly.
        auto yakin = [](double a, double b) { return qAbs(a - b) < 1e-9; };
        QVERIFY(yakin(s.toplamIskonto, faktor));
        QCOMPARE(s.kampanya, kampanya);
        QVERIFY(yakin(s.netMaliyet, net));
        QVERIFY(yakin(s.kdvliNetMaliyet, kdvli));
        QVERIFY(yakin(s.sizinFiat, sizin));
    }

    // The campaign hints match the codes above (1 spot, 2 percentage). paraMetni writes dot
    // thousands and a comma decimal, rounding 1234.5678 to "1.234,568".
    void ipuclari()
    {
        QCOMPARE(kampanyaIpucu(1), QString("Spot Ürün"));
        QCOMPARE(kampanyaIpucu(2), QString("Yüzde Kampanyası"));
        QCOMPARE(kampanyaIpucu(3), QString());
        QCOMPARE(muadilIpucu(2), QString("Muadili var, stokta mevcut değil"));
        QCOMPARE(rafKoduIpucu("123"), QString("Bu Sene, geçen sene almış ve sepette var"));
        QCOMPARE(rafKoduIpucu("21"), QString());
        QCOMPARE(resimIpucu(1, true), QString("Fotoğrafı var"));
        QCOMPARE(resimIpucu(1, false), QString());
        QCOMPARE(paraMetni(1234.5678, 3), QString("1.234,568"));
    }
    // Ranks of our own for plain texts, the collator for the rest: the same order either way.
    void turkceDereceCollatorIleAyni_data()
    {
        QTest::addColumn<QStringList>("metinler");
        // Turns UTF-8 literals into a QStringList.
        const auto l = [](std::initializer_list<const char*> m) {
            QStringList out;
            for (const char* s : m)
                out << QString::fromUtf8(s);
            return out;
        };
        QTest::newRow("dotted and dotless i") << l({"i", "ı", "I", "İ", "ii", "Iı", "İi", "ıI", "kılıç", "KILIÇ", "kilic",
                                                     "KİLİÇ", "ıi", "iı", "Ix", "ix", "ıx"});
        QTest::newRow("Turkish letters") << l({"c", "ç", "C", "Ç", "cz", "ça", "cç", "çc", "g", "ğ", "Ğa", "gz", "o", "ö",
                                               "Ö", "oz", "s", "ş", "Ş", "sz", "u", "ü", "Ü", "uz", "z", "ÇĞİÖŞÜ", "çğiöşü"});
        QTest::newRow("punctuation and spaces")
            << l({"a b", "a-b", "a_b", "ab", "a.b", "a/b", " a", "a ", "", "-", " ", "a  b", "(a)", "a,b", "!", "~",
                  "a'b", "a\"b", "a#b", "a@b", "a+b", "a=b", "a|b", "a~", "a[b]", "a{b}", "a\\b", "a*b", "a&b", "a%b",
                  "a$b", "a^b", "a`b", "a<b", "a>b", "a?b", "a;b", "a:b"});
        // Digit runs too long for any integer type (261 and 300 digits), plus a twenty-digit value
        // beyond the signed 64-bit range; order must still follow the numeric value.
        const QString uzun = QString(260, QLatin1Char('0')) + QLatin1Char('5');
        QTest::newRow("numbers by value")
            << (l({"1", "01", "001", "10", "9", "a9", "a10", "a010", "a9b", "a09a", "0", "00", "1a", "1 a", "1.5", "1.10",
                   "12345678901234567890", "12345678901234567891", "2", "x-1", "x1", "x 1", "1-2", "a1b2", "a01b02", "a1b10",
                   "5", "05a", "C-55/3", "c-55/10", "C 55 3"})
                << uzun << uzun + QLatin1Char('1') << QString(300, QLatin1Char('7')) << QString(299, QLatin1Char('7')));
        QTest::newRow("case") << l({"FİLTRE", "filtre", "Filtre", "FILTRE", "fıltre", "ABC", "abc", "aBc", "Abd", "abD"});
        // Only equal empty texts: every rank must match and the collator must call each pair
        // equal.
        QTest::newRow("empty only") << l({"", "", ""});
        // Accented letters, combining marks, tab, no-break space, NUL and CJK text are mixed with
        // plain ones, so the collator's ranks must interleave with the plain ranks.
        QTest::newRow("texts for the collator among plain ones")
            << (l({"â", "a", "âb", "ac", "Âz", "ç", "e", "é", "ß", "ss", "st", "Ø", "o", "i", "a\tb", "ab", "a b", "a\u00A0b",
                   "日本", "z", "kâğıt", "kağıt", "kagit", "î", "û", "I", "", "a\u0000b"})
                << QStringLiteral("c\u0327") << QStringLiteral("I\u0307") << QStringLiteral("G\u0306a"));
        // Texts drawn from the same letters, with repeats, digit runs and now and then a
        // character only the collator knows; enough of them that repeats also come after the
        // first ten thousand distinct ones.
        const QString harfler = QString::fromUtf8("aAbcCçÇdeEfgğĞhıIiİjklmnoOöÖprsşŞtuüÜvyzZqwxQWX");
        const QString isaretler = QStringLiteral(" -./,_()&+*#");
        const QString yabanci = QString::fromUtf8("âîûéÅ\u00A0\u0327");
        // A fixed seed gives the same 20000 texts on every run.
        QRandomGenerator r(18);
        QStringList karisik;
        for (int i = 0; i < 20000; ++i) {
            // Every tenth entry repeats a randomly chosen earlier one, which adds 2000 repeats
            // spread over the whole list.
            if (i % 10 == 9) {
                karisik << karisik.at(int(r.bounded(i)));
                continue;
            }
            QString m;
            // Lengths 0 to 8, so empty texts also occur.
            const int uzunluk = int(r.bounded(9));
            for (int k = 0; k < uzunluk; ++k) {
                // Out of 100: 60 letters; 20 digit runs (a single digit or 0–999, zero-padded to a
                // width of up to 3 but never cut); 17 punctuation marks; 3 collator-only
                // characters.
                const int tur = int(r.bounded(100));
                if (tur < 60)
                    m += harfler.at(int(r.bounded(harfler.size())));
                else if (tur < 80)
                    m += QString::number(r.bounded(tur < 70 ? 10 : 1000)).rightJustified(int(r.bounded(4)), QLatin1Char('0'));
                else if (tur < 97)
                    m += isaretler.at(int(r.bounded(isaretler.size())));
                else
                    m += yabanci.at(int(r.bounded(yabanci.size())));
            }
            karisik << m;
        }
        QTest::newRow("20000 generated") << karisik;
    }

    void turkceDereceCollatorIleAyni()
    {
        QFETCH(QStringList, metinler);
        collatorIleAyni(metinler);
    }

    // A result column is ranked in place; values that are not texts count as their text.
    void turkceDereceSatirlardan()
    {
        // Column 1 holds texts, integers and a null. The null ranks lowest at 0, then 9, "9a" and
        // 10, and "ı" and "I" share rank 4 because case is ignored.
        const QVector<QVector<QVariant>> satirlar = {{1, QStringLiteral("9a")}, {2, 10}, {3, QVariant()},
                                                     {4, 9}, {5, QStringLiteral("ı")}, {6, QStringLiteral("I")}};
        QCOMPARE(turkceDereceler(satirlar, 1), (QVector<int>{2, 3, 0, 1, 4, 4}));
        // Descending order with the two rank-4 rows kept in row order: 4, 5, 1, 0, 3, 2.
        QCOMPARE(dereceSirasi(turkceDereceler(satirlar, 1), false), (QVector<int>{4, 5, 1, 0, 3, 2}));
    }

    // The grid sorts a text column in Turkish order whatever the process locale, ignoring
    // case, numbers by value; equal texts keep the procedure's order.
    void izgaraTurkceSiralar()
    {
        const char* adlar[] = {"şaft", "SOMUN", "çubuk", "CONTA", "ırgat", "İĞNE", "IŞIK", "ÖN TAMPON",
                               "OTURAK", "conta", "FİLTRE 10", "FİLTRE 9", "ZİNCİR"};
        QVector<QVector<QVariant>> satirlar;
        for (int i = 0; i < int(std::size(adlar)); ++i)
            satirlar.push_back({QStringLiteral("K%1").arg(i), QString::fromUtf8(adlar[i])});
        TAramaModel model;
        model.setSonuc(TSonuc({QStringLiteral("stok_kodu"), QStringLiteral("stok_adi")}, satirlar), 1.0);
        auto sutun = [&](int kolon) {
            QStringList out;
            for (int r = 0; r < model.rowCount(); ++r)
                out << model.data(model.index(r, kolon), Qt::DisplayRole).toString();
            return out;
        };
        // Ascending puts "CONTA" (K3) before "conta" (K9), "FİLTRE 9" before "FİLTRE 10", and ç,
        // ı, ö and ş after c, h, o and s.
        model.sort(akStokAdi, Qt::AscendingOrder);
        QCOMPARE(sutun(akStokAdi).join(QLatin1Char('|')),
                 QString::fromUtf8("CONTA|conta|çubuk|FİLTRE 9|FİLTRE 10|ırgat|IŞIK|İĞNE|OTURAK|ÖN TAMPON|SOMUN|şaft|ZİNCİR"));
        QCOMPARE(sutun(akStokKodu).mid(0, 2), (QStringList{"K3", "K9"})); // equal texts in their first order
        model.sort(akStokAdi, Qt::DescendingOrder);
        QCOMPARE(sutun(akStokAdi).first(), QString::fromUtf8("ZİNCİR"));
        QCOMPARE(sutun(akStokAdi).last(), QStringLiteral("conta"));
        // Descending, the two equal names fill positions 11 and 12 still as K3 then K9.
        QCOMPARE(sutun(akStokKodu).mid(11, 2), (QStringList{"K3", "K9"}));
    }
};

// Runs without a GUI application; the .moc include is needed for the Q_OBJECT class defined here.
QTEST_GUILESS_MAIN(TstAramaKurallari)
#include "tst_aramakurallari.moc"
