#!/usr/bin/env bash
# Times `count --batch` against the C scorer on the same random hands, run by run in turn,
# and prints each pair's ratio of CPU seconds and their median.
#   bench/count_ratio.sh [BUILD_DIR] [HANDS] [RUNS]   (defaults: build/release 1000000 7)
set -euo pipefail
build="${1:-build/release}"
hands="${2:-1000000}"
runs="${3:-7}"
game="$build/fifteen-two"
anchor="$build/totals-scorer"
input="$(mktemp)"
trap 'rm -f "$input" "$input".*' EXIT

"$anchor" --deal "$hands" 1 >"$input"
"$game" count --batch <"$input" >"$input.game"
"$anchor" <"$input" >"$input.anchor"
cmp -s "$input.game" "$input.anchor" || { echo "the two disagree on some hand" >&2; exit 1; }

# CPU seconds (user + system) of one run, from the shell's own accounting.
cpu_seconds() {
  local TIMEFORMAT='%3U %3S'
  { time "$@" <"$input" >/dev/null; } 2>&1 | awk '{ print $1 + $2 }'
}

ratios=()
for ((i = 0; i < runs; ++i)); do
  a="$(cpu_seconds "$game" count --batch)"
  b="$(cpu_seconds "$anchor")"
  r="$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')"
  echo "run $((i + 1)): count --batch ${a} s, C scorer ${b} s, ratio ${r}"
  ratios+=("$r")
done
printf '%s\n' "${ratios[@]}" | sort -n | awk '{ r[NR] = $1 } END { printf "median ratio over %d hands: %.2f\n", '"$hands"', r[int((NR + 1) / 2)] }'
