#!/usr/bin/env bash
# Installs what is needed, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test, and fuzzes the translation
# for a minute in each direction.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/setup/install-packages.sh
build=${KAVREL_TEST_BUILD:-build-tests}
# -O0 with line tables only: a third of the compile time of -O1 on the rule
# files, which are most of the code, and the sanitizers' reports still name
# files and lines. The headers every source includes are compiled once, and
# the core's sources in groups.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1 -DNDEBUG" -DKAVREL_SANITIZE=ON -DKAVREL_PRECOMPILED_HEADERS=ON -DKAVREL_GROUPED_CORE=ON > "$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
# The fuzz target, built with clang, 60 seconds per direction on the data just built.
bash tools/fuzz.sh --seconds 60 --data "$build/kavrel" --out "$build-fuzz"
