#!/usr/bin/env bash
# Makes the screenshots in docs/screenshots/ with the release build: the autopilot plays the first
# level in a window (under Xvfb where there is no display) and the frame at a given second of the
# run is written. `make screenshots` builds and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
bin=${RR_BIN:-build/release/bin/rescue-run}
out=docs/screenshots
mkdir -p "$out"

shoot() { # file, seconds into the run
  local data
  data=$(mktemp -d)
  "$bin" --data-dir "$data" --seed 1 --autopilot --log-level error --seconds "$2" --screenshot "$out/$1" >/dev/null
  rm -rf "$data"
  echo "screenshots: $out/$1 at ${2} s" >&2
}

shoot level.png 8          # the first level, zombies on the road
shoot level-complete.png 22 # the level-complete screen, its rewards coming in
shoot menu.png 30          # the menu the level-complete screen leads to
