#pragma once

#include <QApplication>
#include <QtTest>

namespace kv::test {

// The main of a test that starts the web engine: contexts shared as the engine needs, and no
// sandbox or GPU, which a test run as root without a display does not have.
template <class T> int webTestiCalistir(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QApplication app(argc, argv);
    T t;
    return QTest::qExec(&t, argc, argv);
}

} // namespace kv::test
