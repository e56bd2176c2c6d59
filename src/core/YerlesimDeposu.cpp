/*
 * Keeps a named set of layout values in memory and moves them to and from a per-user INI file
 * under a fixed application name. yukle replaces the memory copy with the file's keys, and kaydet
 * writes every held key back. The accessors in between touch only memory, so changes stay unsaved
 * until kaydet.
 */
#include "core/YerlesimDeposu.h"

#include <QSettings>

namespace kv {

namespace {
const QString kUygulama = QStringLiteral("Kervan");
}

TYerlesimDeposu::TYerlesimDeposu(const QString& ad) : m_ad(ad) {}

void TYerlesimDeposu::yukle()
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, m_ad, kUygulama);
    // Clearing first drops keys from an earlier load that the file no longer has.
    m_degerler.clear();
    for (const QString& k : s.allKeys())
        m_degerler.insert(k, s.value(k));
}

void TYerlesimDeposu::kaydet() const
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, m_ad, kUygulama);
    // Keys missing from memory are left in the file rather than removed.
    for (auto it = m_degerler.cbegin(); it != m_degerler.cend(); ++it)
        s.setValue(it.key(), it.value());
    s.sync();
}

bool TYerlesimDeposu::isaret(const QString& anahtar, bool varsayilan) const
{
    const QVariant v = m_degerler.value(anahtar);
    // Only a key never loaded or set falls back to the default.
    return v.isValid() ? v.toBool() : varsayilan;
}

void TYerlesimDeposu::setIsaret(const QString& anahtar, bool deger)
{
    m_degerler.insert(anahtar, deger);
}

QList<int> TYerlesimDeposu::genislikler(const QString& anahtar) const
{
    QList<int> out;
    // Widths are stored as comma-joined text, so "120,,80" reads as 120 and 80; a part that is not
    // a number reads as 0.
    for (const QString& s : m_degerler.value(anahtar).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << s.toInt();
    return out;
}

void TYerlesimDeposu::setGenislikler(const QString& anahtar, const QList<int>& genislikler)
{
    QStringList parcalar;
    for (int g : genislikler)
        parcalar << QString::number(g);
    m_degerler.insert(anahtar, parcalar.join(QLatin1Char(',')));
}

} // namespace kv
