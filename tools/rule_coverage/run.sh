#!/usr/bin/env bash
# Counts how often each rule's action runs on a set of texts.
#
#   tools/rule_coverage/run.sh BUILD_DIR OUT_DIR [TEXT_LIST]
#
# Builds the harness with clang's source-based coverage into BUILD_DIR (a
# folder of its own, configured on the first run), translates every text of
# TEXT_LIST (lines "DIRECTION<TAB>FILE"; default: the development texts, see
# texts.sh) with it, merges the counters with llvm-profdata and writes
# OUT_DIR/rules.tsv (one rule block a line: file, rule, line, times tested,
# times its action ran) and OUT_DIR/never.txt (the blocks whose action never
# ran, per stage) with report.py. Needs clang, llvm-profdata and llvm-cov
# (Debian: clang, llvm).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
build=${1:?BUILD_DIR}; out=${2:?OUT_DIR}; list=${3:-}
mkdir -p "$out/prof"
for tool in clang++ llvm-profdata llvm-cov; do
  command -v $tool >/dev/null || { echo "missing $tool (apt-get install clang llvm)" >&2; exit 2; }
done
if [ ! -f "$build/build.ninja" ]; then
  flags="-O0 -fprofile-instr-generate -fcoverage-mapping"
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" \
        -DKAVREL_BUILD_UI=OFF -DKAVREL_BUILD_TESTS=OFF >/dev/null
fi
ninja -C "$build" -j"${JOBS:-6}" kavrel-translate >/dev/null
harness=$build/kavrel/kavrel-translate
[ -f "$build/kavrel/Finnish.db" ] || ninja -C "$build" -j"${JOBS:-6}" >/dev/null
if [ -z "$list" ]; then list=$out/texts.tsv; bash "$here/texts.sh" > "$list"; fi
rm -f "$out"/prof/*.profraw
# One process a text, JOBS at a time; each writes its own counters.
export harness out build
awk -F'\t' 'NF == 2 {print NR "\t" $0}' "$list" |
  xargs -P "${JOBS:-6}" -d '\n' -n 1 bash -c '
    IFS=$'"'"'\t'"'"' read -r n direction file <<<"$1"
    LLVM_PROFILE_FILE="$out/prof/$n-%m.profraw" "$harness" --direction "$direction" --data "$build/kavrel" \
        < "$file" > /dev/null 2>&1 || echo "exit $? on $file" >&2' _
n=$(awk -F'\t' 'NF == 2' "$list" | wc -l)
llvm-profdata merge -sparse "$out"/prof/*.profraw -o "$out/merged.profdata"
llvm-cov export -format=text -skip-functions -instr-profile="$out/merged.profdata" "$harness" > "$out/coverage.json"
/usr/bin/python3 "$here/report.py" "$src" "$out/coverage.json" "$out"
echo "$n texts; $out/rules.tsv, $out/never.txt"
