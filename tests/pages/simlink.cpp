/*
 * Starts a simulator with its trace on standard output, connects a Commrt to its port, and answers
 * questions about the frames the simulator logged. Each trace line has three space-separated
 * fields: the first is REQ or RSP and the third is the frame in hex. clearFrames drops the lines
 * so far, so later queries only see newer frames.
 */
#include "simlink.h"

#include "commrt.h"
#include "linkcodes.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

SimLink::SimLink(const QStringList &arguments)
    : sim(QStringList{QStringLiteral("--trace"), QStringLiteral("-")} + arguments)
{
    link = std::make_unique<Commrt>();
    // With no port the link is never started or connected, and up stays false.
    if (sim.portPath().isEmpty())
        return;
    link->start();
    // The spy exists before connectCom, so a quick first read is still caught.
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

QList<QByteArray> SimLink::replies()
{
    QCoreApplication::processEvents();
    return received("RSP");
}

QList<QByteArray> SimLink::received(const char *kind)
{
    QList<QByteArray> frames;
    for (const QString &line : sim.lines()) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 3 && parts[0] == QLatin1String(kind))
            frames << QByteArray::fromHex(parts[2].toLatin1());
    }
    return frames;
}

QList<QByteArray> SimLink::framesWith(int offset, quint8 value)
{
    QCoreApplication::processEvents();
    QList<QByteArray> frames;
    for (const QByteArray &frame : received()) {
        if (quint8(frame.at(offset)) == value)
            frames << frame;
    }
    return frames;
}

// Polls every 20 ms while events run; on timeout the empty array tells the caller nothing came.
QByteArray SimLink::waitForFrameWith(int offset, quint8 value, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QList<QByteArray> frames = framesWith(offset, value);
        if (!frames.isEmpty())
            return frames.first();
        QTest::qWait(20);
    }
    return QByteArray();
}

bool SimLink::waitUntilQuiet()
{
    // A frame or two may have left before the caller's last request; the third cannot have.
    const int quietFrames = 3;
    // Only frames logged after this count is taken are looked at.
    const int before = received().size();
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        QTest::qWait(20);
        const QList<QByteArray> frames = received().mid(before);
        if (frames.size() < quietFrames)
            continue;
        const auto isQuiet = [](const QByteArray &frame) {
            return quint8(frame.at(RequestByte)) == Telemetry && frame.at(ActionByte) == 0;
        };
        // For example, five new frames whose last three are Telemetry requests with action 0 end
        // the wait; after 30 s it gives up with false.
        if (std::all_of(frames.end() - quietFrames, frames.end(), isQuiet))
            return true;
    }
    return false;
}
