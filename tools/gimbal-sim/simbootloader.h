#ifndef SIMBOOTLOADER_H
#define SIMBOOTLOADER_H

#include <QByteArray>

class QCommandLineParser;

// The controller's bootloader side. It sees every byte from the PC while the link side runs (it
// hunts for its own frames) and all of them once an Enter command has been accepted.
class SimBootloader
{
public:
    static void addOptions(QCommandLineParser &parser);
    explicit SimBootloader(const QCommandLineParser &parser);

    // Consumes bytes from the PC and returns the bytes to send back.
    QByteArray feed(const QByteArray &fromPc);
    // True from an accepted Enter until Go to app.
    bool active() const;
};

#endif
