#!/usr/bin/env bash
# Starts the program on an X display of its own (Xvfb), waits until its main
# window has done the start-up work, and lets it end by itself.
#   start_program.sh PROGRAM
set -euo pipefail
program=$1
if ! command -v xvfb-run > /dev/null; then
  echo "xvfb-run is not installed (Debian package xvfb)" >&2
  exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
QT_QPA_PLATFORM=xcb timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24" "$program" --exit-when-ready > "$log" 2>&1 || status=$?
cat "$log"
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status" >&2
  exit 1
fi
grep -qx "ready" "$log" || { echo "the program did not finish its start-up" >&2; exit 1; }
