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
    SimLink();
    ~SimLink();

    // Whether the controller answered and its parameters were read.
    bool isUp() const { return up; }
    Commrt *commrt() const { return link.get(); }

    // Forgets the frames received so far.
    void clearFrames();
    // The frames received since the last clearFrames() whose request code is `code`.
    QList<QByteArray> framesWithRequest(quint8 code);
    // The first such frame, waiting for it if need be; empty if none came.
    QByteArray waitForRequest(quint8 code, int timeoutMs = 20000);
    // Waits until a few more Telemetry requests have arrived: by then any upload the pages
    // asked for has gone out and been answered.
    bool waitForTelemetry();

private:
    QList<QByteArray> received();

    SimProcess sim;
    std::unique_ptr<Commrt> link;
    bool up = false;
};

#endif
