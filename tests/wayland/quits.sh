#!/usr/bin/env bash
# quits.sh BINARY COUNT: starts Orvanta COUNT times as a native Wayland client
# (under run_under_wayland.sh sway), waits each time until its main window has
# the focus, presses Escape, and expects the program to end within three
# seconds with status 0. A program still running after that fails the check,
# with where each of its threads waits; it is then killed.
set -euo pipefail
binary=$1
count=$2

fail() {
    echo "quits: $*" >&2
    exit 1
}
focused_title() {
    swaymsg -r -t get_tree | jq -r --argjson pid "$1" '
        .. | objects | select(.focused? == true and .pid? == $pid) | .name'
}

for run in $(seq "$count"); do
    QT_QPA_PLATFORM=wayland "$binary" 2>/dev/null &
    program=$!
    trap 'kill -9 $program 2>/dev/null || true' EXIT
    for _ in $(seq 200); do
        [ "$(focused_title "$program")" = Orvanta ] && break
        sleep 0.05
    done
    [ "$(focused_title "$program")" = Orvanta ] || fail "run $run: the main window never had the focus"
    wtype -k Escape
    for _ in $(seq 60); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$program" 2>/dev/null; then
        echo "quits: run $run: Escape closed the main window, but the program did not end" >&2
        "$(dirname "$0")/thread_stacks.sh" "$program" >&2
        exit 1
    fi
    wait "$program" || fail "run $run: the program ended with status $?"
    trap - EXIT
done
echo "quits passed: $count of $count runs ended"
