#!/usr/bin/env bash
# The source folders include one way: each folder includes only folders of a lower layer (and
# itself). A new folder needs a layer here before anything may include it.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)/src"
layers='
platform 0
cards 1
ads 1
melds 2
input 2
rules 3
strategy 4
match 5
save 6
stats 6
presentation 7
screens 8
table 9
app 10
sim 11
cli 12
'
faults=0
for dir in "$src"/*/; do
  from="$(basename "$dir")"
  grep -q "^$from " <<<"$layers" || { echo "src/$from has no layer in tests/layers.sh"; faults=1; }
done
# Every include of one of our folders, as "file:line:text", judged against the two layers.
grep -rnE '^#include "[a-z_]+/' "$src"/*/ | awk -v src="$src/" -v layers="$layers" '
  BEGIN { n = split(layers, l, "\n"); for (i = 1; i <= n; i++) if (split(l[i], f, " ") == 2) rank[f[1]] = f[2] }
  {
    file = $0; sub(/:.*/, "", file); sub(src, "", file)
    from = file; sub(/\/.*/, "", from)
    to = $0; sub(/^[^"]*"/, "", to); sub(/\/.*/, "", to)
    if (to == from || !(to in rank) || !(from in rank)) next
    if (rank[to] >= rank[from]) { print file " includes " to "/ (layer " rank[to] ") from " from "/ (layer " rank[from] ")"; bad = 1 }
  }
  END { exit bad }' || faults=1
[ $faults = 0 ] && echo "every include points down"
exit $faults
