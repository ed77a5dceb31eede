#!/usr/bin/env bash
# The screen reader's roads by hand: builds the release program, then runs the
# test command's Orca stage on it (packages: scripts/packages/orca.txt). The
# transcripts stay in build/orca/.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset release
cmake --build --preset release
exec scripts/ci.d/60-orca.sh
