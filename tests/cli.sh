#!/usr/bin/env bash
# The fifteen-two command line: help, the bare command before the window exists, bad options.
set -u
bin="$1"
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }

out="$("$bin" --help)"; rc=$?
check "--help exits 0" '[ $rc -eq 0 ]'
for word in --help --verbose --trace --config-dir --seed commands:; do
  check "--help lists $word" 'grep -q -- "$word" <<<"$out"'
done

"$bin" --bogus >/dev/null 2>&1; rc=$?
check "an unknown option exits 2" '[ $rc -eq 2 ]'
"$bin" --seed twelve >/dev/null 2>&1; rc=$?
check "a bad seed exits 2" '[ $rc -eq 2 ]'
"$bin" frobnicate >/dev/null 2>&1; rc=$?
check "an unknown command exits 2" '[ $rc -eq 2 ]'

exit $fail
