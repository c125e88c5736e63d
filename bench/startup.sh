#!/usr/bin/env bash
# Start-up figures, each the median over the runs: the whole process from launch to its
# exit right after the first drawn frame, the game's own count of milliseconds from SDL's
# start to that frame being presented, and the peak resident memory of such a run; the
# peak once the splash has gone and the table is drawn; the same for a headless start that
# quits at once.
#
#   bench/startup.sh [path/to/tripeaks]     (default build/release/app/tripeaks)
#   RUNS=10                                 (runs per figure)
#
# The window runs on SDL's offscreen video driver and the dummy audio driver, so no display
# or sound card is needed; each run starts from a fresh data folder (a first start). There
# the window draws with SDL's software renderer: without a display, a GL renderer is Mesa
# rasterising on the CPU, which only adds its own start-up (about 75 MB and 100 ms). One
# more line shows the figures with that GL renderer (SDL_RENDER_DRIVER=opengl), for
# comparison with a desktop, where the window keeps its accelerated renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/app/tripeaks}
runs=${RUNS:-10}
[[ -x "$bin" ]] || { echo "no game at $bin (build it first)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# run_once OUT FRAMES [game arguments...]: one run from a fresh data folder, with the
# environment assignments in `envs`, that quits after FRAMES frames (0: a headless run told
# to quit); appends "wall_ms peak_kb" to OUT.
envs=()
run_once() {
  local out=$1 frames=$2
  shift 2
  rm -rf "$work/data" && mkdir -p "$work/data"
  local start end
  start=$(date +%s%N)
  if ((frames == 0)); then
    echo quit | env "${envs[@]}" /usr/bin/time -f '%M' -o "$work/rss" "$bin" --headless --data-dir "$work/data" \
      "$@" >/dev/null 2>&1
  else
    env "${envs[@]}" /usr/bin/time -f '%M' -o "$work/rss" "$bin" --data-dir "$work/data" \
      --log "$work/window.log" \
      --setting "window.exitAfterFrames=$frames" "$@" >/dev/null 2>&1
  fi
  end=$(date +%s%N)
  echo "$(((end - start) / 1000000)) $(tail -n 1 "$work/rss")" >>"$out"
}

# window LABEL [env assignments...]: RUNS one-frame runs and three runs past the splash.
window() {
  local label=$1
  shift
  envs=("$@")
  rm -f "$work/window.log" "$work/first" "$work/table"
  for ((i = 0; i < runs; i++)); do run_once "$work/first" 1; done
  for ((i = 0; i < 3; i++)); do run_once "$work/table" 200; done
  local wall first rss table renderer
  wall=$(awk '{print $1}' "$work/first" | median)
  rss=$(awk '{print $2}' "$work/first" | median)
  table=$(awk '{print $2}' "$work/table" | median)
  first=$(grep -o 'first frame drawn [0-9]* ms' "$work/window.log" | awk '{print $4}' | median)
  renderer=$(grep -o 'window: [a-z0-9]* renderer' "$work/window.log" | head -n 1 | awk '{print $2}' || true)
  printf '%-9s launch to exit after the first frame %4d ms, first frame %4d ms after start,' \
    "$label" "$wall" "$first"
  printf ' peak RSS %5.1f MiB (%5.1f MiB once the table is drawn; %s renderer)\n' \
    "$(echo "$rss / 1024" | bc -l)" "$(echo "$table / 1024" | bc -l)" "$renderer"
}

window window
window window-gl SDL_RENDER_DRIVER=opengl
envs=()
rm -f "$work/headless"
for ((i = 0; i < runs; i++)); do run_once "$work/headless" 0; done
printf 'headless  launch to exit %4d ms, peak RSS %5.1f MiB (median of %d)\n' \
  "$(awk '{print $1}' "$work/headless" | median)" \
  "$(echo "$(awk '{print $2}' "$work/headless" | median) / 1024" | bc -l)" "$runs"
