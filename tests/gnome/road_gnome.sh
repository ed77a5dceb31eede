#!/usr/bin/env bash
# road_gnome.sh OUT_DIR COMMAND...: inside run_under_gnome.sh, the key road
# through every kind of dialog (a form, its "ERROR !!!" box, the mortgage
# chooser, the plan form, its report, the About box) by real keys through the
# shell's RemoteDesktop session. For each window: the shell's screenshot
# (OUT_DIR/NN-title.png) and a line of OUT_DIR/centres.txt giving its frame,
# its parent's, and the offset of its centre from its parent's centre, in
# stage pixels.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$1
shift
mkdir -p "$out"
: >"$out/centres.txt"
ctl="/usr/bin/python3 $here/gnome_ctl.py"
sock=$XDG_RUNTIME_DIR/keyd.sock
$ctl keyd "$sock" >"$XDG_RUNTIME_DIR/keyd.log" 2>&1 &
for _ in $(seq 50); do [ -S "$sock" ] && break; sleep 0.1; done
ln -sf "$(command -v "${@: -1}" || echo /nonexistent)" "$ORVANTA_GNOME_BIN/orvanta"
cp "$(dirname "$0")/../../resources/"org.example.Orvanta.desktop "$XDG_DATA_HOME/applications/"
sleep 2  # the shell reads new launchers a moment later
$ctl keys "$sock" Escape
sleep 0.5
"$@" &
program=$!
trap 'kill $program 2>/dev/null || true; $ctl keys "$sock" quit 2>/dev/null || true' EXIT
step=0
press() { $ctl keys "$sock" "$@"; sleep 0.3; }
expect() {
    local title=$1 i
    for i in $(seq 80); do
        $ctl frames >"$XDG_RUNTIME_DIR/frames.json"
        jq -e --arg t "$title" '.[] | select(.title == $t and .focus)' "$XDG_RUNTIME_DIR/frames.json" >/dev/null && break
        sleep 0.25
    done
    jq -e --arg t "$title" '.[] | select(.title == $t and .focus)' "$XDG_RUNTIME_DIR/frames.json" >/dev/null ||
        { echo "road: no focused \"$title\"" >&2; cat "$XDG_RUNTIME_DIR/frames.json" >&2; exit 1; }
    sleep 0.5
    step=$((step + 1))
    $ctl shot "$out/$(printf %02d $step)-${title//[^A-Za-z0-9]/_}.png" >/dev/null
    $ctl frames | jq -r --arg t "$title" '
        (map({key: (.id | tostring), value: .}) | from_entries) as $by
        | .[] | select(.title == $t and .focus)
        | . as $w | ($by[($w.parentId // -1) | tostring] // null) as $p
        | if $p == null then "\($w.title)\tframe \($w.frame)\tno parent\tclient \($w.client)"
          else "\($w.title)\tframe \($w.frame)\tparent \($p.frame)\tcentre offset [\(($w.frame[0] + $w.frame[2] / 2) - ($p.frame[0] + $p.frame[2] / 2)),\(($w.frame[1] + $w.frame[3] / 2) - ($p.frame[1] + $p.frame[3] / 2))]\tmodal \($w.modal)\tclient \($w.client)" end' |
        tee -a "$out/centres.txt"
}
expect Orvanta
$ctl windows | jq -r '.[] | select(.title == "Orvanta") | "app id: \(."app-id")"' | tee -a "$out/centres.txt"
press ctrl+Tab alt+1 Down Return
expect "2. ROA (Return on Assets)"
press Tab Tab text:150 Tab text:1000 Return
press shift+Tab
press text:x Return
expect "ERROR !!!"
press Return
expect "2. ROA (Return on Assets)"
press Escape
expect Orvanta
press alt+5 Right Return
expect "7. Mortgage calculator"
press Tab Tab Down Return
for _ in $(seq 20); do
    n=$($ctl frames | jq '[.[] | select(.title == "7. Mortgage calculator")] | length')
    [ "$n" = 2 ] && break
    sleep 0.25
done
step=$((step + 1))
$ctl shot "$out/$(printf %02d $step)-plan_form.png" >/dev/null
$ctl frames | jq -r '[.[] | select(.title == "7. Mortgage calculator")] | "plan form\tframes \(map(.frame))\tmodal \(map(.modal))"' | tee -a "$out/centres.txt"
press Tab Tab text:100000 Tab text:1 Tab text:120 Return
expect REPORT
press alt+h Return
expect "ABOUT Orvanta"
press Escape
expect REPORT
# Enter closes the report and the form's "OK" opens it again: a window shown
# a second time must be told again.
press Return
expect "7. Mortgage calculator"
press Return
expect REPORT
press Escape
press Escape
press Escape
expect Orvanta
press Escape
for _ in $(seq 20); do kill -0 $program 2>/dev/null || break; sleep 0.25; done
