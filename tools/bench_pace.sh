#!/usr/bin/env bash
# The Microscopic View's pace and cost, three runs of each figure: the drawn model tick
# (bench_gas), a line and a trail point of each pen (bench_surface) and the running window
# offscreen and under xvfb-run (bench_microview), at Normal size and at the display sizes a user
# chooses. Prints min / median / max of each figure per build folder, the folders side by side,
# and the machine's load before and after. Usage: bash tools/bench_pace.sh [build folder ...] (default: build);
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
    for b in bench_gas bench_surface bench_microview; do
      [ -x "$dir/$b" ] || { echo "missing $dir/$b (build it with -DNIMBULO_BENCH=ON)" >&2; exit 1; }
    done
    "$dir/bench_gas" --benchmark_filter='BM_Tick5x5|BM_TickAtSize' --benchmark_out="$out/$i.gas.$run.json" \
      --benchmark_out_format=json >/dev/null 2>&1
    "$dir/bench_surface" --benchmark_filter='AtSize' --benchmark_out="$out/$i.surface.$run.json" \
      --benchmark_out_format=json >/dev/null 2>&1
    QT_QPA_PLATFORM=offscreen "$dir/bench_microview" --benchmark_out="$out/$i.offscreen.$run.json" \
      --benchmark_out_format=json >/dev/null 2>&1
    # A screen that holds the view at Projector size, twice Normal.
    env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 3840x2160x24" "$dir/bench_microview" \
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

def rows_or_none(i, kind, run):
    try:
        return rows(i, kind, run)
    except (OSError, ValueError):
        return {}

figures = [("gas", "BM_Tick5x5/drawn_every_option", "time", "drawn tick, every option (us)"),
           ("gas", "BM_Tick5x5/drawn_default_options", "time", "drawn tick, start options (us)"),
           ("gas", "BM_Tick5x5/model_only_every_option", "time", "model tick, no drawing (us)")]
for f in (100, 150, 200):
    figures += [("gas", f"BM_TickAtSize/every_option_5x5/factor_percent:{f}", "time", f"tick 5x5 every option, x{f / 100:g} (us)"),
                ("gas", f"BM_TickAtSize/start_setup_3x3/factor_percent:{f}", "time", f"tick 3x3 start set-up, x{f / 100:g} (us)")]
for pen in (1, 2, 3):
    for f in (100, 150, 200):
        figures += [("surface", f"BM_LineAtSize/pen:{pen}/factor_percent:{f}", "time", f"line draw+erase, pen {pen}, x{f / 100:g} (ns)"),
                    ("surface", f"BM_TrailPointAtSize/pen:{pen}/factor_percent:{f}", "time", f"trail point, pen {pen}, x{f / 100:g} (ns)")]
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
    for size, name in ((0, "x1"), (1, "x1.5"), (2, "x2")):
        fastest = f"BM_FastestAtSize/size:{size}/iterations:1/manual_time"
        normal = f"BM_NormalAtSize/size:{size}/every_option:1/iterations:1/manual_time"
        figures += [(kind, fastest, "ratio_to_empty", f"Fastest / empty timer, every option, {name}"),
                    (kind, fastest, "cpu_percent", f"Fastest CPU %, every option, {name}"),
                    (kind, normal, "cpu_percent", f"Normal CPU %, every option, {name}"),
                    (kind, normal, "uploads_per_frame", f"Normal, images to X per frame, {name}"),
                    (kind, normal, "box_paints_per_frame", f"Normal, picture boxes painted per frame, {name}")]
    figures += [(kind, "BM_NormalAtSize/size:2/every_option:0/iterations:1/manual_time", "cpu_percent", "Normal CPU %, 3x3 start set-up, x2"),
                (kind, "BM_NormalAtSize/size:2/every_option:0/iterations:1/manual_time", "uploads_per_frame", "Normal, images to X per frame, 3x3, x2")]

def cell(i, kind, name, key):
    vals = [value(rows_or_none(i, kind, r).get(name), key) for r in range(1, runs + 1)]
    vals = [v for v in vals if v is not None]
    if not vals:
        return "n/a"
    fmt = (lambda v: f"{v:.2f}") if max(vals) < 10 else (lambda v: f"{v:.0f}" if max(vals) >= 100 else f"{v:.1f}")
    return " / ".join(fmt(v) for v in (min(vals), statistics.median(vals), max(vals)))

width = 46
print()
print(f"{'min / median / max of ' + str(runs) + ' runs':<{width + 11}}" + "".join(f"{d:>26}" for d in dirs))
for kind, name, key, label in figures:
    where = {"gas": "", "surface": "", "offscreen": "offscreen", "xvfb": "xvfb-run"}[kind]
    print(f"{where:<10} {label:<{width}}" + "".join(f"{cell(i, kind, name, key):>26}" for i in range(1, len(dirs) + 1)))
PY
