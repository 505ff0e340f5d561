#!/usr/bin/env bash
# The count subcommand through the real binary: output, exit status and messages on standard error.
set -u
bin="$1"
failures=0
check() {  # name expected actual
  if [ "$2" != "$3" ]; then
    printf 'FAIL %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

out="$("$bin" count 5S 5D JH 5C 5H)"; status=$?
check "29 hand status" 0 "$status"
check "29 hand total" "total 29" "$(tail -n 1 <<<"$out")"
check "29 hand lines" 11 "$(wc -l <<<"$out" | tr -d ' ')"

out="$("$bin" count --crib 2h 4h 6h 8h kc)"
check "crib without flush" "total 0" "$out"

out="$("$bin" count --play 5C 5D 5H)"
check "play three of a kind" "$(printf '6 3 of a kind 5H 5D 5C\n2 15 for 5C 5D 5H\ntotal 8')" "$out"

"$bin" count 5S 5D JH 5C >"$tmp/out" 2>"$tmp/err"; status=$?
check "wrong count status" 2 "$status"
check "wrong count stdout" "" "$(cat "$tmp/out")"
check "wrong count message" "fifteen-two count: expected 5 cards (4 hand cards, then the starter), got 4" "$(cat "$tmp/err")"

"$bin" count --play KC KD KH 5S >"$tmp/out" 2>"$tmp/err"; status=$?
check "pile past 31 status" 2 "$status"
check "pile past 31 message" "fifteen-two count: the pile's count passes 31: it reaches 35" "$(cat "$tmp/err")"

printf '5S 5D JH 5C 5H\nXX 2C 3C 4C 5C\n3C 3D 4C 4D 5H\n' | "$bin" count --batch >"$tmp/out" 2>"$tmp/err"; status=$?
check "batch status" 2 "$status"
check "batch lines" "$(printf '29\nerror\n20')" "$(cat "$tmp/out")"
check "batch message" "fifteen-two count: line 2: unknown card 'XX'" "$(cat "$tmp/err")"

# A long batch through a pipe: one output line per input line, all scored.
for _ in $(seq 1 3000); do printf '5S 5D JH 5C 5H\n2C 4D 6H 8S 10C\n'; done >"$tmp/many"
"$bin" count --batch <"$tmp/many" >"$tmp/out"; status=$?
check "long batch status" 0 "$status"
check "long batch lines" 6000 "$(wc -l <"$tmp/out" | tr -d ' ')"
check "long batch sum" 87000 "$(awk '{ s += $1 } END { print s }' "$tmp/out")"

[ "$failures" -eq 0 ] || exit 1
echo "count command: all checks passed"
