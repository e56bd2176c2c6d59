/*
 * Builds the ODBC connection string for the SQL Server connection from a TBaglantiAyari, passing
 * every free-form value through deger so that it cannot end its key or start another. olustur uses
 * the FreeTDS keyword set when the driver name mentions FreeTDS or tdsodbc, and otherwise the
 * "host,port" server form with Encrypt keywords. uygulamaAdi and programSurumu compose the APP
 * value that tells the terminals' connections apart.
 */
#include "db/OdbcBaglantiMetni.h"

#include "db/SirketBaglanti.h"

#include <QStringList>

namespace kv {

QString TOdbcBaglantiMetni::deger(const QString& v)
{
    static const QString ozel = QStringLiteral(";={}'\"");
    // Leading or trailing white space also forces quoting, so " abc" becomes "{ abc}" and keeps
    // its space.
    bool tirnak = v.isEmpty() ? false : (v.front().isSpace() || v.back().isSpace());
    for (QChar c : v)
        if (ozel.contains(c))
            tirnak = true;
    if (!tirnak)
        return v;
    // For example, "a;b}c" becomes "{a;b}}c}": the ';' forces the braces, and the inner '}' is
    // doubled.
    return QLatin1Char('{') + QString(v).replace(QLatin1String("}"), QLatin1String("}}")) + QLatin1Char('}');
}

QString TOdbcBaglantiMetni::olustur(const TBaglantiAyari& a)
{
    // The match ignores case, so "tdsodbc" or "FREETDS" anywhere in the driver name selects the
    // FreeTDS keywords.
    const bool freeTds = a.odbcDriver.contains(QLatin1String("FreeTDS"), Qt::CaseInsensitive) ||
                         a.odbcDriver.contains(QLatin1String("tdsodbc"), Qt::CaseInsensitive);
    QStringList p;
    // The driver name goes in braces whatever it holds: names often carry spaces.
    p << QStringLiteral("DRIVER={%1}").arg(QString(a.odbcDriver).replace(QLatin1String("}"), QLatin1String("}}")));
    if (freeTds) {
        p << QStringLiteral("SERVER=") + deger(a.server);
        p << QStringLiteral("PORT=") + QString::number(a.port);
    } else {
        // For example, "db01" and 1433 give "SERVER=db01,1433"; a ',' is not in the special set,
        // so this stays unbraced.
        p << QStringLiteral("SERVER=") + deger(a.server + QLatin1Char(',') + QString::number(a.port));
    }
    p << QStringLiteral("DATABASE=") + deger(a.database);
    p << QStringLiteral("UID=") + deger(a.user);
    p << QStringLiteral("PWD=") + deger(a.password);
    p << QStringLiteral("APP=") + deger(a.applicationName);
    if (freeTds) {
        p << QStringLiteral("ClientCharset=UTF-8");
        // With an empty version no TDS_Version key is written at all.
        if (!a.tdsSurumu.isEmpty())
            p << QStringLiteral("TDS_Version=") + deger(a.tdsSurumu);
        // A server that does not offer encryption in its pre-login answer gets no login packet.
        p << (a.sifreliBaglanti ? QStringLiteral("Encryption=require") : QStringLiteral("Encryption=off"));
    } else {
        p << (a.sifreliBaglanti ? QStringLiteral("Encrypt=yes;TrustServerCertificate=no") : QStringLiteral("Encrypt=no"));
    }
    // The parts are joined by ';' with none trailing.
    return p.join(QLatin1Char(';'));
}

QString TOdbcBaglantiMetni::uygulamaAdi(const QString& girisKodu, int terminalNo, const QString& surum)
{
    return girisKodu + QStringLiteral(".t") + QString::number(terminalNo) + QStringLiteral(".v") + surum;
}

QString TOdbcBaglantiMetni::programSurumu()
{
#ifdef KERVAN_VERSION_STRING
    QStringList parca = QString::fromLatin1(KERVAN_VERSION_STRING).split(QLatin1Char('.'));
    while (parca.size() < 4)
        parca << QStringLiteral("0");
    return parca.mid(0, 4).join(QLatin1Char('.'));
#else
    return QString();
#endif
}

} // namespace kv
