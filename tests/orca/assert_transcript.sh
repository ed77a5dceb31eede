#!/usr/bin/env bash
# Checks what Orca said on the roads (roa_road.keys, pages.keys, word_at_end.keys), step by
# step, from transcripts written by run_with_orca.sh (scripts/ci.d/60-orca.sh runs both).
#
#   assert_transcript.sh roa ROA-TRANSCRIPT
#   assert_transcript.sh pages PAGES-TRANSCRIPT
#   assert_transcript.sh word WORD-AT-END-TRANSCRIPT
#
# A line is one utterance. Orca may cut an utterance short when the next one
# interrupts it, so the checks look for the lines that matter in each step
# rather than comparing whole transcripts.
set -u
road=$1 transcript=$2
failures=0 checks=0
[ -s "$transcript" ] || { echo "FAIL: no transcript at $transcript"; exit 1; }

# The lines spoken in step N (between "## N ..." and the next marker).
spoken() {
    awk -v n="$1" '/^## [0-9]+ / { inside = ($2 == n); next } inside' "$transcript"
}
# STEP REGEX DESCRIPTION: some line of the step matches.
heard() {
    checks=$((checks + 1))
    if ! spoken "$1" | grep -Eq -- "$2"; then
        echo "FAIL step $1: $3 (no line matching /$2/)"; spoken "$1" | sed 's/^/    | /'
        failures=$((failures + 1))
    fi
}
# STEP COUNT FIXED-LINE DESCRIPTION: that exact line, so many times.
heard_times() {
    checks=$((checks + 1))
    local got
    got=$(spoken "$1" | grep -Fxc -- "$3")
    if [ "$got" != "$2" ]; then
        echo "FAIL step $1: $4 (\"$3\" $got times, not $2)"
        failures=$((failures + 1))
    fi
}
# REGEX DESCRIPTION: no line of the whole transcript matches.
never() {
    checks=$((checks + 1))
    if grep -Eq -- "$1" "$transcript"; then
        echo "FAIL: $2:"; grep -En -- "$1" "$transcript" | sed 's/^/    | /'
        failures=$((failures + 1))
    fi
}

case $road in
roa)
    heard 0 '^Orvanta dialog 1\. Enterprise financial ratios' "the first page named at start"
    heard 1 '^2\. Staff accounting' "Alt+2 names page 2"
    heard 1 '^1\. Employee turnover rate' "Alt+2 reads the entry"
    heard 2 '^1\. Enterprise financial ratios' "Alt+1 names page 1"
    heard 10 '^notification ROA \(Return on Assets\) % 15\.00\.?$' "Enter says the result"
    heard 11 '^15\.00 selected\.$' "the result read whole"
    heard 12 '^tool tip ROA \(Return on Assets\) % = Net profit ÷ Total assets × 100\.' \
        "Shift+F1 says the formula"
    heard 13 '^1000 selected\.$' "1000 read whole"
    heard 15 '^alert ERROR !!!$' "the message box is an alert"
    heard_times 15 1 'Total assets must be real number !!!' "the message said once"
    heard 16 '^abc selected\.$' "the bad text read whole"
    heard 16 '^notification ROA \(Return on Assets\) % NaN\.?$' "after the message, NaN is said"
    never '^(100|15\.0|ab)( selected)?\.?$' "a figure read short"
    never 'unlabel' "something unlabelled"
    ;;
pages)
    heard 0 '^Orvanta dialog 1\. Enterprise financial ratios' "the first page named at start"
    heard 1 '^2\. Staff accounting' "Ctrl+Tab names page 2"
    heard 2 '^3\. Solvency ratios' "Ctrl+Tab names page 3"
    heard 3 '^2\. Staff accounting' "Ctrl+Shift+Tab names page 2"
    heard 4 '^6\. Discounting \\ Project economics \\ Mortgage calc\.' "Alt+5 names page 5"
    ;;
word)
    # Asking for the word at the end of a figure once froze the program.
    heard 8 '^1000$' "Ctrl+Right to the end reads the word"
    heard 9 '^1000$' "Ctrl+Left reads the word"
    heard 10 '^Orvanta dialog' "Escape still closes the form"
    ;;
*) echo "unknown road: $road" >&2; exit 2 ;;
esac
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" = 0 ]
