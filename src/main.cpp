#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel frame(QStringLiteral("Kervan"));
    frame.show();
    return app.exec();
}
