#!/usr/bin/env bash
# Draws each win celebration at its finished moment, landscape (640x360) and portrait
# (360x640), through SDL's offscreen driver into docs/screenshots/, squeezed with pngquant
# (scripts/deps --shots installs it). Needs a release build in build/release.
#
#   tools/celebration_shots.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/release}/app/tripeaks
out=$root/docs/screenshots
# Seconds of game time at which each figure stands finished (played 3 s after start-up).
shots=(Castle:15.3 Crown:8.2 Shield:10.0 Smiley:6.7 Star:11 Sword:8.4)

shoot() {  # NAME SECONDS ORIENTATION SIZE FILE
  local data
  data=$(mktemp -d)
  echo "{\"orientation\":$3}" >"$data/save.json"
  # A returning player: no New Game popup over the table.
  echo '{"Game_Installed":"True","update3.0":1}' >"$data/preferences.json"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --size "$4" \
    --setting celebration.play="$1" --setting window.screenshot="$5" \
    --setting window.screenshotAt="$2" >/dev/null 2>&1
  rm -rf "$data"
  pngquant --force --skip-if-larger --quality 60-85 --output "$5" "$5"
}

for shot in "${shots[@]}"; do
  name=${shot%%:*}
  at=${shot##*:}
  file=$(echo "$name" | tr '[:upper:]' '[:lower:]')
  shoot "$name" "$at" 0 640x360 "$out/celebration-$file-landscape-640x360.png" &
  shoot "$name" "$at" 1 360x640 "$out/celebration-$file-portrait-360x640.png" &
  wait
done
ls -l "$out"/celebration-*.png
