/*
 * Reads and writes one kind of product group (Muadil or the other kind) and its member rows
 * through the IliskiSql texts for that kind. The kind chosen at construction selects both the SQL
 * texts and the group-id parameter name that idAlani returns. Every call that carries a group id
 * binds it under that name. tamamlayiciFiltresi builds a quoted code list for the search.
 */
#include "products/UrunGrubu.h"

#include <QStringList>

namespace kv {

TUrunGrubu::TUrunGrubu(TSirketBaglanti& db, TGrupTuru tur) : m_db(db), m_tur(tur) {}

QString TUrunGrubu::idAlani() const
{
    // Any kind other than Muadil gets tamamlayici_id.
    return m_tur == TGrupTuru::Muadil ? QStringLiteral("muadil_id") : QStringLiteral("tamamlayici_id");
}

TSonuc TUrunGrubu::gruplar() { return m_db.sorgu(IliskiSql::gruplar(m_tur)); }

TSonuc TUrunGrubu::uyeler(qint64 grup) { return m_db.sorgu(IliskiSql::uyeler(m_tur), {{idAlani(), grup}}); }

TSonuc TUrunGrubu::uyeAdlari(qint64 grup) { return m_db.sorgu(IliskiSql::uyeAdlari(m_tur), {{idAlani(), grup}}); }

QString TUrunGrubu::uyeAdi(const TSonuc& adlar, const QString& stokKodu)
{
    for (int r = 0; r < adlar.rowCount(); ++r)
        if (adlar.text(r, QStringLiteral("stok_kodu")).compare(stokKodu, Qt::CaseInsensitive) == 0)
            return adlar.text(r, QStringLiteral("stok_adi"));
    return {};
}

qint64 TUrunGrubu::grupKaydet(qint64 id, const QString& aciklama)
{
    // A blank or all-space description saves nothing and returns 0.
    if (aciklama.trimmed().isEmpty())
        return 0;
    // An existing id is updated in place and returned as given, without checking that a row
    // matched.
    if (id > 0) {
        m_db.calistir(IliskiSql::grupDegistir(m_tur), {{QStringLiteral("aciklama"), aciklama}, {idAlani(), id}});
        return id;
    }
    qint64 yeni = 0;
    // The insert and the sonKimlik query run inside one islem call; the ID column of the query's
    // first row becomes the returned id.
    m_db.islem([&] {
        m_db.calistir(IliskiSql::grupEkle(m_tur), {{QStringLiteral("aciklama"), aciklama}});
        yeni = m_db.sorgu(IliskiSql::sonKimlik()).value(0, QStringLiteral("ID")).toLongLong();
    });
    return yeni;
}

void TUrunGrubu::grupSil(qint64 id) { m_db.calistir(IliskiSql::grupSil(m_tur), {{idAlani(), id}}); }

TUrunGrubu::TUyeSonucu TUrunGrubu::uyeKaydet(qint64 grup, qint64 inckeyno, const QString& stokKodu)
{
    // Checks run in order: group, empty code, then whether the code exists. A row is written only
    // when all three pass.
    if (grup <= 0)
        return TUyeSonucu::GrupYok;
    if (stokKodu.isEmpty())
        return TUyeSonucu::KodBos;
    if (m_db.sorgu(IliskiSql::stokVarMi(), {{QStringLiteral("stok_kodu"), stokKodu}}).isEmpty())
        return TUyeSonucu::KodYok;
    // For an existing row only stok_kodu is updated; the grup argument is not bound.
    if (inckeyno > 0)
        m_db.calistir(IliskiSql::uyeDegistir(m_tur), {{QStringLiteral("stok_kodu"), stokKodu}, {QStringLiteral("inckeyno"), inckeyno}});
    else
        m_db.calistir(IliskiSql::uyeEkle(m_tur), {{idAlani(), grup}, {QStringLiteral("stok_kodu"), stokKodu}});
    return TUyeSonucu::Kaydedildi;
}

void TUrunGrubu::uyeSil(qint64 inckeyno) { m_db.calistir(IliskiSql::uyeSil(m_tur), {{QStringLiteral("inckeyno"), inckeyno}}); }

QString tamamlayiciFiltresi(const QStringList& kodlar)
{
    QStringList tirnakli;
    // k is a copy, so replace leaves the caller's list unchanged. For example, {"A1", "O'B"} gives
    // " ('A1','O''B')", and an empty list gives " ()".
    for (QString k : kodlar)
        tirnakli << QLatin1Char('\'') + k.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return QStringLiteral(" (") + tirnakli.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace kv
