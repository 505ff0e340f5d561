#!/usr/bin/env bash
# CPU of the windowed game waiting for the player at the cut, against a continuous vsync
# loop (the bare window presenting at every vertical blank), both under Xvfb: clock ticks
# of user and system time over the same span.
#   bench/idle_cpu.sh [BUILD_DIR] [SECONDS]   (defaults: build/release 20)
set -euo pipefail
build="$(realpath "${1:-build/release}")"
span="${2:-20}"
command -v xvfb-run >/dev/null || { echo "needs xvfb-run" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/inside.sh" <<INSIDE
set -u
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
ticks() { awk '{ print \$14 + \$15 }' /proc/\$1/stat; }
"$build/fifteen-two" --config-dir "$work/config" --scene GameScene --size 1280x720 >/dev/null 2>&1 &
pid=\$!
sleep 5  # the fan of the cut spreads, then the game waits for a pick
a=\$(ticks \$pid); sleep $span; b=\$(ticks \$pid)
kill -TERM \$pid; wait \$pid
"$build/bare-window" --size 1280x720 --vsync-loop 2>/dev/null &
pid=\$!
sleep 2
c=\$(ticks \$pid); sleep $span; d=\$(ticks \$pid)
kill -TERM \$pid; wait \$pid
echo "over $span s: the game waiting at the cut \$((b - a)) ticks, the vsync loop \$((d - c)) ticks (\$(getconf CLK_TCK) a second)"
INSIDE
xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/inside.sh"
