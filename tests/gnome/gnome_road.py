#!/usr/bin/python3
"""gnome_road.py OUT_DIR PLAN_TEXT SCREEN_REGION [PROGRAM]: inside
run_under_gnome.sh, one whole road through Orvanta by real keys (the shell's
RemoteDesktop session), checked on what the shell itself knows and shows:

- every window reaches the screen focused (the shell's window list) and drawn
  (the shell's own screenshot, SCREEN_REGION over the window's frame);
- every dialog is a native Wayland window attached to the window that opened
  it and centred over it (Qt 6.4 gives the shell the size without the title
  bar, so a dialog sits a little below centre; a dialog taller than the room
  above its parent's centre is held at the top of the work area);
- the shell matches the window to its launcher (org.example.Orvanta.desktop);
- the form's result reads 15.00 and the report's Copy gives the whole plan
  (PLAN_TEXT), both read from the shell's clipboard;
- Escape in the main window quits, status 0.

Each window's screenshot and OUT_DIR/centres.txt (every window's frame, its
parent's and the offset between their centres, in screen pixels) are left in
OUT_DIR. A failure names its step. PROGRAM defaults to "orvanta" on PATH.
"""
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gnome_ctl import Keyboard, bus, call, own  # noqa: E402
from gi.repository import GLib  # noqa: E402

APP_ID = "org.example.Orvanta.desktop"
SCALE = int(os.environ.get("ORVANTA_GNOME_SCALE", "1"))
# Qt 6.4 reports the size without its title bar: the shell centres that, so
# the window's frame lies up to a title bar's height below centre.
ACROSS = 4 * SCALE
DOWN = 18 * SCALE
WINDOW_WAIT = 60.0   # seconds; a loaded machine maps a window slowly
SCREEN_WAIT = 60.0   # a screenshot at scale 2 takes seconds there
CLIPBOARD_WAIT = 30.0


class RoadFailed(Exception):
    pass


class Shell:
    def __init__(self):
        self.conn = bus()
        own(self.conn, "org.gnome.Screenshot")
        own(self.conn, "org.freedesktop.impl.portal.desktop.gnome")

    def eval(self, js):
        ok, out = call(self.conn, "org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell",
                       "Eval", GLib.Variant("(s)", (js,)), "(bs)").unpack()
        if not ok:
            raise RoadFailed(f"the shell's Eval failed: {out}")
        return json.loads(out) if out else None

    def frames(self, pid):
        return self.eval("""(() => {
            const wa = global.display.get_workspace_manager().get_active_workspace()
                .get_work_area_for_monitor(global.display.get_primary_monitor());
            return global.get_window_actors().filter(a => a.meta_window.get_pid() === %d)
                .map(a => {
                    const w = a.meta_window, f = w.get_frame_rect(), p = w.get_transient_for();
                    return {id: w.get_stable_sequence(), title: w.get_title(),
                            parentId: p ? p.get_stable_sequence() : null,
                            parent: p ? p.get_title() : null,
                            wayland: w.get_client_type() === 0,
                            attached: w.is_attached_dialog(), focus: w.has_focus(),
                            mapped: a.mapped && a.visible, type: w.get_window_type(),
                            frame: [f.x, f.y, f.width, f.height],
                            workArea: [wa.x, wa.y, wa.width, wa.height]};
                });
        })()""" % pid)

    def overview_visible(self):
        return self.eval("imports.ui.main.overview.visible")

    def clipboard(self):
        self.eval("""(() => {
            global.orvantaLabClipboard = null;
            const St = imports.gi.St;
            St.Clipboard.get_default().get_text(St.ClipboardType.CLIPBOARD,
                (clipboard, text) => { global.orvantaLabClipboard = {text: text}; });
            return true;
        })()""")
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            got = self.eval("global.orvantaLabClipboard")
            if got is not None:
                return got["text"]
            time.sleep(0.05)
        raise RoadFailed("the shell did not read its clipboard")

    def shot(self, filename):
        ok, _ = call(self.conn, "org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                     "org.gnome.Shell.Screenshot", "Screenshot",
                     GLib.Variant("(bbs)", (False, False, os.path.abspath(filename))),
                     "(bs)").unpack()
        if not ok:
            raise RoadFailed("the shell refused a screenshot")

    def app_ids(self):
        found = call(self.conn, "org.gnome.Shell.Introspect", "/org/gnome/Shell/Introspect",
                     "org.gnome.Shell.Introspect", "GetWindows", None,
                     "(a{ta{sv}})").unpack()[0]
        return [(w.get("title"), w.get("app-id")) for w in found.values()]


class Road:
    def __init__(self, out, plan, screen_region, program):
        self.out, self.plan, self.screen_region = out, plan, screen_region
        self.program_path = program
        self.shell = Shell()
        self.keyboard = None
        self.program = None
        self.shots = 0
        self.step = "start"
        self.started = time.monotonic()
        self.centres = open(os.path.join(out, "centres.txt"), "w")

    def keys(self, *steps):
        for s in steps:
            self.keyboard.step(s)

    def wait(self, what, test, timeout):
        deadline = time.monotonic() + timeout
        while True:
            got = test()
            if got:
                return got
            if self.program and self.program.poll() is not None:
                raise RoadFailed(f"the program ended (status {self.program.returncode}) "
                                 f"while waiting for {what}")
            if time.monotonic() > deadline:
                raise RoadFailed(f"no {what} within {timeout:.0f} s")
            time.sleep(0.05)

    def expect(self, title, parent=None, same=None, other=None):
        """Waits for the program's focused window titled TITLE (the window
        SAME, or any but OTHER) and checks its place over PARENT (a window as
        returned before; None: a top-level window). A window seen for the
        first time (not SAME) must be drawn in the shell's screenshot, which
        is kept. Returns the window."""
        def find(frames):
            for w in frames:
                if w["title"] == title and w["focus"] and w["mapped"] and \
                        (same is None or w["id"] == same["id"]) and \
                        (other is None or w["id"] != other["id"]):
                    return w
            return None

        def found():
            self.last_frames = self.shell.frames(self.program.pid)
            return find(self.last_frames)
        self.last_frames = []
        w = self.wait(f'focused window "{title}"', found, WINDOW_WAIT)
        frames = self.last_frames
        if same is not None:
            return self.check_place(w, frames, parent)
        # Drawn where the shell says it is: the shell's screenshot shows a
        # window over that frame (read again with each picture, as the shell
        # may still be placing it).
        self.shots += 1
        name = "".join(c if c.isalnum() else "_" for c in title)
        shot = os.path.join(self.out, f"{self.shots:02d}-{name}.png")

        def drawn():
            before = find(self.shell.frames(self.program.pid))
            self.shell.shot(shot)
            frames = self.shell.frames(self.program.pid)
            w = find(frames)
            if before is None or w is None:
                raise RoadFailed(f'"{title}" had the focus, then no longer')
            # The shell gives a new window focus before it places it (at 0,0
            # until its first picture): only a frame that held still over
            # the screenshot counts.
            if w["frame"] != before["frame"]:
                return None
            region = subprocess.run([self.screen_region, shot, *map(str, w["frame"])],
                                    capture_output=True, text=True)
            return (w, frames) if region.returncode == 0 else None
        try:
            w, frames = self.wait(f'"{title}" drawn', drawn, SCREEN_WAIT)
        except RoadFailed as error:
            if "no longer" in str(error):
                raise
            raise RoadFailed(f'"{title}" is focused but not drawn where the shell '
                             f"says it is ({shot})")
        return self.check_place(w, frames, parent)

    def check_place(self, w, frames, parent):
        title = w["title"]
        if not w["wayland"]:
            raise RoadFailed(f'"{title}" is an X11 window, not a native Wayland one')
        x, y, width, height = w["frame"]
        if parent is None:
            if w["parentId"] is not None:
                raise RoadFailed(f'"{title}" has a parent ("{w["parent"]}")')
            line = f"{title}\tframe {w['frame']}\tno parent"
        else:
            if w["parentId"] != parent["id"]:
                raise RoadFailed(f'"{title}" belongs to "{w["parent"]}" (id {w["parentId"]}), '
                                 f'not to "{parent["title"]}" (id {parent["id"]})')
            p = next(f for f in frames if f["id"] == parent["id"])
            px, py, pw, ph = p["frame"]
            dx = (x + width / 2) - (px + pw / 2)
            dy = (y + height / 2) - (py + ph / 2)
            line = (f"{title}\tframe {w['frame']}\tparent {p['frame']}\t"
                    f"centre offset [{dx:g},{dy:g}]\tattached {w['attached']}")
            if not w["attached"]:
                raise RoadFailed(f'the shell did not attach "{title}" to "{p["title"]}" '
                                 f"as a modal dialog ({line})")
            top = w["workArea"][1]
            held_at_top = y == top and (py + ph / 2) + DOWN - height / 2 < top
            if abs(dx) > ACROSS or not (-SCALE <= dy <= DOWN or held_at_top):
                raise RoadFailed(f'"{title}" is not centred over "{p["title"]}": {line} '
                                 f"(allowed: {ACROSS} px across, -{SCALE}..{DOWN} px down)")
            if held_at_top:
                line += "\theld at the top of the work area"
        print(f"  {time.monotonic() - self.started:5.1f} s  {line}", flush=True)
        self.centres.write(line + "\n")
        return w

    def settle(self, window):
        """Waits until WINDOW has the focus again and no menu of the program
        is left on the screen (the shell hands the keys back only then)."""
        def settled():
            frames = self.shell.frames(self.program.pid)
            # Meta.WindowType: 5 and above are menus, tooltips and the like.
            return not any(w["type"] >= 5 for w in frames) and \
                any(w["id"] == window["id"] and w["focus"] for w in frames)
        self.wait(f'"{window["title"]}" with the focus and no menu open', settled, WINDOW_WAIT)

    def expect_clipboard(self, want, what):
        def holds():
            return self.shell.clipboard() == want
        try:
            self.wait(what, holds, CLIPBOARD_WAIT)
        except RoadFailed:
            got = self.shell.clipboard()
            got = got if got is None or len(got) < 80 else got[:80] + "..."
            raise RoadFailed(f"the clipboard holds {got!r}, expected {want[:80]!r}")

    def run(self):
        self.step = "keyboard"
        # The session first: the seat has a keyboard when the window maps.
        self.keyboard = Keyboard()
        self.wait("start-up overview", self.shell.overview_visible, 10)
        self.keys("Escape")
        self.wait("desktop (the overview did not close on Escape)",
                  lambda: not self.shell.overview_visible(), 10)

        self.step = "main window"
        log = open(os.path.join(self.out, "program.log"), "w")
        env = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}
        self.program = subprocess.Popen([self.program_path], stdout=log, stderr=log, env=env)
        main = self.expect("Orvanta")

        self.step = "app id"
        ids = [a for t, a in self.shell.app_ids() if t == "Orvanta"]
        if ids != [APP_ID]:
            raise RoadFailed(f"the shell matched the main window to {ids}, not to {APP_ID}")
        self.centres.write(f"app id\t{ids[0]}\n")

        self.step = "form and its result"
        self.keys("alt+2", "alt+1", "Down", "Return")
        form = self.expect("2. ROA (Return on Assets)", main)
        self.keys("Tab", "Tab", "text:150", "Tab", "text:1000", "Return", "Tab", "ctrl+c")
        self.expect_clipboard("15.00", "result 15.00 on the clipboard")

        self.step = "message box"
        self.keys("shift+Tab", "text:x", "Return")
        self.expect("ERROR !!!", form)
        self.keys("Return")
        self.expect("2. ROA (Return on Assets)", main, same=form)
        self.keys("Escape")
        self.expect("Orvanta", same=main)

        self.step = "chooser"
        self.keys("alt+5", "Right", "Return")
        chooser = self.expect("7. Mortgage calculator", main)

        self.step = "plan form"
        self.keys("Tab", "Tab", "Down", "Return")
        plan = self.expect("7. Mortgage calculator", chooser, other=chooser)

        self.step = "report"
        self.keys("Tab", "Tab", "text:100000", "Tab", "text:1", "Tab", "text:120", "Return")
        report = self.expect("REPORT", plan)

        self.step = "Copy"
        self.keys("alt+e", "Return")
        with open(self.plan, encoding="utf-8", newline="") as f:
            self.expect_clipboard(f.read(), "the whole report on the clipboard")

        # The Edit menu is gone and the report has the keys again before
        # the next menu is asked for.
        self.settle(report)

        self.step = "About box"
        self.keys("alt+h", "Return")
        self.expect("ABOUT Orvanta", report)
        self.keys("Escape")
        self.expect("REPORT", plan, same=report)

        self.step = "Enter and Escape"
        # Enter closes the report, the form's "OK" opens it again (told again
        # that it is modal), Escape closes it, the form, the chooser, then
        # the main window.
        self.keys("Return")
        self.expect("7. Mortgage calculator", chooser, same=plan)
        self.keys("Return")
        self.expect("REPORT", plan)
        self.keys("Escape")
        self.expect("7. Mortgage calculator", chooser, same=plan)
        self.keys("Escape")
        self.expect("7. Mortgage calculator", main, same=chooser)
        self.keys("Escape")
        self.expect("Orvanta", same=main)
        self.keys("Escape")
        try:
            status = self.program.wait(WINDOW_WAIT)
        except subprocess.TimeoutExpired:
            raise RoadFailed("Escape in the main window did not quit")
        if status != 0:
            raise RoadFailed(f"the program ended with status {status}")
        self.program = None

    def close(self):
        if self.program and self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        if self.keyboard:
            try:
                self.keyboard.stop()
            except GLib.Error:
                pass
        self.centres.close()


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    out, plan, screen_region = argv[:3]
    os.makedirs(out, exist_ok=True)
    road = Road(out, plan, screen_region, argv[3] if len(argv) == 4 else "orvanta")
    try:
        road.run()
    except (RoadFailed, GLib.Error) as error:
        print(f"gnome road (scale {SCALE}): step \"{road.step}\" failed: {error}",
              file=sys.stderr, flush=True)
        if getattr(road, "last_frames", None):
            print("the program's windows: " + json.dumps(road.last_frames), file=sys.stderr)
        return 1
    finally:
        road.close()
    print(f"gnome road passed at scale {SCALE}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
