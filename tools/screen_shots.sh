#!/usr/bin/env bash
# Takes the README's screenshots of the table, the panels and the service screens through
# SDL's offscreen driver into docs/screenshots/, squeezed with pngquant (scripts/deps --shots
# installs it). Needs a release build in build/release. The celebrations have their own
# script (tools/celebration_shots.sh); the advert and the rate prompt are taken by hand.
#
#   tools/screen_shots.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/release}/app/tripeaks
out=$root/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Frames at 60 a second: the splash has gone by 150, a deal has landed by 420.
shoot() {  # FILE SIZE ORIENTATION FRAME PRESSES [returning|fresh] [EXTRA SETTINGS...]
  local file=$1 size=$2 orientation=$3 frame=$4 presses=$5 player=${6:-returning}
  shift 6 || shift $#
  local data=$work/$(basename "$file" .png)
  mkdir -p "$data"
  echo "{\"orientation\":$orientation}" >"$data/save.json"
  # A returning player: no first-time help over the table.
  [[ $player == returning ]] && echo '{"Game_Installed":"True","update3.0":1}' >"$data/preferences.json"
  [[ $player == fresh ]] && rm -f "$data/save.json"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --size "$size" \
    --seed 7 --setting window.press="$presses" --setting window.screenshot="$out/$file" \
    --setting window.screenshotFrame="$frame" --setting window.exitAfterFrames="$frame" \
    "$@" >/dev/null 2>&1
  pngquant --force --skip-if-larger --quality 60-85 --output "$out/$file" "$out/$file"
}

deal="NewGameButton@160,NewDealButton@200"
# A newer version the store asks to install at once: its prompt comes up at start.
echo '{"version": "9.0.0", "immediate": true}' >"$work/update.json"
settings="$deal,SettingsButton@420"

shoot table-portrait-360x640.png 360x640 1 420 "$deal" &
shoot table-portrait-1080x1920.png 1080x1920 1 420 "$deal" &
shoot table-landscape-1280x720.png 1280x720 0 420 "$deal" &
wait
shoot newgame-portrait-360x640.png 360x640 1 200 "" fresh &
shoot howtoplay-portrait-360x640.png 360x640 1 700 "$deal" fresh &
shoot settings-portrait-360x640.png 360x640 1 480 "$settings" &
wait
shoot themes-portrait-360x640.png 360x640 1 540 "$settings,SettingsPopPortrait/ThemesButton@470" &
shoot statistics-portrait-360x640.png 360x640 1 540 "$settings,SettingsPopPortrait/StatisticsButton@470" &
shoot layouts-portrait-360x640.png 360x640 1 540 "$settings,SettingsPopPortrait/LayoutButton@470" &
wait
shoot layouts-landscape-1280x720.png 1280x720 0 540 "$settings,SettingsPopLandscape/LayoutButton@470" &
shoot leaderboard-landscape-1280x720.png 1280x720 0 540 "$settings,SettingsPopLandscape/LeaderBoardButton@470" &
shoot leaderboard-portrait-360x640.png 360x640 1 540 "$settings,SettingsPopPortrait/LeaderBoardButton@470" &
shoot update-landscape-1280x720.png 1280x720 0 300 "" returning \
  --setting update.manifest="$work/update.json" &
wait
ls -l "$out"/*.png | grep -v celebration-
