#!/usr/bin/env bash
# --screenshot draws the table headless at a moment of a seeded match: the asked size, not
# blank, and a card drawn where the layout put it (--locate gives its pixel).
set -uo pipefail
bin="$1"
command -v convert >/dev/null || { echo "skipped: imagemagick is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }

if ! "$bin" --seed 3 --screenshot "$work/deal.png" --scene GameScene --at 9 --size 1280x720 2>"$work/err"; then
  if grep -q "no screen named" "$work/err"; then echo "skipped: no game table yet"; exit 77; fi
  cat "$work/err"; exit 1
fi
check "the image has the asked size" '[ "$(identify -format %wx%h "$work/deal.png")" = 1280x720 ]'
spread="$(convert "$work/deal.png" -colorspace Gray -format "%[fx:standard_deviation]" info:)"
check "the image is not blank ($spread)" 'awk "BEGIN{exit !($spread > 0.05)}"'

# The same seed and moment give the same picture, byte for byte.
"$bin" --seed 3 --screenshot "$work/again.png" --scene GameScene --at 9 --size 1280x720 2>/dev/null
check "a seeded shot repeats exactly" 'cmp -s "$work/deal.png" "$work/again.png"'

# A card lies where --locate says, in the same run of the same seed: the pixel there is a
# card's (white paper or the blue back), not the green felt.
at="$("$bin" --seed 3 --locate Card --scene GameScene --at 9 --size 1280x720)"
read -r x y <<<"$at"
rgb="$(convert "$work/deal.png" -format "%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]" info:)"
read -r r g b <<<"$rgb"
check "a card is drawn at its place ($x,$y is $rgb)" '[ $((r + b)) -gt $((2 * g - 20)) ] && [ $((r + g + b)) -gt 150 ]'

exit $fail
