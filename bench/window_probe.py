#!/usr/bin/env python3
"""Starts a windowed program on the current X display and measures it from outside.

Used by measure-startup and measure-idle; talks to the X server through
libX11 with ctypes, so it needs no Python packages.

  window_probe.py start [--settle-ms MS] [--timeout S] -- PROGRAM [ARGS...]
      Launches PROGRAM, waits for the X server's MapNotify of its first
      top-level window, waits MS more and reads its memory and CPU time, then
      ends it. Prints one line of key=value figures: map_ms (launch to
      MapNotify), paint_ms (launch to the last drawing inside the window
      within the settle time, i.e. its first full frame; n/a without the
      DAMAGE extension), rss_kb, anon_kb, file_kb (from /proc/PID/status)
      map_cpu_ms and cpu_ms (CPU time of all threads when the window was
      mapped and after the settle time).

  window_probe.py idle [--seconds S] [--settle-ms MS] [--modal WAY] -- PROGRAM
      Launches PROGRAM, waits until its window is mapped and MS more, then
      reads the CPU time it uses over S seconds; then opens a modal window in
      it (WAY: about = menu "Справка", second item, options = menu "Опции",
      first item, win = click cells until a message box comes, auto = the
      first of these that works, none; or guide = key F1, the guide, which is
      not modal) and reads the CPU time over S seconds again.
      Prints one line per stretch: stretch=idle|modal ... cpu_ms=... or
      cpu_ms=n/a with a reason.

Times are taken when the X event arrives (select() on the connection), so
their resolution is far below a millisecond.
"""

import argparse
import ctypes
import os
import select
import signal
import subprocess
import sys
import time

# --- libX11 through ctypes -------------------------------------------------

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


class XDamageNotifyEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("drawable", ctypes.c_ulong),
        ("damage", ctypes.c_ulong),
        ("level", ctypes.c_int),
        ("more", ctypes.c_int),
        ("timestamp", ctypes.c_ulong),
        ("x", ctypes.c_short),
        ("y", ctypes.c_short),
        ("width", ctypes.c_ushort),
        ("height", ctypes.c_ushort),
    ]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def load_xlib():
    try:
        x = ctypes.CDLL("libX11.so.6")
    except OSError as error:
        sys.exit(f"window_probe: libX11 not found ({error})")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XTranslateCoordinates.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_ulong)]
    x.XGetGeometry.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
        ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)]
    x.XSetErrorHandler.argtypes = [ERROR_HANDLER]
    x.XSetErrorHandler.restype = ctypes.c_void_p
    return x


class Display:
    """One connection that hears every top-level window being mapped."""

    def __init__(self):
        self.x = load_xlib()
        self.dpy = self.x.XOpenDisplay(None)
        if not self.dpy:
            sys.exit(f"window_probe: cannot open the display {os.environ.get('DISPLAY', '')!r}")
        # A window may be gone by the time its properties are read: ignore
        # such errors instead of letting Xlib end the process.
        self._ignore = ERROR_HANDLER(lambda _d, _e: 0)
        self.x.XSetErrorHandler(self._ignore)
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self.pid_atom = self.x.XInternAtom(self.dpy, b"_NET_WM_PID", 0)
        self.x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XSync(self.dpy, 0)
        self.fd = self.x.XConnectionNumber(self.dpy)
        self.damage_event = None

    def watch_drawing(self):
        """Asks for an event whenever anything is drawn on the screen (the
        DAMAGE extension on the root window, which covers its children).
        Returns False where the extension or its library is missing."""
        try:
            damage = ctypes.CDLL("libXdamage.so.1")
        except OSError:
            return False
        damage.XDamageQueryExtension.argtypes = [
            ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        damage.XDamageCreate.restype = ctypes.c_ulong
        damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not damage.XDamageQueryExtension(self.dpy, ctypes.byref(event_base),
                                            ctypes.byref(error_base)):
            return False
        report_raw_rectangles = 0
        damage.XDamageCreate(self.dpy, self.root, report_raw_rectangles)
        self.x.XSync(self.dpy, 0)
        self.damage_event = event_base.value
        return True

    def rectangle(self, window):
        """x, y, width, height of a window on the screen, or None."""
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        if not self.x.XGetGeometry(self.dpy, window, ctypes.byref(root), ctypes.byref(x),
                                   ctypes.byref(y), ctypes.byref(width), ctypes.byref(height),
                                   ctypes.byref(border), ctypes.byref(depth)):
            return None
        child = ctypes.c_ulong()
        if not self.x.XTranslateCoordinates(self.dpy, window, self.root, 0, 0, ctypes.byref(x),
                                            ctypes.byref(y), ctypes.byref(child)):
            return None
        return x.value, y.value, width.value, height.value

    def last_drawing(self, window, deadline):
        """Reads events until deadline; returns when (monotonic ns) the last
        drawing inside the window's rectangle arrived, or None."""
        area = self.rectangle(window)
        last = None
        event = XEvent()
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                arrived = time.monotonic_ns()
                if area is None or event.type != self.damage_event:
                    continue
                drawn = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XDamageNotifyEvent))[0]
                x, y, width, height = area
                if (drawn.x < x + width and x < drawn.x + drawn.width and
                        drawn.y < y + height and y < drawn.y + drawn.height):
                    last = arrived
            left = deadline - time.monotonic()
            if left <= 0:
                return last
            select.select([self.fd], [], [], left)

    def window_pid(self, window):
        kind, fmt = ctypes.c_ulong(), ctypes.c_int()
        count, after = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = self.x.XGetWindowProperty(
            self.dpy, window, self.pid_atom, 0, 1, 0, 0, ctypes.byref(kind),
            ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
        pid = None
        if status == 0 and data.value:
            if fmt.value == 32 and count.value == 1:
                pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[0]
            self.x.XFree(data)
        return pid

    def wait_map(self, pid, deadline, process=None):
        """Waits for a top-level, non-override-redirect window of pid to be
        mapped; returns (window, monotonic ns when the event came) or None."""
        event = XEvent()
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                arrived = time.monotonic_ns()
                if event.type != MAP_NOTIFY or event.xmap.override_redirect:
                    continue
                owner = self.window_pid(event.xmap.window)
                if owner is None or owner == pid:
                    return event.xmap.window, arrived
            if process is not None and process.poll() is not None:
                return None
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.fd], [], [], min(left, 0.25))


# --- the measured process ----------------------------------------------------

def proc_status(pid):
    figures = {}
    with open(f"/proc/{pid}/status", encoding="ascii", errors="replace") as status:
        for line in status:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "RssAnon", "RssFile", "RssShmem"):
                figures[key] = int(value.split()[0])
    return figures


def cpu_ticks_ms(pid):
    """utime + stime of all threads, from /proc/PID/stat, in ms (10 ms steps)."""
    with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
        fields = stat.read().rpartition(")")[2].split()
    ticks = int(fields[11]) + int(fields[12])
    return ticks * 1000.0 / os.sysconf("SC_CLK_TCK")


def cpu_exact_ms(pid):
    """Time on a CPU of all threads, from the scheduler's statistics, in ms."""
    total = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat", encoding="ascii") as stat:
                total += int(stat.read().split()[0])
    except (OSError, ValueError, IndexError):
        return None
    return total / 1e6


def launch(command):
    try:
        return subprocess.Popen(command, stdin=subprocess.DEVNULL)
    except OSError as error:
        sys.exit(f"window_probe: cannot start {command[0]}: {error}")


def finish(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=3)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def fmt(value):
    return "n/a" if value is None else f"{value:.3f}"


# --- start -------------------------------------------------------------------

def run_start(args):
    display = Display()
    drawing = display.watch_drawing()
    started = time.monotonic_ns()
    process = launch(args.command)
    try:
        mapped = display.wait_map(process.pid, time.monotonic() + args.timeout, process)
        if mapped is None:
            why = "exited" if process.poll() is not None else "timeout"
            print(f"map_ms=n/a rss_kb=n/a reason={why}")
            return 1
        map_ms = (mapped[1] - started) / 1e6
        map_cpu_ms = cpu_exact_ms(process.pid)
        settled = time.monotonic() + args.settle_ms / 1000.0
        if drawing:
            painted = display.last_drawing(mapped[0], settled)
            paint_ms = None if painted is None else (painted - started) / 1e6
        else:
            paint_ms = None
            time.sleep(max(0.0, settled - time.monotonic()))
        memory = proc_status(process.pid)
        print(f"map_ms={map_ms:.3f} paint_ms={fmt(paint_ms)} rss_kb={memory.get('VmRSS')} "
              f"anon_kb={memory.get('RssAnon')} file_kb={memory.get('RssFile')} "
              f"map_cpu_ms={fmt(map_cpu_ms)} cpu_ms={fmt(cpu_exact_ms(process.pid))}")
        return 0
    finally:
        finish(process)


# --- idle --------------------------------------------------------------------

def xdotool(*words):
    try:
        return subprocess.run(["xdotool", *words], check=False, timeout=10,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        return False


def window_geometry(window):
    """x, y, width, height of a window, from xdotool."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)],
                         capture_output=True, text=True, check=False, timeout=10).stdout
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def click(x, y):
    # No --sync: xdotool waits forever when the pointer is already there.
    return xdotool("mousemove", str(x), str(y), "click", "1")


def open_by_keys(display, process, window, keys):
    x, y, width, height = window_geometry(window)
    xdotool("mousemove", str(x + width // 2), str(y + height // 2))
    xdotool("windowfocus", str(window))
    for key in keys:
        xdotool("key", key)
        time.sleep(0.3)
    return display.wait_map(process.pid, time.monotonic() + 3, process)


def open_about(display, process, window):
    """"Справка → Об игре...": F10 opens the menu, Left goes to "Справка",
    Down to its second item."""
    return open_by_keys(display, process, window, ["F10", "Left", "Down", "Return"])


def open_guide(display, process, window):
    """"Справка → Как играть" through its key, F1: a window that is not modal."""
    return open_by_keys(display, process, window, ["F1"])


def open_options(display, process, window):
    """"Опции → Настройки": opens the first menu with a click near its left
    edge, steps right to the second menu and takes its first item."""
    x, y, _, _ = window_geometry(window)
    if not click(x + 12, y + 6):
        return None
    time.sleep(0.3)
    xdotool("key", "Right")
    time.sleep(0.3)
    xdotool("key", "Return")
    return display.wait_map(process.pid, time.monotonic() + 3, process)


# The board as the game lays it out: the client area is CLIENT_HEIGHT high at
# the bottom of the window, cells of CELL px at these offsets in it.
CLIENT_HEIGHT = 321
CELL_CENTRES = [8 + offset + 40 for offset in (9, 97, 186)]
ROW_CENTRES = [8 + offset + 40 for offset in (9, 97, 185)]


def open_win_message(display, process, window):
    """Clicks free cells in turn, giving the computer time to answer, until
    a round is won and the game shows its message box."""
    x, y, _, height = window_geometry(window)
    top = y + height - CLIENT_HEIGHT
    cells = [(x + cx, top + cy) for cy in ROW_CENTRES for cx in CELL_CENTRES]
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        for cx, cy in cells:
            if not click(cx, cy):
                return None
            shown = display.wait_map(process.pid, time.monotonic() + 1.4, process)
            if shown is not None:
                return shown
    return None


OPENERS = {"about": open_about, "options": open_options, "win": open_win_message}
# Windows that are not modal, opened only when asked for by name.
OTHER_WINDOWS = {"guide": open_guide}


def idle_stretch(process, seconds):
    before_ticks, before_exact = cpu_ticks_ms(process.pid), cpu_exact_ms(process.pid)
    time.sleep(seconds)
    if process.poll() is not None:
        return None, None
    after_ticks, after_exact = cpu_ticks_ms(process.pid), cpu_exact_ms(process.pid)
    exact = None if before_exact is None or after_exact is None else after_exact - before_exact
    return after_ticks - before_ticks, exact


def run_idle(args):
    display = Display()
    process = launch(args.command)
    try:
        mapped = display.wait_map(process.pid, time.monotonic() + args.timeout, process)
        if mapped is None:
            print("stretch=idle cpu_ms=n/a exact_ms=n/a reason=window-not-mapped")
            print("stretch=modal cpu_ms=n/a exact_ms=n/a reason=window-not-mapped")
            return 1
        window = mapped[0]
        time.sleep(args.settle_ms / 1000.0)
        start_ms = cpu_exact_ms(process.pid)
        ticks, exact = idle_stretch(process, args.seconds)
        print(f"stretch=idle cpu_ms={fmt(ticks)} exact_ms={fmt(exact)} "
              f"startup_cpu_ms={fmt(start_ms)}")
        sys.stdout.flush()
        if args.modal == "none":
            return 0
        if not xdotool("version"):
            print("stretch=modal cpu_ms=n/a exact_ms=n/a reason=no-xdotool")
            return 0
        ways = list(OPENERS) if args.modal == "auto" else [args.modal]
        for way in ways:
            if process.poll() is not None:
                break
            shown = {**OPENERS, **OTHER_WINDOWS}[way](display, process, window)
            if shown is not None:
                time.sleep(args.settle_ms / 1000.0)
                ticks, exact = idle_stretch(process, args.seconds)
                print(f"stretch=modal way={way} cpu_ms={fmt(ticks)} exact_ms={fmt(exact)}")
                return 0
            # Leave the game as it was before trying the next way.
            xdotool("key", "Escape")
            time.sleep(0.3)
        print(f"stretch=modal way={args.modal} cpu_ms=n/a exact_ms=n/a reason=no-modal-window")
        return 0
    finally:
        finish(process)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="mode", required=True)
    start = sub.add_parser("start")
    start.add_argument("--settle-ms", type=int, default=300)
    start.add_argument("--timeout", type=float, default=20)
    start.add_argument("command", nargs="+")
    idle = sub.add_parser("idle")
    idle.add_argument("--seconds", type=float, default=10)
    idle.add_argument("--settle-ms", type=int, default=1000)
    idle.add_argument("--timeout", type=float, default=20)
    idle.add_argument("--modal", choices=["auto", "about", "options", "win", "guide", "none"],
                      default="auto")
    idle.add_argument("command", nargs="+")
    args = parser.parse_args()
    return run_start(args) if args.mode == "start" else run_idle(args)


if __name__ == "__main__":
    sys.exit(main())
