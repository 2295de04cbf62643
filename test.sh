#!/usr/bin/env bash
# Installs what the project needs, then builds everything and runs every test with CTest twice:
# with g++ in build/ and with clang in build-clang/ (the compiler of the phone toolchains).
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

# CXX only chooses the compiler when a build folder is configured for the first time.
build_and_test() {
  local dir=$1 compiler=$2 start=$SECONDS
  echo "== $compiler in $dir"
  CXX=$compiler cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$dir"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
  echo "== $compiler in $dir: built and tested in $((SECONDS - start)) s"
}

build_and_test build g++
build_and_test build-clang clang++
