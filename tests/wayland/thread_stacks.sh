#!/usr/bin/env bash
# thread_stacks.sh PID: where each thread of a program that should have ended
# waits, for a check's failure message. Prints nothing without gdb.
command -v gdb >/dev/null || exit 0
timeout 60 gdb -p "$1" -batch -ex 'thread apply all bt' 2>&1 | grep -E '^(Thread|#)' | head -n 120
exit 0
