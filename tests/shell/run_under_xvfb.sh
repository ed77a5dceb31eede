#!/usr/bin/env bash
# Runs a test program in a real X server of its own (Xvfb), for tests that type
# real key strokes with xdotool, under openbox where it is installed. Exit 77
# (skipped) where Xvfb, xdotool or xset is missing.
set -u
for tool in Xvfb xdotool xset; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed"
        exit 77
    fi
done
# The server picks a free display number itself and writes it to fd 3, so two
# runs started at once never share one. -noreset: by default an X server starts
# afresh whenever its last client leaves, and a client that connects just then
# (openbox, between two xprop checks) is turned away.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -f "$number_file"' EXIT
for _ in $(seq 200); do
    [ -s "$number_file" ] && break
    sleep 0.1
done
[ -s "$number_file" ] || { echo "Xvfb did not start"; exit 1; }
display=":$(tr -d '[:space:]' <"$number_file")"
# A window manager, as on a desktop: it gives windows the input focus when they
# map and when a modal window closes. Without one the keys go wherever the
# server's focus happens to be.
if command -v openbox >/dev/null; then
    DISPLAY="$display" openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    trap 'kill $wm 2>/dev/null; wait $wm 2>/dev/null; kill $server 2>/dev/null; wait $server 2>/dev/null; rm -f "$number_file"' EXIT
    if command -v xprop >/dev/null; then
        for _ in $(seq 200); do
            DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            kill -0 "$wm" 2>/dev/null || break  # it gave up
            sleep 0.1
        done
        DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
            { echo "openbox did not start on $display"; exit 1; }
    else
        sleep 1
    fi
fi
# No key auto-repeat: on a loaded machine xdotool may be held up between a
# key's press and its release long enough for the server to repeat the key.
DISPLAY="$display" xset r off || { echo "xset could not turn key repeat off"; exit 1; }
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@"
