#!/usr/bin/env bash
# run_under_kwin.sh [--app ROOT] COMMAND...: runs a command inside a headless
# KWin 5.27 (kwin_wayland --virtual, Debian's kwin-wayland, Breeze title bars
# from kwin-style-breeze), started for it alone in a private mount, network
# and PID namespace with its own /tmp, buses, HOME and runtime folder
# (tests/gnome/private_session.sh). Nothing on the machine changes.
# --app ROOT: a program unpacked from its package, its launcher in place and
# its usr/bin on PATH, as if installed.
# KWin runs from a copy of its binary: the installed one carries file
# capabilities that a container refuses. The command finds WAYLAND_DISPLAY,
# DBUS_SESSION_BUS_ADDRESS and ORVANTA_KWIN_LOG (KWin's output, where
# kwin_ctl.py reads its scripts' answers). Screenshots
# (org.kde.KWin.ScreenShot2) and fake input (org_kde_kwin_fake_input) are
# open to the command: KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1,
# KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
private_session_name=run_under_kwin
# shellcheck source=../gnome/private_session.sh
source "$here/../gnome/private_session.sh"
fail() { private_session_fail "$@"; }

stage=outer
if [ "${1:-}" = --stage ]; then
    stage=$2
    shift 2
fi
case "$stage" in
outer)
    app=
    if [ "${1:-}" = --app ]; then
        app=$(realpath "$2")
        shift 2
    fi
    [ $# -gt 0 ] || fail "no command"
    command -v kwin_wayland >/dev/null || fail "kwin_wayland is not installed (kwin-wayland)"
    dpkg-query -W -f='${Status}' kwin-style-breeze 2>/dev/null | grep -q 'ok installed' ||
        fail "the Breeze title bars are not installed (kwin-style-breeze)"
    export ORVANTA_KWIN_APP="$app"
    status=0
    private_session_run "$here/run_under_kwin.sh" "$@" || status=$?
    if [ "$status" -ne 0 ] && [ -f "$PRIVATE_WORK/kwin.log" ]; then
        echo "== KWin log (last lines)" >&2
        grep -v 'ORVANTA-LAB' "$PRIVATE_WORK/kwin.log" | tail -n 20 >&2
    fi
    exit "$status"
    ;;
namespace)
    private_session_enter
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
    status=0
    dbus-run-session -- bash "$here/run_under_kwin.sh" --stage session "$@" \
        3>&2 2>>"$PRIVATE_WORK/bus.log" || status=$?
    private_session_leave
    exit "$status"
    ;;
session)
    # The bus and the services it starts write to bus.log; the command and
    # this stage to the caller's stderr.
    exec 2>&3 3>&-
    work=$PRIVATE_WORK
    [ -z "$ORVANTA_KWIN_APP" ] || private_session_install_app "$ORVANTA_KWIN_APP"
    # A copy of the binary has no file capabilities.
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    # Breeze title bars, as Plasma sets them; no key repeat (a key held long
    # on a loaded machine is still one key).
    printf '[org.kde.kdecoration2]\nlibrary=org.kde.breeze\ntheme=Breeze\n' >"$XDG_CONFIG_HOME/kwinrc"
    printf '[Keyboard]\nKeyRepeat=nothing\n' >"$XDG_CONFIG_HOME/kcminputrc"
    export ORVANTA_KWIN_LOG="$work/kwin.log"
    KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 QT_QPA_PLATFORM= \
        "$work/kwin_wayland" --virtual --width 1280 --height 1024 --socket kwin-0 \
        >"$ORVANTA_KWIN_LOG" 2>&1 &
    kwin=$!
    trap 'kill $kwin 2>/dev/null || true; wait $kwin 2>/dev/null || true' EXIT
    for _ in $(seq 600); do
        [ -S "$XDG_RUNTIME_DIR/kwin-0" ] && gdbus call --session --dest org.freedesktop.DBus \
            --object-path /org/freedesktop/DBus --method org.freedesktop.DBus.NameHasOwner org.kde.KWin \
            2>/dev/null | grep -q true && break
        kill -0 $kwin 2>/dev/null || fail "kwin_wayland ended while starting"
        sleep 0.05
    done
    [ -S "$XDG_RUNTIME_DIR/kwin-0" ] || fail "kwin_wayland did not start within 30 s"
    export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/kwin-0"
    "$@"
    ;;
esac
