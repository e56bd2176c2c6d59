/*
 * Keeps one row of a table in memory and moves it through closed, browsing, editing and inserting
 * states. Edits go into a buffer copied from the stored row. Saving binds the defined columns from
 * the buffer and runs the insert or update statement. Every state change is announced through
 * durumDegisti. Keys are upper-cased on every store and lookup, so field names are
 * case-insensitive.
 */
#include "products/KayitKumesi.h"

namespace kv {

TKayitKumesi::TKayitKumesi(TSirketBaglanti& db, TTanim tanim, QObject* parent)
    : QObject(parent), m_db(db), m_tanim(std::move(tanim))
{
}

void TKayitKumesi::setDurum(TDurum d)
{
    m_durum = d;
    emit durumDegisti(d);
}

void TKayitKumesi::ac(const QString& sql, const TParams& params)
{
    // Only the first row is kept, and its column names are upper-cased. An empty result leaves no
    // current record, but the set still enters browsing.
    const TSonuc s = m_db.sorgu(sql, params);
    m_kayit.clear();
    m_tampon.clear();
    if (!s.isEmpty())
        for (const QString& k : s.columns())
            m_kayit.insert(k.toUpper(), s.value(0, k));
    setDurum(Gozatma);
}

void TKayitKumesi::kapat()
{
    m_kayit.clear();
    m_tampon.clear();
    setDurum(Kapali);
}

void TKayitKumesi::ekle()
{
    if (m_durum == Kapali)
        return;
    // m_kayit is kept, so after a cancel the previously browsed row is current again.
    m_tampon.clear();
    setDurum(Ekleme);
}

bool TKayitKumesi::duzenle()
{
    if (m_durum == Kapali || m_kayit.isEmpty())
        return false;
    // Calling it again while editing keeps the buffer's pending changes instead of recopying the
    // stored row.
    if (m_durum != Duzenleme) {
        m_tampon = m_kayit;
        setDurum(Duzenleme);
    }
    return true;
}

QVariant TKayitKumesi::deger(const QString& alan) const
{
    // While editing or inserting, reads come from the buffer, so a field not yet set in a new row
    // reads as an invalid QVariant.
    const QVariantMap& m = duzenleniyor() ? m_tampon : m_kayit;
    return m.value(alan.toUpper());
}

void TKayitKumesi::setDeger(const QString& alan, const QVariant& deger)
{
    if (m_durum == Kapali)
        return;
    // From browsing, a current row starts editing; with no row, duzenle fails and a new row
    // starts. Editing and inserting write straight to the buffer.
    if (m_durum == Gozatma && !duzenle())
        ekle();
    m_tampon.insert(alan.toUpper(), deger);
}

bool TKayitKumesi::kaydet()
{
    if (!duzenleniyor())
        return false;
    TParams p;
    for (const QString& a : std::as_const(m_tanim.alanlar)) {
        // Columns never set are bound as an empty string, not as null.
        const QVariant v = m_tampon.value(a.toUpper());
        p << qMakePair(a, v.isNull() ? QVariant(QStringLiteral("")) : v);
    }
    if (m_durum == Ekleme) {
        m_db.calistir(m_tanim.ekle, p);
    } else {
        // The update's key comes from the stored row, appended after the field values.
        p << qMakePair(m_tanim.anahtar, m_kayit.value(m_tanim.anahtar.toUpper()));
        m_db.calistir(m_tanim.guncelle, p);
    }
    // Only the defined columns are copied into the stored row; other stored columns, the key
    // included, are left as read.
    for (const QString& a : std::as_const(m_tanim.alanlar))
        m_kayit.insert(a.toUpper(), m_tampon.value(a.toUpper()));
    m_tampon.clear();
    setDurum(Gozatma);
    return true;
}

void TKayitKumesi::vazgec()
{
    if (!duzenleniyor())
        return;
    m_tampon.clear();
    setDurum(Gozatma);
}

bool TKayitKumesi::sil()
{
    if (m_durum == Kapali || m_kayit.isEmpty())
        return false;
    // The key is bound from the stored row. The set then browses with no current record, and any
    // edit in progress is dropped.
    m_db.calistir(m_tanim.sil, {{m_tanim.anahtar, m_kayit.value(m_tanim.anahtar.toUpper())}});
    m_kayit.clear();
    m_tampon.clear();
    setDurum(Gozatma);
    return true;
}

} // namespace kv
