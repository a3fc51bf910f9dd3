#!/usr/bin/env bash
# Runs the window tests named after the program on an X display of its own
# (Xvfb, no window manager) of the given size, at the given scale.
#   on_x11.sh SCREEN SCALE TEST_PROGRAM [ARGUMENTS...]
set -euo pipefail
screen=$1
scale=$2
shift 2
if ! command -v xvfb-run > /dev/null; then
  echo "xvfb-run is not installed (Debian package xvfb)" >&2
  exit 1
fi
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale timeout 600 xvfb-run -a -s "-screen 0 ${screen}x24" "$@"
