/*
 * Builds the shortcut help from the shortcuts the program registered. kisayolListesi skips entries
 * without a key and looks each action name up in a built-in table, which gives a fallback caption
 * and tells whether the action belongs to representatives. Each key is formatted by tusMetni, and
 * the line goes to the general or the representative list.
 */
#include "messages/Kisayollar.h"

#include <QHash>
#include <QStringList>

namespace kv {

namespace {

struct TBilinen
{
    // anlam is the fallback caption; plasiyer marks an action shown to representatives only.
    const char* anlam;
    bool plasiyer;
};

// Captions for the actions that carry none, and the representatives' own keys.
const QHash<QString, TBilinen>& bilinenler()
{
    // The function-local static builds the table once, on first use.
    static const QHash<QString, TBilinen> h{
        {QStringLiteral("actTemizle"), {"Temizle", false}},
        {QStringLiteral("ackHizliArama"), {"Hızlı Arama", false}},
        {QStringLiteral("ackIskonto"), {"İskonto Ekranı", false}},
        {QStringLiteral("ackCalculator"), {"Hesap Makinası", false}},
        {QStringLiteral("actBanner"), {"Banner Ekranı", false}},
        {QStringLiteral("ackSepetSecim"), {"Plasiyer Açık Sepet Rehberi", true}},
        {QStringLiteral("ackTumSepetSecim"), {"Tüm Plasiyer Açık Sepet\nRehberi", true}},
        {QStringLiteral("ackMusteriSepetSecim"), {"Müşteri Açık Sepet Rehberi", true}},
        {QStringLiteral("ackCariSecim"), {"Müşteri Değiştirme Rehberi", true}},
    };
    return h;
}

} // namespace

QString tusMetni(const QKeySequence& tus)
{
    QStringList parcalar;
    // Each chord of a multi-chord sequence is formatted alone, and the chords are joined with ",
    // ".
    for (int i = 0; i < tus.count(); ++i) {
        const QString s = QKeySequence(tus[i]).toString(QKeySequence::PortableText);
        // The key itself may be '+': split on the separators only.
        QStringList p = s.split(QLatin1Char('+'));
        // "Ctrl++" splits into "Ctrl", "", ""; dropping the last piece and making the new last one
        // "+" gives "Ctrl + +".
        if (s.endsWith(QLatin1String("++"))) {
            p.removeLast();
            p.last() = QStringLiteral("+");
        }
        p.removeAll(QString());
        parcalar << p.join(QLatin1String(" + "));
    }
    return parcalar.join(QLatin1String(", "));
}

TKisayolListesi kisayolListesi(const QList<TKayitliKisayol>& kayitli, bool plasiyer)
{
    TKisayolListesi out;
    for (const TKayitliKisayol& k : kayitli) {
        if (k.tus.isEmpty())
            continue;
        const auto it = bilinenler().constFind(k.ad);
        const bool plasiyerIcin = it != bilinenler().constEnd() && it->plasiyer;
        // Representative actions are left out entirely for other users.
        if (plasiyerIcin && !plasiyer)
            continue;
        QString anlam = k.metin;
        // The & mnemonic markers are removed from captions.
        anlam.remove(QLatin1Char('&'));
        // Representative actions always take the table caption; the others take it only when they
        // have no caption of their own.
        if (it != bilinenler().constEnd() && (anlam.isEmpty() || plasiyerIcin))
            anlam = QString::fromUtf8(it->anlam);
        // With no caption anywhere, the action name is shown.
        if (anlam.isEmpty())
            anlam = k.ad;
        (plasiyerIcin ? out.plasiyer : out.genel).append({tusMetni(k.tus), anlam.replace(QLatin1Char('\r'), QString())});
    }
    return out;
}

} // namespace kv
