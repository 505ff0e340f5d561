#!/usr/bin/env bash
# The browser test against the built page (scripts/web build): installs playwright-core
# from npm when missing and drives Debian's Chromium. Screenshots and figures go to
# build/web-test/. Exit 77 (skipped) where node or Chromium cannot be found.
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v node >/dev/null || { echo "skipped: node is not installed"; exit 77; }
chromium="${FIFTEEN_TWO_CHROMIUM:-/usr/bin/chromium}"
[ -x "$chromium" ] || { echo "skipped: no Chromium at $chromium"; exit 77; }
[ -f build/web/index.html ] || { echo "no page in build/web/: run scripts/web build first"; exit 1; }
if [ ! -d tests/web/node_modules/playwright-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
exec node tests/web/browser_test.js build/web build/web-test
