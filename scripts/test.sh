#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (benchmarks included, so they never rot), builds the
# libFuzzer target with clang and the Debian package, checks the sources' format and runs
# clang-tidy over the project's own code (any finding fails), and runs every test, the bounded fuzz run and lintian on
# the package among them.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

scripts/package.sh

fuzz_build=build/fuzz
cmake -S . -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DHELIXIA_FUZZ=ON -DHELIXIA_BUILD_TESTS=OFF -DHELIXIA_BUILD_BENCHMARKS=OFF
cmake --build "$fuzz_build"

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHELIXIA_SANITIZE=ON \
  -DHELIXIA_FUZZER_PROGRAM="$PWD/$fuzz_build/tests/fuzz/sequence_text_fuzz" \
  -DHELIXIA_PACKAGE_BUILD="$PWD/build/package"
cmake --build "$build"
# Every source file as clang-format writes it.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
# The build's compile commands are GCC's; clang skips the warning flags it does not know.
run-clang-tidy -p "$build" -quiet -extra-arg=-Wno-unknown-warning-option \
  "$PWD/(app|core|text|ui|tests|bench)/"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure
