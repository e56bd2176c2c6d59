#include "widgets/SayiKutusu.h"

#include "core/Notices.h"
#include "core/TurkceSayi.h"

namespace kv {

TSayiKutusu::TSayiKutusu(int ondalik, double enAz, double enCok, QWidget* parent)
    : QLineEdit(parent), m_ondalik(ondalik), m_enAz(enAz), m_enCok(enCok)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDeger(0);
}

void TSayiKutusu::setDeger(double deger)
{
    setText(sayiMetni(deger, m_ondalik));
}

std::optional<double> TSayiKutusu::deger() const
{
    const std::optional<double> d = sayiOku(text());
    if (!d || *d < m_enAz || *d > m_enCok)
        return std::nullopt;
    return d;
}

std::optional<double> TSayiKutusu::oku()
{
    const std::optional<double> d = sayiOku(text());
    if (d && *d >= m_enAz && *d <= m_enCok)
        return d;
    if (!d)
        MesajGoster(tr("\"%1\" sayı olarak okunamadı. Örnek: 1.250,75").arg(text().trimmed()), mtDikkat);
    else
        MesajGoster(tr("Değer %1 ile %2 arasında olmalı.")
                        .arg(sayiMetni(m_enAz, m_ondalik), sayiMetni(m_enCok, m_ondalik)),
                    mtDikkat);
    setFocus();
    selectAll();
    return std::nullopt;
}

} // namespace kv
