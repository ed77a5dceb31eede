#!/usr/bin/env bash
# run_under_kwin.sh COMMAND...: runs a command inside a headless KWin 5.27
# (kwin_wayland --virtual, Debian's kwin-wayland, Breeze title bars), started
# for it alone, in a private mount, net and PID namespace like
# run_under_gnome.sh (own /tmp, /run/dbus, /run/systemd, HOME and buses).
# KWin runs from a copy of its binary: the installed one carries file
# capabilities that this machine refuses. Screenshots through
# org.kde.KWin.ScreenShot2 (KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1). The
# command finds WAYLAND_DISPLAY, DBUS_SESSION_BUS_ADDRESS and ORVANTA_KWIN_LOG
# (KWin's output, where kwin_ctl.py windows reads its script's answer).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "run_under_kwin: $*" >&2; exit 1; }
stage=outer
if [ "${1:-}" = --stage ]; then stage=$2; shift 2; fi
case "$stage" in
outer)
    [ $# -gt 0 ] || fail "no command"
    command -v kwin_wayland >/dev/null || fail "kwin_wayland is not installed (kwin-wayland)"
    work=$(mktemp -d /var/tmp/orvanta-kwin.XXXXXX)
    chmod 755 "$work"
    trap 'rm -rf "$work"' EXIT
    cp /usr/bin/kwin_wayland "$work/kwin_wayland"   # a copy has no file capabilities
    status=0
    unshare --mount --propagation private --pid --fork --mount-proc --net \
        env ORVANTA_KWIN_WORK="$work" bash "$here/run_under_kwin.sh" --stage namespace "$@" || status=$?
    [ "$status" -eq 0 ] || tail -n 30 "$work/kwin.log" >&2 || true
    exit "$status"
    ;;
namespace)
    work=$ORVANTA_KWIN_WORK
    mount -t tmpfs -o mode=755 tmpfs /run/systemd
    mount -t tmpfs -o mode=755 tmpfs /run/dbus
    mount -t tmpfs -o mode=1777 tmpfs /tmp
    mkdir -m 1777 /tmp/.X11-unix
    ip link set lo up 2>/dev/null || true
    dbus-daemon --system --fork --print-pid >"$work/system-bus.pid"
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XAUTHORITY
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
    status=0
    dbus-run-session -- bash "$here/run_under_kwin.sh" --stage session "$@" || status=$?
    kill "$(cat "$work/system-bus.pid")" 2>/dev/null || true
    exit "$status"
    ;;
session)
    work=$ORVANTA_KWIN_WORK
    # Breeze title bars, as Plasma sets them.
    printf '[org.kde.kdecoration2]\nlibrary=org.kde.breeze\ntheme=Breeze\n' >"$XDG_CONFIG_HOME/kwinrc"
    export ORVANTA_KWIN_LOG="$work/kwin.log"
    KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 QT_QPA_PLATFORM= \
        "$work/kwin_wayland" --virtual --width 1280 --height 1024 --socket kwin-0 \
        >"$ORVANTA_KWIN_LOG" 2>&1 &
    kwin=$!
    trap 'kill $kwin 2>/dev/null || true; wait $kwin 2>/dev/null || true' EXIT
    for _ in $(seq 200); do
        [ -S "$XDG_RUNTIME_DIR/kwin-0" ] && gdbus call --session --dest org.freedesktop.DBus \
            --object-path /org/freedesktop/DBus --method org.freedesktop.DBus.NameHasOwner org.kde.KWin \
            2>/dev/null | grep -q true && break
        kill -0 $kwin 2>/dev/null || { cat "$ORVANTA_KWIN_LOG" >&2; fail "kwin_wayland ended while starting"; }
        sleep 0.1
    done
    [ -S "$XDG_RUNTIME_DIR/kwin-0" ] || fail "kwin_wayland did not start"
    export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/kwin-0"
    "$@"
    ;;
esac
