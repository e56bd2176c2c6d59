/*
 * Builds the virtual POS web addresses that the account screen opens, and asks the server for a
 * direct payment number. Both address builders append their query to the configured base address.
 * They accept the result only through odemeAdresiGecerliMi, so a malformed or non-web setting
 * gives no address rather than something to open. direkOdemeIstegi returns the number as a
 * QVariant, the same form odemeAdresi checks.
 */
#include "account/OdemeSayfasi.h"

#include "account/HesapSql.h"
#include "core/ProgramUser.h"
#include "db/SirketBaglanti.h"

namespace kv {

bool odemeAdresiGecerliMi(const QUrl& adres)
{
    // The scheme is lower-cased, so "HTTPS" or "Http" pass as well. A file address or a relative
    // one fails for having no host or being relative.
    const QString sema = adres.scheme().toLower();
    return adres.isValid() && !adres.isRelative() && !adres.host().isEmpty()
           && (sema == QLatin1String("http") || sema == QLatin1String("https"));
}

std::optional<QUrl> odemeAdresi(const QString& sanalPosUrl, const QVariant& odemeNo)
{
    if (odemeNo.isNull() || !odemeNo.isValid())
        return std::nullopt;
    // The conversion flag rejects text such as "12a", and no <= 0 rejects 0 and negatives. "0" or
    // -5 give no address, while "42" ends the address in SiparisOnNo=42.
    bool sayi = false;
    const qlonglong no = odemeNo.toLongLong(&sayi);
    if (!sayi || no <= 0)
        return std::nullopt;
    // The setting is trimmed of surrounding blanks. The number is written from its parsed value,
    // so a string "007" appears as 7.
    const QUrl adres(sanalPosUrl.trimmed() + QStringLiteral("/Home/IndexNewLite?SiparisOnNo=") + QString::number(no),
                     QUrl::StrictMode);
    if (!odemeAdresiGecerliMi(adres))
        return std::nullopt;
    return adres;
}

std::optional<QUrl> girisAdresi(const QString& sanalPosUrl, const QString& programKey, const QString& cariKodu)
{
    // Key and customer code are percent-encoded, so an & or = inside them cannot add query fields.
    // The base address is used as given apart from trimming.
    const QString metin = sanalPosUrl.trimmed() + QStringLiteral("?mKey=")
                          + QString::fromLatin1(QUrl::toPercentEncoding(programKey)) + QStringLiteral("&uid=")
                          + QString::fromLatin1(QUrl::toPercentEncoding(cariKodu));
    const QUrl adres(metin, QUrl::StrictMode);
    if (!odemeAdresiGecerliMi(adres))
        return std::nullopt;
    return adres;
}

QVariant direkOdemeIstegi(TSirketBaglanti& db, const TProgramUser& u)
{
    // Text fields not used by a direct payment get an empty string and amounts get 0.0. Only
    // ODEMENO is flagged as an output, and its input value is null.
    const QString bos;
    const TProsedurSonuc s = db.prosedur(QString::fromLatin1(HesapSql::apOdemeIstekKaydet),
                                         {{QStringLiteral("CARIKOD"), u.CariKodu},
                                          {QStringLiteral("PLASIYERMI"), u.Plasiyermi},
                                          {QStringLiteral("PLASIYERKODU"), bos},
                                          {QStringLiteral("TERMINALNO"), u.TerninalNo},
                                          {QStringLiteral("TUMU"), false},
                                          {QStringLiteral("SIPARISNOT"), QStringLiteral("DIREK POS")},
                                          {QStringLiteral("SEVKTIPI"), bos},
                                          {QStringLiteral("SEVKFIRMA"), bos},
                                          {QStringLiteral("GONDERENID"), u.plasiyerMi() ? u.PlasiyerKodu : u.CariKodu},
                                          {QStringLiteral("NAKLIYE"), 0.0},
                                          {QStringLiteral("SUBEKODU"), bos},
                                          {QStringLiteral("DEPOKODU"), bos},
                                          {QStringLiteral("TUTAR"), 0.0},
                                          {QStringLiteral("ODEMENO"), QVariant(), true}});
    // Returns whatever the procedure wrote into ODEMENO; odemeAdresi turns it into no address if
    // it is null or not a positive number.
    return s.output(QStringLiteral("ODEMENO"));
}

} // namespace kv
