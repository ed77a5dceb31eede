#!/usr/bin/env bash
# Native Wayland, as on a GNOME, KDE or wlroots desktop: one whole road by
# real key strokes under a headless sway, on the release build and on the
# program unpacked from its package. Each window must reach the compositor's
# screen (its window tree and its own screenshot), results and the report are
# read back from the Wayland clipboard, and the window's app id is the
# launcher's name. Then 150 quits in a row, each of which must end the
# program. The in-process checks of every kind of window at scales 1 and 2,
# under sway and weston, run with the suite (tests/wayland).
set -euo pipefail
cd "$(dirname "$0")/../.."

version=$(sed -n 's/^project(Orvanta VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="build/release/packages/orvanta_${version}_$(dpkg --print-architecture).deb"
tools=build/ci/tests/wayland
for f in build/release/orvanta "$deb" "$tools/plan_text" "$tools/screen_region"; do
    [ -e "$f" ] || { echo "wayland stage: $f is missing (run the suite and the desktop stage first)" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/package"
shots=build/wayland-shots
rm -rf "$shots"

# In CI the road runs three times on the build, as the suite's window tests
# do, and once more on the package.
runs=1
[ "${CI:-}" = true ] && runs=3
roads=()
for run in $(seq "$runs"); do roads+=("build/release/orvanta build-$run"); done
roads+=("$scratch/package/usr/bin/orvanta package")
for road in "${roads[@]}"; do
    binary=${road% *}
    name=${road##* }
    echo "== wayland: key road, $name"
    tests/wayland/run_under_wayland.sh sway 1 \
        tests/wayland/key_road.sh "$(realpath "$binary")" "$(realpath "$tools")" "$shots/$name"
done
echo "== wayland: quits"
tests/wayland/run_under_wayland.sh sway 1 tests/wayland/quits.sh "$(realpath build/release/orvanta)" 150
echo "wayland checks passed (screenshots in $shots)"
