#!/usr/bin/env bash
# The real game under faults of its surroundings: no sound device, a mixer that cannot open,
# settings that cannot be read or written, art that is missing or broken. Each run must start,
# keep running, explain the fault in its log and end cleanly on SIGTERM.
set -u
bin="$(realpath "$1")"
work="$(mktemp -d)"
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy
fail=0

# Settings folders, one per fault.
mkdir -p "$work/garbage" "$work/dir-in-place/settings.json" "$work/huge"
head -c 4096 /dev/urandom >"$work/garbage/settings.json"
{ printf '{"sound": 0, "pad": "'; head -c 200000 /dev/zero | tr '\0' x; printf '"}'; } >"$work/huge/settings.json"
echo "not a folder" >"$work/file-as-folder"

# name | environment | config folder | words the log must hold
cases=(
  "no sound driver|SDL_AUDIODRIVER=no-such-driver|$work/ok1|no sound:"
  "mixer cannot open|SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/none/out.raw|$work/ok2|no sound device"
  "garbled settings|SDL_AUDIODRIVER=dummy|$work/garbage|is damaged, using defaults"
  "huge settings|SDL_AUDIODRIVER=dummy|$work/huge|larger than"
  "a folder for the settings file|SDL_AUDIODRIVER=dummy|$work/dir-in-place|not a regular file"
  "a file for the settings folder|SDL_AUDIODRIVER=dummy|$work/file-as-folder|is not a folder"
)

pids=()
for i in "${!cases[@]}"; do
  IFS='|' read -r name envs dir words <<<"${cases[$i]}"
  env $envs "$bin" --verbose --config-dir "$dir" >"$work/out$i" 2>"$work/log$i" &
  pids[$i]=$!
done
sleep 3
for i in "${!cases[@]}"; do
  IFS='|' read -r name envs dir words <<<"${cases[$i]}"
  pid=${pids[$i]}
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; echo "FAIL: $name: the game ended by itself (exit $?)"; fail=1; cat "$work/log$i"; continue
  fi
  kill -TERM "$pid"
  wait "$pid"; rc=$?
  [ $rc -eq 0 ] || { echo "FAIL: $name: exit $rc after SIGTERM"; fail=1; cat "$work/log$i"; }
  grep -qF -- "$words" "$work/log$i" || { echo "FAIL: $name: the log does not say \"$words\""; fail=1; cat "$work/log$i"; }
done
# Art: a missing card back, a garbled card face, an empty felt. The table is drawn without them.
cp -r "$(dirname "$0")/../assets" "$work/assets"
rm "$work/assets/art/card-back.svg"
head -c 3000 /dev/urandom >"$work/assets/art/card-face.svg"
: >"$work/assets/art/table-felt.svg"
if FIFTEEN_TWO_ASSETS_DIR="$work/assets" SDL_AUDIODRIVER=dummy "$bin" --verbose --seed 5 \
     --screenshot "$work/broken-art.png" --scene GameScene --at 4 2>"$work/art.log"; then
  [ -s "$work/broken-art.png" ] || { echo "FAIL: broken art: no screenshot"; fail=1; }
  for sprite in card-back card-face table-felt; do
    grep -q "sprite missing: $sprite\|sprite $sprite could not" "$work/art.log" ||
      { echo "FAIL: broken art: the log does not name $sprite"; fail=1; }
  done
else
  echo "FAIL: broken art: the screenshot run failed"; fail=1; cat "$work/art.log"
fi
exit $fail
