// The yardstick of bench_firstpaint: the least a Qt Widgets program does before its window
// appears, a label in a window of its own.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("A bare Qt window"));
    label.show();
    return app.exec();
}
