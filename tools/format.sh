#!/usr/bin/env bash
# Lays out the C++ sources of the program, its benchmarks, fuzzers and tools as .clang-format
# says (the tests keep their tables of cases as written).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | grep -E '^(src|bench|fuzz|tools)/' | xargs clang-format -i
