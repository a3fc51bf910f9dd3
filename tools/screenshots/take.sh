#!/usr/bin/env bash
# Takes a picture of each window of the program on an X display of its own
# (Xvfb): the main window at start-up, after a translation and at its
# smallest size, the dictionary, user-database, help and find-and-replace
# windows and the exit question, each in both interface languages, and two
# pictures of the whole screen.
#   tools/screenshots/take.sh [BUILD_DIR] [OUTPUT_DIR]
# SCREEN (default 1280x1024) sets the size of the display; QT_SCALE_FACTOR=2
# with SCREEN=2560x2048 shows the windows at twice the scale, and with
# SCREEN=1600x1000 on a small screen (800 x 500 logical pixels), where every
# window must still fit.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
out=${2:-$build/screenshots}
program="$build/kavrel/kavrel"
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
mkdir -p "$out"
QT_QPA_PLATFORM=xcb timeout 300 xvfb-run -a -s "-screen 0 ${SCREEN:-1280x1024}x24" "$program" --screenshots "$(realpath "$out")"
ls -1 "$out"
