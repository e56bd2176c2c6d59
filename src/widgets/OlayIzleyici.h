#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <functional>
#include <initializer_list>
#include <utility>

namespace kv {

// Runs a function whenever the watched object gets one of the given events (a page shown, a
// panel resized). Owned by the watched object, so it goes with it.
class TOlayIzleyici : public QObject
{
public:
    TOlayIzleyici(QObject* izlenen, std::initializer_list<QEvent::Type> turler, std::function<void()> is)
        : QObject(izlenen), m_turler(turler), m_is(std::move(is))
    {
        izlenen->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        for (QEvent::Type t : m_turler)
            if (e->type() == t) {
                m_is();
                break;
            }
        return false;
    }

private:
    QList<QEvent::Type> m_turler;
    std::function<void()> m_is;
};

} // namespace kv
