#!/usr/bin/env bash
# Runs a program under the Orca screen reader, headless, and writes down what
# Orca says: Xvfb and openbox on a display of their own, a private session bus
# with the accessibility bus, speech-dispatcher whose only voice appends each
# utterance to a file, Orca, and real key strokes from xdotool. One session
# serves several roads: the program starts afresh for each, Orca stays.
#
#   run_with_orca.sh PROGRAM KEYS-SCRIPT TRANSCRIPT [KEYS-SCRIPT TRANSCRIPT]...
#
# Exit status: 0 every road went to its end; 1 a road failed (the step and
# what was missing are printed); 2 usage or a missing tool; 3 the session
# failed before Orca said its first word, or Orca said nothing of the
# program's window at its start: no key was typed, so trying again is safe.
#
# The keys script has one command a line ('#' starts a comment). These start a
# step: the harness first waits until speech has settled, then writes a line
# "## N ..." into the transcript (N counts the steps, 0 is the program's start):
#   key KEYS...        xdotool key KEYS...
#   type TEXT          xdotool type TEXT
#   hold KEY           xdotool keydown KEY (a modifier held for the next keys)
# These belong to the current step:
#   press KEYS...      xdotool key KEYS... (with what is held)
#   release KEY        xdotool keyup KEY
#   expect REGEX       wait until a line spoken in this step matches REGEX
#                      (grep -E); the road fails if none does in time
#   popup              wait until the program shows a popup window
#   nopopup            wait until the program shows no popup window
# A road ends when its program has ended; it fails if the program is still
# running ORCA_EXIT_TIMEOUT s after the last key.
#
# Nothing outside a scratch folder changes: HOME, XDG_* and the session bus
# are private, every process started here is stopped at the end by its PID.
set -u
here=$(cd "$(dirname "$0")" && pwd)
if [ "${ORCA_HARNESS_INNER:-}" != 1 ]; then
    if [ $# -lt 3 ] || [ $(($# % 2)) != 1 ]; then
        echo "usage: $0 PROGRAM KEYS-SCRIPT TRANSCRIPT [KEYS-SCRIPT TRANSCRIPT]..." >&2
        exit 2
    fi
    for tool in Xvfb openbox xdotool xprop xwininfo xset orca python3 speech-dispatcher \
        dbus-run-session gsettings; do
        command -v "$tool" >/dev/null || { echo "run_with_orca: missing: $tool" >&2; exit 2; }
    done
    program=$(realpath "$1"); shift
    roads=()
    while [ $# -gt 0 ]; do
        [ -f "$1" ] || { echo "run_with_orca: no keys script $1" >&2; exit 2; }
        roads+=("$(realpath "$1")" "$(realpath -m "$2")")
        : >"$2" || exit 2
        shift 2
    done
    scratch=$(mktemp -d /tmp/orca-harness.XXXXXX)
    chmod 700 "$scratch"
    mkdir -p "$scratch"/{home,config,data,cache,runtime}
    chmod 700 "$scratch/runtime"
    # What the session's services print goes to a log (so none of them holds
    # the caller's output open); what the harness has to say, to a file of
    # its own, printed here.
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
        XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" \
        ORCA_HARNESS_INNER=1 ORCA_SCRATCH="$scratch" ORCA_PROGRAM="$program" \
        ORCA_DBUS_LOG="${ORCA_DBUS_LOG:-}" ORCA_DEBUG_LOG="${ORCA_DEBUG_LOG:-}" \
        ORCA_START_TIMEOUT="${ORCA_START_TIMEOUT:-60}" \
        ORCA_EXPECT_TIMEOUT="${ORCA_EXPECT_TIMEOUT:-15}" \
        ORCA_EXIT_TIMEOUT="${ORCA_EXIT_TIMEOUT:-10}" \
        ORCA_QUIET_MS="${ORCA_QUIET_MS:-500}" \
        dbus-run-session -- "$here/run_with_orca.sh" "${roads[@]}" >"$scratch/session.log" 2>&1
    status=$?
    if [ -s "$scratch/messages" ]; then
        cat "$scratch/messages" >&2
    elif [ $status != 0 ]; then
        tail -n 20 "$scratch/session.log" >&2
    fi
    if [ -n "${ORCA_KEEP:-}" ]; then echo "kept $scratch" >&2; else rm -rf "$scratch"; fi
    exit $status
fi

# --- inside the private session bus -------------------------------------
say() { echo "run_with_orca: $*" >>"$ORCA_SCRATCH/messages"; }
scratch=$ORCA_SCRATCH
speech=$scratch/speech.txt
: >"$speech"
# Seconds since the session started, to see where a slow road spends its time.
session_start=${EPOCHREALTIME/./}
elapsed() {
    local us=$((${EPOCHREALTIME/./} - session_start))
    printf '%d.%d' $((us / 1000000)) $((us % 1000000 / 100000))
}
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        for _ in $(seq 30); do kill -0 "${pids[i]}" 2>/dev/null || break; sleep 0.1; done
        kill -9 "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
}
trap cleanup EXIT
# Once a process has been waited for, its PID may be another's: forget it.
forget() {
    local p kept=()
    for p in "${pids[@]}"; do [ "$p" = "$1" ] || kept+=("$p"); done
    pids=("${kept[@]}")
}
trap 'exit 130' INT TERM
logs() {
    local log
    for log in xvfb.log openbox.log orca.out speechd.out program.out; do
        [ -s "$scratch/$log" ] && { echo "--- $log"; tail -n 20 "$scratch/$log"; } >>"$scratch/messages"
    done
}
# Before Orca has spoken nothing of a road has run: status 3, safe to retry.
startup_failure() { say "$*"; logs; exit 3; }
wait_for() {  # TIMEOUT-SECONDS COMMAND...
    local deadline=$((SECONDS + $1)); shift
    until "$@" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# The server picks a free display itself and writes its number to fd 3 once it
# accepts clients, so no other test's display is ever touched. -noreset: by
# default an X server starts afresh whenever its last client leaves, and a
# client that connects just then (openbox after xset) is turned away.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
wait_for 30 test -s "$scratch/display" || startup_failure "Xvfb did not start in 30 s"
export DISPLAY=":$(tr -d '[:space:]' <"$scratch/display")"
# No key repeat: a loaded machine may hold xdotool up between a key's press
# and its release, and a held modifier must not repeat.
xset r off || startup_failure "xset could not turn key repeat off on $DISPLAY"
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
openbox=$!
pids+=($openbox)
wait_for 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || ! kill -0 "$1"' _ "$openbox"
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" ||
    startup_failure "openbox did not start on $DISPLAY"

# Accessibility on, as a desktop's settings would have it (private keyfile).
export GSETTINGS_BACKEND=keyfile
gsettings set org.gnome.desktop.interface toolkit-accessibility true
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true

# speech-dispatcher with one module: every utterance becomes a line.
conf=$scratch/config/speech-dispatcher
mkdir -p "$conf/modules"
cat >"$conf/speechd.conf" <<CONF
AudioOutputMethod "libao"
DefaultModule logger
AddModule "logger" "sd_generic" "logger.conf"
LogLevel 3
CONF
cat >"$conf/modules/logger.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> '$speech'"
# One utterance, one line: no splitting at punctuation ("~" never occurs).
GenericDelimiters "~"
GenericMaxChunkLength 100000
GenericRecodeFallback "?"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "logger"
CONF
speech-dispatcher --run-single --config-dir "$conf" --log-dir "$scratch" --timeout 0 \
    --pid-file "$scratch/speechd.pid" >"$scratch/speechd.out" 2>&1 &
pids+=($!)
wait_for 30 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    startup_failure "speech-dispatcher did not start in 30 s"

if [ -n "$ORCA_DBUS_LOG" ]; then
    a11y=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress | sed -E "s/^\('(.*)',\)$/\1/")
    dbus-monitor --address "$a11y" >"$ORCA_DBUS_LOG" 2>&1 &
    pids+=($!)
fi

# Orca as /usr/bin/orca starts it, less its single-instance rule: that one
# looks for every process named "orca" of this user on the machine, and then
# either refuses to start or, with --replace, kills them all, the Orca of
# another session (a user's, or another run's) included. Started by python3,
# this Orca is not named "orca", so no other session's Orca kills it either.
python3 - "$ORCA_DEBUG_LOG" >"$scratch/orca.out" 2>&1 <<'PY' &
import sys
debug_log = sys.argv[1]
sys.argv = ["orca"]
from orca import debug, orca
if debug_log:
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_log, "w")
orca.getSettingsManager().activate(None, {})
sys.exit(orca.main())
PY
orca_pid=$!
pids+=($orca_pid)
# A screen reader that has gone cannot be heard: a road stops at once, saying
# how Orca ended (a status above 128 is a signal: 137 KILL, 143 TERM).
orca_ended=""
orca_gone() {
    [ -n "$orca_ended" ] && return 0
    kill -0 "$orca_pid" 2>/dev/null && return 1
    wait "$orca_pid"
    orca_ended=$?
    say "Orca ended (status $orca_ended) in step ${step_name:-before the first road}"
    forget "$orca_pid"
}
# Orca is ready when it has said so.
wait_for "$ORCA_START_TIMEOUT" sh -c 'grep -q "Screen reader on" "$1" || ! kill -0 "$2"' _ "$speech" "$orca_pid"
grep -q "Screen reader on" "$speech" || { orca_gone; startup_failure "Orca did not start speaking in $ORCA_START_TIMEOUT s"; }

# Override-redirect windows already there (openbox's own) are no popups.
mapped_override() {
    local w
    for w in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
        xwininfo -id "$w" 2>/dev/null |
            grep -q 'Override Redirect State: yes' || continue
        xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$w"
    done
}
desktop_popups=" $(mapped_override | tr '\n' ' ') "
a_popup() { ! no_popup; }
no_popup() {
    local w
    for w in $(mapped_override); do
        [[ $desktop_popups == *" $w "* ]] || return 1
    done
}

# --- the roads ----------------------------------------------------------------
mark=0
settle() {  # until nothing more is said for ORCA_QUIET_MS (at most 20 s)
    local last size stable=0 deadline=$((SECONDS + 20))
    last=$(stat -c %s "$speech")
    while [ $SECONDS -lt $deadline ]; do
        sleep 0.1
        size=$(stat -c %s "$speech")
        if [ "$size" = "$last" ]; then
            stable=$((stable + 100))
            [ $stable -ge "$ORCA_QUIET_MS" ] && return 0
        else
            last=$size stable=0
        fi
    done
}
step() {
    settle
    echo "## $steps $* (at $(elapsed) s)" >>"$speech"
    step_name="$steps $*"
    steps=$((steps + 1))
    mark=$(wc -l <"$speech")
}
spoken_in_step() { tail -n +$((mark + 1)) "$speech" | grep -Eq -- "$1"; }
spoken_or_orca_gone() { spoken_in_step "$1" || ! kill -0 "$orca_pid"; }

run_road() {  # KEYS-SCRIPT TRANSCRIPT
    local keys=$1 transcript=$2 start line cmd arg status=0 program
    if orca_gone; then : >"$transcript"; return 1; fi
    start=$(($(wc -l <"$speech") + 1))
    steps=0
    step start
    QT_QPA_PLATFORM=xcb "$ORCA_PROGRAM" >"$scratch/program.out" 2>&1 &
    program=$!
    pids+=($program)
    # The program's first window is up before any key is typed; the keys
    # script then waits for what Orca says about it.
    xdotool search --sync --onlyvisible --pid "$program" >/dev/null &
    local search=$!
    wait_for "$ORCA_EXPECT_TIMEOUT" sh -c "! kill -0 $search" ||
        { kill "$search" 2>/dev/null; say "$(basename "$keys"): no window of the program in $ORCA_EXPECT_TIMEOUT s"; status=1; }
    wait "$search" 2>/dev/null
    while [ $status = 0 ] && IFS= read -r line; do
        line=${line%%$'\r'}
        case $line in '' | '#'*) continue ;; esac
        cmd=${line%% *} arg=${line#* }
        [ "$cmd" = "$line" ] && arg=""
        case $cmd in
            key) step "key $arg"; xdotool key --delay 60 $arg ;;
            type) step "type $arg"; xdotool type --delay 60 -- "$arg" ;;
            hold) step "hold $arg"; xdotool keydown "$arg" ;;
            press) xdotool key --delay 60 $arg ;;
            release) xdotool keyup "$arg" ;;
            expect)
                wait_for "$ORCA_EXPECT_TIMEOUT" spoken_or_orca_gone "$arg"
                orca_gone && { status=1; break; }
                spoken_in_step "$arg" || {
                    say "$(basename "$keys") step $step_name: nothing matching /$arg/ said in $ORCA_EXPECT_TIMEOUT s"
                    status=1
                    # Silence at the program's start, before any key: on a
                    # loaded machine Qt may show the window before its
                    # accessibility bridge is up, and Orca never hears of it.
                    # Nothing was typed, so the road may be run again (3).
                    [ $steps = 1 ] && [ "$(wc -l <"$speech")" = "$mark" ] && status=3
                } ;;
            popup)
                wait_for "$ORCA_EXPECT_TIMEOUT" a_popup || {
                    say "$(basename "$keys") step $step_name: no popup window in $ORCA_EXPECT_TIMEOUT s"
                    status=1
                } ;;
            nopopup)
                wait_for "$ORCA_EXPECT_TIMEOUT" no_popup || {
                    say "$(basename "$keys") step $step_name: a popup window still open after $ORCA_EXPECT_TIMEOUT s"
                    status=1
                } ;;
            *) say "$(basename "$keys"): unknown command: $line"; status=1 ;;
        esac
    done <"$keys"
    # Whatever is held is let go, whether the road went to its end or not.
    for arg in shift ctrl alt; do xdotool keyup "$arg"; done
    if [ $status = 0 ]; then
        settle
        wait_for "$ORCA_EXIT_TIMEOUT" sh -c "! kill -0 $program" ||
            { say "$(basename "$keys"): the program still runs $ORCA_EXIT_TIMEOUT s after the last key"; status=1; }
    fi
    # A road that went wrong may leave the program running.
    [ $status = 0 ] || kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    forget "$program"
    echo "## $steps end (at $(elapsed) s)" >>"$speech"
    tail -n +"$start" "$speech" >"$transcript"
    [ $status = 0 ] || { say "$(basename "$keys"): transcript so far in $transcript"; logs; }
    return $status
}

status=0
while [ $# -ge 2 ]; do
    run_road "$1" "$2" || { road_status=$?; [ $status = 1 ] || status=$road_status; }
    shift 2
done
exit $status
