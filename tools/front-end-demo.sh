#!/usr/bin/env bash
# Builds and starts the front-end try-out program (tools/front_end_demo.cpp) against the
# platform library of ./build: ./tools/front-end-demo.sh [--backend tty|window] [--vga]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake --build "$here/build" --target nv_platform -j3 >/dev/null
sdl=""
grep -q "NV_HAVE_SDL" "$here/build/CMakeFiles/nv_platform.dir/flags.make" 2>/dev/null && sdl="$(sdl2-config --libs 2>/dev/null || echo -lSDL2)"
g++ -std=c++20 -O1 -I"$here" "$here/tools/front_end_demo.cpp" "$here/build/libnv_platform.a" -lpng $sdl -lpthread \
  -o "$here/build/front_end_demo"
exec "$here/build/front_end_demo" "$@"
