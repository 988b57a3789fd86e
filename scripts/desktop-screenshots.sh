#!/bin/sh
# Renders the desktop screenshots of docs/: level 5 at three window shapes, and the main menu,
# the settings dialog and a level's complete dialog in Russian. Run from the source tree after
# a build: scripts/desktop-screenshots.sh [BUILD_DIR]
set -eu
BUILD=${1:-build}
GAME="$BUILD/trufflo"
SAVE=$(mktemp -d)
trap 'rm -rf "$SAVE"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
run() { "$GAME" --headless --data-dir "$SAVE" "$@" >/dev/null 2>&1; }

for size in 800x600 1280x720 2560x1080; do
    run --level 5 --frames 150 --width "${size%x*}" --height "${size#*x}" \
        --screenshot "docs/level_5_$size.png"
done
run --scene Menu --frames 240 --language ru --screenshot docs/menu_ru.png
run --scene Menu --frames 240 --language ru --replay scripts/replays/open_settings.json \
    --screenshot docs/settings_ru.png
run --level 5 --replay data/replays/Level_5.json --frames 900 --language ru \
    --screenshot docs/complete_ru.png
echo "wrote docs/level_5_{800x600,1280x720,2560x1080}.png docs/menu_ru.png docs/settings_ru.png docs/complete_ru.png"
