#!/usr/bin/env bash
# Runs a command inside a headless GNOME Shell (the real one, Debian's
# gnome-shell and mutter), started for it alone:
#   run_under_gnome.sh [--scale 1|2] [--size WxH] [--log DIR] [--app ROOT] COMMAND...
# --app ROOT: a program unpacked from its package (dpkg-deb -x), its launcher
# and icon in the session's XDG_DATA_HOME and its usr/bin on PATH before the
# shell starts, as if installed.
# The shell runs in a private mount, network and PID namespace
# (private_session.sh): a tmpfs over
# /run/systemd (so it finds no logind seats) and over /run/dbus (for a system
# bus of its own), its own session bus (dbus-run-session), and its own HOME,
# XDG folders and runtime folder under a scratch folder that is removed at the
# end. Nothing on the machine changes, and when the command ends every process
# the run started ends with the namespace.
# The command finds:
#   WAYLAND_DISPLAY           the shell's Wayland socket (full path)
#   DISPLAY, XAUTHORITY       the shell's XWayland
#   DBUS_SESSION_BUS_ADDRESS  the shell's session bus (RemoteDesktop,
#                             Screenshot, Introspect, DisplayConfig)
#   XDG_SESSION_TYPE=wayland  XDG_CURRENT_DESKTOP=GNOME, as in a GNOME session
#   ORVANTA_GNOME_SCALE       the monitor's scale
#   ORVANTA_GNOME_BIN         a folder on the shell's PATH, for launchers' Exec
# The namespace has a /tmp of its own (empty) and no network: pass paths
# outside /tmp. The monitor is WxH logical pixels (default 1280x1024) at every scale.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
private_session_name=run_under_gnome
# shellcheck source=private_session.sh
source "$here/private_session.sh"
fail() { private_session_fail "$@"; }

stage=outer
if [ "${1:-}" = --stage ]; then
    stage=$2
    shift 2
fi

case "$stage" in
outer)
    scale=1 size=1280x1024 log= app=
    while [ $# -gt 0 ]; do
        case "$1" in
        --scale) scale=$2; shift 2 ;;
        --size) size=$2; shift 2 ;;
        --log) log=$2; shift 2 ;;
        --app) app=$(realpath "$2"); shift 2 ;;
        --) shift; break ;;
        *) break ;;
        esac
    done
    [ $# -gt 0 ] || fail "no command"
    for tool in gnome-shell gsettings Xwayland; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/packages/shells.txt lists the packages)"
    done
    export ORVANTA_GNOME_SCALE="$scale" ORVANTA_GNOME_SIZE="$size" ORVANTA_GNOME_APP="$app"
    status=0
    private_session_run "$here/run_under_gnome.sh" "$@" || status=$?
    if [ -n "$log" ]; then
        mkdir -p "$log"
        cp "$PRIVATE_WORK/shell.log" "$log/shell.log" 2>/dev/null || true
    fi
    if [ "$status" -ne 0 ] && [ -f "$PRIVATE_WORK/shell.log" ]; then
        echo "== shell log (last lines)" >&2
        tail -n 30 "$PRIVATE_WORK/shell.log" >&2
    fi
    exit "$status"
    ;;
namespace)
    private_session_enter
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome
    export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=dconf
    status=0
    dbus-run-session -- bash "$here/run_under_gnome.sh" --stage session "$@" \
        3>&2 2>>"$PRIVATE_WORK/bus.log" || status=$?
    private_session_leave
    exit "$status"
    ;;
session)
    # The bus and the services it starts write to bus.log; the command and
    # this stage to the caller's stderr.
    exec 2>&3 3>&-
    work=$PRIVATE_WORK
    scale=$ORVANTA_GNOME_SCALE
    width=${ORVANTA_GNOME_SIZE%x*}
    height=${ORVANTA_GNOME_SIZE#*x}
    # No animations: windows are where they end up at once. Scale 2 through
    # the global scaling factor, which mutter takes for every monitor.
    # A folder on the shell's PATH that the command may fill (a launcher's
    # Exec must be found there for the shell to list it).
    export ORVANTA_GNOME_BIN="$work/bin"
    mkdir -p "$ORVANTA_GNOME_BIN"
    export PATH="$ORVANTA_GNOME_BIN:$PATH"
    # --app ROOT: a program unpacked from its package, its launcher in place
    # before the shell starts, so that the shell knows it from the first.
    [ -z "$ORVANTA_GNOME_APP" ] || private_session_install_app "$ORVANTA_GNOME_APP"
    gsettings set org.gnome.desktop.interface enable-animations false
    gsettings set org.gnome.desktop.interface scaling-factor "$scale"
    gsettings set org.gnome.mutter center-new-windows false
    # No key repeat: a key held long on a loaded machine is still one key.
    gsettings set org.gnome.desktop.peripherals.keyboard repeat false
    # ORVANTA_GNOME_LOGICAL=1: the layout in logical pixels, each monitor's
    # picture scaled by the compositor (the setting fractional scales need).
    if [ -n "${ORVANTA_GNOME_LOGICAL:-}" ]; then
        gsettings set org.gnome.mutter experimental-features "['scale-monitor-framebuffer']"
    fi
    # The lab's extension: the shell answers org.gnome.Shell.Eval, for window
    # positions (gnome_ctl.py frames).
    mkdir -p "$XDG_DATA_HOME/gnome-shell/extensions"
    cp -r "$here/extension/orvanta-lab@example.org" "$XDG_DATA_HOME/gnome-shell/extensions/"
    gsettings set org.gnome.shell enabled-extensions "['orvanta-lab@example.org']"
    gsettings set org.gnome.shell welcome-dialog-last-shown-version "'99'"
    gsettings set org.gnome.desktop.notifications show-banners false
    gnome-shell --headless --wayland --wayland-display=wayland-0 \
        --virtual-monitor "$((width * scale))x$((height * scale))" \
        >"$work/shell.log" 2>&1 &
    shell=$!
    # Mutter 43 may crash on its way out of a headless session (SIGSEGV
    # after SIGTERM): what it did before counts, not how it ended, so its end
    # is not reported.
    disown "$shell"
    stop_shell() {
        kill "$shell" 2>/dev/null || true
        for _ in $(seq 100); do kill -0 "$shell" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$shell" 2>/dev/null || true
    }
    trap stop_shell EXIT
    # Ready when the shell owns its name on the bus and its socket exists.
    for _ in $(seq 300); do
        if [ -S "$XDG_RUNTIME_DIR/wayland-0" ] &&
            gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
                --method org.freedesktop.DBus.NameHasOwner org.gnome.Shell 2>/dev/null | grep -q true; then
            break
        fi
        kill -0 "$shell" 2>/dev/null || fail "gnome-shell ended while starting"
        sleep 0.1
    done
    [ -S "$XDG_RUNTIME_DIR/wayland-0" ] || fail "gnome-shell did not start"
    # Started when the lab's extension is on (the shell enables extensions
    # once its start-up is over): Eval answers true.
    for _ in $(seq 300); do
        gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
            --method org.gnome.Shell.Eval 1 2>/dev/null | grep -q '^(true' && break
        kill -0 "$shell" 2>/dev/null || fail "gnome-shell ended while starting"
        sleep 0.1
    done
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval 1 2>/dev/null | grep -q '^(true' ||
        fail "gnome-shell did not finish its start-up (or the test extension is off)"
    export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/wayland-0"
    # The shell's XWayland: the display whose lock file holds the shell's PID
    # (in this namespace), with the key the shell wrote for it.
    for _ in $(seq 100); do
        for lock in /tmp/.X*-lock; do
            [ -f "$lock" ] && [ "$(tr -d ' \n' <"$lock")" = "$shell" ] || continue
            n=${lock#/tmp/.X}
            export DISPLAY=":${n%-lock}"
            break  # the public display comes first; the next is the shell's own
        done
        auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth* 2>/dev/null | head -n1 || true)
        [ -n "${DISPLAY:-}" ] && [ -n "$auth" ] && break
        sleep 0.1
    done
    [ -n "${DISPLAY:-}" ] || fail "the shell started no XWayland"
    export XAUTHORITY=$auth
    status=0
    "$@" || status=$?
    exit "$status"
    ;;
esac
