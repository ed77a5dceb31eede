#!/usr/bin/python3
"""kwin_road.py OUT_DIR SCREEN_REGION [PROGRAM]: inside run_under_kwin.sh,
Orvanta under KWin 5.27 by real keys: the main window, a form over it and an
"ERROR !!!" box over the form, each active, drawn in KWin's own screenshot
(SCREEN_REGION over its frame) and centred over the window that opened it;
then Enter, Escape and Escape close them and quit, status 0. Prints what
KWin offers on each window's title bar (a line "title bar: ..."); with
ORVANTA_KWIN_CLOSE_ONLY=1 a dialog that offers more than Close fails.

KWin 5.27 has no virtual-keyboard protocol: keys go through KWin's own
fake-input protocol (org_kde_kwin_fake_input), spoken here directly on the
Wayland socket, as evdev key codes in KWin's US layout.
Screenshots are left in OUT_DIR. PROGRAM defaults to "orvanta" on PATH.
"""
import os
import socket
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kwin_ctl  # noqa: E402

WINDOW_WAIT = 60.0   # seconds; a loaded machine maps a window slowly
SCREEN_WAIT = 60.0
# KWin centres a dialog over its parent, its title bar included.
CENTRED = 2

EVDEV = {"Escape": 1, "Tab": 15, "Return": 28, "ctrl": 29, "shift": 42, "alt": 56,
         "space": 57, "Up": 103, "Left": 105, "Right": 106, "Down": 108}
EVDEV.update({str(d): 2 + (d - 1) % 10 for d in range(10)})
for row, first in (("qwertyuiop", 16), ("asdfghjkl", 30), ("zxcvbnm", 44)):
    EVDEV.update({ch: first + i for i, ch in enumerate(row)})


class RoadFailed(Exception):
    pass


class FakeInput:
    """The client side of org_kde_kwin_fake_input (version 4: keyboard_key)."""
    DISPLAY, REGISTRY = 1, 2

    def __init__(self):
        path = os.environ["WAYLAND_DISPLAY"]
        if not path.startswith("/"):
            path = os.path.join(os.environ["XDG_RUNTIME_DIR"], path)
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.buffer = b""
        self.last_id = self.REGISTRY  # new ids go up one by one
        self.send(self.DISPLAY, 1, struct.pack("<I", self.REGISTRY))  # get_registry
        globals_ = {}
        for obj, opcode, body in self.roundtrip():
            if obj == self.REGISTRY and opcode == 0:
                name, = struct.unpack_from("<I", body)
                interface, end = self.string(body, 4)
                version, = struct.unpack_from("<I", body, end)
                globals_[interface] = (name, version)
        if "org_kde_kwin_fake_input" not in globals_:
            raise RoadFailed("KWin offers no org_kde_kwin_fake_input")
        name, version = globals_["org_kde_kwin_fake_input"]
        self.last_id += 1
        self.FAKE = self.last_id
        if version < 4:
            raise RoadFailed(f"KWin's fake input is version {version}: no keyboard_key")
        self.send(self.REGISTRY, 0, struct.pack("<I", name) + self.pack_string(
            "org_kde_kwin_fake_input") + struct.pack("<II", 4, self.FAKE))
        self.send(self.FAKE, 0, self.pack_string("Orvanta tests") +
                  self.pack_string("real key strokes for the KWin road"))
        self.roundtrip()

    @staticmethod
    def pack_string(text):
        data = text.encode() + b"\0"
        return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)

    @staticmethod
    def string(body, offset):
        length, = struct.unpack_from("<I", body, offset)
        text = body[offset + 4:offset + 4 + length - 1].decode()
        return text, offset + 4 + length + (-length % 4)

    def send(self, obj, opcode, body=b""):
        self.sock.sendall(struct.pack("<II", obj, (8 + len(body)) << 16 | opcode) + body)

    def roundtrip(self):
        """wl_display.sync: returns the events that came before its done."""
        self.last_id += 1
        callback = self.last_id
        self.send(self.DISPLAY, 0, struct.pack("<I", callback))
        events = []
        self.sock.settimeout(60)
        while True:
            while len(self.buffer) < 8 or len(self.buffer) < (
                    struct.unpack_from("<I", self.buffer, 4)[0] >> 16):
                chunk = self.sock.recv(65536)
                if not chunk:
                    raise RoadFailed("KWin closed the fake-input connection")
                self.buffer += chunk
            obj, word = struct.unpack_from("<II", self.buffer)
            size, opcode = word >> 16, word & 0xFFFF
            body, self.buffer = self.buffer[8:size], self.buffer[size:]
            if obj == self.DISPLAY and opcode == 0:  # wl_display.error
                _, code = struct.unpack_from("<II", body)
                raise RoadFailed(f"KWin refused fake input: {self.string(body, 8)[0]} ({code})")
            if obj == callback and opcode == 0:
                return events
            events.append((obj, opcode, body))

    def key(self, code, down):
        self.send(self.FAKE, 10, struct.pack("<II", code, 1 if down else 0))

    def step(self, step):
        """A key name, a chord (alt+1) or text:150."""
        if step.startswith("text:"):
            for ch in step[5:]:
                self.key(EVDEV[ch], True)
                self.key(EVDEV[ch], False)
        else:
            *mods, key = step.split("+") if len(step) > 1 else [step]
            for m in mods:
                self.key(EVDEV[m], True)
            self.key(EVDEV[key], True)
            self.key(EVDEV[key], False)
            for m in reversed(mods):
                self.key(EVDEV[m], False)
        self.roundtrip()


def title_bar(w):
    """What KWin's title bar offers on the window."""
    if w["noBorder"] or not w["decorated"]:
        return "drawn by the program (no KWin title bar)"
    offers = [name for name, key in (("Minimise", "minimizable"), ("Maximise", "maximizable"),
                                     ("Close", "closeable")) if w[key]]
    return "Breeze, " + (" + ".join(offers) if offers else "no buttons")


def check_close_only(w):
    """A dialog's title bar offers Close and nothing else: Breeze's, or the one
    the program draws itself (whose Close the widget tests prove)."""
    if w["parent"] is not None and w["decorated"] and not w["noBorder"] and (
            w["minimizable"] or w["maximizable"] or not w["closeable"]):
        raise RoadFailed(f'"{w["title"]}" title bar: {title_bar(w)}, not Close only')


class Road:
    def __init__(self, out, screen_region, program):
        self.out, self.screen_region, self.program_path = out, screen_region, program
        self.log = os.environ["ORVANTA_KWIN_LOG"]
        self.program = None
        self.keys = None
        self.shots = 0
        self.step = "start"
        self.close_only = os.environ.get("ORVANTA_KWIN_CLOSE_ONLY") == "1"

    def mine(self):
        return [w for w in kwin_ctl.window_list(self.log) if w["pid"] == self.program.pid]

    def wait(self, what, test, timeout):
        deadline = time.monotonic() + timeout
        while True:
            got = test()
            if got:
                return got
            if self.program.poll() is not None:
                raise RoadFailed(f"the program ended (status {self.program.returncode}) "
                                 f"while waiting for {what}")
            if time.monotonic() > deadline:
                raise RoadFailed(f"no {what} within {timeout:.0f} s")
            time.sleep(0.05)

    def expect(self, title, parent=None):
        def find():
            ws = self.mine()
            for w in ws:
                if w["title"] == title and w["active"] and not w["minimized"]:
                    return w, ws
            return None
        self.wait(f'active window "{title}"', find, WINDOW_WAIT)
        self.shots += 1
        name = "".join(c if c.isalnum() else "_" for c in title)
        shot = os.path.join(self.out, f"{self.shots:02d}-{name}.png")

        def drawn():
            got = find()
            if not got:
                raise RoadFailed(f'"{title}" was active, then no longer')
            kwin_ctl.shot(shot)
            after = find()
            if not after:
                raise RoadFailed(f'"{title}" was active, then no longer')
            # Only a frame that held still over the screenshot counts.
            if after[0]["frame"] != got[0]["frame"]:
                return None
            region = subprocess.run([self.screen_region, shot, *map(str, got[0]["frame"])],
                                    capture_output=True)
            return after if region.returncode == 0 else None
        try:
            w, ws = self.wait(f'"{title}" drawn', drawn, SCREEN_WAIT)
        except RoadFailed as error:
            if "no longer" in str(error):
                raise
            raise RoadFailed(f'"{title}" is active but not drawn where KWin says it is ({shot})')
        line = f"{title}\tframe {w['frame']}"
        if parent is None:
            if w["parent"] is not None:
                raise RoadFailed(f'"{title}" has a parent ("{w["parent"]}")')
        else:
            if w["parent"] != parent:
                raise RoadFailed(f'"{title}" belongs to "{w["parent"]}", not to "{parent}"')
            p = next(x for x in ws if x["title"] == parent)
            (x, y, width, height), (px, py, pw, ph) = w["frame"], p["frame"]
            dx = (x + width / 2) - (px + pw / 2)
            dy = (y + height / 2) - (py + ph / 2)
            line += f"\tparent {p['frame']}\tcentre offset [{dx:g},{dy:g}]"
            if abs(dx) > CENTRED or abs(dy) > CENTRED:
                raise RoadFailed(f'"{title}" is not centred over "{parent}": {line}')
        line += f"\ttitle bar: {title_bar(w)}"
        print(f"  {line}", flush=True)
        if self.close_only:
            check_close_only(w)
        return w

    def title_bars(self, dialogs):
        offers = sorted({title_bar(w) for w in dialogs})
        print(f"title bars on KWin's dialogs: {'; '.join(offers)} (the Close-only check is "
              f"{'on' if self.close_only else 'off; ORVANTA_KWIN_CLOSE_ONLY=1 turns it on'})",
              flush=True)

    def run(self):
        self.step = "fake input"
        self.keys = FakeInput()
        self.step = "main window"
        log = open(os.path.join(self.out, "program.log"), "w")
        env = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}
        self.program = subprocess.Popen([self.program_path], stdout=log, stderr=log, env=env)
        main = self.expect("Orvanta")
        if main["appId"] != "org.example.Orvanta":
            raise RoadFailed(f'KWin knows the window as "{main["appId"]}", '
                             'not as "org.example.Orvanta"')
        self.step = "form"
        for k in ("alt+1", "Down", "Return"):
            self.keys.step(k)
        form = self.expect("2. ROA (Return on Assets)", "Orvanta")
        self.step = "message box"
        # From the first "OK" to the first field: one good figure, one bad.
        for k in ("Tab", "Tab", "text:150", "Tab", "text:x", "Return"):
            self.keys.step(k)
        box = self.expect("ERROR !!!", "2. ROA (Return on Assets)")
        self.title_bars([form, box])
        self.step = "Enter and Escape"
        self.keys.step("Return")
        self.expect("2. ROA (Return on Assets)", "Orvanta")
        self.keys.step("Escape")
        self.expect("Orvanta")
        self.keys.step("Escape")
        try:
            status = self.program.wait(WINDOW_WAIT)
        except subprocess.TimeoutExpired:
            raise RoadFailed("Escape in the main window did not quit")
        if status != 0:
            raise RoadFailed(f"the program ended with status {status}")

    def close(self):
        if self.program and self.program.poll() is None:
            self.program.kill()
            self.program.wait()


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    os.makedirs(argv[0], exist_ok=True)
    road = Road(argv[0], argv[1], argv[2] if len(argv) == 3 else "orvanta")
    try:
        road.run()
    except (RoadFailed, RuntimeError, OSError) as error:
        print(f'kwin road: step "{road.step}" failed: {error}', file=sys.stderr, flush=True)
        return 1
    finally:
        road.close()
    print("kwin road passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
