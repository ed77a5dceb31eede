#!/usr/bin/python3
"""startup_gnome.py RUNS LABEL=COMMAND... (inside run_under_gnome.sh): times
each command from just before exec to the moment the shell shows (maps) its
first window and to the end of the shell's first paint after that (noted by
the test extension), round by round, interleaved, the order rotated each
round, one warm-up round first. Prints per program: runs, min / median / max
ms to the map and to the first frame, and the median per-round ratio of the
first-frame times to the first program's."""
import json
import os
import signal
import statistics
import subprocess
import sys
import time

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def shell_eval(js):
    ok, out = bus.call_sync("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                            GLib.Variant("(s)", (js,)), GLib.VariantType("(bs)"),
                            Gio.DBusCallFlags.NONE, 5000, None).unpack()
    if not ok:
        sys.exit(f"Eval failed: {out}")
    return json.loads(out) if out else None


def run_once(command):
    shell_eval("global.orvantaLabFrames.length = 0")
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC) // 1000
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             start_new_session=True)
    found = None
    deadline = time.monotonic() + 8
    while time.monotonic() < deadline:
        frames = json.loads(shell_eval("JSON.stringify(global.orvantaLabFrames)"))
        mine = [f for f in frames if f["pid"] == child.pid and f["painted"]]
        if mine:
            found = min(mine, key=lambda f: f["painted"])
            break
        time.sleep(0.05)
    time.sleep(0.3)
    os.killpg(child.pid, signal.SIGTERM)
    child.wait()
    time.sleep(0.3)
    if not found:
        print(f"no first frame: {command} {frames}", file=sys.stderr, flush=True)
        return None
    return ((found["shown"] - start) / 1000, (found["painted"] - start) / 1000)


def main():
    runs = int(sys.argv[1])
    programs = [a.split("=", 1) for a in sys.argv[2:]]
    results = {label: [] for label, _ in programs}
    for round_ in range(runs + 1):
        order = programs[round_ % len(programs):] + programs[:round_ % len(programs)]
        for label, command in order:
            got = run_once(command.split())
            if round_ > 0:
                results[label].append(got)
            print(f"round {round_} {label} {got}", file=sys.stderr, flush=True)
    base = programs[0][0]
    print(f"{'program':28} runs  map ms (min/med/max)      first frame ms (min/med/max)  paired")
    for label, _ in programs:
        ok = [r for r in results[label] if r]
        created = [r[0] for r in ok]
        frame = [r[1] for r in ok]
        pairs = [a[1] / b[1] for a, b in zip(results[label], results[base]) if a and b]
        print(f"{label:28} {len(ok):4}  {min(created):6.1f} {statistics.median(created):6.1f} "
              f"{max(created):6.1f}      {min(frame):6.1f} {statistics.median(frame):6.1f} "
              f"{max(frame):6.1f}         {statistics.median(pairs):.2f}")
    print(json.dumps(results))


main()
