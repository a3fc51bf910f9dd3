#!/usr/bin/env bash
# Installs what is needed, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test, and fuzzes the translation
# for a minute in each direction and for a few hundred inputs in both at once.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/setup/install-packages.sh
build=${KAVREL_TEST_BUILD:-build-tests}
# With clang, which compiles this code in a third of g++'s time, and builds
# the fuzz target from the same core objects (KAVREL_FUZZ_TARGET). -O0 with
# line tables only: a third of the compile time of -O1 on the rule files,
# which are most of the code, and the sanitizers' reports still name files and
# lines. The headers every source includes are compiled once, and the core's
# sources in groups. Each test program runs as a few processes, not one per
# test (KAVREL_TEST_SHARDS). A warning in the project's own code fails the
# build (KAVREL_WERROR).
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1 -DNDEBUG" -DKAVREL_SANITIZE=ON -DKAVREL_PRECOMPILED_HEADERS=ON \
      -DKAVREL_GROUPED_CORE=ON -DKAVREL_TEST_SHARDS=ON -DKAVREL_WERROR=ON > "$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
# The fuzz target just built, 60 seconds per direction on the data just built.
bash tools/fuzz.sh --seconds 60 --data "$build/kavrel" --binary "$build/fuzz/kavrel-fuzz" --out "$build-fuzz"
# The long runs' path (the target built through CMake, both directions at
# once), for a few hundred inputs, in the build just made, whose objects it
# reuses.
bash tools/fuzz.sh --runs 400 --jobs 2 --data "$build/kavrel" --build-dir "$build" --out "$build-fuzz-long"
