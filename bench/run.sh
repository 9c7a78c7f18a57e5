#!/usr/bin/env bash
# Measures what the game costs, and prints the table of bench/README.md. Takes about three minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

need "${common_packages[@]}" "${sdl_packages[@]}" "${web_packages[@]}" "${test_packages[@]}" \
    "${driving_packages[@]}"
build desktop >&2
build browser >&2
/usr/bin/python3 -B bench/measure.py
