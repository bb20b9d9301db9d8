#!/usr/bin/env bash
# Builds Fendrel and starts Sorvanta (or, with the argument "quiz", the
# picture quiz) on the per-user data folder. On the first run the folder is
# prepared from the sample data; a folder that exists is never overwritten, so
# the user's changes and settings survive a new build.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh qt6-base-dev libbenchmark-dev xdg-utils
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target Sorvanta quiz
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
# A folder prepared before the quiz existed gets the quiz's own files; none
# of the user's files is replaced.
if [ -e "$data/user.txt" ] && [ ! -e "$data/quizuser.txt" ]; then
  cmake --build build --parallel "$(nproc)" --target make_sample_data
  fresh="$(mktemp -d)"
  build/data/make_sample_data "$fresh/data" >/dev/null
  for f in quizuser.txt Quiz.htm quizchec.bmp quizwron.bmp quizarro.bmp; do
    [ -e "$data/$f" ] || cp "$fresh/data/$f" "$data/$f"
  done
  rm -rf "$fresh"
  echo "Added the quiz's files to the data folder $data"
fi
# The programs find the folder themselves (dataloc.txt beside them would take
# precedence). Sorvanta's Quiz menu starts build/quiz from beside itself.
if [ "${1:-}" = "quiz" ]; then
  shift
  exec ./build/quiz "$@"
fi
exec ./build/Sorvanta "$@"
