#!/usr/bin/env bash
# The source folders include one way: each folder includes only folders of a lower layer (and
# itself). A new folder needs a layer here before anything may include it.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)/src"
declare -A layer=(
  [platform]=0
  [cards]=1 [ads]=1
  [melds]=2 [input]=2
  [rules]=3
  [strategy]=4
  [match]=5
  [save]=6 [stats]=6
  [presentation]=7
  [screens]=8
  [table]=9
  [app]=10
  [sim]=11
  [cli]=12
)
faults=0
for dir in "$src"/*/; do
  from="$(basename "$dir")"
  [ -n "${layer[$from]+x}" ] || { echo "src/$from has no layer in tests/layers.sh"; faults=1; continue; }
  while IFS=: read -r file _ line; do
    to="$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")"
    [ "$to" = "$from" ] && continue
    [ -n "${layer[$to]+x}" ] || continue  # not one of ours (a library's own folder)
    if [ "${layer[$to]}" -ge "${layer[$from]}" ]; then
      echo "${file#"$src"/} includes $to/ (layer ${layer[$to]}) from $from/ (layer ${layer[$from]}): $line"
      faults=1
    fi
  done < <(grep -rnE '^#include "[a-z_]+/' "$dir" || true)
done
[ $faults = 0 ] && echo "every include points down"
exit $faults
