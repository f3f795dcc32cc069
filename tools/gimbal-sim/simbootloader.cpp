#include "simbootloader.h"

#include <QCommandLineParser>

void SimBootloader::addOptions(QCommandLineParser &parser)
{
    Q_UNUSED(parser);
}

SimBootloader::SimBootloader(const QCommandLineParser &parser)
{
    Q_UNUSED(parser);
}

QByteArray SimBootloader::feed(const QByteArray &fromPc)
{
    Q_UNUSED(fromPc);
    return {};
}

bool SimBootloader::active() const
{
    return false;
}
