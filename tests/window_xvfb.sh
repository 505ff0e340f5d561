#!/usr/bin/env bash
# The real game in a real X window (Xvfb): click play and a cut card with xdotool,
# screenshot the screen, end the game with SIGTERM. Exit 77 (skipped) without the tools.
set -uo pipefail
bin="$(realpath "$1")"
for tool in xvfb-run xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
size=1280x720
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0  # X and GL libraries keep allocations to the end

# Where the buttons and cards are, from the same layout the window draws (at 3 s the first
# card found is one of the cut's fan; a fixed seed, since the automatic player of --locate
# may have picked that very card and laid it aside).
if ! play_at="$("$bin" --locate PlayButton --scene TitleScene --size $size 2>"$work/locate.err")"; then
  if grep -q "no screen named" "$work/locate.err"; then echo "skipped: no title screen yet"; exit 77; fi
  cat "$work/locate.err"; exit 1
fi
if ! cut_at="$("$bin" --seed 1 --locate Card --scene GameScene --at 3 --size $size 2>"$work/locate.err")"; then
  if grep -q "no screen named" "$work/locate.err"; then echo "skipped: no game table yet"; exit 77; fi
  cat "$work/locate.err"; exit 1
fi

cat >"$work/inside.sh" <<INSIDE
set -u
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
"$bin" --trace --config-dir "$work/config" --size $size >"$work/trace.txt" 2>"$work/stderr.txt" &
pid=\$!
wid="\$(timeout 20 xdotool search --sync --name '^Fifteen-Two\$' | head -1)"
[ -n "\$wid" ] || { echo "no window"; exit 1; }
# Waits (up to 30 s) for a trace line; a loaded machine may be slow, so never a fixed sleep.
await() { for _ in \$(seq 300); do grep -q "\$1" "$work/trace.txt" && return 0; sleep 0.1; done; echo "never saw: \$1"; return 1; }
# Clicks until the trace shows the click landed: a click before the screen is ready is lost.
click_until() { for _ in \$(seq 30); do xdotool mousemove --window "\$wid" \$1 \$2 click 1; sleep 0.5
                  grep -q "\$3" "$work/trace.txt" && return 0; done; echo "the click never gave: \$3"; return 1; }
await "screen TitleScene" || exit 1
# The first frame follows the screen's load once its art is drawn, later on a loaded machine.
for _ in \$(seq 40); do
  sleep 0.5
  import -window root "$work/title.png"
  awk "BEGIN{exit !(\$(convert "$work/title.png" -colorspace Gray -format "%[fx:standard_deviation]" info:) > 0.02)}" && break
done
click_until $play_at "screen GameScene" || exit 1
await "seq dealToCutRoutine start" || exit 1
sleep 1.5  # the fan spreads
click_until $cut_at "call aiPick" || exit 1
sleep 1
import -window root "$work/table.png"
kill -0 \$pid || { echo "the game died"; exit 1; }
kill -TERM \$pid
wait \$pid
echo "exit \$?" >"$work/exit.txt"
INSIDE
timeout 120 xvfb-run -a -s "-screen 0 ${size}x24" bash "$work/inside.sh" || { echo "--- trace"; tail -30 "$work/trace.txt"; echo "--- stderr"; grep -v "^ALSA" "$work/stderr.txt" | tail -20; exit 1; }

fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }
check "SIGTERM ends the game cleanly" 'grep -q "^exit 0$" "$work/exit.txt"'
check "the screenshot has the screen's size" '[ "$(identify -format %wx%h "$work/table.png")" = $size ]'
spread() { convert "$1" -colorspace Gray -format "%[fx:standard_deviation]" info:; }
check "the title screen is not blank" 'awk "BEGIN{exit !($(spread "$work/title.png") > 0.02)}"'
check "the table is not blank" 'awk "BEGIN{exit !($(spread "$work/table.png") > 0.02)}"'
check "play opened the table" 'grep -q "screen GameScene" "$work/trace.txt"'
check "the click on the cut reached a card" 'grep -Eq "tap .*" "$work/trace.txt" && grep -q "call aiPick" "$work/trace.txt"'
if [ $fail -ne 0 ]; then
  echo "--- trace"; tail -20 "$work/trace.txt"; echo "--- stderr"; tail -20 "$work/stderr.txt"
  mkdir -p /tmp/fifteen-two-window-test && cp "$work"/*.png /tmp/fifteen-two-window-test/ 2>/dev/null
fi
exit $fail
