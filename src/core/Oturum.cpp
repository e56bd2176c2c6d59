/*
 * Builds the session's settings objects in order. The constructor runs address step 1 before
 * creating TProperties, whose constructor runs step 2, so both replacements are done before
 * anything reads [Connect].
 */
#include "core/Oturum.h"

#include "core/Kurulum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"

namespace kv {

TOturum::TOturum(std::unique_ptr<TKurulum> kurulum, QObject* parent)
    : QObject(parent), m_kurulum(std::move(kurulum))
{
    AdresDegisimi(*m_kurulum, 1);
    m_properties = std::make_unique<TProperties>(m_kurulum.get());
    m_user = std::make_unique<TProgramUser>();
    m_ayar = std::make_unique<TAyar>();
}

TOturum::~TOturum() = default;

void TOturum::setSunucuAyarlari(const TSunucuAyarlari& s)
{
    m_sunucuAyarlari = s;
    emit ayarlarYuklendi(m_sunucuAyarlari);
}

void TOturum::kapanisBildir()
{
    // Later calls return here, so kapaniyor is emitted at most once.
    if (m_kapaniyor)
        return;
    m_kapaniyor = true;
    emit kapaniyor();
}

} // namespace kv
