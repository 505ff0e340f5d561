#!/usr/bin/env bash
# The whole-match simulation's figures, as bench/README.md quotes them:
#   matches per second of the automatic player (1000 matches) and of the fuzz storm (300),
#   instructions per match under callgrind (when valgrind is installed), start-up taken out,
#   and peak memory over 500 and 2000 matches (flat: only the match under way is kept).
# Usage: bench/sim_figures.sh [path/to/fifteen-two]   (default build/release/fifteen-two)
set -euo pipefail
BIN=${1:-build/release/fifteen-two}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

rate() { "$BIN" --seed "$1" sim "${@:2}" | grep '^matches ' | tail -1 | sed 's/.*matches\/s //'; }
echo "automatic player, 1000 matches: $(rate 1 --matches 1000) matches/s"
echo "fuzz storm, 300 matches: $(rate 1 --player fuzz --matches 300) matches/s"

if command -v valgrind >/dev/null; then
  # Instructions of N matches less those of one: the start-up and the first load cancel out.
  instructions() {
    local out
    out=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$BIN" --seed 1 sim "$@" >/dev/null 2>"$out"
    grep -o 'Collected : [0-9]*' "$out" | grep -o '[0-9]*'
    rm -f "$out"
  }
  a1=$(instructions --matches 1)
  a20=$(instructions --matches 20)
  echo "automatic player: $(((a20 - a1) / 19)) instructions per match"
  f1=$(instructions --player fuzz --matches 1)
  f5=$(instructions --player fuzz --matches 5)
  echo "fuzz storm: $(((f5 - f1) / 4)) instructions per match"
fi

if [ -x /usr/bin/time ]; then
  for n in 500 2000; do
    kb=$(/usr/bin/time -f %M "$BIN" --seed 1 sim --matches "$n" 2>&1 >/dev/null | tail -1)
    echo "peak memory over $n matches: $((kb / 1024)) MB"
  done
fi
