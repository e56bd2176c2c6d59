#pragma once

// Helpers of the tests that drive the full main window.

#include "shell/Guncelleme.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace kv::test {

// No update is ever found.
struct TGuncellemeYok final : IGuncellemeMotoru
{
    bool yeniSurumVar() override { return false; }
    bool guncelle() override { return false; }
};

// A widget by its objectName; a missing one ends the test run with its name.
template <class T = QWidget> T* bul(QWidget* w, const char* ad)
{
    T* x = w->findChild<T*>(QLatin1String(ad));
    if (!x)
        qFatal("missing widget %s", ad);
    return x;
}

// Runs f on the next modal window with that objectName, once, as soon as it shows.
inline void modalda(const char* ad, std::function<void(QWidget*)> f)
{
    auto* t = new QTimer(qApp); // owned by the application should the window never show
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, [t, ad = QString::fromLatin1(ad), f] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != ad)
            return;
        t->stop();
        t->deleteLater();
        f(w);
    });
    t->start();
}

// While it lives, the demo's login announcement is read and closed as a user would.
class TDuyuruKapatici
{
public:
    TDuyuruKapatici()
    {
        m_zaman.setInterval(20);
        QObject::connect(&m_zaman, &QTimer::timeout, [] {
            QWidget* d = QApplication::activeModalWidget();
            if (d && d->objectName() == QLatin1String("frmBildirim"))
                bul<QPushButton>(d, "btnTamam")->click();
        });
        m_zaman.start();
    }

private:
    QTimer m_zaman;
};

} // namespace kv::test
