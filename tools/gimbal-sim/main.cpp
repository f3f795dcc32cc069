// gimbal-sim: the controller's side of the serial line, for users without hardware and for the
// tests. It prints the device to connect to as its first line on standard output.

#include "portnaming.h"
#include "simbootloader.h"
#include "simcontroller.h"
#include "simport.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

// Blocks the stop signals outside the wait of the I/O loop; returns the mask to wait with.
sigset_t installStopSignals()
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    struct sigaction action = {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&stopSignals, signal);
        sigaction(signal, &action, nullptr);
    }
    sigset_t waitMask;
    sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigdelset(&waitMask, signal);
    return waitMask;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gimbal-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated Kavrel IV gimbal controller with its bootloader. Opens a pseudo-terminal and "
        "prints the device to connect to as the first line on standard output (or serves the "
        "serial device given with --device). Answers every link request with one reply and "
        "moves like a real gimbal; the options below inject faults. Diagnostics go to standard "
        "error; ends on SIGINT or SIGTERM."));
    parser.addHelpOption();
    const QCommandLineOption deviceOption(QStringLiteral("device"),
                                          QStringLiteral("Serve the serial device <path> instead "
                                                         "of a new pseudo-terminal."),
                                          QStringLiteral("path"));
    const QCommandLineOption timingOption(
        QStringLiteral("line-timing"),
        QStringLiteral("Move bytes no faster than a 115200-baud 8N1 line (86.8 us a byte), both "
                       "ways; bytes reach the PC in USB-serial packets, at most one per "
                       "millisecond."));
    const QCommandLineOption parentOption(QStringLiteral("exit-with-parent"),
                                          QStringLiteral("End when the starting process ends."));
    parser.addOptions({deviceOption, timingOption, parentOption});
    SimController::addOptions(parser);
    SimBootloader::addOptions(parser);
    parser.process(app);

    SimController controller(parser);
    if (!controller.error().isEmpty()) {
        fprintf(stderr, "gimbal-sim: %s\n", qPrintable(controller.error()));
        return 2;
    }

#ifdef __linux__
    if (parser.isSet(parentOption)) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() == 1)
            return 0;
    }
#endif
    const sigset_t waitMask = installStopSignals();

    SimPort port;
    const bool opened = parser.isSet(deviceOption) ? port.openDevice(parser.value(deviceOption))
                                                   : port.openPseudoTerminal();
    if (!opened) {
        fprintf(stderr, "gimbal-sim: %s\n", qPrintable(port.errorString()));
        return 1;
    }
    port.setLineTiming(parser.isSet(timingOption));

    SimBootloader bootloader(parser);

    QString announcement;
    if (!parser.isSet(deviceOption))
        announcement = PortNaming::announceVirtualPort(port.path());
    printf("%s\n", qPrintable(port.path()));
    fflush(stdout);

    const auto handler = [&](const QByteArray &fromPc) {
        // Once the bootloader has taken over, every byte is its. Until then both sides hunt for
        // their own frame headers in the same bytes, and both may answer.
        if (bootloader.active())
            return bootloader.feed(fromPc);
        QByteArray replies = controller.feed(fromPc);
        replies += bootloader.feed(fromPc);
        return replies;
    };
    const bool ok = port.run(handler, stopRequested, waitMask);
    PortNaming::withdrawVirtualPort(announcement);
    if (!ok) {
        fprintf(stderr, "gimbal-sim: %s\n", qPrintable(port.errorString()));
        return 1;
    }
    return 0;
}
