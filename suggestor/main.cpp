#include "glmainwidget.h"
#include "singleinstanceguard.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // One feedback window at a time: a later start brings the open one to the front.
    SingleInstanceGuard guard(SingleInstanceGuard::defaultKey(QStringLiteral("Suggestor")));
    if (!guard.claim())
        return 0;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    GLMainWidget window;
    window.show();
    QObject::connect(&guard, &SingleInstanceGuard::anotherStart, &window,
                     [&window] { SingleInstanceGuard::bringToFront(&window); });
    return app.exec();
}
