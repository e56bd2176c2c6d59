/*
 * Ages a customer's open debt: it finds which of the newest debits still carry the balance and
 * weights each by its days past due. The rounding helpers send a decimal half to the even side,
 * with a small tolerance for binary noise. hesapla reads the customer block and the movements
 * through HesapSql queries, hands the movements to yaslandir, then lays the customer block over
 * the header while keeping the three computed totals. cariBlokuOku is also used by the printed
 * reports on its own.
 */
#include "account/Yaslandirma.h"

#include "account/HesapSql.h"
#include "db/SirketBaglanti.h"

#include <cmath>

namespace kv {

namespace {

// Rounds x (already scaled) to a whole number, treating values within a hair of .5 as the
// decimal half they were typed as, so binary noise does not decide the side.
double yarimCifteYuvarla(double x)
{
    // Trace: 0.135 * 100 gives 13.500000000000002; the fraction is within the tolerance of .5, and
    // 13 is odd, so the result is 14.
    const double taban = std::floor(x);
    const double kesir = x - taban;
    // The tolerance applies to the scaled value, so for cents it is a ten-millionth of a cent.
    constexpr double kil = 1e-7;
    if (std::abs(kesir - 0.5) < kil)
        return std::fmod(taban, 2.0) == 0.0 ? taban : taban + 1.0;
    // Only values not near a half reach here, where std::round's way of breaking ties never comes
    // into play.
    return std::round(x);
}

} // namespace

double kurusaYuvarla(double deger) { return yarimCifteYuvarla(deger * 100.0) / 100.0; }

double tamaYuvarla(double deger) { return yarimCifteYuvarla(deger); }

int gecikmeGunu(const QDateTime& vade, const QDate& bugun)
{
    // Wall-clock times on both sides, so a daylight-saving shift never eats a day.
    const QDateTime v(vade.date(), vade.time(), Qt::UTC);
    // Today counts from midnight. A due date 10 days back at 00:00 gives a negative secsTo and so
    // +10 days.
    const QDateTime t(bugun, QTime(0, 0), Qt::UTC);
    const qint64 saniye = t.secsTo(v);
    // Whole days, truncated toward zero: a due time later today is less than a day ahead and gives
    // 0.
    const int gun = int(std::llabs(saniye) / 86400);
    return saniye > 0 ? -gun : gun;
}

TYaslandirma yaslandir(const QList<TYaslandirmaHareketi>& hareketler, double borc, const QDate& bugun)
{
    TYaslandirma y;
    y.baslik.borctoplami = borc;

    // The walk from the newest movement: a movement without a debit is never the start of the
    // open debt; when the debits run out, the oldest debit carries what is left.
    int ilkDebit = -1;
    // The list is oldest first, so this is the oldest movement with a positive debit; the backward
    // walk stops there.
    for (int i = 0; i < hareketler.size(); ++i) {
        if (hareketler.at(i).borc > 0) {
            ilkDebit = i;
            break;
        }
    }
    // With no debit at all, the report has no lines and the weighted days come out 0.
    if (ilkDebit >= 0) {
        double kalan = borc;
        int durak = ilkDebit;
        // Trace: debits 100, 200, 300 from oldest to newest, debt 450. At 300, less than 450,
        // kalan becomes 150. At 200, which is 150 or more, durak is 1. The lines are 150 from the
        // middle debit and the whole 300.
        for (int i = int(hareketler.size()) - 1; i >= ilkDebit; --i) {
            const double b = hareketler.at(i).borc;
            if (b <= 0)
                continue;
            // The oldest debit stops the walk even when it is smaller than kalan, so it carries
            // the whole remainder, which may exceed its own debit.
            if (kurusaYuvarla(b) >= kurusaYuvarla(kalan) || i == ilkDebit) {
                durak = i;
                break;
            }
            kalan -= kurusaYuvarla(b);
        }

        auto satirEkle = [&](const TYaslandirmaHareketi& h, double tutar) {
            TYaslandirmaSatiri s;
            s.tarih = h.tarih;
            s.fisno = h.belgeNo;
            s.aciklama = h.aciklama;
            s.vade = h.vade;
            s.tutar = tutar;
            // A movement with an invalid due date ages from its own date.
            s.gun = gecikmeGunu(h.vade.isValid() ? h.vade : h.tarih, bugun);
            s.adat = s.tutar * s.gun;
            // key numbers the lines from 1 in the order they are added.
            s.key = int(y.satirlar.size()) + 1;
            y.baslik.adattoplam += s.adat;
            y.satirlar.append(s);
        };
        // Only the first line gets the partial amount. Every later debit enters whole, and credits
        // between them are skipped.
        satirEkle(hareketler.at(durak), kurusaYuvarla(kalan));
        for (int i = durak + 1; i < hareketler.size(); ++i)
            if (hareketler.at(i).borc > 0)
                satirEkle(hareketler.at(i), hareketler.at(i).borc);
    }
    // Trace: 150 x 30 days + 300 x 10 days = 7500, and 7500 / 450 = 16.67, which rounds to 17. A
    // debt of 0 gives 0 and no division.
    y.baslik.gun = borc != 0 ? tamaYuvarla(y.baslik.adattoplam / borc) : 0;
    return y;
}

TYaslandirmaBasligi cariBlokuOku(TSirketBaglanti& db, const QString& cariKodu)
{
    TYaslandirmaBasligi b;
    b.cariKod = cariKodu;
    // When the query finds no row, only the given code is set and the other fields stay empty.
    const TSonuc cari = db.sorgu(HesapSql::yaslandirmaCari(), {{QStringLiteral("CARI_KOD"), cariKodu}});
    if (!cari.isEmpty()) {
        // The code is replaced by the form the database returns.
        b.cariKod = cari.text(QStringLiteral("CARI_KOD"));
        b.cariIsim = cari.text(QStringLiteral("CARI_ISIM"));
        b.adres1 = cari.text(QStringLiteral("ADRES1"));
        b.il = cari.text(QStringLiteral("IL"));
        b.ilce = cari.text(QStringLiteral("ILCE"));
        b.tel1 = cari.text(QStringLiteral("TEL1"));
    }
    return b;
}

TYaslandirma TYaslandirmaRaporu::hesapla(const QString& cariKodu, double borc, const QDate& bugun)
{
    const TYaslandirmaBasligi cari = cariBlokuOku(m_db, cariKodu);
    // yaslandir takes row 0 as the oldest movement, so its result depends on the order the query
    // returns.
    const TSonuc har = m_db.sorgu(HesapSql::yaslandirmaHareketler(), {{QStringLiteral("CARI_KOD"), cariKodu}});

    QList<TYaslandirmaHareketi> hareketler;
    hareketler.reserve(har.rowCount());
    for (int i = 0; i < har.rowCount(); ++i) {
        TYaslandirmaHareketi h;
        h.tarih = har.dateTime(i, QStringLiteral("TARIH"));
        h.belgeNo = har.text(i, QStringLiteral("BELGE_NO"));
        h.aciklama = har.text(i, QStringLiteral("ACIKLAMA"));
        h.vade = har.dateTime(i, QStringLiteral("VADE_TARIHI"));
        h.borc = har.real(i, QStringLiteral("BORC"));
        h.alacak = har.real(i, QStringLiteral("ALACAK"));
        hareketler.append(h);
    }

    // The header is computed first and its totals saved, because assigning the customer block
    // replaces the whole header.
    TYaslandirma y = yaslandir(hareketler, borc, bugun);
    const double borctoplami = y.baslik.borctoplami;
    const double adattoplam = y.baslik.adattoplam;
    const double gun = y.baslik.gun;
    y.baslik = cari;
    y.baslik.borctoplami = borctoplami;
    y.baslik.adattoplam = adattoplam;
    y.baslik.gun = gun;
    return y;
}

} // namespace kv
