// Time from starting a program to its window's first map (the moment the window appears on the
// screen), for Kavrel IV and for a bare Qt window showing a label, started alternately; prints
// the medians and their ratio (goal: Kavrel IV at most 2x the bare window).
// Timed without polling: with SubstructureNotify selected on the root window the X server tells
// of every top-level window mapped, and the first MapNotify after the start is the program's
// window (on a display that other programs use, theirs would count too: use an idle one). The
// window is then closed as the window manager's close button would close it.
// Uses the X server that DISPLAY names, or an Xvfb of its own when DISPLAY is unset. Each program
// has HOME, the XDG folders and the temporary folder to itself, so no user's settings, history
// or running instance is touched; one untimed start of each comes first and fills the caches.
// Usage: bench_firstpaint [runs [program...]]: 15 runs by default; the programs named after the
// runs (another build of Kavrel IV, say) are timed in the same rotation.

#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int mapTimeoutMs = 30000;
constexpr int closeTimeoutMs = 10000;

struct Program
{
    Program(std::string name, const char *path) : name(std::move(name)), path(path) {}

    std::string name;
    const char *path;
    std::vector<std::string> environment;
    std::string log;
    std::vector<double> ms;
    std::vector<double> cpuMs;
};

struct Sample
{
    double ms = -1;   // wall time; negative when no window came
    double cpuMs = 0; // the program's main thread on a CPU
};

// Milliseconds the process's main thread has spent on a CPU: the work it did, whatever the
// machine's load, where the wall time also holds the waits for a busy CPU.
double cpuMilliseconds(pid_t pid)
{
    FILE *file = fopen(("/proc/" + std::to_string(pid) + "/schedstat").c_str(), "r");
    unsigned long long ns = 0;
    if (file) {
        if (fscanf(file, "%llu", &ns) != 1)
            ns = 0;
        fclose(file);
    }
    return ns / 1e6;
}

// A descriptor that becomes readable when the process ends (glibc's wrapper lacks C linkage).
int pidfdOpen(pid_t pid)
{
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

pid_t spawn(const char *path, const std::vector<std::string> &arguments,
            const std::vector<std::string> &environment, const std::string &log, int passFd = -1)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(path));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &entry : environment)
        envp.push_back(const_cast<char *>(entry.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (passFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, passFd, 3);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, path, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        fprintf(stderr, "cannot start %s: %s\n", path, strerror(error));
        return -1;
    }
    return pid;
}

// Waits up to timeoutMs for the process behind pidFd to end; true when it did.
bool waitForEnd(int pidFd, int timeoutMs)
{
    pollfd ended = {pidFd, POLLIN, 0};
    return poll(&ended, 1, timeoutMs) == 1;
}

void stop(pid_t pid, int pidFd)
{
    if (!waitForEnd(pidFd, closeTimeoutMs)) {
        fprintf(stderr, "pid %d did not end after its window was closed: killed\n", pid);
        kill(pid, SIGKILL);
    }
    waitpid(pid, nullptr, 0);
    close(pidFd);
}

// The process's own environment with HOME, the XDG folders and the temporary folder inside
// root, and the display and platform set.
std::vector<std::string> isolatedEnvironment(const fs::path &root, const std::string &display)
{
    const char *replaced[] = {"HOME=", "TMPDIR=", "DISPLAY=", "QT_QPA_PLATFORM=", "XDG_"};
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        if (std::none_of(std::begin(replaced), std::end(replaced),
                         [&text](const char *prefix) { return text.rfind(prefix, 0) == 0; }))
            environment.push_back(text);
    }
    const std::pair<const char *, const char *> folders[] = {{"HOME", "home"},
                                                             {"XDG_CONFIG_HOME", "config"},
                                                             {"XDG_DATA_HOME", "data"},
                                                             {"XDG_CACHE_HOME", "cache"},
                                                             {"XDG_STATE_HOME", "state"},
                                                             {"XDG_RUNTIME_DIR", "runtime"},
                                                             {"TMPDIR", "tmp"}};
    for (const auto &[variable, folder] : folders) {
        const fs::path path = root / folder;
        fs::create_directories(path);
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace);
        environment.push_back(std::string(variable) + '=' + path.string());
    }
    environment.push_back("DISPLAY=" + display);
    environment.push_back("QT_QPA_PLATFORM=xcb");
    return environment;
}

// From starting the program to the first map of a top-level window; no time when the program
// ended or the time ran out first.
Sample timeToMap(Display *display, Program &program, Atom protocols, Atom deleteWindow)
{
    XSync(display, True); // what earlier runs left in the queue is dropped
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawn(program.path, {}, program.environment, program.log);
    if (pid < 0)
        return {};
    const int pidFd = pidfdOpen(pid);
    if (pidFd < 0) {
        perror("pidfd_open");
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return {};
    }
    Window window = 0;
    Sample sample;
    const Clock::time_point deadline = start + std::chrono::milliseconds(mapTimeoutMs);
    while (!window) {
        while (!window && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                window = event.xmap.window;
                sample.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                sample.cpuMs = cpuMilliseconds(pid);
            }
        }
        if (window)
            break;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd waits[2] = {{ConnectionNumber(display), POLLIN, 0}, {pidFd, POLLIN, 0}};
        if (left.count() <= 0 || poll(waits, 2, static_cast<int>(left.count())) <= 0 ||
            (waits[1].revents & POLLIN)) {
            fprintf(stderr, "%s showed no window (output in %s)\n", program.name.c_str(),
                    program.log.c_str());
            break;
        }
    }
    if (window) {
        XEvent close = {};
        close.xclient.type = ClientMessage;
        close.xclient.window = window;
        close.xclient.message_type = protocols;
        close.xclient.format = 32;
        close.xclient.data.l[0] = static_cast<long>(deleteWindow);
        close.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &close);
        XFlush(display);
    } else {
        kill(pid, SIGKILL);
    }
    stop(pid, pidFd);
    return sample;
}

// Starts Xvfb on a free display; returns its name, empty when it could not start.
std::string startXvfb(const fs::path &work, pid_t &pid, int &pidFd)
{
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0)
        return {};
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    pid = spawn("Xvfb",
                {"-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"},
                environment, (work / "xvfb.log").string(), ready[1]);
    close(ready[1]);
    std::string number;
    char c;
    while (pid > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (number.empty()) {
        fprintf(stderr, "Xvfb did not start (output in %s)\n", (work / "xvfb.log").c_str());
        return {};
    }
    pidFd = pidfdOpen(pid);
    return ':' + number;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    char workTemplate[] = "/tmp/bench_firstpaint-XXXXXX";
    if (!mkdtemp(workTemplate)) {
        perror("mkdtemp");
        return 1;
    }
    const fs::path work(workTemplate);

    std::string displayName = getenv("DISPLAY") ? getenv("DISPLAY") : "";
    pid_t xvfb = -1;
    int xvfbFd = -1;
    if (displayName.empty())
        displayName = startXvfb(work, xvfb, xvfbFd);
    const auto stopXvfb = [&xvfb, &xvfbFd] {
        if (xvfb > 0) {
            kill(xvfb, SIGTERM);
            stop(xvfb, xvfbFd);
        }
    };
    Display *display = displayName.empty() ? nullptr : XOpenDisplay(displayName.c_str());
    if (!display) {
        fprintf(stderr, "cannot open display \"%s\"\n", displayName.c_str());
        stopXvfb();
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    std::vector<Program> programs = {{"bare Qt window", BARE_WINDOW_PATH},
                                     {"Kavrel IV", KAVREL_PROGRAM_PATH}};
    for (int i = 2; i < argc; ++i)
        programs.emplace_back(argv[i], argv[i]);
    for (size_t i = 0; i < programs.size(); ++i) {
        const fs::path root = work / std::to_string(i);
        programs[i].environment = isolatedEnvironment(root, displayName);
        programs[i].log = (root / "output.log").string();
    }

    bool failed = false;
    for (Program &program : programs)
        failed = failed || timeToMap(display, program, protocols, deleteWindow).ms < 0;
    // Turning the order round each run spreads any drift of the machine's load over all.
    for (int run = 0; run < runs && !failed; ++run) {
        for (size_t i = 0; i < programs.size() && !failed; ++i) {
            Program &program = programs[(run + i) % programs.size()];
            const Sample sample = timeToMap(display, program, protocols, deleteWindow);
            failed = sample.ms < 0;
            program.ms.push_back(sample.ms);
            program.cpuMs.push_back(sample.cpuMs);
        }
    }

    XCloseDisplay(display);
    stopXvfb();
    if (failed)
        return 1;
    fs::remove_all(work);

    printf("Start to the window's first map, ms (%d interleaved runs each, display %s)\n", runs,
           displayName.c_str());
    printf("%-16s %8s %8s %8s %8s %8s %8s\n", "program", "median", "min", "max", "ratio", "cpu",
           "ratio");
    const double bare = median(programs[0].ms);
    const double bareCpu = median(programs[0].cpuMs);
    for (const Program &program : programs) {
        const auto [low, high] = std::minmax_element(program.ms.begin(), program.ms.end());
        const double cpu = median(program.cpuMs);
        printf("%-16s %8.1f %8.1f %8.1f %8.2f %8.1f %8.2f\n", program.name.c_str(),
               median(program.ms), *low, *high, median(program.ms) / bare, cpu, cpu / bareCpu);
    }
    printf("ratio: median over the bare window's (goal for Kavrel IV: at most 2.00); cpu: median\n"
           "ms the main thread had run by then (what the load of the machine does not change)\n");
    return 0;
}
