#!/usr/bin/env bash
# Builds the libFuzzer target of tests/fuzz with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it on the real data in both directions.
#
#   tools/fuzz.sh HOURS                 both directions at once, on all cores, for HOURS
#   tools/fuzz.sh --seconds N           each direction in turn for N seconds on one core (CI)
#   tools/fuzz.sh --runs N              N inputs in all, half per direction, both at once
#
# The target is built by CMake, from the build's own list of sources: in a
# build folder of its own, OUT/build-long (-O2, the long runs and --runs) or
# OUT/build-short (-O0, --seconds), or with --build-dir DIR in a build of this
# tree already configured with the fuzz target (the test command's sanitized
# clang build, build-tests, whose objects it then reuses).
#
# Options: --data DIR (the data files; default build/kavrel), --jobs N (cores
# to use; default all), --out DIR (build and working folder; default
# build-fuzz), --build-dir DIR (above), --binary FILE (a fuzz target already
# built, run as it is). The seed corpus tests/fuzz/corpus/<direction> is only
# read; new inputs go to OUT/corpus/<direction>, findings to OUT/findings.
# Exits 1 when anything was found.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=$root/build/kavrel
out=$root/build-fuzz
jobs=$(nproc)
hours="" seconds="" runs="" binary="" build_dir=""
while [ $# -gt 0 ]; do
  case "$1" in
    --data) data=$(cd "$2" && pwd); shift 2 ;;
    --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --binary) binary=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2 ;;
    --build-dir) build_dir=$(cd "$2" && pwd); shift 2 ;;
    [0-9]*) hours=$1; shift ;;
    *) echo "fuzz.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
if [ -z "$hours$seconds$runs" ]; then
  echo "usage: tools/fuzz.sh HOURS | --seconds N | --runs N [--data DIR] [--jobs N] [--out DIR] [--build-dir DIR | --binary FILE]" >&2
  exit 2
fi
for f in Finnish.db English.db English.wds finnish.wds Kavrel.mph; do
  [ -f "$data/$f" ] || { echo "fuzz.sh: $data/$f is missing (build the data first: cmake --build build)" >&2; exit 2; }
done
mkdir -p "$out/findings"
if [ -n "$binary" ]; then
  [ -x "$binary" ] || { echo "fuzz.sh: $binary is not a program" >&2; exit 2; }
  target=$binary
else
  if [ -n "$build_dir" ]; then
    [ -f "$build_dir/CMakeCache.txt" ] || { echo "fuzz.sh: $build_dir is not a configured build" >&2; exit 2; }
    grep -q "^KAVREL_FUZZ_TARGET:BOOL=ON" "$build_dir/CMakeCache.txt" ||
      { echo "fuzz.sh: $build_dir does not build the fuzz target (KAVREL_FUZZ_TARGET)" >&2; exit 2; }
  else
    cxx=${KAVREL_FUZZ_CXX:-clang++}
    command -v "$cxx" > /dev/null || { echo "fuzz.sh: $cxx not found (tools/setup/install-packages.sh installs clang)" >&2; exit 2; }
    # The short run of the test command builds at -O0 (much less compile
    # time; the inputs a second matter less there); the long runs at -O2 (no
    # slower under the sanitizers than -O1) with edge coverage but without
    # the tracing of integer comparisons: it took a third of the time of an
    # input, and this code compares strings, which libFuzzer still sees
    # through its memcmp and strcmp hooks.
    if [ -n "$seconds" ]; then
      build_dir=$out/build-short opt=-O0 coverage=-fsanitize=fuzzer-no-link
    else
      build_dir=$out/build-long opt=-O2
      coverage=-fsanitize-coverage=inline-8bit-counters,indirect-calls,pc-table
    fi
    launcher=()
    if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
    cmake -S "$root" -B "$build_dir" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_CXX_FLAGS_RELEASE="$opt -g1" -DKAVREL_SANITIZE=ON -DKAVREL_FUZZ_TARGET=ON \
          -DKAVREL_FUZZ_COVERAGE="$coverage" -DKAVREL_BUILD_UI=OFF -DKAVREL_BUILD_TESTS=OFF \
          -DKAVREL_BUILD_DATA=OFF -DKAVREL_PRECOMPILED_HEADERS=ON -DKAVREL_GROUPED_CORE=ON \
          "${launcher[@]}" > "$out/configure.log" 2>&1 || { cat "$out/configure.log" >&2; exit 2; }
  fi
  cmake --build "$build_dir" --target kavrel-fuzz -j"$jobs" > "$out/build.log" 2>&1 ||
    { tail -n 50 "$out/build.log" >&2; echo "fuzz.sh: the build failed ($out/build.log)" >&2; exit 2; }
  target=$build_dir/fuzz/kavrel-fuzz
  echo "fuzz.sh: built $target"
fi

export KAVREL_DATA_DIR=$data
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# -entropic=0: with the hundred thousand and more features that an input of
# this program touches, the entropic schedule spent four fifths of the time in
# its own bookkeeping (the inputs a second were a seventh of those without it).
# -detect_leaks=0: the engines live from one input to the next and keep what
# an input left in them (indexes built, lists of words), so libFuzzer took
# nearly every input for a possible leak and scanned the whole heap after it,
# which took three fifths of the time; LeakSanitizer still checks the heap when
# each process ends, and a leak found then is counted as a finding (below).
common=(-max_len=4096 -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 -entropic=0 -detect_leaks=0)

# Runs one direction: fuzz_one DIRECTION JOBS LIMIT...
fuzz_one() {
  local direction=$1 n=$2; shift 2
  mkdir -p "$out/corpus/$direction" "$out/logs/$direction"
  rm -f "$out/logs/$direction"/*.log
  local args=("${common[@]}" -artifact_prefix="$out/findings/$direction-" "$@"
              "$out/corpus/$direction" "$root/tests/fuzz/corpus/$direction")
  if [ "$n" -gt 1 ]; then args=(-jobs="$n" -workers="$n" "${args[@]}"); fi
  (cd "$out/logs/$direction" && KAVREL_FUZZ_DIRECTION=$direction "$target" "${args[@]}" \
     > "$out/logs/$direction/run.log" 2>&1)
}

status=0
if [ -n "$seconds" ]; then
  for direction in fi-en en-fi; do
    fuzz_one "$direction" 1 -max_total_time="$seconds" || status=1
    grep -h "stat::number_of_executed_units\|ERROR\|SUMMARY" "$out/logs/$direction/run.log" | sed "s/^/$direction: /" || true
  done
else
  half=$(( jobs / 2 > 0 ? jobs / 2 : 1 ))
  rest=$(( jobs - half > 0 ? jobs - half : 1 ))
  limit=()
  if [ -n "$hours" ]; then limit=(-max_total_time="$(awk "BEGIN{print int($hours*3600)}")"); fi
  # -runs counts per job: half the inputs to each direction, shared by its jobs.
  fi_runs=() en_runs=()
  if [ -n "$runs" ]; then fi_runs=(-runs="$(( runs / 2 / half ))"); en_runs=(-runs="$(( runs / 2 / rest ))"); fi
  fuzz_one fi-en "$half" "${limit[@]}" "${fi_runs[@]}" & a=$!
  fuzz_one en-fi "$rest" "${limit[@]}" "${en_runs[@]}" & b=$!
  wait $a || status=1
  wait $b || status=1
  for direction in fi-en en-fi; do
    # With -jobs each job writes fuzz-N.log, and run.log repeats them.
    logs=("$out/logs/$direction"/fuzz-*.log)
    [ -f "${logs[0]}" ] || logs=("$out/logs/$direction/run.log")
    total=$(cat "${logs[@]}" | grep -h "stat::number_of_executed_units" | awk '{s+=$2} END{print s+0}')
    echo "$direction: $total inputs"
  done
fi
findings=$(find "$out/findings" -type f | wc -l)
echo "fuzz.sh: $findings findings in $out/findings"
# Every sanitizer report ends with one SUMMARY line; a leak found when a
# process ends leaves no file in findings, only its report in the log.
reports=$(cat "$out"/logs/*/*.log 2> /dev/null | grep -c "^SUMMARY: [A-Za-z]*Sanitizer" || true)
if [ "$reports" -gt 0 ]; then
  echo "fuzz.sh: $reports sanitizer reports in the logs:"
  grep -l "^SUMMARY: [A-Za-z]*Sanitizer" "$out"/logs/*/*.log || true
fi
[ "$findings" -eq 0 ] && [ "$reports" -eq 0 ] || status=1
exit $status
