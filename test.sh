#!/usr/bin/env bash
# Builds the project and runs every test headless. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
# FENDREL_JOBS caps the parallel compiles and tests (default: every processor).
jobs="${FENDREL_JOBS:-$(nproc)}"
tools/install-deps.sh qt6-base-dev libbenchmark-dev clang libclang-rt-14-dev fonts-dejavu-core
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENDREL_WERROR=ON >/dev/null
cmake --build build --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 300
# Every data-file reader over its seeds and a few seconds of fuzzing each.
fuzz/run.sh "${FENDREL_FUZZ_SECONDS:-3}"
