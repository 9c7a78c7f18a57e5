#!/usr/bin/env bash
# Makes assets/pictures and assets/sounds anew from assets/sources. The same sources give the same
# bytes. The results are committed, so only whoever changes the sources needs this.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

need python3-numpy python3-pil librsvg2-bin optipng csound vorbis-tools
/usr/bin/python3 -B assets/sources/pictures/render.py
assets/sources/sounds/render.sh
