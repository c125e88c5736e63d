#!/usr/bin/env bash
# Start-up figures, each the median over the runs: the whole process from launch to its
# exit right after the first drawn frame, the game's own count of milliseconds from SDL's
# start to that frame being presented, and the peak resident memory of such a run; the
# peak once the splash has gone and the table is drawn; the same for a headless start that
# quits at once.
#
#   bench/startup.sh [path/to/tripeaks]     (default build/release/app/tripeaks)
#   bench/startup.sh --xvfb [path]          the same window on a real X display (Xvfb, from
#                                           scripts/deps --xvfb): the game's own count to the
#                                           window being open and to the first drawn frame,
#                                           resident and private memory once it is drawn,
#                                           and whether the GL stack was loaded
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
xvfb=0
if [[ "${1:-}" == "--xvfb" ]]; then
  xvfb=1
  shift
fi
bin=${1:-build/release/app/tripeaks}
runs=${RUNS:-10}
[[ -x "$bin" ]] || { echo "no game at $bin (build it first)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# xvfb_runs LABEL [env assignments...]: RUNS starts of the window on the Xvfb display, each
# sampled a moment after its first frame (the splash is up), then left to quit by itself.
xvfb_runs() {
  local label=$1 i pid gl="no"
  shift
  rm -f "$work"/x.*
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/data" "$work/x.log" && mkdir -p "$work/data"
    env SDL_VIDEODRIVER=x11 "$@" "$bin" --data-dir "$work/data" --log "$work/x.log" \
      --setting window.exitAfterFrames=90 >/dev/null 2>&1 &
    pid=$!
    until grep -q 'first frame drawn' "$work/x.log" 2>/dev/null || ! kill -0 "$pid" 2>/dev/null; do
      sleep 0.01
    done
    sleep 0.3
    if [[ -r /proc/$pid/smaps_rollup ]]; then
      awk '/^Rss:/ {r = $2} /^Private_(Clean|Dirty):/ {p += $2} END {print r, p}' \
        "/proc/$pid/smaps_rollup" >>"$work/x.mem"
      grep -qE 'libGLX|libGL\.so|libEGL|_dri\.so|libgallium|libLLVM' "/proc/$pid/maps" && gl="yes"
    fi
    wait "$pid" || true
    grep -o 'window open [0-9]* ms' "$work/x.log" | awk '{print $3}' >>"$work/x.open"
    grep -o 'first frame drawn [0-9]* ms' "$work/x.log" | awk '{print $4}' >>"$work/x.first"
    grep -o 'window: [a-z0-9]* renderer' "$work/x.log" | awk '{print $2}' >"$work/x.renderer"
  done
  printf '%-12s window open %4d ms, first frame %4d ms after start, resident %5.1f MiB,' "$label" \
    "$(median <"$work/x.open")" "$(median <"$work/x.first")" \
    "$(echo "$(awk '{print $1}' "$work/x.mem" | median) / 1024" | bc -l)"
  printf ' private %5.1f MiB (%s renderer, GL stack loaded: %s; median of %d)\n' \
    "$(echo "$(awk '{print $2}' "$work/x.mem" | median) / 1024" | bc -l)" \
    "$(cat "$work/x.renderer")" "$gl" "$runs"
}

if ((xvfb)); then
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/deps --xvfb)" >&2; exit 1; }
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
  export DISPLAY=$display
  for ((i = 0; i < 100; i++)); do
    [[ -e /tmp/.X11-unix/X${display#:} ]] && break
    sleep 0.05
  done
  xvfb_runs xvfb
  xvfb_runs xvfb-gl SDL_RENDER_DRIVER=opengl
  exit 0
fi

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
