#ifndef SIMBOOTLOADER_H
#define SIMBOOTLOADER_H

#include "bootframeparser.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QString>
#include <QVector>

class QCommandLineParser;

// The controller's bootloader side. It sees every byte from the PC while the link side runs (it
// hunts for its own frames) and all of them once an Enter command has been accepted.
//
// Besides the protocol it offers faults for testing the PC: a chosen reply for a chosen command,
// a share of replies corrupted or dropped, a share of frames answered with "bad CRC", and a
// flash erase that takes its time.
class SimBootloader
{
public:
    static void addOptions(QCommandLineParser &parser);
    // Ends the program with a message when an option's value is not usable.
    explicit SimBootloader(const QCommandLineParser &parser);
    ~SimBootloader();

    // Consumes bytes from the PC and returns the bytes to send back. Blocks while the flash is
    // being erased.
    QByteArray feed(const QByteArray &fromPc);
    // True from an accepted Enter until Go to app.
    bool active() const;

private:
    struct Fault
    {
        int value = 0;      // the reply code, or the delay in milliseconds
        int remaining = -1; // -1: every time
    };
    struct Exchange
    {
        quint8 command;
        qint64 replyAtNs;
        qint64 nextFrameAtNs = -1;
    };

    QByteArray handleFrame(const QByteArray &payload);
    QByteArray execute(quint8 command, const QByteArray &payload);
    QByteArray loadData(quint32 offset, const QByteArray &block);
    QByteArray appHead();
    QByteArray applyLineFaults(QByteArray reply);
    bool chance(double share);
    static bool takeFault(QHash<quint8, Fault> &faults, quint8 command, int *value);
    void writeTimingLog();

    // Options.
    quint32 m_version = 11;
    quint32 m_flashSize = 0;
    QString m_imagePath;
    QHash<quint8, Fault> m_faults; // by command code
    QHash<quint8, Fault> m_delays; // by command code
    double m_corruptShare = 0;
    double m_dropShare = 0;
    double m_badCrcShare = 0;
    double m_strayShare = 0;
    int m_eraseMs = 0;
    QString m_timingPath;
    QRandomGenerator m_random;

    // Device state.
    BootFrameParser m_parser;
    bool m_active = false;
    bool m_erased = false;
    bool m_headWritten = false;
    quint32 m_imageLength = 0;
    QByteArray m_image;
    qint64 m_lastBlockOffset = -1;

    // Timing of each exchange, from the reply to the first byte of the next frame.
    QElapsedTimer m_clock;
    QVector<Exchange> m_exchanges;
    bool m_awaitingFrame = false;
};

#endif
