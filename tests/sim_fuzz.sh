#!/usr/bin/env bash
# `fifteen-two sim --player fuzz`: a clean storm exits 0 with its counts, the same seed gives the
# same run, a stall prints the seed, the trace's tail and the broken invariant and exits 1.
set -u
bin="$1"
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$bin" --seed 11 sim --player fuzz --matches 1 >"$work/a" 2>"$work/a.err"; rc=$?
check "a clean storm exits 0" '[ $rc -eq 0 ]'
check "it reports no violation" 'grep -q "^matches 1 .* violations 0 " "$work/a"'
check "it reports what it sent" 'grep -Eq "^fuzz taps [1-9][0-9]* .* drags [1-9][0-9]* .* backs [1-9][0-9]* .* left 0$" "$work/a"'
"$bin" --seed 11 sim --player fuzz --matches 1 >"$work/b" 2>/dev/null
strip() { sed 's| matches/s [0-9.]*||' "$1"; }
check "the same seed plays the same storm" 'diff <(strip "$work/a") <(strip "$work/b") >/dev/null'

"$bin" --seed 12 sim --player fuzz --phase-limit 3 >"$work/c" 2>"$work/c.err"; rc=$?
check "a stall exits 1" '[ $rc -eq 1 ]'
check "it prints the seed" 'grep -q "seed 12, match 1" "$work/c.err"'
check "it prints the broken invariant" 'grep -q "invariant broken: the phase .* has lasted" "$work/c.err"'
check "it prints the trace tail" '[ "$(grep -Ec "^[0-9]+\.[0-9]{2} " "$work/c.err")" -ge 10 ]'

"$bin" sim --allow-quit >/dev/null 2>&1; rc=$?
check "--allow-quit needs the fuzz player" '[ $rc -eq 2 ]'
"$bin" sim --player fuzz --until PEGMODE >/dev/null 2>&1; rc=$?
check "the fuzz player plays whole matches only" '[ $rc -eq 2 ]'
"$bin" sim --player fuzz --phase-limit soon >/dev/null 2>&1; rc=$?
check "a bad phase limit is refused" '[ $rc -eq 2 ]'
[ $fail -eq 0 ] || { echo "--- a"; cat "$work/a"; echo "--- c.err"; tail -5 "$work/c.err"; }
exit $fail
