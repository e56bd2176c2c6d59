#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace kv {

// One token of a statement text. Whitespace and comments are not tokens: they are kept
// as the leading text of the next token so that a text can be written back as it was.
struct TSqlToken
{
    enum Tur {
        Kelime,      // identifier or keyword, also [bracketed] and "quoted" identifiers
        Metin,       // 'string' or N'string' literal
        Sayi,        // 123, 1.5, 1e3, 0x1F
        Parametre,   // :name
        Degisken,    // @name, @@name
        Operator,    // + - * / % = <> != <= >= < > || & | ^ ~ ! .
        Virgul,      // ,
        NoktaliVirgul, // ;
        AcParantez,  // (
        KapaParantez // )
    };

    Tur tur = Kelime;
    QString metin;   // the token as written
    QString onu;     // whitespace and comments before the token
    int konum = 0;   // offset of the token in the text

    bool kelimeMi(QLatin1String k) const { return tur == Kelime && metin.compare(k, Qt::CaseInsensitive) == 0; }
    bool operatorMu(QLatin1String o) const { return tur == Operator && metin == o; }
    // The identifier without its brackets or quotes.
    QString ad() const;
    // A [bracketed] or "quoted" identifier.
    bool tirnakliAdMi() const;
    // The value of a string literal ('' unescaped, N prefix dropped).
    QString metinDegeri() const;
    // The name of a parameter or variable without ':' or '@'.
    QString parametreAdi() const;
};

using TSqlTokenler = QVector<TSqlToken>;

class TSqlTokenizer
{
public:
    // Raises TVeritabaniHata on an unterminated string, identifier or comment.
    static TSqlTokenler ayir(const QString& sql);
    // Text after the last token (trailing whitespace and comments).
    static QString sonEk(const QString& sql, const TSqlTokenler& tokenler);
    // The text again, comments replaced by one space or line break each.
    static QString yaz(const TSqlTokenler& tokenler);
    // Names of the :parameters in order of first appearance (without ':').
    static QStringList parametreler(const QString& sql);
    // Splits a script into statements at top-level ';' (a trigger body's ';' stays inside).
    static QStringList komutlar(const QString& script);
};

} // namespace kv
