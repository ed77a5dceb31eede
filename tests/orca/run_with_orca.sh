#!/usr/bin/env bash
# Runs a program under the Orca screen reader, headless, and writes down what
# Orca says: Xvfb and openbox on a display of their own, a private session bus
# with the accessibility bus, speech-dispatcher whose only voice appends each
# utterance to a file, Orca, and real key strokes from xdotool.
#
#   run_with_orca.sh PROGRAM KEYS-SCRIPT TRANSCRIPT [ARGS...]
#
# The keys script has one command a line ('#' starts a comment):
#   key KEYS...        xdotool key KEYS..., then wait until speech settles
#   type TEXT          xdotool type TEXT, then wait until speech settles
#   expect REGEX       wait (at most ORCA_EXPECT_TIMEOUT s) until a line spoken
#                      since the last key matches REGEX (grep -E); fails if not
#   window TITLE       wait until a window of that title is mapped
#   settle             wait until speech settles
# Before each key or text the transcript gets a line "## N key ..." (N counts
# the steps from 0, the program's start) so that assertions can be made step
# by step.
#
# Nothing outside a scratch folder changes: HOME, XDG_* and the session bus
# are private, every process started here is stopped at the end.
set -u
here=$(cd "$(dirname "$0")" && pwd)
if [ "${ORCA_HARNESS_INNER:-}" != 1 ]; then
    [ $# -ge 3 ] || { echo "usage: $0 PROGRAM KEYS-SCRIPT TRANSCRIPT [ARGS...]" >&2; exit 2; }
    for tool in Xvfb openbox xdotool xprop orca speech-dispatcher dbus-run-session gsettings; do
        command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
    done
    program=$(realpath "$1"); keys=$(realpath "$2")
    transcript=$(realpath -m "$3"); shift 3
    scratch=$(mktemp -d /tmp/orca-harness.XXXXXX)
    chmod 700 "$scratch"
    mkdir -p "$scratch"/{home,config,data,cache,runtime}
    chmod 700 "$scratch/runtime"
    : >"$transcript"
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
        XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" \
        ORCA_HARNESS_INNER=1 ORCA_SCRATCH="$scratch" ORCA_TRANSCRIPT="$transcript" \
        ORCA_PROGRAM="$program" ORCA_KEYS="$keys" ORCA_DBUS_LOG="${ORCA_DBUS_LOG:-}" \
        ORCA_EXPECT_TIMEOUT="${ORCA_EXPECT_TIMEOUT:-10}" ORCA_QUIET_MS="${ORCA_QUIET_MS:-1200}" \
        ORCA_DEBUG_LOG="${ORCA_DEBUG_LOG:-}" \
        dbus-run-session -- "$here/run_with_orca.sh" "$@"
    status=$?
    if [ -n "${ORCA_KEEP:-}" ]; then echo "kept $scratch" >&2; else rm -rf "$scratch"; fi
    exit $status
fi

# --- inside the private session bus -------------------------------------
scratch=$ORCA_SCRATCH
transcript=$ORCA_TRANSCRIPT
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
fail() {
    echo "run_with_orca: $*" >&2
    for log in xvfb.log openbox.log orca.out speechd.out logger.log program.out; do
        [ -s "$scratch/$log" ] && { echo "--- $log" >&2; tail -n 20 "$scratch/$log" >&2; }
    done
    exit 1
}
wait_for() {  # TIMEOUT-SECONDS COMMAND...
    local deadline=$((SECONDS + $1)); shift
    until "$@" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# A display of our own above 200, so no test suite's display is touched.
display=""
for n in $(seq 201 260); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
# Up when it answers, not when its socket appears.
wait_for 30 sh -c 'xprop -root _XKB_RULES_NAMES >/dev/null' || fail "Xvfb did not start"
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
pids+=($!)
wait_for 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not start"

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
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> '$transcript'"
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
    fail "speech-dispatcher did not start"

if [ -n "$ORCA_DBUS_LOG" ]; then
    a11y=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress | sed -E "s/^\('(.*)',\)$/\1/")
    dbus-monitor --address "$a11y" >"$ORCA_DBUS_LOG" 2>&1 &
    pids+=($!)
fi

orca_args=(--replace)
[ -n "$ORCA_DEBUG_LOG" ] && orca_args+=(--debug-file="$ORCA_DEBUG_LOG")
orca "${orca_args[@]}" >"$scratch/orca.out" 2>&1 &
pids+=($!)
# Orca is ready when it has said so.
wait_for 60 grep -q "Screen reader on" "$transcript" || fail "Orca did not start speaking"

# --- the program and its keys ---------------------------------------------
mark=0
spoken_since_mark() { tail -n +$((mark + 1)) "$transcript"; }
settle() {  # until the transcript has not grown for ORCA_QUIET_MS
    local quiet=$ORCA_QUIET_MS last size stable=0 deadline=$((SECONDS + 20))
    last=$(stat -c %s "$transcript")
    while [ $SECONDS -lt $deadline ]; do
        sleep 0.1
        size=$(stat -c %s "$transcript")
        if [ "$size" = "$last" ]; then
            stable=$((stable + 100))
            [ $stable -ge "$quiet" ] && return 0
        else
            last=$size; stable=0
        fi
    done
}
steps=0
step() {
    settle
    echo "## $steps $*" >>"$transcript"
    steps=$((steps + 1))
    mark=$(wc -l <"$transcript")
}

step start
QT_QPA_PLATFORM=xcb "$ORCA_PROGRAM" "$@" >"$scratch/program.out" 2>&1 &
program=$!
pids+=($program)
status=0
while IFS= read -r line || [ -n "$line" ]; do
    line=${line%%$'\r'}
    case $line in '' | '#'*) continue ;; esac
    cmd=${line%% *}; arg=${line#* }
    [ "$cmd" = "$line" ] && arg=""
    case $cmd in
        key) step "key $arg"; xdotool key --delay 60 $arg ;;
        type) step "type $arg"; xdotool type --delay 60 -- "$arg" ;;
        settle) settle ;;
        window) wait_for "$ORCA_EXPECT_TIMEOUT" xdotool search --onlyvisible --name "^$arg\$" >/dev/null ||
                    { echo "run_with_orca: no window '$arg'" >&2; status=1; } ;;
        expect)
            wait_for "$ORCA_EXPECT_TIMEOUT" sh -c 'tail -n +$(('"$mark"' + 1)) "$1" | grep -Eq -- "$2"' _ "$transcript" "$arg" ||
                { echo "run_with_orca: not spoken: $arg" >&2; status=1; } ;;
        *) fail "unknown command: $line" ;;
    esac
done <"$ORCA_KEYS"
settle
echo "## $steps end" >>"$transcript"
# The program should have ended with the road's last key.
wait_for 5 sh -c "! kill -0 $program" || { echo "run_with_orca: program still running" >&2; status=1; }
exit $status
