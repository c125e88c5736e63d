#!/usr/bin/env bash
# Whole-process start-up: time from launch to the first drawn frame, and resident
# memory after start-up, with SDL's offscreen video driver (no display needed).
#
#   bench/startup.sh [path/to/tripeaks] [runs]
#
# Each run starts the game on a fresh data folder, lets it draw one frame and quit
# (window.exitAfterFrames=1). The window logs "first frame drawn N ms after start";
# /usr/bin/time gives the whole run's wall time and peak resident memory.
# Targets: first frame within 50 ms, under 40 MiB resident.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/release/app/tripeaks}"
runs="${2:-10}"
[[ -x "$bin" ]] || { echo "startup.sh: no game at $bin (build it first)" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "startup.sh: needs /usr/bin/time (apt-get install time)" >&2; exit 2; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

first=() wall=() rss=()
for ((i = 0; i < runs; i++)); do
  data="$work/data$i"
  /usr/bin/time -f "%e %M" -o "$work/time" \
    "$bin" --data-dir "$data" --log "$work/log$i" --setting window.exitAfterFrames=1 \
    >/dev/null 2>&1 </dev/null
  first+=("$(sed -n 's/.*first frame drawn \([0-9]*\) ms.*/\1/p' "$work/log$i" | head -n1)")
  read -r seconds kib <"$work/time"
  wall+=("$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 1000 }')")
  rss+=("$kib")
done

median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
printf 'runs: %d\n' "$runs"
printf 'first frame drawn (ms after SDL start), median: %s\n' "$(median "${first[@]}")"
printf 'whole run to exit (ms), median: %s\n' "$(median "${wall[@]}")"
printf 'peak resident memory (MiB), median: %s\n' \
  "$(awk -v k="$(median "${rss[@]}")" 'BEGIN { printf "%.1f", k / 1024 }')"
