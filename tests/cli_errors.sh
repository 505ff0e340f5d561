#!/usr/bin/env bash
# Every failure of the command, as a new user meets it: a non-zero exit status and one readable
# line on standard error saying what failed and why, with or without --verbose; what the user
# typed or fed in is shown escaped and cut, never raw.
set -u
bin="$1"
fail=0
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# A run that should fail at once but opened the game instead would never end: the timeout ends it.
LIMIT=120

touch "$work/file"
printf 'AH 2H 3H 4H\0\033[2J\033]0;title\007\n' >"$work/binary"
head -c 5000 /dev/zero | tr '\0' 'A' >"$work/long-line"
printf '5S 5D %s 5C 5H\n' "$(head -c 100 /dev/zero | tr '\0' 'x')" >"$work/long-word"
for _ in $(seq 1 150); do echo "5S 5D ZZ 5C 5H"; done >"$work/many-bad"
: >"$work/empty"
echo "5S 5D JH 5C 5H" >"$work/one-hand"

# expect NAME STATUS LINE INPUT ARG...: runs the binary with ARG... on INPUT and checks the status
# and that standard error is LINE alone.
expect() {
  local name="$1" status="$2" line="$3" input="$4"
  shift 4
  timeout "$LIMIT" "$bin" "$@" <"$input" >"$work/out" 2>"$work/err"
  local rc=$?
  if [ "$rc" -ne "$status" ]; then
    echo "FAIL: $name: exit status $rc, expected $status"; fail=1
  fi
  if [ "$(cat "$work/err")" != "$line" ]; then
    printf 'FAIL: %s\n--- expected on stderr\n%s\n--- got\n%s\n' "$name" "$line" "$(cat -v "$work/err")"; fail=1
  fi
}

# Cases: name, exit status, the one line on stderr, standard input, the arguments.
expect "screenshot into a missing folder" 1 \
  "fifteen-two: could not write $work/missing/x.png: No such file or directory" "$work/empty" \
  --screenshot "$work/missing/x.png" --scene TitleScene --at 1
expect "screenshot onto a folder" 1 "fifteen-two: could not write $work: Is a directory" "$work/empty" \
  --screenshot "$work" --scene TitleScene --at 1
expect "screenshot of no such screen" 2 "fifteen-two: no screen named 'Nope'" "$work/empty" \
  --screenshot "$work/x.png" --scene Nope
expect "locate no such object" 3 "fifteen-two: no shown object named 'NoSuchButton'" "$work/empty" \
  --locate NoSuchButton --scene TitleScene
expect "window of no such screen" 2 "fifteen-two: no screen named 'Nope\\x1b[2J'" "$work/empty" \
  --scene $'Nope\e[2J'
expect "sim with its settings folder under a file" 0 \
  "fifteen-two sim: could not create the settings folder $work/file/settings: Not a directory; the settings will not be kept" \
  "$work/empty" --config-dir "$work/file/settings" sim --until CRIBMODE
expect "unknown option with an escape" 2 "fifteen-two: unknown option '--colour\\x1b[31m' (try --help)" \
  "$work/empty" $'--colour\e[31m'
expect "unknown command" 2 "fifteen-two: unknown command 'plya' (try --help)" "$work/empty" plya
expect "bad seed" 2 "fifteen-two: --seed needs a whole number (try --help)" "$work/empty" --seed twelve
expect "window option without its value" 2 "fifteen-two: --size needs a value (try --help)" "$work/empty" --size
expect "sim option without its value" 2 "fifteen-two sim: --matches needs a value" "$work/empty" sim --matches
expect "sim unknown player" 2 "fifteen-two sim: unknown player 'bot\\x07' (auto, random, drag, fuzz)" \
  "$work/empty" sim --player $'bot\a'
expect "count unknown card with control bytes" 2 "fifteen-two count: unknown card '5\\x1b[31mH'" \
  "$work/empty" count 5S 5D JH 5C $'5\e[31mH'
expect "count unknown option" 2 "fifteen-two count: unknown option '--fast' (try --help)" "$work/empty" \
  count --fast 5S
expect "batch of binary input" 2 "fifteen-two count: line 1: unknown card '4H\\x00\\x1b[2J\\x1b]0;title\\x07'" \
  "$work/binary" count --batch
expect "batch line past any five cards" 2 \
  "fifteen-two count: line 1: the line is too long for five cards (5000 bytes): 'AAAAAAAAAAAAAAAAAAAA'..." \
  "$work/long-line" count --batch
expect "batch word past a card's length" 2 \
  "fifteen-two count: line 1: unknown card 'xxxxxxxxxxxxxxxxxxxx'..." "$work/long-word" count --batch
expect "batch from a folder" 1 "fifteen-two count: could not read standard input: Is a directory" "$work" \
  count --batch
# The game itself plays on without a settings folder it cannot use, and says so once; SIGTERM
# (from the timeout) ends it, with the status the timeout gives.
while IFS='|' read -r folder line; do
  timeout 3 "$bin" --config-dir "$folder" </dev/null >/dev/null 2>"$work/err"; rc=$?
  if [ $rc -ne 124 ] || [ "$(cat "$work/err")" != "$line" ]; then
    printf 'FAIL: the game with settings in %s: status %s, stderr:\n%s\n' "$folder" "$rc" "$(cat -v "$work/err")"; fail=1
  fi
done <<CASES
$work/file/settings|fifteen-two: could not create the settings folder $work/file/settings: Not a directory; the settings will not be kept
$work/file|fifteen-two: could not use the settings folder $work/file: it is not a folder; the settings will not be kept
CASES
timeout 3 "$bin" --config-dir "$work/new/settings" </dev/null >/dev/null 2>"$work/err"
[ -d "$work/new/settings" ] && [ ! -s "$work/err" ] ||
  { echo "FAIL: a missing settings folder is made at the start, silently"; fail=1; }

# No video: SDL's own words follow, escaped like any other text from outside.
SDL_VIDEODRIVER=$'no-such-driver\e[2J' timeout "$LIMIT" "$bin" </dev/null >/dev/null 2>"$work/err"; rc=$?
if [ $rc -ne 1 ] || [ "$(wc -l <"$work/err")" -ne 1 ] ||
   ! grep -q '^fifteen-two: could not start the video: .*no-such-driver\\x1b\[2J' "$work/err"; then
  printf 'FAIL: no video driver: status %s, stderr:\n%s\n' "$rc" "$(cat -v "$work/err")"; fail=1
fi

# Onto a full disk: who says it, then the arguments.
if [ -w /dev/full ]; then
  while IFS='|' read -r who args; do
    # shellcheck disable=SC2086
    timeout "$LIMIT" "$bin" $args <"$work/one-hand" >/dev/full 2>"$work/err"; rc=$?
    if [ $rc -ne 1 ] || [ "$(cat "$work/err")" != "$who: could not write standard output: No space left on device" ]; then
      printf 'FAIL: "%s" onto a full disk: status %s, stderr:\n%s\n' "$args" "$rc" "$(cat "$work/err")"; fail=1
    fi
  done <<'CASES'
fifteen-two count|count 5S 5D JH 5C 5H
fifteen-two count|count --batch --crib
fifteen-two|--help
fifteen-two|--seed 1 --locate PlayButton --scene TitleScene
fifteen-two|--seed 1 sim --until CRIBMODE --trace
fifteen-two sim|--seed 1 sim --matches 1
CASES
fi

# The reason is there with --verbose too, among the progress lines.
timeout "$LIMIT" "$bin" --verbose --screenshot "$work/missing/x.png" --scene TitleScene --at 1 \
  >/dev/null 2>"$work/err"; rc=$?
if [ $rc -ne 1 ] || ! grep -qFx "fifteen-two: could not write $work/missing/x.png: No such file or directory" "$work/err" ||
   [ "$(grep -c "could not write" "$work/err")" -ne 1 ]; then
  echo "FAIL: with --verbose the unwritable screenshot says why once (status $rc)"; fail=1
fi
[ ! -e "$work/missing" ] || { echo "FAIL: a failed screenshot made a folder"; fail=1; }

# Many bad lines: every one keeps its "error" line on stdout, stderr names the first hundred.
"$bin" count --batch <"$work/many-bad" >"$work/out" 2>"$work/err"; rc=$?
[ $rc -eq 2 ] || { echo "FAIL: a batch of bad lines exits $rc"; fail=1; }
[ "$(grep -cx error "$work/out")" -eq 150 ] && [ "$(wc -l <"$work/out")" -eq 150 ] ||
  { echo "FAIL: a batch of bad lines keeps one output line each"; fail=1; }
[ "$(sed -n 100p "$work/err")" = "fifteen-two count: line 100: unknown card 'ZZ'" ] &&
  [ "$(sed -n '101,$p' "$work/err")" = "fifteen-two count: and 50 more lines with errors" ] ||
  { printf 'FAIL: the messages stop after a hundred:\n%s\n' "$(tail -n 3 "$work/err")"; fail=1; }

[ $fail -eq 0 ] && echo "command errors: all cases passed"
exit $fail
