#include "simlink.h"

#include "commrt.h"
#include "linkcodes.h"

#include <QSignalSpy>
#include <QTest>

SimLink::SimLink() : sim({QStringLiteral("--trace"), QStringLiteral("-")})
{
    link = std::make_unique<Commrt>();
    if (sim.portPath().isEmpty())
        return;
    link->start();
    QSignalSpy parameters(link.get(), &Commrt::parametersChanged);
    link->setPortName(sim.portPath());
    link->connectCom();
    up = parameters.wait(20000) && link->isConnected();
}

SimLink::~SimLink()
{
    link.reset();
}

void SimLink::clearFrames()
{
    QCoreApplication::processEvents();
    sim.clearLines();
}

QList<QByteArray> SimLink::received()
{
    QList<QByteArray> frames;
    for (const QString &line : sim.lines()) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 3 && parts[0] == QLatin1String("REQ"))
            frames << QByteArray::fromHex(parts[2].toLatin1());
    }
    return frames;
}

QList<QByteArray> SimLink::framesWithRequest(quint8 code)
{
    QCoreApplication::processEvents();
    QList<QByteArray> frames;
    for (const QByteArray &frame : received()) {
        if (quint8(frame.at(12)) == code)
            frames << frame;
    }
    return frames;
}

QByteArray SimLink::waitForRequest(quint8 code, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QList<QByteArray> frames = framesWithRequest(code);
        if (!frames.isEmpty())
            return frames.first();
        QTest::qWait(20);
    }
    return QByteArray();
}

bool SimLink::waitForTelemetry()
{
    // The first ones may have left before the caller's request; the third cannot have.
    const int wanted = framesWithRequest(Telemetry).size() + 3;
    QDeadlineTimer deadline(20000);
    while (framesWithRequest(Telemetry).size() < wanted) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}
