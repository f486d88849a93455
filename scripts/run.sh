#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
jfet_install_packages
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DJFET_BUILD_TESTS=OFF -DJFET_BUILD_BENCHMARKS=OFF
cmake --build "$root/build" --target jfet -j "$(nproc)"
exec "$root/build/hosts/qt/jfet"
