#pragma once

#include "db/SirketBaglanti.h"
#include "products/IliskiSql.h"

#include <QString>

namespace kv {

// One kind of product group as the maintenance windows keep it: the groups, their members and
// the members' names, written row by row the moment a row is saved.
class TUrunGrubu
{
public:
    TUrunGrubu(TSirketBaglanti& db, TGrupTuru tur);

    TGrupTuru tur() const { return m_tur; }
    // "muadil_id" or "tamamlayici_id".
    QString idAlani() const;

    TSonuc gruplar();
    TSonuc uyeler(qint64 grup);
    TSonuc uyeAdlari(qint64 grup);
    // The name of a member from the name list, the code compared without regard to case;
    // empty when the list has no such code.
    static QString uyeAdi(const TSonuc& adlar, const QString& stokKodu);

    // Saves a group (id 0: a new one); the group's id, or 0 when refused (no description).
    qint64 grupKaydet(qint64 id, const QString& aciklama);
    void grupSil(qint64 id);

    enum class TUyeSonucu { Kaydedildi, GrupYok, KodBos, KodYok };
    // Saves a member row (inckeyno 0: a new one) of the group.
    TUyeSonucu uyeKaydet(qint64 grup, qint64 inckeyno, const QString& stokKodu);
    void uyeSil(qint64 inckeyno);

private:
    TSirketBaglanti& m_db;
    TGrupTuru m_tur;
};

// The TAMAMLAYICI filter of the search for a list of product codes: each code an SQL string
// literal (inner quotes doubled), joined by ",", wrapped as " (" + list + ")".
QString tamamlayiciFiltresi(const QStringList& kodlar);

} // namespace kv
