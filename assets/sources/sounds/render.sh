#!/bin/sh
# Renders the scores in this folder to assets/sounds: all of them, or those named.
# Needs python3, csound and oggenc (vorbis-tools). The same sources give the same bytes.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=$here/../../sounds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

[ $# -gt 0 ] || set -- music01 music02 music1 click_player click_persons
mkdir -p "$out"
for name; do
    python3 "$here/perform.py" "$here/$name.score" >"$work/$name.sco"
    if ! csound -d -m0 --wave --format=24bit -o "$work/$name.wav" \
        "$here/orchestra.orc" "$work/$name.sco" >"$work/log" 2>&1 </dev/null; then
        cat "$work/log" >&2
        exit 1
    fi
    oggenc --quiet --quality 4 --serial 1 -o "$out/$name.ogg" "$work/$name.wav"
    echo "$name.ogg"
done
