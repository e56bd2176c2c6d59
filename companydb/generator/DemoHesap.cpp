/*
 * Fills the accounting side of a demo company database through a raw SQLite handle: online
 * sessions, letter codes for the movement kinds, a return and an advance payment, invoice headers
 * and lines built from the invoice and return movements, cheques, card receipts, bank accounts and
 * a note. hesapVerisi runs these steps in order, and later steps read what earlier ones wrote. The
 * recoding of HAREKET_TURU must come before the invoice and cheque queries, because those select
 * the letters 'B', 'A' and 'C'. The customers, products and movements must already be in the
 * database.
 */
#include "DemoHesap.h"

#include "HamSqlite.h"
#include "Rastgele.h"

#include <QDateTime>
#include <QString>
#include <cmath>
#include <vector>

namespace kv::demo {

namespace {

// Rounds to two decimals with std::round, which rounds halves away from zero, e.g. 10.0 / 3 gives
// 333.33 as cents, which rounds to 333, which gives 3.33.
double kurus(double v) { return std::round(v * 100.0) / 100.0; }

// A product drawn for an invoice line, read from tb_stoksabit.
struct TStok
{
    QString kod;
    QString ad;
};

// Rows of a statement on the raw handle, column by column as text.
std::vector<std::vector<QString>> satirlar(sqlite3* h, const char* sql)
{
    // A statement that fails to prepare throws TVeritabaniHata with SQLite's message and the SQL
    // text.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK)
        throw TVeritabaniHata(QString::fromUtf8(sqlite3_errmsg(h)), QString::fromUtf8(sql));
    std::vector<std::vector<QString>> out;
    // Reading stops at the first step that does not return a row, so the result holds the rows
    // read up to that point.
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<QString> r;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            r.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
        out.push_back(std::move(r));
    }
    sqlite3_finalize(st);
    return out;
}

// Lines whose VAT-inclusive totals add up to the invoice amount (VAT 20 %).
void faturaYaz(sqlite3* h, TRastgele& r, const std::vector<TStok>& stoklar, qint64 fisKey, const QString& cari,
               double toplam)
{
    // One prepared insert is used for every line of this invoice.
    TSqliteKomut satir(h, "insert into TBLFATUTRA (FIS_KEY, CARI_KOD, STOK_KODU, STOK_ADI, MIKTAR, BIRIM_FIYATI, "
                          "ISKONTO_ORANI_1, ISKONTO_ORANI_2, NETFIYAT, NETTUTAR, KDVLITUTAR, STHAR_SATISK) "
                          "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const int n = r.aralik(1, 4);
    double kalan = toplam;
    for (int i = 0; i < n; ++i) {
        // Each line but the last gets the total divided by n. The last gets whatever remains, so
        // the VAT-inclusive amounts add up exactly, e.g. 100 over 3 lines gives 33.33, 33.33 and
        // 33.34.
        const double kdvli = i == n - 1 ? kurus(kalan) : kurus(toplam / n);
        kalan -= kdvli;
        // Removes 20 % VAT, e.g. 120.00 inclusive gives 100.00 net.
        const double net = kurus(kdvli / 1.2);
        const int miktar = r.aralik(1, 12);
        // The unit price is kept unrounded here. It is stored rounded, while NETTUTAR stores the
        // whole net, so quantity times the stored price can differ from it by a few cents.
        const double netFiyat = net / miktar;
        const double isk1 = r.yuzde(50) ? 10 : 0;
        // The gross price is worked back so that the discount brings it to the net price, e.g. net
        // 90 with a 10 % discount gives a gross of 100.
        const double brut = netFiyat / (1 - isk1 / 100.0);
        const TStok& s = stoklar.at(size_t(r.sayi(int(stoklar.size()))));
        // The first discount is stored twice: as a percentage in ISKONTO_ORANI_1 (10) and as a
        // fraction in STHAR_SATISK (0.1). The second discount is always 0.
        satir.bag(1, fisKey).bag(2, cari).bag(3, s.kod).bag(4, s.ad).bag(5, double(miktar)).bag(6, kurus(brut))
            .bag(7, isk1).bag(8, 0.0).bag(9, kurus(netFiyat)).bag(10, net).bag(11, kdvli).bag(12, isk1 / 100.0).adim();
    }
}

} // namespace

namespace {

// Open sessions of two PLS01 customers and one PLS02 customer, a closed one, and one of
// another company, so "Online Müşteri" has something to read.
void oturumlar(sqlite3* h, const QDate& bugun)
{
    // Live sessions on a demo built today; noon of a fixed day otherwise, so the same settings
    // always give the same file.
    const QDateTime simdi =
        bugun == QDate::currentDate() ? QDateTime::currentDateTime() : QDateTime(bugun, QTime(12, 0));
    // Gives the time a number of minutes before simdi, e.g. 95 minutes before noon gives 10:25:00.
    auto zaman = [&](int dk) { return simdi.addSecs(-60 * dk).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); };
    // The insert-select takes the customer at position "offset" among the given salesman's
    // customers in cari_kod order. If there is no such customer, no row is inserted.
    TSqliteKomut ekle(h, "insert into TB_ONLINE (CARI_KOD, COMPANY, UIP, UTERM, UVERSIYON, SORGU_SAYISI, UTIME, "
                         "SON_ZAMAN, CIKIS_ZAMANI) select cari_kod, ?, ?, ?, '1.0.0', ?, ?, ?, ? from tb_carisabit "
                         "where plasiyer_kodu = ? order by cari_kod limit 1 offset ?");
    struct TOturumSatiri
    {
        const char* sirket;
        const char* ip;
        const char* terminal;
        int sorgu, basDk, sonDk;
        bool kapali;
        const char* plasiyer;
        int sira;
    };
    // Each row gives minutes ago for the session's start and for its last activity, and says
    // whether the session is closed.
    const TOturumSatiri satirlar[] = {
        {"Tavlunar", "10.0.0.21", "BAYI-KASA1", 42, 95, 1, false, "PLS01", 0},
        {"Tavlunar", "10.0.0.34", "DEPO-PC", 7, 20, 0, false, "PLS01", 1},
        {"Tavlunar", "10.0.1.12", "MAGAZA", 15, 60, 2, false, "PLS02", 0},
        {"Tavlunar", "10.0.0.40", "OFIS", 3, 300, 240, true, "PLS01", 2},
        {"Baska", "10.9.0.5", "UZAK", 1, 30, 1, false, "PLS01", 3},
    };
    for (const auto& o : satirlar) {
        ekle.bag(1, o.sirket).bag(2, o.ip).bag(3, o.terminal).bag(4, o.sorgu).bag(5, zaman(o.basDk)).bag(6, zaman(o.sonDk));
        // A closed session ends at its last activity. An open one gets NULL as its exit time.
        if (o.kapali)
            ekle.bag(7, zaman(o.sonDk));
        else
            ekle.bagNull(7);
        ekle.bag(8, o.plasiyer).bag(9, o.sira).adim();
    }
}

} // namespace

void hesapVerisi(sqlite3* h, const QDate& bugun)
{
    oturumlar(h, bugun);
    // The fixed seed feeds every random choice in the invoice lines.
    TRastgele r(20240501);
    // Movement kinds other than the three named keep their text.
    hamCalistir(h, "update TBLCAHAR set HAREKET_TURU = case HAREKET_TURU when 'FATURA' then 'B' "
                   "when 'ÇEK' then 'C' when 'TAHSİLAT' then 'D' else HAREKET_TURU end");

    const QString gun = bugun.toString(Qt::ISODate);
    // The late payer returned goods of its newest invoice.
    {
        // Copies the salesman from one movement of the customer. If that customer has no movement,
        // no return is written.
        TSqliteKomut iade(h, "insert into TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, "
                             "BORC, ALACAK, PLASIYER_KODU) select CARI_KOD, ?, ?, 'I00000000000001', 'NOLU GIREN IADE', "
                             "'A', 0, 1440.00, PLASIYER_KODU from TBLCAHAR where CARI_KOD = '120.01.006' limit 1");
        iade.bag(1, bugun.addDays(-12).toString(Qt::ISODate) + QStringLiteral(" 11:00:00"))
            .bag(2, bugun.addDays(-12).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")).adim();
    }
    // A dealer in credit: an advance payment 2 500,00 above its balance.
    {
        // The credit is the customer's balance plus 2 500, so the balance becomes −2 500, e.g.
        // debts 10 000 and credits 4 000 give an advance of 8 500.
        TSqliteKomut avans(h, "insert into TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, "
                              "BORC, ALACAK, PLASIYER_KODU) select CARI_KOD, ?, ?, 'T99999999999999', 'AVANS TAHSİLAT', "
                              "'D', 0, round(sum(BORC) - sum(ALACAK) + 2500, 2), max(PLASIYER_KODU) from TBLCAHAR "
                              "where CARI_KOD = '120.01.005' group by CARI_KOD");
        avans.bag(1, bugun.addDays(-2).toString(Qt::ISODate) + QStringLiteral(" 15:00:00"))
            .bag(2, bugun.addDays(-2).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")).adim();
    }

    std::vector<TStok> stoklar;
    for (const auto& s : satirlar(h, "select stok_kodu, stok_adi from tb_stoksabit order by stok_kodu limit 300"))
        stoklar.push_back({s.at(0), s.at(1)});
    // With no products, this returns early and skips the invoices, cheques, receipts, bank
    // accounts and note.
    if (stoklar.empty())
        return;

    // The invoices behind the invoice and return movements.
    TSqliteKomut baslik(h, "insert into TBLFATUIRS (FIS_NO, FAT_CARIKOD, FAT_TARIHI, FAT_VALOR_TARIHI, KDV_DAHILMI, "
                           "ACIKLAMA, FAT_YEKUNU, FAT_SATIR_ISKONTO_TUTARI, FAT_ALT_ISKONTO_TUTARI, "
                           "FAT_TOPLAM_KDV_TUTARI, FAT_CARIYE_KAYIT_TUTARI, FAT_KALEM_SAYISI) "
                           "values (?, ?, ?, ?, 'H', ?, ?, 0, 0, ?, ?, 0)");
    // An invoice movement carries its amount in BORC and the return carries it in ALACAK, so the
    // sum gives the amount of either.
    const auto faturalar = satirlar(h, "select BELGE_NO, CARI_KOD, TARIH, VADE_TARIHI, ACIKLAMA, BORC + ALACAK from TBLCAHAR "
                                       "where HAREKET_TURU = 'B' or (HAREKET_TURU = 'A' and ACIKLAMA = 'NOLU GIREN IADE') "
                                       "order by INC_KEY_NUMBER");
    for (const auto& f : faturalar) {
        const double toplam = f.at(5).toDouble();
        // The VAT is what 20 % VAT adds on top of the net: 1 200 gives VAT 200 and a net
        // FAT_YEKUNU of 1 000. The whole 1 200 goes to FAT_CARIYE_KAYIT_TUTARI.
        const double kdv = kurus(toplam - toplam / 1.2);
        baslik.bag(1, f.at(0)).bag(2, f.at(1)).bag(3, f.at(2)).bag(4, f.at(3)).bag(5, f.at(4))
            .bag(6, kurus(toplam - kdv)).bag(7, kdv).bag(8, toplam).adim();
        // The header's rowid has to be read before faturaYaz runs, because the line inserts
        // replace the last insert rowid.
        const qint64 key = sqlite3_last_insert_rowid(h);
        faturaYaz(h, r, stoklar, key, f.at(1), toplam);
    }
    // Headers are inserted with 0. Once all lines exist, this sets FAT_KALEM_SAYISI to the sum of
    // the lines' quantities.
    hamCalistir(h, "update TBLFATUIRS set FAT_KALEM_SAYISI = (select sum(MIKTAR) from TBLFATUTRA t "
                   "where t.FIS_KEY = TBLFATUIRS.FIS_KEY)");

    // Cheques of the cheque payments: those not yet due are pending.
    TSqliteKomut cek(h, "insert into TBLCEKSENET (CARI_KOD, EVRAK_TIPI, EVRAKNO, VADETARIH, ASIL_BORCLU, TUTAR, "
                        "EVRAK_BILGI, SERINO, DURUM) values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    static const char* bankalar[] = {"ZİRAAT BANKASI KONYA ŞB.", "İŞ BANKASI İKİTELLİ ŞB.", "HALKBANK OSTİM ŞB.",
                                     "VAKIFBANK SANAYİ ŞB."};
    int no = 0;
    for (const auto& c : satirlar(h, "select h.CARI_KOD, h.VADE_TARIHI, h.ALACAK, c.cari_isim from TBLCAHAR h "
                                     "join tb_carisabit c on c.cari_kod = h.CARI_KOD where HAREKET_TURU = 'C' "
                                     "order by INC_KEY_NUMBER")) {
        // The first cheque gets number C0000001, the second bank in the list and serial 4100001.
        ++no;
        // The ISO dates compare correctly as text: a due date on or after today gives status B, an
        // earlier one gives T.
        cek.bag(1, c.at(0)).bag(2, "ÇEK").bag(3, QStringLiteral("C%1").arg(no, 7, 10, QLatin1Char('0')))
            .bag(4, c.at(1)).bag(5, c.at(3)).bag(6, c.at(2).toDouble()).bag(7, bankalar[no % 4])
            .bag(8, QStringLiteral("%1").arg(4100000 + no)).bag(9, c.at(1).left(10) >= gun ? "B" : "T").adim();
    }
    // Card payments: the site stores some card numbers whole, some masked.
    TSqliteKomut makbuz(h, "insert into tb_posmakbuz (CARI_KOD, ISLEMTARIHI, BANKAADI, TAKSITSAYISI, KARTUZERINDEKIISIM, "
                           "KARTNO, ONAYKODU, IPADRES, TUTAR, ISLEMNO, KOMISYONLUTUTAR) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    struct TMakbuz { const char* cari; int gun; const char* banka; const char* taksit; const char* isim; const char* kart;
                     double tutar; double komisyonlu; };
    static const TMakbuz makbuzlar[] = {
        {"120.01.006", 40, "İŞ BANKASI", "3", "MEHMET ÖZTÜRK", "4543601234567890", 12500.00, 12875.00},
        {"120.01.006", 95, "GARANTİ BBVA", "1", "MEHMET ÖZTÜRK", "554960******1234", 4800.50, 4800.50},
        {"120.01.001", 20, "YAPI KREDİ", "6", "AYŞE YILDIZ", "4090 7012 3456 7812", 9000.00, 9540.00},
    };
    int islem = 0;
    for (const TMakbuz& m : makbuzlar) {
        // The first receipt gets approval code 480137 and transaction number SP2400001, and each
        // later one steps on from that.
        ++islem;
        makbuz.bag(1, m.cari).bag(2, bugun.addDays(-m.gun).toString(Qt::ISODate) + QStringLiteral(" 13:25:00"))
            .bag(3, m.banka).bag(4, m.taksit).bag(5, m.isim).bag(6, m.kart)
            .bag(7, QStringLiteral("%1").arg(480000 + islem * 137)).bag(8, QStringLiteral("85.105.%1.%2").arg(10 + islem).arg(40 + islem))
            .bag(9, m.tutar).bag(10, QStringLiteral("SP%1").arg(2400000 + islem)).bag(11, m.komisyonlu).adim();
    }
    // Three bank accounts are written in the given sira order.
    hamCalistir(h, "insert into tb_bankahesap (banka_adi, subesi, hesap_no, iban_no, aciklama, sira) values "
                   "('TÜRKİYE İŞ BANKASI', 'İKİTELLİ OSB', '1042-0345678', 'TR12 0006 4000 0011 0420 3456 78', 'TL hesabı', 1),"
                   "('T. GARANTİ BANKASI', 'MASKO', '0398-6291234', 'TR45 0006 2000 3980 0006 2912 34', 'TL hesabı', 2),"
                   "('T. HALK BANKASI', 'ZEYTİNBURNU', '0135-2045871', 'TR70 0001 2009 1350 0010 2458 71', 'Havale / EFT', 3)");

    // The late payer also gave a note that is not due yet.
    cek.bag(1, "120.01.006").bag(2, "SENET").bag(3, "S0000001")
        .bag(4, bugun.addDays(45).toString(Qt::ISODate) + QStringLiteral(" 00:00:00"))
        .bag(5, "ÖZKAN OTO SANAYİ").bag(6, 7500.0).bag(7, "İSTANBUL").bag(8, "A-1021").bag(9, "B").adim();
}

} // namespace kv::demo
