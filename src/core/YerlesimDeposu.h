#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace kv {

// The per-user layout store (check boxes of the order alerts, grid column widths), named
// after the distributor's brand. Read when the main window is created, written at close-down.
class TYerlesimDeposu
{
  public:
    explicit TYerlesimDeposu(const QString& ad);

    const QString& ad() const { return m_ad; }
    void yukle();
    void kaydet() const;

    bool isaret(const QString& anahtar, bool varsayilan = false) const;
    void setIsaret(const QString& anahtar, bool deger);
    QList<int> genislikler(const QString& anahtar) const;
    void setGenislikler(const QString& anahtar, const QList<int>& genislikler);
    // Opaque bytes (a window's saved geometry); empty when nothing is stored.
    QByteArray veri(const QString& anahtar) const { return m_degerler.value(anahtar).toByteArray(); }
    void setVeri(const QString& anahtar, const QByteArray& veri) { m_degerler.insert(anahtar, veri); }

  private:
    QString m_ad;
    QVariantMap m_degerler;
};

} // namespace kv
