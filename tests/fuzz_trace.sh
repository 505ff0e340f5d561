#!/usr/bin/env bash
# A short storm of the fuzz player gives, line for line, the trace stored in tests/data: the same
# seed plays the same storm whichever compiler built the binary (scripts/test runs this against a
# clang build too).
#   tests/fuzz_trace.sh BINARY            compare
#   tests/fuzz_trace.sh BINARY --update   store the binary's run as the expected one
# A change that alters the storm on purpose updates the stored copy and says why in its commit.
set -u
bin="$1"
stored="$(dirname "$0")/data/fuzz-seed1-match1.trace"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The summary's matches/s is wall time: the one figure of the run that may differ.
"$bin" --seed 1 sim --player fuzz --matches 1 --trace >"$work/raw" 2>"$work/err"; rc=$?
sed 's| matches/s [0-9.]*$||' "$work/raw" >"$work/run"
if [ $rc -ne 0 ]; then
  echo "FAIL: the storm exited $rc"
  cat "$work/err"
  exit 1
fi
if [ "${2:-}" = --update ]; then
  cp "$work/run" "$stored"
  echo "stored $(wc -l <"$stored") lines in $stored"
  exit 0
fi
if ! diff "$stored" "$work/run" >"$work/diff"; then
  echo "FAIL: the trace of seed 1 differs from $stored (first differences, < stored, > this binary):"
  head -n 20 "$work/diff"
  exit 1
fi
echo "fuzz trace: $(wc -l <"$stored") lines as stored"
