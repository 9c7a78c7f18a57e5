#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
#   ./play.sh [desktop | phone | browser | phone-web]
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

preset=${1:-desktop}
case $preset in
desktop | phone)
    need "${common_packages[@]}" "${sdl_packages[@]}" "${test_packages[@]}"
    build "$preset" periapsis
    exec "build/$preset/periapsis"
    ;;
browser | phone-web)
    need "${common_packages[@]}" "${web_packages[@]}"
    build "$preset"
    # The browser files its save under the address, so the port has to stay the same.
    [[ $preset == browser ]] && port=8417 || port=8418
    exec python3 tools/serve.py "build/$preset" "${PORT:-$port}"
    ;;
*)
    echo "usage: $0 [desktop | phone | browser | phone-web]" >&2
    exit 2
    ;;
esac
