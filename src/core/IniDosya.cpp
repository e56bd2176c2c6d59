/*
 * Keeps an INI file as a list of text lines and edits it in place, so comments, order and spelling
 * outside the changed key survive a rewrite. oku fills the lines and remembers the encoding. The
 * lookups find a section header and then scan for a key until the next header. setDeger edits or
 * inserts one line, and yaz writes every line back in the remembered encoding. IniOku and IniYaz
 * do a fresh read (and write) on each call, resolve names against the program folder, and share a
 * mutex-guarded set so a repeated read failure is reported only once.
 */
#include "core/IniDosya.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace kv {

namespace {
// Empty means the executable's folder; see ProgramKlasoru.
QString g_programKlasoru;
std::function<void(const QString&)> g_okumaHatasi;
QMutex g_bildirilenKilit;
// Full paths whose read failure has already been reported; shared by every IniOku call and guarded
// by g_bildirilenKilit.
QSet<QString> g_bildirilen;

QString bolumAdi(const QString& satir)
{
    const QString s = satir.trimmed();
    // Example: "  [ Kurulum ] " gives "Kurulum"; "[]" gives empty, which bicimHatasi treats as a
    // malformed line.
    if (s.size() >= 2 && s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']')))
        return s.mid(1, s.size() - 2).trimmed();
    return {};
}

bool bolumSatiriMi(const QString& satir)
{
    const QString s = satir.trimmed();
    // Unlike bolumAdi, this accepts "[]", so even an empty header ends the previous section for
    // the key scans.
    return s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']'));
}

// Key of a "key=value" line; empty for comments and other lines.
QString anahtarAdi(const QString& satir)
{
    const QString s = satir.trimmed();
    if (s.isEmpty() || s.startsWith(QLatin1Char(';')) || s.startsWith(QLatin1Char('#')))
        return {};
    const int esit = s.indexOf(QLatin1Char('='));
    // A line starting with "=" has no key: an index of 0 counts as none, like a missing "=".
    return esit <= 0 ? QString() : s.left(esit).trimmed();
}

// The first control character but tab, as its index; -1 when there is none.
qsizetype denetimKarakteri(QStringView s)
{
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i] != QLatin1Char('\t') && s[i].category() == QChar::Other_Control)
            return i;
    return -1;
}

// What a line of the file may not hold: control characters but tab, half a surrogate pair.
bool metinDegil(QStringView s)
{
    return denetimKarakteri(s) >= 0 || !s.isValidUtf16();
}

QString tamYol(const QString& dosya)
{
    // Relative names are resolved against ProgramKlasoru on each call, so a folder set later takes
    // effect.
    return QFileInfo(dosya).isAbsolute() ? dosya : QDir(ProgramKlasoru()).filePath(dosya);
}
} // namespace

TIniDosya::TIniDosya(const QString& yol) : m_yol(yol) {}

bool TIniDosya::oku()
{
    m_satirlar.clear();
    m_hata.clear();
    // Reset before opening, so a missing or failed file keeps no lines from an earlier read and is
    // written back as UTF-8.
    m_kodlama = TKodlama::Utf8;
    QFile f(m_yol);
    // A missing file reads as empty and succeeds, which lets IniYaz create it.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray veri = f.readAll();

    // Each line with whether its bytes decoded exactly; a guess at another encoding would
    // read another file than the one written.
    QStringList satirlar;
    QList<bool> cozuldu;
    if (veri.startsWith("\xFF\xFE") || veri.startsWith("\xFE\xFF")) {
        m_kodlama = veri.startsWith("\xFF\xFE") ? TKodlama::Utf16Le : TKodlama::Utf16Be;
        const QByteArray govde = veri.mid(2);
        QStringDecoder cozucu(m_kodlama == TKodlama::Utf16Le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                              QStringConverter::Flag::ConvertInitialBom);
        // An odd trailing byte is left out of decoding and flagged below rather than turned into a
        // replacement character; ConvertInitialBom keeps a second BOM as text instead of dropping
        // it.
        satirlar = QString(cozucu.decode(govde.left(govde.size() & ~qsizetype(1)))).split(QLatin1Char('\n'));
        for (const QString& s : std::as_const(satirlar))
            cozuldu << QStringView(s).isValidUtf16();
        if (govde.size() % 2 != 0)
            cozuldu.last() = false; // a character cut in half
    } else {
        const bool bom = veri.startsWith("\xEF\xBB\xBF");
        m_kodlama = bom ? TKodlama::Utf8Bom : TKodlama::Utf8;
        for (const QByteArray& b : veri.mid(bom ? 3 : 0).split('\n')) {
            satirlar << QString::fromUtf8(b);
            // A line is accepted only if re-encoding gives back its exact bytes: a lone 0xFC byte
            // decodes to U+FFFD, which re-encodes as three other bytes.
            cozuldu << (satirlar.last().toUtf8() == b); // invalid bytes come back as U+FFFD
        }
    }
    const bool utf16 = m_kodlama == TKodlama::Utf16Le || m_kodlama == TKodlama::Utf16Be;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        QString& s = satirlar[i];
        if (!cozuldu[i]) {
            m_hata = utf16 ? QStringLiteral("%1. satır UTF-16 metin olarak okunamıyor.").arg(i + 1)
                           : QStringLiteral("%1. satır UTF-8 metin değil.").arg(i + 1);
            return false;
        }
        // Lines were split on LF alone, so a CRLF file leaves one CR to strip; an LF-only file
        // reads the same.
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
        // Checked after the CR is removed, so only a CR inside a line is refused.
        if (const qsizetype k = denetimKarakteri(s); k >= 0) {
            m_hata = QStringLiteral("%1. satırda metin olmayan bir karakter var (kod %2).").arg(i + 1).arg(s[k].unicode());
            return false;
        }
    }
    // A final line break leaves one empty piece after split; dropping it stops yaz from adding a
    // blank line on each round trip.
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    m_satirlar = std::move(satirlar);
    return true;
}

bool TIniDosya::yaz() const
{
    QSaveFile f(m_yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // It holds the program key and the enciphered logins: its owner's eyes only.
    if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    QString metin;
    for (const QString& s : m_satirlar)
        metin += s + QLatin1String("\r\n");
    QByteArray veri;
    switch (m_kodlama) {
    case TKodlama::Utf8:
        veri = metin.toUtf8();
        break;
    case TKodlama::Utf8Bom:
        veri = "\xEF\xBB\xBF" + metin.toUtf8();
        break;
    case TKodlama::Utf16Le:
        veri = "\xFF\xFE" + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(metin));
        break;
    case TKodlama::Utf16Be:
        veri = "\xFE\xFF" + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(metin));
        break;
    }
    if (f.write(veri) != veri.size())
        return false;
    return f.commit();
}

QString TIniDosya::bicimHatasi() const
{
    const auto alinti = [](const QString& s) {
        const QString t = s.trimmed();
        return QStringLiteral("«%1»").arg(t.size() > 60 ? t.left(60) + QStringLiteral("…") : t);
    };
    // Set at the first valid header; any key before it is an error.
    bool bolumde = false;
    for (qsizetype i = 0; i < m_satirlar.size(); ++i) {
        const QString s = m_satirlar[i].trimmed();
        if (s.isEmpty() || s.startsWith(QLatin1Char(';')) || s.startsWith(QLatin1Char('#')))
            continue;
        if (bolumSatiriMi(s) && !bolumAdi(s).isEmpty()) {
            bolumde = true;
            continue;
        }
        // "[Kurulum" or "Motor sqlite": whatever it was meant to say would not be read.
        if (s.startsWith(QLatin1Char('[')) || anahtarAdi(s).isEmpty())
            return QStringLiteral("%1. satır ne bölüm başlığı ([Bölüm]) ne de ayar (Anahtar=Değer): %2")
                .arg(i + 1)
                .arg(alinti(s));
        if (!bolumde)
            return QStringLiteral("%1. satırdaki ayar hiçbir bölümün altında değil: %2").arg(i + 1).arg(alinti(s));
    }
    return {};
}

QList<std::pair<int, QString>> TIniDosya::bolumler() const
{
    QList<std::pair<int, QString>> b;
    for (qsizetype i = 0; i < m_satirlar.size(); ++i)
        if (bolumSatiriMi(m_satirlar[i]))
            b.append({int(i + 1), bolumAdi(m_satirlar[i])});
    return b;
}

int TIniDosya::bolumBul(const QString& bolum) const
{
    // The first match wins: with a duplicated section name, the keys under later copies are never
    // seen.
    for (int i = 0; i < m_satirlar.size(); ++i)
        if (bolumSatiriMi(m_satirlar[i]) && bolumAdi(m_satirlar[i]).compare(bolum, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TIniDosya::anahtarBul(const QString& bolum, const QString& anahtar) const
{
    const int b = bolumBul(bolum);
    if (b < 0)
        return -1;
    // The scan stops at the next header, so a key is found only within its own section, first
    // occurrence first.
    for (int i = b + 1; i < m_satirlar.size() && !bolumSatiriMi(m_satirlar[i]); ++i)
        if (anahtarAdi(m_satirlar[i]).compare(anahtar, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TIniDosya::varMi(const QString& bolum, const QString& anahtar) const
{
    return anahtarBul(bolum, anahtar) >= 0;
}

QString TIniDosya::deger(const QString& bolum, const QString& anahtar, const QString& varsayilan) const
{
    const int i = anahtarBul(bolum, anahtar);
    if (i < 0)
        return varsayilan;
    const QString& s = m_satirlar[i];
    return s.mid(s.indexOf(QLatin1Char('=')) + 1).trimmed();
}

bool TIniDosya::setDeger(const QString& bolum, const QString& anahtar, const QString& deger)
{
    // A line break would start a line of its own: a value could plant keys or sections. Any
    // other control character, or half of a surrogate pair, would make the file one the reader
    // refuses whole.
    if (metinDegil(bolum) || metinDegil(anahtar) || metinDegil(deger) || bolum.contains(QLatin1Char(']')) ||
        anahtar.contains(QLatin1Char('=')) || anahtar.trimmed().isEmpty())
        return false;
    const int i = anahtarBul(bolum, anahtar);
    if (i >= 0) {
        // The key keeps the spelling it has in the file.
        m_satirlar[i] = anahtarAdi(m_satirlar[i]) + QLatin1Char('=') + deger;
        return true;
    }
    const QString satir = anahtar + QLatin1Char('=') + deger;
    const int b = bolumBul(bolum);
    if (b < 0) {
        // A blank line separates the new section from earlier text, unless the file is empty or
        // already ends blank.
        if (!m_satirlar.isEmpty() && !m_satirlar.last().trimmed().isEmpty())
            m_satirlar << QString();
        m_satirlar << QLatin1Char('[') + bolum + QLatin1Char(']') << satir;
        return true;
    }
    // After the last key of the section, before any blank lines that separate it from the next.
    int son = b;
    // Example: for lines "[A]", "x=1", "", "[B]", son ends at "x=1", so the new key goes right
    // after it and the blank line stays before "[B]".
    for (int j = b + 1; j < m_satirlar.size() && !bolumSatiriMi(m_satirlar[j]); ++j)
        if (!m_satirlar[j].trimmed().isEmpty())
            son = j;
    m_satirlar.insert(son + 1, satir);
    return true;
}

QString ProgramKlasoru()
{
    return g_programKlasoru.isEmpty() ? QCoreApplication::applicationDirPath() : g_programKlasoru;
}

void setProgramKlasoru(const QString& klasor)
{
    g_programKlasoru = klasor;
}

void setIniOkumaHatasiBildirici(std::function<void(const QString&)> bildirici)
{
    g_okumaHatasi = std::move(bildirici);
}

void IniOku(const QString& dosya, const QString& bolum, const QString& anahtar, QString& deger,
            const QString& varsayilan)
{
    TIniDosya ini(tamYol(dosya));
    if (!ini.oku()) {
        // Said once per file, not once per key read: a start reads a score of them.
        {
            // The lock covers only the check and the insert; the notifier runs after it is
            // released, so a notifier that waits does not hold it.
            QMutexLocker l(&g_bildirilenKilit);
            if (g_bildirilen.contains(ini.yol()))
                return;
            g_bildirilen.insert(ini.yol());
        }
        if (g_okumaHatasi)
            g_okumaHatasi(ini.yol());
        else
            qWarning() << "Ini dosyadan okunamadı:" << ini.yol();
        return;
    }
    {
        QMutexLocker l(&g_bildirilenKilit);
        g_bildirilen.remove(ini.yol()); // readable again: a new failure is news
    }
    // deger is written only after a successful read; a missing key still overwrites it with
    // varsayilan.
    deger = ini.deger(bolum, anahtar, varsayilan);
}

bool IniYaz(const QString& dosya, const QString& bolum, const QString& anahtar, const QString& deger)
{
    TIniDosya ini(tamYol(dosya));
    // A file that cannot be read is never written, so it is not replaced by an empty one.
    if (!ini.oku())
        return false;
    // Each call reads and rewrites the whole file, so writing several keys costs one read and one
    // write apiece.
    return ini.setDeger(bolum, anahtar, deger) && ini.yaz();
}

bool IniEvetHayir(const QString& deger)
{
    // Example: " -1 " and "TRUE" are yes; "yes", "1.0" and "" are no, since only whole numbers
    // parse.
    const QString s = deger.trimmed();
    if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong n = s.toLongLong(&ok);
    return ok && n != 0;
}

} // namespace kv
