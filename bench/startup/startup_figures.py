#!/usr/bin/env python3
"""Times programs from their start to their first settled screen, with their CPU time and peak memory.

Run it inside an X display (xvfb-run, see scripts/speed-figures.sh); it starts a window manager of its
own when none runs. Every program gets a fresh home for its first start and keeps it for its second;
the programs take turns run by run, and the figures are medians over the runs.

  startup_figures.py --runs 5 --scale 1 tessaline=build/bin/Tessaline kmahjongg=/usr/games/kmahjongg

A screen is settled when a window of the program shows and the program then uses less than
QUIET_SHARE of a core for QUIET_SECONDS; the time to it is the time of the last busy moment before that
quiet stretch. The peak memory of a first start is taken once the program has gone quiet for good
(after the work it does in the background once its first screen shows).
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SAMPLE_SECONDS = 0.01
QUIET_SECONDS = 0.4
QUIET_SHARE = 0.05
# After the first screen: the background work counts as over after this long without work.
TAIL_QUIET_SECONDS = 2.0
TAIL_LIMIT_SECONDS = 40.0
START_LIMIT_SECONDS = 60.0
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User and system time of the whole process, its ended threads included."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def xdotool(*args):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    return result.stdout.split()


def visible_windows(pid):
    return xdotool("search", "--onlyvisible", "--pid", str(pid))


class Watch:
    """Samples a running program's CPU time; notes when its first window shows."""

    def __init__(self, pid, started):
        self.pid = pid
        self.started = started
        self.samples = []  # (seconds since start, cpu seconds)
        self.first_window = None
        self._stop = False
        self._windows = threading.Thread(target=self._watch_windows, daemon=True)
        self._windows.start()

    def _watch_windows(self):
        while not self._stop and self.first_window is None:
            try:
                if visible_windows(self.pid):
                    self.first_window = time.monotonic() - self.started
                    return
            except OSError:
                return
            time.sleep(0.05)

    def sample(self):
        self.samples.append((time.monotonic() - self.started, cpu_seconds(self.pid)))

    def alive(self):
        return os.path.exists(f"/proc/{self.pid}") and open(f"/proc/{self.pid}/stat").read().split(")")[1].split()[0] != "Z"

    def quiet_since(self, quiet_seconds, after=0.0):
        """The start of the first stretch of quiet_seconds with little work, at or after `after`."""
        s = self.samples
        j = 0
        for i in range(len(s)):
            if s[i][0] < after:
                continue
            while j < len(s) and s[j][0] < s[i][0] + quiet_seconds:
                j += 1
            if j == len(s):
                return None
            if s[j][1] - s[i][1] <= QUIET_SHARE * quiet_seconds + 1.0 / TICKS:
                return i
        return None

    def wait_settled(self, after=0.0, quiet_seconds=QUIET_SECONDS, limit=START_LIMIT_SECONDS):
        """Samples until the program shows a window and goes quiet; the settle time and its CPU time."""
        while True:
            self.sample()
            if self.first_window is not None:
                i = self.quiet_since(quiet_seconds, max(after, self.first_window))
                if i is not None:
                    return self.samples[i]
            if self.samples[-1][0] > limit or not self.alive():
                raise RuntimeError("the program did not settle")
            time.sleep(SAMPLE_SECONDS)

    def stop(self):
        self._stop = True


def ensure_window_manager():
    """Starts openbox on this display when no window manager runs on it (others' displays do not count)."""
    check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout
    if "window id" in check or not shutil.which("openbox"):
        return None
    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout
        if "window id" in check:
            break
        time.sleep(0.05)
    return wm


def window_names(pid):
    names = {}
    for window in visible_windows(pid):
        name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout.strip()
        if name:
            names[int(window)] = name
    return names


def press(pid, key):
    """The key on the program's newest named window."""
    names = window_names(pid)
    if not names:
        return
    window = max(names)
    if os.environ.get("STARTUP_FIGURES_DEBUG"):
        print(f"  {key} to {names[window]}", file=sys.stderr)
    subprocess.run(["xdotool", "windowactivate", "--sync", str(window)], capture_output=True, timeout=5)
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], capture_output=True, timeout=5)


def wait_for_windows(pid, test, limit=30.0):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        if test(list(window_names(pid).values())):
            return
        time.sleep(0.05)
    raise RuntimeError("the expected window did not show")


class Program:
    def __init__(self, name, command, scale):
        self.name = name
        self.command = command.split()
        self.scale = scale
        self.tessaline = "tessaline" in name.lower()

    def environment(self, home):
        env = dict(os.environ)
        env["HOME"] = home
        env["XDG_DATA_HOME"] = os.path.join(home, ".local/share")
        env["XDG_CONFIG_HOME"] = os.path.join(home, ".config")
        env["XDG_CACHE_HOME"] = os.path.join(home, ".cache")
        env["XDG_STATE_HOME"] = os.path.join(home, ".local/state")
        env.pop("QT_QPA_PLATFORM", None)
        env["QT_SCALE_FACTOR"] = str(self.scale)
        env["GDK_SCALE"] = str(self.scale)
        for folder in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            os.makedirs(env[folder], exist_ok=True)
        return env

    def start(self, home, first):
        """One start: the figures of its first settled screen, then the program is closed."""
        env = self.environment(home)
        started = time.monotonic()
        process = subprocess.Popen(["dbus-run-session", "--", *self.command] if not self.tessaline else self.command,
                                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pid = process.pid
        if not self.tessaline:
            # The program itself, under the session bus.
            pid = self._child_of(process.pid, started)
        watch = Watch(pid, started)
        figures = {}
        try:
            settle, cpu = watch.wait_settled()
            figures["time"] = settle
            figures["cpu"] = cpu
            figures["rss"] = peak_rss_mb(pid)
            if first:
                # The background work a first start leaves for later (previews) counts in its peak.
                watch.wait_settled(after=settle + 0.5, quiet_seconds=TAIL_QUIET_SECONDS, limit=settle + TAIL_LIMIT_SECONDS)
                figures["rss_with_background_work"] = peak_rss_mb(pid)
            self._close(pid, process, watch, first)
        finally:
            watch.stop()
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        return figures

    def _child_of(self, parent, started):
        binary = os.path.basename(self.command[0])
        while time.monotonic() - started < 10:
            for pid in os.listdir("/proc"):
                if not pid.isdigit():
                    continue
                try:
                    with open(f"/proc/{pid}/stat") as f:
                        stat = f.read()
                except OSError:
                    continue
                name = stat.split("(", 1)[1].rsplit(")", 1)[0]
                ppid = int(stat.rsplit(")", 1)[1].split()[1])
                if ppid == parent and binary.startswith(name[:15]):
                    return int(pid)
            time.sleep(0.002)
        raise RuntimeError(f"{binary} did not start")

    def _close(self, pid, process, watch, first):
        if self.tessaline and first:
            # The tile-set picker and the game picker closed, and a new game: the close holds it, so
            # the next start resumes it on the board.
            steps = (("Escape", lambda names: "Select a Game" in names),
                     ("Escape", lambda names: "Select a Game" not in names),
                     ("ctrl+n", lambda names: any("[" in name for name in names)))
            for key, shown in steps:
                press(pid, key)
                wait_for_windows(pid, shown)
                watch.wait_settled(after=watch.samples[-1][0])
        # A key that comes while the new deal's tiles are still falling is dropped: asked again until
        # the program has closed (and held the game for the next start).
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and process.poll() is None and watch.alive():
            press(pid, "ctrl+q")
            asked = time.monotonic()
            while time.monotonic() < min(deadline, asked + 2) and process.poll() is None and watch.alive():
                time.sleep(0.05)
        if os.environ.get("STARTUP_FIGURES_DEBUG"):
            print(f"  closed: {process.poll() is not None}", file=sys.stderr)


def tessaline_skip_tile_picker(home):
    """The player unticked "Show at Startup" in the tile-set picker."""
    path = os.path.join(home, ".local/share/Tessaline/cnfg.dat")
    lines = open(path, encoding="latin-1").read().splitlines() if os.path.exists(path) else []
    out, in_section, done = [], False, False
    for line in lines:
        if line.strip().startswith("["):
            if in_section and not done:
                out.append("Select_Tile_Set_Startup=N")
                done = True
            in_section = line.strip().lower() == "[preference]"
        if in_section and line.split("=", 1)[0].strip().lower() == "select_tile_set_startup":
            line, done = "Select_Tile_Set_Startup=N", True
        out.append(line)
    if not done:
        if not in_section:
            out.append("[Preference]")
        out.append("Select_Tile_Set_Startup=N")
    with open(path, "w", encoding="latin-1", newline="\r\n") as f:
        f.write("\n".join(out) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("programs", nargs="+", help="name=command")
    args = parser.parse_args()
    wm = ensure_window_manager()
    programs = [Program(*p.split("=", 1), args.scale) for p in args.programs]
    results = {p.name: {"first": [], "second": []} for p in programs}
    try:
        for run in range(args.runs):
            order = programs[run % len(programs):] + programs[:run % len(programs)]
            for program in order:
                home = tempfile.mkdtemp(prefix="startup-figures-")
                try:
                    first = program.start(home, True)
                    if program.tessaline:
                        tessaline_skip_tile_picker(home)
                    second = program.start(home, False)
                    results[program.name]["first"].append(first)
                    results[program.name]["second"].append(second)
                    print(f"run {run + 1} {program.name}: first {first}, second {second}", file=sys.stderr, flush=True)
                except RuntimeError as error:
                    print(f"run {run + 1} {program.name}: {error}", file=sys.stderr, flush=True)
                finally:
                    shutil.rmtree(home, ignore_errors=True)
    finally:
        if wm:
            wm.terminate()
    print(f"scale {args.scale}, {args.runs} runs, medians")
    print(f"{'program':<18}{'first s':>10}{'first cpu':>11}{'first MB':>10}{'MB +bg':>9}"
          f"{'second s':>10}{'second cpu':>12}{'second MB':>11}")
    for program in programs:
        r = results[program.name]
        if not r["first"]:
            print(f"{program.name:<18} no figures")
            continue

        def med(kind, key):
            values = [f[key] for f in r[kind] if key in f]
            return statistics.median(values) if values else float("nan")

        print(f"{program.name:<18}{med('first', 'time'):>10.3f}{med('first', 'cpu'):>11.2f}{med('first', 'rss'):>10.1f}"
              f"{med('first', 'rss_with_background_work'):>9.1f}{med('second', 'time'):>10.3f}{med('second', 'cpu'):>12.2f}"
              f"{med('second', 'rss'):>11.1f}")


if __name__ == "__main__":
    main()
