/*
 * Registers scalar SQL functions and the TR_CI collation on an SQLite connection so that
 * statements rewritten from T-SQL behave as they would on the server. Text is compared after
 * Turkish folding (katla/trFold), or weighted by trCiAgirlik for the collation. Dates are parsed
 * from 'yyyy-MM-dd[ HH:mm[:ss[.zzz]]]' or 'yyyyMMdd' text, or taken from a number as days from
 * 1900-01-01. They are handled as UTC QDateTime values and returned as text through tarihYaz.
 * Errors are reported with sqlite3_result_error using server-style messages.
 * registerSqliteFonksiyonlari must run on each connection before its statements use these names.
 */
#include "db/sqlite/SqliteFonksiyonlari.h"

#include "core/Bayrak.h"
#include "core/SifreOzet.h"
#include "db/sqlite/IskontoKisiti.h"

#include <QLocale>
#include <QStringList>
#include <QTimeZone>
#include <QUuid>
#include <cmath>
#include <memory>
#include <sqlite3.h>

namespace kv {

namespace {

// ---- values ----

QString metinAl(sqlite3_value* v)
{
    // sqlite3_value_text also gives a number in its text form; the byte count is read after it, so
    // the length matches that UTF-8 text. SQL NULL gives a null QString.
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

void metinVer(sqlite3_context* ctx, const QString& s)
{
    const QByteArray u = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because u is freed on return.
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

void hataVer(sqlite3_context* ctx, const QString& s)
{
    const QByteArray u = s.toUtf8();
    // SQLite copies the message, so the local buffer may go.
    sqlite3_result_error(ctx, u.constData(), int(u.size()));
}

bool bosMu(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

bool sayiMi(sqlite3_value* v)
{
    const int t = sqlite3_value_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

// A text that holds a number, as T-SQL converts a varchar operand.
bool metindenSayi(const QString& s, sqlite3_int64& tam, double& gercek, bool& tamMi)
{
    // " 12 " reads as the integer 12 and "1.5" as a double; "abc" returns false, while empty or
    // blank text counts as 0.
    const QString t = s.trimmed();
    if (t.isEmpty()) { // the server reads an empty text as 0
        tam = 0;
        tamMi = true;
        return true;
    }
    bool ok = false;
    // The integer read is tried first, so whole numbers keep full 64-bit precision instead of
    // passing through double.
    tam = t.toLongLong(&ok);
    if (ok) {
        tamMi = true;
        return true;
    }
    gercek = t.toDouble(&ok);
    tamMi = false;
    return ok;
}

// ---- dates ----

const QDate kTarihSifir(1900, 1, 1);

// The caller must have checked both characters with rakamlar.
int ikiHane(const QString& s, int i) { return (s.at(i).unicode() - '0') * 10 + (s.at(i + 1).unicode() - '0'); }

bool rakamlar(const QString& s, int bas, int uzunluk)
{
    // The range check keeps the digit test from reading past the end of the text.
    if (bas + uzunluk > s.size())
        return false;
    for (int i = bas; i < bas + uzunluk; ++i)
        if (s.at(i) < QLatin1Char('0') || s.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

// 'yyyy-MM-dd', 'yyyy-MM-dd HH:mm[:ss[.zzz]]' (also with 'T'), 'yyyyMMdd'.
bool tarihMetni(const QString& s, QDateTime& out)
{
    QDate d;
    int i = 0;
    if (rakamlar(s, 0, 4) && s.size() >= 10 && s.at(4) == QLatin1Char('-') && rakamlar(s, 5, 2) &&
        s.at(7) == QLatin1Char('-') && rakamlar(s, 8, 2)) {
        d = QDate(s.left(4).toInt(), ikiHane(s, 5), ikiHane(s, 8));
        i = 10;
    } else if (s.size() == 8 && rakamlar(s, 0, 8)) {
        d = QDate(s.left(4).toInt(), ikiHane(s, 4), ikiHane(s, 6));
        i = 8;
    } else {
        return false;
    }
    // QDate rejects month 13 or day 31 of a 30-day month, so such text is no date rather than
    // rolling into the next month.
    if (!d.isValid())
        return false;
    QTime t(0, 0);
    if (i < s.size()) {
        // The date part must be followed by ' ' or 'T' and HH:mm. Any other trailing text rejects
        // the whole string, which callers then treat as no date.
        if (!(s.at(i) == QLatin1Char(' ') || s.at(i) == QLatin1Char('T')) || !rakamlar(s, i + 1, 2) ||
            i + 3 >= s.size() || s.at(i + 3) != QLatin1Char(':') || !rakamlar(s, i + 4, 2))
            return false;
        int saniye = 0;
        int ms = 0;
        int j = i + 6;
        if (j < s.size()) {
            if (s.at(j) != QLatin1Char(':') || !rakamlar(s, j + 1, 2))
                return false;
            saniye = ikiHane(s, j + 1);
            j += 3;
            if (j < s.size()) {
                if (s.at(j) != QLatin1Char('.'))
                    return false;
                // The fraction is padded or cut to three digits: ".5" gives 500 ms and ".12345"
                // gives 123 ms. Every fraction character must still be a digit.
                const QString kesir = (s.mid(j + 1) + QLatin1String("000")).left(3);
                if (!rakamlar(kesir, 0, 3) || !rakamlar(s, j + 1, int(s.size()) - j - 1))
                    return false;
                ms = kesir.toInt();
            }
        }
        // QTime rejects hour 24 or minute 60, and the text is then not a date.
        t = QTime(ikiHane(s, i + 1), ikiHane(s, i + 4), saniye, ms);
        if (!t.isValid())
            return false;
    }
    // Fixing UTC keeps daylight-saving changes out of day and hour arithmetic.
    out = QDateTime(d, t, QTimeZone::utc());
    return true;
}

QDateTime gundenTarih(double gun)
{
    // The whole part counts days from the base date and the fraction is the time of day. 1.5 is
    // one day later at 12:00. With floor, -0.25 becomes day -1 plus 0.75 day, which is 18:00 on
    // the day before the base.
    const double tamGun = std::floor(gun);
    const qint64 ms = qint64(std::llround((gun - tamGun) * 86400000.0));
    return QDateTime(kTarihSifir.addDays(qint64(tamGun)), QTime(0, 0), QTimeZone::utc()).addMSecs(ms);
}

enum class TTarihSonucu { Tamam, Bos, Hata };

TTarihSonucu tarihAl(sqlite3_value* v, QDateTime& out)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return TTarihSonucu::Bos;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        out = gundenTarih(sqlite3_value_double(v));
        return TTarihSonucu::Tamam;
    default:
        // Any non-numeric value is read as date text; text that fits no form gives Hata.
        return tarihMetni(metinAl(v).trimmed(), out) ? TTarihSonucu::Tamam : TTarihSonucu::Hata;
    }
}

QString tarihYaz(const QDateTime& dt)
{
    const QTime t = dt.time();
    // Milliseconds are written only when they are non-zero, so whole-second values stay
    // "yyyy-MM-dd HH:mm:ss".
    return dt.toString(t.msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

const QString kTarihHatasi = QStringLiteral("Conversion failed when converting date and/or time from character string.");

QDateTime gunEkle(const QDateTime& dt, double gun)
{
    // A day count is turned into milliseconds: 0.5 adds 43200000 ms, which is 12 hours.
    return dt.addMSecs(qint64(std::llround(gun * 86400000.0)));
}

enum class TParca { Yil, Ceyrek, Ay, YilinGunu, Gun, Hafta, HaftaGunu, Saat, Dakika, Saniye, Milisaniye, Yok };

TParca parcaAl(const QString& s)
{
    // Part names and their abbreviations are matched case-insensitively after trimming. An unknown
    // name gives Yok, which every caller turns into an error.
    const QString p = s.trimmed().toLower();
    if (p == QLatin1String("year") || p == QLatin1String("yy") || p == QLatin1String("yyyy"))
        return TParca::Yil;
    if (p == QLatin1String("quarter") || p == QLatin1String("qq") || p == QLatin1String("q"))
        return TParca::Ceyrek;
    if (p == QLatin1String("month") || p == QLatin1String("mm") || p == QLatin1String("m"))
        return TParca::Ay;
    if (p == QLatin1String("dayofyear") || p == QLatin1String("dy") || p == QLatin1String("y"))
        return TParca::YilinGunu;
    if (p == QLatin1String("day") || p == QLatin1String("dd") || p == QLatin1String("d"))
        return TParca::Gun;
    if (p == QLatin1String("week") || p == QLatin1String("wk") || p == QLatin1String("ww"))
        return TParca::Hafta;
    if (p == QLatin1String("weekday") || p == QLatin1String("dw") || p == QLatin1String("w"))
        return TParca::HaftaGunu;
    if (p == QLatin1String("hour") || p == QLatin1String("hh"))
        return TParca::Saat;
    if (p == QLatin1String("minute") || p == QLatin1String("mi") || p == QLatin1String("n"))
        return TParca::Dakika;
    if (p == QLatin1String("second") || p == QLatin1String("ss") || p == QLatin1String("s"))
        return TParca::Saniye;
    if (p == QLatin1String("millisecond") || p == QLatin1String("ms"))
        return TParca::Milisaniye;
    return TParca::Yok;
}

// Weeks start on Sunday, as on a server with the default first day of the week.
qint64 haftaNo(const QDate& d) { return qint64(std::floor((d.toJulianDay() + 1) / 7.0)); }

// ---- Turkish text ----

inline QChar katla(QChar c)
{
    const char16_t u = c.unicode();
    // The ASCII fast path raises only a–z, so 'i' becomes 'I' and digits and signs pass unchanged.
    if (u < 0x80)
        return (u >= 'a' && u <= 'z') ? QChar(u - 32) : c;
    switch (u) {
    // Dotted and dotless i both fold to 'I', as ASCII 'i' does above, so folded text ignores the
    // dot.
    case 0x0131: // ı
    case 0x0130: // İ
    case 0x00FD: // ý, Ý stand for ı, İ
    case 0x00DD:
        return QLatin1Char('I');
    case 0x015F: // ş
    case 0x015E:
    case 0x00FE: // þ, Þ: where the Western code page keeps ş and Ş (lookup filters send them)
    case 0x00DE:
        return QLatin1Char('S');
    case 0x011F: // ğ
    case 0x011E:
    case 0x00F0: // ð, Ð stand for ğ, Ğ
    case 0x00D0:
        return QLatin1Char('G');
    case 0x00E7: // ç
    case 0x00C7:
        return QLatin1Char('C');
    case 0x00F6: // ö
    case 0x00D6:
        return QLatin1Char('O');
    case 0x00FC: // ü
    case 0x00DC:
        return QLatin1Char('U');
    default:
        // Other characters use QChar::toUpper, which needs no locale.
        return c.toUpper();
    }
}

const QLocale& turkce()
{
    // Built once. With Turkish rules toUpper turns 'i' into 'İ' and 'ı' into 'I', unlike trFold.
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}

// ---- LIKE ----

bool benzer(const QChar* p, qsizetype pn, const QChar* s, qsizetype sn, QChar kacis, bool kacisVar)
{
    // yildizP is the pattern position just after the last '%' seen (-1 when there is none).
    // yildizS is the text position from which that '%' currently swallows characters.
    qsizetype pi = 0, si = 0;
    qsizetype yildizP = -1, yildizS = 0;
    while (si < sn) {
        if (pi < pn) {
            const QChar c = p[pi];
            // An escape followed by a character matches that character literally; on a mismatch
            // control falls through to backtracking. An escape that is the last pattern character
            // is compared as an ordinary character.
            if (kacisVar && c == kacis && pi + 1 < pn) {
                if (p[pi + 1] == s[si]) {
                    pi += 2;
                    ++si;
                    continue;
                }
            } else if (c == QLatin1Char('%')) {
                // Records the restart point; the '%' first matches zero characters.
                yildizP = ++pi;
                yildizS = si;
                continue;
            } else if (c == QLatin1Char('_') || c == s[si]) {
                ++pi;
                ++si;
                continue;
            }
        }
        // With no earlier '%' a mismatch fails. Otherwise the '%' swallows one more character and
        // the pattern after it is retried. For "A%C" against "ABC", 'C' fails against 'B', so the
        // retry starts at text position 2, where 'C' matches.
        if (yildizP < 0)
            return false;
        pi = yildizP;
        si = ++yildizS;
    }
    // Whatever is left of the pattern must be only '%' for a match.
    while (pi < pn && p[pi] == QLatin1Char('%') && !(kacisVar && kacis == QLatin1Char('%')))
        ++pi;
    return pi == pn;
}

void likeFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // A NULL pattern, text or escape gives NULL, as LIKE does on the server.
    if (bosMu(argv[0]) || bosMu(argv[1]) || (argc == 3 && bosMu(argv[2])))
        return sqlite3_result_null(ctx);
    QChar kacis;
    bool kacisVar = false;
    if (argc == 3) {
        const QString e = metinAl(argv[2]);
        if (e.size() != 1)
            return hataVer(ctx, QStringLiteral("ESCAPE expression must be a single character"));
        // The escape is folded like the pattern, so it compares with the folded pattern
        // characters.
        kacis = katla(e.at(0));
        kacisVar = true;
    }
    // The pattern is usually the same for every row: keep its folded form with the statement.
    const auto* onceki = static_cast<const QString*>(sqlite3_get_auxdata(ctx, 0));
    // The text is folded on every row. Both sides fold, so the match ignores case and Turkish
    // letter forms: "şeker" LIKE 'SEK%' is true.
    const QString s = trFold(metinAl(argv[1]));
    // The folded pattern is reused when SQLite has kept it from an earlier row; when SQLite drops
    // it, the branch below folds the pattern again.
    if (onceki) {
        sqlite3_result_int(ctx, benzer(onceki->constData(), onceki->size(), s.constData(), s.size(), kacis, kacisVar));
        return;
    }
    auto desen = std::make_unique<QString>(trFold(metinAl(argv[0])));
    sqlite3_result_int(ctx, benzer(desen->constData(), desen->size(), s.constData(), s.size(), kacis, kacisVar));
    // SQLite owns it from here and frees it with the statement.
    sqlite3_set_auxdata(ctx, 0, desen.release(), [](void* p) { delete static_cast<QString*>(p); });
}

// ---- functions ----

void trUpperFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // As with the other text functions, NULL in gives NULL out.
    if (bosMu(argv[0]))
        return sqlite3_result_null(ctx);
    // The Turkish locale turns "i" into "İ", unlike trFold, which folds letters to plain ASCII.
    metinVer(ctx, turkce().toUpper(metinAl(argv[0])));
}

void trLowerFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (bosMu(argv[0]))
        return sqlite3_result_null(ctx);
    metinVer(ctx, turkce().toLower(metinAl(argv[0])));
}

void trFoldFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (bosMu(argv[0]))
        return sqlite3_result_null(ctx);
    metinVer(ctx, trFold(metinAl(argv[0])));
}

// A yes/no value of any older form as the letter the flag columns hold; NULL stays NULL.
void bayrakFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // The SQLite type is kept in the QVariant, so evetMi sees a number as a number and text as
    // text.
    QVariant v;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
        v = qint64(sqlite3_value_int64(argv[0]));
        break;
    case SQLITE_FLOAT:
        v = sqlite3_value_double(argv[0]);
        break;
    default:
        v = metinAl(argv[0]);
        break;
    }
    // The literals have static storage, so SQLITE_STATIC needs no copy.
    sqlite3_result_text(ctx, evetMi(v) ? "E" : "H", 1, SQLITE_STATIC);
}

// The digest a password is stored under (for upgrading passwords kept as typed); NULL stays NULL.
void sifreOzetFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    metinVer(ctx, SifreOzet(metinAl(argv[0])));
}

void parcaNoFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (bosMu(argv[0]))
        return sqlite3_result_null(ctx);
    // Runs for every row of the product tables: one pass, no growing.
    const QString s = metinAl(argv[0]);
    // Each character maps to one or no character, so the output never outgrows the input and is
    // truncated to what was written.
    QString out(s.size(), Qt::Uninitialized);
    QChar* o = out.data();
    for (QChar c : s) {
        c = katla(c);
        // Drops spaces, '-', '.' and '/' after folding: "ab-12 /c.3" gives "AB12C3".
        if (c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('.') && c != QLatin1Char('/'))
            *o++ = c;
    }
    out.truncate(o - out.constData());
    metinVer(ctx, out);
}

// The name-index query of a search text: every blank-separated word with a letter or digit
// must match in the name column, as a phrase of its folded tokens whose last token is a prefix.
// In a word of several parts ("C-55/3") a last part under three letters or digits is matched
// whole: "3*" would merge the lists of every token starting with 3, and such a part number is
// found by the part-number index anyway. A vehicle brand must match in the brands column.
// NULL when the text has no word.
void adIfadesiFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // NULL text yields no words and therefore a NULL result.
    const QString metin = bosMu(argv[0]) ? QString() : trFold(metinAl(argv[0]));
    QString out;
    for (const QString& kelime : metin.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool anlamli = false;
        for (QChar c : kelime)
            anlamli = anlamli || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                      (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        if (!anlamli)
            continue;
        // son and bas bound the last run of letters or digits: for "C-55/3" that is "3", with bas
        // 5 and son 6.
        qsizetype son = kelime.size();
        while (son > 0 && !kelime.at(son - 1).isLetterOrNumber())
            --son;
        qsizetype bas = son;
        while (bas > 0 && kelime.at(bas - 1).isLetterOrNumber())
            --bas;
        if (!out.isEmpty())
            out += QLatin1String(" AND ");
        // The whole word becomes one quoted phrase, with inner '"' doubled so it stays inside the
        // phrase.
        out += QLatin1String("metin : \"") + QString(kelime).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
               QLatin1Char('"');
        // tekParca stays true only when nothing alphanumeric comes before the last run. "FILTRE"
        // gives "FILTRE"*. "C-55/3" has a one-character last part, so it gets no '*'.
        bool tekParca = true;
        for (qsizetype i = 0; i < bas && tekParca; ++i)
            tekParca = !kelime.at(i).isLetterOrNumber();
        if (tekParca || son - bas >= 3)
            out += QLatin1Char('*');
    }
    if (out.isEmpty())
        return sqlite3_result_null(ctx);
    // The brand clause is added only when the folded brand has a letter or digit.
    const QString marka = bosMu(argv[1]) ? QString() : trFold(metinAl(argv[1]));
    bool markaVar = false;
    for (QChar c : marka)
        markaVar = markaVar || c.isLetterOrNumber();
    if (markaVar)
        out += QLatin1String(" AND arac : \"") + QString(marka).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
               QLatin1Char('"');
    metinVer(ctx, out);
}

// Items of "'A1','B 2'" read as data: quoted items with '' escapes, bare items trimmed. The
// search's complementary filter comes wrapped as " ('A1','B 2')": one pair of surrounding
// parentheses is not part of the items.
QStringList listeOgeleri(const QString& ham)
{
    QStringList out;
    QString liste = ham.trimmed();
    // Only one surrounding pair is removed: " ('A1','B 2')" becomes "'A1','B 2'".
    if (liste.startsWith(QLatin1Char('(')) && liste.endsWith(QLatin1Char(')')))
        liste = liste.mid(1, liste.size() - 2);
    const qsizetype n = liste.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && liste.at(i).isSpace())
            ++i;
        if (i >= n)
            break;
        QString oge;
        // Within a quoted item '' becomes ' ; anything after the closing quote up to the next
        // comma is dropped.
        if (liste.at(i) == QLatin1Char('\'')) {
            ++i;
            while (i < n) {
                if (liste.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < n && liste.at(i + 1) == QLatin1Char('\'')) {
                        oge += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                oge += liste.at(i++);
            }
            while (i < n && liste.at(i) != QLatin1Char(','))
                ++i;
        } else {
            // A bare item runs up to the next comma and is trimmed below.
            while (i < n && liste.at(i) != QLatin1Char(','))
                oge += liste.at(i++);
        }
        out << oge.trimmed();
        // Skips the comma. "a,,b" gives an empty item in the middle, while a trailing comma adds
        // none because the loop then ends.
        ++i; // the comma
    }
    return out;
}

void listedeFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // A NULL list or value gives 0, not NULL, so the result can be used directly as a condition.
    if (bosMu(argv[0]) || bosMu(argv[1]))
        return sqlite3_result_int(ctx, 0);
    // Both sides are folded, so "ş" in the list matches "s" and case is ignored.
    const QString aranan = trFold(metinAl(argv[1]).trimmed());
    for (const QString& oge : listeOgeleri(metinAl(argv[0])))
        if (trFold(oge) == aranan)
            return sqlite3_result_int(ctx, 1);
    sqlite3_result_int(ctx, 0);
}

// A value as a number for arithmetic; false when it is text that is no number.
bool sayiAl(sqlite3_value* v, sqlite3_int64& tam, double& gercek, bool& tamMi)
{
    // An integer also fills gercek, so a mix of integer and real operands can use the double
    // values.
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        tam = sqlite3_value_int64(v);
        gercek = double(tam);
        tamMi = true;
        return true;
    case SQLITE_FLOAT:
        gercek = sqlite3_value_double(v);
        tamMi = false;
        return true;
    default:
        if (!metindenSayi(metinAl(v), tam, gercek, tamMi))
            return false;
        // An integer read from text fills gercek too, for the same reason.
        if (tamMi)
            gercek = double(tam);
        return true;
    }
}

void aritmetik(sqlite3_context* ctx, sqlite3_value* a, sqlite3_value* b, bool topla)
{
    sqlite3_int64 ta = 0, tb = 0;
    double ga = 0, gb = 0;
    bool ia = false, ib = false;
    if (!sayiAl(a, ta, ga, ia) || !sayiAl(b, tb, gb, ib)) {
        // sayiAl is called on a again to find which operand failed, so the message quotes the text
        // that is not a number.
        const QString metin = metinAl(sayiAl(a, ta, ga, ia) ? b : a);
        return hataVer(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.")
                                .arg(metin));
    }
    // Two integers are added or subtracted with an overflow check, giving the server's bigint
    // overflow error. Any real operand makes the result a double.
    if (ia && ib) {
        sqlite3_int64 r = 0;
        const bool tasti = topla ? __builtin_add_overflow(ta, tb, &r) : __builtin_sub_overflow(ta, tb, &r);
        if (tasti)
            return hataVer(ctx, QStringLiteral("Arithmetic overflow error converting expression to data type bigint."));
        return sqlite3_result_int64(ctx, r);
    }
    sqlite3_result_double(ctx, topla ? ga + gb : ga - gb);
}

void addFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_value* a = argv[0];
    sqlite3_value* b = argv[1];
    if (bosMu(a) || bosMu(b))
        return sqlite3_result_null(ctx);
    const bool sa = sayiMi(a), sb = sayiMi(b);
    // Two texts concatenate, as T-SQL '+' does on strings: '12' + '3' gives '123'.
    if (!sa && !sb) // both texts
        return metinVer(ctx, metinAl(a) + metinAl(b));
    // With one number and one text, date text is shifted by the number as days: "... 10:00:00" +
    // 0.5 gives 22:00:00 on the same date.
    if (sa != sb) {
        QDateTime dt;
        if (tarihMetni(metinAl(sa ? b : a).trimmed(), dt))
            return metinVer(ctx, tarihYaz(gunEkle(dt, sqlite3_value_double(sa ? a : b))));
    }
    // Everything else is arithmetic: '12' + 3 gives 15, while 'x' + 1 is a conversion error.
    aritmetik(ctx, a, b, true);
}

void subFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_value* a = argv[0];
    sqlite3_value* b = argv[1];
    if (bosMu(a) || bosMu(b))
        return sqlite3_result_null(ctx);
    // Only date text minus a number, or date text minus date text, is date arithmetic; a number
    // minus a date falls through to arithmetic.
    if (!sayiMi(a)) {
        QDateTime dt;
        if (tarihMetni(metinAl(a).trimmed(), dt)) {
            if (sayiMi(b))
                return metinVer(ctx, tarihYaz(gunEkle(dt, -sqlite3_value_double(b))));
            QDateTime dt2;
            if (tarihMetni(metinAl(b).trimmed(), dt2))
                return sqlite3_result_double(ctx, double(dt2.msecsTo(dt)) / 86400000.0);
        }
    }
    aritmetik(ctx, a, b, false);
}

void getdateFn(sqlite3_context* ctx, int, sqlite3_value**)
{
    // Local time, registered as non-deterministic so each call reads the clock again.
    metinVer(ctx, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void newidFn(sqlite3_context* ctx, int, sqlite3_value**)
{
    metinVer(ctx, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

void getutcdateFn(sqlite3_context* ctx, int, sqlite3_value**)
{
    metinVer(ctx, QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void dateaddFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // The part name is checked before NULL, so a bad part is an error even when the count is NULL.
    const TParca p = parcaAl(metinAl(argv[0]));
    if (p == TParca::Yok)
        return hataVer(ctx, QStringLiteral("Invalid parameter 1 specified for dateadd."));
    if (bosMu(argv[1]))
        return sqlite3_result_null(ctx);
    QDateTime dt;
    switch (tarihAl(argv[2], dt)) {
    case TTarihSonucu::Bos:
        return sqlite3_result_null(ctx);
    case TTarihSonucu::Hata:
        return hataVer(ctx, kTarihHatasi);
    case TTarihSonucu::Tamam:
        break;
    }
    // The count is truncated toward zero: 1.9 adds 1 and -1.9 adds -1.
    const qint64 n = qint64(std::trunc(sqlite3_value_double(argv[1])));
    switch (p) {
    // Qt's addMonths and addYears clamp to the last valid day of the target month.
    case TParca::Yil: dt = dt.addYears(int(n)); break;
    case TParca::Ceyrek: dt = dt.addMonths(int(n * 3)); break;
    case TParca::Ay: dt = dt.addMonths(int(n)); break;
    case TParca::YilinGunu:
    case TParca::Gun:
    // Day of year and weekday add plain days, as the server does.
    case TParca::HaftaGunu: dt = dt.addDays(n); break;
    case TParca::Hafta: dt = dt.addDays(n * 7); break;
    case TParca::Saat: dt = dt.addSecs(n * 3600); break;
    case TParca::Dakika: dt = dt.addSecs(n * 60); break;
    case TParca::Saniye: dt = dt.addSecs(n); break;
    case TParca::Milisaniye: dt = dt.addMSecs(n); break;
    case TParca::Yok: break;
    }
    metinVer(ctx, tarihYaz(dt));
}

void datediffFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const TParca p = parcaAl(metinAl(argv[0]));
    if (p == TParca::Yok)
        return hataVer(ctx, QStringLiteral("Invalid parameter 1 specified for datediff."));
    QDateTime a, b;
    const TTarihSonucu ra = tarihAl(argv[1], a);
    const TTarihSonucu rb = tarihAl(argv[2], b);
    if (ra == TTarihSonucu::Hata || rb == TTarihSonucu::Hata)
        return hataVer(ctx, kTarihHatasi);
    if (ra == TTarihSonucu::Bos || rb == TTarihSonucu::Bos)
        return sqlite3_result_null(ctx);
    const QDate da = a.date(), db = b.date();
    const qint64 msA = a.toMSecsSinceEpoch(), msB = b.toMSecsSinceEpoch();
    // Floor division for negative times: bolum(-1, 1000) is -1, so counting boundaries stays right
    // before the epoch.
    auto bolum = [](qint64 x, qint64 birim) { return x >= 0 ? x / birim : -((-x + birim - 1) / birim); };
    qint64 r = 0;
    switch (p) {
    // Counts boundaries crossed, not time elapsed: the last day of one year and the first day of
    // the next differ by 1 year.
    case TParca::Yil: r = db.year() - da.year(); break;
    case TParca::Ceyrek: r = (db.year() * 4 + (db.month() - 1) / 3) - (da.year() * 4 + (da.month() - 1) / 3); break;
    case TParca::Ay: r = (db.year() * 12 + db.month()) - (da.year() * 12 + da.month()); break;
    case TParca::YilinGunu:
    case TParca::Gun:
    // daysTo counts midnights between the two dates, with the time of day ignored.
    case TParca::HaftaGunu: r = da.daysTo(db); break;
    case TParca::Hafta: r = haftaNo(db) - haftaNo(da); break;
    // 10:59 to 11:01 crosses one hour boundary and gives 1.
    case TParca::Saat: r = bolum(msB, 3600000) - bolum(msA, 3600000); break;
    case TParca::Dakika: r = bolum(msB, 60000) - bolum(msA, 60000); break;
    case TParca::Saniye: r = bolum(msB, 1000) - bolum(msA, 1000); break;
    case TParca::Milisaniye: r = msB - msA; break;
    case TParca::Yok: break;
    }
    sqlite3_result_int64(ctx, r);
}

qint64 tarihParcasi(TParca p, const QDateTime& dt)
{
    const QDate d = dt.date();
    switch (p) {
    case TParca::Yil: return d.year();
    case TParca::Ceyrek: return (d.month() - 1) / 3 + 1;
    case TParca::Ay: return d.month();
    case TParca::YilinGunu: return d.dayOfYear();
    case TParca::Gun: return d.day();
    // Counts Sunday-start weeks from the week holding January 1, so that week is 1.
    case TParca::Hafta: return haftaNo(d) - haftaNo(QDate(d.year(), 1, 1)) + 1;
    // Qt numbers Monday 1 to Sunday 7; %7+1 gives Sunday 1, Monday 2 and Saturday 7.
    case TParca::HaftaGunu: return d.dayOfWeek() % 7 + 1; // Sunday = 1
    case TParca::Saat: return dt.time().hour();
    case TParca::Dakika: return dt.time().minute();
    case TParca::Saniye: return dt.time().second();
    case TParca::Milisaniye: return dt.time().msec();
    case TParca::Yok: break;
    }
    return 0;
}

void parcaVer(sqlite3_context* ctx, TParca p, sqlite3_value* v)
{
    QDateTime dt;
    switch (tarihAl(v, dt)) {
    case TTarihSonucu::Bos: return sqlite3_result_null(ctx);
    case TTarihSonucu::Hata: return hataVer(ctx, kTarihHatasi);
    case TTarihSonucu::Tamam: break;
    }
    sqlite3_result_int64(ctx, tarihParcasi(p, dt));
}

void datepartFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const TParca p = parcaAl(metinAl(argv[0]));
    if (p == TParca::Yok)
        return hataVer(ctx, QStringLiteral("Invalid parameter 1 specified for datepart."));
    parcaVer(ctx, p, argv[1]);
}

void yearFn(sqlite3_context* ctx, int, sqlite3_value** argv) { parcaVer(ctx, TParca::Yil, argv[0]); }
void monthFn(sqlite3_context* ctx, int, sqlite3_value** argv) { parcaVer(ctx, TParca::Ay, argv[0]); }
void dayFn(sqlite3_context* ctx, int, sqlite3_value** argv) { parcaVer(ctx, TParca::Gun, argv[0]); }

// The text form T-SQL gives a value where a string is expected.
QString metinBicimi(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    // 15 significant digits hide binary noise: 0.1+0.2 is written as "0.3".
    case SQLITE_FLOAT: return QString::number(sqlite3_value_double(v), 'g', 15);
    default: return metinAl(v);
    }
}

void lenFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (bosMu(argv[0]))
        return sqlite3_result_null(ctx);
    QString s = metinBicimi(argv[0]);
    qsizetype n = s.size();
    // Only trailing spaces are ignored: "ab  " gives 2, while leading spaces count.
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    sqlite3_result_int64(ctx, n);
}

void kenarFn(sqlite3_context* ctx, sqlite3_value** argv, bool sol)
{
    if (bosMu(argv[0]) || bosMu(argv[1]))
        return sqlite3_result_null(ctx);
    const sqlite3_int64 n = sqlite3_value_int64(argv[1]);
    // A negative length is an error; a length beyond the text returns the whole text.
    if (n < 0)
        return hataVer(ctx, QStringLiteral("Invalid length parameter passed to the %1 function.")
                                .arg(sol ? QLatin1String("left") : QLatin1String("right")));
    const QString s = metinBicimi(argv[0]);
    metinVer(ctx, sol ? s.left(qsizetype(n)) : s.right(qsizetype(n)));
}

void leftFn(sqlite3_context* ctx, int, sqlite3_value** argv) { kenarFn(ctx, argv, true); }
void rightFn(sqlite3_context* ctx, int, sqlite3_value** argv) { kenarFn(ctx, argv, false); }

void substringFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (bosMu(argv[0]) || bosMu(argv[1]) || bosMu(argv[2]))
        return sqlite3_result_null(ctx);
    const QString s = metinBicimi(argv[0]);
    const sqlite3_int64 bas = sqlite3_value_int64(argv[1]);
    const sqlite3_int64 uzunluk = sqlite3_value_int64(argv[2]);
    if (uzunluk < 0)
        return hataVer(ctx, QStringLiteral("Invalid length parameter passed to the substring function."));
    // Positions before 1 use up length, as on the server.
    const sqlite3_int64 son = bas + uzunluk; // exclusive, 1-based
    // Positions before 1 use up the length: SUBSTRING('abcdef', 0, 3) gives son 3 and ilk 1, so
    // the result is "ab".
    const sqlite3_int64 ilk = std::max<sqlite3_int64>(bas, 1);
    // The result is empty when the window ends at or before position 1, e.g. start -5 with length
    // 3. A start past the end also gives empty text, through mid.
    if (son <= ilk)
        return metinVer(ctx, QString());
    metinVer(ctx, s.mid(qsizetype(ilk - 1), qsizetype(son - ilk)));
}

void charindexFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (bosMu(argv[0]) || bosMu(argv[1]))
        return sqlite3_result_null(ctx);
    // Case-insensitive like the server's Turkish collation: ş and s stay different letters.
    const QString aranan = turkce().toUpper(metinBicimi(argv[0]));
    const QString metin = turkce().toUpper(metinBicimi(argv[1]));
    // A missing or NULL start means 1, and any start below 1 is raised to 1.
    sqlite3_int64 bas = argc == 3 && !bosMu(argv[2]) ? sqlite3_value_int64(argv[2]) : 1;
    if (bas < 1)
        bas = 1;
    // Empty search text returns 0.
    if (aranan.isEmpty())
        return sqlite3_result_int64(ctx, 0);
    const qsizetype i = metin.indexOf(aranan, qsizetype(bas - 1));
    // The result is a 1-based position, or 0 when nothing is found.
    sqlite3_result_int64(ctx, i < 0 ? 0 : i + 1);
}

void concatFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    QString s;
    // NULL arguments are skipped, so CONCAT of only NULLs gives '' rather than NULL.
    for (int i = 0; i < argc; ++i)
        if (!bosMu(argv[i]))
            s += metinBicimi(argv[i]);
    metinVer(ctx, s);
}

QString tarihBicimle(const QDateTime& dt, int stil)
{
    switch (stil) {
    case 101: return dt.toString(QStringLiteral("MM/dd/yyyy"));
    case 102: return dt.toString(QStringLiteral("yyyy.MM.dd"));
    case 103: return dt.toString(QStringLiteral("dd/MM/yyyy"));
    case 104: return dt.toString(QStringLiteral("dd.MM.yyyy"));
    case 105: return dt.toString(QStringLiteral("dd-MM-yyyy"));
    case 108: return dt.toString(QStringLiteral("HH:mm:ss"));
    case 112: return dt.toString(QStringLiteral("yyyyMMdd"));
    case 23: return dt.toString(QStringLiteral("yyyy-MM-dd"));
    case 120: return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case 121: return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case 126: return dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // An unknown style uses the default date text.
    default: return tarihYaz(dt);
    }
}

// Text in one of the day-first styles, read back into a date.
bool stildenTarih(const QString& s, int stil, QDateTime& out)
{
    QString bicim;
    switch (stil) {
    case 101: bicim = QStringLiteral("MM/dd/yyyy"); break;
    case 103: bicim = QStringLiteral("dd/MM/yyyy"); break;
    case 104: bicim = QStringLiteral("dd.MM.yyyy"); break;
    case 105: bicim = QStringLiteral("dd-MM-yyyy"); break;
    default: return false;
    }
    // Only the first ten characters are read, so a time after the date is ignored.
    const QDate d = QDate::fromString(s.left(10), bicim);
    if (!d.isValid())
        return false;
    out = QDateTime(d, QTime(0, 0), QTimeZone::utc());
    return true;
}

void convertFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    QString tip = metinAl(argv[0]).trimmed().toLower();
    sqlite3_value* v = argv[1];
    // stil is -1 when the style is missing or NULL.
    const int stil = argc == 3 && !bosMu(argv[2]) ? sqlite3_value_int(argv[2]) : -1;
    int uzunluk = -1;
    int olcek = 0;
    const qsizetype ac = tip.indexOf(QLatin1Char('('));
    if (ac >= 0) {
        // "varchar(10)" gives length 10; "decimal(18,2)" gives length 18 and scale 2;
        // "nvarchar(max)" gives -1, meaning no cut.
        const QStringList ek = tip.mid(ac + 1).remove(QLatin1Char(')')).split(QLatin1Char(','));
        uzunluk = ek.value(0).trimmed() == QLatin1String("max") ? -1 : ek.value(0).trimmed().toInt();
        olcek = ek.value(1).trimmed().toInt();
        tip = tip.left(ac).trimmed();
    }
    // A NULL value gives NULL for any type name, including one that is not recognised.
    if (bosMu(v))
        return sqlite3_result_null(ctx);
    if (tip.endsWith(QLatin1String("char")) || tip == QLatin1String("text") || tip == QLatin1String("ntext")) {
        QString s;
        QDateTime dt;
        // Date text with a style is rewritten in that style; numbers and other text take their
        // plain text form.
        if (!sayiMi(v) && stil >= 0 && tarihMetni(metinAl(v).trimmed(), dt))
            s = tarihBicimle(dt, stil);
        else
            s = metinBicimi(v);
        // A character type written without a length is cut to 30 characters, as CONVERT does on
        // the server; text and ntext are never cut.
        if (ac < 0 && tip != QLatin1String("text") && tip != QLatin1String("ntext"))
            uzunluk = 30;
        if (uzunluk > 0)
            s = s.left(uzunluk);
        return metinVer(ctx, s);
    }
    if (tip == QLatin1String("date") || tip.contains(QLatin1String("datetime"))) {
        QDateTime dt;
        TTarihSonucu r = tarihAl(v, dt);
        // If the standard date forms fail, the text is read in the day-first or month-first form
        // of the style, e.g. dd/MM/yyyy under 103.
        if (r == TTarihSonucu::Hata && stildenTarih(metinAl(v).trimmed(), stil, dt))
            r = TTarihSonucu::Tamam;
        if (r == TTarihSonucu::Hata)
            return hataVer(ctx, kTarihHatasi);
        if (tip == QLatin1String("date"))
            dt.setTime(QTime(0, 0));
        // smalldatetime drops seconds and milliseconds by truncation, not by rounding.
        if (tip == QLatin1String("smalldatetime"))
            dt.setTime(QTime(dt.time().hour(), dt.time().minute()));
        return metinVer(ctx, tarihYaz(dt));
    }
    sqlite3_int64 tam = 0;
    double gercek = 0;
    bool tamMi = false;
    // Every remaining type needs a number; non-numeric text is an error that names the target
    // type.
    if (!sayiAl(v, tam, gercek, tamMi))
        return hataVer(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type %2.")
                                .arg(metinAl(v), tip));
    if (tip == QLatin1String("int") || tip == QLatin1String("bigint") || tip == QLatin1String("smallint") ||
        tip == QLatin1String("tinyint"))
        return sqlite3_result_int64(ctx, tamMi ? tam : sqlite3_int64(std::trunc(gercek)));
    if (tip == QLatin1String("bit"))
        return sqlite3_result_int(ctx, (tamMi ? tam != 0 : gercek != 0.0) ? 1 : 0);
    if (tip == QLatin1String("decimal") || tip == QLatin1String("numeric") || tip == QLatin1String("money") ||
        tip == QLatin1String("smallmoney")) {
        // money and smallmoney always use scale 4, whatever was written.
        if (tip.endsWith(QLatin1String("money")))
            olcek = 4;
        const double k = std::pow(10.0, olcek);
        // Rounds to the scale: 1.25 at scale 1 becomes 12.5, rounds to 13 and gives 1.3. Scale 0
        // returns an integer.
        const double r = std::round(gercek * k) / k;
        return olcek == 0 ? sqlite3_result_int64(ctx, sqlite3_int64(r)) : sqlite3_result_double(ctx, r);
    }
    if (tip == QLatin1String("float") || tip == QLatin1String("real"))
        return sqlite3_result_double(ctx, gercek);
    // Any other type name, e.g. uniqueidentifier, is reported as undefined.
    hataVer(ctx, QStringLiteral("Type %1 is not a defined system type.").arg(tip));
}

// Sort weight of one character for TR_CI: Turkish upper case first (i -> İ, ı -> I), then the
// Turkish alphabet order (Ç after C, Ğ after G, I before İ, Ö after O, Ş after S, Ü after U);
// other characters by code point, ASCII signs and digits before letters. Its own order (no
// locale library) keeps it a fast, strict total order, which an index needs.
char32_t trCiAgirlik(char32_t c)
{
    // Upper case comes first, the Turkish way: 'i' becomes 'İ' and 'ı' becomes 'I'; other
    // non-ASCII characters go through QChar::toUpper.
    if (c >= 'a' && c <= 'z')
        c = c == 'i' ? char32_t(0x130) : c - 32;
    else if (c >= 0x80)
        c = c == 0x131 ? char32_t('I') : QChar::toUpper(c);
    if (c >= 'A' && c <= 'Z')
        return 0x100 + (c - 'A') * 2;
    switch (c) {
    case 0xC7: return 0x100 + ('C' - 'A') * 2 + 1; // Ç
    case 0x11E: return 0x100 + ('G' - 'A') * 2 + 1; // Ğ
    case 0x130: return 0x100 + ('I' - 'A') * 2 + 1; // İ
    case 0xD6: return 0x100 + ('O' - 'A') * 2 + 1; // Ö
    case 0x15E: return 0x100 + ('S' - 'A') * 2 + 1; // Ş
    case 0xDC: return 0x100 + ('U' - 'A') * 2 + 1; // Ü
    // ASCII signs and digits keep their codes, which are below every letter weight; other
    // non-ASCII characters are shifted past all letter weights.
    default: return c < 0x80 ? c : c + 0x200;
    }
}

// Next code point of UTF-8 text (invalid bytes read as themselves).
char32_t sonrakiKod(const unsigned char*& p, const unsigned char* son)
{
    const unsigned char b = *p++;
    if (b < 0x80)
        return b;
    // The lead byte gives the number of continuation bytes; a stray continuation byte is read as
    // its own value.
    int ek = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = ek == 3 ? b & 0x07 : ek == 2 ? b & 0x0F : ek == 1 ? b & 0x1F : b;
    // Stops at a non-continuation byte or the end, so a cut sequence yields a partial value
    // without reading past the buffer.
    while (ek-- > 0 && p < son && (*p & 0xC0) == 0x80)
        c = (c << 6) | (*p++ & 0x3F);
    return c;
}

// Turkish case-insensitive, trailing spaces ignored, as the server's Turkish case-insensitive
// collation compares keys.
int trCiKarsilastir(void*, int n1, const void* p1, int n2, const void* p2)
{
    const auto* a = static_cast<const unsigned char*>(p1);
    const auto* b = static_cast<const unsigned char*>(p2);
    // Trailing spaces are stripped, so "ab" and "ab  " compare equal.
    while (n1 > 0 && a[n1 - 1] == ' ')
        --n1;
    while (n2 > 0 && b[n2 - 1] == ' ')
        --n2;
    const unsigned char* aSon = a + n1;
    const unsigned char* bSon = b + n2;
    while (a < aSon && b < bSon) {
        const char32_t x = trCiAgirlik(sonrakiKod(a, aSon));
        const char32_t y = trCiAgirlik(sonrakiKod(b, bSon));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one key is a prefix of the other, the shorter one sorts first; equal keys give 0.
    return (a < aSon) - (b < bSon);
}

void kaydet(sqlite3* db, const char* ad, int argc, void (*fn)(sqlite3_context*, int, sqlite3_value**),
            bool deterministik = true)
{
    const int bayrak = SQLITE_UTF8 | (deterministik ? SQLITE_DETERMINISTIC : 0);
    // The deterministic flag lets SQLite use a function in indexes and evaluate a constant call
    // once; clock and random functions are registered without it.
    sqlite3_create_function_v2(db, ad, argc, bayrak, nullptr, fn, nullptr, nullptr, nullptr);
}

} // namespace

QString trFold(const QString& s)
{
    // One output character per input character, so the size never changes.
    QString out(s.size(), Qt::Uninitialized);
    QChar* o = out.data();
    for (QChar c : s)
        *o++ = katla(c);
    return out;
}

QString sqliteTarihMetni(const QDateTime& dt) { return tarihYaz(dt); }

void registerSqliteFonksiyonlari(sqlite3* db)
{
    // Functions belong to the connection, so this runs for every connection opened.
    kaydet(db, "TR_UPPER", 1, trUpperFn);
    kaydet(db, "TR_LOWER", 1, trLowerFn);
    kaydet(db, "TR_FOLD", 1, trFoldFn);
    kaydet(db, "KV_PARCANO", 1, parcaNoFn);
    kaydet(db, "KV_BAYRAK", 1, bayrakFn);
    kaydet(db, "KV_SIFRE_OZET", 1, sifreOzetFn);
    kaydet(db, "KV_LISTEDE", 2, listedeFn);
    kaydet(db, "KV_AD_IFADESI", 2, adIfadesiFn);
    kaydet(db, "KV_ADD", 2, addFn);
    kaydet(db, "KV_SUB", 2, subFn);
    kaydet(db, "GETDATE", 0, getdateFn, false);
    kaydet(db, "KV_GETUTCDATE", 0, getutcdateFn, false);
    kaydet(db, "NEWID", 0, newidFn, false);
    kaydet(db, "KV_DATEADD", 3, dateaddFn);
    kaydet(db, "KV_DATEDIFF", 3, datediffFn);
    kaydet(db, "KV_DATEPART", 2, datepartFn);
    kaydet(db, "YEAR", 1, yearFn);
    kaydet(db, "MONTH", 1, monthFn);
    kaydet(db, "DAY", 1, dayFn);
    kaydet(db, "KV_LEN", 1, lenFn);
    kaydet(db, "KV_LEFT", 2, leftFn);
    kaydet(db, "KV_RIGHT", 2, rightFn);
    kaydet(db, "KV_SUBSTRING", 3, substringFn);
    // The same name is registered for each argument count; SQLite picks the one that matches the
    // call.
    kaydet(db, "CHARINDEX", 2, charindexFn);
    kaydet(db, "CHARINDEX", 3, charindexFn);
    kaydet(db, "CONCAT", -1, concatFn);
    kaydet(db, "KV_CONVERT", 2, convertFn);
    kaydet(db, "KV_CONVERT", 3, convertFn);
    // Registering "like" replaces SQLite's built-in LIKE operator on this connection, both the
    // plain form and the ESCAPE form.
    kaydet(db, "like", 2, likeFn);
    kaydet(db, "like", 3, likeFn);
    // Makes trCiKarsilastir available as COLLATE TR_CI.
    sqlite3_create_collation_v2(db, "TR_CI", SQLITE_UTF8, nullptr, trCiKarsilastir, nullptr);
    registerIskontoKisiti(db); // af_IskontoKisiti
}

} // namespace kv
