#!/usr/bin/python3
"""kwin_ctl.py shot FILE.png | windows LOG: a headless KWin 5.27 session
(run_under_kwin.sh). shot: org.kde.KWin.ScreenShot2.CaptureArea over the
whole screen (KWin must run with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1);
windows: a KWin script prints every window's frame, parent, app id and
allowed actions to KWin's log (LOG), read back from there as JSON. Also a
module: shot(), window_list()."""
import json
import os
import sys
import threading
import time

import gi
gi.require_version("GdkPixbuf", "2.0")
from gi.repository import Gio, GLib, GdkPixbuf

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def shot(filename, width=1280, height=1024):
    read_end, write_end = os.pipe()
    fds = Gio.UnixFDList.new_from_array([write_end])  # owns write_end
    index = 0
    # KWin writes the pixels while the call is under way: read them meanwhile.
    data = []
    reader = threading.Thread(target=lambda: data.append(os.fdopen(read_end, "rb").read()))
    reader.start()
    reply, _ = bus.call_with_unix_fd_list_sync(
        "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureArea",
        GLib.Variant("(iiuua{sv}h)", (0, 0, width, height, {}, index)),
        GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE, 60000, fds, None)
    meta = reply.unpack()[0]
    del fds, reply  # closes our write end: the reader sees the end of the data
    reader.join(60)
    data = data[0]
    w, h, stride, fmt = meta["width"], meta["height"], meta["stride"], meta["format"]
    pixels = bytearray(data[: stride * h])
    if fmt in (4, 5, 6):  # QImage RGB32 / ARGB32 (premultiplied): B G R A in memory
        pixels[0::4], pixels[2::4] = pixels[2::4], pixels[0::4]
    GdkPixbuf.Pixbuf.new_from_bytes(GLib.Bytes.new(bytes(pixels)), GdkPixbuf.Colorspace.RGB,
                                    True, 8, w, h, stride).savev(filename, "png", [], [])
    return meta


# "decorated": KWin draws a title bar round the client's own area.
SCRIPT = """
var out = [];
var clients = workspace.clientList();
for (var i = 0; i < clients.length; i++) {
    var c = clients[i], g = c.frameGeometry;
    out.push({title: c.caption, pid: c.pid, frame: [g.x, g.y, g.width, g.height],
              parent: c.transientFor ? c.transientFor.caption : null, modal: c.modal,
              minimizable: c.minimizable, maximizable: c.maximizable,
              closeable: c.closeable, noBorder: c.noBorder, active: c.active,
              decorated: c.bufferGeometry.height != g.height,
              appId: c.desktopFileName, minimized: c.minimized});
}
print("ORVANTA-LAB " + JSON.stringify(out));
"""


def window_list(log):
    """Every window KWin manages, as a list of dicts (see SCRIPT)."""
    path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "windows.js")
    with open(path, "w") as f:
        f.write(SCRIPT)
    name = "orvantalab%d" % time.monotonic_ns()
    sid = bus.call_sync("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript",
                        GLib.Variant("(ss)", (path, name)), GLib.VariantType("(i)"),
                        Gio.DBusCallFlags.NONE, 60000, None).unpack()[0]
    before = open(log, errors="replace").read().count("ORVANTA-LAB ")
    # start() runs the scripts loaded and not yet running.
    bus.call_sync("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "start",
                  None, None, Gio.DBusCallFlags.NONE, 60000, None)
    found = None
    for _ in range(1200):  # 30 s: a loaded machine runs the script late
        lines = [l for l in open(log, errors="replace") if "ORVANTA-LAB " in l]
        if len(lines) > before:
            found = json.loads(lines[-1].split("ORVANTA-LAB ", 1)[1])
            break
        time.sleep(0.025)
    bus.call_sync("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript",
                  GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE, 60000, None)
    if found is None:
        raise RuntimeError("KWin's window script printed nothing")
    return found


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "shot":
        print(json.dumps(shot(sys.argv[2])))
    elif len(sys.argv) == 3 and sys.argv[1] == "windows":
        print(json.dumps(window_list(sys.argv[2]), indent=1))
    else:
        sys.exit(__doc__)
