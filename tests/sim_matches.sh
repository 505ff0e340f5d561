#!/usr/bin/env bash
# fifteen-two sim: whole matches headless, a line per match and a summary, the same for the same seed.
set -u
bin="$1"
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }

out="$("$bin" sim --seed 1 --matches 2)"; rc=$?
check "two matches play out and exit 0" '[ $rc -eq 0 ]'
check "one line per match in its format" \
  '[ "$(grep -cE "^match [12] winner (YOU|AI) score [0-9]+-[0-9]+ hands [0-9]+ seconds [0-9]+\.[0-9]{2}$" <<<"$out")" -eq 2 ]'
check "the summary is the last line, with no violation" \
  'tail -n 1 <<<"$out" | grep -qE "^matches 2 you [0-2] ai [0-2] skunks-you [0-2] skunks-ai [0-2] peg( [0-9]+\.[0-9]{2}){2} hand( [0-9]+\.[0-9]{2}){2} crib( [0-9]+\.[0-9]{2}){2} violations 0 matches/s [0-9]+\.[0-9]$"'
check "every match is won by a side at 121 or more" \
  '! grep "^match " <<<"$out" | awk "{ split(\$6, s, \"-\"); w = (\$4 == \"YOU\") ? s[1] : s[2]; if (w < 121) bad = 1 } END { exit !bad }"'
check "the wins add up" \
  'tail -n 1 <<<"$out" | awk "{ exit !(\$4 + \$6 == \$2) }"'

again="$("$bin" sim --seed 1 --matches 2)"
check "the same seed plays the same matches" '[ "$(grep "^match " <<<"$out")" = "$(grep "^match " <<<"$again")" ]'

random="$("$bin" sim --seed 3 --player random)"; rc=$?
check "the random player plays a match without a violation" \
  '[ $rc -eq 0 ] && tail -n 1 <<<"$random" | grep -qE "^matches 1 you [01] ai [01] skunks-you [01] skunks-ai [01] .* violations 0 "'

traced="$("$bin" sim --seed 1 --trace)"
for line in " lay YOU " " lay AI " " pile clear" " show YOU hand " " show AI hand " " match winner "; do
  check "the trace holds \"$line\"" 'grep -qF -- "$line" <<<"$traced"'
done
check "a show line names four cards and the starter" \
  'grep -qE " show (YOU|AI) (hand|crib) ([0-9JQKA]+[CDHS] ){4}starter [0-9JQKA]+[CDHS]$" <<<"$traced"'

for level in easy medium hard; do
  leveled="$("$bin" sim --seed 2 --level "$level" --matches 2)"; rc=$?
  check "--level $level plays matches without a violation" \
    '[ $rc -eq 0 ] && tail -n 1 <<<"$leveled" | grep -qE "^matches 2 .* violations 0 "'
  check "--level $level plays the same matches for the same seed" \
    '[ "$(grep "^match " <<<"$leveled")" = "$("$bin" sim --seed 2 --level "$level" --matches 2 | grep "^match ")" ]'
done
check "--level easy is the level a run has without it" \
  '[ "$("$bin" sim --seed 2 --matches 2 | grep "^match ")" = "$("$bin" sim --seed 2 --level easy --matches 2 | grep "^match ")" ]'
for player in auto drag; do
  leveled="$("$bin" sim --seed 4 --player "$player" --player-level medium --level hard)"; rc=$?
  check "--player $player --player-level medium plays a match without a violation" \
    '[ $rc -eq 0 ] && tail -n 1 <<<"$leveled" | grep -qE "^matches 1 .* violations 0 "'
done
for other in "--player random" "--player fuzz" "--until PEGMODE"; do
  "$bin" sim $other --player-level easy >/dev/null 2>&1; rc=$?
  check "--player-level with $other exits 2" '[ $rc -eq 2 ]'
done
"$bin" sim --player-level expert >/dev/null 2>&1; rc=$?
check "an unknown player level exits 2" '[ $rc -eq 2 ]'
"$bin" sim --level expert >/dev/null 2>&1; rc=$?
check "an unknown level exits 2" '[ $rc -eq 2 ]'

"$bin" sim --matches 0 >/dev/null 2>&1; rc=$?
check "--matches 0 exits 2" '[ $rc -eq 2 ]'
"$bin" sim --player nobody >/dev/null 2>&1; rc=$?
check "an unknown player exits 2" '[ $rc -eq 2 ]'
exit $fail
