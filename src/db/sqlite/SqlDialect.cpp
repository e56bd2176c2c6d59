#include "db/sqlite/SqlDialect.h"

#include "core/KervanError.h"
#include "db/sqlite/SqlTokenizer.h"

#include <QHash>
#include <QMutex>
#include <QSet>

namespace kv {

namespace {

// ikiMotorlu writes T-SQL + this header + SQLite text + kVaryantSonu; varyantMi finds the first
// header and also requires the text to end with the closing marker, so a comment that merely looks
// similar in the middle of a statement does not count.
const QLatin1String kVaryantBasi("\n/*sqlite:\n");
const QLatin1String kVaryantSonu("\n*/");

// A token, a parenthesised group or a CASE ... END block: the rewriting works on this
// tree so that an expression's operands are whole units.
struct TDugum
{
    // A Token is a leaf. A Grup holds the nodes between '(' and ')', and a Case holds those
    // between CASE and END. Writers output token, children, then kapa for the last two.
    enum Tur { Token, Grup, Case };
    Tur tur = Token;
    TSqlToken token; // the token; '(' of a group; CASE of a block
    QVector<TDugum> cocuklar;
    TSqlToken kapa; // ')' or END

    // Quoted names such as [END] never count as keywords, so a column named like a keyword stays
    // an ordinary word.
    bool kelimeMi(QLatin1String k) const { return tur == Token && token.kelimeMi(k) && !token.tirnakliAdMi(); }
    bool operatorMu(QLatin1String o) const { return tur == Token && token.operatorMu(o); }
    bool tokenMi(TSqlToken::Tur t) const { return tur == Token && token.tur == t; }
};

using TDugumler = QVector<TDugum>;

// onu is the text written before the token (yaz outputs onu, then metin), so synthetic tokens
// default to no leading space.
TSqlToken yeniToken(TSqlToken::Tur tur, const QString& metin, const QString& onu = QString())
{
    TSqlToken t;
    t.tur = tur;
    t.metin = metin;
    t.onu = onu;
    return t;
}

TDugum tokenDugum(TSqlToken::Tur tur, const QString& metin, const QString& onu = QString())
{
    TDugum d;
    d.token = yeniToken(tur, metin, onu);
    return d;
}

// Fresh '(' and ')' with no leading text. It wraps rewritten calls such as KV_ADD(...) and gives
// the empty argument list after last_insert_rowid.
TDugum grupDugum(TDugumler cocuklar)
{
    TDugum d;
    d.tur = TDugum::Grup;
    d.token = yeniToken(TSqlToken::AcParantez, QStringLiteral("("));
    d.kapa = yeniToken(TSqlToken::KapaParantez, QStringLiteral(")"));
    d.cocuklar = std::move(cocuklar);
    return d;
}

// Rewrites use this to hand the leading text of a removed token to the node that takes its place,
// so "FROM dbo.t" keeps its space before t.
QString& onuOf(TDugum& d) { return d.token.onu; }

// Deeper nesting than any statement of ours, below the engine's own parser limit (about 100
// levels, refused there in English) and far below what would exhaust the stack of the
// recursive passes over the tree.
constexpr int kEnDerinIcIce = 64;

// Builds the tree; false when parentheses do not balance.
bool agacKur(const TSqlTokenler& tokenler, int& i, TDugumler& out, int bekleyen, int derinlik = 0)
{
    // The top call has depth 0 and each group or CASE adds one, so the 65th nested level raises
    // the error before any recursion deeper than that.
    if (derinlik > kEnDerinIcIce)
        throw TVeritabaniHata(
            QStringLiteral("SQL metni çok derin iç içe: en çok %1 düzey parantez ya da CASE kabul edilir.")
                .arg(kEnDerinIcIce));
    // bekleyen is -1 at the top level, KapaParantez inside a group and -2 inside a CASE. The
    // closing token is not consumed here; the caller stores it as kapa. An END at the top level or
    // inside a group is therefore a plain token, and input that ends while a group or CASE is
    // still open returns false.
    while (i < tokenler.size()) {
        const TSqlToken& t = tokenler.at(i);
        if (t.tur == TSqlToken::KapaParantez) {
            // ')' closes only a group. Met at the top level or directly inside a CASE, it makes
            // the text unbalanced.
            return bekleyen == TSqlToken::KapaParantez;
        }
        if (t.tur == TSqlToken::Kelime && !t.tirnakliAdMi() && t.kelimeMi(QLatin1String("END")) &&
            bekleyen == -2) {
            return true;
        }
        if (t.tur == TSqlToken::AcParantez) {
            TDugum g;
            g.tur = TDugum::Grup;
            g.token = t;
            ++i;
            if (!agacKur(tokenler, i, g.cocuklar, TSqlToken::KapaParantez, derinlik + 1) || i >= tokenler.size())
                return false;
            // Keeping the ')' token, with its leading text, lets yaz reproduce the original
            // spacing before it.
            g.kapa = tokenler.at(i++);
            out.push_back(std::move(g));
            continue;
        }
        if (t.tur == TSqlToken::Kelime && !t.tirnakliAdMi() && t.kelimeMi(QLatin1String("CASE"))) {
            TDugum c;
            c.tur = TDugum::Case;
            c.token = t;
            ++i;
            if (!agacKur(tokenler, i, c.cocuklar, -2, derinlik + 1) || i >= tokenler.size())
                return false;
            c.kapa = tokenler.at(i++);
            out.push_back(std::move(c));
            continue;
        }
        TDugum d;
        d.token = t;
        out.push_back(std::move(d));
        ++i;
    }
    return bekleyen == -1;
}

// Each node writes its leading text and text, then for groups and CASE blocks its children and its
// closing token. A tree that no pass changed is written back token for token with its spacing.
void yaz(const TDugumler& dugumler, QString& out)
{
    for (const TDugum& d : dugumler) {
        out += d.token.onu;
        out += d.token.metin;
        if (d.tur != TDugum::Token) {
            yaz(d.cocuklar, out);
            out += d.kapa.onu;
            out += d.kapa.metin;
        }
    }
}

QString yazi(const TDugumler& dugumler)
{
    QString s;
    yaz(dugumler, s);
    return s;
}

// Quotes a text as an SQL literal and doubles inner quotes: it's becomes 'it''s'.
QString sqlMetni(const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\''); }

// Compared upper-cased. anahtarMi keeps these words from being taken as operands by the +/- parser
// or as a table name before a hint group.
const QSet<QString>& anahtarKelimeler()
{
    static const QSet<QString> k = [] {
        QSet<QString> s;
        for (const char* w :
             {"ADD",      "ALL",      "ALTER",    "AND",       "ANY",      "AS",       "ASC",    "BEGIN",
              "BETWEEN",  "BY",       "CASE",     "CHECK",     "COLLATE",  "CONSTRAINT", "CREATE", "CROSS",
              "DECLARE",  "DEFAULT",  "DELETE",   "DESC",      "DISTINCT", "DROP",     "ELSE",   "END",
              "ESCAPE",   "EXCEPT",   "EXEC",     "EXECUTE",   "EXISTS",   "FOREIGN",  "FROM",   "FULL",
              "GROUP",    "HAVING",   "IF",       "IN",        "INDEX",    "INNER",    "INSERT", "INTERSECT",
              "INTO",     "IS",       "JOIN",     "KEY",       "LEFT",     "LIKE",     "LIMIT",  "NATURAL",
              "NOT",      "OFFSET",   "ON",       "OR",        "ORDER",    "OUTER",    "OUTPUT", "OVER",
              "PARTITION", "PERCENT", "PRIMARY",  "REFERENCES", "RETURN",  "RIGHT",    "SELECT", "SET",
              "SOME",     "TABLE",    "THEN",     "TIES",      "TOP",      "UNION",    "UNIQUE", "UPDATE",
              "USING",    "VALUES",   "VIEW",     "WHEN",      "WHERE",    "WHILE",    "WITH"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return k;
}

bool anahtarMi(const TDugum& d)
{
    return d.tur == TDugum::Token && d.token.tur == TSqlToken::Kelime && !d.token.tirnakliAdMi() &&
           anahtarKelimeler().contains(d.token.metin.toUpper());
}

// INDEX is in the set so "(INDEX(ix))" passes: the word itself here, and the group after it in
// ipucuGrubuMu.
const QSet<QString>& tabloIpuclari()
{
    static const QSet<QString> k = {
        QStringLiteral("NOLOCK"),   QStringLiteral("READUNCOMMITTED"), QStringLiteral("READCOMMITTED"),
        QStringLiteral("ROWLOCK"),  QStringLiteral("UPDLOCK"),         QStringLiteral("HOLDLOCK"),
        QStringLiteral("NOWAIT"),   QStringLiteral("READPAST"),        QStringLiteral("TABLOCK"),
        QStringLiteral("TABLOCKX"), QStringLiteral("PAGLOCK"),         QStringLiteral("XLOCK"),
        QStringLiteral("SERIALIZABLE"), QStringLiteral("REPEATABLEREAD"), QStringLiteral("INDEX"),
        QStringLiteral("FORCESEEK"), QStringLiteral("FORCESCAN"), QStringLiteral("NOEXPAND")};
    return k;
}

// "(NOLOCK)", "(NOLOCK, INDEX(ix))": a group holding only table hints.
bool ipucuGrubuMu(const TDugum& g)
{
    // "()" is never a hint group, so an empty call such as f() survives.
    if (g.tur != TDugum::Grup || g.cocuklar.isEmpty())
        return false;
    for (int i = 0; i < g.cocuklar.size(); ++i) {
        const TDugum& c = g.cocuklar.at(i);
        if (c.tokenMi(TSqlToken::Virgul))
            continue;
        if (c.tur == TDugum::Grup && i > 0 && g.cocuklar.at(i - 1).kelimeMi(QLatin1String("INDEX")))
            continue;
        if (c.tur == TDugum::Token && c.token.tur == TSqlToken::Kelime && !c.token.tirnakliAdMi() &&
            tabloIpuclari().contains(c.token.metin.toUpper()))
            continue;
        return false;
    }
    return true;
}

// Splits a group's children at top-level commas.
QVector<TDugumler> argumanlar(const TDugumler& cocuklar)
{
    // Starts with one empty argument, so "(a,,b)" gives three with an empty middle one, a trailing
    // comma gives an empty last one, and "()" gives none.
    QVector<TDugumler> out(1);
    for (const TDugum& c : cocuklar) {
        if (c.tokenMi(TSqlToken::Virgul))
            out.push_back({});
        else
            out.last().push_back(c);
    }
    if (out.size() == 1 && out.first().isEmpty())
        out.clear();
    return out;
}

// The inverse of argumanlar: it joins with bare commas, and each argument keeps its own leading
// text.
TDugumler argumanlariBirlestir(const QVector<TDugumler>& args)
{
    TDugumler out;
    for (int i = 0; i < args.size(); ++i) {
        if (i > 0)
            out.push_back(tokenDugum(TSqlToken::Virgul, QStringLiteral(",")));
        out += args.at(i);
    }
    return out;
}

// A literal holding the text of the nodes, e.g. the type of CONVERT(varchar(10), x).
TDugum metinDugumu(const TDugumler& d, const QString& onu)
{
    // simplified trims and collapses spacing, so the type of CONVERT( varchar (10), x) becomes the
    // literal 'varchar (10)'.
    return tokenDugum(TSqlToken::Metin, sqlMetni(yazi(d).simplified()), onu);
}

// Function names and argument shapes that differ between the two engines.
void fonksiyonlariCevir(TDugumler& l)
{
    // Lookup uses the upper-cased name, so isnull and ISNULL are both renamed. The replacement
    // names are what the embedded engine is then asked to call.
    static const QHash<QString, QString> adlar = {
        {QStringLiteral("ISNULL"), QStringLiteral("ifnull")},     {QStringLiteral("UPPER"), QStringLiteral("TR_UPPER")},
        {QStringLiteral("LOWER"), QStringLiteral("TR_LOWER")},    {QStringLiteral("LEN"), QStringLiteral("KV_LEN")},
        {QStringLiteral("LEFT"), QStringLiteral("KV_LEFT")},      {QStringLiteral("RIGHT"), QStringLiteral("KV_RIGHT")},
        {QStringLiteral("SUBSTRING"), QStringLiteral("KV_SUBSTRING")},
        {QStringLiteral("SCOPE_IDENTITY"), QStringLiteral("last_insert_rowid")},
        {QStringLiteral("GETUTCDATE"), QStringLiteral("KV_GETUTCDATE")},
        {QStringLiteral("DATEADD"), QStringLiteral("KV_DATEADD")}, {QStringLiteral("DATEDIFF"), QStringLiteral("KV_DATEDIFF")},
        {QStringLiteral("DATEPART"), QStringLiteral("KV_DATEPART")},
    };
    for (int i = 0; i < l.size(); ++i) {
        TDugum& d = l[i];
        // @@IDENTITY is a variable, not a call, so an empty group is inserted after the new name.
        // The continue moves to that group, which the checks below skip because it is not a token.
        if (d.tur == TDugum::Token && d.token.tur == TSqlToken::Degisken &&
            d.token.metin.compare(QLatin1String("@@IDENTITY"), Qt::CaseInsensitive) == 0) {
            const QString onu = d.token.onu;
            d = tokenDugum(TSqlToken::Kelime, QStringLiteral("last_insert_rowid"), onu);
            l.insert(i + 1, grupDugum({}));
            continue;
        }
        // Only an unquoted word directly followed by a group is treated as a call.
        if (i + 1 >= l.size() || l.at(i + 1).tur != TDugum::Grup || d.tur != TDugum::Token ||
            d.token.tur != TSqlToken::Kelime || d.token.tirnakliAdMi())
            continue;
        const QString ad = d.token.metin.toUpper();
        TDugum& g = l[i + 1];
        // There is no continue here: after the date part becomes text, the name table still
        // renames the call, e.g. DATEADD(day, 1, d) -> KV_DATEADD('day', 1, d).
        if (ad == QLatin1String("DATEADD") || ad == QLatin1String("DATEDIFF") || ad == QLatin1String("DATEPART")) {
            // The date part is a bare word in T-SQL; the registered function takes it as text.
            if (!g.cocuklar.isEmpty() && g.cocuklar.first().tur == TDugum::Token &&
                g.cocuklar.first().token.tur == TSqlToken::Kelime) {
                TDugum& parca = g.cocuklar.first();
                parca = tokenDugum(TSqlToken::Metin, sqlMetni(parca.token.ad()), parca.token.onu);
            }
        }
        if (ad == QLatin1String("CONVERT")) {
            // CONVERT(type, value [, style]) -> KV_CONVERT('type', value [, style])
            QVector<TDugumler> args = argumanlar(g.cocuklar);
            // CONVERT with fewer than two arguments is left unchanged. The type literal takes the
            // first argument's leading text so the spacing after '(' stays.
            if (args.size() >= 2) {
                const QString onu = args.first().isEmpty() ? QString() : args.first().first().token.onu;
                args[0] = {metinDugumu(args.first(), onu)};
                g.cocuklar = argumanlariBirlestir(args);
                d.token.metin = QStringLiteral("KV_CONVERT");
            }
            continue;
        }
        if (ad == QLatin1String("CAST")) {
            // CAST(value AS type) -> KV_CONVERT('type', value)
            int as = -1;
            // Groups are single nodes, so an AS nested in parentheses is never seen; the last
            // top-level AS wins. as > 0 needs a value before it: CAST(x AS decimal(18,2)) ->
            // KV_CONVERT('decimal(18,2)', x).
            for (int k = 0; k < g.cocuklar.size(); ++k)
                if (g.cocuklar.at(k).kelimeMi(QLatin1String("AS")))
                    as = k;
            if (as > 0) {
                const TDugumler deger = g.cocuklar.mid(0, as);
                const TDugumler tip = g.cocuklar.mid(as + 1);
                TDugumler yeni{metinDugumu(tip, QString()), tokenDugum(TSqlToken::Virgul, QStringLiteral(","))};
                yeni += deger;
                g.cocuklar = yeni;
                d.token.metin = QStringLiteral("KV_CONVERT");
            }
            continue;
        }
        const auto it = adlar.constFind(ad);
        if (it != adlar.constEnd())
            d.token.metin = it.value();
    }
}

// dbo. prefixes, [identifiers], N'' literals and table hints.
void tokenleriCevir(TDugumler& l)
{
    for (int i = 0; i < l.size(); ++i) {
        TDugum& d = l[i];
        if (d.tur != TDugum::Token) {
            // "WITH (NOLOCK)" and the older "table (NOLOCK)"
            if (d.tur == TDugum::Grup && ipucuGrubuMu(d)) {
                // Removes both WITH and the group. i -= 2 plus the loop's ++i resumes at the node
                // that followed the group.
                if (i > 0 && l.at(i - 1).kelimeMi(QLatin1String("WITH"))) {
                    l.remove(i - 1, 2);
                    i -= 2;
                    continue;
                }
                // "FROM t (NOLOCK)" loses only the group because a plain word (table or alias)
                // precedes it. After a keyword or a non-word, the group is kept as an ordinary
                // expression.
                if (i > 0 && l.at(i - 1).tur == TDugum::Token && l.at(i - 1).token.tur == TSqlToken::Kelime &&
                    !anahtarMi(l.at(i - 1))) {
                    l.remove(i);
                    --i;
                    continue;
                }
            }
            continue;
        }
        TSqlToken& t = d.token;
        // "dbo.t" loses dbo and the dot, and t takes over dbo's leading text. --i makes the loop
        // look at t again, so it is still quoted or translated below.
        if (t.tur == TSqlToken::Kelime && t.ad().compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0 &&
            i + 1 < l.size() && l.at(i + 1).operatorMu(QLatin1String("."))) {
            const QString onu = t.onu;
            l.remove(i, 2);
            if (i < l.size())
                onuOf(l[i]) = onu;
            --i;
            continue;
        }
        // A bracketed name becomes a double-quoted one with inner double quotes doubled. A text
        // token not starting with ' is N'...'; dropping its first character leaves '...'.
        if (t.tur == TSqlToken::Kelime && t.metin.startsWith(QLatin1Char('[')))
            t.metin = QLatin1Char('"') + t.ad().replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
        else if (t.tur == TSqlToken::Metin && !t.metin.startsWith(QLatin1Char('\'')))
            t.metin.remove(0, 1);
    }
}

// SELECT [DISTINCT] TOP n ... -> SELECT [DISTINCT] ... LIMIT n, at the end of that select.
void topCevir(TDugumler& l)
{
    // Works on one level only; a subquery in parentheses is a group handled by its own call of
    // cevir. Example: "SELECT TOP 5 a FROM t ORDER BY a" -> "SELECT a FROM t ORDER BY a LIMIT 5".
    // The count may be a number, a parameter or a parenthesised group; anything else leaves TOP in
    // place.
    for (int i = 0; i < l.size(); ++i) {
        if (!l.at(i).kelimeMi(QLatin1String("SELECT")))
            continue;
        int k = i + 1;
        if (k < l.size() && (l.at(k).kelimeMi(QLatin1String("DISTINCT")) || l.at(k).kelimeMi(QLatin1String("ALL"))))
            ++k;
        if (k + 1 >= l.size() || !l.at(k).kelimeMi(QLatin1String("TOP")))
            continue;
        const TDugum sayi = l.at(k + 1);
        if (!(sayi.tur == TDugum::Grup || sayi.tokenMi(TSqlToken::Sayi) || sayi.tokenMi(TSqlToken::Parametre)))
            continue;
        if (k + 2 < l.size() && (l.at(k + 2).kelimeMi(QLatin1String("PERCENT"))))
            throw TVeritabaniHata(QStringLiteral("TOP ... PERCENT is not supported on the embedded database"));
        const QString onu = l.at(k).token.onu;
        // Removes TOP and its count. The node after them takes TOP's leading text, so no double
        // space is left.
        l.remove(k, 2);
        if (k < l.size())
            onuOf(l[k]) = onu;
        // The select ends at ';' or at a set operator on this level, so LIMIT lands after ORDER BY
        // as the engine expects.
        int son = k;
        while (son < l.size() && !l.at(son).tokenMi(TSqlToken::NoktaliVirgul) &&
               !l.at(son).kelimeMi(QLatin1String("UNION")) && !l.at(son).kelimeMi(QLatin1String("EXCEPT")) &&
               !l.at(son).kelimeMi(QLatin1String("INTERSECT")))
            ++son;
        TDugum limit = tokenDugum(TSqlToken::Kelime, QStringLiteral("LIMIT"), QStringLiteral(" "));
        TDugum n = sayi;
        onuOf(n) = QStringLiteral(" ");
        auto birlesimMi = [](const TDugum& d) {
            return d.kelimeMi(QLatin1String("UNION")) || d.kelimeMi(QLatin1String("EXCEPT")) ||
                   d.kelimeMi(QLatin1String("INTERSECT")) || d.kelimeMi(QLatin1String("ALL"));
        };
        // ALL is included so that a select right after UNION ALL is also seen as part of a
        // compound. Example: "SELECT TOP 1 a FROM t UNION SELECT b FROM u" -> "SELECT * FROM
        // (SELECT a FROM t LIMIT 1) UNION SELECT b FROM u". i += 3 plus ++i steps past the new
        // group.
        if ((son < l.size() && birlesimMi(l.at(son))) || (i > 0 && birlesimMi(l.at(i - 1)))) {
            // Inside a compound select the limit belongs to this part only.
            TDugumler ic = l.mid(i, son - i);
            onuOf(ic.first()).clear();
            ic << limit << n;
            const QString onuSelect = l.at(i).token.onu;
            TDugum grup = grupDugum(ic);
            onuOf(grup) = QStringLiteral(" ");
            l.remove(i, son - i);
            l.insert(i, grup);
            l.insert(i, tokenDugum(TSqlToken::Kelime, QStringLiteral("FROM"), QStringLiteral(" ")));
            l.insert(i, tokenDugum(TSqlToken::Operator, QStringLiteral("*"), QStringLiteral(" ")));
            l.insert(i, tokenDugum(TSqlToken::Kelime, QStringLiteral("SELECT"), onuSelect));
            i += 3;
            continue;
        }
        // Inserted in reverse order so the result reads " LIMIT n", just before the ';' or at the
        // end of the list.
        l.insert(son, n);
        l.insert(son, limit);
    }
}

// ---- binary + and - ----
// T-SQL decides by the operands' types whether + adds numbers, joins texts or adds days to a
// date; the embedded engine has no such types, so the operation moves into KV_ADD / KV_SUB,
// which decide by the values. Precedence and left associativity follow the token stream.

bool isaretMi(const TDugum& d)
{
    return d.operatorMu(QLatin1String("+")) || d.operatorMu(QLatin1String("-"));
}

bool carpanIsaretiMi(const TDugum& d)
{
    return d.operatorMu(QLatin1String("*")) || d.operatorMu(QLatin1String("/")) || d.operatorMu(QLatin1String("%"));
}

// A recursive descent over one level of nodes: toplam, then carpim, then tekli, then birincil.
// Groups and CASE blocks, already rewritten by cevir's recursion, are whole operands. Only + and -
// become calls, left-nested, while *, / and % stay in place inside an operand, so they bind
// tighter: "a + b * c - d" -> KV_SUB(KV_ADD(a,b * c),d).
class TIfadeCozucu
{
public:
    explicit TIfadeCozucu(const TDugumler& l) : m_l(l) {}

    // Parses an additive expression from position i; out receives the rewritten nodes.
    bool toplam(int& i, TDugumler& out)
    {
        int j = i;
        TDugumler sol;
        if (!carpim(j, sol))
            return false;
        // When no operand follows a sign, the loop stops before the sign. The caller then copies
        // it unchanged.
        while (j < m_l.size() && isaretMi(m_l.at(j))) {
            int k = j + 1;
            TDugumler sag;
            if (!carpim(k, sag))
                break;
            const bool arti = m_l.at(j).operatorMu(QLatin1String("+"));
            // The left operand's leading text moves to the call name, so "x = a + b" keeps its
            // space before KV_ADD, and both operands lose theirs inside the call.
            const QString onu = sol.first().token.onu;
            onuOf(sol.first()).clear();
            onuOf(sag.first()).clear();
            TDugumler args = sol;
            args.push_back(tokenDugum(TSqlToken::Virgul, QStringLiteral(",")));
            args += sag;
            TDugumler cagri{tokenDugum(TSqlToken::Kelime, arti ? QStringLiteral("KV_ADD") : QStringLiteral("KV_SUB"), onu),
                             grupDugum(args)};
            sol = cagri;
            j = k;
        }
        out = sol;
        i = j;
        return true;
    }

private:
    bool carpim(int& i, TDugumler& out)
    {
        int j = i;
        TDugumler d;
        if (!tekli(j, d))
            return false;
        while (j < m_l.size() && carpanIsaretiMi(m_l.at(j))) {
            int k = j + 1;
            TDugumler sag;
            if (!tekli(k, sag))
                break;
            // The operator and its right operand are copied as they are; they only join the
            // current operand.
            d.push_back(m_l.at(j));
            d += sag;
            j = k;
        }
        out = d;
        i = j;
        return true;
    }

    bool tekli(int& i, TDugumler& out)
    {
        int j = i;
        TDugumler d;
        // Unary signs and ~ are kept before their operand: "-a + b" -> KV_ADD(-a,b).
        while (j < m_l.size() && (isaretMi(m_l.at(j)) || m_l.at(j).operatorMu(QLatin1String("~"))))
            d.push_back(m_l.at(j++));
        if (!birincil(j, d))
            return false;
        out = d;
        i = j;
        return true;
    }

    bool birincil(int& i, TDugumler& out)
    {
        if (i >= m_l.size())
            return false;
        const TDugum& d = m_l.at(i);
        // Group and CASE nodes are complete operands.
        if (d.tur != TDugum::Token) {
            out.push_back(d);
            ++i;
            return true;
        }
        switch (d.token.tur) {
        case TSqlToken::Metin:
        case TSqlToken::Sayi:
        case TSqlToken::Parametre:
        case TSqlToken::Degisken:
            out.push_back(d);
            ++i;
            return true;
        case TSqlToken::Kelime:
            break;
        default:
            return false;
        }
        // Keywords end an operand, so parsing that starts at SELECT fails and the caller copies
        // SELECT unchanged.
        if (anahtarMi(d))
            return false;
        // a, a.b, a.b.c, a.*, f(...)
        int j = i;
        out.push_back(m_l.at(j++));
        // Collects a.b.c; "a.*" ends the operand; a dot not followed by a word stops before the
        // dot. A group right after the name turns it into a call.
        while (j + 1 < m_l.size() && m_l.at(j).operatorMu(QLatin1String("."))) {
            const TDugum& sonraki = m_l.at(j + 1);
            if (sonraki.operatorMu(QLatin1String("*"))) {
                out.push_back(m_l.at(j));
                out.push_back(sonraki);
                i = j + 2;
                return true;
            }
            if (!(sonraki.tur == TDugum::Token && sonraki.token.tur == TSqlToken::Kelime))
                break;
            out.push_back(m_l.at(j));
            out.push_back(sonraki);
            j += 2;
        }
        if (j < m_l.size() && m_l.at(j).tur == TDugum::Grup)
            out.push_back(m_l.at(j++));
        i = j;
        return true;
    }

    const TDugumler& m_l;
};

bool ikiliIsaretVar(const TDugumler& l)
{
    // Starts at 1 because a sign at the start of the list cannot be binary. Lists without a later
    // sign skip parsing entirely.
    for (int i = 1; i < l.size(); ++i)
        if (isaretMi(l.at(i)))
            return true;
    return false;
}

void isaretleriCevir(TDugumler& l)
{
    if (!ikiliIsaretVar(l))
        return;
    TDugumler out;
    TIfadeCozucu cozucu(l);
    int i = 0;
    // At each position it tries an additive expression. If that consumes nothing or fails, one
    // node is copied and the scan moves on.
    while (i < l.size()) {
        int j = i;
        TDugumler ifade;
        if (cozucu.toplam(j, ifade) && j > i) {
            out += ifade;
            i = j;
        } else {
            out.push_back(l.at(i++));
        }
    }
    l = out;
}

void cevir(TDugumler& l)
{
    // Children first, so every inner group is already in SQLite form when this level treats it as
    // a single operand or as a TOP count.
    for (TDugum& d : l)
        if (d.tur != TDugum::Token)
            cevir(d.cocuklar);
    tokenleriCevir(l);
    fonksiyonlariCevir(l);
    topCevir(l);
    isaretleriCevir(l);
}

QString donustur(const QString& tsql)
{
    const TSqlTokenler tokenler = TSqlTokenizer::ayir(tsql);
    TDugumler agac;
    int i = 0;
    // Unbalanced text is returned unchanged.
    if (!agacKur(tokenler, i, agac, -1))
        return tsql; // unbalanced: let the engine report it
    cevir(agac);
    return yazi(agac);
}

bool varyantMi(const QString& sql, qsizetype& bas)
{
    // bas receives the position of the first variant header, which sqliteIcin and sqlServerIcin
    // use to cut the text.
    bas = sql.indexOf(kVaryantBasi);
    return bas >= 0 && sql.endsWith(kVaryantSonu);
}

TVeritabaniHata execHatasi(const QString& sql)
{
    return TVeritabaniHata(QStringLiteral("Procedure call not understood: %1").arg(sql.simplified()), sql);
}

} // namespace

QString TSqlDialect::sqliteIcin(const QString& tsql)
{
    qsizetype bas = 0;
    // The SQLite part is taken as written; it is only re-tokenized and written back, never
    // translated or cached.
    if (varyantMi(tsql, bas)) {
        const qsizetype ic = bas + kVaryantBasi.size();
        // Comments dropped: the driver's placeholder scan does not know them.
        return TSqlTokenizer::yaz(TSqlTokenizer::ayir(tsql.mid(ic, tsql.size() - ic - kVaryantSonu.size())));
    }
    static QMutex kilit;
    static QHash<QString, QString> onbellek;
    {
        QMutexLocker l(&kilit);
        const auto it = onbellek.constFind(tsql);
        if (it != onbellek.constEnd())
            return it.value();
    }
    const QString sonuc = donustur(tsql);
    QMutexLocker l(&kilit);
    // Past 4000 entries the whole cache is dropped, which keeps memory bounded; later texts are
    // translated again.
    if (onbellek.size() > 4000)
        onbellek.clear();
    onbellek.insert(tsql, sonuc);
    return sonuc;
}

QString TSqlDialect::sqlServerIcin(const QString& sql)
{
    qsizetype bas = 0;
    // Keeps only the T-SQL before the marker; text without a variant passes unchanged.
    return varyantMi(sql, bas) ? sql.left(bas) : sql;
}

QString TSqlDialect::ikiMotorlu(const QString& tsql, const QString& sqlite)
{
    return tsql + kVaryantBasi + sqlite + kVaryantSonu;
}

std::optional<TExecCagrisi> TSqlDialect::execCagrisi(const QString& sql)
{
    // Only the T-SQL part is parsed. Anything not starting with EXEC or EXECUTE gives nullopt,
    // while a malformed call raises execHatasi. Trailing semicolons are ignored.
    const TSqlTokenler t = TSqlTokenizer::ayir(sqlServerIcin(sql));
    if (t.isEmpty() || !(t.first().kelimeMi(QLatin1String("EXEC")) || t.first().kelimeMi(QLatin1String("EXECUTE"))))
        return std::nullopt;
    int n = int(t.size());
    while (n > 0 && t.at(n - 1).tur == TSqlToken::NoktaliVirgul)
        --n;
    int i = 1;
    TExecCagrisi c;
    // name, possibly db.dbo.name
    if (i >= n || t.at(i).tur != TSqlToken::Kelime)
        throw execHatasi(sql);
    // For "db.dbo.name" each dotted part overwrites the previous one, so only the last part is
    // kept as the procedure name.
    c.prosedur = t.at(i++).ad();
    while (i + 1 < n && t.at(i).operatorMu(QLatin1String(".")) && t.at(i + 1).tur == TSqlToken::Kelime) {
        c.prosedur = t.at(i + 1).ad();
        i += 2;
    }
    while (i < n) {
        TExecArgumani a;
        // "@name =" is optional; positional arguments leave a.ad empty.
        if (i + 1 < n && t.at(i).tur == TSqlToken::Degisken && t.at(i + 1).operatorMu(QLatin1String("="))) {
            a.ad = t.at(i).parametreAdi();
            i += 2;
        }
        if (i >= n)
            throw execHatasi(sql);
        bool eksi = false;
        // A minus is folded only when a number follows it directly. Before anything else, the
        // minus reaches the switch as an operator and is rejected.
        if (t.at(i).operatorMu(QLatin1String("-")) && i + 1 < n && t.at(i + 1).tur == TSqlToken::Sayi) {
            eksi = true;
            ++i;
        }
        const TSqlToken& v = t.at(i);
        switch (v.tur) {
        case TSqlToken::Parametre:
            a.parametre = v.parametreAdi();
            break;
        case TSqlToken::Metin:
            a.deger = v.metinDegeri();
            break;
        case TSqlToken::Sayi: {
            bool tam = false;
            const qlonglong ll = v.metin.toLongLong(&tam);
            // An integer text becomes a qlonglong, anything else a double: "-3" -> -3 and "1.5" ->
            // 1.5.
            a.deger = tam ? QVariant(eksi ? -ll : ll) : QVariant(eksi ? -v.metin.toDouble() : v.metin.toDouble());
            break;
        }
        case TSqlToken::Kelime:
            // NULL and DEFAULT both give a null value, which is passed along like a missing one.
            if (v.kelimeMi(QLatin1String("NULL")) || v.kelimeMi(QLatin1String("DEFAULT"))) {
                a.deger = QVariant();
                break;
            }
            throw execHatasi(sql);
        default:
            throw execHatasi(sql);
        }
        ++i;
        if (i < n && (t.at(i).kelimeMi(QLatin1String("OUTPUT")) || t.at(i).kelimeMi(QLatin1String("OUT")))) {
            a.cikti = true;
            ++i;
        }
        c.argumanlar.push_back(a);
        // Arguments must be separated by commas, and a comma with nothing after it raises the
        // error.
        if (i < n) {
            if (t.at(i).tur != TSqlToken::Virgul)
                throw execHatasi(sql);
            ++i;
            if (i >= n)
                throw execHatasi(sql);
        }
    }
    return c;
}

} // namespace kv
