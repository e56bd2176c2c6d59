#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

namespace kv {

// A shortcut the program registered: its action's name, caption and key.
struct TKayitliKisayol
{
    QString ad;
    QString metin;
    QKeySequence tus;
};

struct TKisayolSatiri
{
    QString tus;   // "Ctrl + F"
    QString anlam; // "Hızlı Arama"
};

struct TKisayolListesi
{
    QList<TKisayolSatiri> genel;
    QList<TKisayolSatiri> plasiyer; // shown to representatives only
};

// The shortcut list from the shortcuts really registered, so it never drifts from them.
// Actions without a caption of their own take the known caption of their name.
TKisayolListesi kisayolListesi(const QList<TKayitliKisayol>& kayitli, bool plasiyer);

// "Ctrl+Shift+F" -> "Ctrl + Shift + F"
QString tusMetni(const QKeySequence& tus);

} // namespace kv
