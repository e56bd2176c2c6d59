#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace kv {

// Why the embedded browser cannot start in this process, or empty when it can. Its sandbox
// refuses to run for the system administrator (root) and would end the whole program, unless
// the sandbox is switched off (QTWEBENGINE_DISABLE_SANDBOX, or --no-sandbox among the engine's
// flags).
QString gomuluTarayiciEngeli();

// A page of the program's embedded browser. The web engine is made on the first load, so a
// window that never shows a page never starts it. Where it cannot start, the address goes to
// the system's browser and the user is told.
// Inside the view only web addresses (http, https) are followed; a web address asked for in a
// new window opens in the system's browser. Every other scheme is refused and never handed on.
class TWebGorunumu : public QWidget
{
    Q_OBJECT
public:
    // gorunumAdi: objectName of the browser view once it exists.
    explicit TWebGorunumu(const QString& gorunumAdi, QWidget* parent = nullptr);

    void yukle(const QUrl& adres);
    // The browser view, nullptr before the first load (and where it cannot start).
    QWidget* gorunum() const { return m_gorunum; }

    // Opens an address in the system's browser (tests replace it).
    std::function<void(const QUrl&)> disAc;
    // The reason the embedded browser cannot start (tests replace it).
    std::function<QString()> engel = gomuluTarayiciEngeli;

private:
    QString m_gorunumAdi;
    QVBoxLayout* m_duzen;
    QWidget* m_gorunum = nullptr;
    QLabel* m_disarida = nullptr;
};

} // namespace kv
