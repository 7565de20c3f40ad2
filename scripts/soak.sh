#!/usr/bin/env bash
# Plays many missions back to back in one headless game process (the bot on a fresh profile each)
# and reports the memory the process holds after mission 1, 100 and the last, so a leak or a
# creeping cache shows as a rise between the later figures. Under the sanitizer build (the
# default) LeakSanitizer checks the exit as well.
#
#   scripts/soak.sh [MISSIONS] [asan|release] [KINDS]     (defaults: 500, asan, sniper)
#
# KINDS is the comma-separated list of the kinds of mission to go round (see --autoplay in
# scopeclaw --help). Fails on a sanitizer report, a run that does not reach its summary, or a
# resident size at the end more than 20 % above the one after mission 100.
set -euo pipefail
cd "$(dirname "$0")/.."
missions="${1:-500}"
build="${2:-asan}"
kinds="${3:-sniper}"
game="build/$build/app/scopeclaw"
[ -x "$game" ] || scripts/build.sh "$build" >/dev/null
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
log="$(mktemp -t soak.XXXXXX)"
trap 'rm -f "$log"' EXIT

set +e
"$game" --headless --autoplay "soak:$missions:$kinds" --seed 1 >"$log" 2>&1
code=$?
set -e

# "autoplay: memory after mission K of N: resident R kB, peak P kB"
resident_after() { sed -n "s/^autoplay: memory after mission $1 of [0-9]*: resident \([0-9]*\) kB.*/\1/p" "$log"; }
peak_after() { sed -n "s/^autoplay: memory after mission $1 of [0-9]*: .*peak \([0-9]*\) kB$/\1/p" "$log"; }
for k in $(printf '%s\n' 1 100 "$missions" | sort -nu); do
  r="$(resident_after "$k")"
  [ -n "$r" ] && awk -v k="$k" -v r="$r" -v p="$(peak_after "$k")" -v b="$build" \
    'BEGIN { printf "soak (%s): after mission %d: resident %.1f MB, peak %.1f MB\n", b, k, r / 1024, p / 1024 }'
done
grep '^autoplay: [0-9]* complete' "$log" || true

fail=0
if grep -qE 'Sanitizer|runtime error:' "$log"; then
  echo "soak: the sanitizer reported:" >&2
  grep -A20 -E 'Sanitizer|runtime error:' "$log" | head -60 >&2
  fail=1
fi
if ! grep -q '^autoplay: [0-9]* complete' "$log" || [ "$code" -gt 1 ]; then
  echo "soak: the run ended early (exit $code):" >&2
  tail -20 "$log" >&2
  fail=1
fi
base="$(resident_after 100)"
last="$(resident_after "$missions")"
if [ -n "$base" ] && [ -n "$last" ] && [ "$missions" -gt 100 ] && [ "$last" -gt $((base * 12 / 10)) ]; then
  echo "soak: the resident size grew from $base kB after mission 100 to $last kB after mission $missions" >&2
  fail=1
fi
exit "$fail"
