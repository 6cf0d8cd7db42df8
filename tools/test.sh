#!/usr/bin/env bash
# Installs, builds and runs every test headless; then the same suite once more built with
# AddressSanitizer and UndefinedBehaviorSanitizer (skip that pass with NIMBULO_NO_SANITIZE=1).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export QT_QPA_PLATFORM=offscreen
# Without a session (a root shell, CI) Qt warns that it has no runtime folder; the tests hear
# every warning, so they get a private one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
# The random-input runs say which seeds they used and what they did.
grep -h "tst_RandomInput::randomEvents() \(seed\|NIMBULO_RANDOM_SEED\)" "${BUILD_DIR:-build}/Testing/Temporary/LastTest.log" || true
echo "== Random input through a real display (Xvfb, openbox, XTest)"
bash tools/random_display.sh "${BUILD_DIR:-build}" "${NIMBULO_DISPLAY_SECONDS:-90}"

if [ -z "${NIMBULO_NO_SANITIZE:-}" ]; then
  echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
  echo "== Random input through a real display, sanitizer build"
  # The sanitizer holds freed memory back (a quarantine, kept small here) and grows its own
  # caches: the memory limit allows for both; the Release pass holds the program to 20 MB.
  ASAN_OPTIONS=$ASAN_OPTIONS:quarantine_size_mb=32 XRANDOM_GROWTH_LIMIT_MB=60 bash tools/random_display.sh build-asan "${NIMBULO_DISPLAY_SECONDS:-90}"
fi
