#!/usr/bin/env bash
# The Microscopic View's pace and cost, three runs of each figure: the drawn model tick
# (bench_gas) and the running window offscreen and under xvfb-run (bench_microview). Prints
# min / median / max of each figure per build folder, the folders side by side, and the machine's
# load before and after. Usage: bash tools/bench_pace.sh [build folder ...] (default: build);
# with two folders (say a build of an older commit and build) the runs alternate between them.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$#" -gt 0 ] || set -- build
RUNS=${RUNS:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
echo "load before: $(uptime)"
for run in $(seq "$RUNS"); do
  for i in $(seq "$#"); do
    dir=${!i}
    for b in bench_gas bench_microview; do
      [ -x "$dir/$b" ] || { echo "missing $dir/$b (build it with -DNIMBULO_BENCH=ON)" >&2; exit 1; }
    done
    "$dir/bench_gas" --benchmark_filter=BM_Tick5x5 --benchmark_out="$out/$i.gas.$run.json" \
      --benchmark_out_format=json >/dev/null 2>&1
    QT_QPA_PLATFORM=offscreen "$dir/bench_microview" --benchmark_out="$out/$i.offscreen.$run.json" \
      --benchmark_out_format=json >/dev/null 2>&1
    env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" "$dir/bench_microview" \
      --benchmark_out="$out/$i.xvfb.$run.json" --benchmark_out_format=json >/dev/null 2>&1
  done
done
echo "load after:  $(uptime)"
python3 - "$out" "$RUNS" "$@" <<'PY'
import json, statistics, sys
out, runs, dirs = sys.argv[1], int(sys.argv[2]), sys.argv[3:]

def rows(i, kind, run):
    with open(f"{out}/{i}.{kind}.{run}.json") as f:
        return {b["name"]: b for b in json.load(f)["benchmarks"]}

def value(b, key):
    if b is None or b.get("error_occurred"):
        return None
    return b["real_time"] if key == "time" else b.get(key)

figures = [("gas", "BM_Tick5x5/drawn_every_option", "time", "drawn tick, every option (us)"),
           ("gas", "BM_Tick5x5/drawn_default_options", "time", "drawn tick, start options (us)"),
           ("gas", "BM_Tick5x5/model_only_every_option", "time", "model tick, no drawing (us)")]
for kind in ("offscreen", "xvfb"):
    figures += [(kind, "BM_EmptyTimer/ms:1/iterations:1/manual_time", "ticks_per_s", "empty 1 ms timer, ticks/s"),
                (kind, "BM_Fastest/iterations:1/manual_time", "ticks_per_s", "Fastest, ticks/s"),
                (kind, "BM_Fastest/iterations:1/manual_time", "ratio_to_empty", "Fastest / empty timer"),
                (kind, "BM_Fastest/iterations:1/manual_time", "frames_per_s", "Fastest, frames painted/s"),
                (kind, "BM_Fastest/iterations:1/manual_time", "cpu_percent", "Fastest CPU %, every option"),
                (kind, "BM_SpacedTick/ms:1/iterations:1/manual_time", "p50_us", "spaced tick p50 (us)"),
                (kind, "BM_SpacedTick/ms:1/iterations:1/manual_time", "p99_us", "spaced tick p99 (us)"),
                (kind, "BM_SpacedTick/ms:16/iterations:1/manual_time", "p50_us", "tick 16 ms apart, p50 (us)"),
                (kind, "BM_Normal/every_option:1/iterations:1/manual_time", "ticks_per_s", "Normal, ticks/s"),
                (kind, "BM_Normal/every_option:1/iterations:1/manual_time", "frames_per_s", "Normal, frames painted/s"),
                (kind, "BM_Normal/every_option:1/iterations:1/manual_time", "cpu_percent", "Normal CPU %, every option"),
                (kind, "BM_Normal/every_option:0/iterations:1/manual_time", "cpu_percent", "Normal CPU %, start options"),
                (kind, "BM_Normal/every_option:1/iterations:1/manual_time", "switches_per_s", "Normal, context switches/s"),
                (kind, "BM_EmptyTimer/ms:16/iterations:1/manual_time", "cpu_percent", "empty 16 ms timer, CPU %"),
                (kind, "BM_FramesOnly/whole:0/iterations:1/manual_time", "cpu_percent", "one 8x8 block a frame, CPU %"),
                (kind, "BM_FramesOnly/whole:0/iterations:1/manual_time", "switches_per_s", "one 8x8 block a frame, switches/s"),
                (kind, "BM_FramesOnly/whole:1/iterations:1/manual_time", "cpu_percent", "three pictures whole a frame, CPU %")]

def cell(i, kind, name, key):
    vals = [value(rows(i, kind, r).get(name), key) for r in range(1, runs + 1)]
    vals = [v for v in vals if v is not None]
    if not vals:
        return "n/a"
    fmt = (lambda v: f"{v:.2f}") if max(vals) < 10 else (lambda v: f"{v:.0f}" if max(vals) >= 100 else f"{v:.1f}")
    return " / ".join(fmt(v) for v in (min(vals), statistics.median(vals), max(vals)))

width = 36
print()
print(f"{'min / median / max of ' + str(runs) + ' runs':<{width + 11}}" + "".join(f"{d:>26}" for d in dirs))
for kind, name, key, label in figures:
    where = {"gas": "", "offscreen": "offscreen", "xvfb": "xvfb-run"}[kind]
    print(f"{where:<10} {label:<{width}}" + "".join(f"{cell(i, kind, name, key):>26}" for i in range(1, len(dirs) + 1)))
PY
