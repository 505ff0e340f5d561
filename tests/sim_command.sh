#!/usr/bin/env bash
# fifteen-two sim: a headless first hand up to the play, printed as its trace, the same every time.
set -u
bin="$1"
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }

out="$("$bin" sim --seed 1 --until PEGMODE --trace)"; rc=$?
check "sim reaches PEGMODE and exits 0" '[ $rc -eq 0 ]'
for line in "0.00 screen GameScene" "0.00 phase PICKMODE" " cut YOU " " cut AI " " phase CRIBMODE" \
            " dialog CribDialog show " " call CribDialog.startGame" " call dealCards" " deal starter " \
            " call setCribAside" " call setPegMode"; do
  check "the trace holds \"$line\"" 'grep -qF -- "$line" <<<"$out"'
done
check "the run stops at the phase it waits for" '[ "$(tail -n 1 <<<"$out" | cut -d" " -f2-)" = "phase PEGMODE" ]'
check "twelve cards are dealt" '[ "$(grep -c " deal \(YOU\|AI\) " <<<"$out")" -eq 12 ]'
check "four crib cards, two from each side" \
  '[ "$(grep -c " crib YOU " <<<"$out")" -eq 2 ] && [ "$(grep -c " crib AI " <<<"$out")" -eq 2 ]'

again="$("$bin" sim --seed 1 --until PEGMODE --trace)"
check "the same seed gives the same trace" '[ "$out" = "$again" ]'
other="$("$bin" sim --seed 2 --until PEGMODE --trace)"
check "another seed deals another hand" '[ "$out" != "$other" ]'

"$bin" sim --until NOWHERE >/dev/null 2>&1; rc=$?
check "an unknown phase exits 2" '[ $rc -eq 2 ]'
exit $fail
