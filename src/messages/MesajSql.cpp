/*
 * Builds the SQL texts for announcements, the scrolling text, the all-messages list, banners and
 * requests, each with named placeholders that the caller binds. kitleKosulu supplies the audience
 * filter that is spliced into several queries. metinler collects every text under a name and runs
 * the audience-dependent builders once per TKitle value.
 */
#include "messages/MesajSql.h"

#include "db/SirketBaglanti.h"

#include <QStringList>

namespace kv::MesajSql {

namespace {

// The newline also serves as the space between clauses, since the parts carry no leading or
// trailing blank.
QString satirlar(const QStringList& l) { return l.join(QLatin1Char('\n')); }

// Musteri sees 'G' rows plus 'K' rows whose KISIT equals :KISIT; Plasiyer sees 'G' and 'P';
// DigerPlasiyer breaks out of the switch to the 'G'-only filter.
QString kitleKosulu(TKitle kitle)
{
    switch (kitle) {
    case TKitle::Musteri:
        return QStringLiteral("and (gosterilecek_grup = 'G' OR (gosterilecek_grup = 'K' AND KISIT = :KISIT))");
    case TKitle::Plasiyer:
        return QStringLiteral("and (gosterilecek_grup ='G' OR gosterilecek_grup='P')");
    case TKitle::DigerPlasiyer:
        break;
    }
    return QStringLiteral("and gosterilecek_grup ='G'");
}

} // namespace

// Only two audiences here: a representative gets the Plasiyer filter and anyone else the Musteri
// one, which needs :KISIT bound.
QString girisDuyurusu(bool plasiyer)
{
    return satirlar({
        QStringLiteral("select TOP 1 * from tb_reklam WITH (NOLOCK) where yeri='A' AND BASLAMA_ZAMANI  <= GETDATE() "
                       "AND BITIS_ZAMANI + 1>= GETDATE()"),
        kitleKosulu(plasiyer ? TKitle::Plasiyer : TKitle::Musteri),
    });
}

// Leaves out any announcement that already has a tb_reklamdetay row for :terminal_no and
// :musteri_id, which are the rows duyuruDetayInsert adds.
QString yeniDuyuru(TKitle kitle)
{
    return satirlar({
        QStringLiteral("select  TOP 1  * from tb_reklam WITH (NOLOCK) where yeri='P' AND BASLAMA_ZAMANI  <= GETDATE() "
                       "AND BITIS_ZAMANI + 1>= GETDATE()"),
        kitleKosulu(kitle),
        QStringLiteral("AND inckeyno not in (select reklam_id from tb_reklamdetay WITH (NOLOCK) where "
                       "terminal_no=:terminal_no and musteri_id=:musteri_id)"),
    });
}

// The interval is bound, not pasted into the text.
QString tekrarDuyuru(TKitle kitle)
{
    // Keeps rows last shown no later than now plus :DAKIKA minutes. With :DAKIKA = -30, one shown
    // 40 minutes ago qualifies and one shown 10 minutes ago does not; the oldest GOSTERIM_ZAMANI
    // comes first.
    return satirlar({
        QStringLiteral("select  TOP 1  * from tb_reklam,tb_reklamdetay WITH (NOLOCK) where yeri='P' AND BASLAMA_ZAMANI  "
                       "<= GETDATE() AND BITIS_ZAMANI + 1>= GETDATE()"),
        QStringLiteral("AND tb_reklamdetay.REKLAM_ID=tb_reklam.INCKEYNO and GOSTERIM_ZAMANI <= DATEADD(n,:DAKIKA, "
                       "GETDATE())"),
        kitleKosulu(kitle),
        QStringLiteral("AND terminal_no=:terminal_no and musteri_id=:musteri_id order by GOSTERIM_ZAMANI"),
    });
}

QString duyuruDetayInsert()
{
    return sqlSatirlar({
        "insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id)",
        "values(:reklam_id,:terminal_no,:musteri_id)",
    });
}

// Setting GOSTERIM_ZAMANI to now restarts the row's wait for tekrarDuyuru.
QString duyuruDetayUpdate()
{
    return QStringLiteral("UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = GETDATE() WHERE REKLAM_ID=:REKLAM_ID AND "
                          "TERMINAL_NO=:TERMINAL_NO AND MUSTERI_ID=:MUSTERI_ID");
}

// The audience clause follows the 'G' clause: Musteri adds matching 'K' rows, Plasiyer adds 'P'
// rows and DigerPlasiyer adds nothing.
QString yuruyenYazi(TKitle kitle)
{
    QStringList l{QStringLiteral("select * from tb_YuruyenYazi WITH (NOLOCK) where 1=1"),
                  QStringLiteral("AND gosterilecek_grup = 'G'")};
    if (kitle == TKitle::Musteri)
        l << QStringLiteral("OR (gosterilecek_grup = 'K' and KISIT=:KISIT)");
    else if (kitle == TKitle::Plasiyer)
        l << QStringLiteral("OR gosterilecek_grup = 'P'");
    return satirlar(l);
}

// The customer form uses two placeholders for one condition; tumMesajlariOku binds both to the
// user's KosulKodu.
QString tumMesajlar(bool plasiyer)
{
    if (plasiyer)
        return sqlSatirlar({
            "SELECT ACIKLAMA FROM TB_REKLAM WHERE TIP='M' AND (GOSTERILECEK_GRUP='P' OR GOSTERILECEK_GRUP='G')",
            "UNION ALL",
            "SELECT YAZI as ACIKLAMA FROM TB_YURUYENYAZI WHERE(GOSTERILECEK_GRUP='P' OR GOSTERILECEK_GRUP='G')",
        });
    return sqlSatirlar({
        "SELECT ACIKLAMA FROM TB_REKLAM WHERE TIP='M' AND (GOSTERILECEK_GRUP='G' OR (GOSTERILECEK_GRUP='K' AND "
        "KISIT=:KISIT1))",
        "UNION ALL",
        "SELECT YAZI as ACIKLAMA FROM TB_YURUYENYAZI WHERE(GOSTERILECEK_GRUP='G' OR (GOSTERILECEK_GRUP='K' AND "
        "KISIT=:KISIT2))",
    });
}

QString bannerSol() { return QStringLiteral("EXEC ap_GetBannerNew @YER='L'"); }
QString bannerSag() { return QStringLiteral("EXEC ap_GetBannerNew @YER='R'"); }
QString footer() { return QStringLiteral("EXEC ap_GetFooter"); }

QString istekInsert()
{
    return QStringLiteral("INSERT INTO TB_ISTEKSIKAYET(CARI_KOD,KAYITID,MESSAGE) VALUES(:CARIKOD,:KAYITID,:MESSAGE)");
}

// Ten fixed entries, then three for each of the three TKitle values, giving nineteen texts in all.
TSqlMetinleri metinler()
{
    TSqlMetinleri out{
        {QStringLiteral("giris duyurusu musteri"), girisDuyurusu(false)},
        {QStringLiteral("giris duyurusu plasiyer"), girisDuyurusu(true)},
        {QStringLiteral("duyuru detay insert"), duyuruDetayInsert()},
        {QStringLiteral("duyuru detay update"), duyuruDetayUpdate()},
        {QStringLiteral("tum mesajlar musteri"), tumMesajlar(false)},
        {QStringLiteral("tum mesajlar plasiyer"), tumMesajlar(true)},
        {QStringLiteral("ap_GetBannerNew L"), bannerSol()},
        {QStringLiteral("ap_GetBannerNew R"), bannerSag()},
        {QStringLiteral("ap_GetFooter"), footer()},
        {QStringLiteral("istek insert"), istekInsert()},
    };
    const struct { TKitle kitle; const char* ad; } kitleler[] = {
        {TKitle::Musteri, "musteri"}, {TKitle::Plasiyer, "plasiyer"}, {TKitle::DigerPlasiyer, "diger plasiyer"}};
    for (const auto& k : kitleler) {
        const QString ad = QString::fromLatin1(k.ad);
        out.append({QStringLiteral("yeni duyuru ") + ad, yeniDuyuru(k.kitle)});
        out.append({QStringLiteral("tekrar duyuru ") + ad, tekrarDuyuru(k.kitle)});
        out.append({QStringLiteral("yuruyen yazi ") + ad, yuruyenYazi(k.kitle)});
    }
    return out;
}

} // namespace kv::MesajSql
