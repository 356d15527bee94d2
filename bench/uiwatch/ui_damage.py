#!/usr/bin/env python3
"""What reaches the screen and when: every drawing on the X display, from the X server's DAMAGE extension.

A watch on the root window reports each drawing operation's rectangle with the server's time of it, which
on Xvfb and Xorg is the monotonic clock in milliseconds (the clock of time.monotonic()), and in the same
stream, in the server's order, each top-level window that is mapped (shown). Nothing touches the program
watched.

  watch = DamageWatch(); ... watch.first_frame(window, t_from)
"""
import ctypes
import ctypes.util
import re
import subprocess
import threading
import time

# Damage reported rectangle by rectangle, as drawn.
REPORT_RAW_RECTANGLES = 0
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19
# A rectangle counts as drawn when this share of its cells has been drawn over.
COVERED_SHARE = 0.9
GRID = 32


class _Rectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class _DamageNotify(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("area", _Rectangle), ("geometry", _Rectangle)]


class _Map(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("damage", _DamageNotify), ("map", _Map), ("pad", ctypes.c_long * 24)]


def _geometry(window):
    """The window's root, parent, place on the screen and size, from xwininfo."""
    info = subprocess.run(["xwininfo", "-children", "-stats", "-id", str(window)], capture_output=True, text=True).stdout
    ids = dict(re.findall(r"(Root|Parent) window id: (0x[0-9a-f]+)", info))
    place = re.search(r"Absolute upper-left X:\s*(-?\d+).*Absolute upper-left Y:\s*(-?\d+).*Width:\s*(\d+).*Height:\s*(\d+)",
                      info, re.S)
    if "Root" not in ids or "Parent" not in ids:
        return None
    return int(ids["Root"], 16), int(ids["Parent"], 16), tuple(int(v) for v in place.groups()) if place else None


class DamageWatch:
    """The drawings on the display since it started, (monotonic seconds, None, x, y, width, height), and the
    top-level windows mapped, (monotonic seconds as read, window): in the server's order."""

    def __init__(self):
        self.events = []
        self._lock = threading.Lock()
        self.available = False
        try:
            x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
            damage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
        except OSError:
            return
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        damage.XDamageCreate.restype = ctypes.c_ulong
        damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        display = x11.XOpenDisplay(None)
        if not display:
            return
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not damage.XDamageQueryExtension(display, ctypes.byref(event_base), ctypes.byref(error_base)):
            return
        root = x11.XDefaultRootWindow(display)
        x11.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
        damage.XDamageCreate(display, root, REPORT_RAW_RECTANGLES)
        x11.XFlush(display)
        self._x11, self._display, self._notify = x11, display, event_base.value
        self.available = True
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        event = _Event()
        while True:
            self._x11.XNextEvent(self._display, ctypes.byref(event))
            if event.type == self._notify:
                d = event.damage
                entry = (self._seconds(d.timestamp), None, d.area.x, d.area.y, d.area.width, d.area.height)
            elif event.type == MAP_NOTIFY:
                entry = (time.monotonic(), event.map.window)
            else:
                continue
            with self._lock:
                self.events.append(entry)

    @staticmethod
    def _seconds(server_ms):
        """The server's 32-bit millisecond time as monotonic seconds (the nearest wrap to now)."""
        now_ms = int(time.monotonic() * 1000)
        wraps = (now_ms - server_ms + (1 << 31)) >> 32
        return (server_ms + (wraps << 32)) / 1000.0

    def first_frame(self, window, t_from):
        """When the window's first full frame was on the screen: the first moment by which what was drawn
        after its top-level window (its frame under a window manager) was last mapped since t_from covers
        the window. None when that cannot be told (yet)."""
        top = window
        for _ in range(8):
            found = _geometry(top)
            if not found:
                return None
            root, parent, _place = found
            if parent == root:
                break
            top = parent
        found = _geometry(window)
        if not found or not found[2]:
            return None
        x, y, w, h = found[2]
        with self._lock:
            events = list(self.events)
        mapped = [i for i, event in enumerate(events) if event[1] == top and event[0] >= t_from]
        if not mapped or w <= 0 or h <= 0:
            return None
        cells = set()
        need = COVERED_SHARE * GRID * GRID
        for t, kind, dx, dy, dw, dh in (event for event in events[mapped[-1] + 1:] if event[1] is None):
            # The grid cells of the window whose centres the drawing covers.
            columns = [i for i in range(GRID) if dx <= x + (i + 0.5) * w / GRID < dx + dw]
            rows = [j for j in range(GRID) if dy <= y + (j + 0.5) * h / GRID < dy + dh]
            cells.update((i, j) for i in columns for j in rows)
            if len(cells) >= need:
                return t
        return None
