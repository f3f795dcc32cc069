#include "appstartup.h"
#include "singleinstanceguard.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return AppStartup::run(app, SingleInstanceGuard::defaultKey());
}
