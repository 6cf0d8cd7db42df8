#!/usr/bin/env bash
# Lays out every C++ source of the project as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | grep -E '^(src|tests|bench|fuzz|tools)/' | xargs clang-format -i
