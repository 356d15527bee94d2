#!/usr/bin/env python3
"""How long Tessaline's UI thread keeps the player waiting: a scripted player session on the real program.

Run it inside an X display (scripts/ui-figures.sh starts one). Each run is a first start in a fresh home
(to the tile-set picker, with the preview build behind it) and a second start in that home (to the board
with the held game), in which every window the menus reach is opened and closed with Esc, and a game is
played: moves, undo, redo, hint, a new deal, another tile set, another background.

The UI thread is sampled from outside every 2 ms (ui_sampler.py). A stretch is a run of samples in which
the thread is not waiting in its event loop's poll. Per step:
  key->painted  from the key (or click) to the first moment, after the step's window is visible, from
                which the UI thread stays idle for QUIET_SECONDS: the window is shown and painted. For
                a window that opens with an animation (its covers fade in, a frame every 15 ms, so the
                thread is never idle that long before the animation ends) it ends with the window's
                first full frame on the screen: the first moment by which what was drawn on the display
                since the window showed covers it (ui_damage.py, the X server's own record of drawing).
                For a step on the board (no window) it ends with the first stretch after the key: the
                board has answered.
  stretch       the longest UI stretch from the key until the step is over (its window closed again).
  settled       for a window with an opening animation: from the key to the first QUIET_SECONDS of idle
                after it showed (its animation over), the measure of key->painted for other windows.
Per session: the longest stretch after the first screen. Figures are medians over the runs. The tool's
own screenshots (finding the hinted pair) read the virtual screen's memory, not the X server.

  ui_figures.py --runs 3 --scale 1 build/bin/Tessaline
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "startup"))
import startup_figures as startup  # noqa: E402
from ui_damage import DamageWatch  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
QUIET_SECONDS = 0.03
STEP_LIMIT_SECONDS = 15.0
# After the first screen of a first start: how long to watch the work the program leaves for later.
FIRST_START_TAIL_SECONDS = 8.0
SECOND_START_TAIL_SECONDS = 2.0
DEBUG = bool(os.environ.get("UI_FIGURES_DEBUG"))


def log(text):
    if DEBUG:
        print(f"  {text}", file=sys.stderr, flush=True)


def xdotool(*args, timeout=10):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=timeout).stdout


class Sampler:
    """The UI thread's samples: (monotonic seconds, ns on a CPU, idle) from ui_sampler.py."""

    def __init__(self, pid):
        self.samples = []
        self._process = subprocess.Popen([sys.executable, os.path.join(HERE, "ui_sampler.py"), str(pid)],
                                         stdout=subprocess.PIPE, text=True)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self._process.stdout:
            t, cpu, wait, idle = line.split()
            self.samples.append((float(t), int(cpu), idle == "1", int(wait)))

    def stop(self):
        if self._process.poll() is None:
            self._process.terminate()
        self._process.wait()
        self._reader.join(2)

    def wait_until(self, t):
        """Until the sampler has seen the moment t."""
        deadline = time.monotonic() + 5
        while (not self.samples or self.samples[-1][0] < t) and time.monotonic() < deadline:
            time.sleep(0.005)

    def quiet_from(self, after, quiet=QUIET_SECONDS, limit=STEP_LIMIT_SECONDS, reacted_since=None):
        """The first moment at or after `after` from which the thread stays idle for `quiet` seconds.

        With reacted_since, the thread must first have run (used CPU) after that moment: the program has
        taken the key before its quiet counts."""
        deadline = time.monotonic() + limit
        i = 0
        reacted = reacted_since is None
        base_cpu = None
        while True:
            s = self.samples
            while i < len(s):
                t, cpu, idle, _wait = s[i]
                if not reacted:
                    if t >= reacted_since:
                        if base_cpu is None:
                            base_cpu = cpu
                        elif cpu > base_cpu:
                            reacted = True
                    i += 1
                    continue
                if t >= after and idle:
                    j = i
                    while j < len(s) and s[j][2] and s[j][0] < t + quiet:
                        j += 1
                    if j == len(s):
                        break  # not known yet
                    if s[j][0] >= t + quiet:
                        return t
                    i = j
                    continue
                i += 1
            if time.monotonic() > deadline:
                return None
            time.sleep(0.01)

    def first_answer(self, after, limit=STEP_LIMIT_SECONDS):
        """The end of the first stretch (or CPU use between two samples) after `after`."""
        deadline = time.monotonic() + limit
        i = 0
        base_cpu = None
        busy = False
        while time.monotonic() < deadline:
            s = self.samples
            while i < len(s):
                t, cpu, idle, _wait = s[i]
                i += 1
                if t < after:
                    continue
                if base_cpu is None:
                    base_cpu = cpu
                    busy = not idle
                    continue
                if not idle:
                    busy = True
                elif busy or cpu > base_cpu:
                    return t
            time.sleep(0.01)
        return None

    def stretches(self, t_from, t_to):
        """The stretches (start, seconds) from t_from to t_to."""
        out = []
        start = None
        for t, _cpu, idle, _wait in self.samples:
            if t < t_from:
                continue
            if t > t_to:
                break
            if not idle and start is None:
                start = t
            elif idle and start is not None:
                out.append((start, t - start))
                start = None
        if start is not None:
            out.append((start, t_to - start))
        return out

    def longest(self, t_from, t_to):
        found = self.stretches(t_from, t_to)
        if DEBUG and found:
            start, seconds = max(found, key=lambda f: f[1])
            inside = [sample for sample in self.samples if start <= sample[0] <= start + seconds]
            if len(inside) > 1:
                # Where the time went: on a CPU, waiting for one, or asleep (a disk, a lock).
                cpu = (inside[-1][1] - inside[0][1]) / 1e6
                runq = (inside[-1][3] - inside[0][3]) / 1e6
                log(f"longest stretch {seconds * 1000:.0f} ms: cpu {cpu:.0f} ms, waiting for a cpu {runq:.0f} ms, "
                    f"asleep {max(0.0, seconds * 1000 - cpu - runq):.0f} ms")
        return max((seconds for _start, seconds in found), default=0.0)

    def painted(self, t_before, t_seen):
        """The first quiet moment after a window showed between t_before and t_seen: the paint that
        follows its showing may have started before the poll saw it."""
        self.wait_until(t_seen)
        start = t_before
        for begin, _seconds in self.stretches(t_before, t_seen):
            start = max(start, begin)
        return self.quiet_from(start)

    def largest_gap(self, t_from):
        s = [sample for sample in self.samples if sample[0] >= t_from]
        return max((b[0] - a[0] for a, b in zip(s, s[1:])), default=0.0)


class Step:
    """One thing the player does: keys (the last one is timed), a window it opens and how it closes."""

    def __init__(self, name, keys, window=None, close=("Escape",), then=None, board=False, animated=False):
        self.name = name
        self.keys = keys.split() if isinstance(keys, str) else keys
        self.window = window  # a pattern of the window title that shows, None for a step on the board
        self.close = close
        # A click in the step's window that opens the window measured: (place(width) -> (x, y) in
        # logical pixels of the window, title pattern of the window it opens).
        self.then = then
        self.board = board
        # The measured window opens with an animation: painted is its first frame.
        self.animated = animated


# Every window the main window's menus reach, the menus walked with the keyboard ("alt+x" opens a menu
# on its first item; disabled items are skipped).
WINDOW_STEPS = [
    Step("game picker", "ctrl+g", r"^Select a Game$"),
    # The game picker's Flow View button, at the right of its top bar.
    Step("cover flow", "ctrl+g", r"^Select a Game$", then=(lambda width: (width - 50, 21), r"^Select Game$"), animated=True),
    Step("game number", "alt+g Up Up Right Down Right Down Return", r"^Select a game number$"),
    Step("add favourite", "alt+g Down Down Down Right Return", r"^Add Favorite$"),
    Step("organise favourites", "alt+g Down Down Down Right Down Return", r"^Favorite games$"),
    Step("tile-set picker", "ctrl+i", r"^Select Tiles$"),
    Step("background picker", "alt+a Down Return", r"^Select Background$"),
    Step("layout manager", "ctrl+l", r"^Layout Manager$"),
    Step("options", "ctrl+o", r"^Options$"),
    Step("players", "alt+t Down Return", r"^Players$"),
    # The players window's Picture button, fourth in its tool bar.
    Step("player picture chooser", "alt+t Down Return", r"^Players$", then=(lambda width: (244, 30), r"^Select Player$"),
         animated=True),
    Step("comments", "alt+t Down Down Down Down Return", r"^Comments$"),
    Step("statistics", "ctrl+t", r"^Statistics$"),
    Step("hi-scores", "ctrl+shift+t", r"^Hi-Scores"),
    Step("log statistics", "alt+s Down Down Return", r"^Log statistics$"),
    Step("about", "alt+h Return", r"^About "),
    # The information panels lie on the board: shown and hidden again.
    Step("tile legend", "alt+t Down Down Return", board=True),
    Step("tile legend", "alt+t Down Down Return", board=True),
    Step("game info", "alt+t Down Down Down Return", board=True),
    Step("game info", "alt+t Down Down Down Return", board=True),
]
# The layout editor takes the board (the game ends); the session quits from it.
EDITOR_STEP = Step("layout editor", "alt+l Return", board=True)


class Session:
    """One start of the program under the sampler."""

    def __init__(self, command, home, scale, damage):
        self.program = startup.Program("tessaline", command, scale)
        self.env = self.program.environment(home)
        self.started = time.monotonic()
        self.process = subprocess.Popen(self.program.command, env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.pid = self.process.pid
        self.sampler = Sampler(self.pid)
        self.damage = damage
        self.main_window = None
        self.first_screen = None

    def titles(self):
        return startup.window_names(self.pid)

    def wait_window(self, pattern, present=True, limit=STEP_LIMIT_SECONDS):
        """Polls until a visible window of the program's with a matching title shows (or none is left).

        Gives the moment of the last poll that did not see it yet (the change came after it), the moment
        it was seen, and the window."""
        deadline = time.monotonic() + limit
        t_before = time.monotonic()
        while time.monotonic() < deadline:
            t_poll = time.monotonic()
            found = xdotool("search", "--all", "--onlyvisible", "--pid", str(self.pid), "--name", pattern).split()
            if bool(found) == present:
                return t_before, time.monotonic(), (int(found[0]) if found else None)
            t_before = t_poll
            time.sleep(0.002)
        return None, None, None

    def wait_only_main(self, limit):
        """Until the main window is the only one of the program's that shows."""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            if all(name.startswith("Tessaline") for name in self.titles().values()):
                return time.monotonic()
            time.sleep(0.01)
        return None

    def wait_first_screen(self, pattern):
        t_visible, _seen, _window = self.wait_window(pattern, limit=60)
        if t_visible is None:
            raise RuntimeError("no first screen")
        self.first_screen = self.sampler.quiet_from(t_visible, quiet=0.1, limit=60)
        return self.first_screen - self.started

    def activate_main(self):
        names = self.titles()
        log(f"windows {names}")
        self.main_window = next((w for w, name in names.items() if name.startswith("Tessaline v")), self.main_window)
        # The pointer off the board, where it highlights no tile.
        xdotool("mousemove", "5", "5")
        try:
            xdotool("windowactivate", "--sync", str(self.main_window), timeout=5)
        except subprocess.TimeoutExpired:
            log("the main window did not become active")

    def key(self, key):
        xdotool("key", "--clearmodifiers", key)

    def settle(self, after=None, quiet=0.15):
        return self.sampler.quiet_from(after or time.monotonic(), quiet=quiet) or time.monotonic()

    def run_keys(self, keys):
        """All keys but the last untimed; the moment the last one goes."""
        for key in keys[:-1]:
            self.key(key)
            time.sleep(0.12)
        self.settle(quiet=0.05)
        t_key = time.monotonic()
        self.key(keys[-1])
        return t_key

    def window_step(self, step):
        self.activate_main()
        self.settle()
        if step.board:
            return self.board_step(step.name, lambda: self.run_keys(step.keys), painted=True)
        t_key = self.run_keys(step.keys)
        t_before, t_seen, window = self.wait_window(step.window)
        if t_seen is None:
            raise RuntimeError(f"{step.name}: no window")
        t_painted = self.sampler.painted(t_before, t_seen)
        if step.then:
            t_key, t_before, t_seen, window = self.click_in(window, t_painted, *step.then)
            t_painted = self.sampler.painted(t_before, t_seen) if t_seen else None
        t_settled = t_painted
        if step.animated and t_seen:
            t_painted = self.first_frame(step.name, t_key, t_before, window) or t_settled
        for keys in step.close:
            if keys.startswith("alt+"):
                self.activate_main()
                self.run_keys(keys.split())
            else:
                self.key(keys)
        # Whatever the step opened is closed again (the cover flow may lead back to the picker).
        t_gone = None
        for _ in range(3):
            t_gone = self.wait_only_main(limit=3)
            if t_gone:
                break
            self.key("Escape")
        t_gone = t_gone or time.monotonic()
        t_end = self.settle(t_gone)
        result = {"k2p": t_painted - t_key if t_painted else None, "stretch": self.sampler.longest(t_key, t_end)}
        if step.animated:
            result["settled"] = t_settled - t_key if t_settled else None
        return result

    def click_in(self, window, t_painted, place, title):
        """A click in the window at place(its width); the moment of the click, and the moments between
        which the window it opens showed (None when it did not)."""
        geometry = xdotool("getwindowgeometry", str(window))
        width = int(re.search(r"Geometry: (\d+)x(\d+)", geometry).group(1)) // self.program.scale
        x, y = place(width)
        self.settle(t_painted)
        t_key = time.monotonic()
        xdotool("mousemove", "--window", str(window), str(x * self.program.scale), str(y * self.program.scale), "click", "1")
        t_before, t_seen, opened = self.wait_window(title)
        return t_key, t_before, t_seen, opened

    def first_frame(self, name, t_key, t_before, window):
        """When the window's first full frame was on the screen (ui_damage.py); None when the display
        cannot tell."""
        if not self.damage.available:
            log(f"{name}: no first frame known, key->painted is the settled figure")
            return None
        t_frame = self.damage.first_frame(window, t_key)
        if t_frame is None:
            log(f"{name}: no first frame found, key->painted is the settled figure")
        if DEBUG and t_frame:
            around = self.sampler.stretches(t_frame - 0.2, t_frame + 0.05)
            log(f"{name}: seen not shown yet {1000 * (t_before - t_key):.0f} ms after the key, first frame on the screen at "
                f"{1000 * (t_frame - t_key):.0f} ms; stretches around it "
                f"{[(round(1000 * (b - t_key)), round(1000 * d)) for b, d in around]}")
        return t_frame

    def board_step(self, name, action, painted=False):
        """A step on the board: the time to its first answer (with painted, to the end of its work) and
        the longest stretch until it settles."""
        self.settle()
        t_key = time.monotonic()
        t_key = action() or t_key
        t_answer = self.sampler.first_answer(t_key)
        if painted and t_answer:
            t_answer = self.sampler.quiet_from(t_answer, reacted_since=None)
        t_end = self.settle(t_answer or t_key, quiet=0.3)
        extra = {w: n for w, n in self.titles().items() if w != self.main_window}
        if extra:
            # Not what the step is about (a message, a window a stray click opened): closed again.
            print(f"  {name}: unexpected windows {extra}", file=sys.stderr, flush=True)
            for _ in range(3):
                self.key("Escape")
                if self.wait_only_main(limit=2):
                    break
        return {"k2p": (t_answer - t_key) if t_answer else None, "stretch": self.sampler.longest(t_key, t_end)}

    def quit(self):
        self.activate_main()
        self.key("ctrl+q")
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline and self.process.poll() is None:
            time.sleep(0.05)
        self.close()

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.sampler.stop()


def screenshot(path):
    """The whole screen as a picture. Read from the virtual screen's memory where ui-figures.sh shares it:
    asking the X server for the screen (import) keeps it busy for seconds at 3840 x 2400, and every paint
    of the program waits for it meanwhile, a stretch the program did not make."""
    screen = os.path.join(os.environ.get("UI_FIGURES_FBDIR", ""), "Xvfb_screen0")
    if not os.environ.get("UI_FIGURES_FBDIR") or not os.path.exists(screen):
        subprocess.run(["import", "-window", "root", path], capture_output=True)
        return
    # A copy at once (the screen changes while it is converted).
    copy = path + ".xwd"
    shutil.copyfile(screen, copy)
    subprocess.run(["convert", "xwd:" + copy, path], capture_output=True)
    os.remove(copy)


def hinted_pair(session, workdir):
    """The screen places of the pair the hint shows: what changes on the screen while it shows."""
    before, during = os.path.join(workdir, "before.png"), os.path.join(workdir, "during.png")
    session.activate_main()
    session.settle()
    screenshot(before)
    session.key("ctrl+m")
    time.sleep(0.25)
    screenshot(during)
    session.settle(quiet=0.3)
    out = subprocess.run(["convert", before, during, "-compose", "difference", "-composite", "-colorspace", "gray",
                          "-threshold", "4%", "-define", "connected-components:verbose=true",
                          "-define", "connected-components:area-threshold=200",
                          "-connected-components", "8", "null:"], capture_output=True, text=True).stdout
    # Tile-sized changes on the board: not the tool bar, the status bar's clock or the pointer.
    scale = session.program.scale
    height = int(xdotool("getdisplaygeometry").split()[1])
    blobs = []
    for line in out.splitlines():
        m = re.match(r"\s*\d+: (\d+)x(\d+)\+(\d+)\+(\d+) ([\d.]+),([\d.]+) (\d+) (?:srgb|gray)\((\d+)", line)
        if m and int(m.group(8)) > 0:
            w, h, x, y = (int(m.group(k)) for k in range(1, 5))
            if w >= 24 * scale and h >= 30 * scale and y > 90 * scale and y + h < height - 40 * scale:
                blobs.append((w * h, x + w // 2, y + h // 2))
    blobs.sort(reverse=True)
    return [(x, y) for _area, x, y in blobs[:2]] if len(blobs) >= 2 else None


def click(x, y):
    xdotool("mousemove", "--sync", str(x), str(y), "click", "1")


def play_steps(session, workdir, moves):
    """A game played: moves found with the hint, undo, redo, hint, a new deal, another tile set and
    background."""
    figures = {}

    def record(name, result):
        log(f"{name}: {result}")
        figures.setdefault(name, []).append(result)

    session.activate_main()
    record("new deal", session.board_step("new deal", lambda: session.key("ctrl+n")))
    session.settle(quiet=0.5)
    for _ in range(moves):
        pair = hinted_pair(session, workdir)
        if not pair:
            log("no hinted pair found")
            break
        record("select tile", session.board_step("select tile", lambda: click(*pair[0])))
        record("match pair", session.board_step("match pair", lambda: click(*pair[1])))
        xdotool("mousemove", "5", "5")
    record("undo", session.board_step("undo", lambda: session.key("ctrl+z")))
    record("redo", session.board_step("redo", lambda: session.key("ctrl+shift+z")))
    record("hint", session.board_step("hint", lambda: session.key("ctrl+m")))
    # The hint shows for 0.8 s with the window answering but the player's keys dropped.
    time.sleep(1.0)
    # Another tile set and background, chosen in their pickers with the arrow keys.
    for name, keys, title in (("tile-set change", "ctrl+i", r"^Select Tiles$"),
                              ("background change", "alt+a Down Return", r"^Select Background$")):
        session.activate_main()
        session.run_keys(keys.split())
        _before, t_visible, _ = session.wait_window(title)
        if t_visible is None:
            log(f"{name}: no picker")
            continue
        session.settle(t_visible, quiet=0.3)
        session.key("Right")
        session.settle(quiet=0.1)
        record(name, session.board_step(name, lambda: session.key("Return")))
        session.wait_window(title, present=False, limit=5)
    return {name: {"k2p": max((r["k2p"] or 0) for r in results), "stretch": max(r["stretch"] for r in results)}
            for name, results in figures.items()}


def one_run(command, scale, workdir, moves, damage):
    home = tempfile.mkdtemp(prefix="ui-figures-", dir=workdir)
    figures = {}
    try:
        # First start: the tile-set picker over the board, the preview build behind it.
        session = Session(command, home, scale, damage)
        try:
            figures["first start: to first screen"] = {"k2p": session.wait_first_screen(r"^Select Tiles$"),
                                                       "stretch": session.sampler.longest(session.started, session.first_screen)}
            tail_end = session.first_screen + FIRST_START_TAIL_SECONDS
            time.sleep(max(0.0, tail_end - time.monotonic()))
            figures["first start: after first screen"] = {"k2p": None, "stretch": session.sampler.longest(session.first_screen, tail_end)}
            # The pickers closed and a game dealt: the close holds it for the second start.
            session.key("Escape")
            session.wait_window(r"^Select a Game$")
            session.settle(quiet=0.3)
            session.key("Escape")
            session.wait_window(r"^Select a Game$", present=False)
            session.activate_main()
            session.key("ctrl+n")
            session.settle(quiet=0.5)
            session.quit()
        finally:
            session.close()
        startup.tessaline_skip_tile_picker(home)
        # Second start: the board with the held game; every window, then play.
        session = Session(command, home, scale, damage)
        try:
            figures["second start: to first screen"] = {"k2p": session.wait_first_screen(r"^Tessaline"),
                                                        "stretch": session.sampler.longest(session.started, session.first_screen)}
            time.sleep(SECOND_START_TAIL_SECONDS)
            for step in WINDOW_STEPS:
                try:
                    result = session.window_step(step)
                    log(f"{step.name}: {result}")
                    if step.name in figures:
                        result = {key: max(value or 0, figures[step.name][key] or 0) for key, value in result.items()}
                    figures[step.name] = result
                except (RuntimeError, subprocess.TimeoutExpired) as error:
                    print(f"  {error}; windows {session.titles()}", file=sys.stderr, flush=True)
                    if DEBUG:
                        screenshot(os.path.join(os.environ.get("UI_FIGURES_DEBUG_DIR", "/tmp"), f"ui-figures-{step.name}.png"))
                    session.key("Escape")
                    session.settle(quiet=0.3)
            try:
                figures.update(play_steps(session, workdir, moves))
                figures[EDITOR_STEP.name] = session.window_step(EDITOR_STEP)
                log(f"layout editor: {figures[EDITOR_STEP.name]}")
            except (RuntimeError, subprocess.TimeoutExpired) as error:
                print(f"  play: {error}; windows {session.titles()}", file=sys.stderr, flush=True)
            session.activate_main()
            t_end = time.monotonic()
            figures["second start: longest after first screen"] = {"k2p": None, "stretch": session.sampler.longest(session.first_screen, t_end)}
            figures["sampler: largest gap"] = {"k2p": None, "stretch": session.sampler.largest_gap(session.first_screen)}
            session.quit()
        finally:
            session.close()
    finally:
        shutil.rmtree(home, ignore_errors=True)
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--moves", type=int, default=3, help="pairs matched in the play steps")
    parser.add_argument("command", help="the Tessaline to run")
    args = parser.parse_args()
    wm = startup.ensure_window_manager()
    damage = DamageWatch()
    workdir = tempfile.mkdtemp(prefix="ui-figures-")
    runs = []
    load = []
    try:
        for run in range(args.runs):
            load.append(os.getloadavg()[0])
            try:
                runs.append(one_run(args.command, args.scale, workdir, args.moves, damage))
            except RuntimeError as error:
                print(f"run {run + 1}: {error}", file=sys.stderr, flush=True)
                continue
            print(f"run {run + 1} done", file=sys.stderr, flush=True)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
        if wm:
            wm.terminate()
    names = []
    for figures in runs:
        names += [name for name in figures if name not in names]
    print(f"{args.command}, scale {args.scale}, {len(runs)} of {args.runs} runs, medians; load average {statistics.median(load or [0]):.1f}")
    print(f"{'step':<42}{'key->painted ms':>16}{'stretch ms':>12}{'settled ms':>12}")
    for name in names:
        def med(key):
            values = [f[name][key] for f in runs if name in f and f[name].get(key) is not None]
            return f"{statistics.median(values) * 1000:.0f}" if values else "-"
        print(f"{name:<42}{med('k2p'):>16}{med('stretch'):>12}{med('settled'):>12}")


if __name__ == "__main__":
    main()
