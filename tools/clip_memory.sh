#!/usr/bin/env bash
# Memory of the program with all three views open after the clip has played: starts it on a
# virtual screen of 1280x1024 with openbox, opens Introduction, Microscopic and Macroscopic View
# through the menu, plays the clip to its end and prints the resident set size; three runs, then
# min/median/max.   Usage: tools/clip_memory.sh [program] [display number]
set -euo pipefail
program=$(realpath "${1:-build/nimbulo}")
display=:${2:-97}
runtime=$(mktemp -d)
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT
export DISPLAY=$display XDG_RUNTIME_DIR=$runtime
# The settings the program keeps go with the run, not into the user's own.
export XDG_CONFIG_HOME=$runtime/config
sleep 1
openbox >/dev/null 2>&1 &
sleep 1
sizes=()
for run in 1 2 3; do
  "$program" >/dev/null 2>&1 &
  pid=$!
  sleep 3
  xdotool mousemove 640 500 click 1; sleep 1.5            # past the splash
  for item in 47 89 68; do                               # Introduction, Microscopic, Macroscopic
    xdotool mousemove 37 27 click 1; sleep 0.5
    xdotool mousemove 60 $item click 1; sleep 1.5
  done
  xdotool mousemove 678 410 click 1                      # Play
  sleep 16
  sizes+=("$(awk '/VmRSS/ {print int($2 / 1024)}' /proc/$pid/status)")
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
sorted=($(printf '%s\n' "${sizes[@]}" | sort -n))
echo "RSS with the three views open after the clip played (MB): min ${sorted[0]}  median ${sorted[1]}  max ${sorted[2]}   (runs: ${sizes[*]}; load $(cut -d' ' -f1-3 /proc/loadavg))"
