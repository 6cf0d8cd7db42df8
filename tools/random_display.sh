#!/usr/bin/env bash
# Random input through a real display: the program, splash included, on a virtual X display with
# the openbox window manager, driven by real XTest events from build/xrandom_input, once with a
# fixed seed and once with one from the clock (both printed).
#   Usage: tools/random_display.sh [build folder] [seconds per seed]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-90}
[ -x "$build/xrandom_input" ] || { echo "random_display: $build/xrandom_input was not built (libxtst-dev missing?)"; exit 1; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
# A free display number unless NIMBULO_XVFB_DISPLAY names one.
if [ -n "${NIMBULO_XVFB_DISPLAY:-}" ]; then
  echo "$NIMBULO_XVFB_DISPLAY" > "$runtime/display"
  Xvfb ":$NIMBULO_XVFB_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
else
  Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$runtime/display" >/dev/null 2>&1 &
fi
xvfb=$!
wm=
trap 'kill $wm $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do [ -s "$runtime/display" ] && break; sleep 0.1; done
sleep 0.5
export DISPLAY=:$(cat "$runtime/display") XDG_RUNTIME_DIR=$runtime
# The settings the program keeps go with the run, not into the user's own.
export XDG_CONFIG_HOME=$runtime/config
unset QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
status=0
for seed in 20260101 clock; do
  "$build/xrandom_input" "$build/nimbulo" "$seconds" "$seed" || status=1
done
exit $status
