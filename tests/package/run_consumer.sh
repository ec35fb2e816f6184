#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the prefix (the package must be
# relocatable), then builds and runs an outside consumer with CMake and with
# pkg-config.
set -euo pipefail
build=$1 consumer=$2 work=$3 flags=$4 cmake=$5 cxx=$6
rm -rf "$work"
mkdir -p "$work"
"$cmake" --install "$build" --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/prefix"
prefix=$work/prefix
test -f "$prefix/include/Brenquil/Brenquil.h"
test -f "$prefix/include/Brenquil/brenquil_global.h"
test -f "$prefix/include/Brenquil/brenquil_version.h"

"$cmake" -S "$consumer" -B "$work/build" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
"$cmake" --build "$work/build" >/dev/null
libdir=$(dirname "$(find "$prefix" -name 'libBrenquil.so' | head -n1)")
LD_LIBRARY_PATH="$libdir" "$work/build/consumer"

pc=$(dirname "$(find "$prefix" -name brenquil.pc | head -n1)")
export PKG_CONFIG_PATH="$pc"
# shellcheck disable=SC2046,SC2086
"$cxx" -std=c++17 -fPIC $flags "$consumer/main.cpp" -o "$work/consumer-pc" $(pkg-config --cflags --libs brenquil)
LD_LIBRARY_PATH="$libdir" "$work/consumer-pc"
