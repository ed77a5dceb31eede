#!/usr/bin/env bash
# The screen reader's roads, run by hand for now (packages: packages.txt
# beside this file): Orca reads the release build on three roads, and what it
# said is checked step by step. The transcripts stay in build/orca/.
set -uo pipefail
cd "$(dirname "$0")/../.."
cmake --preset release && cmake --build --preset release || exit 1
mkdir -p build/orca

road() {  # NAME KEYS
    local transcript=build/orca/$1-transcript.txt
    if ! tests/orca/run_with_orca.sh build/release/orvanta "$2" "$transcript"; then
        # Once more only when Orca never started speaking (a loaded machine);
        # a road that went wrong after the start fails as it is.
        grep -q '^## 0 start' "$transcript" 2>/dev/null && return 1
        tests/orca/run_with_orca.sh build/release/orvanta "$2" "$transcript" || return 1
    fi
    echo "--- $1: $transcript"
    tests/orca/assert_transcript.sh "$1" "$transcript"
}

status=0
road roa tests/orca/roa_road.keys || status=1
road pages tests/orca/pages.keys || status=1
road word tests/orca/word_at_end.keys || status=1
exit $status
