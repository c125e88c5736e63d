#!/usr/bin/env bash
# Start-up figures: the whole process from launch to its first drawn frame (the window quits
# right after it), the game's own count of milliseconds to that frame, and the resident
# memory at its peak; the same for a headless start that quits at once.
#
#   bench/startup.sh [path/to/tripeaks]     (default build/release/app/tripeaks)
#   RUNS=10                                 (runs per figure)
#
# The window runs on SDL's offscreen video driver and the dummy audio driver, so no display
# or sound card is needed; each run starts from a fresh data folder (a first start).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/app/tripeaks}
runs=${RUNS:-10}
[[ -x "$bin" ]] || { echo "no game at $bin (build it first)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

window_run() {
  rm -rf "$work/data" && mkdir -p "$work/data"
  "$bin" --data-dir "$work/data" --log "$work/window.log" --setting window.exitAfterFrames=1
}
headless_run() {
  rm -rf "$work/data" && mkdir -p "$work/data"
  echo quit | "$bin" --headless --data-dir "$work/data" >/dev/null
}

# wall time, median over the runs, in milliseconds
median_ms() {
  local what=$1 times=()
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s%N)
    "$what" 2>/dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'
}
peak_rss_kb() {
  /usr/bin/time -f '%M' -o "$work/rss" "$bin" "$@" 2>/dev/null >/dev/null || true
  cat "$work/rss"
}

rm -f "$work/window.log"
window_ms=$(median_ms window_run)
first_frame=$(grep -o 'first frame drawn [0-9]* ms' "$work/window.log" | awk '{print $4}' | sort -n |
  awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
headless_ms=$(median_ms headless_run)
mkdir -p "$work/rssdata"
window_rss=$(peak_rss_kb --data-dir "$work/rssdata" --setting window.exitAfterFrames=1)
headless_rss=$(echo quit | peak_rss_kb --headless --data-dir "$work/rssdata")

echo "window   launch to exit after the first frame: ${window_ms} ms (median of $runs)," \
  "first frame ${first_frame} ms after start, peak RSS $((window_rss / 1024)) MB"
echo "headless launch to exit:                     ${headless_ms} ms (median of $runs)," \
  "peak RSS $((headless_rss / 1024)) MB"
