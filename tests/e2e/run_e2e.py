#!/usr/bin/python3
"""End-to-end scenarios: the program as the Debian package installs it, in a real window on an X
display, driven through real input events (xdotool) against gimbal-sim.

Each scenario unpacks the package into its own folder and runs with its own HOME, XDG folders and
temporary folder, so that no setting, log, history or instance lock leaks from one to the next.
What counts is what the simulator received (its --trace) and what the program wrote (its log,
sys.ini, its history database, the window titles of its dialogs); screenshots are the evidence
and are kept, with everything else of the scenario, when it fails.

    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" \\
        /usr/bin/python3 tests/e2e/run_e2e.py --deb build/kavrel-iv_*.deb --sim build/bin/gimbal-sim

(-noreset: an X server resets whenever its last client leaves, such as each xdotool call, and
turns away the clients that connect meanwhile.)

Scenario names as arguments run only those. Prints a line per scenario and
"e2e: N passed, M failed"; exits with 1 when one failed.
"""

import argparse
import contextlib
import ctypes
import glob
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import traceback

# Link frames (64 bytes): the request code in byte 12; the parameter fields at fixed bytes.
WRITE_PARAMS = 0x01
READ_PARAMS = 0x11
ACTION = 2  # the byte of a request that carries an action
SAVE_FLASH = 3
ROLL_RATE, HEADING_RATE = 18, 20
TORQUE_PAN = 32
# The simulator's parameters at start.
SIM_ROLL_RATE = 30

# Where the controls are, from a corner of the main window at its normal size (850 x 600): the
# title bar and the pages' tops from the top left, the port controls from the top right, the
# buttons at the foot of the upgrade page from the bottom right.
MAIN = {
    "language": ("tl", 113, 12),  # the globe: the word beside it is shorter in Chinese
    "close": ("tr", -24, 12),
    "connect": ("tr", -71, 89),
    "refresh": ("tr", -23, 57),
    "help": ("tr", -129, 12),  # the ? icon
    "page_tool": ("tl", 106, 70),
    "page_info": ("tl", 170, 70),
    # Basic page: the rate boxes (their text)
    "roll_rate": ("tl", 383, 280),
    "heading_rate": ("tl", 383, 358),
    # Tool page
    "import": ("tl", 698, 309),
    "history": ("tl", 563, 381),
    # Upgrade page
    "open_firmware": ("br", -177, -80),
    "start_upgrade": ("br", -75, -80),
}
# The history window: its first backup from the top left, Restore from the bottom left.
HISTORY = {
    "first_backup": ("tl", 87, 83),
    "restore": ("bl", 76, -23),
}

# Tab stops from the window's start to Connect, at most, with a little room for more controls.
TAB_STOPS = 20
# After Return on a Tab stop, how long Connect (if it was that) has to show: the port is opened
# in answer to the key, so a second is plenty; more gives room for a loaded machine.
SETTLE = 3.0
STEP_TIMEOUT = 15.0  # seconds for anything the program does in answer to one input
LIST_DEADLINE = 2.0  # a port appears in the list or leaves it within 1 s; 1 s more for load
REPLUG_DEADLINE = 2.5  # the program reconnects within 1.5 s of a port's return; 1 s for load


class ScenarioFailed(Exception):
    pass


def wait_until(condition, what, timeout=STEP_TIMEOUT, interval=0.05):
    """Returns the first true value of condition(); fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise ScenarioFailed("gave up after %gs waiting for %s" % (timeout, what))
        time.sleep(interval)


def end_with_parent():
    """Run in a child before it starts: it gets SIGTERM when the driver ends, however it ends."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def run(*command, timeout=30, check=True):
    result = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
    if check and result.returncode != 0:
        raise ScenarioFailed("%s failed: %s" % (" ".join(command), result.stderr.strip()))
    return result.stdout


class Sim:
    """One gimbal-sim process; its trace holds a line per frame it received and sent."""

    def __init__(self, scenario, options, name):
        self.trace = os.path.join(scenario.dir, "trace-%s.txt" % name)
        self.stderr = open(os.path.join(scenario.dir, "sim-%s.err" % name), "w")
        command = [scenario.sim_program, "--exit-with-parent", "--trace", self.trace] + options
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=self.stderr,
                                        env=scenario.env, text=True)
        self.port = self.process.stdout.readline().strip()
        if not self.port:
            self.process.wait(5)
            self.stderr.close()
            with open(self.stderr.name) as said:
                raise ScenarioFailed("gimbal-sim %s did not start: %s"
                                     % (" ".join(options), said.read().strip()[:300]))

    def frames(self, kind="REQ"):
        """(time in ns, frame bytes) of each line of that kind so far."""
        found = []
        try:
            with open(self.trace) as trace:
                for line in trace:
                    parts = line.split()
                    if len(parts) == 3 and parts[0] == kind and len(parts[2]) == 128:
                        found.append((int(parts[1]), bytes.fromhex(parts[2])))
        except FileNotFoundError:
            pass
        return found

    def requests(self, code):
        return [frame for _, frame in self.frames() if frame[12] == code]

    def writes(self):
        return self.requests(WRITE_PARAMS)

    def stop(self, sig=signal.SIGTERM):
        if self.process.poll() is None:
            self.process.send_signal(sig)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.stderr.close()


class Scenario:
    def __init__(self, name, args):
        self.name = name
        self.dir = os.path.join(args.out, name)
        os.makedirs(self.dir)
        self.sim_program = os.path.abspath(args.sim)
        self.root = os.path.join(self.dir, "root")
        run("dpkg-deb", "-x", args.deb, self.root)
        self.program_dir = os.path.join(self.root, "usr/lib/kavrel-iv")
        # As installed, the program folder is not the user's to write (root may all the same).
        os.chmod(self.program_dir, 0o555)
        home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "run")
        tmp = os.path.join(self.dir, "tmp")
        for folder in (home, tmp):
            os.makedirs(folder)
        os.makedirs(runtime, mode=0o700)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("XDG_", "QT_", "KAVREL_"))}
        env.update(HOME=home, TMPDIR=tmp, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8",
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_STATE_HOME=os.path.join(home, ".local/state"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        self.env = env
        self.sims = []
        self.app = None
        self.window = None
        self.shots = 0

    # --- processes

    def start_sim(self, *options, name=None):
        sim = Sim(self, list(options), name or str(len(self.sims) + 1))
        self.sims.append(sim)
        return sim

    def settings_path(self):
        # The program keeps sys.ini beside itself where it may write there, as root may in the
        # unpacked package; otherwise in the user's configuration folder.
        if os.access(self.program_dir, os.W_OK):
            return os.path.join(self.program_dir, "sys.ini")
        return os.path.join(self.env["XDG_CONFIG_HOME"], "Morvane/Kavrel IV/sys.ini")

    def write_settings(self, **values):
        path = self.settings_path()
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as ini:
            ini.write("[System]\n")
            for key, value in values.items():
                ini.write("%s=%s\n" % (key, value))

    def setting(self, key):
        try:
            with open(self.settings_path()) as ini:
                for line in ini:
                    if line.startswith(key + "="):
                        return line.split("=", 1)[1].strip()
        except FileNotFoundError:
            pass
        return None

    def start_app(self):
        """Starts the program as its menu entry does (Exec=kavrel-iv) and waits for its window."""
        if self.app:
            self.stop_app()
        desktop = os.path.join(self.root, "usr/share/applications/kavrel-iv.desktop")
        with open(desktop) as entry:
            command = re.search(r"^Exec=(\S+)", entry.read(), re.M).group(1)
        program = os.path.join(self.root, "usr/bin", command)
        self.app_errors = os.path.join(self.dir, "app.err")
        with open(self.app_errors, "a") as err:
            self.app = subprocess.Popen([program], env=self.env, stdout=err, stderr=err,
                                        cwd=self.env["HOME"], preexec_fn=end_with_parent)
        self.window = wait_until(lambda: self.find_window("^Kavrel IV$"), "the main window")
        return self.window

    def stop_app(self):
        if self.app and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(10)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()
        self.app = None
        self.window = None

    def close_app(self):
        """Closes the main window with its close button and waits for the program to end."""
        self.click("close")
        try:
            self.app.wait(STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise ScenarioFailed("the program did not end after its close button was clicked")
        self.app = None
        self.window = None

    def finish(self):
        self.stop_app()
        for sim in self.sims:
            sim.stop()
        os.chmod(self.program_dir, 0o755)

    # --- the screen

    def find_window(self, title):
        """The id of a visible window of the program whose title matches, else None."""
        if self.app.poll() is not None:
            with open(self.app_errors, errors="replace") as err:
                said = err.read().strip().splitlines()
            raise ScenarioFailed("the program ended with status %s%s" % (
                self.app.returncode, ": " + said[0] if said else ""))
        found = run("xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid),
                    check=False).split()
        for window in reversed(found):
            name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                                  timeout=10).stdout.decode("utf-8", "replace").strip()
            if re.search(title, name):
                return window
        return None

    def wait_window(self, title, what):
        return wait_until(lambda: self.find_window(title), what)

    def geometry(self, window=None):
        text = run("xdotool", "getwindowgeometry", "--shell", window or self.window)
        values = dict(line.split("=", 1) for line in text.split())
        return (int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"]))

    def point(self, place, window=None):
        corner, dx, dy = place
        x, y, width, height = self.geometry(window)
        if corner[1] == "r":
            x += width
        if corner[0] == "b":
            y += height
        return x + dx, y + dy

    def click(self, control, button=1, window=None, places=MAIN):
        x, y = self.point(places[control], window)
        run("xdotool", "mousemove", str(x), str(y), "click", str(button))

    def keys(self, *names):
        run("xdotool", "key", "--delay", "60", *names)

    def type(self, text):
        run("xdotool", "type", "--delay", "20", text)

    def shot(self, label):
        self.shots += 1
        path = os.path.join(self.dir, "%02d-%s.png" % (self.shots, label))
        run("import", "-window", "root", path, check=False)
        return path

    # --- the program's own records

    def log(self):
        text = ""
        for path in sorted(glob.glob(os.path.join(self.env["XDG_STATE_HOME"], "*/*/*.log"))):
            with open(path, errors="replace") as log:
                text += log.read()
        return text

    def wait_log(self, pattern, what, timeout=STEP_TIMEOUT):
        return wait_until(lambda: re.search(pattern, self.log()), what, timeout)

    def history(self, query):
        paths = glob.glob(os.path.join(self.env["XDG_DATA_HOME"], "**/history.sqlite"),
                          recursive=True)
        if not paths:
            return []
        try:
            with contextlib.closing(sqlite3.connect("file:%s?mode=ro" % paths[0], uri=True)) as db:
                return db.execute(query).fetchall()
        except sqlite3.OperationalError:  # the program is writing: ask again
            return []

    # --- steps shared by the stories

    def connect(self, sim):
        """Clicks Connect and waits until the program has read the controller."""
        self.click("connect")
        wait_until(lambda: sim.requests(READ_PARAMS), "a ReadParams request at the simulator")
        # The history takes its backup once the first read of a connection is complete.
        self.wait_log(r"backup at connect of", "the program's first read")

    def edit(self, control, *keys):
        """Clicks into a spin box and presses keys; text items are typed, the rest pressed."""
        self.click(control)
        for key in keys:
            if key.startswith("="):
                self.type(key[1:])
            else:
                self.keys(key)


def expect(condition, message):
    if not condition:
        raise ScenarioFailed(message)


def write_values(sim, since, byte):
    return [frame[byte] for frame in sim.writes()[since:]]


# --- the stories


def connect_and_set_roll_rate(s):
    """Connects to a new simulator and sets the roll rate box to 42 with digits and Return."""
    sim = s.start_sim()
    s.write_settings(Port=sim.port)
    s.start_app()
    s.shot("started")
    s.connect(sim)
    s.shot("connected")
    expect(not sim.writes(), "the program wrote before the user changed anything")
    s.edit("roll_rate", "ctrl+a", "=42", "Return")
    wait_until(lambda: 42 in write_values(sim, 0, ROLL_RATE), "WriteParams with roll rate 42")
    return sim


def check_key_sequences(s, sim, held, cases):
    """Runs key sequences in the roll rate box, each followed by a marker: a value typed into the
    heading rate box and sent with Return, which also sends every edit still waiting. So the
    trace up to the marker tells what the keys sent and what they left waiting.
    cases: (keys, roll rate the keys send themselves, roll rate the marker carries, story);
    None: nothing new, the controller keeps its value."""
    problems = []
    for marker, (keys, sends, after, story) in enumerate(cases, start=61):
        since = len(sim.writes())
        if keys[0] == "wheel-up":
            s.click("roll_rate", button=4)
            s.keys(*keys[1:])
        else:
            s.edit("roll_rate", *keys)
        s.edit("heading_rate", "ctrl+a", "=%d" % marker, "Return")
        wait_until(lambda: marker in write_values(sim, since, HEADING_RATE),
                   "WriteParams with heading rate %d" % marker)
        frames = sim.writes()[since:]
        at = next(i for i, frame in enumerate(frames) if frame[HEADING_RATE] == marker)
        before = [frame[ROLL_RATE] for frame in frames[:at]]
        after = held if after is None else after
        if sends is None and set(before) - {held}:
            problems.append("%s sent roll rate %s" % (story, sorted(set(before) - {held})))
        elif sends is not None and sends not in before:
            problems.append("%s sent %s, not %d" % (story, before or "nothing", sends))
        elif frames[at][ROLL_RATE] != after:
            problems.append("after %s the next Return elsewhere sent roll rate %d, not %d"
                            % (story, frames[at][ROLL_RATE], after))
        held = frames[at][ROLL_RATE]
    s.shot("done")
    expect(not problems, "; ".join(problems))


def scenario_connect_edit(s):
    """First connect and edits of a rate box: digits, Tab, the arrow keys, the wheel."""
    sim = connect_and_set_roll_rate(s)
    s.shot("roll-42")
    wait_until(lambda: s.history("SELECT old_value, new_value FROM changes "
                                 "WHERE field LIKE '%roll_max_rate%'") == [(SIM_ROLL_RATE, 42)],
               "the history to hold roll rate 30 -> 42")
    check_key_sequences(s, sim, 42, [
        (["ctrl+a", "=5", "Tab"], None, 5, "5 typed, Tab (the edit waits)"),
        (["Up", "Return"], 6, 6, "Up arrow, Return"),
        (["Down", "Down", "Return"], 4, 4, "Down arrow twice, Return"),
        (["wheel-up", "Return"], 5, 5, "the wheel a notch up, Return"),
    ])


def scenario_unfinished_edits(s):
    """An empty or unfinished box is never sent; Escape puts back what the box held."""
    sim = connect_and_set_roll_rate(s)
    check_key_sequences(s, sim, 42, [
        (["ctrl+a", "=2", "BackSpace", "Return"], None, None, "2 typed, BackSpace, Return"),
        (["ctrl+a", "BackSpace", "Return"], None, None, "the box emptied, Return"),
        (["ctrl+a", "=7", "Escape", "Tab"], None, None, "7 typed, Escape, Tab"),
        (["ctrl+a", "=7", "Escape", "Return"], None, None, "7 typed, Escape, Return"),
    ])


def opened_ports(scenario):
    return ", ".join(re.findall(r"opening port (.*)", scenario.log())) or "none"


def scenario_port_list(s):
    """A port that appears while the program runs is listed and chosen; one that goes away is
    removed. Stable names keep the two simulators apart even when a pseudo-terminal's number is
    used again."""
    run_dir = s.env["XDG_RUNTIME_DIR"]
    s.start_app()
    s.shot("no-device")
    first = s.start_sim("--link", os.path.join(run_dir, "gimbal-first"), name="first")
    # The list follows within a second and a single new device is chosen; the program keeps
    # the chosen port in sys.ini when it closes. (No Connect here: with the list unchanged it
    # would open whatever real port the machine has.)
    time.sleep(LIST_DEADLINE)
    s.shot("first-appeared")
    s.close_app()
    expect(s.setting("Port") == first.port,
           "the port that appeared while the program ran was not chosen (sys.ini has Port=%s)"
           % s.setting("Port"))

    s.start_app()
    first.stop()
    second = s.start_sim("--link", os.path.join(run_dir, "gimbal-second"), name="second")
    time.sleep(LIST_DEADLINE)
    s.shot("second-appeared")
    s.click("connect")
    wait_until(lambda: second.requests(READ_PARAMS),
               "the program to connect to the port that replaced the vanished one (%s); it "
               "opened %s" % (second.port, opened_ports(s)))


def scenario_replug(s):
    """The port vanishes and comes back under the same name: the program reads again."""
    link = os.path.join(s.env["XDG_RUNTIME_DIR"], "gimbal-e2e")
    sim = s.start_sim("--link", link, "--replug-after", "6", "--replug-gap", "2")
    s.write_settings(Port=link)
    s.start_app()
    s.connect(sim)
    # The link disappears, then comes back for a new pseudo-terminal (which may reuse the number).
    wait_until(lambda: not os.path.lexists(link), "the simulator to unplug", timeout=20,
               interval=0.01)
    back = wait_until(lambda: os.path.lexists(link) and time.monotonic_ns(),
                      "the simulator to plug in again", interval=0.01)
    s.shot("unplugged")
    wait_until(lambda: any(t > back for t, _ in sim.frames()),
               "a request on the returned port (the program must reconnect within 1.5 s)",
               timeout=REPLUG_DEADLINE + 2)
    seconds = (next(t for t, _ in sim.frames() if t > back) - back) / 1e9
    expect(seconds <= REPLUG_DEADLINE,
           "reconnected %.2fs after the port came back (1.5s allowed)" % seconds)
    # Reads before it writes: the controller may have changed while it was away.
    wait_until(lambda: any(frame[12] == READ_PARAMS for t, frame in sim.frames() if t > back),
               "a ReadParams request after the return")
    codes = [frame[12] for t, frame in sim.frames() if t > back]
    expect(WRITE_PARAMS not in codes[:codes.index(READ_PARAMS)],
           "the program wrote before it read the returned controller")
    s.shot("reconnected")


def scenario_upgrade_recovery(s):
    """An upgrade interrupted by the device vanishing restarts when it comes back."""
    link = os.path.join(s.env["XDG_RUNTIME_DIR"], "gimbal-e2e")
    firmware = os.path.join(s.dir, "firmware.syaf2")
    image = os.urandom(64 * 1024)
    with open(firmware, "wb") as out:
        out.write(b"\x12\x34\x56\x78" + image)
    received = os.path.join(s.dir, "received.bin")
    sim = s.start_sim("--link", link, "--line-timing", name="first")
    s.write_settings(Port=link)
    with open(s.settings_path(), "a") as ini:
        ini.write("[Log]\nDebug=true\n")
    s.start_app()
    s.connect(sim)
    s.click("page_info")
    s.click("open_firmware")
    s.wait_window("Open Firmware", "the file dialog")
    s.type(firmware)
    s.keys("Return")
    wait_until(lambda: not s.find_window("Open Firmware"), "the file dialog to close")
    s.click("start_upgrade")
    s.wait_window("Start Upgrade", "the question before the upgrade")
    s.keys("shift+Tab", "space")
    s.wait_log(r"progress (4[0-9]|[5-9][0-9])", "the upgrade to reach 40 %", timeout=60)
    s.shot("mid-upgrade")
    sim.stop(signal.SIGKILL)
    again = s.start_sim("--link", link, "--start-in-bootloader", "--boot-image", received,
                        name="restarted")
    wait_until(lambda: os.path.exists(received), "the upgrade to start over and complete",
               timeout=90)
    s.shot("recovered")
    with open(received, "rb") as data:
        expect(data.read() == image, "the image the device received differs from the file")
    # After a good upgrade the program goes back to the controller by itself.
    wait_until(lambda: again.requests(READ_PARAMS), "the link to connect after the upgrade")


def write_parameter_file(path, **changes):
    values = dict(receiver_type=1, default_gbmode=1, roll_ar_mode=0, pitch_ar_mode=0,
                  roll_max_rate=30, pitch_max_rate=30, heading_max_rate=45, roll_angle_max=30,
                  roll_angle_min=-30, pitch_angle_max=45, pitch_angle_min=-90,
                  heading_angle_max=120, heading_angle_min=-120, roll_angle_zero=0,
                  pitch_angle_zero=0, heading_angle_zero=0, motor_torque_roll=50,
                  motor_torque_tilt=60, motor_torque_pan=55)
    values.update({"dir%d" % i: 1 if i < 3 else 0 for i in range(8)})
    values.update({"index%d" % i: [2, 5, 4, 0, 0, 0, 0, 0][i] for i in range(8)})
    values.update(changes)
    with open(path, "w") as conf:
        conf.write("[General]\n")
        for key, value in values.items():
            conf.write("Kavrel_%s=%d\n" % (key, value))


def scenario_import_preview(s):
    """Import shows what would change; Escape sends nothing, OK sends the file."""
    conf = os.path.join(s.dir, "saved.conf")
    write_parameter_file(conf, roll_max_rate=12, motor_torque_pan=77)
    sim = s.start_sim()
    s.write_settings(Port=sim.port)
    s.start_app()
    s.connect(sim)
    s.click("page_tool")
    for answer in ("Escape", "Return"):
        s.click("import")
        s.wait_window("Open Config File", "the file dialog")
        s.type(conf)
        s.keys("Return")
        s.wait_window("Parameters to send", "the preview")
        s.shot("preview-" + answer)
        s.keys(answer)
        wait_until(lambda: not s.find_window("Parameters to send"), "the preview to close")
        if answer == "Escape":
            expect(not sim.writes(), "the preview sent the file although it was cancelled")
    wait_until(lambda: any(f[ROLL_RATE] == 12 and f[TORQUE_PAN] == 77 for f in sim.writes()),
               "WriteParams with the file's values")
    s.shot("imported")


def scenario_restore(s):
    """A change is undone by restoring the backup taken at connect."""
    sim = s.start_sim()
    s.write_settings(Port=sim.port)
    s.start_app()
    s.connect(sim)
    wait_until(lambda: s.history("SELECT count(*) FROM backups")[0][0] >= 1,
               "the backup at connect")
    s.edit("roll_rate", "ctrl+a", "=42", "Return")
    wait_until(lambda: 42 in write_values(sim, 0, ROLL_RATE), "WriteParams with roll rate 42")
    since = len(sim.writes())
    s.click("page_tool")
    s.click("history")
    window = s.wait_window("Parameter History", "the history window")
    s.shot("history")
    s.click("first_backup", window=window, places=HISTORY)
    s.click("restore", window=window, places=HISTORY)
    s.wait_window("Parameters to send", "the question before the restore")
    s.shot("restore-preview")
    s.keys("Return")
    wait_until(lambda: SIM_ROLL_RATE in write_values(sim, since, ROLL_RATE),
               "WriteParams with the backup's roll rate 30")


def scenario_language(s):
    """Chinese from sys.ini; the Language menu switches back to English for the next start."""
    s.write_settings(lang=1)
    s.start_app()
    s.shot("chinese")
    s.click("language")
    s.keys("Down", "Return")  # English, the first entry
    # The notice speaks the language just chosen, title and text.
    s.wait_window("^Info", "the notice in English")
    s.shot("notice-english")
    s.keys("Return")
    wait_until(lambda: s.setting("lang") == "0", "sys.ini to hold English (lang=0)")
    s.start_app()
    s.shot("english")
    s.click("language")
    s.keys("Down", "Down", "Return")  # Chinese
    s.wait_window("^信息", "the notice in Chinese")
    s.keys("Return")
    wait_until(lambda: s.setting("lang") == "1", "sys.ini to hold Chinese (lang=1)")


def focus(window):
    """What a window manager does for a new window; without it the program's shortcuts and
    tooltips (made for the active window) never show."""
    run("xdotool", "windowfocus", "--sync", window)


def tab_to_connect(s):
    """Presses Tab from the window's start, then Return on each stop, until Return has opened
    the port: the stops before Connect are the page list, Run, Stop, the port box, the refresh
    button and Write Flash, all harmless before a connection (the page list and the port box
    ignore Return, the rest at most say "connect first")."""
    focus(s.window)
    for stops in range(1, TAB_STOPS + 1):
        s.keys("Tab", "Return")
        try:
            s.wait_log(r"opening port", "Connect", timeout=SETTLE)
            return stops
        except ScenarioFailed:
            s.find_window("^Kavrel IV$")  # still running: its end is the better message
    raise ScenarioFailed("%d Tab stops and Return on each did not open the port" % TAB_STOPS)


@contextlib.contextmanager
def screen(width, height):
    """A second X server of the given size, the display of every process the block starts."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0",
                               "%dx%dx24" % (width, height), "-nolisten", "tcp", "-noreset"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                              preexec_fn=end_with_parent)
    display = server.stdout.readline().strip()
    before = os.environ["DISPLAY"]
    try:
        if not display:
            raise ScenarioFailed("Xvfb %dx%d did not start" % (width, height))
        os.environ["DISPLAY"] = ":" + display
        yield os.environ["DISPLAY"]
    finally:
        os.environ["DISPLAY"] = before
        server.terminate()
        server.wait(10)


def scenario_window_fit(s):
    """On a 1024 x 700 screen the window lies inside the screen at 100 % and at 150 %; at 150 %
    Connect is still reached from the keyboard."""
    sim = s.start_sim()
    problems = []
    for scale in ("1", "1.5"):
        with screen(1024, 700) as display:
            s.env.update(DISPLAY=display, QT_SCALE_FACTOR=scale)
            # A fresh sys.ini: no remembered size or place from the other scale.
            s.write_settings(Port=sim.port)
            s.start_app()
            s.shot("scale-" + scale)
            x, y, width, height = s.geometry()
            # At 150 % a size in whole device-independent pixels may round up by one.
            if x < 0 or y < 0 or x + width > 1025 or y + height > 701:
                problems.append("at scale %s the window is %dx%d at %d,%d"
                                % (scale, width, height, x, y))
            if scale == "1.5":
                tab_to_connect(s)
                wait_until(lambda: sim.requests(READ_PARAMS), "a ReadParams request")
            s.stop_app()
    expect(not problems, "; ".join(problems) + " on a 1024x700 screen")


def scenario_keyboard(s):
    """Tab reaches Connect and Return presses it; Ctrl+3, Ctrl+1 and Ctrl+2 show the pages whose
    controls are then clicked; Shift+Tab from Connect reaches Write Flash and Return saves."""
    sim = s.start_sim()
    s.write_settings(Port=sim.port)
    s.start_app()
    tab_to_connect(s)
    wait_until(lambda: sim.requests(READ_PARAMS), "a ReadParams request")
    s.wait_log(r"backup at connect of", "the program's first read")
    expect(not [f for f in sim.frames() if f[1][ACTION] == SAVE_FLASH],
           "Write Flash was pressed on the way to Connect while not connected")
    s.keys("shift+Tab", "Return")
    wait_until(lambda: any(f[ACTION] == SAVE_FLASH for _, f in sim.frames()),
               "a request carrying the SaveFlash action")
    s.shot("saved")
    # Each click lands on a control of the page the keys chose, so does only there what it does.
    s.keys("ctrl+3")
    s.click("open_firmware")
    focus(s.wait_window("Open Firmware", "the file dialog of the upgrade page (Ctrl+3)"))
    s.keys("Escape")
    wait_until(lambda: not s.find_window("Open Firmware"), "the file dialog to close")
    focus(s.window)
    s.keys("ctrl+1")
    s.edit("roll_rate", "ctrl+a", "=42", "Return")
    wait_until(lambda: 42 in write_values(sim, 0, ROLL_RATE),
               "WriteParams with roll rate 42 from the basic page (Ctrl+1)")
    s.keys("ctrl+2")
    s.click("history")
    s.wait_window("Parameter History", "the history window of the tool page (Ctrl+2)")
    s.shot("pages")


def scenario_tooltips(s):
    """Resting the pointer on an icon-only button shows its tooltip: a small window of the
    program beside the pointer, gone when the pointer leaves."""
    main_window = s.start_app()
    focus(main_window)
    problems = []
    for control in ("refresh", "close", "help"):
        x, y = s.point(MAIN[control])
        run("xdotool", "mousemove", str(x), str(y))
        try:
            tip = wait_until(lambda: [w for w in run("xdotool", "search", "--onlyvisible",
                                                      "--pid", str(s.app.pid), check=False).split()
                                      if w != main_window], "a tooltip", timeout=STEP_TIMEOUT)
        except ScenarioFailed:
            problems.append("no tooltip on %s" % control)
            continue
        s.shot("tip-" + control)
        tx, ty, width, height = s.geometry(tip[0])
        if width > 400 or height > 100 or abs(tx - x) > 300 or abs(ty - y) > 100:
            problems.append("the window shown over %s is %dx%d at %d,%d, no tooltip"
                            % (control, width, height, tx, ty))
        # Away from every control: the tip goes, and the next one is a new one.
        px, py = s.point(("tl", 20, 300))
        run("xdotool", "mousemove", str(px), str(py))
        wait_until(lambda: not [w for w in run("xdotool", "search", "--onlyvisible", "--pid",
                                               str(s.app.pid), check=False).split()
                                if w != main_window], "the tooltip to go")
    expect(not problems, "; ".join(problems))


SCENARIOS = [
    ("connect-edit", scenario_connect_edit),
    ("unfinished-edits", scenario_unfinished_edits),
    ("port-list", scenario_port_list),
    ("replug", scenario_replug),
    ("upgrade-recovery", scenario_upgrade_recovery),
    ("import-preview", scenario_import_preview),
    ("restore", scenario_restore),
    ("language", scenario_language),
    ("window-fit", scenario_window_fit),
    ("keyboard", scenario_keyboard),
    ("tooltips", scenario_tooltips),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--deb", required=True, help="the package to unpack")
    parser.add_argument("--sim", required=True, help="the gimbal-sim program")
    parser.add_argument("--out", help="folder for the scenarios' files (default: a new one)")
    parser.add_argument("scenarios", nargs="*", help="run only these")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("e2e: no X display: run under xvfb-run")
    names = [name for name, _ in SCENARIOS]
    for name in args.scenarios:
        if name not in names:
            sys.exit("e2e: no scenario %s (%s)" % (name, ", ".join(names)))
    args.out = args.out or tempfile.mkdtemp(prefix="kavrel-e2e-")
    os.makedirs(args.out, exist_ok=True)

    passed = failed = 0
    for name, story in SCENARIOS:
        if args.scenarios and name not in args.scenarios:
            continue
        started = time.monotonic()
        scenario = None
        try:
            scenario = Scenario(name, args)
            story(scenario)
            outcome = None
        except ScenarioFailed as problem:
            outcome = str(problem)
        except Exception:  # a fault of the driver itself counts as a failure too
            outcome = traceback.format_exc().strip().replace("\n", "\n    ")
        if scenario:
            if outcome:
                scenario.shot("failure")
            scenario.finish()
        seconds = time.monotonic() - started
        if outcome is None:
            passed += 1
            print("PASS %s (%.1fs)" % (name, seconds), flush=True)
            shutil.rmtree(os.path.join(args.out, name), ignore_errors=True)
        else:
            failed += 1
            print("FAIL %s (%.1fs): %s\n    screenshots, trace and logs: %s"
                  % (name, seconds, outcome, os.path.join(args.out, name)), flush=True)
    if not failed:
        shutil.rmtree(args.out, ignore_errors=True)
    print("e2e: %d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
