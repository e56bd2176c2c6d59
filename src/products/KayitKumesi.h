#pragma once

#include "db/SirketBaglanti.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace kv {

// An editable record set over one table, one row at a time, as the maintenance windows use
// it: browse the row a statement read (or none), edit it, or insert a new one; save writes it
// with the given statements. A failed save raises the database's error and the record stays
// in its editing state.
class TKayitKumesi : public QObject
{
    Q_OBJECT
public:
    enum TDurum { Kapali, Gozatma, Duzenleme, Ekleme };

    struct TTanim
    {
        QString anahtar;  // key column, assigned by the database
        QStringList alanlar; // the columns written, bound by their names
        QString ekle;     // insert with :alan parameters
        QString guncelle; // update with :alan and :anahtar parameters
        QString sil;      // delete with :anahtar
    };

    TKayitKumesi(TSirketBaglanti& db, TTanim tanim, QObject* parent = nullptr);

    TDurum durum() const { return m_durum; }
    bool duzenleniyor() const { return m_durum == Duzenleme || m_durum == Ekleme; }
    // A stored row is current (browsed or edited).
    bool kayitVar() const { return !m_kayit.isEmpty(); }

    // Reads the first row of the statement; none leaves the set without a current record.
    // A record being edited is dropped.
    void ac(const QString& sql, const TParams& params = {});
    void kapat();
    void ekle();
    // Editing the current record; false when there is none.
    bool duzenle();
    bool kaydet();
    void vazgec();
    // Deletes the current record; false (and nothing done) when there is none.
    bool sil();

    QVariant deger(const QString& alan) const;
    QString metin(const QString& alan) const { return deger(alan).toString(); }
    // Sets a field of the record being edited; browsing a record starts editing it, browsing
    // none starts a new one.
    void setDeger(const QString& alan, const QVariant& deger);

signals:
    void durumDegisti(kv::TKayitKumesi::TDurum durum);

private:
    void setDurum(TDurum d);

    TSirketBaglanti& m_db;
    TTanim m_tanim;
    TDurum m_durum = Kapali;
    QVariantMap m_kayit;  // the stored row (upper-cased column names)
    QVariantMap m_tampon; // the row being edited
};

} // namespace kv
