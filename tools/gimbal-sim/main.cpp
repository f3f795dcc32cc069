// gimbal-sim: the controller's side of the serial line, for users without hardware and for the
// tests. It prints the device to connect to as its first line on standard output.

#include "portnaming.h"
#include "simbootloader.h"
#include "simcontroller.h"
#include "simport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <poll.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

// Only the signal handler sets this flag, and the I/O loop and the replug wait read it; volatile
// sig_atomic_t keeps the write usable from inside a handler.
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
    // No extra signals are blocked while the handler runs, and no flags are set.
    struct sigaction action = {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&stopSignals, signal);
        sigaction(signal, &action, nullptr);
    }
    sigset_t waitMask;
    // The old mask is saved in waitMask. With the signals blocked, a stop that arrives between
    // checks of stopRequested is held until the wait unblocks it, instead of landing before the
    // wait starts and being missed.
    sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    // The mask to wait with is the old one minus the three stop signals, so they are delivered
    // only during that wait.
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
    const QCommandLineOption linkOption(
        QStringLiteral("link"),
        QStringLiteral("Offer the port under the stable name <path>, a symbolic link to the "
                       "current pseudo-terminal (default with --replug-after: gimbal-sim-<pid> in "
                       "the user's runtime folder)."),
        QStringLiteral("path"));
    const QCommandLineOption replugAfterOption(
        QStringLiteral("replug-after"),
        QStringLiteral("Unplug the port every <seconds> (a new pseudo-terminal under the same "
                       "name comes back after --replug-gap)."),
        QStringLiteral("seconds"));
    const QCommandLineOption replugGapOption(
        QStringLiteral("replug-gap"),
        QStringLiteral("How long the port stays unplugged, in seconds (default 1)."),
        QStringLiteral("seconds"), QStringLiteral("1"));
    const QCommandLineOption usbLatencyOption(
        QStringLiteral("usb-latency"),
        QStringLiteral("Hold bytes for the PC up to <ms> milliseconds, as many USB-serial "
                       "adapters do unless their driver is in low-latency mode."),
        QStringLiteral("ms"), QStringLiteral("0"));
    parser.addOptions({deviceOption, timingOption, parentOption, linkOption, replugAfterOption,
                       replugGapOption, usbLatencyOption});
    // Controller and bootloader add their own options before process(), which ends the program on
    // --help or on an unknown option.
    SimController::addOptions(parser);
    SimBootloader::addOptions(parser);
    parser.process(app);

    SimController controller(parser);
    // The controller reports unusable options through error(); exit code 2 marks a usage error, as
    // fail() does for the bootloader's options.
    if (!controller.error().isEmpty()) {
        fprintf(stderr, "gimbal-sim: %s\n", qPrintable(controller.error()));
        return 2;
    }

#ifdef __linux__
    // When the parent ends, the kernel sends SIGTERM. If the parent is already gone and the
    // process now belongs to pid 1, no signal will ever come, so the program ends at once.
    if (parser.isSet(parentOption)) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() == 1)
            return 0;
    }
#endif
    // Installed before the port opens, so a stop signal from here on is held until the loop's
    // wait.
    const sigset_t waitMask = installStopSignals();

    SimPort port;
    const bool opened = parser.isSet(deviceOption) ? port.openDevice(parser.value(deviceOption))
                                                   : port.openPseudoTerminal();
    if (!opened) {
        fprintf(stderr, "gimbal-sim: %s\n", qPrintable(port.errorString()));
        return 1;
    }
    port.setLineTiming(parser.isSet(timingOption));
    // The latency is clamped to 0..1000 ms, and a value that is not a number gives 0 from toInt.
    port.setUsbLatency(qBound(0, parser.value(usbLatencyOption).toInt(), 1000));

    SimBootloader bootloader(parser);

    // Converts an option's seconds to nanoseconds, and anything that is not a positive number
    // gives -1: "0.5" gives 500000000, while "0" or "abc" give -1.
    const auto seconds = [&](const QCommandLineOption &option) {
        bool ok = false;
        const double value = parser.value(option).toDouble(&ok);
        return ok && value > 0 ? qint64(value * 1e9) : qint64(-1);
    };
    // -1 with no --replug-after means the port is never unplugged.
    const qint64 replugAfter = parser.isSet(replugAfterOption) ? seconds(replugAfterOption) : -1;
    const qint64 replugGap = seconds(replugGapOption);
    if ((parser.isSet(replugAfterOption) && replugAfter < 0) || replugGap < 0) {
        fprintf(stderr, "gimbal-sim: --replug-after and --replug-gap take a number of seconds\n");
        return 2;
    }
    QString link = parser.value(linkOption);
    // A link is only made by default when the port is replugged and no --device was given.
    if (link.isEmpty() && replugAfter > 0 && !parser.isSet(deviceOption)) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // For example, with XDG_RUNTIME_DIR set to /run/user/1000 and pid 4321, the link is
        // /run/user/1000/gimbal-sim-4321.
        link = (runtime.isEmpty() ? QDir::tempPath() : runtime) +
               QStringLiteral("/gimbal-sim-%1").arg(getpid());
    }
    // The name the PC sees: the link where there is one, so that a replugged port keeps it.
    const QByteArray linkName = QFile::encodeName(link);
    QString announcement;
    // A link left over at the name is removed first, because symlink fails when the name exists.
    // Only a pseudo-terminal is announced, and unplug withdraws that announcement.
    const auto plugIn = [&] {
        if (!link.isEmpty()) {
            ::unlink(linkName.constData());
            if (::symlink(QFile::encodeName(port.path()).constData(), linkName.constData()) != 0)
                return false;
        }
        if (!parser.isSet(deviceOption))
            announcement = PortNaming::announceVirtualPort(link.isEmpty() ? port.path() : link);
        return true;
    };
    // Also called once after the loop, including after a failed reopen, so the announcement is
    // cleared here to keep it from being withdrawn twice.
    const auto unplug = [&] {
        PortNaming::withdrawVirtualPort(announcement);
        announcement.clear();
        if (!link.isEmpty())
            ::unlink(linkName.constData());
        port.close();
    };
    if (!plugIn()) {
        fprintf(stderr, "gimbal-sim: cannot make the link %s\n", linkName.constData());
        return 1;
    }
    // Users and tests read this first line on stdout to find the port; flushing matters when
    // stdout is a pipe.
    printf("%s\n", qPrintable(link.isEmpty() ? port.path() : link));
    fflush(stdout);

    const auto handler = [&](const QByteArray &fromPc) {
        // Once the bootloader has taken over, every byte is its. Until then both sides hunt for
        // their own frame headers in the same bytes, and both may answer.
        if (bootloader.active())
            return bootloader.feed(fromPc);
        // When both sides answer the same bytes, the controller's replies go first.
        QByteArray replies = controller.feed(fromPc);
        replies += bootloader.feed(fromPc);
        return replies;
    };
    bool ok = true;
    for (;;) {
        // Each run gets a deadline replugAfter from now; -1 means it runs until a stop or a
        // failure.
        const qint64 until = replugAfter > 0 ? SimPort::now() + replugAfter : -1;
        ok = port.run(handler, stopRequested, waitMask, until);
        // Without replugging, a run that returns means a stop or an error, so the loop ends.
        if (!ok || stopRequested || replugAfter < 0)
            break;
        unplug();
        // For example, a gap of 1.5 s is 1500000000 ns, split into 1 second and 500000000
        // nanoseconds.
        const timespec gap{time_t(replugGap / 1000000000LL), long(replugGap % 1000000000LL)};
        // With no descriptors, ppoll only sleeps, with the stop signals unblocked for that time,
        // so a signal cuts the gap short.
        ppoll(nullptr, 0, &gap, &waitMask);
        if (stopRequested)
            break;
        if (!port.openPseudoTerminal() || !plugIn()) {
            ok = false;
            break;
        }
        // Line timing is set again on the reopened port.
        port.setLineTiming(parser.isSet(timingOption));
    }
    unplug();
    if (!ok) {
        fprintf(stderr, "gimbal-sim: %s\n", qPrintable(port.errorString()));
        return 1;
    }
    return 0;
}
