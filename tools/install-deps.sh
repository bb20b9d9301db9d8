#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Safe to run again: a machine that has everything installs nothing.
set -euo pipefail
need=()
for pkg in "$@"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
for cmd in cmake ninja g++; do
  command -v "$cmd" >/dev/null 2>&1 || case "$cmd" in
    ninja) need+=(ninja-build) ;;
    *) need+=("$cmd") ;;
  esac
done
dpkg -s libgtest-dev >/dev/null 2>&1 || need+=(libgtest-dev libgmock-dev)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${need[@]}"
fi
