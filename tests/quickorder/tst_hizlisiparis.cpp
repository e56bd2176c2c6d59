// The quick order's logic on the embedded demo database: reading pasted text and imported
// workbooks, matching each line to its result kind, and putting the ready lines into the basket
// in one transaction through the basket's own add.
#include "SiparisKitabi.h"
#include "TestSupport.h"
#include "basket/TopluEkleme.h"
#include "core/ProgramUser.h"
#include "quickorder/HizliSiparis.h"
#include "quickorder/HizliSiparisOkuyucu.h"
#include "core/KervanError.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <xlsxwriter.h>

#include <chrono>
#include <future>
#include <thread>

using namespace kv;

namespace {

// Dealer account code shared by bayi(), every matcher and every basket query below;
// bloklucariReddedilir counts basket rows by the same code written as a literal, so the two must
// stay equal.
const QString kBayi = QStringLiteral("120.01.001");

// Flattens each read line into "code|quantity text" so a whole list can be compared with kListe in
// one QCOMPARE; the quantity stays as typed, so "1,5" stays "1,5" and an unreadable quantity shows
// unchanged.
QStringList ozet(const TOkunanListe& l)
{
    QStringList out;
    for (const TGirdiSatiri& s : l.satirlar)
        out << s.kod + QLatin1Char('|') + s.miktarMetni;
    return out;
}

// The lines of the paste case, as every import of the same list must give them.
const QStringList kListe{QStringLiteral("KRK.100006|12"), QStringLiteral("W 75/3|1,5"), QStringLiteral("ışç-12.40|2"),
                         QStringLiteral("GDB 1550|1"), QStringLiteral("YOK-999|3")};

// A dealer (Plasiyermi "H") on terminal 1; sepeteEkleme checks that every pasted row in the basket
// ends up with this plasiyermi and with kayit_id equal to this CariKodu.
TProgramUser bayi()
{
    TProgramUser u;
    u.CariKodu = kBayi;
    u.Plasiyermi = QStringLiteral("H");
    u.TerninalNo = 1;
    return u;
}

// Builds a line with only its code and quantity text set, as the reader would hand it over, so the
// matcher is tested apart from reading.
THizliSatir satir(const QString& kod, const QString& miktar)
{
    THizliSatir s;
    s.kod = kod;
    s.miktarMetni = miktar;
    return s;
}

// The basket's add as the basket module offers it, on the test's connection.
class TSepet : public ISepetServisi
{
public:
    // Holds references only: the connection and the user must outlive the object, as the locals of
    // sepeteEkleme do.
    TSepet(TSirketBaglanti& db, const TProgramUser& u) : m_db(db), m_u(u) {}
    // Of the service, only the bulk add does any work here; the single-line members return
    // nothing.
    void SepeteUrunEkle(const QString&, const QString&) override {}
    void sepetiYenile() override {}
    QString sepeteSatirEkle(const QString&, double) override { return {}; }
    // Writes the whole list through the basket's bulk add, with the same 100 000 quantity limit
    // the tests give the matcher.
    TSepetTopluSonuc sepeteSatirlarEkle(const QList<TSepetTopluSatir>& s) override { return sepeteTopluEkle(m_db, m_u, s, 100000); }

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_u;
};

// The process's peak resident memory in MiB since the last reset.
qint64 tepeBellekMb()
{
    // Linux-only source; when it cannot be opened the function returns -1, which also satisfies
    // every "< 200" check below.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    return -1;
}
void tepeBellegiSifirla()
{
    // Writing "5" to clear_refs resets the peak resident size to the current one, so the next
    // tepeBellekMb measures only the read that follows.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Repeats a line adet times; reserving first avoids regrowth. "BRF.100001;4\n" is 13 bytes, so 1
// 700 000 copies make 22.1 MB, past the 20 MB file limit.
QByteArray tekrar(const QByteArray& satir, int adet)
{
    QByteArray out;
    out.reserve(satir.size() * adet);
    for (int i = 0; i < adet; ++i)
        out += satir;
    return out;
}

// Runs raw SQL such as trigger DDL on the connection; any failure aborts the whole test process
// through qFatal instead of failing one test.
void hamCalistir(TSirketBaglanti& db, const QString& sql)
{
    QSqlQuery q(db.database());
    if (!q.exec(sql))
        qFatal("%s", qPrintable(q.lastError().text()));
}

} // namespace

// Covers the reader (pasted text, control characters, limits, workbooks), the matcher's result
// kinds and chunks, and the transactional add into the basket.
class TstHizliSiparis : public QObject
{
    Q_OBJECT
private slots:
    void yapistirma_data()
    {
        // Each row holds the pasted text, the expected "code|quantity" lines and whether a header
        // line was skipped.
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<bool>("baslik");
        // Tab-separated with CRLF endings, a header and an empty line; the empty line gives no
        // list line.
        QTest::newRow("sekme, başlık, boş satır")
            << QStringLiteral("Parça No\tMiktar\r\nKRK.100006\t12\r\nW 75/3\t1,5\r\n\r\nışç-12.40\t2\r\nGDB 1550\t1\r\nYOK-999\t3\r\n")
            << kListe << true;
        // A line holding only ";" has neither code nor quantity and is dropped, so five lines
        // remain.
        QTest::newRow("noktalı virgül")
            << QStringLiteral("KRK.100006;12\nW 75/3;1,5\n;\nışç-12.40;2\nGDB 1550;1\nYOK-999;3") << kListe << false;
        // The quoted cell "1,5" keeps its comma as a decimal mark and comes out unquoted.
        QTest::newRow("virgül, tırnaklı ve tırnaksız ondalık")
            << QStringLiteral("Stok Kodu,Adet\nKRK.100006,12\n\"W 75/3\",\"1,5\"\nışç-12.40,2\nGDB 1550,1\nYOK-999,3\n")
            << kListe << true;
        // Comma both separates and marks decimals: "W 75/3,1,5" must give the code "W 75/3" and
        // the quantity "1,5".
        QTest::newRow("virgülle ayrılmış ondalık")
            << QStringLiteral("KRK.100006,12\nW 75/3,1,5\nışç-12.40,2\nGDB 1550,1\nYOK-999,3") << kListe << false;
        // Space-separated: the code keeps its inner space and the double space before "1,5" still
        // yields one quantity.
        QTest::newRow("boşlukla ayrılmış, kodda boşluk")
            << QStringLiteral("KRK.100006 12\nW 75/3  1,5\n   \nışç-12.40 2\nGDB 1550 1\nYOK-999 3") << kListe << false;
        // The header places "Adet" before "Ürün Kodu", so quantity and code are taken by column
        // name, and the "Sıra No" column is not read.
        QTest::newRow("miktar önce, başlıktan")
            << QStringLiteral("Sıra No;Adet;Ürün Kodu\n1;12;KRK.100006\n2;1,5;W 75/3")
            << QStringList{QStringLiteral("KRK.100006|12"), QStringLiteral("W 75/3|1,5")} << true;
        // A digit in a header cell still lets the first line count as a header.
        QTest::newRow("başlıkta rakam")
            << QStringLiteral("Kod 1;Miktar\nKRK.100006;12")
            << QStringList{QStringLiteral("KRK.100006|12")} << true;
        // What cannot be read is kept as typed for the line's result to refuse, even on the
        // first line, where a header would be skipped.
        QTest::newRow("ilk satırda okunamayan miktar")
            << QStringLiteral("BRF.100001;adet\nDRM.100002;2")
            << QStringList{QStringLiteral("BRF.100001|adet"), QStringLiteral("DRM.100002|2")} << false;
        // "4 adet", an empty quantity and "1.5" all reach the line as typed; refusing them is left
        // to the matcher.
        QTest::newRow("okunamayan miktar")
            << QStringLiteral("BRF.100001;4 adet\nDRM.100002;\nCLK.100003;1.5")
            << QStringList{QStringLiteral("BRF.100001|4 adet"), QStringLiteral("DRM.100002|"), QStringLiteral("CLK.100003|1.5")}
            << false;
    }
    void yapistirma()
    {
        QFETCH(QString, metin);
        QFETCH(QStringList, satirlar);
        QFETCH(bool, baslik);
        const TOkunanListe l = HizliSiparisOkuyucu::metinOku(metin);
        QCOMPARE(ozet(l), satirlar);
        QCOMPARE(l.baslikAtlandi, baslik);
    }

    // A control character refuses the list with the line's number; a tab is a separator.
    void denetimKarakterleri_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("satir");
        // fromUtf8 is given the length 27 so the embedded \0 stays in the string instead of ending
        // it: 13 bytes for the first line and 14 for the second.
        QTest::newRow("NUL in a code") << QString::fromUtf8("BRF.100001;1\nKRK\0.100006;8\n", 27) << 2;
        QTest::newRow("NUL in a quantity") << QStringLiteral("BRF.100001;1") + QChar(0) << 1;
        QTest::newRow("escape") << QStringLiteral("Kod;Miktar\nBRF.100001;1\nDRM\x1b.2;3") << 3;
        QTest::newRow("delete") << QStringLiteral("BRF.100001\x7f;1") << 1;
        // U+0085 is a C1 control appended to the second line.
        QTest::newRow("C1 control") << QStringLiteral("BRF.100001;1\nDRM.100002;2") + QChar(0x85) << 2;
        // Zero means the text must be read: the tab separates code and quantity and two lines come
        // out.
        QTest::newRow("tab") << QStringLiteral("BRF.100001\t1\nDRM.100002\t2") << 0;
    }
    void denetimKarakterleri()
    {
        QFETCH(QString, metin);
        QFETCH(int, satir);
        try {
            const TOkunanListe l = HizliSiparisOkuyucu::metinOku(metin);
            // Reaching this point for a row expecting a refusal fails here, since its satir is
            // nonzero.
            QCOMPARE(satir, 0);
            QCOMPARE(l.satirlar.size(), 2);
        } catch (const TKervanHata& e) {
            QVERIFY2(satir > 0, qPrintable(e.message()));
            // The refusal must open with the line number, e.g. "3. satırda" for the escape row.
            QVERIFY2(e.message().startsWith(QStringLiteral("%1. satırda").arg(satir)), qPrintable(e.message()));
        }
        // The same from a file.
        QTemporaryDir dir;
        // The same text written as UTF-8 to a .csv; for files only the refusal is asserted, not
        // the lines read.
        QFile f(dir.filePath(QStringLiteral("liste.csv")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(metin.toUtf8());
        f.close();
        if (satir > 0)
            QVERIFY_THROWS_EXCEPTION(TKervanHata, HizliSiparisOkuyucu::dosyaOku(f.fileName()));
    }

    // The limits of a list, checked while reading: each refusal names its limit (and its line
    // where there is one); a list within them is read whole. Text files and pastes alike.
    void sinirlar_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QString>("mesaj"); // the refusal's start; empty: read
        QTest::addColumn<int>("satir");     // lines read
        // A header line; it is skipped and not counted toward the 5 000-line limit.
        const QByteArray baslik("Kod;Miktar\n");
        QTest::newRow("5 000 lines and a header") << "liste.csv" << baslik + tekrar("BRF.100001;4\n", 5000) << QString() << 5000;
        QTest::newRow("5 001 lines") << "liste.csv" << baslik + tekrar("BRF.100001;4\n", 5001)
                                     << QStringLiteral("Liste 5.000 satırdan uzun") << 0;
        // A .txt file with CRLF endings; the paste part below runs only for .csv rows, so this row
        // is checked only as a file.
        QTest::newRow("100 000 lines") << "liste.txt" << tekrar("BRF.100001;4\r\n", 100000)
                                       << QStringLiteral("Liste 5.000 satırdan uzun") << 0;
        QTest::newRow("a 10 MB cell") << "liste.csv" << "BRF.100001;4\n" + QByteArray(10 * 1000 * 1000, 'A') + ";1\n"
                                      << QStringLiteral("2. satır 65.536 karakterden uzun") << 0;
        // 201 characters in the code cell pass the line limit but break the 200-character limit on
        // a code or quantity.
        QTest::newRow("a code past 200 characters") << "liste.csv" << "BRF.100001;4\n" + QByteArray(201, 'K') + ";1\n"
                                                    << QStringLiteral("2. satırdaki kod ya da miktar 200 karakterden uzun") << 0;
        // A 5 000-character third cell is read, since the 200-character limit applies only to code
        // and quantity.
        QTest::newRow("a long name beside") << "liste.csv" << "BRF.100001;4;" + QByteArray(5000, 'a') + "\n"
                                            << QString() << 1;
        QTest::newRow("a file past 20 MB") << "liste.csv" << tekrar("BRF.100001;4\n", 1700000)
                                           << QStringLiteral("liste.csv dosyası 20 MB'tan büyük") << 0;
        const QString l = QStringLiteral("Kod;Miktar\r\nKRK.100006;12\r\nışç-12.40;2\r\n");
        // Builds UTF-16 by hand: each QChar goes in as low then high byte after the FF FE mark
        // (LE), or high then low after FE FF (BE).
        QByteArray le("\xff\xfe"), be("\xfe\xff");
        for (QChar c : l) {
            le += char(c.unicode() & 0xff);
            le += char(c.unicode() >> 8);
            be += char(c.unicode() >> 8);
            be += char(c.unicode() & 0xff);
        }
        QTest::newRow("UTF-16 LE with its mark") << "liste.csv" << le << QString() << 2;
        QTest::newRow("UTF-16 BE with its mark") << "liste.csv" << be << QString() << 2;
        // Without the two mark bytes the UTF-16 bytes cannot be read in any encoding and the file
        // is refused.
        QTest::newRow("UTF-16 without a mark") << "liste.csv" << le.mid(2) << QStringLiteral("Dosyanın karakter kodlaması okunamadı")
                                               << 0;
        // The UTF-8 mark is skipped and the header dropped, leaving the same two lines.
        QTest::newRow("UTF-8 with its mark") << "liste.csv" << "\xef\xbb\xbf" + l.toUtf8() << QString() << 2;
    }
    void sinirlar()
    {
        QFETCH(QString, ad);
        QFETCH(QByteArray, icerik);
        QFETCH(QString, mesaj);
        QFETCH(int, satir);
        QTemporaryDir dir;
        QFile f(dir.filePath(ad));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        f.close();
        try {
            const TOkunanListe l = HizliSiparisOkuyucu::dosyaOku(f.fileName());
            QVERIFY2(mesaj.isEmpty(), "read a list past a limit");
            QCOMPARE(int(l.satirlar.size()), satir);
            // Two lines means the hand-built list with KRK.100006 first and ışç-12.40 last; any
            // other count comes from BRF.100001 repeats.
            QCOMPARE(l.satirlar.first().kod, satir == 2 ? QStringLiteral("KRK.100006") : QStringLiteral("BRF.100001"));
            QCOMPARE(l.satirlar.last().kod, satir == 2 ? QStringLiteral("ışç-12.40") : QStringLiteral("BRF.100001"));
        } catch (const TKervanHata& e) {
            QVERIFY2(!mesaj.isEmpty(), qPrintable(e.message()));
            QVERIFY2(e.message().startsWith(mesaj), qPrintable(e.message()));
        }
        // The same text pasted meets the same limits (a file's size aside).
        if (ad.endsWith(QLatin1String(".csv")) && !mesaj.contains(QLatin1String("MB")) && !icerik.startsWith("\xff") &&
            !icerik.startsWith("\xfe") && !mesaj.contains(QStringLiteral("kodlaması"))) {
            try {
                // The bytes are decoded as UTF-8 first, the way a paste arrives as text.
                const TOkunanListe l = HizliSiparisOkuyucu::metinOku(QString::fromUtf8(icerik));
                QVERIFY(mesaj.isEmpty());
                QCOMPARE(int(l.satirlar.size()), satir);
            } catch (const TKervanHata& e) {
                QVERIFY2(e.message().startsWith(mesaj), qPrintable(e.message()));
            }
        }
    }

    // Workbooks: a sheet's rows are counted as they come, columns past the first ten are never
    // kept, an archive that unpacks far past any list is refused before it is unpacked, a formula
    // in the code column gives its shown value, and a damaged file says so in Turkish.
    void calismaKitaplari()
    {
        QTemporaryDir dir;
        const QString genis = dir.filePath(QStringLiteral("genis.xlsx"));
        // A workbook of 20 000 rows from the test support, four times the row limit.
        QVERIFY(test::genisKitap(genis, 20000));
        // Reset so the 200 MiB check covers only this read, which must refuse the sheet while
        // streaming its rows rather than after loading it whole.
        tepeBellegiSifirla();
        try {
            HizliSiparisOkuyucu::dosyaOku(genis);
            QFAIL("a 20 000-row list was read");
        } catch (const TKervanHata& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Liste 5.000 satırdan uzun")), qPrintable(e.message()));
        }
        QVERIFY2(tepeBellekMb() < 200, qPrintable(QString::number(tepeBellekMb())));

        const QString sinirda = dir.filePath(QStringLiteral("sinirda.xlsx"));
        // 3 000 rows, within the limit, all read and the last quantity kept as "4".
        QVERIFY(test::genisKitap(sinirda, 3000));
        tepeBellegiSifirla();
        const TOkunanListe l = HizliSiparisOkuyucu::dosyaOku(sinirda);
        QCOMPARE(int(l.satirlar.size()), 3000);
        QCOMPARE(l.satirlar.last().kaynakSatir, 3000);
        QCOMPARE(l.satirlar.last().miktarMetni, QStringLiteral("4"));
        QVERIFY2(tepeBellekMb() < 200, qPrintable(QString::number(tepeBellekMb())));

        // Stopped from the window: at the next row.
        TOkumaDurumu durum;
        // Set before the call, so the very first row stops both readers with TOkumaDurduruldu
        // rather than a TKervanHata.
        durum.durdur = true;
        QVERIFY_THROWS_EXCEPTION(TOkumaDurduruldu, HizliSiparisOkuyucu::dosyaOku(sinirda, &durum));
        QVERIFY_THROWS_EXCEPTION(TOkumaDurduruldu, HizliSiparisOkuyucu::metinOku(QStringLiteral("BRF.100001;4"), &durum));

        const QString formul = dir.filePath(QStringLiteral("formul.xlsx"));
        {
            lxw_workbook* wb = workbook_new(formul.toUtf8().constData());
            lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
            // libxlsxwriter stores the formula with the given cached result; the reader must give
            // that shown value, not the formula text.
            worksheet_write_formula_str(ws, 0, 0, "=\"BRF.\"&\"100001\"", nullptr, "BRF.100001");
            worksheet_write_formula_num(ws, 0, 1, "=2*2", nullptr, 4);
            // The file is written only on close, which must succeed before it is read.
            QCOMPARE(workbook_close(wb), LXW_NO_ERROR);
        }
        QCOMPARE(ozet(HizliSiparisOkuyucu::dosyaOku(formul)), QStringList{QStringLiteral("BRF.100001|4")});

        // 1 MB on disk, 150 MB unpacked.
        const QString bomba = dir.filePath(QStringLiteral("bomba.xlsx"));
        // Needs python3 on the path: it writes a 150 MB sheet of spaces that deflates to under 1
        // MB, with zip64 off.
        QProcess py;
        py.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys,zipfile\n"
                                 "z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                                 "z.writestr('[Content_Types].xml','<Types/>')\n"
                                 "w=z.open('xl/worksheets/sheet1.xml','w',force_zip64=False)\n"
                                 "b=b' '*1000000\n"
                                 "[w.write(b) for i in range(150)]\n"
                                 "w.close();z.close()\n"),
                  bomba});
        // Waits up to 60 seconds, then the script must have ended with exit code 0.
        QVERIFY(py.waitForFinished(60000));
        QCOMPARE(py.exitCode(), 0);
        QVERIFY(QFileInfo(bomba).size() < 1024 * 1024);
        tepeBellegiSifirla();
        try {
            HizliSiparisOkuyucu::dosyaOku(bomba);
            QFAIL("a zip bomb was unpacked");
        } catch (const TKervanHata& e) {
            // The refusal names the file and the 100 MB unpacked limit, and peak memory must stay
            // under 200 MiB, so the sheet is never unpacked.
            QVERIFY2(e.message().startsWith(QStringLiteral("bomba.xlsx dosyası açıldığında 100 MB'tan büyük")),
                     qPrintable(e.message()));
        }
        QVERIFY(tepeBellekMb() < 200);

        // No parser's English, no empty "()".
        const QString bozuk = dir.filePath(QStringLiteral("bozuk.ods"));
        QFile b(bozuk);
        QVERIFY(b.open(QIODevice::WriteOnly));
        // Starts with the zip signature, so it passes as an archive and fails only in the workbook
        // parser.
        b.write("PK\x03\x04 bu bir tablo değil");
        b.close();
        try {
            HizliSiparisOkuyucu::dosyaOku(bozuk);
            QFAIL("a damaged workbook was read");
        } catch (const TKervanHata& e) {
            // The whole message is compared, so neither a parser's English text nor an empty "()"
            // can slip in.
            QCOMPARE(e.message(), QStringLiteral("Dosya okunamadı: bozuk.ods. Dosya bozuk ya da bir .xlsx/.ods çalışma kitabı değil."));
        }
    }

    // Each line is its own call: a code the grid took with a control character or a line
    // break finds nothing or its own product and the lines after it are matched. (A list the
    // statement split itself never ended at a NUL.)
    void kodlarTekTek()
    {
        // Runs on its own thread, with the database built inside the lambda, so a hang ends in
        // qFatal after 60 seconds instead of blocking the run.
        auto sonuc = std::async(std::launch::async, [] {
            test::TTestVeritabani t(300);
            // A NUL inside a code, a trailing line break, CRLF with text after it and a
            // 300-character code, followed by one plain code that must still be matched.
            QList<THizliSatir> l{satir(QStringLiteral("KRK") + QChar(0) + QStringLiteral(".100006"), QStringLiteral("8")),
                                 satir(QStringLiteral("BRF.100001\n"), QStringLiteral("2")),
                                 satir(QStringLiteral("DRM.100002\r\nX"), QStringLiteral("2")),
                                 satir(QString(300, QLatin1Char('K')), QStringLiteral("1")),
                                 satir(QStringLiteral("KRK.100006"), QStringLiteral("8"))};
            // Arguments are the connection, the dealer and the quantity limit, 100 000 as in every
            // test here.
            THizliEslestirici(t.db(), kBayi, 100000).hepsiniEslestir(l);
            QStringList out;
            for (const THizliSatir& s : l)
                out << (s.urun ? s.urun->stokKodu : hizliSonucAdi(s.sonuc));
            return out;
        });
        if (sonuc.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
            qFatal("the matching did not end");
        QCOMPARE(sonuc.get(), (QStringList{QStringLiteral("Bulunamadı"), QStringLiteral("BRF.100001"),
                                           QStringLiteral("Bulunamadı"), QStringLiteral("Bulunamadı"),
                                           QStringLiteral("KRK.100006")}));
    }

    void dosyadanAlma()
    {
        QTemporaryDir dir;
        // An .xlsx as a spreadsheet program writes it: numbers as numbers, a blank row.
        const QString xlsx = dir.filePath(QStringLiteral("liste.xlsx"));
        {
            lxw_workbook* wb = workbook_new(xlsx.toUtf8().constData());
            // Rows are 0-based: row 0 is the header and row 3 is left blank.
            lxw_worksheet* ws = workbook_add_worksheet(wb, "Liste");
            worksheet_write_string(ws, 0, 0, "Parça No", nullptr);
            worksheet_write_string(ws, 0, 1, "Miktar", nullptr);
            worksheet_write_string(ws, 1, 0, "KRK.100006", nullptr);
            worksheet_write_number(ws, 1, 1, 12, nullptr);
            worksheet_write_string(ws, 2, 0, "W 75/3", nullptr);
            worksheet_write_number(ws, 2, 1, 1.5, nullptr);
            worksheet_write_string(ws, 4, 0, "ışç-12.40", nullptr);
            worksheet_write_number(ws, 4, 1, 2, nullptr);
            worksheet_write_string(ws, 5, 0, "GDB 1550", nullptr);
            // This quantity is stored as text, the others as numbers; both must come out the same.
            worksheet_write_string(ws, 5, 1, "1", nullptr);
            worksheet_write_string(ws, 6, 0, "YOK-999", nullptr);
            worksheet_write_number(ws, 6, 1, 3, nullptr);
            // A second sheet: BRF.100001 on it must not appear, as the list read equals kListe,
            // which comes from the first sheet alone.
            lxw_worksheet* diger = workbook_add_worksheet(wb, "Notlar");
            worksheet_write_string(diger, 0, 0, "BRF.100001", nullptr);
            QCOMPARE(workbook_close(wb), LXW_NO_ERROR);
        }
        TOkunanListe l;
        try {
            l = HizliSiparisOkuyucu::dosyaOku(xlsx);
        } catch (const TKervanHata& e) {
            QFAIL(qPrintable(e.message()));
        }
        QCOMPARE(ozet(l), kListe);
        QVERIFY(l.baslikAtlandi);
        QCOMPARE(l.satirlar.at(2).kaynakSatir, 5); // the sheet's own row number

        try {
            // The .ods fixture must give the same lines as the paste and the .xlsx.
            l = HizliSiparisOkuyucu::dosyaOku(QStringLiteral(KERVAN_FIXTURES "/hizli_siparis.ods"));
        } catch (const TKervanHata& e) {
            QFAIL(qPrintable(e.message()));
        }
        QCOMPARE(ozet(l), kListe);

        const QString csv = dir.filePath(QStringLiteral("liste.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The 0xE7 byte is not valid UTF-8, yet the file is read and its header dropped.
        f.write("Par\xe7""a No;Miktar\r\nKRK.100006;12\r\n"); // Windows-1254 from an older program
        f.close();
        QCOMPARE(ozet(HizliSiparisOkuyucu::dosyaOku(csv)), QStringList{QStringLiteral("KRK.100006|12")});

        // A damaged workbook is refused with a message, not a crash.
        const QString bozuk = dir.filePath(QStringLiteral("bozuk.xlsx"));
        QFile b(bozuk);
        QVERIFY(b.open(QIODevice::WriteOnly));
        // No zip signature here, unlike bozuk.ods, so the refusal comes earlier.
        b.write("bu bir tablo değil");
        b.close();
        QVERIFY_THROWS_EXCEPTION(TKervanHata, HizliSiparisOkuyucu::dosyaOku(bozuk));
    }

    void sonucTurleri()
    {
        test::TTestVeritabani t(300);
        TSirketBaglanti& db = t.db();
        // Two products share the manufacturer code GDB 1550, which is what makes "gdb-1550"
        // ambiguous below.
        const TSonuc gdb = db.sorgu(QStringLiteral("select stok_kodu from tb_stoksabit where uretici_kodu='GDB 1550' order by stok_kodu"));
        QCOMPARE(gdb.rowCount(), 2);
        // The stock code that both spellings, "ışç 1240" and "IŞÇ/12-40", must reach through its
        // manufacturer code.
        const QString turkce = db.sorgu(QStringLiteral("select stok_kodu from tb_stoksabit where uretici_kodu='İŞÇ 12.40'")).text("stok_kodu");
        QVERIFY(!turkce.isEmpty());

        // The asserts below refer to these lines by index, 0 to 14.
        QList<THizliSatir> l{satir(QStringLiteral("BRF.100001"), QStringLiteral("2")),
                             satir(QStringLiteral("w75-3"), QStringLiteral("2")),
                             satir(QStringLiteral("KRK.100006"), QStringLiteral("6")),
                             satir(QStringLiteral("krk.100006"), QStringLiteral("8")),
                             satir(QStringLiteral("OZM.100007"), QStringLiteral("1")),
                             satir(QStringLiteral("EGC.100008"), QStringLiteral("1")),
                             satir(QStringLiteral("CLK.100003"), QStringLiteral("1")),
                             satir(QStringLiteral("gdb-1550"), QStringLiteral("1")),
                             satir(QStringLiteral("ışç 1240"), QStringLiteral("1")),
                             satir(QStringLiteral("IŞÇ/12-40"), QStringLiteral("1")),
                             satir(QStringLiteral("YOK-999999"), QStringLiteral("1")),
                             satir(QStringLiteral("BRF.100001"), QStringLiteral("1,5")),
                             satir(QStringLiteral("BRF.100001"), QStringLiteral("4 adet")),
                             satir(QStringLiteral("BRF.100001"), QStringLiteral("100004")),
                             satir(QStringLiteral("BRF.100001"), QStringLiteral("1000"))};
        THizliEslestirici(db, kBayi, 100000).hepsiniEslestir(l);

        QCOMPARE(l[0].sonuc, THizliSonuc::Hazir);
        QCOMPARE(l[0].urun->stokKodu, QStringLiteral("BRF.100001"));
        // The net price must be positive and no more than 185.50.
        QVERIFY(l[0].urun->netFiat > 0 && l[0].urun->netFiat <= 185.50);
        QCOMPARE(l[1].sonuc, THizliSonuc::Hazir);
        QCOMPARE(l[1].urun->stokKodu, QStringLiteral("BRF.100001")); // the manufacturer's "W 75/3"
        QCOMPARE(l[2].sonuc, THizliSonuc::KatDegil);                  // minimum 4
        QCOMPARE(l[2].onerilenMiktar, 8.0);
        QCOMPARE(l[3].sonuc, THizliSonuc::Hazir);
        QCOMPARE(l[4].sonuc, THizliSonuc::ListeDisi);
        QCOMPARE(l[5].sonuc, THizliSonuc::FiyatSifir);
        // A product out of stock keeps its product and lists equivalents: DRM.100002 is among them
        // and the product itself is not.
        QCOMPARE(l[6].sonuc, THizliSonuc::Stoksuz);
        QStringList muadiller;
        for (const THizliUrun& m : l[6].urun->muadiller)
            muadiller << m.stokKodu;
        QVERIFY(muadiller.contains(QStringLiteral("DRM.100002")));
        QVERIFY(!muadiller.contains(QStringLiteral("CLK.100003")));
        QCOMPARE(l[7].sonuc, THizliSonuc::BirdenFazla);
        QCOMPARE(int(l[7].adaylar.size()), 2);
        QCOMPARE(l[8].urun->stokKodu, turkce);
        QCOMPARE(l[9].urun->stokKodu, turkce);
        QCOMPARE(l[10].sonuc, THizliSonuc::Bulunamadi);
        // "1,5" is read as 1.5 and, as no fractions go into the basket, rounds to the suggested 2.
        QCOMPARE(l[11].sonuc, THizliSonuc::KatDegil); // no fractions in the basket
        QCOMPARE(l[11].onerilenMiktar, 2.0);
        QCOMPARE(l[12].sonuc, THizliSonuc::MiktarOkunamadi);
        QCOMPARE(l[12].miktarMetni, QStringLiteral("4 adet")); // never rewritten
        // Above the installation's limit (of this installation: 1 000 with another limit).
        QCOMPARE(l[13].sonuc, THizliSonuc::MiktarFazla);
        // The refusal shows the limit with Turkish thousands grouping, 100.000.
        QVERIFY2(l[13].aciklama.contains(QStringLiteral("100.000")), qPrintable(l[13].aciklama));
        QCOMPARE(l[14].sonuc, THizliSonuc::Hazir);
        // Reclassifies the already matched line under a limit of 500, so the 1 000 that passed at
        // 100 000 is now too much.
        hizliSiniflandir(l[14], 500);
        QCOMPARE(l[14].sonuc, THizliSonuc::MiktarFazla);

        // The user's fixes: the nearest quantity, one of two products, an equivalent in stock.
        l[2].miktarMetni = QStringLiteral("8");
        // After the user's edit, only the quantity text changes and classifying again gives Hazir.
        hizliSiniflandir(l[2], 100000);
        QCOMPARE(l[2].sonuc, THizliSonuc::Hazir);
        l[7].urun = l[7].adaylar.at(1);
        // Only that the line is no longer ambiguous is asserted, since the chosen candidate may
        // carry another result.
        hizliSiniflandir(l[7], 100000);
        QVERIFY(l[7].sonuc != THizliSonuc::BirdenFazla);
        // The first equivalent, which the assert below shows is in stock and ready.
        const THizliUrun muadil = l[6].urun->muadiller.front();
        l[6].urun = muadil;
        hizliSiniflandir(l[6], 100000);
        QCOMPARE(l[6].sonuc, THizliSonuc::Hazir);
    }

    // Lines spread over several chunks keep their own products.
    void parcalarArasinda()
    {
        test::TTestVeritabani t(300);
        // 130 products in rowid order, enough lines to span several chunks.
        const TSonuc urunler = t.db().sorgu(QStringLiteral("select stok_kodu from tb_stoksabit order by rowid limit 130"));
        QList<THizliSatir> l;
        // Every seventh line from index 3 (3, 10, 17…) gets an unknown code, so misses are mixed
        // among the hits.
        for (int i = 0; i < urunler.rowCount(); ++i)
            l << satir(i % 7 == 3 ? QStringLiteral("YOK-%1").arg(i) : urunler.text(i, QStringLiteral("stok_kodu")), QStringLiteral("1"));
        THizliEslestirici(t.db(), kBayi, 100000).hepsiniEslestir(l);
        for (int i = 0; i < l.size(); ++i) {
            // Each line, found or not, is marked as matched.
            QVERIFY(l[i].eslesti);
            if (i % 7 == 3)
                QCOMPARE(l[i].sonuc, THizliSonuc::Bulunamadi);
            else
                QCOMPARE(l[i].urun->stokKodu, urunler.text(i, QStringLiteral("stok_kodu")));
        }
    }

    void sepeteEkleme()
    {
        test::TTestVeritabani t(300);
        TSirketBaglanti& db = t.db();
        const TProgramUser u = bayi();
        // Priced, in stock, ordered in ones.
        const TSonuc urunler = db.sorgu(QStringLiteral(
            "select stok_kodu from tb_stoksabit where liste_fiat > 0 and liste_disi = '' and br1_payda = 1 "
            "and stok_durum <> '5YOK' order by rowid limit 6 offset 20"));
        QCOMPARE(urunler.rowCount(), 6);
        auto kod = [&](int i) { return urunler.text(i, QStringLiteral("stok_kodu")); };
        // A line of the second product written by the representative before.
        db.calistir(QStringLiteral("insert into tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,"
                                   "cep_isk,kayit_id,sp_not) values (:c,:s,2,'E','PLS01',3,0,'PLS01','acil')"),
                    {{QStringLiteral("c"), kBayi}, {QStringLiteral("s"), kod(1)}});
        auto sepet = [&] {
            return db.sorgu(QStringLiteral("select stok_kodu, miktar, kayit_id, plasiyermi, sp_not from tb_sepet "
                                           "where cari_kodu=:c order by stok_kodu"),
                            {{QStringLiteral("c"), kBayi}});
        };
        // The count includes the representative's row.
        const int onceki = sepet().rowCount();

        QList<THizliSatir> l;
        for (int i = 0; i < 6; ++i)
            l << satir(kod(i), QString::number(i + 1));
        for (int i = 0; i < l.size(); ++i)
            l[i].kaynakSatir = i + 1;
        // kod(0) again with 10 is summed with its first line: 1 + 10 = 11.
        l << satir(kod(0), QStringLiteral("10"))          // the same product again: added up
          << satir(QStringLiteral("EGC.100008"), QStringLiteral("1")); // price 0: stays
        THizliEslestirici(db, kBayi, 100000).hepsiniEslestir(l);
        QCOMPARE(l[1].sonuc, THizliSonuc::Hazir);
        // The matcher reports the 2 already in the basket on the line for kod(1).
        QVERIFY(l[1].aciklama.contains(QStringLiteral("Sepette 2 adet var")));

        // A failure on the fifth line: nothing of the paste is written, the window says so.
        hamCalistir(db, QStringLiteral("create temp trigger kv_test_hata before insert on tb_sepet when new.stok_kodu = '%1' "
                                       "begin select raise(abort, 'disk dolu'); end")
                            .arg(kod(4)));
        TSepet servis(db, u);
        // The add fails, and the basket count and the representative's kayit_id stay as before.
        THizliEklemeSonucu r = hizliSepeteEkle(l, servis);
        QVERIFY(!r.yazildi);
        QVERIFY2(r.mesaj.startsWith(QStringLiteral("Satır 5 (%1)").arg(kod(4))), qPrintable(r.mesaj));
        QVERIFY(r.mesaj.contains(QStringLiteral("disk dolu")));
        QVERIFY(r.mesaj.contains(QStringLiteral("Hiçbir satır sepete eklenmedi")));
        TSonuc s = sepet();
        QCOMPARE(s.rowCount(), onceki);
        for (int i = 0; i < s.rowCount(); ++i)
            if (s.text(i, QStringLiteral("stok_kodu")) == kod(1))
                QCOMPARE(s.text(i, QStringLiteral("kayit_id")), QStringLiteral("PLS01"));
        // The lines keep their Hazir result after a failed add, so the same list can be sent
        // again.
        QCOMPARE(l[0].sonuc, THizliSonuc::Hazir);

        hamCalistir(db, QStringLiteral("drop trigger temp.kv_test_hata"));
        r = hizliSepeteEkle(l, servis);
        QVERIFY2(r.yazildi, qPrintable(r.mesaj));
        // Six products are written: five new rows plus kod(1), whose existing row is updated;
        // EGC.100008, at price 0, is left over.
        QCOMPARE(r.eklenen, 6);
        QCOMPARE(r.guncellenen, 1);
        QCOMPARE(r.kalan, 1);
        s = sepet();
        QCOMPARE(s.rowCount(), onceki + 5);
        QHash<QString, int> satirNo;
        for (int i = 0; i < s.rowCount(); ++i)
            satirNo.insert(s.text(i, QStringLiteral("stok_kodu")), i);
        QCOMPARE(s.real(satirNo.value(kod(0)), QStringLiteral("miktar")), 11.0);
        // The updated row takes the paste's 2, not 2 + 2, and passes to the dealer (kayit_id,
        // plasiyermi) while keeping its 'acil' note.
        QCOMPARE(s.real(satirNo.value(kod(1)), QStringLiteral("miktar")), 2.0); // the paste's quantity
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(s.text(satirNo.value(kod(i)), QStringLiteral("kayit_id")), kBayi);
            QCOMPARE(s.text(satirNo.value(kod(i)), QStringLiteral("plasiyermi")), QStringLiteral("H"));
        }
        QCOMPARE(s.text(satirNo.value(kod(1)), QStringLiteral("sp_not")), QStringLiteral("acil"));
        QCOMPARE(l[0].sonuc, THizliSonuc::Eklendi);
        // The line that took kod(0)'s second line reports the merge.
        QVERIFY(l[0].aciklama.contains(QStringLiteral("2 satır birleştirildi")));
        QVERIFY(l[1].aciklama.contains(QStringLiteral("güncellendi")));
        QCOMPARE(l[7].sonuc, THizliSonuc::FiyatSifir);
    }

    void bloklucariReddedilir()
    {
        test::TTestVeritabani t(100);
        TProgramUser u = bayi();
        u.Durumu = QStringLiteral("C");
        // Durumu "C" marks the account as blocked: the bulk add returns an error text and writes
        // nothing.
        const TSepetTopluSonuc r = sepeteTopluEkle(t.db(), u, {{QStringLiteral("BRF.100001"), 1}}, 100000);
        QVERIFY(!r.yazildi);
        QVERIFY(!r.hata.isEmpty());
        QCOMPARE(t.db().sorgu(QStringLiteral("select count(*) as n from tb_sepet where cari_kodu='120.01.001'")).integer("n"), 0);
    }
};

// No GUI application object is needed: these tests use no widgets.
QTEST_GUILESS_MAIN(TstHizliSiparis)
#include "tst_hizlisiparis.moc"
