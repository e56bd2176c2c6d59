/*
 * Builds the fixed SQL texts of the sign-in: the customer and condition reads, the login procedure
 * call and the password statements. Values are bound as named parameters. Only a terminal's
 * password column name is written into the text, and only from the fixed list in sifreKolonu.
 */
#include "signin/SigninSql.h"

#include "db/SirketBaglanti.h"

namespace kv::SigninSql {

QString musteriYukle()
{
    return sqlSatirlar({"select kosul_kodu,cari_isim,PESINCARI,KOSUL_KODU,plasiyer_kodu,S_YEDEK3,S_YEDEK4,"
                        "ADRES1,TEL1,IL,ILCE from VW_CARI",
                        " where cari_kod=:cari_kod"});
}

QString musteriKosulYukle()
{
    // The LEFT JOIN keeps a condition that has no tb_kosulgenel row; ISNULL then gives 0 for the
    // Genel values and 1 for SATISFIAT.
    return sqlSatirlar({"select vw_kosul.KOSUL_KODU,KOSUL_RAPORKODU,ISNULL(GENEL1,0) AS GENEL1, ISNULL(GENEL2,0) AS GENEL2,",
                        "ISNULL(GENEL3,0) AS GENEL3,ISNULL(SATISFIAT,1) AS SATISFIAT from vw_kosul LEFT OUTER JOIN",
                        "tb_kosulgenel ON VW_KOSUL.KOSUL_KODU = TB_KOSULGENEL.KOSUL_KODU",
                        "where VW_KOSUL.kosul_kodu=:kosul_kodu"});
}

QString plasyerBilgiGetir() { return QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"); }

QString loginKontrol()
{
    return QStringLiteral("EXEC ap_LoginKontrol @GIRISKODU=:GIRISKODU,@PASS=:PASS,@TERMINALNO=:TERMINALNO,"
                          "@ISPLASIYER=:ISPLASIYER,@ISKONTROL=:ISKONTROL");
}

QString plasiyerSifreDegistir()
{
    return QStringLiteral(
        "update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu and sifre=:eski");
}

QString sifreKolonu(int terminalNo)
{
    // The column name goes into the text, so only these five can ever be named.
    static const char* const kolonlar[] = {"sifre1", "sifre2", "sifre3", "sifre4", "sifre5"};
    // Terminal 3 gives sifre3; 0 or 6 gives an empty name, and callers then build no statement.
    if (terminalNo < 1 || terminalNo > 5)
        return {};
    return QString::fromLatin1(kolonlar[terminalNo - 1]);
}

QString cariSifreDegistir(int terminalNo)
{
    const QString kolon = sifreKolonu(terminalNo);
    if (kolon.isEmpty())
        return {};
    // %1 is filled in twice, so the SET and the old-password test use the same terminal column.
    return QStringLiteral("update tb_carisabit set %1=:sifre where cari_kod=:cari_kod and %1=:eski").arg(kolon);
}

QString finansSifreKontrol(int terminalNo)
{
    const QString kolon = sifreKolonu(terminalNo);
    if (kolon.isEmpty())
        return {};
    // Returns E or H, so the stored value is never sent back; an unknown cari_kod gives no row at
    // all.
    return QStringLiteral("SELECT CASE WHEN %1=:sifre THEN 'E' ELSE 'H' END AS DOGRU from\n"
                          " tb_carisabit WHERE tb_carisabit.cari_kod=:cari_kod")
        .arg(kolon);
}

TSqlMetinleri metinler()
{
    TSqlMetinleri out{{QStringLiteral("MusteriYukle"), musteriYukle()},
                      {QStringLiteral("MusteriKosulYukle"), musteriKosulYukle()},
                      {QStringLiteral("PlasyerBilgiGetir"), plasyerBilgiGetir()},
                      {QStringLiteral("ap_LoginKontrol"), loginKontrol()},
                      {QStringLiteral("PlasiyerSifreDegistir"), plasiyerSifreDegistir()}};
    // Five fixed texts plus two per terminal make fifteen entries.
    for (int t = 1; t <= 5; ++t) {
        out.append({QStringLiteral("CariSifreDegistir%1").arg(t), cariSifreDegistir(t)});
        out.append({QStringLiteral("FinansSifreKontrol%1").arg(t), finansSifreKontrol(t)});
    }
    return out;
}

} // namespace kv::SigninSql
