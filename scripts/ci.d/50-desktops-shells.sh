#!/usr/bin/env bash
# The real desktops' shells, headless, on the program unpacked from its
# package (its launcher where the session finds it; nothing on the machine
# changes): the whole key road under GNOME Shell 43 at scales 1 and 2
# (tests/gnome/gnome_road.py: every dialog attached to and centred over the
# window that opened it, the app id matched to the launcher, the result and
# the report read back from the shell's clipboard), then KWin 5.27 with
# Breeze title bars (tests/kwin/kwin_road.py: the main window, a form and a
# message box, each centred over its parent; what the title bars offer is
# printed). Every window's screenshot is left in build/gnome-shots/.
set -euo pipefail
cd "$(dirname "$0")/../.."

version=$(sed -n 's/^project(Orvanta VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="build/release/packages/orvanta_${version}_$(dpkg --print-architecture).deb"
tools=build/ci/tests/wayland
for f in "$deb" "$tools/plan_text" "$tools/screen_region"; do
    [ -e "$f" ] || { echo "shells stage: $f is missing (run the suite and the desktop stage first)" >&2; exit 1; }
done

# Outside /tmp: each session has a /tmp of its own.
scratch=$(mktemp -d /var/tmp/orvanta-shells.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
dpkg-deb -x "$deb" "$scratch/package"
"$tools/plan_text" 100000 1 120 >"$scratch/plan.txt"
screen_region=$(realpath "$tools/screen_region")
shots=build/gnome-shots
rm -rf "$shots"
mkdir -p "$shots"
shots=$(realpath "$shots")

# Each part's time, and the processor time it took (all its processes, the
# shell's included): the wall time on a loaded machine says little.
part() {
    local name=$1 start=$SECONDS status=0 TIMEFORMAT
    shift
    echo "== shells: $name"
    TIMEFORMAT="== shells: $name used %U s user + %S s system processor time"
    time "$@" || status=$?
    echo "== shells: $name took $((SECONDS - start)) s"
    if [ "$status" -ne 0 ]; then
        echo "shells stage: $name failed (screenshots in $shots)" >&2
        exit "$status"
    fi
}

for scale in 1 2; do
    part "GNOME Shell, scale $scale" \
        tests/gnome/run_under_gnome.sh --scale "$scale" --app "$scratch/package" \
        /usr/bin/python3 tests/gnome/gnome_road.py "$shots/gnome-scale-$scale" \
        "$scratch/plan.txt" "$screen_region"
done
part "KWin" env ORVANTA_KWIN_CLOSE_ONLY=1 \
    tests/kwin/run_under_kwin.sh --app "$scratch/package" \
    /usr/bin/python3 tests/kwin/kwin_road.py "$shots/kwin" "$screen_region"
echo "shells checks passed (screenshots in $shots)"
