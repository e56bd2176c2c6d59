/*
 * Collects a product's pictures and documents from the database, decides which kinds may be opened
 * by the system, and writes one to a temporary file for opening. urunBelgeleri reads the record
 * picture first, then the document rows. guvenliUzanti cleans each stored extension, and that
 * extension sets both the resim flag and the suffix TGeciciBelge gives its file. Two small helpers
 * for the product windows also live here: stepping through an IUrunListesi and building a
 * messaging address.
 */
#include "products/UrunBelgeleri.h"

#include "core/KervanError.h"
#include "core/Servisler.h"
#include "products/IliskiSql.h"

#include <QDir>
#include <QTemporaryFile>

namespace kv {

namespace {

// Decides resim for document rows only; the record picture is marked as a picture directly.
bool resimUzantisi(const QString& u)
{
    return u == QLatin1String("bmp") || u == QLatin1String("jpg") || u == QLatin1String("jpeg") || u == QLatin1String("png");
}

} // namespace

bool sistemleAcilabilir(const QString& uzanti)
{
    static const QStringList izinli{
        QStringLiteral("pdf"), QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
        QStringLiteral("bmp"), QStringLiteral("gif"),  QStringLiteral("tif"),  QStringLiteral("tiff"),
        QStringLiteral("txt"), QStringLiteral("csv"),  QStringLiteral("docx"), QStringLiteral("xlsx"),
        QStringLiteral("odt"), QStringLiteral("ods"),
    };
    // The comparison is exact, so the caller must pass an extension that is already lower case, as
    // guvenliUzanti returns it.
    return izinli.contains(uzanti);
}

QString guvenliUzanti(const QString& dosyaAdi)
{
    // Takes the text after the last dot: "rapor.v2.PDF" gives "pdf", while "a/b.c/x" gives "c/x",
    // which the character check below refuses.
    const int nokta = dosyaAdi.lastIndexOf(QLatin1Char('.'));
    if (nokta < 0)
        return {};
    const QString u = dosyaAdi.mid(nokta + 1).toLower();
    // A trailing dot or more than eight characters yields empty text.
    if (u.isEmpty() || u.size() > 8)
        return {};
    // Only ASCII letters and digits pass; any other character, including non-Latin letters,
    // empties the whole extension.
    for (QChar c : u)
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return {};
    return u;
}

QList<TUrunBelgesi> urunBelgeleri(TSirketBaglanti& db, const QString& stokKodu)
{
    QList<TUrunBelgesi> out;
    const TParams p{{QStringLiteral("KOD"), stokKodu}};
    const TSonuc kayit = db.sorgu(IliskiSql::kayitResmi(), p);
    for (int r = 0; r < kayit.rowCount(); ++r) {
        const QByteArray veri = kayit.value(r, QStringLiteral("BILGI")).toByteArray();
        // Rows with an empty BILGI are skipped; the picture kept has no name and no extension.
        if (!veri.isEmpty())
            out << TUrunBelgesi{QString(), veri, true, QString()};
    }
    const TSonuc evrak = db.sorgu(IliskiSql::evraklar(), p);
    for (int r = 0; r < evrak.rowCount(); ++r) {
        TUrunBelgesi b;
        const QString dosyaAdi = evrak.text(r, QStringLiteral("DOSYAADI"));
        b.uzanti = guvenliUzanti(dosyaAdi);
        // Only the name: a stored folder never decides where a copy goes.
        b.ad = dosyaAdi.mid(qMax(dosyaAdi.lastIndexOf(QLatin1Char('/')), dosyaAdi.lastIndexOf(QLatin1Char('\\'))) + 1);
        b.veri = evrak.value(r, QStringLiteral("BILGI")).toByteArray();
        // A document without a safe extension is never treated as a picture.
        b.resim = resimUzantisi(b.uzanti);
        out << b;
    }
    return out;
}

TGeciciBelge::TGeciciBelge(const QByteArray& veri, const QString& uzanti)
    : m_dosya(std::make_unique<QTemporaryFile>(QDir::temp().filePath(
          QStringLiteral("kervan-belge-XXXXXX") + (uzanti.isEmpty() ? QString() : QLatin1Char('.') + uzanti))))
{
    // The file is deleted when m_dosya is destroyed together with this object.
    m_dosya->setAutoRemove(true);
    // A failed open, a short write or a failed flush throws TKervanHata with the file's error
    // text, and no object is constructed.
    if (!m_dosya->open() || m_dosya->write(veri) != veri.size() || !m_dosya->flush())
        throw TKervanHata(QStringLiteral("Belge geçici dosyaya yazılamadı: %1").arg(m_dosya->errorString()));
    // Closed after writing but not removed; dosya() still returns the generated name.
    m_dosya->close();
}

TGeciciBelge::~TGeciciBelge() = default;

QString TGeciciBelge::dosya() const { return m_dosya->fileName(); }

int urunListesindeAdim(IUrunListesi& liste, int yon)
{
    const int n = liste.satirSayisi();
    // An empty list returns -1 and its current row is left untouched.
    if (n <= 0)
        return -1;
    const int simdi = liste.cariSatir();
    // With no current row (-1), the first row is chosen whatever the direction. With 5 rows,
    // current row 4 and yon +1, qBound(0, 5, 4) keeps 4.
    const int yeni = qBound(0, (simdi < 0 ? 0 : simdi + yon), n - 1);
    // setCariSatir is called only when the row actually changes.
    if (yeni != simdi)
        liste.setCariSatir(yeni);
    return yeni;
}

std::optional<QUrl> mesajAdresi(const QString& taban, const QString& cep)
{
    QString numara = cep;
    // Only spaces are removed; other characters stay and are percent-encoded below.
    numara.remove(QLatin1Char(' '));
    if (numara.isEmpty())
        return std::nullopt;
    // StrictMode makes a malformed address invalid instead of correcting it.
    QUrl u(taban.trimmed(), QUrl::StrictMode);
    const QString sema = u.scheme().toLower();
    if (!u.isValid() || u.isRelative() || u.host().isEmpty() ||
        (sema != QLatin1String("http") && sema != QLatin1String("https")))
        return std::nullopt;
    // Percent-encoded: a '+', '&' or '#' in the stored number stays part of the number.
    QString sorgu = u.query(QUrl::FullyEncoded);
    if (!sorgu.isEmpty())
        sorgu += QLatin1Char('&');
    sorgu += QStringLiteral("phone=") + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("9") + numara));
    u.setQuery(sorgu, QUrl::StrictMode);
    return u;
}

} // namespace kv
