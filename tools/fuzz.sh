#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (seconds, default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash tools/install_packages.sh build
bash tools/install_packages.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build-fuzz/corpus
for t in fuzz_isvalidnumber fuzz_numberreading; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "== $t for ${seconds}s"
  "./build-fuzz/$t" -max_total_time="$seconds" -max_len=2048 "build-fuzz/corpus/$t" 2>&1 | grep -E '^(Done|#[0-9]+.*DONE)|ERROR|SUMMARY' || true
done
