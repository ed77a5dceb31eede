# Sourced by run_under_gnome.sh and tests/kwin/run_under_kwin.sh: a desktop
# session of a test's own, in a private mount, network and PID namespace.
#
#   private_session_run SCRIPT ARGS...   (outside, as root) makes a scratch
#       folder (PRIVATE_WORK, outside /tmp, removed at the end) and runs
#       "bash SCRIPT --stage namespace ARGS..." as the namespace's first
#       process; when it ends, the kernel ends everything the session left
#       behind (the compositor, XWayland, the buses). Returns its status.
#   private_session_enter                (inside) a tmpfs over /run/systemd (no
#       logind seats to find), /run/dbus (a system bus of the session's own)
#       and /tmp (X lock files and sockets stay here), the loopback up, the
#       system bus started, and HOME, the XDG folders and the runtime folder
#       under PRIVATE_WORK. Nothing on the machine changes.
#   private_session_leave                (inside) stops that system bus.

private_session_fail() {
    echo "${private_session_name:-private session}: $*" >&2
    exit 1
}

private_session_run() {
    local script=$1 status=0
    shift
    [ "$(id -u)" -eq 0 ] || private_session_fail "needs root for its private mount namespace"
    local tool
    for tool in unshare dbus-daemon dbus-run-session gdbus; do
        command -v "$tool" >/dev/null ||
            private_session_fail "$tool is not installed (scripts/packages/shells.txt lists the packages)"
    done
    # Outside /tmp: the namespace gets a /tmp of its own.
    PRIVATE_WORK=$(mktemp -d /var/tmp/orvanta-session.XXXXXX)
    chmod 755 "$PRIVATE_WORK"
    export PRIVATE_WORK
    # shellcheck disable=SC2064
    trap "rm -rf '$PRIVATE_WORK'" EXIT
    unshare --mount --propagation private --pid --fork --mount-proc --net \
        bash "$script" --stage namespace "$@" || status=$?
    return "$status"
}

private_session_enter() {
    mount -t tmpfs -o mode=755 tmpfs /run/systemd
    mount -t tmpfs -o mode=755 tmpfs /run/dbus
    mount -t tmpfs -o mode=1777 tmpfs /tmp
    mkdir -m 1777 /tmp/.X11-unix
    ip link set lo up 2>/dev/null || true
    dbus-daemon --system --fork --print-pid >"$PRIVATE_WORK/system-bus.pid"
    local _
    for _ in $(seq 100); do
        [ -S /run/dbus/system_bus_socket ] && break
        sleep 0.05
    done
    [ -S /run/dbus/system_bus_socket ] || private_session_fail "the private system bus did not start"
    export HOME="$PRIVATE_WORK/home" XDG_RUNTIME_DIR="$PRIVATE_WORK/runtime"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/applications" "$XDG_CACHE_HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XAUTHORITY SWAYSOCK
}

private_session_leave() {
    kill "$(cat "$PRIVATE_WORK/system-bus.pid")" 2>/dev/null || true
}

# private_session_install_app ROOT: the program unpacked from its package
# (dpkg-deb -x ROOT) as a desktop finds an installed one: its launchers and
# icons in the session's XDG_DATA_HOME, its usr/bin first on PATH (a
# launcher whose Exec is not found is not listed).
private_session_install_app() {
    local root=$1
    [ -d "$root/usr/share/applications" ] || private_session_fail "no launcher under $root"
    cp "$root"/usr/share/applications/*.desktop "$XDG_DATA_HOME/applications/"
    if [ -d "$root/usr/share/icons" ]; then
        mkdir -p "$XDG_DATA_HOME/icons"
        cp -r "$root/usr/share/icons/." "$XDG_DATA_HOME/icons/"
    fi
    export PATH="$root/usr/bin:$PATH"
}
