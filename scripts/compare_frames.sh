#!/usr/bin/env bash
# Renders the same scenes headless with two game executables and compares the PNGs pixel by
# pixel: scripts/compare_frames.sh OLD_TRUFFLO NEW_TRUFFLO [OUT_DIR]
# Each case runs a fixed number of frames from the same seed, so the frames must be identical.
# EXTRA_ARGS are added to every run (e.g. EXTRA_ARGS="--width 480 --height 320").
set -euo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
out=${3:-/tmp/trufflo-compare}
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cd "$(dirname "$0")/.."
cases=("--scene Menu --frames 90" "--scene Selector --frames 90" "--level 1 --frames 120"
       "--level 6 --frames 200" "--level 10 --frames 150" "--scene Sandbox --frames 60"
       "--scene Startup --frames 30"
       "--level 1 --replay data/replays/Level_1.json --frames 150"
       "--level 1 --replay data/replays/Level_1.json"
       "--level 8 --replay data/replays/Level_8.json --frames 200"
       "--level 10 --replay data/replays/Level_10.json")
status=0
for c in "${cases[@]}"; do
  name=$(echo "$c" | tr -c 'A-Za-z0-9' '_')
  for which in old new; do
    exe=$old; [ $which = new ] && exe=$new
    rm -rf "$out/data_$which"
    # shellcheck disable=SC2086
    "$exe" --headless $c ${EXTRA_ARGS:-} --data-dir "$out/data_$which" --screenshot "$out/${name}_$which.png" >/dev/null 2>&1
  done
  if python3 - "$out/${name}_old.png" "$out/${name}_new.png" <<'PY'
import sys, zlib, struct
def pixels(f):
    data = open(f, 'rb').read()
    pos, idat = 8, b''
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos+8])
        if kind == b'IHDR': w, h = struct.unpack('>II', data[pos+8:pos+16])
        if kind == b'IDAT': idat += data[pos+8:pos+8+n]
        pos += 12 + n
    return w, h, zlib.decompress(idat)
a, b = pixels(sys.argv[1]), pixels(sys.argv[2])
sys.exit(0 if a == b else 1)
PY
  then echo "same      $c"; else echo "DIFFERENT $c"; status=1; fi
done
exit $status
