#!/usr/bin/env bash
# Resident memory of the windowed game at the discard of the first hand (played from the
# title: play, a cut card, the crib dialog's OK, the deal), against a bare SDL window of the
# same size with the same libraries started, both under Xvfb with Mesa's software OpenGL; and
# the floor of any program drawing a full-screen picture that way: the bare window showing one
# window-sized texture (its first textured drawing makes Mesa compile, pulling in more of LLVM).
#   bench/window_memory.sh [BUILD_DIR] [WIDTHxHEIGHT ...]   (defaults: build/release 1280x720 1920x1080)
# BREAKDOWN=1 also lists where the game's resident kilobytes exceed the bare window's, by
# mapping (a library, the heap, anonymous memory), from /proc/PID/smaps.
# Needs xvfb-run and xdotool.
set -euo pipefail
build="$(realpath "${1:-build/release}")"
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1280x720 1920x1080)
game="$build/fifteen-two"
anchor="$build/bare-window"
font="$(cd "$(dirname "$0")/.." && pwd)/assets/fonts/DejaVuSans-Bold.ttf"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for size in "${sizes[@]}"; do
  # Where to click, from the same layout the window draws (seed 1: the window test's cut).
  play_at="$("$game" --locate PlayButton --scene TitleScene --size "$size")"
  cut_at="$("$game" --seed 1 --locate Card --scene GameScene --at 3 --size "$size")"
  ok_at="$("$game" --seed 1 --locate Dialogs/CribDialogRoot/CribDialogPanel/OkButton --scene GameScene --at 3 \
    --size "$size")"
  cat >"$work/inside.sh" <<INSIDE
set -u
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
rss() { awk '/^VmRSS/ { print \$2 }' /proc/\$1/status; }
"$game" --seed 1 --trace --config-dir "$work/config" --size $size >"$work/trace.txt" 2>/dev/null &
pid=\$!
wid="\$(timeout 20 xdotool search --sync --name '^Fifteen-Two\$' | head -1)"
await() { for _ in \$(seq 300); do grep -q "\$1" "$work/trace.txt" && return 0; sleep 0.1; done; echo "never saw: \$1" >&2; return 1; }
click_until() { for _ in \$(seq 30); do xdotool mousemove --window "\$wid" \$1 \$2 click 1; sleep 0.5
                  grep -q "\$3" "$work/trace.txt" && return 0; done; echo "the click never gave: \$3" >&2; return 1; }
await "screen TitleScene" && sleep 0.5 &&
  click_until $play_at "screen GameScene" && await "seq dealToCutRoutine start" && sleep 1.5 &&
  click_until $cut_at "call aiPick" && await "dialog CribDialog show" && sleep 1 &&
  click_until $ok_at "dialog CribDialog hide" && await "call markCardsDraggable" && sleep 1.5 || exit 1
game_kb=\$(rss \$pid)
cp /proc/\$pid/smaps "$work/game.smaps"
kill -TERM \$pid; wait \$pid
BARE_WINDOW_FONT="$font" "$anchor" --size $size --libraries --stay 2>/dev/null &
pid=\$!
sleep 2
anchor_kb=\$(rss \$pid)
cp /proc/\$pid/smaps "$work/anchor.smaps"
kill -TERM \$pid; wait \$pid
BARE_WINDOW_FONT="$font" "$anchor" --size $size --libraries --texture --stay 2>/dev/null &
pid=\$!
sleep 2
floor_kb=\$(rss \$pid)
kill -TERM \$pid; wait \$pid
awk -v g=\$game_kb -v a=\$anchor_kb -v f=\$floor_kb -v s=$size 'BEGIN { printf "%s: game %.1f MB, bare window %.1f MB, ratio %.2f; with one full-screen picture %.1f MB (%.2f), the game against that %.2f\n", s, g / 1024, a / 1024, g / a, f / 1024, f / a, g / f }'
if [ "\${BREAKDOWN:-0}" = 1 ]; then
  # Resident kilobytes by mapping name (the file's name, or [heap], [anon], ...).
  bymap() { awk '/^[0-9a-f]+-[0-9a-f]+ / { n = (NF >= 6 ? \$NF : "[anon]"); sub(/.*\//, "", n); next }
                 /^Rss:/ { kb[n] += \$2 } END { for (k in kb) print k, kb[k] }' "\$1" | sort; }
  join -a1 -a2 -e0 -o 0,1.2,2.2 <(bymap "$work/game.smaps") <(bymap "$work/anchor.smaps") |
    awk '{ d = \$2 - \$3; if (d >= 100 || d <= -100) printf "  %8d kB more than the bare window: %s (%d against %d)\n", d, \$1, \$2, \$3 }' | sort -rn
fi
INSIDE
  w="${size%x*}"
  h="${size#*x}"
  timeout 180 xvfb-run -a -s "-screen 0 ${w}x${h}x24" bash "$work/inside.sh"
done
