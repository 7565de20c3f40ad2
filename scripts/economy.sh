#!/usr/bin/env bash
# Plays each mode's campaign on a fresh profile with seeds 1-3 (the bot buys rifles with the coins
# it earns and nothing else), prints what each run earned, how long it took and where it bought
# its rifles, and draws the coin balance against the level to docs/economy.png: one line per mode
# and seed, purchases marked (triangles sniper rifles, squares assault rifles).
#
#   scripts/economy.sh [OUT.png]      (default docs/economy.png)
#
# Needs gnuplot, which only this script uses: it installs the packages below when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/economy.png}"

ECONOMY_PACKAGES=(gnuplot-nox)
missing=()
for p in "${ECONOMY_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "economy: installing ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

game="build/release/app/scopeclaw"
[ -x "$game" ] || scripts/build.sh release >/dev/null
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
work="$(mktemp -d -t economy.XXXXXX)"
trap 'rm -rf "$work"' EXIT

modes=(0 1 2)
names=(Dino Deer Wild)
seeds=(1 2 3)
for m in "${modes[@]}"; do
  for s in "${seeds[@]}"; do
    "$game" --headless --autoplay "campaign:$m" --seed "$s" >"$work/run_${m}_${s}.log" 2>&1 &
  done
done
fail=0
wait || fail=1

# "campaign mode=M level=L outcome=complete coins=C earned=E gun=G tries=T warning=W"
# "campaign bought mode=M level=L kind=K gun=G price=P"
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p"; }
printf '%-5s %4s %9s %11s %7s %13s  %s\n' mode seed completed sim_minutes earned coins_per_hour purchases
for m in "${modes[@]}"; do
  for s in "${seeds[@]}"; do
    log="$work/run_${m}_${s}.log"
    grep '^campaign mode=[0-9]* level=[0-9]* outcome=complete' "$log" | awk '{
        for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
        print v["level"], v["coins"] }' >"$work/coins_${m}_${s}.dat"
    : >"$work/sniper_${m}_${s}.dat"
    : >"$work/assault_${m}_${s}.dat"
    grep '^campaign bought' "$log" | while read -r line; do
      level="$(field level <<<"$line")"
      kind="$(field kind <<<"$line")"
      awk -v l="$level" '$1 == l { print; exit }' "$work/coins_${m}_${s}.dat" >>"$work/${kind}_${m}_${s}.dat"
    done
    summary="$(grep '^campaign mode=[0-9]* completed=' "$log" || true)"
    if ! grep -q 'completed=30 failed=0' <<<"$summary"; then
      echo "economy: ${names[$m]} seed $s did not finish its campaign:" >&2
      tail -5 "$log" >&2
      fail=1
      continue
    fi
    minutes="$(field sim_minutes <<<"$summary")"
    earned="$(grep '^campaign mode=[0-9]* level=' "$log" | tail -1 | field earned)"
    buys="$(grep '^campaign bought' "$log" | awk '{
        for (i = 3; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
        printf "%s%s%d@%d", sep, substr(v["kind"], 1, 1), v["gun"], v["level"]; sep = " " }')"
    printf '%-5s %4s %9s %11s %7s %13.0f  %s\n' "${names[$m]}" "$s" 30 "$minutes" "$earned" \
      "$(awk -v e="$earned" -v t="$minutes" 'BEGIN { print e * 60 / t }')" "$buys"
  done
done
echo "(purchases: s = sniper rifle, a = assault rifle, gun@level)"

seed_colours=("#c0392b" "#2471a3" "#229954")
panels=""
for m in "${modes[@]}"; do
  plots=()
  for s in "${seeds[@]}"; do
    c="${seed_colours[$((s - 1))]}"
    plots+=("'$work/coins_${m}_${s}.dat' with lines lw 2 lc rgb '$c' title 'seed $s'")
    [ -s "$work/sniper_${m}_${s}.dat" ] &&
      plots+=("'$work/sniper_${m}_${s}.dat' with points pt 9 ps 1.6 lc rgb '$c' notitle")
    [ -s "$work/assault_${m}_${s}.dat" ] &&
      plots+=("'$work/assault_${m}_${s}.dat' with points pt 5 ps 1.2 lc rgb '$c' notitle")
  done
  panels+="set title '${names[$m]}'"$'\n'"plot $(IFS=,; echo "${plots[*]}")"$'\n'
done
gnuplot <<EOF
set terminal pngcairo size 1500,560 font "DejaVu Sans,11"
set output "$out"
set multiplot layout 1,3 title "Coins against level on earned coins alone (triangle: a sniper rifle bought, square: an assault rifle bought)"
set xlabel "level completed"
set ylabel "coins after the result screen"
set xrange [1:30]
set yrange [0:45000]
set xtics 5
set mxtics 5
set grid xtics ytics
set key top left
$panels
unset multiplot
EOF
echo "economy: drew $out"
exit "$fail"
