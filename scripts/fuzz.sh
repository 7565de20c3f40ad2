#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, address + undefined-behaviour sanitizers) and runs
# every fuzz target for SECONDS each (60 by default), or only the TARGETs named:
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# A target's corpus is its committed seeds (fuzz/corpus/<target>/), the shipped data files its
# CMake entry names, seeds made here, and what earlier runs kept (build/fuzz/corpus/<target>/).
# A crash, leak, time-out, out-of-memory or failed check makes the script exit non-zero, naming
# the target and the file that shows the fault (docs/fuzzing.md).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift $(( $# > 0 ? 1 : 0 ))
only=("$@")

scripts/build.sh fuzz
build=build/fuzz

# Seeds too big to commit.
make_seeds() {
  local target="$1" dir="$2"
  case "$target" in
    promo_list)
      # A list of 10000 entries.
      { printf '<apps>'; for ((i = 0; i < 10000; i++)); do printf '<app/>'; done; printf '</apps>'; } \
        >"$dir/ten_thousand_entries.xml"
      ;;
  esac
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Any LLVM's symbolizer names the functions and lines of a stack trace.
if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ] && symbolizer="$(command -v llvm-symbolizer)"; then
  export ASAN_SYMBOLIZER_PATH="$symbolizer"
fi
for name in "${only[@]}"; do
  grep -q "^$name " "$build/fuzz/targets.txt" || { echo "fuzz: no target '$name'" >&2; exit 2; }
done
findings=()
while read -r target seeds; do
  [ -n "$target" ] || continue
  if [ ${#only[@]} -gt 0 ] && [[ " ${only[*]} " != *" $target "* ]]; then continue; fi
  work="$build/corpus/$target" made="$build/seeds/$target" artifacts="$build/findings/$target"
  log="$build/logs/$target.log"
  rm -rf "$made" "$artifacts"
  mkdir -p "$work" "$made" "$artifacts" "$build/logs"
  for seed in $seeds; do cp "$seed" "$made/"; done
  make_seeds "$target" "$made"
  # New inputs go to the first folder; the others are only read.
  corpus=("$work" "$made")
  [ -d "fuzz/corpus/$target" ] && corpus+=("fuzz/corpus/$target")
  if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -max_len=65536 \
      -artifact_prefix="$artifacts/" -print_final_stats=1 "${corpus[@]}" </dev/null >"$log" 2>&1; then
    echo "fuzz: $target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs in ${seconds} s, no finding"
  else
    echo "fuzz: $target: FOUND A FAULT (log: $log)"
    grep -E '(==ERROR|^SUMMARY|check failed|runtime error|^terminate called|what\(\):)' "$log" | head -5 || true
    for file in "$artifacts"/*; do
      [ -e "$file" ] || continue
      # libFuzzer names an input by its SHA-1: a seed that fails is named as the seed.
      sum="$(sha1sum "$file" | cut -d' ' -f1)" seed=""
      for candidate in $(find "${corpus[@]:1}" -type f); do
        if [ "$(sha1sum "$candidate" | cut -d' ' -f1)" = "$sum" ]; then seed=" (the seed $candidate)"; break; fi
      done
      echo "fuzz: $target: input: $file$seed (replay: $build/fuzz/fuzz_$target $file)"
      findings+=("$target: $file$seed")
    done
    [ -n "$(ls -A "$artifacts")" ] || findings+=("$target: no input saved, see $log")
  fi
done <"$build/fuzz/targets.txt"

if [ ${#findings[@]} -gt 0 ]; then
  echo "fuzz: ${#findings[@]} finding(s):"
  printf '  %s\n' "${findings[@]}"
  exit 1
fi
echo "fuzz: no findings"
