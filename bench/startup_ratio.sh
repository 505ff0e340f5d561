#!/usr/bin/env bash
# Start to the first frame of the game's window against a bare SDL window that opens and
# presents one frame, in turn under one Xvfb with Mesa's software OpenGL. The time runs
# from just before the program is started to the moment its "first frame" line arrives
# (the game's --verbose log, the bare window's own line): loading, set-up and the first
# drawing, not the closing down after it. GAME_ARGS adds arguments to the game's.
#   bench/startup_ratio.sh [BUILD_DIR] [WIDTHxHEIGHT] [RUNS]   (defaults: build/release 1280x720 9)
# Needs xvfb-run and bash 5.
set -euo pipefail
build="$(realpath "${1:-build/release}")"
size="${2:-1280x720}"
runs="${3:-9}"
command -v xvfb-run >/dev/null || { echo "needs xvfb-run" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/inside.sh" <<INSIDE
set -u
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
# Milliseconds from the start of the command to its "first frame" line on stderr; the
# command is then told to stop (SIGTERM closes the game's window) and waited for.
to_first_frame() {
  local start=\$EPOCHREALTIME line took=""
  coproc RUN { exec "\$@" 2>&1 >/dev/null; }
  local pid=\$RUN_PID
  while IFS= read -r line <&"\${RUN[0]}"; do
    if [[ \$line == *"first frame"* ]]; then
      took=\$(awk -v a="\$start" -v b="\$EPOCHREALTIME" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
      break
    fi
  done
  kill -TERM \$pid 2>/dev/null
  wait \$pid 2>/dev/null
  [ -n "\$took" ] || { echo "no first frame from: \$*" >&2; exit 1; }
  echo "\$took"
}
ratios=()
for ((i = 0; i <= $runs; ++i)); do
  g=\$(to_first_frame "$build/fifteen-two" --verbose --config-dir "$work/config" --frames 1 --size $size \${GAME_ARGS:-})
  b=\$(to_first_frame "$build/bare-window" --size $size)
  [ \$i -eq 0 ] && continue  # a warm-up: files into the page cache
  r=\$(awk -v g="\$g" -v b="\$b" 'BEGIN { printf "%.2f", g / b }')
  echo "run \$i: game \$g ms, bare window \$b ms, ratio \$r"
  ratios+=("\$r")
done
printf '%s\n' "\${ratios[@]}" | sort -n | awk '{ r[NR] = \$1 } END { printf "median ratio at $size: %.2f\n", r[int((NR + 1) / 2)] }'
INSIDE
w="${size%x*}"
h="${size#*x}"
xvfb-run -a -s "-screen 0 ${w}x${h}x24" bash "$work/inside.sh"
