#ifndef SIMLINK_H
#define SIMLINK_H

#include "simprocess.h"

#include <QByteArray>
#include <QList>

#include <memory>

class Commrt;

// A Commrt connected to gimbal-sim, with the request frames the simulator received.
class SimLink
{
public:
    // `arguments` go to gimbal-sim besides the trace to standard output.
    explicit SimLink(const QStringList &arguments = {});
    ~SimLink();

    // Whether the controller answered and its parameters were read.
    bool isUp() const { return up; }
    Commrt *commrt() const { return link.get(); }

    // Bytes of a request frame.
    static constexpr int ActionByte = 2;
    static constexpr int RequestByte = 12;

    // Forgets the frames received so far.
    void clearFrames();
    // The replies sent since the last clearFrames().
    QList<QByteArray> replies();
    // The frames received since the last clearFrames() that hold `value` in byte `offset`.
    QList<QByteArray> framesWith(int offset, quint8 value);
    // The first such frame, waiting for it if need be; empty if none came.
    QByteArray waitForFrameWith(int offset, quint8 value, int timeoutMs = 20000);
    // Waits until the last few frames, all sent after this call, are Telemetry requests without
    // an action: by then any upload or action the pages asked for has gone out and been answered.
    bool waitUntilQuiet();

private:
    QList<QByteArray> received(const char *kind = "REQ");

    SimProcess sim;
    std::unique_ptr<Commrt> link;
    bool up = false;
};

#endif
