#!/usr/bin/env bash
# Builds Fendrel and starts Sorvanta on the per-user data folder. On the first
# run the folder is prepared from the sample data; a folder that exists is
# never overwritten, so the user's changes and settings survive a new build.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh qt6-base-dev libbenchmark-dev
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target Sorvanta
if [ -n "${XDG_DATA_HOME:-}" ]; then
  data="$XDG_DATA_HOME/Sorvanta"
else
  data="$HOME/.local/share/Sorvanta"
fi
if [ ! -e "$data/user.txt" ]; then
  if [ -d "$data" ] && [ -n "$(ls -A "$data" 2>/dev/null)" ]; then
    echo "$data holds files but no user.txt; leaving it as it is." >&2
  else
    cmake --build build --parallel "$(nproc)" --target make_sample_data
    mkdir -p "$data"
    build/data/make_sample_data "$data"
    echo "Prepared the data folder $data"
  fi
fi
# The program finds the folder itself (dataloc.txt beside it would take precedence).
exec ./build/Sorvanta "$@"
