/*
 * Catches any exception that escapes event delivery and passes it to the program-wide error
 * handler, answering false for that event; without a handler only a critical log line is written.
 * pencereBaglaminiKur gives the handler closures for the active window's name, the main window's
 * title and the beep.
 */
#include "shell/KervanApplication.h"

#include "shell/HataYakalayici.h"

#include <QMainWindow>
#include <QWidget>
#include <QtDebug>

namespace kv {

TKervanApplication::TKervanApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TKervanApplication::notify(QObject* alici, QEvent* olay)
{
    std::exception_ptr hata;
    try {
        return QApplication::notify(alici, olay);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!m_yakalayici) {
        qCritical() << "unhandled error while delivering an event to" << alici;
        return false;
    }
    // A second try is needed because an exception leaving yakala would escape notify too and abort
    // the program.
    try {
        m_yakalayici->yakala(hata, alici);
    } catch (...) {
        // The handler itself failed (for instance its window): nothing more can be shown.
        qCritical() << "the error handler failed";
    }
    return false;
}

void TKervanApplication::pencereBaglaminiKur(THataYakalayici& yakalayici)
{
    yakalayici.setAktifPencereAdi([] {
        const QWidget* w = QApplication::activeWindow();
        return w ? w->objectName() : QString();
    });
    yakalayici.setAnaPencereBasligi([] {
        // The first top-level QMainWindow found gives the title; empty when there is none.
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<const QMainWindow*>(w))
                return w->windowTitle();
        return QString();
    });
    yakalayici.setBip([] { QApplication::beep(); });
}

} // namespace kv
