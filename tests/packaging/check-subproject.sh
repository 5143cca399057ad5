#!/usr/bin/env bash
# check-subproject.sh <cmake> <generator> <source dir>
# Configures the trainer as a subproject of a small outer CMake tree in a
# temporary folder and builds the copy of kaz.ini there: the build names its
# own folders, not the top-level ones.
set -euo pipefail
cmake="$1"
generator="$2"
source="$3"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/kazgram-subproject.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$scratch/outer"
cat >"$scratch/outer/CMakeLists.txt" <<OUTER
cmake_minimum_required(VERSION 3.21)
project(outer LANGUAGES CXX)
add_subdirectory("$source" trainer)
OUTER
"$cmake" -S "$scratch/outer" -B "$scratch/build" -G "$generator" >"$scratch/configure.log" 2>&1 \
  || { cat "$scratch/configure.log"; fail "configuring as a subproject"; }
"$cmake" --build "$scratch/build" --target kazgram_content >"$scratch/build.log" 2>&1 \
  || { cat "$scratch/build.log"; fail "building kaz.ini's copy"; }
cmp -s "$source/data/kaz.ini" "$scratch/build/trainer/run/kaz.ini" || fail "kaz.ini is not in the subproject's run directory"
# The program, its generators and its install rules are all there.
"$cmake" --build "$scratch/build" --target help >"$scratch/targets.log" 2>&1
for target in kazgram kazgram_core kazgram_artwork_files kazgram_lesson_files install; do
  grep -q "^$target:\|^\.\.\. $target\$\| $target\$" "$scratch/targets.log" || { cat "$scratch/targets.log"; fail "no target $target"; }
done
echo "the trainer configures and builds as a subproject"
