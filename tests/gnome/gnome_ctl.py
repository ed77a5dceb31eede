#!/usr/bin/python3
"""Drives a GNOME Shell session through the shell's own D-Bus interfaces.

  gnome_ctl.py keyd SOCKET       holds an org.gnome.Mutter.RemoteDesktop session
                                 (start it before the program: the seat has a
                                 keyboard when its window maps) and sends what
                                 'keys' asks for, until 'keys SOCKET quit'
  gnome_ctl.py keys SOCKET STEP...   STEP: a key name (Escape, Return, Tab,
                                 Down, ...), a chord (ctrl+Tab, alt+1,
                                 shift+Tab) or text:150
  gnome_ctl.py shot FILE.png     the shell's own screenshot (org.gnome.Shell.
                                 Screenshot; the caller owns org.gnome.Screenshot)
  gnome_ctl.py windows           org.gnome.Shell.Introspect.GetWindows as JSON
                                 (the caller owns the GNOME portal's name)
  gnome_ctl.py frames            every window's frame and buffer rectangle in
                                 stage pixels, with its parent (org.gnome.Shell.
                                 Eval, answered in the test sessions only)
  gnome_ctl.py monitors          org.gnome.Mutter.DisplayConfig's logical monitors
"""
import json
import os
import socket
import sys
import time

from gi.repository import Gio, GLib

# Modifiers go as evdev key codes: the shell drops modifier keysyms.
MODIFIERS = {"ctrl": 29, "alt": 56, "shift": 42, "super": 125}
KEYSYMS = {
    "Escape": 0xFF1B, "Return": 0xFF0D, "Tab": 0xFF09, "BackSpace": 0xFF08,
    "Up": 0xFF52, "Down": 0xFF54, "Left": 0xFF51, "Right": 0xFF53,
    "Home": 0xFF50, "End": 0xFF57, "space": 0x20, "F1": 0xFFBE, "F2": 0xFFBF,
}


def bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(conn, dest, path, iface, method, args=None, reply=None, timeout=60000):
    return conn.call_sync(dest, path, iface, method, args,
                          GLib.VariantType(reply) if reply else None,
                          Gio.DBusCallFlags.NONE, timeout, None)


def own(conn, name):
    # 4: DBUS_NAME_FLAG_DO_NOT_QUEUE; 1: we are the primary owner.
    got = call(conn, "org.freedesktop.DBus", "/org/freedesktop/DBus",
               "org.freedesktop.DBus", "RequestName",
               GLib.Variant("(su)", (name, 4)), "(u)").unpack()[0]
    if got != 1:
        sys.exit(f"gnome_ctl: cannot own {name} ({got})")


def keysym(name):
    if name in KEYSYMS:
        return KEYSYMS[name]
    if len(name) == 1 and 0x20 <= ord(name) < 0x7F:
        return ord(name)
    raise ValueError(f"unknown key {name}")


class Keyboard:
    def __init__(self):
        self.conn = bus()
        self.path = call(self.conn, "org.gnome.Mutter.RemoteDesktop",
                         "/org/gnome/Mutter/RemoteDesktop",
                         "org.gnome.Mutter.RemoteDesktop", "CreateSession",
                         None, "(o)").unpack()[0]
        self.session("Start")

    def session(self, method, args=None):
        call(self.conn, "org.gnome.Mutter.RemoteDesktop", self.path,
             "org.gnome.Mutter.RemoteDesktop.Session", method, args)

    def code(self, code, down):
        self.session("NotifyKeyboardKeycode", GLib.Variant("(ub)", (code, down)))

    def sym(self, sym, down):
        self.session("NotifyKeyboardKeysym", GLib.Variant("(ub)", (sym, down)))

    def tap(self, sym):
        self.sym(sym, True)
        self.sym(sym, False)

    def step(self, step):
        if step.startswith("text:"):
            for ch in step[5:]:
                self.tap(keysym(ch))
            return
        *mods, key = step.split("+") if len(step) > 1 else [step]
        for m in mods:
            self.code(MODIFIERS[m], True)
        self.tap(keysym(key))
        for m in reversed(mods):
            self.code(MODIFIERS[m], False)

    def stop(self):
        self.session("Stop")


def keyd(path):
    keyboard = Keyboard()
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    if os.path.exists(path):
        os.unlink(path)
    server.bind(path)
    server.listen(4)
    print(f"keyd: session {keyboard.path} started", flush=True)
    while True:
        client, _ = server.accept()
        with client:
            steps = client.makefile().readline().split()
            if steps == ["quit"]:
                client.sendall(b"ok\n")
                break
            try:
                for step in steps:
                    keyboard.step(step)
                    time.sleep(0.05)
                client.sendall(b"ok\n")
            except Exception as error:  # the client reports it
                client.sendall(f"error {error}\n".encode())
    keyboard.stop()
    os.unlink(path)


def keys(path, steps):
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    client.connect(path)
    client.sendall((" ".join(steps) + "\n").encode())
    answer = client.makefile().readline().strip()
    if answer != "ok":
        sys.exit(f"gnome_ctl keys: {answer}")


def shot(filename):
    conn = bus()
    own(conn, "org.gnome.Screenshot")
    ok, used = call(conn, "org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                    "org.gnome.Shell.Screenshot", "Screenshot",
                    GLib.Variant("(bbs)", (False, False, os.path.abspath(filename))),
                    "(bs)").unpack()
    if not ok:
        sys.exit("gnome_ctl shot: the shell refused")
    print(used)


def windows():
    conn = bus()
    own(conn, "org.freedesktop.impl.portal.desktop.gnome")
    found = call(conn, "org.gnome.Shell.Introspect", "/org/gnome/Shell/Introspect",
                 "org.gnome.Shell.Introspect", "GetWindows", None,
                 "(a{ta{sv}})").unpack()[0]
    print(json.dumps({str(k): v for k, v in found.items()}, indent=1))


FRAMES_JS = """
JSON.stringify(global.get_window_actors().map(a => {
    const w = a.meta_window, f = w.get_frame_rect(), b = w.get_buffer_rect();
    const p = w.get_transient_for();
    return {id: w.get_stable_sequence(), parentId: p ? p.get_stable_sequence() : null,
            title: w.get_title(), pid: w.get_pid(),
            client: w.get_client_type() === 0 ? 'wayland' : 'x11',
            type: w.get_window_type(), modal: w.is_attached_dialog(),
            focus: w.has_focus(), frame: [f.x, f.y, f.width, f.height],
            buffer: [b.x, b.y, b.width, b.height],
            scale: a.get_resource_scale ? a.get_resource_scale() : null,
            parent: p ? p.get_title() : null};
}))
"""


def frames():
    ok, out = call(bus(), "org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell",
                   "Eval", GLib.Variant("(s)", (FRAMES_JS,)), "(bs)").unpack()
    if not ok:
        sys.exit(f"gnome_ctl frames: {out}")
    print(json.dumps(json.loads(json.loads(out)), indent=1))


def monitors():
    serial, mons, logical, props = call(
        bus(), "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
        "org.gnome.Mutter.DisplayConfig", "GetCurrentState", None,
        "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})").unpack()
    print(json.dumps({"logical": [l[:5] for l in logical],
                      "layout-mode": props.get("layout-mode")}))


def main(argv):
    command, *rest = argv or ["help"]
    if command == "keyd":
        keyd(rest[0])
    elif command == "keys":
        keys(rest[0], rest[1:])
    elif command == "shot":
        shot(rest[0])
    elif command == "windows":
        windows()
    elif command == "frames":
        frames()
    elif command == "monitors":
        monitors()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
