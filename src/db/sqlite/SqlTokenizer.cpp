/*
 * Splits a T-SQL text into tokens and rebuilds text from them. ayir walks the text once, one
 * character class per branch, and keeps whitespace and comments in each token's onu field so that
 * yaz can write the statement back in order. Each comment is kept only as a single space.
 * parametreler and komutlar both re-tokenize their input through ayir, so any text they accept
 * must tokenize without error. An unterminated string, bracketed or quoted name, or block comment
 * raises TVeritabaniHata through bitmemis.
 */
#include "db/sqlite/SqlTokenizer.h"

#include "core/KervanError.h"

#include <QSet>

namespace kv {

namespace {

// '#' may start a word, so a name such as #t reads as one Kelime token.
bool adBasi(QChar c) { return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('#'); }

// '$' and '@' may follow the first character but not start a word, so "a@b" is one word while "@b"
// is a variable.
bool adDevami(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#') || c == QLatin1Char('$') ||
           c == QLatin1Char('@');
}

// Parameter names take only letters, digits and '_', so ":a$b" ends the parameter before '$'.
bool parametreHarfi(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The offset is that of the opening character of the unterminated part, and the whole text goes
// with the error.
TVeritabaniHata bitmemis(const char* neyi, int konum, const QString& sql)
{
    return TVeritabaniHata(QStringLiteral("Unterminated %1 at offset %2").arg(QLatin1String(neyi)).arg(konum), sql);
}

} // namespace

QString TSqlToken::ad() const
{
    // Only a word of two or more characters can carry a delimiter pair; doubled closers are
    // unescaped, so "[a]]b]" gives "a]b".
    if (tur != Kelime || metin.size() < 2)
        return metin;
    const QChar a = metin.front();
    if (a == QLatin1Char('['))
        return metin.mid(1, metin.size() - 2).replace(QLatin1String("]]"), QLatin1String("]"));
    if (a == QLatin1Char('"'))
        return metin.mid(1, metin.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return metin;
}

bool TSqlToken::tirnakliAdMi() const
{
    return tur == Kelime && !metin.isEmpty() && (metin.front() == QLatin1Char('[') || metin.front() == QLatin1Char('"'));
}

QString TSqlToken::metinDegeri() const
{
    if (tur != Metin)
        return metin;
    // Skips an N prefix by starting after the first quote: for "N'it''s'" bas is 1, the middle is
    // "it''s", and the result is "it's".
    const int bas = metin.indexOf(QLatin1Char('\''));
    return metin.mid(bas + 1, metin.size() - bas - 2).replace(QLatin1String("''"), QLatin1String("'"));
}

QString TSqlToken::parametreAdi() const
{
    // Strips every leading ':' or '@', so "@@ROWCOUNT" gives "ROWCOUNT".
    QString s = metin;
    while (s.startsWith(QLatin1Char(':')) || s.startsWith(QLatin1Char('@')))
        s.remove(0, 1);
    return s;
}

TSqlTokenler TSqlTokenizer::ayir(const QString& sql)
{
    TSqlTokenler out;
    const int n = int(sql.size());
    int i = 0;
    // Collects whitespace and comment placeholders until the next token is added; ekle hands it
    // over and clears it, so text after the last token stays out of the list (sonEk returns it).
    QString onu;
    auto ekle = [&](TSqlToken::Tur tur, int bas, int son) {
        TSqlToken t;
        t.tur = tur;
        t.metin = sql.mid(bas, son - bas);
        t.onu = onu;
        t.konum = bas;
        out.push_back(std::move(t));
        onu.clear();
    };
    while (i < n) {
        const QChar c = sql.at(i);
        // A null QChar at the end makes every lookahead test fail, so no branch reads past the
        // text.
        const QChar d = i + 1 < n ? sql.at(i + 1) : QChar();
        if (c.isSpace()) {
            onu += c;
            ++i;
        } else if (c == QLatin1Char('-') && d == QLatin1Char('-')) {
            // Stops before the '\n', so the newline is kept as whitespace of the next token and
            // the comment itself becomes one space.
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
            onu += QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && d == QLatin1Char('*')) {
            // T-SQL block comments nest.
            const int bas = i;
            int derinlik = 0;
            do {
                if (i + 1 < n && sql.at(i) == QLatin1Char('/') && sql.at(i + 1) == QLatin1Char('*')) {
                    ++derinlik;
                    i += 2;
                } else if (i + 1 < n && sql.at(i) == QLatin1Char('*') && sql.at(i + 1) == QLatin1Char('/')) {
                    --derinlik;
                    i += 2;
                } else if (i < n) {
                    ++i;
                } else {
                    // The end of the text was reached while the depth was still above zero.
                    throw bitmemis("comment", bas, sql);
                }
            } while (derinlik > 0);
            onu += QLatin1Char(' ');
        } else if (c == QLatin1Char('\'') ||
                   ((c == QLatin1Char('N') || c == QLatin1Char('n')) && d == QLatin1Char('\''))) {
            const int bas = i;
            // N'...' skips two characters, so the token text keeps its N prefix.
            i += c == QLatin1Char('\'') ? 1 : 2;
            for (;;) {
                if (i >= n)
                    throw bitmemis("string", bas, sql);
                if (sql.at(i) == QLatin1Char('\'')) {
                    // A doubled quote is an escaped quote inside the literal, not its end.
                    if (i + 1 < n && sql.at(i + 1) == QLatin1Char('\'')) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            ekle(TSqlToken::Metin, bas, i);
        } else if (c == QLatin1Char('[') || c == QLatin1Char('"')) {
            // A bracketed name closes with ']' and a quoted one with '"'; a doubled closer is part
            // of the name.
            const QChar kapa = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
            const int bas = i++;
            for (;;) {
                if (i >= n)
                    throw bitmemis("identifier", bas, sql);
                if (sql.at(i) == kapa) {
                    if (i + 1 < n && sql.at(i + 1) == kapa) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            ekle(TSqlToken::Kelime, bas, i);
        } else if (c.isDigit() || (c == QLatin1Char('.') && d.isDigit())) {
            const int bas = i;
            // A hex literal takes every following hex digit, with no fraction or exponent.
            if (c == QLatin1Char('0') && (d == QLatin1Char('x') || d == QLatin1Char('X'))) {
                i += 2;
                while (i < n && isxdigit(sql.at(i).toLatin1()))
                    ++i;
            } else {
                while (i < n && sql.at(i).isDigit())
                    ++i;
                if (i < n && sql.at(i) == QLatin1Char('.')) {
                    ++i;
                    while (i < n && sql.at(i).isDigit())
                        ++i;
                }
                // The exponent is taken only when digits follow: "1e+5" is one token, while "1ex"
                // gives Sayi "1" and then Kelime "ex".
                if (i < n && (sql.at(i) == QLatin1Char('e') || sql.at(i) == QLatin1Char('E'))) {
                    int j = i + 1;
                    if (j < n && (sql.at(j) == QLatin1Char('+') || sql.at(j) == QLatin1Char('-')))
                        ++j;
                    if (j < n && sql.at(j).isDigit()) {
                        i = j;
                        while (i < n && sql.at(i).isDigit())
                            ++i;
                    }
                }
            }
            ekle(TSqlToken::Sayi, bas, i);
        } else if (c == QLatin1Char(':') && parametreHarfi(d)) {
            const int bas = i++;
            while (i < n && parametreHarfi(sql.at(i)))
                ++i;
            ekle(TSqlToken::Parametre, bas, i);
        } else if (c == QLatin1Char('@') && (adDevami(d))) {
            const int bas = i++;
            // A second '@' is taken for system variables such as "@@ROWCOUNT"; adDevami accepts
            // '@', so the check on d lets "@@" through.
            if (i < n && sql.at(i) == QLatin1Char('@'))
                ++i;
            while (i < n && adDevami(sql.at(i)))
                ++i;
            ekle(TSqlToken::Degisken, bas, i);
        } else if (adBasi(c)) {
            const int bas = i++;
            while (i < n && adDevami(sql.at(i)))
                ++i;
            ekle(TSqlToken::Kelime, bas, i);
        } else if (c == QLatin1Char(',')) {
            ekle(TSqlToken::Virgul, i, i + 1);
            ++i;
        } else if (c == QLatin1Char(';')) {
            ekle(TSqlToken::NoktaliVirgul, i, i + 1);
            ++i;
        } else if (c == QLatin1Char('(')) {
            ekle(TSqlToken::AcParantez, i, i + 1);
            ++i;
        } else if (c == QLatin1Char(')')) {
            ekle(TSqlToken::KapaParantez, i, i + 1);
            ++i;
        } else {
            // Known two-character operators are one token; any other character, including '.',
            // becomes a one-character Operator.
            static const QSet<QString> ikili = {QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("<="),
                                                QStringLiteral(">="), QStringLiteral("||"), QStringLiteral("!<"),
                                                QStringLiteral("!>"), QStringLiteral("::"), QStringLiteral("<<"),
                                                QStringLiteral(">>"), QStringLiteral("==")};
            const int uzunluk = ikili.contains(sql.mid(i, 2)) ? 2 : 1;
            ekle(TSqlToken::Operator, i, i + uzunluk);
            i += uzunluk;
        }
    }
    return out;
}

QString TSqlTokenizer::sonEk(const QString& sql, const TSqlTokenler& tokenler)
{
    // The offset just past the last token; with no tokens the whole text is the suffix.
    const int son = tokenler.isEmpty() ? 0 : tokenler.last().konum + int(tokenler.last().metin.size());
    return sql.mid(son);
}

QString TSqlTokenizer::yaz(const TSqlTokenler& tokenler)
{
    QString out;
    for (const TSqlToken& t : tokenler) {
        out += t.onu;
        out += t.metin;
    }
    return out;
}

QStringList TSqlTokenizer::parametreler(const QString& sql)
{
    QStringList out;
    for (const TSqlToken& t : ayir(sql)) {
        if (t.tur == TSqlToken::Parametre) {
            const QString ad = t.parametreAdi();
            // Names are compared case-insensitively and the first spelling wins: ":Id ... :ID"
            // gives only "Id".
            if (!out.contains(ad, Qt::CaseInsensitive))
                out << ad;
        }
    }
    return out;
}

QStringList TSqlTokenizer::komutlar(const QString& script)
{
    const TSqlTokenler tokenler = ayir(script);
    QStringList out;
    TSqlTokenler komut;
    int blok = 0; // BEGIN/CASE ... END depth inside a trigger body
    bool tetikleyici = false;
    auto bitir = [&] {
        if (!komut.isEmpty()) {
            // The statement starts at its first token, without the whitespace or comments before
            // it.
            komut.first().onu.clear();
            out << yaz(komut);
        }
        komut.clear();
        blok = 0;
        tetikleyici = false;
    };
    for (const TSqlToken& t : tokenler) {
        // A ';' at depth 0 ends the statement and is dropped; ";;" adds nothing because bitir
        // skips an empty statement.
        if (t.tur == TSqlToken::NoktaliVirgul && blok == 0) {
            bitir();
            continue;
        }
        if (t.tur == TSqlToken::Kelime && !t.tirnakliAdMi()) {
            // TRIGGER counts only as the second or third token after CREATE (CREATE TRIGGER,
            // CREATE TEMP TRIGGER), and bracketed or quoted names are never keywords. From there
            // BEGIN or CASE raises the depth and END lowers it, so the ';' inside a trigger body
            // stays in the statement.
            if (komut.size() < 3 && t.kelimeMi(QLatin1String("TRIGGER")) && !komut.isEmpty() &&
                komut.first().kelimeMi(QLatin1String("CREATE")))
                tetikleyici = true;
            else if (tetikleyici && (t.kelimeMi(QLatin1String("BEGIN")) || t.kelimeMi(QLatin1String("CASE"))))
                ++blok;
            else if (tetikleyici && t.kelimeMi(QLatin1String("END")) && blok > 0)
                --blok;
        }
        komut.push_back(t);
    }
    // Adds the last statement when the script does not end with ';'.
    bitir();
    return out;
}

} // namespace kv
