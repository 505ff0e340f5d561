#!/usr/bin/env bash
# A saved match survives kill -9: runs of `sim --resumable --speed` are killed at random moments
# and resumed, over and over; every match still ends with a winner and clean invariants (the
# table's checks include every card in one place), and no saved file is left behind.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0
RANDOM=2412  # the kill moments, the same every run
speed=400    # game seconds per second: a match takes about a second of wall time
resumes=0
kills=12      # a match is killed this many times, then the last run plays it out

# What cannot be resumed is said, with exit status 2.
empty="$work/empty"; mkdir -p "$empty"
err="$("$bin" sim --resume --config-dir "$empty" 2>&1 >/dev/null)"; rc=$?
[ $rc -eq 2 ] && grep -q "no saved match" <<<"$err" || { echo "FAIL: --resume without a saved match: $rc $err"; fail=1; }
printf '{"format": "fifteen-two match", "version": 1, "pack": ' >"$empty/match.json"
err="$("$bin" sim --resume --config-dir "$empty" 2>&1 >/dev/null)"; rc=$?
[ $rc -eq 2 ] && grep -q "was refused" <<<"$err" && [ -f "$empty/match.json.bad" ] && [ ! -e "$empty/match.json" ] ||
  { echo "FAIL: --resume of a cut-off file: $rc $err"; fail=1; }
"$bin" sim --resumable >/dev/null 2>&1; rc=$?
[ $rc -eq 2 ] || { echo "FAIL: --resumable without --config-dir exits $rc"; fail=1; }
"$bin" sim --speed -3 >/dev/null 2>&1; rc=$?
[ $rc -eq 2 ] || { echo "FAIL: --speed -3 exits $rc"; fail=1; }

for kind in "1 auto" "2 random" "7 drag" "505 fuzz"; do
  read -r seed player <<<"$kind"
  cfg="$work/$seed"
  mkdir -p "$cfg"
  resume=""
  finished=0
  for attempt in $(seq 1 $((kills + 1))); do
    out="$cfg/out.$attempt"
    "$bin" --seed "$seed" sim --player "$player" --resumable $resume --config-dir "$cfg" --speed "$speed" --trace \
      >"$out" 2>&1 &
    pid=$!
    if [ "$attempt" -le "$kills" ]; then
      # A moment once the table is under way, however loaded the machine: some trace lines in.
      for _ in $(seq 1 200); do
        grep -qE " (phase|resume) " "$out" 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.02
      done
      sleep "0.$(printf '%03d' $(( RANDOM % 500 + 20 )))"
      kill -9 "$pid" 2>/dev/null
    fi
    wait "$pid"
    rc=$?
    where="seed $seed $player attempt $attempt"
    first="$(grep -vE "^[0-9]+\.[0-9]{2} screen " "$out" | grep -m1 -E "^[0-9]+\.[0-9]{2} ")"
    if [ -n "$resume" ] && [ -n "$first" ]; then
      if ! grep -qE "^[0-9]+\.[0-9]{2} resume hand [0-9]+ dealer (YOU|AI) YOU [0-9]+ AI [0-9]+ (PICKMODE|CRIBMODE|PEGMODE|SHOWMODE)$" <<<"$first"; then
        echo "FAIL: $where: the first table line after a resume is: $first"; fail=1; break
      fi
    fi
    if [ $rc -eq 0 ]; then
      if ! grep -qE "^match 1 winner (YOU|AI) score " "$out" || ! grep -qE " violations 0 " "$out"; then
        echo "FAIL: $where: the run ended without a winner or with a violation"; tail -5 "$out"; fail=1; break
      fi
      finished=1; break
    fi
    if [ $rc -ne 137 ]; then
      echo "FAIL: $where: exit $rc"; tail -20 "$out"; fail=1; break
    fi
    if [ -f "$cfg/match.json" ]; then
      resume="--resume"; resumes=$((resumes + 1))
    elif grep -qE "^[0-9]+\.[0-9]{2} match winner " "$out"; then
      finished=1; break  # killed after the winner was declared
    elif [ -z "$resume" ]; then
      :  # killed before the new table's first save (a table that never saves shows no resumes)
    else
      echo "FAIL: $where: the saved match is gone before the match ended"; fail=1; break
    fi
  done
  [ $fail -eq 0 ] || break
  if [ $finished -ne 1 ]; then echo "FAIL: seed $seed $player never finished"; fail=1; break; fi
  left="$(find "$cfg" -name 'match.json*')"
  if [ -n "$left" ]; then echo "FAIL: seed $seed $player left $left behind"; fail=1; break; fi
done

if [ $fail -eq 0 ] && [ $resumes -lt 4 ]; then echo "FAIL: only $resumes resumes: the kills came too late"; fail=1; fi
exit $fail
