// Compiled by a test with the include path of a logic library: it must not build.
#include <QtWidgets/QWidget>

int main()
{
    QWidget w;
    return 0;
}
