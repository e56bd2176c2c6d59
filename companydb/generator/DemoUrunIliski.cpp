/*
 * Adds product relations for the demo and builds the PDF they use. urunVar checks a product code
 * before each showcase step, so without BRF.100001 the database gets no document, group or
 * showcase movements, while invoice lines are still copied into stock movements. basitPdf lays out
 * a one-page PDF by hand, counting the byte offsets itself for the cross-reference table.
 */
#include "DemoUrunIliski.h"

#include "HamSqlite.h"

#include <QDateTime>
#include <QStringList>

namespace kv::demo {

namespace {

// Prepares, binds, steps and finalizes a fresh statement on each call; returns true when the first
// step yields a row.
bool urunVar(sqlite3* h, const char* kod)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "select 1 from tb_stoksabit where stok_kodu = ?", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, kod, -1, SQLITE_TRANSIENT);
    const bool var = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return var;
}

QString tarih(const QDate& gun, int saat) { return QDateTime(gun, QTime(saat, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

} // namespace

QByteArray basitPdf(const QStringList& satirlar)
{
    // Text starts at (60, 780) on the page in 14-point F1 with 18-point leading, so each T* below
    // drops one line.
    QByteArray icerik = "BT /F1 14 Tf 60 780 Td 18 TL\n";
    for (const QString& s : satirlar) {
        QByteArray t = s.toLatin1();
        // Backslashes are escaped first; doing it after the parentheses would double the
        // backslashes just put in front of them.
        t.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
        icerik += "(" + t + ") Tj T*\n";
    }
    icerik += "ET\n";
    // Objects are numbered 1 to 5 by their list position, and the "N 0 R" references between them
    // rely on that order; /Length is the byte size of the text built above.
    const QList<QByteArray> nesneler = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(icerik.size()) + " >>\nstream\n" + icerik + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> yerler;
    for (int i = 0; i < nesneler.size(); ++i) {
        // Each object's offset is taken before it is appended, so the first object sits at 9,
        // right after the 9-byte "%PDF-1.4\n".
        yerler << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + nesneler.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The count is the objects plus the free entry 0. Each in-use entry is 10 digits, a space, 5
    // digits, " n " and a newline, 20 bytes in all, so offset 9 becomes "0000000009 00000 n ".
    pdf += "xref\n0 " + QByteArray::number(nesneler.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype y : yerler)
        pdf += QByteArray::number(y).rightJustified(10, '0') + " 00000 n \n";
    // startxref gives the byte offset where "xref" begins.
    pdf += "trailer\n<< /Size " + QByteArray::number(nesneler.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

void urunIliskiVerisi(sqlite3* h, const QDate& bugun)
{
    const char* vitrin = "BRF.100001";
    if (urunVar(h, vitrin)) {
        TSqliteKomut evrak(h, "insert into TBLEVRAK (KOD, DOSYAADI, BILGI) values (?, ?, ?)");
        evrak.bag(1, vitrin).bag(2, "BRF.100001_montaj.pdf")
            .bagBlob(3, basitPdf({QStringLiteral("MONTAJ TALIMATI"), QStringLiteral("BRF.100001 YAG FILTRESI FIAT DOBLO 1.3"),
                                  QStringLiteral("1. Motoru durdurun, eski filtreyi sokun."),
                                  QStringLiteral("2. Contayi yaglayin, yeni filtreyi elle sikin."),
                                  QStringLiteral("3. Motoru calistirip sizinti kontrol edin.")}))
            .adim();
    }
    if (urunVar(h, vitrin) && urunVar(h, "GCD.100010")) {
        hamCalistir(h, "insert into tb_tamamlayici_urun (aciklama) values ('BAKIM SETİ FIAT DOBLO 1.3')");
        // Row id of the group just inserted, used for both of its members.
        const qint64 grup = sqlite3_last_insert_rowid(h);
        // "insert or ignore" skips a member row that the table's constraints reject rather than
        // failing.
        TSqliteKomut uye(h, "insert or ignore into tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) values (?, ?)");
        uye.bag(1, grup).bag(2, vitrin).adim();
        uye.bag(1, grup).bag(2, "GCD.100010").adim();
    }

    // Every invoice line is a movement of its product; returns come back in.
    hamCalistir(h, "insert into TBLSTHAR (STOK_KODU, STHAR_CARIKOD, STHAR_TARIH, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, "
                   "STHAR_GCMIK, STHAR_NF, STHAR_BF, STHAR_KDV, STHAR_SATISK1, STHAR_ODEGUN, STHAR_HTUR, STHAR_ACIKLAMA, "
                   "PLASIYER_KODU, IRSALIYE_NO, IRSALIYE_TARIH) "
                   "select t.STOK_KODU, f.FAT_CARIKOD, f.FAT_TARIHI, f.FIS_NO, "
                   "case when f.ACIKLAMA = 'NOLU GIREN IADE' then '2' else '1' end, "
                   "case when f.ACIKLAMA = 'NOLU GIREN IADE' then 'G' else 'C' end, "
                   "t.MIKTAR, t.NETFIYAT, t.BIRIM_FIYATI, 20, t.ISKONTO_ORANI_1, "
                   "cast(julianday(ifnull(f.FAT_VALOR_TARIHI, f.FAT_TARIHI)) - julianday(f.FAT_TARIHI) as integer), "
                   "'J', f.FAT_CARIKOD, ifnull(c.plasiyer_kodu, ''), 'I' || substr(f.FIS_NO, 2), f.FAT_TARIHI "
                   "from TBLFATUTRA t join TBLFATUIRS f on f.FIS_KEY = t.FIS_KEY "
                   "left join tb_carisabit c on c.cari_kod = f.FAT_CARIKOD "
                   "where exists (select 1 from tb_stoksabit s where s.stok_kodu = t.STOK_KODU) "
                   "order by t.INCKEYNO");

    // The showcase oil filter for the demo customers: sales of the last months and one return.
    if (!urunVar(h, vitrin))
        return;
    TSqliteKomut hareket(h, "insert into TBLSTHAR (STOK_KODU, STHAR_CARIKOD, STHAR_TARIH, FISNO, STHAR_FTIRSIP, "
                            "STHAR_GCKOD, STHAR_GCMIK, STHAR_NF, STHAR_BF, STHAR_KDV, STHAR_SATISK1, STHAR_SATISK2, "
                            "STRA_SATISK3, STHAR_ODEGUN, STHAR_HTUR, STHAR_ACIKLAMA, PLASIYER_KODU, IRSALIYE_NO, "
                            "IRSALIYE_TARIH) values (?, ?, ?, ?, ?, ?, ?, ?, 185.50, 20, 10, 5, 2.5, 60, 'J', ?, ?, ?, ?)");
    // gun is how many days before bugun; tur "2" marks the return, which is also written as an
    // incoming "G" movement.
    const struct
    {
        const char* cari;
        const char* pls;
        int gun;
        const char* tur;
        double miktar;
    } satirlar[] = {
        {"120.01.001", "PLS01", 12, "1", 10}, {"120.01.001", "PLS01", 47, "1", 20},
        {"120.01.001", "PLS01", 40, "2", 2},  {"120.01.001", "PLS01", 95, "1", 6},
        {"120.01.002", "PLS01", 20, "1", 4},  {"120.02.001", "PLS02", 33, "1", 8},
    };
    int no = 0;
    for (const auto& s : satirlar) {
        ++no;
        const QDate gun = bugun.addDays(-s.gun);
        // 185.50 less 10, 5 and 2.5 percent in turn: 185.50 × 0.9 × 0.95 × 0.975 ≈ 154.6374,
        // stored rounded to 154.64.
        const double net = 185.50 * 0.9 * 0.95 * 0.975;
        // no is padded to 13 digits, so the first row gets VF0000000000001 and VI0000000000001;
        // the movement is at 15:00 and its delivery note at 09:00 on the same day.
        hareket.bag(1, vitrin).bag(2, s.cari).bag(3, tarih(gun, 15))
            .bag(4, QStringLiteral("VF%1").arg(no, 13, 10, QLatin1Char('0'))).bag(5, s.tur)
            .bag(6, QLatin1String(s.tur) == QLatin1String("2") ? "G" : "C").bag(7, s.miktar)
            .bag(8, qRound(net * 100) / 100.0).bag(9, s.cari).bag(10, s.pls)
            .bag(11, QStringLiteral("VI%1").arg(no, 13, 10, QLatin1Char('0'))).bag(12, tarih(gun, 9)).adim();
    }
}

} // namespace kv::demo
