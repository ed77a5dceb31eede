#!/usr/bin/env bash
# What a blind user hears: the real Orca screen reader reads the release build
# (built by the desktop stage) on three roads, each in an X session of its own
# (a form with its result, formula and message box; the pages; words at the
# end of a figure), and what it said is checked step by step. The transcripts stay
# in build/orca/ to be read when a check fails.
set -uo pipefail
cd "$(dirname "$0")/../.."
started=$SECONDS

binary=build/release/orvanta
[ -x "$binary" ] || { echo "orca stage: $binary is missing (the desktop stage builds it)" >&2; exit 1; }
out=build/orca
rm -rf "$out"
mkdir -p "$out"

roads=(roa:roa_road pages:pages word:word_at_end)
failed=0
for road in "${roads[@]}"; do
    name=${road%%:*}
    keys=tests/orca/${road#*:}.keys
    transcript=$out/$name-transcript.txt
    # A session of its own for each road: nothing Orca keeps about one
    # program carries over to the next.
    status=0
    tests/orca/run_with_orca.sh "$binary" "$keys" "$transcript" || status=$?
    if [ $status = 3 ]; then
        # The session broke down, or Orca said nothing of the program's
        # window, before any key was typed: that, and only that, is tried
        # once more.
        echo "== orca: $name: nothing heard before the first key; running the road once more"
        status=0
        tests/orca/run_with_orca.sh "$binary" "$keys" "$transcript" || status=$?
    fi
    [ $status = 0 ] || failed=1
    echo "--- orca: $name ($transcript)"
    tests/orca/assert_transcript.sh "$name" "$transcript" || failed=1
done
echo "== orca: three roads read by Orca, $([ $failed = 0 ] && echo passed || echo FAILED), took $((SECONDS - started)) s"
exit $failed
