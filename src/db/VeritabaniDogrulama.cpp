/*
 * Reads statement texts into the tables, columns, procedures, parameters and functions they need,
 * asks a catalogue what the database has, and reports the difference. TGereksinimler::cikar sends
 * EXEC calls straight to the procedure map. It tokenizes every other text in its SQL Server form
 * for TIfadeCozucu, which fills the table and function maps under upper-cased keys. TGomuluKatalog
 * answers from the open file and the program's procedure definitions, while TSqlServerKatalogu
 * loads the sys views once into maps and goes back to the server only to describe result sets.
 * eksikler checks each needed object, then compiles each plain statement whose tables all exist,
 * and returns sorted report lines.
 */
#include "db/VeritabaniDogrulama.h"

#include "core/KervanError.h"
#include "db/SirketBaglanti.h"
#include "db/sqlite/ProsedurMotoru.h"
#include "db/sqlite/SqlDialect.h"
#include "db/sqlite/SqlTokenizer.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace kv {

namespace {

// Words that end a table reference instead of naming its alias.
const QSet<QString>& aliasOlmayan()
{
    // Built once on first use and compared with upper-cased token text, so in "FROM tb_stok WHERE"
    // the WHERE is not taken as an alias.
    static const QSet<QString> s = {
        QStringLiteral("WHERE"),  QStringLiteral("JOIN"),   QStringLiteral("INNER"),  QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"),  QStringLiteral("FULL"),   QStringLiteral("CROSS"),  QStringLiteral("OUTER"),
        QStringLiteral("ON"),     QStringLiteral("WITH"),   QStringLiteral("GROUP"),  QStringLiteral("ORDER"),
        QStringLiteral("SET"),    QStringLiteral("VALUES"), QStringLiteral("SELECT"), QStringLiteral("UNION"),
        QStringLiteral("HAVING"), QStringLiteral("OUTPUT"), QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"),
        QStringLiteral("OPTION"), QStringLiteral("DEFAULT"), QStringLiteral("FROM"),  QStringLiteral("AND"),
        QStringLiteral("OR"),     QStringLiteral("APPLY"),  QStringLiteral("PIVOT"),  QStringLiteral("WHEN"),
        QStringLiteral("THEN"),   QStringLiteral("END"),    QStringLiteral("ELSE"),   QStringLiteral("EXEC"),
        QStringLiteral("EXECUTE"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
    };
    return s;
}

// Keeps the first spelling: adding "KOD" to a list holding "Kod" changes nothing.
void ekle(QStringList& liste, const QString& ad)
{
    if (!liste.contains(ad, Qt::CaseInsensitive))
        liste << ad;
}

// Finds or creates the entry under the upper-cased name. The first caller's spelling becomes its
// ad, and each statement name is listed once in kullananlar.
TGereksinimler::TNesne& nesne(QMap<QString, TGereksinimler::TNesne>& harita, const QString& ad, const QString& ifade)
{
    TGereksinimler::TNesne& n = harita[ad.toUpper()];
    if (n.ad.isEmpty())
        n.ad = ad;
    ekle(n.kullananlar, ifade);
    return n;
}

// These token tests check bounds themselves, so callers can look at i - 1 or i + 3 without
// checking the list size.
bool kelime(const TSqlTokenler& t, int i)
{
    return i >= 0 && i < t.size() && t.at(i).tur == TSqlToken::Kelime;
}

bool nokta(const TSqlTokenler& t, int i) { return i >= 0 && i < t.size() && t.at(i).operatorMu(QLatin1String(".")); }

bool ac(const TSqlTokenler& t, int i) { return i >= 0 && i < t.size() && t.at(i).tur == TSqlToken::AcParantez; }

// A dotted name from i (db.dbo.name): its last part; i moves past it.
QString adOku(const TSqlTokenler& t, int& i)
{
    // The caller has already seen that token i is a word. For db . dbo . tb_stok the loop runs
    // twice, returning tb_stok with i moved five tokens on.
    QString ad = t.at(i).ad();
    ++i;
    while (nokta(t, i) && kelime(t, i + 1)) {
        ad = t.at(i + 1).ad();
        i += 2;
    }
    return ad;
}

// The objects of one plain statement.
class TIfadeCozucu
{
public:
    // Holds references, so the token list and the result must outlive coz(); cikar builds the
    // object and uses it in one expression.
    TIfadeCozucu(const TSqlTokenler& t, TGereksinimler& g, const QString& ifade) : m_t(t), m_g(g), m_ifade(ifade) {}

    // Runs three passes in an order that matters. Pass one reads table references and aliases,
    // pass two maps alias.column through those aliases, and pass three resolves pending targets
    // once every alias is known.
    void coz()
    {
        // CTE names are the statement's own.
        if (!m_t.isEmpty() && m_t.first().kelimeMi(QLatin1String("WITH")))
            for (int i = 1; i + 1 < m_t.size(); ++i)
                if (kelime(m_t, i) && m_t.at(i + 1).kelimeMi(QLatin1String("AS")) && ac(m_t, i + 2))
                    m_kendi.insert(m_t.at(i).ad().toUpper());
        // Pass one: each unquoted keyword that brings in a table reads one. Quoted names such as
        // [FROM] are skipped so they are not taken for keywords.
        for (int i = 0; i < m_t.size(); ++i) {
            const TSqlToken& k = m_t.at(i);
            if (k.tur != TSqlToken::Kelime || k.tirnakliAdMi())
                continue;
            // After JOIN only one table is read; a comma continues the list only after FROM.
            if (k.kelimeMi(QLatin1String("FROM")) || k.kelimeMi(QLatin1String("JOIN"))) {
                int j = i + 1;
                tabloOku(j, false);
                // "from a, b"
                while (j < m_t.size() && m_t.at(j).tur == TSqlToken::Virgul && !k.kelimeMi(QLatin1String("JOIN"))) {
                    ++j;
                    tabloOku(j, false);
                }
            } else if (k.kelimeMi(QLatin1String("INTO")) || k.kelimeMi(QLatin1String("UPDATE"))) {
                int j = i + 1;
                // Only INTO may be followed by a parenthesised column list. After UPDATE a
                // parenthesis means a function, and m_sonTablo stays empty.
                tabloOku(j, k.kelimeMi(QLatin1String("INTO")));
                // The target may be an alias, as in "update s set ... from tb_sepet s"; pass three
                // resolves it.
                if (k.kelimeMi(QLatin1String("UPDATE")))
                    m_guncellenen = m_sonTablo;
            } else if (k.kelimeMi(QLatin1String("DELETE")) && kelime(m_t, i + 1) &&
                       !m_t.at(i + 1).kelimeMi(QLatin1String("FROM")) && !m_t.at(i + 1).kelimeMi(QLatin1String("TOP"))) {
                // This branch reads "DELETE tb_x WHERE ..." only. DELETE FROM is read by the FROM
                // branch, and DELETE TOP is skipped.
                int j = i + 1;
                tabloOku(j, false);
            } else if (k.kelimeMi(QLatin1String("SET")) && !m_guncellenen.isEmpty()) {
                // SET is read only after an UPDATE target is known, so a SET elsewhere in the
                // statement is ignored unless an UPDATE came before it.
                setOku(i + 1);
            }
        }
        // alias.column and dbo.function(
        for (int i = 0; i + 2 < m_t.size(); ++i) {
            // Only a word.word pair not preceded by a dot counts, so the tail of db.dbo.name is
            // not read a second time.
            if (!kelime(m_t, i) || !nokta(m_t, i + 1) || !kelime(m_t, i + 2) || nokta(m_t, i - 1))
                continue;
            // A call: only dbo-qualified names are recorded as functions, and calls through other
            // qualifiers are ignored.
            if (ac(m_t, i + 3)) {
                if (m_t.at(i).ad().compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0)
                    nesne(m_g.fonksiyonlar, m_t.at(i + 2).ad(), m_ifade);
                continue;
            }
            if (nokta(m_t, i + 3))
                continue; // db.dbo.name: a table, read above
            // "FROM dbo.tb_stok" also lands here, as qualifier dbo and name tb_stok; kolon drops
            // it because dbo is neither an alias nor a read table.
            kolon(m_t.at(i).ad(), m_t.at(i + 2).ad());
        }
        // Targets resolved once every alias is known ("update s set ... from tb_sepet s").
        for (const auto& [ad, kolonlar] : m_bekleyen) {
            // An alias gives its table, and any other name stays as written: pending "s" with
            // alias S -> tb_sepet yields tb_sepet.
            const QString tablo = m_aliaslar.value(ad.toUpper(), ad);
            // CTE names are the statement's own, so they are never reported as missing tables.
            if (m_kendi.contains(tablo.toUpper()))
                continue;
            // Tables read with no columns have an empty pending entry, so they are still required.
            TGereksinimler::TNesne& n = nesne(m_g.tablolar, tablo, m_ifade);
            for (const QString& c : kolonlar)
                ekle(n.kolonlar, c);
        }
    }

private:
    // Clears m_sonTablo first, so an UPDATE whose target is not a table leaves no SET target. j is
    // left just past what was read, so the FROM comma loop can continue from there.
    void tabloOku(int& j, bool kolonListesi)
    {
        m_sonTablo.clear();
        if (!kelime(m_t, j) || m_t.at(j).kelimeMi(QLatin1String("TOP")))
            return; // a subquery, a variable or "update top"
        if (aliasOlmayan().contains(m_t.at(j).metin.toUpper()))
            return;
        const QString ad = adOku(m_t, j);
        // Temporary tables and table variables are not objects of the database.
        if (ad.startsWith(QLatin1Char('#')) || ad.startsWith(QLatin1Char('@')))
            return;
        if (ac(m_t, j) && !kolonListesi)
            return; // a table-valued function
        m_sonTablo = ad;
        // Creates an empty entry, so the table is required even when no column is written against
        // it.
        m_bekleyen[ad];
        // Every word up to ")" is a column; j stops on the ")" itself.
        if (ac(m_t, j)) {
            // insert into t (a, b, ...)
            for (++j; j < m_t.size() && m_t.at(j).tur != TSqlToken::KapaParantez; ++j)
                if (kelime(m_t, j))
                    ekle(m_bekleyen[ad], m_t.at(j).ad());
            return;
        }
        if (m_t.value(j).kelimeMi(QLatin1String("AS")))
            ++j;
        // The alias is the next unquoted word that is not a keyword: "FROM tb_stok s WHERE" maps S
        // to tb_stok.
        if (kelime(m_t, j) && !m_t.at(j).tirnakliAdMi() && !aliasOlmayan().contains(m_t.at(j).metin.toUpper())) {
            m_aliaslar.insert(m_t.at(j).ad().toUpper(), ad);
            ++j;
        }
        // Skips "WITH (NOLOCK)" up to past its ")", so that in "from a with (nolock), b" the
        // caller finds the comma.
        if (m_t.value(j).kelimeMi(QLatin1String("WITH")) && ac(m_t, j + 1)) { // table hints
            j += 2;
            while (j < m_t.size() && m_t.at(j).tur != TSqlToken::KapaParantez)
                ++j;
            ++j;
        }
    }

    // SET a = ..., t.b = ... up to WHERE/FROM at the same depth.
    void setOku(int i)
    {
        // Depth keeps commas and FROM/WHERE inside subqueries from splitting or ending the list.
        // Depth below zero means the statement's own enclosing ")" was reached. Example: "SET a =
        // 1, b = (SELECT x FROM y) WHERE" yields a and b.
        int derinlik = 0;
        // True at the start and after each comma: the first word of each assignment is its target.
        bool hedef = true;
        for (; i < m_t.size(); ++i) {
            const TSqlToken& k = m_t.at(i);
            if (k.tur == TSqlToken::AcParantez)
                ++derinlik;
            else if (k.tur == TSqlToken::KapaParantez)
                --derinlik;
            if (derinlik < 0)
                return;
            if (derinlik > 0)
                continue;
            if (k.kelimeMi(QLatin1String("WHERE")) || k.kelimeMi(QLatin1String("FROM")) ||
                k.kelimeMi(QLatin1String("OUTPUT")) || k.tur == TSqlToken::NoktaliVirgul)
                return;
            if (k.tur == TSqlToken::Virgul) {
                hedef = true;
            } else if (hedef && kelime(m_t, i)) {
                if (nokta(m_t, i + 1) && kelime(m_t, i + 2))
                    continue; // alias.column: read with the qualified names
                // A word counts as a target only when "=" follows it.
                if (m_t.value(i + 1).operatorMu(QLatin1String("=")))
                    ekle(m_bekleyen[m_guncellenen], k.ad());
                // The rest of the assignment's expression is not a target until the next comma.
                hedef = false;
            }
        }
    }

    void kolon(const QString& nitelik, const QString& ad)
    {
        // Alias lookup is by upper-cased name. A table name must match a read table exactly as
        // written, and any other qualifier is dropped.
        const QString tablo = m_aliaslar.value(nitelik.toUpper());
        if (!tablo.isEmpty())
            ekle(m_bekleyen[tablo], ad);
        else if (m_bekleyen.contains(nitelik))
            ekle(m_bekleyen[nitelik], ad);
    }

    const TSqlTokenler& m_t;
    TGereksinimler& m_g;
    QString m_ifade;
    QSet<QString> m_kendi;               // CTE names
    QHash<QString, QString> m_aliaslar;  // upper alias -> table
    std::map<QString, QStringList> m_bekleyen; // table or alias as written -> columns
    // The table the last tabloOku read; empty when it read none.
    QString m_sonTablo;
    // The UPDATE target as written, possibly an alias; once non-empty, SET is read for the rest of
    // the statement.
    QString m_guncellenen;
};

// Collapses line breaks and runs of spaces so that each report entry stays on one line.
QString hataMetni(const TKervanHata& e) { return e.message().simplified(); }

} // namespace

TGereksinimler TGereksinimler::cikar(const TSqlMetinleri& metinler)
{
    TGereksinimler g;
    for (const TSqlMetni& m : metinler) {
        // An EXEC text names only its procedure. Positional arguments have no name and add no
        // parameter requirement.
        if (const std::optional<TExecCagrisi> c = TSqlDialect::execCagrisi(m.sql)) {
            TNesne& n = nesne(g.prosedurler, c->prosedur, m.ad);
            for (const TExecArgumani& a : c->argumanlar)
                if (!a.ad.isEmpty())
                    ekle(n.parametreler, a.ad);
            continue;
        }
        // Every non-EXEC text is tokenized in its SQL Server form before its objects are read.
        const TSqlTokenler t = TSqlTokenizer::ayir(TSqlDialect::sqlServerIcin(m.sql));
        TIfadeCozucu(t, g, m.ad).coz();
    }
    return g;
}

// ---------------------------------------------------------------- embedded engine

TGomuluKatalog::TGomuluKatalog(TSirketBaglanti& db, TProsedurBul prosedurBul) : m_db(db), m_bul(std::move(prosedurBul))
{
    // Without a finder given, the program's own procedure definitions are used, with nullptr for a
    // name it does not know.
    if (!m_bul)
        m_bul = [](const QString& ad) -> std::shared_ptr<const TProsedurTanimi> {
            return TProsedurMotoru::varMi(ad) ? TProsedurMotoru::tanim(ad) : nullptr;
        };
}

std::optional<QStringList> TGomuluKatalog::kolonlar(const QString& tablo)
{
    QSqlQuery q(m_db.database());
    q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE"));
    q.addBindValue(tablo);
    if (!q.exec())
        throw TVeritabaniHata(q.lastError().text(), q.lastQuery());
    if (!q.next())
        return std::nullopt;
    QSqlQuery k(m_db.database());
    k.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    k.addBindValue(q.value(0).toString());
    if (!k.exec())
        throw TVeritabaniHata(k.lastError().text(), k.lastQuery());
    QStringList out;
    while (k.next())
        out << k.value(0).toString();
    return out;
}

std::optional<QStringList> TGomuluKatalog::parametreler(const QString& prosedur)
{
    const auto t = m_bul(prosedur);
    if (!t)
        return std::nullopt;
    QStringList out;
    for (const QString& p : t->parametreler)
        out << p.section(QLatin1Char(' '), 0, 0);
    return out;
}

// Scalar functions of the embedded engine are registered by the program, not kept in the file.
bool TGomuluKatalog::fonksiyonVar(const QString& ad)
{
    QSqlQuery q(m_db.database());
    q.prepare(QStringLiteral("SELECT 1 FROM pragma_function_list WHERE name = ? COLLATE NOCASE"));
    q.addBindValue(ad);
    if (!q.exec())
        throw TVeritabaniHata(q.lastError().text(), q.lastQuery());
    return q.next();
}

QString TGomuluKatalog::prosedurHatasi(const QString& prosedur)
{
    const auto t = m_bul(prosedur);
    // A missing procedure gives no text here; eksikler has already reported it through
    // parametreler.
    if (!t)
        return {};
    try {
        TProsedurMotoru::denetle(m_db.database(), *t);
    } catch (const TKervanHata& e) {
        // Only TKervanHata becomes a message; any other exception passes on to the caller.
        return hataMetni(e);
    }
    return {};
}

QString TGomuluKatalog::ifadeHatasi(const QString& sql)
{
    try {
        // The text is prepared as given, without being run; a failing prepare yields its message.
        m_db.hazirla(sql);
    } catch (const TKervanHata& e) {
        return hataMetni(e);
    }
    return {};
}

// ---------------------------------------------------------------- SQL Server

namespace {

// Takes only user objects: tables, views, procedures and scalar functions. NOLOCK reads the
// catalogue without waiting for locks.
const char* const kSysNesneler = "SELECT o.name AS ad, o.type AS tur FROM sys.objects o WITH (NOLOCK)\n"
                                 "WHERE o.type IN ('U', 'V', 'P', 'FN') AND o.is_ms_shipped = 0";
const char* const kSysKolonlar = "SELECT o.name AS tablo, c.name AS kolon FROM sys.columns c WITH (NOLOCK)\n"
                                 "INNER JOIN sys.objects o WITH (NOLOCK) ON o.object_id = c.object_id\n"
                                 "WHERE o.type IN ('U', 'V')";
// parameter_id 0 is excluded, and the ordering keeps each procedure's parameters in their declared
// order.
const char* const kSysParametreler = "SELECT o.name AS prosedur, p.name AS parametre FROM sys.parameters p WITH (NOLOCK)\n"
                                     "INNER JOIN sys.objects o WITH (NOLOCK) ON o.object_id = p.object_id\n"
                                     "WHERE o.type = 'P' AND p.parameter_id > 0\n"
                                     "ORDER BY o.name, p.parameter_id";
// sp_describe_first_result_set in its form for one object: a row with an error when the
// procedure's first result cannot be described (an object its body uses is missing). The
// object form needs no call text, so the procedure's required parameters need no values.
const char* const kIlkSonuc = "SELECT TOP 1 error_message AS hata\n"
                              "FROM sys.dm_exec_describe_first_result_set_for_object(OBJECT_ID(:AD), 0)\n"
                              "WHERE error_number IS NOT NULL";
// The same for a plain query of the terminal, its :parameters declared as texts (the
// description compiles the query without running it).
const char* const kIfadeSonuc = "SELECT TOP 1 error_message AS hata\n"
                                "FROM sys.dm_exec_describe_first_result_set(:TSQL, :PARAMS, 0)\n"
                                "WHERE error_number IS NOT NULL";

} // namespace

TSqlServerKatalogu::TSqlServerKatalogu(TSirketBaglanti& db) : m_db(db) {}

TSqlMetinleri TSqlServerKatalogu::metinler()
{
    // Named as statements, so the T-SQL check can run over these texts like any other.
    return {{QStringLiteral("katalog.nesneler"), QString::fromLatin1(kSysNesneler)},
            {QStringLiteral("katalog.kolonlar"), QString::fromLatin1(kSysKolonlar)},
            {QStringLiteral("katalog.parametreler"), QString::fromLatin1(kSysParametreler)},
            {QStringLiteral("katalog.ilkSonuc"), QString::fromLatin1(kIlkSonuc)},
            {QStringLiteral("katalog.ifadeSonuc"), QString::fromLatin1(kIfadeSonuc)}};
}

void TSqlServerKatalogu::yukle()
{
    // Loads once per object, so changes made to the database afterwards are not seen.
    if (m_yuklendi)
        return;
    const TSonuc n = m_db.sorgu(QString::fromLatin1(kSysNesneler));
    for (int i = 0; i < n.rowCount(); ++i)
        m_turler.insert(n.text(i, QStringLiteral("ad")).toUpper(), n.text(i, QStringLiteral("tur")).trimmed());
    const TSonuc k = m_db.sorgu(QString::fromLatin1(kSysKolonlar));
    for (int i = 0; i < k.rowCount(); ++i)
        m_kolonlar[k.text(i, QStringLiteral("tablo")).toUpper()] << k.text(i, QStringLiteral("kolon"));
    const TSonuc p = m_db.sorgu(QString::fromLatin1(kSysParametreler));
    for (int i = 0; i < p.rowCount(); ++i)
        m_parametreler[p.text(i, QStringLiteral("prosedur")).toUpper()]
            << p.text(i, QStringLiteral("parametre")).mid(1);
    m_yuklendi = true;
}

std::optional<QStringList> TSqlServerKatalogu::kolonlar(const QString& tablo)
{
    yukle();
    const QString tur = m_turler.value(tablo.toUpper());
    // A name that exists as a procedure or function still counts as a missing table.
    if (tur != QLatin1String("U") && tur != QLatin1String("V"))
        return std::nullopt;
    return m_kolonlar.value(tablo.toUpper());
}

std::optional<QStringList> TSqlServerKatalogu::parametreler(const QString& prosedur)
{
    yukle();
    if (m_turler.value(prosedur.toUpper()) != QLatin1String("P"))
        return std::nullopt;
    return m_parametreler.value(prosedur.toUpper());
}

bool TSqlServerKatalogu::fonksiyonVar(const QString& ad)
{
    yukle();
    return m_turler.value(ad.toUpper()) == QLatin1String("FN");
}

QString TSqlServerKatalogu::prosedurHatasi(const QString& prosedur)
{
    const TSonuc r = m_db.sorgu(QString::fromLatin1(kIlkSonuc),
                                {{QStringLiteral("AD"), QStringLiteral("dbo.") + prosedur}});
    return r.isEmpty() ? QString() : r.text(QStringLiteral("hata"));
}

QString TSqlServerKatalogu::ifadeHatasi(const QString& sql)
{
    TSqlTokenler t = TSqlTokenizer::ayir(TSqlDialect::sqlServerIcin(sql));
    // Only statements starting with SELECT or WITH are described; anything else returns empty.
    if (t.isEmpty() || !(t.first().kelimeMi(QLatin1String("SELECT")) || t.first().kelimeMi(QLatin1String("WITH"))))
        return {}; // writes are not described; their columns are checked by name above
    QStringList bildirim;
    // Each :name becomes @name and is declared once as nvarchar(4000), without regard to case:
    // ":Kod" used twice gives one "@Kod nvarchar(4000)".
    for (TSqlToken& k : t) {
        if (k.tur != TSqlToken::Parametre)
            continue;
        const QString ad = k.parametreAdi();
        k.metin = QLatin1Char('@') + ad;
        const QString b = QLatin1Char('@') + ad + QStringLiteral(" nvarchar(4000)");
        if (!bildirim.contains(b, Qt::CaseInsensitive))
            bildirim << b;
    }
    const TSonuc r = m_db.sorgu(QString::fromLatin1(kIfadeSonuc),
                                {{QStringLiteral("TSQL"), TSqlTokenizer::yaz(t)},
                                 {QStringLiteral("PARAMS"), bildirim.join(QLatin1String(", "))}});
    return r.isEmpty() ? QString() : r.text(QStringLiteral("hata"));
}

// ---------------------------------------------------------------- comparison

QStringList TVeritabaniDogrulama::eksikler(const TGereksinimler& g, IVeritabaniKatalogu& katalog,
                                          const TSqlMetinleri& metinler)
{
    QStringList out;
    const auto kim = [](const TGereksinimler::TNesne& n) {
        return QStringLiteral(" (kullanan: %1)").arg(n.kullananlar.join(QLatin1String(", ")));
    };
    const auto icinde = [](const QStringList& liste, const QString& ad) { return liste.contains(ad, Qt::CaseInsensitive); };
    // Upper-cased names, the same form as the keys of g.tablolar, so the compile step can match
    // them.
    QSet<QString> eksikTablolar;
    for (const TGereksinimler::TNesne& n : g.tablolar) {
        const std::optional<QStringList> k = katalog.kolonlar(n.ad);
        // For a missing table its columns are not checked, and statements using it skip the
        // compile step.
        if (!k) {
            out << QStringLiteral("Eksik tablo veya görünüm: %1").arg(n.ad) + kim(n);
            eksikTablolar.insert(n.ad.toUpper());
            continue;
        }
        for (const QString& c : n.kolonlar)
            if (!icinde(*k, c))
                out << QStringLiteral("Eksik kolon: %1.%2").arg(n.ad, c) + kim(n);
    }
    for (const TGereksinimler::TNesne& n : g.prosedurler) {
        const std::optional<QStringList> p = katalog.parametreler(n.ad);
        // For a missing procedure neither its parameters nor its body are checked.
        if (!p) {
            out << QStringLiteral("Eksik prosedür: %1").arg(n.ad) + kim(n);
            continue;
        }
        for (const QString& a : n.parametreler)
            if (!icinde(*p, a))
                out << QStringLiteral("Eksik parametre: %1 @%2").arg(n.ad, a) + kim(n);
        const QString hata = katalog.prosedurHatasi(n.ad);
        if (!hata.isEmpty())
            out << QStringLiteral("Prosedür çalışamaz: %1: %2").arg(n.ad, hata);
    }
    for (const TGereksinimler::TNesne& n : g.fonksiyonlar)
        if (!katalog.fonksiyonVar(n.ad))
            out << QStringLiteral("Eksik fonksiyon: %1").arg(n.ad) + kim(n);
    // What the names above cannot show (a column written without its table): each plain
    // statement whose tables are all there must compile.
    for (const TSqlMetni& m : metinler) {
        if (TSqlDialect::execCagrisi(m.sql))
            continue;
        bool tamam = true;
        // A statement using any missing table is skipped, since its compile error would only
        // repeat that report.
        for (auto it = g.tablolar.cbegin(); it != g.tablolar.cend(); ++it)
            if (eksikTablolar.contains(it.key()) && it->kullananlar.contains(m.ad))
                tamam = false;
        if (!tamam)
            continue;
        const QString hata = katalog.ifadeHatasi(m.sql);
        if (!hata.isEmpty())
            out << QStringLiteral("İfade çalışamaz: %1: %2").arg(m.ad, hata);
    }
    // Sorted without regard to case, then exact repeated lines are dropped.
    out.sort(Qt::CaseInsensitive);
    out.removeDuplicates();
    return out;
}

} // namespace kv
