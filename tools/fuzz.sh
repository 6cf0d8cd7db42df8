#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (seconds, default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
dpkg-query -W -f='${Status}' clang 2>/dev/null | grep -q "install ok installed" || {
  sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq clang libclang-rt-dev
}
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DNIMBULO_FUZZ=ON -DNIMBULO_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target fuzz_isvalidnumber fuzz_numberreading
mkdir -p build-fuzz/corpus
for t in fuzz_isvalidnumber fuzz_numberreading; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "== $t for ${seconds}s"
  "./build-fuzz/$t" -max_total_time="$seconds" -max_len=2048 "build-fuzz/corpus/$t" 2>&1 | grep -E '^(Done|#[0-9]+.*DONE)|ERROR|SUMMARY' || true
done
